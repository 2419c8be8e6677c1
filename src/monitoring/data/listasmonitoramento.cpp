#include "monitoring/data/listasmonitoramento.h"

#include "platform/db/query.h"

namespace lavrix::monitoring {

namespace {

QList<ItemCodigo> leItensCodigo(db::Database& db, const QString& sql, const db::Params& p = {})
{
    QList<ItemCodigo> lista;
    db::Query q = db.select(sql, p);
    while (q.next()) lista.append({q.value(0).toString(), q.value(1).toString(), q.columnCount() > 2 ? q.value(2).toInt() : 0});
    return lista;
}

} // namespace

QList<ItemCodigo> ListaMovimentacoesFolha(db::Database& db)
{
    return leItensCodigo(db, QStringLiteral("SELECT Codigo, Descricao FROM Rirod_CodMov WHERE Codigo NOT LIKE '%.' "
                                            "ORDER BY Descricao, Codigo"));
}

QList<ItemCodigo> ListaDecisoes(db::Database& db, const QString& codMovimentacao)
{
    const db::Params p{{QStringLiteral("m"), codMovimentacao}};
    QList<ItemCodigo> ligadas = leItensCodigo(
        db,
        QStringLiteral("SELECT d.Codigo, d.Descricao FROM Rirod_Mov_Decisao l JOIN Rirod_decisoes d ON d.Codigo = l.cod_decisao "
                       "WHERE l.cod_movimentacao = :m ORDER BY d.Descricao, d.Codigo"),
        p);
    if (!ligadas.isEmpty()) return ligadas;
    return leItensCodigo(db, QStringLiteral("SELECT Codigo, Descricao FROM Rirod_decisoes ORDER BY Descricao, Codigo"));
}

QList<ItemCodigo> ListaTribunaisFolha(db::Database& db)
{
    return leItensCodigo(db, QStringLiteral("SELECT Codigo, Descricao FROM Rirod_Tribunais WHERE Codigo NOT LIKE '%.' "
                                            "ORDER BY Descricao, Codigo"));
}

QList<ItemCodigo> ListaInstancias(db::Database& db)
{
    return leItensCodigo(db, QStringLiteral("SELECT Codigo, Descicao, nivel FROM Rirod_Instancia ORDER BY Descicao, Codigo"));
}

QList<ItemCodigo> ListaSetoresFolha(db::Database& db)
{
    return leItensCodigo(db, QStringLiteral("SELECT Codigo, Descricao FROM Rirod_Setor WHERE Codigo NOT LIKE '%.' "
                                            "ORDER BY Descricao, Codigo"));
}

QList<ItemCodigo> ListaUnidadesFolha(db::Database& db)
{
    return leItensCodigo(db, QStringLiteral("SELECT Codigo, Descricao FROM Rirod_Unidade WHERE Codigo NOT LIKE '%.' "
                                            "ORDER BY Descricao, Codigo"));
}

QList<ItemCodigo> ListaTiposProjetoFolha(db::Database& db)
{
    return leItensCodigo(db, QStringLiteral("SELECT Codigo, Descricao FROM Rirod_TipoP WHERE Codigo NOT LIKE '%.' "
                                            "ORDER BY Descricao, Codigo"));
}

QList<ItemCodigo> ListaVaras(db::Database& db)
{
    return leItensCodigo(db, QStringLiteral("SELECT Codigo, Descricao FROM Rirod_Varas ORDER BY Descricao, Codigo"));
}

QList<ItemCodigo> ListaAdvogadosAtivos(db::Database& db)
{
    return leItensCodigo(db, QStringLiteral("SELECT Codigo, Nome FROM Rirod_Advogado WHERE Status = 'Ativo' ORDER BY Nome, Codigo"));
}

QList<TComarca> ListaComarcas(db::Database& db)
{
    QList<TComarca> lista;
    db::Query q = db.select(QStringLiteral("SELECT Id, Cidade, UF FROM Rirod_Capitais ORDER BY Cidade, UF, Id"));
    while (q.next()) lista.append({q.toInt(QStringLiteral("Id")), q.text(QStringLiteral("Cidade")), q.text(QStringLiteral("UF"))});
    return lista;
}

} // namespace lavrix::monitoring
