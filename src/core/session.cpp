#include "core/session.h"

namespace lavrix::core {

Session& session()
{
    static Session s;
    return s;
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

} // namespace lavrix::core
