#pragma once
// The write of a current-account entry: one payment of no record.
#include "payables/rules/lancamentocontacorrente.h"
#include "platform/db/database.h"

namespace lavrix::payables {

// Writes the payment through the ledger's writer in its own transaction
// (the origin fields repeat the document) and answers its key.
int GravaLancamentoContaCorrente(db::Database& db, const LancamentoContaCorrente& l);

} // namespace lavrix::payables
