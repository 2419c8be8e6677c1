#pragma once
#include "platform/db/database.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <memory>

struct sqlite3_stmt;

namespace lavrix::db {

// Updates many rows of one table, each found by its own key values, every
// value bound, and tells which rows matched no stored row (changed or
// deleted meanwhile), as one update each would have told by its count.
// PostgreSQL receives one array per column, unnested and joined to the table
// by the keys: one statement carries thousands of rows instead of one round
// trip per row. SQLite runs one prepared statement per row on the
// connection's handle (in process, a row costs no round trip; values bound
// directly, not one Qt binding each). The first key names the row: a row
// whose first key is pending already is sent after the pending rows, so a
// row changed twice is changed in the order added. Runs inside the caller's
// transaction, if any.
class BulkUpdate {
public:
    // A column set to the row's value; its SQL type names the element type
    // of its array on PostgreSQL ("TEXT", "NUMERIC", "INTEGER", "TIMESTAMP",
    // "DATE").
    struct Column {
        QString name;
        QString sqlType;
    };
    // A key compared by equality with the row's value: a column, or an
    // expression of the program's own over the table's columns (never a
    // value: the dialect's date of a column).
    struct Key {
        QString expression;
        QString sqlType;
    };

    // Throws std::invalid_argument when the table or a column is not a plain
    // name, a type is not one of the above or there is no key.
    BulkUpdate(Database db, const QString& table, const QList<Column>& columns, const QList<Key>& keys,
               int rowsPerStatement = 5000);
    ~BulkUpdate();
    BulkUpdate(const BulkUpdate&) = delete;
    BulkUpdate& operator=(const BulkUpdate&) = delete;

    // One row: its values in the columns' order, its keys in the keys'
    // order. Its index is the number of rows added before it. Throws DbError.
    void add(const QVariantList& values, const QVariantList& keys);
    // Sends the rows not yet sent. Throws DbError.
    void finish();
    // The indexes of the rows sent that matched no stored row, ascending.
    const QList<int>& unmatched() const { return m_unmatched; }
    int pending() const { return int(m_pendingIndexes.size()); }

private:
    void flush();
    void sendPostgres();
    void sendSqlite();
    struct FinalizaSqliteUpdate {
        void operator()(sqlite3_stmt* st) const;
    };

    Database m_db;
    QString m_sql;
    QList<Column> m_columns;
    QList<Key> m_keys;
    int m_rowsPerStatement;
    int m_added = 0;
    QList<int> m_pendingIndexes;
    QSet<QString> m_pendingFirstKeys;
    QList<QStringList> m_arrays;     // PostgreSQL: one element list per column, then per key
    QList<QVariantList> m_sqliteRows; // SQLite: each pending row's values, then its keys
    QList<int> m_unmatched;
    std::unique_ptr<sqlite3_stmt, FinalizaSqliteUpdate> m_statement;
};

} // namespace lavrix::db
