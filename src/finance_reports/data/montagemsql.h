#pragma once
// A listing's statement put together from fixed text and bound conditions,
// the values in the order of their placeholders.
#include "platform/db/sqlcondition.h"

#include <QString>
#include <QVariantList>

namespace lavrix::finance_reports {

struct MontagemSql {
    QString sql;
    QVariantList valores;
    MontagemSql& operator<<(const QString& t)
    {
        sql += t;
        return *this;
    }
    MontagemSql& operator<<(const db::SqlCondition& c)
    {
        // A condition's text comes trimmed.
        sql += QLatin1Char(' ') + c.positionalSql() + QLatin1Char(' ');
        valores += c.values();
        return *this;
    }
    db::SqlCondition condicao() const { return db::SqlCondition(sql, valores); }
};

} // namespace lavrix::finance_reports
