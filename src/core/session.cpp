#include "core/session.h"

#include <atomic>

namespace lavrix::core {

Session& session()
{
    static Session s;
    return s;
}

int nextLoginNumber()
{
    static std::atomic<int> n{0};
    return ++n;
}

namespace {
db::Database& holder()
{
    static db::Database d;
    return d;
}
} // namespace

db::Database& database() { return holder(); }

void setDatabase(const db::Database& db) { holder() = db; }

ScopedDatabase::ScopedDatabase(const db::Database& db) : m_previous(database()) { setDatabase(db); }

ScopedDatabase::~ScopedDatabase()
{
    if (!m_kept) setDatabase(m_previous);
}

} // namespace lavrix::core
