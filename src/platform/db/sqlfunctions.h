#pragma once
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <functional>

namespace lavrix::db {

// A scalar function made available inside SQL on SQLite connections. The
// PostgreSQL twin of each lives in the program-objects script under the same
// name. Register before connections open (at static initialisation through
// SqlFunctionRegistrar, or in main()).
using ScalarFunction = std::function<QVariant(const QVariantList& args)>;
void registerSqliteFunction(const QString& name, int argumentCount, ScalarFunction fn);

// A scalar function that also reads the database it runs in: `read` runs a
// query on that very connection (inside its transaction) with the values
// bound to its "?" in order, and answers the first column of the first row,
// or an invalid QVariant when there is none. Such a function is not marked
// deterministic, so SQLite never reuses its result across rows.
using ConnectionRead = std::function<QVariant(const QString& sql, const QVariantList& values)>;
using ConnectionFunction = std::function<QVariant(const QVariantList& args, const ConnectionRead& read)>;
void registerSqliteConnectionFunction(const QString& name, int argumentCount, ConnectionFunction fn);

struct SqlFunctionRegistrar {
    SqlFunctionRegistrar(const char* name, int argumentCount, ScalarFunction fn)
    {
        registerSqliteFunction(QString::fromLatin1(name), argumentCount, std::move(fn));
    }
};

struct SqlConnectionFunctionRegistrar {
    SqlConnectionFunctionRegistrar(const char* name, int argumentCount, ConnectionFunction fn)
    {
        registerSqliteConnectionFunction(QString::fromLatin1(name), argumentCount, std::move(fn));
    }
};

namespace detail {
// Installs every registered function into an open SQLite handle.
void installSqliteFunctions(void* sqliteHandle);
}

} // namespace lavrix::db
