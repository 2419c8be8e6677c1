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

} // namespace lavrix::test
