#pragma once
// Helpers of the registries' tests.
#include "platform/db/database.h"
#include "platform/db/query.h"

#include <QStringList>

namespace lavrix::test {

// The rows of a query, each as its values joined by "|" (null: empty).
inline QStringList linhas(db::Database& db, const QString& sql)
{
    QStringList out;
    db::Query q = db.query(sql);
    q.exec();
    while (q.next()) {
        QStringList campos;
        for (int i = 0; i < q.columnCount(); ++i) campos << q.value(i).toString();
        out << campos.join(QLatin1Char('|'));
    }
    return out;
}

// "dd/MM/yyyy|Valor|Sistema" of every value row of a currency symbol, by date.
inline QStringList linhasValorMoeda(db::Database& db, const QString& simbolo)
{
    QStringList out;
    db::Query q = db.select(QStringLiteral("SELECT Data, Valor, Sistema FROM Rirod_ValorMoeda WHERE CodigoM = :s ORDER BY Data"),
                            {{QStringLiteral("s"), simbolo}});
    while (q.next())
        out << q.dateTime(QStringLiteral("Data")).toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char('|') +
                   q.money(QStringLiteral("Valor")).toString(4) + QLatin1Char('|') + QString::number(q.toInt(QStringLiteral("Sistema")));
    return out;
}

} // namespace lavrix::test
