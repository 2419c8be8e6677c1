#pragma once
#include "platform/db/database.h"
#include "platform/db/statementcache.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QSqlQuery>
#include <QStringList>
#include <memory>

namespace lavrix::db {

// The type a column holds, as far as the program cares.
enum class ColumnType { Unknown, Text, Integer, Numeric, Real, Date, DateTime, Time, Blob, Boolean };

// Rewrites ":name" placeholders to positional "?" outside string literals,
// quoted identifiers and comments ("::" casts are left alone). Returns the
// names in order (lower case), one entry per occurrence.
QString toPositional(const QString& sql, QStringList* names);

// Turns a C++ value into what the engine should receive: dates and times as
// ISO text, amounts as exact text (PostgreSQL) or a number (SQLite), booleans
// as 1/0.
QVariant toDbValue(Engine engine, const QVariant& v);

// A statement with named parameters. Values are always bound, never pasted.
// A statement with parameters is prepared once per connection: its prepared
// form is lent from the connection's cache and goes back when the Query ends.
class Query {
public:
    Query(Database db, const QString& sql);

    Query& bind(const QString& name, const QVariant& value);
    Query& bind(const Params& params);
    // Runs the statement; throws DbError.
    Query& exec();
    bool next();
    bool first();
    int size() const; // -1 when the engine cannot tell

    int columnCount() const;
    QString columnName(int i) const;
    int columnIndex(const QString& name) const; // case-insensitive, -1 when absent
    ColumnType columnType(int i) const;

    // Values converted to C++ types: DATE -> QDate, TIMESTAMP -> QDateTime,
    // NUMERIC -> double (use money() for exact amounts), NULL -> invalid.
    QVariant value(int i) const;
    QVariant value(const QString& name) const;
    bool isNull(const QString& name) const;
    QString text(const QString& name) const;
    qlonglong toLongLong(const QString& name) const;
    int toInt(const QString& name) const;
    double toDouble(const QString& name) const;
    QDate date(const QString& name) const;
    QDate date(int i) const;
    QDateTime dateTime(const QString& name) const;
    QDateTime dateTime(int i) const;
    Currency money(const QString& name) const;
    Currency money(int i) const;

    int rowsAffected() const;
    const QString& sql() const { return m_sql; }
    QSqlQuery& qt() { return *m_query; }

private:
    int indexOrThrow(const QString& name) const;
    void readColumnTypes();

    Database m_db;
    QString m_sql;
    QString m_positional;
    QStringList m_names;
    Params m_values; // lower-case names
    detail::LentStatement m_query;
    QList<ColumnType> m_types;
    QStringList m_columns;
    mutable QHash<QString, int> m_indexCache; // column names as asked, to their index
};

} // namespace lavrix::db
