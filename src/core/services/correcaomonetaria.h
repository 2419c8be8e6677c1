#pragma once
// Monetary correction of an amount by an index between two dates. A test or
// another rule set may install its own; otherwise the index values of the
// shared database correct the amount (Fun_CorrigeValorMoeda).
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

// The installed correction, or the database's index values.
std::optional<Currency> CorrigeValorMoeda(const QDate& de, const QDate& ate, const QString& indice, Currency valor);

} // namespace lavrix::core
