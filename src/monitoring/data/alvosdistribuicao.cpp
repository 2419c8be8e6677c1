/*
 * Lists, adds and switches off distribution targets through the flag excluir_integracao, where 0
 * means active and 1 removed; the list shows only rows with 0, so a removal takes effect there at
 * once.
 */
#include "monitoring/data/alvosdistribuicao.h"

#include "platform/db/query.h"

namespace lavrix::monitoring {

QList<AlvoDistribuicao> ListaAlvosDistribuicao(db::Database& db)
{
    QList<AlvoDistribuicao> lista;
    // The left join keeps a target whose client has no record in Rirod_CliFor. The id gives
    // targets with the same word a stable order.
    db::Query q = db.select(QStringLiteral("SELECT a.id, a.codigo_cliente, c.Nome, a.alvo FROM Rirod_Vigilo_Cadastrar a "
                                           "LEFT JOIN Rirod_CliFor c ON c.Codigo = a.codigo_cliente "
                                           "WHERE a.excluir_integracao = 0 ORDER BY a.alvo, a.id"));
    while (q.next()) lista.append({q.toLongLong(QStringLiteral("id")), q.text(QStringLiteral("codigo_cliente")),
                                   q.text(QStringLiteral("Nome")), q.text(QStringLiteral("alvo"))});
    return lista;
}

bool InsereAlvoDistribuicao(db::Database& db, const QString& cliente, const QString& alvo)
{
    return db.exec(QStringLiteral("INSERT INTO Rirod_Vigilo_Cadastrar (codigo_cliente, alvo, excluir_integracao) "
                                  "VALUES (:c, :a, 0)"),
                   {{QStringLiteral("c"), cliente}, {QStringLiteral("a"), alvo.toUpper()}})
           > 0;
}

bool RemoveAlvoDistribuicao(db::Database& db, qlonglong id)
{
    // An id that matches no row changes nothing and gives false.
    return db.exec(QStringLiteral("UPDATE Rirod_Vigilo_Cadastrar SET excluir_integracao = 1 WHERE id = :id"),
                   {{QStringLiteral("id"), id}})
           > 0;
}

} // namespace lavrix::monitoring
