#pragma once
// Cancelling a slip: its invoices lose their nosso número, its receivables
// the slip, and the slip takes situation 2 (4 when the bank wrote it off)
// with who cancelled it and when; the link rows stay, so the manager still
// lists what it collected. The three changes and the audit row go together
// (a savepoint inside the caller's transaction): a failure changes nothing.
// The situation is not checked; the callers decide.
#include "platform/db/database.h"

#include <QString>

namespace lavrix::bankslips {

// False for a blank id (with its audit row) and after the error message of
// a refused change. An id that is not a number throws std::invalid_argument.
bool CancelarBoleto(db::Database& db, const QString& boleto, bool peloBanco, const QString& usuario);
bool CancelarBoleto(db::Database& db, int boleto, bool peloBanco, const QString& usuario);
// The slip's situation, -1 when there is no such slip.
int RetornaSituacaoBoleto(db::Database& db, const QString& boleto);
int RetornaSituacaoBoleto(db::Database& db, int boleto);

} // namespace lavrix::bankslips
