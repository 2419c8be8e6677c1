#pragma once
// Dated snapshots of the receivable apportionment (tab "Histórico de
// Rateios" of the parameters screen): the four history tables hold, per
// DataHist, copies of the payables/receivables, their payments and both
// apportionment tables.
#include "platform/db/database.h"

#include <QDateTime>
#include <QList>

namespace lavrix::shell {

// Whether a snapshot of that date exists (rows of Rirod_ContaPR_Hist).
bool ExisteHistoricoCPR(db::Database& db, const QDateTime& data);
// Writes the snapshot of the date, replacing the one stored under it: the
// old rows are deleted and the copy made in one transaction, so a failure
// keeps the earlier snapshot whole.
void GravaHistoricoRateios(db::Database& db, const QDateTime& data);
// Deletes the snapshot of the date from the four tables in one transaction.
void ExcluiHistoricoRateios(db::Database& db, const QDateTime& data);
// The dates that hold a snapshot, oldest first.
QList<QDateTime> DatasHistoricoRateios(db::Database& db);

} // namespace lavrix::shell
