#include "registries/rules/usoscodigo.h"

#include "platform/dataset/recordset.h"
#include "platform/db/query.h"
#include "platform/ui/prompt.h"

namespace lavrix::registries {

QStringList TabelasQueUsamCodigo(db::Database& db, const QString& tabela, const QString& campo,
                                 const QString& codigo)
{
    struct Coluna {
        QString tabela, campo;
    };
    QList<Coluna> listadas;
    db::Query q = db.query(QStringLiteral("SELECT TabelaFilha, CampoFilho FROM Rirod_LinksRel "
                                          "WHERE lower(TabelaMestre) = lower(:t) AND lower(CampoMestre) = lower(:c) "
                                          "ORDER BY Id"),
                           {{QStringLiteral("t"), tabela}, {QStringLiteral("c"), campo}});
    q.exec();
    while (q.next())
        listadas.append({q.text(QStringLiteral("TabelaFilha")).trimmed(), q.text(QStringLiteral("CampoFilho")).trimmed()});
    QStringList usam;
    for (const Coluna& c : listadas) {
        if (!db::isIdentifier(c.tabela) || !db::isIdentifier(c.campo)) continue;
        if (usam.contains(c.tabela, Qt::CaseInsensitive)) continue;
        if (!db.tableExists(c.tabela) || !db.columnExists(c.tabela, c.campo)) continue;
        const QVariant n = db.scalar(
            QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 AS x FROM %1 WHERE %2 = :c LIMIT 1) u").arg(c.tabela, c.campo),
            {{QStringLiteral("c"), codigo}});
        if (n.toInt() > 0) usam << c.tabela;
    }
    return usam;
}

bool CodigoLivreParaExclusao(db::Database& db, const QString& tabela, const QString& campo, const QString& codigo)
{
    const QStringList usam = TabelasQueUsamCodigo(db, tabela, campo, codigo);
    if (usam.isEmpty()) return true;
    ui::information(QStringLiteral("O código %1 está em uso e não pode ser apagado.\rTabelas que o utilizam: %2.")
                        .arg(codigo, usam.join(QStringLiteral(", "))));
    return false;
}

} // namespace lavrix::registries
