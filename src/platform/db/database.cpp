#include "platform/db/database.h"
#include "platform/db/lostconnection.h"
#include "platform/db/query.h"
#include "platform/db/sqlfunctions.h"
#include "platform/db/statementcache.h"

#include <QAtomicInteger>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QRegularExpression>
#include <libpq-fe.h>
#include "platform/db/sqlitehandle.h"

#include <sqlite3.h>

namespace lavrix::db {

struct Database::State {
    QString name;
    ConnectionTarget target;
    QString user;
    Dialect dialect{Engine::SQLite};
    int depth = 0;
    int wholeDepth = 0;       // the depth of the level begun whole; 0 when none is open
    bool wholeFailed = false; // a level inside it was rolled back
    std::shared_ptr<detail::StatementCache> statements = std::make_shared<detail::StatementCache>();
    ~State()
    {
        statements->clear();
        {
            QSqlDatabase db = QSqlDatabase::database(name, false);
            if (db.isOpen()) db.close();
        }
        QSqlDatabase::removeDatabase(name);
        detail::connectionGone(name);
    }
};

namespace {

QString nextConnectionName()
{
    static QAtomicInteger<int> counter;
    return QStringLiteral("lavrix_%1").arg(counter.fetchAndAddRelaxed(1) + 1);
}

int sqliteFirstInt(sqlite3* h, const char* sql)
{
    sqlite3_stmt* st = nullptr;
    int v = -1;
    if (sqlite3_prepare_v2(h, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        v = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    return v;
}

// libpq reports connection failures without a SQLSTATE; this is the one
// place where its message is read, to give callers a code.
QString postgresConnectCode(const QString& message)
{
    if (message.contains(QLatin1String("password authentication failed"))
        || message.contains(QLatin1String("no password supplied"))
        || (message.contains(QLatin1String("role \"")) && message.contains(QLatin1String("does not exist"))))
        return QStringLiteral("28P01");
    if (message.contains(QLatin1String("database \"")) && message.contains(QLatin1String("does not exist")))
        return QStringLiteral("3D000");
    return QStringLiteral("08001");
}

// A name pasted into a statement (a table's) must be a plain identifier.
bool plainIdentifier(const QString& name)
{
    static const QRegularExpression ident(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return ident.match(name).hasMatch();
}

[[noreturn]] void raiseConnectError(const QSqlError& err)
{
    QString code = err.nativeErrorCode();
    if (code.isEmpty()) code = postgresConnectCode(err.databaseText() + QLatin1Char(' ') + err.driverText());
    throw DbError(classifyPostgres(code), code, err.databaseText().isEmpty() ? err.text() : err.databaseText());
}

} // namespace

Database Database::open(const ConnectionTarget& target, const QString& user, const QString& password,
                        bool createSqliteFile)
{
    if (!target.isValid())
        throw DbError(ErrorKind::ConnectionFailed, QStringLiteral("08001"),
                      QStringLiteral("Destino de conexão inválido: %1").arg(target.toString()));
    Database result;
    result.d = std::make_shared<State>();
    State& s = *result.d;
    s.name = nextConnectionName();
    s.target = target;
    s.user = user;
    s.dialect = Dialect(target.engine);

    if (target.engine == Engine::SQLite) {
        if (!createSqliteFile && !QFileInfo::exists(target.database))
            throw DbError(ErrorKind::DatabaseMissing, QStringLiteral("14"),
                          QStringLiteral("Arquivo de banco de dados não encontrado: %1").arg(target.database));
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), s.name);
        db.setDatabaseName(target.database);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=15000"));
        if (!db.open()) result.raise(db.lastError(), {});
        result.prepareSession();
        return result;
    }

    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), s.name);
    db.setHostName(target.host);
    if (target.port > 0) db.setPort(target.port);
    db.setDatabaseName(target.database);
    db.setUserName(user);
    db.setPassword(password);
    db.setConnectOptions(QStringLiteral("connect_timeout=10;application_name=Lavrix"));
    if (!db.open()) raiseConnectError(db.lastError());
    result.prepareSession();
    return result;
}

Database Database::openAnother() const
{
    if (!d) throw DbError(ErrorKind::ConnectionFailed, QStringLiteral("08003"), QStringLiteral("Conexão não definida"));
    Database result;
    result.d = std::make_shared<State>();
    State& s = *result.d;
    s.name = nextConnectionName();
    s.target = d->target;
    s.user = d->user;
    s.dialect = d->dialect;
    QSqlDatabase db = QSqlDatabase::cloneDatabase(qt(), s.name);
    if (engine() == Engine::SQLite && !QFileInfo::exists(s.target.database))
        throw DbError(ErrorKind::DatabaseMissing, QStringLiteral("14"),
                      QStringLiteral("Arquivo de banco de dados não encontrado: %1").arg(s.target.database));
    if (!db.open()) {
        if (engine() == Engine::SQLite) result.raise(db.lastError(), {});
        raiseConnectError(db.lastError());
    }
    result.prepareSession();
    return result;
}

void Database::prepareSession()
{
    QSqlDatabase db = qt();
    if (engine() == Engine::SQLite) {
        if (sqlite3* h = sqliteHandle(db)) {
            sqlite3_extended_result_codes(h, 1);
            detail::installSqliteFunctions(h);
        }
        exec(QStringLiteral("PRAGMA foreign_keys = ON"));
        exec(QStringLiteral("PRAGMA case_sensitive_like = ON"));
        // A page cache of 64 MB for the database and for the session's
        // temporary tables, which also bounds the memory a sort keeps before
        // it spills to temporary files: a firm's worksheet of 100 000 lines
        // is written, sorted and read without going to disk. Pages are taken
        // only as they are used.
        exec(QStringLiteral("PRAGMA main.cache_size = -65536"));
        exec(QStringLiteral("PRAGMA temp.cache_size = -65536"));
        // Savepoints keep the pages they change in a journal of their own: in
        // memory, not in a temporary file written page by page (a run that
        // saves thousands of records, each in its savepoint, wrote that file
        // once per record). Set before any temporary table exists.
        exec(QStringLiteral("PRAGMA temp_store = MEMORY"));
        QSqlQuery wal(db);
        wal.exec(QStringLiteral("PRAGMA journal_mode = WAL"));
        return;
    }
    exec(QStringLiteral("SET client_min_messages TO warning"));
    exec(QStringLiteral("SET DateStyle TO ISO, YMD"));
}

void Database::reopen()
{
    if (!d) throw DbError(ErrorKind::ConnectionFailed, QStringLiteral("08003"), QStringLiteral("Conexão não definida"));
    QSqlDatabase db = qt();
    d->statements->clear();
    if (db.isOpen()) db.close();
    d->depth = 0;
    d->wholeDepth = 0;
    detail::connectionClosed(d->name, false);
    if (engine() == Engine::SQLite && !QFileInfo::exists(d->target.database))
        throw DbError(ErrorKind::ConnectionFailed, QStringLiteral("14"),
                      QStringLiteral("Arquivo de banco de dados não encontrado: %1").arg(d->target.database));
    if (!db.open()) {
        if (engine() == Engine::SQLite) raise(db.lastError(), {});
        raiseConnectError(db.lastError());
    }
    prepareSession();
}

bool Database::isOpen() const { return d && QSqlDatabase::database(d->name, false).isOpen(); }

void Database::close()
{
    if (!d) return;
    d->statements->clear();
    QSqlDatabase db = QSqlDatabase::database(d->name, false);
    if (db.isOpen()) db.close();
    d->depth = 0;
    d->wholeDepth = 0;
    detail::connectionClosed(d->name, true);
}

std::shared_ptr<detail::StatementCache> Database::statementCache() const
{
    if (!d) return nullptr;
    if (d->target.engine == Engine::SQLite) {
        // The schema's version in the file, which another connection's change
        // moves (in process: microseconds). A new one is first taken into this
        // connection's copy of the schema by running a statement over it: a
        // statement prepared on the old copy returns the old columns until its
        // first step and the new ones after it, which the SQLite driver cannot
        // take.
        // Inside a transaction that has read nothing yet the check waits for
        // the next statement: reading the version would begin the
        // transaction's snapshot, and a write after it could no longer wait
        // for another connection's (SQLite refuses it at once).
        sqlite3* h = sqliteHandle(qt());
        if (h && (sqlite3_get_autocommit(h) || sqlite3_txn_state(h, nullptr) != SQLITE_TXN_NONE))
            if (d->statements->schemaSeen(sqliteFirstInt(h, "PRAGMA schema_version")))
                sqliteFirstInt(h, "SELECT count(*) FROM sqlite_master WHERE 0");
    }
    return d->statements;
}

Engine Database::engine() const { return d->target.engine; }
const Dialect& Database::dialect() const { return d->dialect; }
const ConnectionTarget& Database::target() const { return d->target; }
QString Database::userName() const { return d ? d->user : QString(); }
QString Database::connectionName() const { return d ? d->name : QString(); }
QSqlDatabase Database::qt() const { return QSqlDatabase::database(d->name, false); }

void Database::raise(const QSqlError& err, const QString& sql) const
{
    QString code = err.nativeErrorCode();
    ErrorKind kind = ErrorKind::Other;
    if (engine() == Engine::SQLite) {
        bool ok = false;
        const int n = code.toInt(&ok);
        if (ok) kind = classifySqlite(n);
    } else {
        kind = classifyPostgres(code);
        if (code.isEmpty() && (!isOpen() || !serverReachable())) kind = ErrorKind::ConnectionFailed;
    }
    // A statement on a closed connection: Qt gives neither a code nor a text.
    const bool closed = code.isEmpty() && !isOpen();
    if (closed) kind = ErrorKind::ConnectionFailed;
    QString text = err.databaseText();
    if (text.isEmpty()) text = err.driverText();
    if (text.isEmpty() && closed) text = QStringLiteral("A conexão com o banco de dados está fechada.");
    DbError error(kind, code, text, sql);
    if (kind == ErrorKind::NotNullViolation) error.setColumn(notNullColumn(text, sql));
    // The program's hook of a lost connection runs before the error goes on.
    detail::connectionFailed(d->name, error);
    throw error;
}

bool Database::serverReachable() const
{
    if (!isOpen()) return false;
    if (engine() == Engine::SQLite) return true;
    const QVariant h = qt().driver()->handle();
    if (!h.isValid() || (qstrcmp(h.typeName(), "pg_conn*") != 0 && qstrcmp(h.typeName(), "PGconn*") != 0)) return false;
    PGconn* conn = *static_cast<PGconn* const*>(h.data());
    return conn && PQstatus(conn) == CONNECTION_OK;
}

int Database::exec(const QString& sql, const Params& params)
{
    Query q(*this, sql);
    q.bind(params).exec();
    return q.rowsAffected();
}

QVariant Database::scalar(const QString& sql, const Params& params)
{
    Query q(*this, sql);
    q.bind(params).exec();
    return q.next() ? q.value(0) : QVariant();
}

Query Database::query(const QString& sql, const Params& params)
{
    Query q(*this, sql);
    q.bind(params);
    return q;
}

Query Database::select(const QString& sql, const Params& params)
{
    Query q(*this, sql);
    q.bind(params).exec();
    return q;
}

void Database::execBatch(const QString& script)
{
    if (script.trimmed().isEmpty()) return;
    // A script may change tables that cached statements read.
    d->statements->clear();
    QSqlDatabase db = qt();
    if (engine() == Engine::SQLite) {
        sqlite3* h = sqliteHandle(db);
        if (!h) throw DbError(ErrorKind::ConnectionFailed, QStringLiteral("21"), QStringLiteral("Conexão fechada"));
        char* msg = nullptr;
        const QByteArray utf8 = script.toUtf8();
        const int rc = sqlite3_exec(h, utf8.constData(), nullptr, nullptr, &msg);
        if (rc != SQLITE_OK) {
            const int ext = sqlite3_extended_errcode(h);
            const QString text = msg ? QString::fromUtf8(msg) : QString::fromUtf8(sqlite3_errmsg(h));
            sqlite3_free(msg);
            DbError error(classifySqlite(ext), QString::number(ext), text, script);
            if (error.kind() == ErrorKind::NotNullViolation) error.setColumn(notNullColumn(text, script));
            throw error;
        }
        return;
    }
    // PostgreSQL runs a multi-statement text in one simple-protocol call;
    // libpq stops at the first failing statement and reports it.
    const QVariant h = db.driver()->handle();
    if (!h.isValid() || (qstrcmp(h.typeName(), "pg_conn*") != 0 && qstrcmp(h.typeName(), "PGconn*") != 0))
        throw DbError(ErrorKind::ConnectionFailed, QStringLiteral("08003"), QStringLiteral("Conexão fechada"));
    PGconn* conn = *static_cast<PGconn* const*>(h.data());
    const QByteArray utf8 = script.toUtf8();
    PGresult* res = PQexec(conn, utf8.constData());
    const ExecStatusType st = PQresultStatus(res);
    if (st == PGRES_FATAL_ERROR || st == PGRES_BAD_RESPONSE || st == PGRES_NONFATAL_ERROR || !res) {
        const char* state = res ? PQresultErrorField(res, PG_DIAG_SQLSTATE) : nullptr;
        const QString code = state ? QString::fromLatin1(state) : QStringLiteral("08006");
        const QString text = QString::fromUtf8(res ? PQresultErrorMessage(res) : PQerrorMessage(conn)).trimmed();
        PQclear(res);
        DbError error(classifyPostgres(code), code, text, script);
        if (error.kind() == ErrorKind::NotNullViolation) error.setColumn(notNullColumn(text, script));
        if (PQstatus(conn) != CONNECTION_OK) error = DbError(ErrorKind::ConnectionFailed, code, text, script);
        detail::connectionFailed(d->name, error);
        throw error;
    }
    PQclear(res);
}

void Database::begin(bool whole)
{
    if (d->wholeDepth > 0) {
        ++d->depth;
        return;
    }
    if (d->depth == 0) {
        QSqlDatabase db = qt();
        if (!db.transaction()) raise(db.lastError(), QStringLiteral("BEGIN"));
    } else {
        exec(QStringLiteral("SAVEPOINT lavrix_sp%1").arg(d->depth));
    }
    ++d->depth;
    if (whole) {
        d->wholeDepth = d->depth;
        d->wholeFailed = false;
    }
}

void Database::commit()
{
    if (d->depth <= 0) return;
    if (d->wholeDepth > 0 && d->depth > d->wholeDepth) {
        --d->depth;
        return;
    }
    if (d->wholeDepth == d->depth) {
        const bool failed = d->wholeFailed;
        d->wholeDepth = 0;
        d->wholeFailed = false;
        if (failed) {
            rollback();
            throw DbError(ErrorKind::Other, {},
                          QStringLiteral("A gravação foi desfeita: uma de suas etapas falhou."));
        }
    }
    --d->depth;
    if (d->depth == 0) {
        QSqlDatabase db = qt();
        if (!db.commit()) {
            const QSqlError err = db.lastError();
            db.rollback();
            raise(err, QStringLiteral("COMMIT"));
        }
    } else {
        exec(QStringLiteral("RELEASE SAVEPOINT lavrix_sp%1").arg(d->depth));
    }
}

void Database::rollback()
{
    if (d->depth <= 0) return;
    if (d->wholeDepth > 0 && d->depth > d->wholeDepth) {
        // No savepoint to go back to: the whole level goes when it ends.
        --d->depth;
        d->wholeFailed = true;
        return;
    }
    if (d->wholeDepth == d->depth) {
        d->wholeDepth = 0;
        d->wholeFailed = false;
    }
    --d->depth;
    if (d->depth == 0) {
        QSqlDatabase db = qt();
        db.rollback();
    } else {
        exec(QStringLiteral("ROLLBACK TO SAVEPOINT lavrix_sp%1").arg(d->depth));
        exec(QStringLiteral("RELEASE SAVEPOINT lavrix_sp%1").arg(d->depth));
    }
}

int Database::transactionDepth() const { return d ? d->depth : 0; }

bool Database::tableExists(const QString& table)
{
    if (engine() == Engine::SQLite)
        return scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type IN ('table','view') "
                                     "AND lower(name) = lower(:t)"),
                      {{QStringLiteral("t"), table}})
                   .toInt() > 0;
    return scalar(QStringLiteral("SELECT count(*) FROM information_schema.tables "
                                 "WHERE table_schema = current_schema() AND lower(table_name) = lower(:t)"),
                  {{QStringLiteral("t"), table}})
               .toInt() > 0;
}

bool Database::columnExists(const QString& table, const QString& column)
{
    // A column of a table whose columns this connection has read answers at
    // once (a writer asks for each column of every row it saves); any other
    // answer comes from the catalogue, and a table found there has its
    // columns read for the next questions.
    const bool simples = plainIdentifier(table);
    if (simples)
        if (const QStringList* known = statementCache()->columns(table.toLower()))
            for (const QString& n : *known)
                if (n.compare(column, Qt::CaseInsensitive) == 0) return true;
    const bool existe = columnInCatalogue(table, column);
    if (existe && simples) columnNames(table);
    return existe;
}

bool Database::columnInCatalogue(const QString& table, const QString& column)
{
    if (engine() == Engine::SQLite) {
        if (!plainIdentifier(table)) return false;
        return scalar(QStringLiteral("SELECT count(*) FROM pragma_table_info('%1') WHERE lower(name) = lower(:c)")
                          .arg(table),
                      {{QStringLiteral("c"), column}})
                   .toInt() > 0;
    }
    return scalar(QStringLiteral("SELECT count(*) FROM information_schema.columns WHERE table_schema = "
                                 "current_schema() AND lower(table_name) = lower(:t) AND lower(column_name) = lower(:c)"),
                  {{QStringLiteral("t"), table}, {QStringLiteral("c"), column}})
               .toInt() > 0;
}

QStringList Database::columnNames(const QString& table)
{
    if (!plainIdentifier(table))
        throw DbError(ErrorKind::Syntax, {}, QStringLiteral("Nome de tabela inválido: %1").arg(table));
    const QString key = table.toLower();
    if (const QStringList* known = statementCache()->columns(key)) return *known;
    Query q(*this, QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(table));
    q.exec();
    QStringList names;
    for (int i = 0; i < q.columnCount(); ++i) names << q.columnName(i);
    d->statements->setColumns(key, names);
    return names;
}

Transaction::Transaction(Database& db, Nesting nesting) : m_db(db) { m_db.begin(nesting == Nesting::Whole); }

Transaction::~Transaction()
{
    if (!m_done) {
        try {
            m_db.rollback();
        } catch (...) {
        }
    }
}

void Transaction::commit()
{
    if (m_done) return;
    m_done = true;
    m_db.commit();
}

void Transaction::rollback()
{
    if (m_done) return;
    m_done = true;
    m_db.rollback();
}

} // namespace lavrix::db
