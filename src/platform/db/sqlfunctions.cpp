/*
 * Keeps a process-wide list of C++ functions and installs them into SQLite connections as SQL
 * functions. Registrars fill the list, also during static initialisation, and
 * installSqliteFunctions() copies its state at that moment into one handle, so a later
 * registration does not reach that connection. On a call from SQL, trampoline() converts the
 * arguments to QVariant, runs the function and converts the answer back. The list is guarded by
 * one mutex.
 */
#include "platform/db/sqlfunctions.h"
#include "platform/db/sqltext.h"

#include <QByteArray>
#include <QMutex>
#include <memory>
#include <stdexcept>
#include <sqlite3.h>
#include <vector>

namespace lavrix::db {

namespace {

// The two register functions fill exactly one of fn and connectionFn, and trampoline() chooses by
// testing connectionFn.
struct Entry {
    QString name;
    int argc;
    ScalarFunction fn;
    ConnectionFunction connectionFn;
};

// A local static exists from its first use, so registrars in other source files can run before
// this file's own statics are set up. Entries are held by pointer because SQLite keeps their
// addresses, which must not change when the vector grows.
std::vector<std::unique_ptr<Entry>>& registry()
{
    static std::vector<std::unique_ptr<Entry>> r;
    return r;
}

QMutex& registryMutex()
{
    static QMutex m;
    return m;
}

QVariant fromSqlite(sqlite3_value* v)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_value_int64(v)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_value_double(v));
    case SQLITE_TEXT:
        return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)),
                                          sqlite3_value_bytes(v)));
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char*>(sqlite3_value_blob(v)), sqlite3_value_bytes(v)));
    default:
        return QVariant();
    }
}

// The type decides the SQL storage class: booleans become integers, and types without a case,
// dates among them, go out as their text form.
void toSqlite(sqlite3_context* ctx, const QVariant& r)
{
    if (!r.isValid() || r.isNull()) {
        sqlite3_result_null(ctx);
        return;
    }
    switch (r.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Bool:
        sqlite3_result_int64(ctx, r.toLongLong());
        return;
    case QMetaType::Double:
    case QMetaType::Float:
        sqlite3_result_double(ctx, r.toDouble());
        return;
    case QMetaType::QByteArray: {
        const QByteArray b = r.toByteArray();
        // SQLITE_TRANSIENT makes SQLite copy the bytes, which is required because b is destroyed
        // on return.
        sqlite3_result_blob(ctx, b.constData(), int(b.size()), SQLITE_TRANSIENT);
        return;
    }
    default: {
        const QByteArray u = r.toString().toUtf8();
        sqlite3_result_text(ctx, u.constData(), int(u.size()), SQLITE_TRANSIENT);
        return;
    }
    }
}

void bindSqlite(sqlite3_stmt* st, int i, const QVariant& v)
{
    if (!v.isValid() || v.isNull()) {
        sqlite3_bind_null(st, i);
        return;
    }
    switch (v.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Bool:
        sqlite3_bind_int64(st, i, v.toLongLong());
        return;
    case QMetaType::Double:
    case QMetaType::Float:
        sqlite3_bind_double(st, i, v.toDouble());
        return;
    default: {
        const QByteArray u = v.toString().toUtf8();
        sqlite3_bind_text(st, i, u.constData(), int(u.size()), SQLITE_TRANSIENT);
        return;
    }
    }
}

// One value read on the connection a function runs on.
QVariant readOnConnection(sqlite3* db, const QString& sql, const QVariantList& values)
{
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, text.constData(), int(text.size()), &st, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db));
    // Finalizes the statement on every way out, including the throw below. The returned QVariant
    // is built before the guard runs, so it does not depend on the statement.
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> guard(st, &sqlite3_finalize);
    // SQLite numbers parameters from 1, the list from 0.
    for (int i = 0; i < int(values.size()); ++i) bindSqlite(st, i + 1, values.at(i));
    const int rc = sqlite3_step(st);
    if (rc == SQLITE_ROW) return fromSqlite(sqlite3_column_value(st, 0));
    if (rc != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db));
    return QVariant();
}

// The single C callback behind all registered functions; the user data set at installation tells
// which Entry was called.
void trampoline(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    auto* e = static_cast<Entry*>(sqlite3_user_data(ctx));
    QVariantList args;
    args.reserve(argc);
    for (int i = 0; i < argc; ++i) args << fromSqlite(argv[i]);
    try {
        if (e->connectionFn) {
            // The handle of the calling connection, so reads see that connection's own uncommitted
            // changes.
            sqlite3* db = sqlite3_context_db_handle(ctx);
            toSqlite(ctx, e->connectionFn(args, [db](const QString& sql, const QVariantList& values) {
                return readOnConnection(db, sql, values);
            }));
            return;
        }
        toSqlite(ctx, e->fn(args));
    } catch (const std::exception& ex) {
        // A C++ exception must not pass through SQLite's C frames, so it becomes an SQL error.
        // Errors thrown by readOnConnection() arrive here too, unless the function catches them.
        // The -1 means the message runs to its terminating zero.
        sqlite3_result_error(ctx, ex.what(), -1);
    }
}

// Lower-cases and drops accents, so "São" gives "sao".
const SqlFunctionRegistrar foldFunction("fold", 1, [](const QVariantList& a) -> QVariant {
    if (a.value(0).isNull()) return QVariant();
    return fold(a.value(0).toString());
});

// Text functions of the shared routines; twins in db/objects/060-routines.sql.
// A NULL argument gives NULL (NumeroValido: 0), as on PostgreSQL.
QVariant textOrNull(const QVariantList& a, QString (*fn)(const QString&))
{
    if (a.value(0).isNull()) return QVariant();
    return fn(a.value(0).toString());
}

// "12.345-6" gives "123456".
const SqlFunctionRegistrar soNumerosFunction("SoNumeros", 1, [](const QVariantList& a) {
    return textOrNull(a, &soNumeros);
});
// Gives 1 when no character is a non-digit: "12" gives 1 and "1a" gives 0, while an empty text
// also gives 1.
const SqlFunctionRegistrar numeroValidoFunction("NumeroValido", 1, [](const QVariantList& a) -> QVariant {
    if (a.value(0).isNull()) return 0;
    return numeroValido(a.value(0).toString()) ? 1 : 0;
});
const SqlFunctionRegistrar retiraEspeciaisFunction("RetiraCaracteresEspeciais", 1, [](const QVariantList& a) {
    return textOrNull(a, &retiraCaracteresEspeciais);
});
// "007" gives "7", but "000" is returned unchanged.
const SqlFunctionRegistrar retiraZeroFunction("RetiraZeroEsquerda", 1, [](const QVariantList& a) {
    return textOrNull(a, &retiraZeroEsquerda);
});
const SqlFunctionRegistrar soundexFunction("Soundex", 1, [](const QVariantList& a) -> QVariant {
    if (a.value(0).isNull()) return QVariant();
    const QString s = soundex(a.value(0).toString());
    // A text that does not start with a letter after its leading blanks, such as "123", has no
    // code and gives NULL instead of an empty text. "Robert" gives "R163".
    return s.isEmpty() ? QVariant() : QVariant(s);
});

} // namespace

void registerSqliteFunction(const QString& name, int argumentCount, ScalarFunction fn)
{
    QMutexLocker lock(&registryMutex());
    registry().push_back(std::make_unique<Entry>(Entry{name, argumentCount, std::move(fn), {}}));
}

void registerSqliteConnectionFunction(const QString& name, int argumentCount, ConnectionFunction fn)
{
    QMutexLocker lock(&registryMutex());
    registry().push_back(std::make_unique<Entry>(Entry{name, argumentCount, {}, std::move(fn)}));
}

namespace detail {

void installSqliteFunctions(void* handle)
{
    auto* db = static_cast<sqlite3*>(handle);
    QMutexLocker lock(&registryMutex());
    // For two entries with the same name and argument count, the later one replaces the earlier in
    // the connection; different counts exist side by side.
    for (const auto& e : registry()) {
        const QByteArray n = e->name.toUtf8();
        // The deterministic flag lets SQLite reuse a result for equal arguments, so a plain
        // ScalarFunction must depend on its arguments alone.
        const int flags = e->connectionFn ? SQLITE_UTF8 : SQLITE_UTF8 | SQLITE_DETERMINISTIC;
        // SQLite stores the raw Entry pointer and gets no destructor, since the registry stays the
        // owner.
        sqlite3_create_function_v2(db, n.constData(), e->argc, flags,
                                   e.get(), &trampoline, nullptr, nullptr, nullptr);
    }
}

} // namespace detail
} // namespace lavrix::db
