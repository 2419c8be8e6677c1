#pragma once
// Whether an entry (time sheet, expense, receivable…) may go on under its
// contract or folder, and whether a contract has reached its folder limit.
#include "platform/db/database.h"

#include <QString>

namespace lavrix::core {

// The firm's blocking mode for the entry's kind (compared in lower case):
// "contrato" the integer parameter BloqueiaLancContrato when the contract
// `numero` has the status 0, 2, 3 or 4 (awaiting signature, renewed, closed,
// rescinded) or, without a number, when the client's master contract has
// one of them; "pastas" BloqueiaLancPastaInativa when the folder (its
// Codigo_Comp) is "Inativa"; "processo" BloqueiaLancProcessoEnc when its
// process is "Encerrado". 0 otherwise. The modes are 1 (warn) and 2 (block).
int bloqueiaLancamento(db::Database& db, const QString& tipo, const QString& numero, const QString& cliente = {});

// True when the entry may go on. Mode 1 asks "Atenção, … Deseja continuar ?"
// (No refuses), mode 2 tells the block and refuses; any other mode passes.
// A database error is reported through the program's error path and
// refuses: a block the firm configured is never passed over by a failure.
bool VerificaBloqueioLancamento(db::Database& db, const QString& tipo, const QString& numero,
                                const QString& cliente = {});
bool VerificaBloqueioLancamento(const QString& tipo, const QString& numero, const QString& cliente = {});

// When the contract's active folders have reached its folder limit (a limit
// of 0 or less is none): "LimiteAtingido" for the question "LimitePastas",
// the contract's alert addresses joined by ";" for "EmailAlerta"; empty
// otherwise. `pastaAtual`, when given, is the folder being saved: it is not
// counted among the others.
QString VerificaLimitePastasContrato(db::Database& db, const QString& contrato, const QString& pergunta,
                                     const QString& pastaAtual = {});

} // namespace lavrix::core
