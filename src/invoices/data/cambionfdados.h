#pragma once
// What the exchange screen reads and writes: the listed receivables with
// their proposed exchange, and the items of an invoice converted to reais.
#include "invoices/rules/cambionf.h"
#include "platform/db/database.h"

#include <QList>

namespace lavrix::invoices {

// The receivables of the ids, as the database returns them. A paid or
// partly paid one (status 3 or 4) proposes the averages of its payments'
// values and rates and their latest exchange date (a payment without one
// counts as today); any other the current rate of its currency
// (DescobreValorMoeda today, 0 when none; reais 1) and its value at that rate.
std::vector<LinhaCambioNF> LeCambioCPR(db::Database& db, const QList<qint64>& ids);

// The items of the invoice numbered so that bill the converted
// receivables take the value in reais, currency, rate, date and user, in
// one transaction; elements in reais are not written. The items written.
int AtualizaItensCambioNF(db::Database& db, const QString& numero, const TCambioNF& cambios, const QString& usuario);

} // namespace lavrix::invoices
