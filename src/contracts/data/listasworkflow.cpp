/*
 * Fills the choice lists of the workflow executions by running five fixed queries through one
 * helper, in turn on the same connection, with no filter taken from the caller.
 */
#include "contracts/data/listasworkflow.h"

#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

namespace lavrix::contracts::dados {

using ::lavrix::text::s;

namespace {

// Columns are read by position, not by name: the first is the code and the second the text, so a
// new query must select them in that order. No rows give an empty list.
QList<ItemLista> listaWorkflow(db::Database& db, const char* sql)
{
    QList<ItemLista> l;
    db::Query q = db.select(s(sql));
    while (q.next()) l << ItemLista{q.value(0), q.value(1).toString()};
    return l;
}

} // namespace

ListasWorkflow leListasWorkflow(db::Database& db)
{
    ListasWorkflow l;
    l.advogados = listaWorkflow(db, "SELECT Codigo, Nome FROM Rirod_Advogado WHERE Status = 'Ativo' ORDER BY Nome");
    // The inner join leaves out lawyers without a matching group, and COALESCE makes a null Socio
    // count as 0, so neither kind reaches this list.
    l.advogadosSocios =
        listaWorkflow(db, "SELECT A.Codigo, A.Nome FROM Rirod_Advogado A "
                          "JOIN Rirod_GrupoAdvogado G ON G.Codigo = A.GrupoAdv "
                          "WHERE A.Status = 'Ativo' AND COALESCE(G.Socio, 0) <> 0 ORDER BY A.Nome");
    l.correspondentes = listaWorkflow(db, "SELECT Codigo, Nome FROM Rirod_Advogado "
                                          "WHERE Status = 'Ativo' AND VisualizarCorrespPasta = 1 ORDER BY Nome");
    l.gruposRoleta = listaWorkflow(db, "SELECT SecG_id, SecG_descricao FROM Rirod_Sec_Grupos "
                                       "WHERE ParticipaRoleta = 1 AND Inativo = 0 ORDER BY SecG_descricao");
    l.gruposSeguranca = listaWorkflow(db, "SELECT SecG_id, SecG_descricao FROM Rirod_Sec_Grupos "
                                          "WHERE Inativo = 0 ORDER BY SecG_descricao");
    return l;
}

} // namespace lavrix::contracts::dados
