#pragma once
// The bank rules by bank number. The number is read as an integer ("033"
// and "33" are Santander); only the fourteen banks of collection can hold
// rules (1, 4, 21, 33, 41, 70, 104, 237, 341, 389, 399, 422, 748, 756), and
// a bank answers only once its rules are built. Any other number, or a text
// that is not a number, answers none: the callers say so in their own words.
// A registry never changes once made; every call builds a new rules object.
#include "bankslips/rules/bancos/regrasbanco.h"

#include <QHash>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace lavrix::bankslips {

class RegistroBancos {
public:
    using Fabrica = std::function<std::unique_ptr<RegrasBanco>()>;

    // The numbers of the banks the slips collect through.
    static const QList<int>& bancosCobranca();
    // The text read as a bank number: digits only, blanks around allowed.
    static std::optional<int> numeroBanco(const QString& texto);

    // The program's registry, with every bank whose rules are built.
    static const RegistroBancos& programa();

    // A registry of the given banks (tests, and the program's own); a number
    // outside the fourteen is left out.
    explicit RegistroBancos(const QList<std::pair<int, Fabrica>>& bancos);

    // New rules for the bank; none for an unknown number or text.
    std::unique_ptr<RegrasBanco> regras(const QString& numero) const;
    std::unique_ptr<RegrasBanco> regras(int numero) const;
    bool temRegras(const QString& numero) const;

private:
    QHash<int, Fabrica> m_fabricas;
};

} // namespace lavrix::bankslips
