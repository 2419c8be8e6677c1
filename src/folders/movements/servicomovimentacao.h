#pragma once
// The writes of the movement tab that are not one record: deleting chosen
// movements with their copies for the client export, audit rows and
// documents, and the link of a stored movement to the deadline it complies
// with.
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDate>

#include <QList>
#include <QString>

namespace lavrix::folders {

// One "TProcMov" audit row of a movement (par1 folder-number, par2 the
// lawyer, the date as text, the value), on the connection's transaction.
void AuditaMovimentacao(db::Database& db, const QString& operacao, const QString& pasta, int ident,
                        const QString& advogado, const QDate& data, Currency valor);

// Deletes the folder's movements of those numbers in one transaction: each
// one shown to the client and already exported is copied to
// Rirod_ProcMov_DEL (a failing copy is skipped in its own savepoint), each
// gets its "Apagar" audit row, the rows go in one statement and their
// documents and links are removed. A failure undoes everything and reaches
// the caller. Answers the number of rows deleted.
int ApagaMovimentacoes(db::Database& db, const QString& pasta, const QList<int>& idents);

// The movement complies with the deadline: prazo_origem set and the
// deadline's document links copied to the movement, in one transaction.
void VinculaPrazoMovimentacao(db::Database& db, int prazo, const QString& pasta, int movimentacao);

} // namespace lavrix::folders
