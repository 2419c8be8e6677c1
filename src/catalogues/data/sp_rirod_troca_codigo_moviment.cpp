/*
 * Forwards a movement-code rename to the shared routine, fixing the table and key column and
 * passing flagTabela on unchanged.
 */
#include "catalogues/data/sp_rirod_troca_codigo_moviment.h"

#include "core/routines/trocacodigo.h"

namespace lavrix::catalogues {

void SP_Rirod_troca_Codigo_Moviment(db::Database& db, const QString& antigo, const QString& novo, int flagTabela)
{
    core::RenomeiaCodigoRegistro(db, QStringLiteral("Rirod_CodMov"), QStringLiteral("Codigo"), antigo, novo, flagTabela);
}

} // namespace lavrix::catalogues
