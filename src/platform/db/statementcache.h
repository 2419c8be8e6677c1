#pragma once
#include <QHash>
#include <QSqlQuery>
#include <QString>
#include <memory>
#include <unordered_map>

namespace lavrix::db::detail {

// Prepared statements of one connection, kept by their SQL text so that a
// statement run again (the same writer for every record of a batch) skips
// preparing it anew: on PostgreSQL each preparation is a PREPARE and a
// DEALLOCATE on the server besides the EXECUTE. A statement is lent to one
// Query at a time and comes back when that Query ends; the cache holds at
// most `capacity` idle statements (the least recently used go first) and is
// emptied when the connection closes or reopens or the schema changes.
class StatementCache {
public:
    explicit StatementCache(int capacity = 256) : m_capacity(capacity) {}
    StatementCache(const StatementCache&) = delete;
    StatementCache& operator=(const StatementCache&) = delete;

    // An idle statement prepared from `sql`, now lent to the caller; null
    // when there is none.
    std::unique_ptr<QSqlQuery> take(const QString& sql);
    // A statement lent or prepared under `generation` comes back; kept only
    // when the cache has not been emptied since.
    void give(const QString& sql, std::unique_ptr<QSqlQuery> query, quint64 generation);
    // Drops every idle statement; statements still lent are dropped when
    // they come back.
    void clear();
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
    std::unordered_map<QString, Entry, TextHash> m_idle;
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
