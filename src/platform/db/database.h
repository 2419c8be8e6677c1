#pragma once
#include "platform/db/connectiontarget.h"
#include "platform/db/dberror.h"
#include "platform/db/dialect.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <memory>

namespace lavrix::db {

class Query;
namespace detail {
class StatementCache;
}

// Named parameter values: {{"cod", 12}, {"nome", "Ana"}}. Names are given
// without the colon and matched without regard to case.
using Params = QVariantMap;

// One connection to a Lavrix database, on either engine. A Database is a
// shared handle: copies refer to the same connection and the same
// transaction nesting. Use it from the thread that opened it.
class Database {
public:
    Database() = default;

    // Opens a connection; throws DbError (ConnectionFailed,
    // AuthenticationFailed, DatabaseMissing) when it cannot. For SQLite the
    // user and password are not used; a missing file is created only when
    // createSqliteFile is true.
    static Database open(const ConnectionTarget& target, const QString& user = {},
                         const QString& password = {}, bool createSqliteFile = false);

    // A second, independent connection to the same database with the same
    // parameters as this one (target, login, password and connection options,
    // TLS settings included): the password is never put into a text. Throws
    // DbError like open().
    Database openAnother() const;

    bool isValid() const { return bool(d); }
    bool isOpen() const;
    void close();
    // Closes the connection (an open transaction is lost) and opens it again
    // with the same target and credentials, for every copy of this handle.
    // Throws DbError like open().
    void reopen();
    // Open and, on PostgreSQL, with the server still answering (a backend
    // ended by the server leaves the handle open but broken).
    bool serverReachable() const;

    Engine engine() const;
    const Dialect& dialect() const;
    const ConnectionTarget& target() const;
    QString userName() const;
    QString connectionName() const;
    QSqlDatabase qt() const;

    // One statement, all values bound. Returns the rows affected.
    int exec(const QString& sql, const Params& params = {});
    // First column of the first row, or an invalid QVariant when no row.
    QVariant scalar(const QString& sql, const Params& params = {});
    // A prepared query to step through.
    Query query(const QString& sql, const Params& params = {});
    // Runs a query and returns it positioned before its first row.
    Query select(const QString& sql, const Params& params = {});
    // Several statements separated by ";" (no parameters), e.g. a script
    // section. Runs inside the current transaction if one is open.
    void execBatch(const QString& script);

    // Transactions nest: the outermost begin() starts the transaction, the
    // inner ones set savepoints, so a routine that saves never commits its
    // caller's work. Prefer the Transaction guard.
    // A level begun `whole` is undone whole: the levels nested inside it set
    // no savepoint (a round trip each way on a server), and one of them
    // rolled back marks it failed, so its commit() rolls it back and throws.
    // For a unit of work whose every failure abandons it, such as one record
    // of a batch.
    void begin(bool whole = false);
    void commit();
    void rollback();
    int transactionDepth() const;

    bool tableExists(const QString& table);
    bool columnExists(const QString& table, const QString& column);
    // The columns of `table` (an identifier) as "SELECT *" gives them, read
    // once per connection and read again after a schema change.
    QStringList columnNames(const QString& table);

    // Internal: the connection's prepared statements, lent to queries, told
    // of a schema changed by another connection (SQLite) first.
    std::shared_ptr<detail::StatementCache> statementCache() const;
    // Internal: raises the DbError for a failed Qt call.
    [[noreturn]] void raise(const class QSqlError& err, const QString& sql) const;

private:
    // The per-connection settings every new session gets.
    void prepareSession();
    bool columnInCatalogue(const QString& table, const QString& column);

    struct State;
    std::shared_ptr<State> d;
};

// Scope guard for a (possibly nested) transaction: rolls back unless
// commit() was called.
class Transaction {
public:
    enum class Nesting { Savepoints, Whole }; // see Database::begin
    explicit Transaction(Database& db, Nesting nesting = Nesting::Savepoints);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();
    void rollback();

private:
    Database m_db;
    bool m_done = false;
};

} // namespace lavrix::db
