#pragma once
// The operations of the contract's receivables tab: cancelling the chosen
// receivables (settled ones are kept) and undoing a receivable's
// apportionment by time sheets. Each runs in one transaction: a failure
// leaves everything as it was and reaches the caller.
#include "platform/db/database.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace lavrix::contracts {

// Status 5 and the note "Cancelada no contrato em <now> por <user>" on each
// receivable not in Status 3 or 4; answers how many were cancelled.
int CancelaContasContrato(db::Database& db, const QList<int>& cprs, const QString& usuario, const QDateTime& agora);

// "Apagar Rateio": the receivable's sector rows and its payments', its and
// its payments' marks, its sheet links cancelled and its sheets released
// (their invoice number cleared when it is the receivable's) with a note.
void ApagaRateioContrato(db::Database& db, int cprIdent, const QString& usuario, const QDateTime& agora);

} // namespace lavrix::contracts
