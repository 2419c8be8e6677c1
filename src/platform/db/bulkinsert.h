#pragma once
#include "platform/db/database.h"

#include <QByteArray>
#include <QList>
#include <QSqlQuery>
#include <QStringList>
#include <QVariantList>
#include <memory>

struct sqlite3_stmt;

namespace lavrix::db {

// Inserts many rows into one table with few statements, every value bound.
// SQLite runs one prepared statement of up to 100 rows (prepared once per
// connection and kept in its statement cache for the next writer of the same
// columns; few statements, so few statement journals); PostgreSQL receives one array per
// column, which the server unnests, so a statement carries thousands of rows
// instead of one round trip per row. Rows reach the table as a statement
// fills; finish() sends what is left. Runs inside the caller's transaction,
// if any; on SQLite it raises the connection's page cache to 64 MB, so a
// long run's pages stay in memory until the commit.
class BulkInsert {
public:
    // The column's SQL type names the element type of its array on
    // PostgreSQL ("TEXT", "NUMERIC", "INTEGER", "TIMESTAMP", "DATE").
    struct Column {
        QString name;
        QString sqlType;
    };

    // Throws std::invalid_argument when the table or a column is not a
    // plain name, or a type is not one of the above.
    BulkInsert(Database db, const QString& table, const QList<Column>& columns, int rowsPerStatement = 5000);
    ~BulkInsert();
    BulkInsert(const BulkInsert&) = delete;
    BulkInsert& operator=(const BulkInsert&) = delete;

    // One row, its values in the columns' order. Throws DbError.
    void add(const QVariantList& values);
    // Sends the rows not yet sent. Throws DbError.
    void finish();

    // Collects the value the insert gives keyColumn (an identity) for every
    // row: keys() answers them in the rows' order once finish() has run. On
    // PostgreSQL a statement inserts its rows in the order added, so their
    // identities ascend in that order. Call before the first add().
    void returnKeys(const QString& keyColumn);
    // A column every row fills with the same SQL expression of the program's
    // own (never a value: "LOCALTIMESTAMP", the dialect's now), evaluated by
    // the engine as each row's own insert would. Call before the first add().
    void fixedColumn(const QString& column, const QString& sqlExpression);
    const QVariantList& keys() const { return m_keys; }

    // A PostgreSQL array literal element: NULL bare, anything else quoted
    // with backslash escapes.
    static QString arrayElement(const QVariant& dbValue);

private:
    void flush();
    void buildSql();
    QString sqliteSql(int rows) const;
    void takeKeys(QSqlQuery& q);
    void sendSqlite();
    void sendPostgres();
    // A full statement goes back to its connection's cache (the next writer
    // of the same table and columns skips preparing it); any other is finalized.
    struct FinalizaSqlite {
        FinalizaSqlite() noexcept : generation(0) {}
        FinalizaSqlite(std::weak_ptr<detail::StatementCache> c, QString s, quint64 g) noexcept
            : cache(std::move(c)), sql(std::move(s)), generation(g) {}
        std::weak_ptr<detail::StatementCache> cache;
        QString sql;
        quint64 generation;
        void operator()(sqlite3_stmt* st) const;
    };

    Database m_db;
    QString m_table;
    QString m_sql;
    QList<Column> m_columns;
    QString m_keyColumn;
    QStringList m_fixedNames;
    QStringList m_fixedExpressions;
    QVariantList m_keys;
    int m_rowsPerStatement;
    int m_pending = 0;
    // PostgreSQL: one array literal per column, in UTF-8 as the server
    // reads it, built as rows arrive ("{" and the elements; "}" on sending).
    QList<QByteArray> m_arrays;
    QByteArray m_pgSql;                 // PostgreSQL: the statement with $n parameters
    QVariantList m_sqliteValues;        // SQLite: the values of the rows not yet sent
    // SQLite: the full statement, prepared once on the connection's handle or
    // taken from its cache (values bound there directly: a row is not one Qt
    // binding per value).
    std::unique_ptr<sqlite3_stmt, FinalizaSqlite> m_query;
};

} // namespace lavrix::db
