#pragma once
#include "platform/db/connectiontarget.h"
#include <QString>

namespace lavrix::db {

// The few SQL spellings that differ between the engines. Everything else is
// written in the subset both share (LIMIT, COALESCE, ||, CASE, CTEs, window
// functions, ON CONFLICT, RETURNING, TEMP tables).
class Dialect {
public:
    explicit Dialect(Engine e) : m_engine(e) {}
    Engine engine() const { return m_engine; }

    // Column definition of an auto-numbered integer key.
    QString identityColumn() const;
    QString blobType() const;
    // The server's local date and time ("server time" of the audit rows).
    QString now() const;
    QString today() const;
    // expr + n days, for a DATE expression; n is an SQL expression.
    QString addDays(const QString& dateExpr, const QString& daysExpr) const;
    // Whole days from a to b (b - a), DATE expressions.
    QString daysBetween(const QString& a, const QString& b) const;
    QString year(const QString& expr) const;
    QString month(const QString& expr) const;
    QString day(const QString& expr) const;
    // Date part of a timestamp expression.
    QString dateOf(const QString& expr) const;
    // "dd/mm/yyyy" text of a date expression.
    QString formatDateBr(const QString& expr) const;
    QString stringAgg(const QString& expr, const QString& separatorLiteral) const;
    // CAST(expr AS text).
    QString toText(const QString& expr) const;
    QString toInteger(const QString& expr) const;

    // Expands the portable script tokens and engine blocks of a script text:
    //   {{IDENTITY}}  an auto-numbered integer primary key column type
    //   {{BLOB}}      a binary column type
    //   {{NOW}}       the server's local timestamp
    //   lines between "--@postgres" (or "--@sqlite") and "--@end" are kept
    //   only for that engine.
    QString expand(const QString& script) const;

private:
    Engine m_engine;
};

} // namespace lavrix::db
