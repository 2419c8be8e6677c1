#pragma once
// The rename of a court code (SP_Rirod_troca_Codigo_Tribunais):
// with flag 1 the Rirod_Tribunais row itself, then every column that
// Rirod_LinksRel lists for Rirod_Tribunais.Codigo (the court's link tables,
// the folders' and lawsuits' courts, movements), in one transaction.
#include "platform/db/database.h"

#include <QString>

namespace lavrix::catalogues {

void SP_Rirod_troca_Codigo_Tribunais(db::Database& db, const QString& antigo, const QString& novo, int flagTabela);

} // namespace lavrix::catalogues
