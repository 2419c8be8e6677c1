/*
 * Fills the filter screen's look-up lists, each from one fixed SELECT run by leListaFiltro, which
 * turns every row into a key and shown text pair. The order of a list is that of its ORDER BY, and
 * nothing is kept between calls.
 */
#include "finance_reports/data/listasfiltro.h"

#include "platform/db/query.h"

namespace lavrix::finance_reports {

namespace {

// The statement must return the key first and the text second. Only the key is trimmed.
ListaChaves leListaFiltro(db::Database& db, const char* sql)
{
    ListaChaves r;
    db::Query q = db.select(QString::fromLatin1(sql));
    while (q.next()) r << qMakePair(q.value(0).toString().trimmed(), q.value(1).toString());
    return r;
}

} // namespace

ListaChaves LeGruposCliente(db::Database& db)
{
    return leListaFiltro(db, "SELECT Codigo, Descricao FROM Rirod_GrupoCliente ORDER BY Descricao");
}
ListaChaves LeGruposFinanceiros(db::Database& db)
{
    return leListaFiltro(db, "SELECT codigo_grupofinanceiro, nome_grupofinanceiro FROM rirod_grupofinanceiro "
                             "ORDER BY nome_grupofinanceiro");
}
ListaChaves LeEmpreendimentos(db::Database& db)
{
    return leListaFiltro(db, "SELECT codigo_empreendimento, nome_empreendimento FROM rirod_empreendimento "
                             "ORDER BY nome_empreendimento");
}
ListaChaves LeUnidades(db::Database& db)
{
    return leListaFiltro(db, "SELECT Codigo, Descricao FROM Rirod_Unidade ORDER BY Descricao");
}
ListaChaves LeSubStatus(db::Database& db)
{
    return leListaFiltro(db, "SELECT id, descricao FROM Rirod_CPR_SubStatus ORDER BY descricao");
}
// Symbol and description are joined with a semicolon, as in "R$;Real". COALESCE is needed because
// joining a null would make the whole text null.
ListaChaves LeMoedas(db::Database& db)
{
    return leListaFiltro(db, "SELECT Codigo, COALESCE(Simbolo, '') || ';' || COALESCE(Descricao, '') FROM Rirod_Moeda "
                             "WHERE COALESCE(Moeda_Indice, 0) = 0 ORDER BY Simbolo");
}
QString LeSimboloMoeda(db::Database& db, const QString& codigo)
{
    return db.scalar(QStringLiteral("SELECT Simbolo FROM Rirod_Moeda WHERE Codigo = :c"), {{QStringLiteral("c"), codigo}})
        .toString()
        .trimmed();
}
// The code is selected twice because it serves as both key and text.
ListaChaves LeTiposDocumento(db::Database& db)
{
    return leListaFiltro(db, "SELECT Codigo, Codigo FROM Rirod_Tipodoc ORDER BY Codigo");
}

} // namespace lavrix::finance_reports
