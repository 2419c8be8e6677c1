#pragma once
// A payable/receivable brought back in line with its remaining payments
// after one was deleted (RecalculaStatusCPR), and the deletion of a payment
// with that recompute in one transaction.
#include "platform/db/database.h"

#include <QDateTime>
#include <QString>

namespace lavrix::payables {

// Inside the caller's transaction (which deleted the payment row): the
// record is read (locked on PostgreSQL), its remaining payments and
// reversals summed in its currency (converted when multiplasMoedas), the
// status, settled flag, settlement date and paid amount decided, the line
// "- Baixa Cancelada em  ..." appended, the commissions blocked, the row
// saved and its slip reopened. A record that no longer exists is left
// alone. Errors reach the caller, whose transaction undoes the deletion.
void RecalculaStatusCPR(int cprIdent, bool multiplasMoedas, bool excluidaEraEstorno);
void RecalculaStatusCPR(db::Database& db, int cprIdent, bool multiplasMoedas, bool excluidaEraEstorno,
                        const QDateTime& agora, const QString& usuario);

// Deletes a payment and recomputes its record in one transaction: a failed
// recompute keeps the payment.
void ExcluiBaixa(db::Database& db, int bIdent, bool multiplasMoedas);

} // namespace lavrix::payables
