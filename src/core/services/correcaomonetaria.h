#pragma once
// Monetary correction of an amount by an index between two dates, as the
// money rules install it. While none is installed no corrected value exists.
#include "platform/money/currency.h"

#include <QDate>
#include <QString>
#include <optional>

namespace lavrix::core {

class CorrecaoMonetaria {
public:
    virtual ~CorrecaoMonetaria() = default;
    // The amount corrected by the index (its symbol, optionally followed by
    // "--": without the index's own interest) from `de` to `ate`.
    virtual Currency CorrigeValorMoeda(const QDate& de, const QDate& ate, const QString& indice, Currency valor) = 0;
};

// The installed correction; nullopt while none is installed.
std::optional<Currency> CorrigeValorMoeda(const QDate& de, const QDate& ate, const QString& indice, Currency valor);

} // namespace lavrix::core
