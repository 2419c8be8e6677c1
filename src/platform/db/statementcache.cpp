/*
 * Lends prepared statements out by their SQL text and takes them back. Lending removes the entry
 * from its map, so two callers never hold the same statement. A return carries the generation it
 * was lent under and clear() raises that number, so a statement lent before a clear is destroyed
 * when it comes back. Both maps stamp their entries from one clock, and a full map drops the entry
 * with the lowest stamp.
 */
#include "platform/db/statementcache.h"

#include <sqlite3.h>

namespace lavrix::db::detail {

namespace {
// Idle bulk statements kept per connection: a few tables' writers each.
constexpr std::size_t kIdleSqliteCapacity = 16;
} // namespace

StatementCache::~StatementCache() { finalizeIdleSqlite(); }

sqlite3_stmt* StatementCache::takeSqlite(const QString& sql)
{
    const auto it = m_idleSqlite.find(sql);
    if (it == m_idleSqlite.end()) return nullptr;
    sqlite3_stmt* st = it->second.statement;
    m_idleSqlite.erase(it);
    return st;
}

void StatementCache::giveSqlite(const QString& sql, sqlite3_stmt* statement, quint64 generation)
{
    if (!statement) return;
    // The statement belongs to the cache from here on, so one that is not kept must be finalized.
    // When the text already has an idle statement, that one stays and this one goes.
    if (generation != m_generation || m_capacity <= 0 || m_idleSqlite.count(sql)) {
        sqlite3_finalize(statement);
        return;
    }
    if (m_idleSqlite.size() >= kIdleSqliteCapacity) {
        auto oldest = m_idleSqlite.begin();
        for (auto e = m_idleSqlite.begin(); e != m_idleSqlite.end(); ++e)
            if (e->second.lastUse < oldest->second.lastUse) oldest = e;
        sqlite3_finalize(oldest->second.statement);
        m_idleSqlite.erase(oldest);
    }
    // A reset ends the run but leaves the bound values in place, so they are cleared separately.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    m_idleSqlite.emplace(sql, SqliteEntry{statement, ++m_clock});
}

void StatementCache::finalizeIdleSqlite()
{
    for (auto& [sql, e] : m_idleSqlite) sqlite3_finalize(e.statement);
    m_idleSqlite.clear();
}

std::unique_ptr<QSqlQuery> StatementCache::take(const QString& sql)
{
    const auto it = m_idle.find(sql);
    if (it == m_idle.end()) return {};
    std::unique_ptr<QSqlQuery> query = std::move(it->second.query);
    m_idle.erase(it);
    return query;
}

void StatementCache::give(const QString& sql, std::unique_ptr<QSqlQuery> query, quint64 generation)
{
    if (!query || generation != m_generation || m_capacity <= 0) return;
    // A statement left mid-result keeps a read open (SQLite) or a result in
    // memory: release it before it waits for its next use.
    query->finish();
    auto it = m_idle.find(sql);
    if (it != m_idle.end()) {
        // Another Query prepared the same text meanwhile: one idle copy is enough.
        it->second.lastUse = ++m_clock;
        return;
    }
    if (int(m_idle.size()) >= m_capacity) {
        auto oldest = m_idle.begin();
        for (auto e = m_idle.begin(); e != m_idle.end(); ++e)
            if (e->second.lastUse < oldest->second.lastUse) oldest = e;
        m_idle.erase(oldest);
    }
    m_idle.emplace(sql, Entry{std::move(query), ++m_clock});
}

const QStringList* StatementCache::columns(const QString& table) const
{
    const auto it = m_columns.constFind(table);
    return it == m_columns.cend() ? nullptr : &*it;
}

void StatementCache::setColumns(const QString& table, const QStringList& names) { m_columns.insert(table, names); }

bool StatementCache::schemaSeen(int version)
{
    if (m_schemaKnown && version == m_schemaVersion) return false;
    // The first version only gets recorded: versions 7, 7, 8 return true, false, true, and only
    // the 8 empties the cache.
    if (m_schemaKnown) clear();
    m_schemaVersion = version;
    m_schemaKnown = true;
    return true;
}

void StatementCache::clear()
{
    // Raised first, so statements still lent out no longer match when they return.
    ++m_generation;
    m_idle.clear();
    finalizeIdleSqlite();
    m_columns.clear();
}

void StatementReturn::operator()(QSqlQuery* query) const
{
    std::unique_ptr<QSqlQuery> owned(query);
    // When the cache is already gone, owned destroys the statement at the end of this call.
    if (const auto c = cache.lock()) c->give(sql, std::move(owned), generation);
}

} // namespace lavrix::db::detail
