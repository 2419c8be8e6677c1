/*
 * Forwards a court-code rename to the shared routine, supplying Rirod_Tribunais and its Codigo
 * column; the codes and flagTabela pass through unchanged.
 */
#include "catalogues/data/sp_rirod_troca_codigo_tribunais.h"

#include "core/routines/trocacodigo.h"

namespace lavrix::catalogues {

void SP_Rirod_troca_Codigo_Tribunais(db::Database& db, const QString& antigo, const QString& novo, int flagTabela)
{
    core::RenomeiaCodigoRegistro(db, QStringLiteral("Rirod_Tribunais"), QStringLiteral("Codigo"), antigo, novo,
                                 flagTabela);
}

} // namespace lavrix::catalogues
