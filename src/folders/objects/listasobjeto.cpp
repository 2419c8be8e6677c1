#include "folders/objects/listasobjeto.h"

#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

namespace lavrix::folders {

namespace {

using ::lavrix::text::s;

QStringList coluna(db::Database db, const char* sql, const db::Params& params)
{
    QStringList r;
    db::Query q = db.select(s(sql), params);
    while (q.next()) r << q.value(0).toString();
    r.removeDuplicates();
    return r;
}

std::optional<QStringList> seHouver(QStringList l)
{
    if (l.isEmpty()) return std::nullopt;
    return l;
}

} // namespace

std::optional<QStringList> ListaDecisaoObjeto(db::Database db, const QString& objeto)
{
    if (objeto.isEmpty()) return std::nullopt;
    return seHouver(coluna(db,
                           "SELECT D.Codigo FROM Rirod_Decisoes D "
                           "JOIN Rirod_Objeto_Deicsao_Assoc A ON A.Cod_Decisao = D.Codigo "
                           "WHERE D.Codigo NOT LIKE '%.' AND A.Cod_Objeto = :o ORDER BY D.Descricao",
                           {{s("o"), objeto}}));
}

QStringList TiposDoObjeto(db::Database db, const QString& objeto)
{
    return coluna(db,
                  "SELECT T.Codigo FROM rirod_tipo_objeto T "
                  "LEFT JOIN Rirod_Objeto_TipoObj A ON A.cod_tipoobjeto = T.Codigo "
                  "WHERE T.Codigo NOT LIKE '%.' AND (A.cod_objeto = :o OR A.cod_objeto IS NULL) ORDER BY T.Nome",
                  {{s("o"), objeto}});
}

std::optional<QStringList> TribunaisDaPasta(db::Database db, const QString& pasta)
{
    return seHouver(coluna(db,
                           "SELECT T.Codigo FROM Rirod_Tribunais T "
                           "JOIN Rirod_Distribuicao D ON D.D_Tribunal = T.Codigo "
                           "WHERE T.Codigo NOT LIKE '%.' AND D.Codigo_Comp = :p ORDER BY T.Descricao",
                           {{s("p"), pasta}}));
}

std::optional<QStringList> ListaDecisaoVinculo(db::Database db, const QString& codMov)
{
    if (codMov.trimmed().isEmpty()) return std::nullopt;
    return seHouver(coluna(db,
                           "SELECT D.Codigo FROM Rirod_Mov_Decisao MD "
                           "JOIN Rirod_Decisoes D ON D.Codigo = MD.cod_decisao "
                           "WHERE MD.cod_movimentacao = :m ORDER BY D.Descricao",
                           {{s("m"), codMov}}));
}

} // namespace lavrix::folders
