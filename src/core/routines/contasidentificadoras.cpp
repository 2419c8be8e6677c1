#include "core/routines/contasidentificadoras.h"

#include "platform/db/query.h"

namespace lavrix::core {

QStringList ClientesDaConta(db::Database& db, const QString& conta)
{
    QStringList l;
    db::Query q = db.select(QStringLiteral("SELECT DISTINCT C.Codigo FROM Rirod_ProjetoConta P JOIN VW_Rirod_Clientes C ON C.Codigo = P.Cliente "
                                           "WHERE P.Codigo = :k AND C.Status = 'Ativo' ORDER BY C.Codigo"),
                            {{QStringLiteral("k"), conta}});
    while (q.next()) l << q.text(QStringLiteral("Codigo")).trimmed();
    return l;
}

QString TextoClientesDaConta(const QStringList& clientes)
{
    if (clientes.size() == 1) return clientes.first();
    QStringList citados;
    for (const QString& c : clientes) citados << QLatin1Char('\'') + c + QLatin1Char('\'');
    return citados.join(QStringLiteral(", "));
}

QString SetorDaContaCliente(db::Database& db, const QString& cliente, const QString& conta)
{
    return db.scalar(QStringLiteral("SELECT Setor_Custo FROM Rirod_ProjetoConta WHERE Cliente = :c AND Codigo = :k"),
                     {{QStringLiteral("c"), cliente}, {QStringLiteral("k"), conta}})
        .toString()
        .trimmed();
}

} // namespace lavrix::core
