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

struct SqlFunctionRegistrar {
    SqlFunctionRegistrar(const char* name, int argumentCount, ScalarFunction fn)
    {
        registerSqliteFunction(QString::fromLatin1(name), argumentCount, std::move(fn));
    }
};

namespace detail {
// Installs every registered function into an open SQLite handle.
void installSqliteFunctions(void* sqliteHandle);
}

} // namespace lavrix::db
