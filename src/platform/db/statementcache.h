#pragma once
#include <QHash>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <memory>
#include <unordered_map>

struct sqlite3_stmt;

namespace lavrix::db::detail {

// Prepared statements of one connection, kept by their SQL text so that a
// statement run again (the same writer for every record of a batch) skips
// preparing it anew: on PostgreSQL each preparation is a PREPARE and a
// DEALLOCATE on the server besides the EXECUTE. A statement is lent to one
// Query at a time and comes back when that Query ends; the cache holds at
// most `capacity` idle statements (the least recently used go first) and is
// emptied when the connection closes or reopens or the schema changes. It
// also keeps the tables' column names the connection asked for, emptied with
// the statements.
class StatementCache {
public:
    explicit StatementCache(int capacity = 256) : m_capacity(capacity) {}
    ~StatementCache();
    StatementCache(const StatementCache&) = delete;
    StatementCache& operator=(const StatementCache&) = delete;

    // An idle statement prepared from `sql`, now lent to the caller; null
    // when there is none.
    std::unique_ptr<QSqlQuery> take(const QString& sql);
    // A statement lent or prepared under `generation` comes back; kept only
    // when the cache has not been emptied since.
    void give(const QString& sql, std::unique_ptr<QSqlQuery> query, quint64 generation);
    // The same for the bulk writers' own SQLite statements (many rows of
    // values each, so long to prepare): an idle one prepared from `sql`, now
    // the caller's, or null; given back reset with its values cleared, and
    // finalized instead when the cache was emptied since `generation`.
    sqlite3_stmt* takeSqlite(const QString& sql);
    void giveSqlite(const QString& sql, sqlite3_stmt* statement, quint64 generation);
    // The column names of a table (lower-cased name) the connection read
    // since the last clear(); null when not known.
    const QStringList* columns(const QString& table) const;
    void setColumns(const QString& table, const QStringList& names);
    // Drops every idle statement and every table's columns; statements still
    // lent are dropped when they come back.
    void clear();
    // The schema's version as the engine tells it now (SQLite's
    // schema_version, which another connection's change moves too): a new
    // one empties the cache. True when it is new (or the first seen).
    bool schemaSeen(int version);
    quint64 generation() const { return m_generation; }
    int idleCount() const { return int(m_idle.size()); }

private:
    struct Entry {
        std::unique_ptr<QSqlQuery> query;
        quint64 lastUse = 0;
    };
    struct TextHash {
        size_t operator()(const QString& s) const { return qHash(s); }
    };
    int m_capacity;
    quint64 m_generation = 0;
    quint64 m_clock = 0;
    int m_schemaVersion = 0;
    bool m_schemaKnown = false;
    std::unordered_map<QString, Entry, TextHash> m_idle;
    struct SqliteEntry {
        sqlite3_stmt* statement = nullptr;
        quint64 lastUse = 0;
    };
    std::unordered_map<QString, SqliteEntry, TextHash> m_idleSqlite;
    void finalizeIdleSqlite();
    QHash<QString, QStringList> m_columns;
};

// What a Query holds its statement with: the statement goes back to its
// connection's cache (when both still exist) instead of being destroyed.
struct StatementReturn {
    std::weak_ptr<StatementCache> cache;
    QString sql;
    quint64 generation = 0;
    void operator()(QSqlQuery* query) const;
};
using LentStatement = std::unique_ptr<QSqlQuery, StatementReturn>;

} // namespace lavrix::db::detail
