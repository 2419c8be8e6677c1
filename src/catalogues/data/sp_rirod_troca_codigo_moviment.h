#pragma once
// The rename of a movement code (SP_Rirod_troca_Codigo_Moviment):
// with flag 1 the Rirod_CodMov row itself, then every column that
// Rirod_LinksRel lists for Rirod_CodMov.Codigo (other codes' MovPrazo, the
// link and labour tables, movements, deadlines, settings-row columns and
// whatever a later subsystem lists), in one transaction. Texts and block rows
// follow through CM_Id and need no change.
#include "platform/db/database.h"

#include <QString>

namespace lavrix::catalogues {

void SP_Rirod_troca_Codigo_Moviment(db::Database& db, const QString& antigo, const QString& novo, int flagTabela);

} // namespace lavrix::catalogues
