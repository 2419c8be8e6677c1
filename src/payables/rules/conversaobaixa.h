#pragma once
// A payment's value in its record's currency: the one conversion every
// entry, recompute and report of payments uses, so what a payment adds when
// it is entered is what the recompute counts for it.
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDateTime>
#include <QString>

namespace lavrix::payables {

struct BaixaEmMoeda {
    Currency valor;
    QString moeda;          // the payment's currency; empty reads as "R$"
    QDateTime dataCambio;   // dataCambioBX
    Currency valorCambio;   // valorCambioBX; 0 reads the rate at dataCambio
};

// The currency symbol as stored ("R$" when empty; blanks trimmed).
QString moedaNormalizada(const QString& moeda);

// valorCambio is the value in reais of the record's currency, or of the
// payment's currency when the record is in "R$"; the other currency's rate
// is read at dataCambio ("R$" is worth 1). The same currency converts
// nothing; a missing rate gives 0.
Currency converteBaixa(db::Database& db, const BaixaEmMoeda& baixa, const QString& moedaCPR);

} // namespace lavrix::payables
