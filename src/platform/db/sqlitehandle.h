#pragma once
// The sqlite3 handle under a Qt SQLite connection; null for another driver.
#include <QByteArray>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>
#include <sqlite3.h>
#include <vector>

namespace lavrix::db {

inline sqlite3* sqliteHandle(const QSqlDatabase& db)
{
    const QVariant v = db.driver()->handle();
    if (v.isValid() && qstrcmp(v.typeName(), "sqlite3*") == 0) return *static_cast<sqlite3* const*>(v.data());
    return nullptr;
}

// One value bound to a prepared SQLite statement as the Qt SQLite driver
// binds it (NULL for no value or a null text or bytes; dates, date-times and
// money as the connection writes them); the bulk writers share it.
int bindSqliteValue(sqlite3_stmt* st, int index, const QVariant& v);
// The same, a text bound as UTF-8 (the database's own encoding: the engine
// neither copies nor converts it) held in `textos` until the statement has
// run and its bindings are cleared.
int bindSqliteValueUtf8(sqlite3_stmt* st, int index, const QVariant& v, std::vector<QByteArray>& textos);
// Whether a value may wait as given for bindSqliteValue (a date, date-time or
// amount it writes as toDbValue() would), instead of being converted when a
// bulk writer takes it.
bool bulkSqliteKeepsRaw(const QVariant& v);

} // namespace lavrix::db
