#include "platform/db/bulkinsert.h"

#include "platform/db/isotext.h"
#include "platform/db/query.h"
#include "platform/db/statementcache.h"
#include "platform/money/currency.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include "platform/db/sqlitehandle.h"

#include <libpq-fe.h>
#include <sqlite3.h>
#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <vector>

namespace lavrix::db {

namespace {

bool bulkPlainName(const QString& n)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return re.match(n).hasMatch();
}

// The error as the SQLite driver reports it (the extended code as the
// native code), so the connection classifies it the same.
QSqlError bulkSqliteError(sqlite3* h, int code)
{
    return QSqlError(QStringLiteral("Unable to execute statement"),
                     QString(reinterpret_cast<const QChar*>(sqlite3_errmsg16(h))), QSqlError::StatementError,
                     QString::number(code));
}

} // namespace

// A date, a date-time or money kept as given until bound (written then as
// toDbValue() writes them, without a QString each); anything else converted
// when added.
bool bulkSqliteKeepsRaw(const QVariant& v)
{
    switch (v.metaType().id()) {
    case QMetaType::QDate: return detail::isoPlainYear(*static_cast<const QDate*>(v.constData()));
    case QMetaType::QDateTime: {
        const QDateTime& dt = *static_cast<const QDateTime*>(v.constData());
        return dt.isValid() && detail::isoPlainYear(dt.date());
    }
    default: return v.metaType() == QMetaType::fromType<Currency>();
    }
}

int bindSqliteValueUtf8(sqlite3_stmt* st, int i, const QVariant& v, std::vector<QByteArray>& textos)
{
    if (v.metaType().id() != QMetaType::QString || static_cast<const QString*>(v.constData())->isNull())
        return bindSqliteValue(st, i, v);
    const QByteArray& t = textos.emplace_back(static_cast<const QString*>(v.constData())->toUtf8());
    return sqlite3_bind_text(st, i, t.constData(), int(t.size()), SQLITE_STATIC);
}

// One value bound as the SQLite driver binds it.
int bindSqliteValue(sqlite3_stmt* st, int i, const QVariant& v)
{
    if (!v.isValid() || v.isNull()) return sqlite3_bind_null(st, i);
    if (v.metaType() == QMetaType::fromType<Currency>())
        return sqlite3_bind_double(st, i, static_cast<const Currency*>(v.constData())->toDouble());
    switch (v.metaType().id()) {
    case QMetaType::QDate: {
        char buf[16];
        const char* fim = detail::isoDate(buf, *static_cast<const QDate*>(v.constData()));
        return sqlite3_bind_text(st, i, buf, int(fim - buf), SQLITE_TRANSIENT);
    }
    case QMetaType::QDateTime: {
        char buf[32];
        const char* fim = detail::isoDateTime(buf, *static_cast<const QDateTime*>(v.constData()));
        return sqlite3_bind_text(st, i, buf, int(fim - buf), SQLITE_TRANSIENT);
    }
    case QMetaType::QString: {
        const QString* s = static_cast<const QString*>(v.constData());
        if (s->isNull()) return sqlite3_bind_null(st, i);
        return sqlite3_bind_text16(st, i, s->utf16(), int(s->size() * sizeof(QChar)), SQLITE_TRANSIENT);
    }
    case QMetaType::QByteArray: {
        const QByteArray* b = static_cast<const QByteArray*>(v.constData());
        if (b->isNull()) return sqlite3_bind_null(st, i);
        return sqlite3_bind_blob(st, i, b->constData(), int(b->size()), SQLITE_TRANSIENT);
    }
    case QMetaType::Int:
    case QMetaType::Bool: return sqlite3_bind_int(st, i, v.toInt());
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: return sqlite3_bind_int64(st, i, v.toLongLong());
    case QMetaType::Double: return sqlite3_bind_double(st, i, v.toDouble());
    default: {
        const QString s = v.toString();
        return sqlite3_bind_text16(st, i, s.utf16(), int(s.size() * sizeof(QChar)), SQLITE_TRANSIENT);
    }
    }
}

namespace {

// A text as a quoted array element, backslash and double quote escaped, in
// UTF-8 as the connection sends it (the text the server would have read
// from arrayElement()).
void bulkAppendQuoted(QByteArray& out, QStringView s)
{
    const qsizetype n = s.size();
    const qsizetype base = out.size();
    out.resize(base + 2 + 2 * n);
    char* w = out.data() + base;
    *w++ = '"';
    const char16_t* p = s.utf16();
    qsizetype i = 0;
    for (; i < n && p[i] < 0x80; ++i) {
        if (p[i] == u'\\' || p[i] == u'"') *w++ = '\\';
        *w++ = char(p[i]);
    }
    if (i < n) {
        // The rest holds other characters: converted whole, then escaped
        // byte by byte (a quote or backslash byte is never inside a
        // character's UTF-8 sequence).
        const QByteArray resto = s.mid(i).toUtf8();
        const qsizetype feito = w - (out.data() + base);
        out.resize(base + feito + 2 * resto.size() + 1);
        w = out.data() + base + feito;
        for (const char c : resto) {
            if (c == '\\' || c == '"') *w++ = '\\';
            *w++ = c;
        }
    }
    *w++ = '"';
    out.resize(w - out.data());
}

template <typename N> void bulkAppendNumber(QByteArray& out, N n)
{
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, n);
    out.append(buf, r.ptr - buf);
}

// Money as Currency::toString(4) writes it: sign, whole units, "." and
// four decimals.
void bulkAppendMoney(QByteArray& out, const Currency& c)
{
    const std::int64_t raw = c.raw();
    const bool neg = raw < 0;
    const std::uint64_t a = neg ? std::uint64_t(-(raw + 1)) + 1 : std::uint64_t(raw);
    char buf[32];
    char* w = buf;
    if (neg) *w++ = '-';
    w = std::to_chars(w, buf + sizeof buf, a / std::uint64_t(Currency::Scale)).ptr;
    *w++ = '.';
    w = detail::isoDigits(w, int(a % std::uint64_t(Currency::Scale)), 4);
    out.append(buf, w - buf);
}

// One value as its array element: the same text as
// arrayElement(toDbValue(PostgreSQL, v)), written straight into the
// literal (no QString per value); a number goes bare.
void bulkAppendElement(QByteArray& out, const QVariant& v)
{
    if (!v.isValid() || v.isNull()) {
        out.append("NULL", 4);
        return;
    }
    switch (v.metaType().id()) {
    case QMetaType::QString: bulkAppendQuoted(out, *static_cast<const QString*>(v.constData())); return;
    case QMetaType::Int: bulkAppendNumber(out, *static_cast<const int*>(v.constData())); return;
    case QMetaType::UInt: bulkAppendNumber(out, *static_cast<const uint*>(v.constData())); return;
    case QMetaType::LongLong: bulkAppendNumber(out, *static_cast<const qlonglong*>(v.constData())); return;
    case QMetaType::ULongLong: bulkAppendNumber(out, *static_cast<const qulonglong*>(v.constData())); return;
    case QMetaType::Bool: out.append(*static_cast<const bool*>(v.constData()) ? '1' : '0'); return;
    case QMetaType::QDate: {
        const QDate& d = *static_cast<const QDate*>(v.constData());
        if (!detail::isoPlainYear(d)) break;
        char buf[16];
        char* w = buf;
        *w++ = '"';
        w = detail::isoDate(w, d);
        *w++ = '"';
        out.append(buf, w - buf);
        return;
    }
    case QMetaType::QDateTime: {
        // Local date and time, milliseconds only when there are some.
        const QDateTime& dt = *static_cast<const QDateTime*>(v.constData());
        if (!dt.isValid() || !detail::isoPlainYear(dt.date())) break;
        char buf[32];
        char* w = buf;
        *w++ = '"';
        w = detail::isoDateTime(w, dt);
        *w++ = '"';
        out.append(buf, w - buf);
        return;
    }
    default:
        if (v.metaType() == QMetaType::fromType<Currency>()) {
            out.append('"');
            bulkAppendMoney(out, *static_cast<const Currency*>(v.constData()));
            out.append('"');
            return;
        }
        break;
    }
    {
        const QVariant d = toDbValue(Engine::PostgreSQL, v);
        if (!d.isValid() || d.isNull()) out.append("NULL", 4);
        else bulkAppendQuoted(out, d.toString());
    }
}

// The connection's libpq handle, or null when the driver gives none.
PGconn* bulkPgConn(const QSqlDatabase& db)
{
    const QVariant h = db.driver()->handle();
    if (!h.isValid() || (qstrcmp(h.typeName(), "pg_conn*") != 0 && qstrcmp(h.typeName(), "PGconn*") != 0)) return nullptr;
    return *static_cast<PGconn* const*>(h.data());
}

bool bulkKnownType(const QString& t)
{
    static const QStringList tipos = {QStringLiteral("TEXT"), QStringLiteral("NUMERIC"), QStringLiteral("INTEGER"),
                                      QStringLiteral("TIMESTAMP"), QStringLiteral("DATE")};
    return tipos.contains(t.toUpper());
}

} // namespace

BulkInsert::BulkInsert(Database db, const QString& table, const QList<Column>& columns, int rowsPerStatement)
    : m_db(std::move(db)), m_table(table), m_columns(columns), m_rowsPerStatement(std::max(1, rowsPerStatement))
{
    if (!bulkPlainName(table)) throw std::invalid_argument("not a table name: " + table.toStdString());
    if (columns.isEmpty()) throw std::invalid_argument("no columns");
    for (const Column& c : columns) {
        if (!bulkPlainName(c.name)) throw std::invalid_argument("not a column name: " + c.name.toStdString());
        if (!bulkKnownType(c.sqlType)) throw std::invalid_argument("not a bulk type: " + c.sqlType.toStdString());
    }
    if (m_db.engine() == Engine::PostgreSQL) m_arrays.resize(columns.size());
    // SQLite: a statement of up to 100 rows within its limit of bound values.
    if (m_db.engine() == Engine::SQLite) m_rowsPerStatement = std::max(1, std::min({m_rowsPerStatement, 100, 30000 / int(columns.size())}));
    if (m_db.engine() == Engine::SQLite) {
        // Many rows in one transaction: a page cache of 64 MB keeps the
        // table's and its indexes' pages in memory until the commit instead
        // of spilling them to the log again and again (the connection keeps
        // it; memory is taken only as pages are used).
        QSqlQuery q(m_db.qt());
        if (q.exec(QStringLiteral("PRAGMA cache_size")) && q.next() && q.value(0).toLongLong() > -65536 &&
            q.value(0).toLongLong() < 16384) {
            q.finish();
            q.exec(QStringLiteral("PRAGMA cache_size = -65536"));
        }
    }
    buildSql();
}

BulkInsert::~BulkInsert() = default;

void BulkInsert::returnKeys(const QString& keyColumn)
{
    if (!bulkPlainName(keyColumn)) throw std::invalid_argument("not a column name: " + keyColumn.toStdString());
    if (m_pending > 0 || !m_keys.isEmpty()) throw std::logic_error("returnKeys after the first row");
    m_keyColumn = keyColumn;
    buildSql();
}

void BulkInsert::fixedColumn(const QString& column, const QString& sqlExpression)
{
    if (!bulkPlainName(column)) throw std::invalid_argument("not a column name: " + column.toStdString());
    if (m_pending > 0 || !m_keys.isEmpty()) throw std::logic_error("fixedColumn after the first row");
    m_fixedNames << column;
    m_fixedExpressions << sqlExpression;
    buildSql();
}

void BulkInsert::buildSql()
{
    QStringList nomes;
    for (const Column& c : m_columns) nomes << c.name;
    nomes += m_fixedNames;
    const QString lista = nomes.join(QStringLiteral(", "));
    const QString retorno = m_keyColumn.isEmpty() ? QString() : QStringLiteral(" RETURNING ") + m_keyColumn;
    if (m_db.engine() == Engine::SQLite) {
        // The statement of m_rowsPerStatement rows; sqliteSql(n) makes that of fewer.
        m_query.reset();
        m_sql = sqliteSql(m_rowsPerStatement);
        return;
    }
    // One array per column, unnested; with keys asked, the rows numbered as
    // sent and inserted in that order.
    // The statement is written with "?" (the text errors carry and the Qt
    // driver's path takes) and with "$n" (sent through libpq).
    const auto statement = [&](bool numerados) {
        QStringList arrays, aliases;
        for (qsizetype i = 0; i < m_columns.size(); ++i) {
            arrays << QStringLiteral("CAST(%1 AS %2[])")
                          .arg(numerados ? QStringLiteral("$%1").arg(i + 1) : QStringLiteral("?"), m_columns[i].sqlType.toUpper());
            aliases << QStringLiteral("c%1").arg(i);
        }
        if (m_keyColumn.isEmpty() && m_fixedNames.isEmpty())
            return QStringLiteral("INSERT INTO %1 (%2) SELECT * FROM unnest(%3)").arg(m_table, lista, arrays.join(QStringLiteral(", ")));
        QStringList selecionados = aliases;
        selecionados += m_fixedExpressions;
        QString sql = QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM unnest(%4) WITH ORDINALITY AS u(%5, ordem)")
                          .arg(m_table, lista, selecionados.join(QStringLiteral(", ")), arrays.join(QStringLiteral(", ")),
                               aliases.join(QStringLiteral(", ")));
        if (!m_keyColumn.isEmpty()) sql += QStringLiteral(" ORDER BY ordem") + retorno;
        return sql;
    };
    m_sql = statement(false);
    m_pgSql = statement(true).toUtf8();
}

QString BulkInsert::sqliteSql(int rows) const
{
    QStringList nomes;
    for (const Column& c : m_columns) nomes << c.name;
    nomes += m_fixedNames;
    QStringList valores;
    for (qsizetype i = 0; i < m_columns.size(); ++i) valores << QStringLiteral("?");
    valores += m_fixedExpressions;
    const QString linha = QLatin1Char('(') + valores.join(QStringLiteral(", ")) + QLatin1Char(')');
    QStringList linhas;
    for (int i = 0; i < rows; ++i) linhas << linha;
    return QStringLiteral("INSERT INTO %1 (%2) VALUES %3").arg(m_table, nomes.join(QStringLiteral(", ")), linhas.join(QStringLiteral(", "))) +
           (m_keyColumn.isEmpty() ? QString() : QStringLiteral(" RETURNING ") + m_keyColumn);
}

QString BulkInsert::arrayElement(const QVariant& v)
{
    if (!v.isValid() || v.isNull()) return QStringLiteral("NULL");
    QString t = v.toString();
    t.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    t.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    return QLatin1Char('"') + t + QLatin1Char('"');
}

void BulkInsert::add(const QVariantList& values)
{
    if (values.size() != m_columns.size())
        throw std::invalid_argument("a bulk row holds " + std::to_string(values.size()) + " values for " +
                                    std::to_string(m_columns.size()) + " columns");
    if (m_db.engine() == Engine::SQLite) {
        for (const QVariant& v : values) m_sqliteValues << (bulkSqliteKeepsRaw(v) ? v : toDbValue(Engine::SQLite, v));
        if (++m_pending >= m_rowsPerStatement) flush();
        return;
    }
    for (int i = 0; i < values.size(); ++i) {
        QByteArray& a = m_arrays[i];
        if (m_pending == 0) {
            a.resize(0); // keeps the capacity of the statement before
            a.append('{');
        } else {
            a.append(',');
        }
        bulkAppendElement(a, values[i]);
    }
    if (++m_pending >= m_rowsPerStatement) flush();
}

// The keys a statement returned, in the rows' order: an identity ascends as
// the statement inserts its rows one after the other.
void BulkInsert::takeKeys(QSqlQuery& q)
{
    QVariantList chaves;
    while (q.next()) chaves << q.value(0);
    std::sort(chaves.begin(), chaves.end(), [](const QVariant& a, const QVariant& b) { return a.toLongLong() < b.toLongLong(); });
    m_keys += chaves;
}

void BulkInsert::FinalizaSqlite::operator()(sqlite3_stmt* st) const
{
    if (const auto c = cache.lock()) c->giveSqlite(sql, st, generation);
    else sqlite3_finalize(st);
}

void BulkInsert::sendSqlite()
{
    sqlite3* h = sqliteHandle(m_db.qt());
    if (!h) throw std::logic_error("no SQLite handle");
    // Full statements reuse one prepared statement; the last, shorter one is
    // used once here. Both come from and go back to the connection's cache,
    // so a writer of the same rows again (the next batch of a run, the next
    // run) prepares neither anew.
    const bool cheia = m_pending == m_rowsPerStatement;
    const QString sql = cheia ? m_sql : sqliteSql(m_pending);
    std::unique_ptr<sqlite3_stmt, FinalizaSqlite> curta;
    sqlite3_stmt* st = cheia ? m_query.get() : nullptr;
    if (!st) {
        const auto cache = m_db.statementCache();
        sqlite3_stmt* novo = cache ? cache->takeSqlite(sql) : nullptr;
        if (!novo) {
            const int rc = sqlite3_prepare16_v2(h, sql.utf16(), int(sql.size() * sizeof(QChar)), &novo, nullptr);
            if (rc != SQLITE_OK) {
                sqlite3_finalize(novo);
                m_db.raise(bulkSqliteError(h, rc), sql);
            }
        }
        if (cheia)
            m_query = std::unique_ptr<sqlite3_stmt, FinalizaSqlite>(novo, FinalizaSqlite{cache, sql, cache ? cache->generation() : 0});
        else
            curta = std::unique_ptr<sqlite3_stmt, FinalizaSqlite>(novo, FinalizaSqlite{cache, sql, cache ? cache->generation() : 0});
        st = novo;
    }
    std::vector<QByteArray> textos; // the texts bound, held until the step
    textos.reserve(std::size_t(m_sqliteValues.size()));
    for (int i = 0; i < m_sqliteValues.size(); ++i) {
        if (const int rc = bindSqliteValueUtf8(st, i + 1, m_sqliteValues[i], textos); rc != SQLITE_OK) {
            sqlite3_reset(st);
            sqlite3_clear_bindings(st);
            m_sqliteValues.clear();
            m_pending = 0;
            m_db.raise(bulkSqliteError(h, rc), sql);
        }
    }
    m_sqliteValues.clear();
    m_pending = 0;
    QVariantList chaves;
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW)
        if (!m_keyColumn.isEmpty()) chaves << QVariant(qlonglong(sqlite3_column_int64(st, 0)));
    const int fim = rc == SQLITE_DONE ? SQLITE_OK : sqlite3_reset(st);
    if (rc == SQLITE_DONE) sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    if (rc != SQLITE_DONE) m_db.raise(bulkSqliteError(h, fim != SQLITE_OK ? fim : rc), sql);
    std::sort(chaves.begin(), chaves.end(), [](const QVariant& a, const QVariant& b) { return a.toLongLong() < b.toLongLong(); });
    m_keys += chaves;
}

void BulkInsert::flush()
{
    if (m_pending == 0) return;
    if (m_db.engine() == Engine::SQLite) {
        sendSqlite();
        return;
    }
    sendPostgres();
}

// The arrays go as the statement's parameters straight through libpq (one
// round trip, the literals neither escaped again nor read by the SQL
// parser); a driver that gives no handle takes them through Qt. Like any
// new statement on the connection, this ends a forward-only query whose
// rows were not all read.
void BulkInsert::sendPostgres()
{
    for (QByteArray& a : m_arrays) a.append('}');
    m_pending = 0;
    PGconn* conn = bulkPgConn(m_db.qt());
    if (!conn) {
        QSqlQuery q(m_db.qt());
        if (!q.prepare(m_sql)) m_db.raise(q.lastError(), m_sql);
        for (int i = 0; i < m_arrays.size(); ++i) q.bindValue(i, QString::fromUtf8(m_arrays[i]));
        if (!q.exec()) m_db.raise(q.lastError(), m_sql);
        if (!m_keyColumn.isEmpty()) takeKeys(q);
        return;
    }
    std::vector<const char*> valores;
    valores.reserve(m_arrays.size());
    for (const QByteArray& a : m_arrays) valores.push_back(a.constData());
    std::unique_ptr<PGresult, void (*)(PGresult*)> res(
        PQexecParams(conn, m_pgSql.constData(), int(valores.size()), nullptr, valores.data(), nullptr, nullptr, 0), PQclear);
    const ExecStatusType st = res ? PQresultStatus(res.get()) : PGRES_FATAL_ERROR;
    if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) {
        // The error as the Qt driver reports it: its text, the SQLSTATE as
        // the native code (none when the connection is gone).
        const char* estado = res ? PQresultErrorField(res.get(), PG_DIAG_SQLSTATE) : nullptr;
        const QString codigo = estado ? QString::fromLatin1(estado) : QString();
        QString texto = QString::fromUtf8(PQerrorMessage(conn));
        if (res) texto += QStringLiteral("(%1)").arg(codigo);
        res.reset();
        m_db.raise(QSqlError(QStringLiteral("QPSQL: Unable to create query"), texto, QSqlError::StatementError, codigo), m_sql);
    }
    if (m_keyColumn.isEmpty()) return;
    // The keys typed as the driver types them (an int4 as int, an int8 as
    // a long long), in the rows' order.
    const int linhas = PQntuples(res.get());
    const Oid tipo = PQftype(res.get(), 0);
    const bool inteira = tipo == 20 || tipo == 21 || tipo == 23;
    if (inteira) {
        std::vector<qlonglong> numeros(linhas);
        bool nulo = false;
        for (int r = 0; r < linhas; ++r) {
            nulo = nulo || PQgetisnull(res.get(), r, 0);
            const char* t = PQgetvalue(res.get(), r, 0);
            std::from_chars(t, t + PQgetlength(res.get(), r, 0), numeros[r]);
        }
        if (!nulo) {
            if (!std::is_sorted(numeros.begin(), numeros.end())) std::sort(numeros.begin(), numeros.end());
            m_keys.reserve(m_keys.size() + linhas);
            for (const qlonglong n : numeros) m_keys << (tipo == 20 ? QVariant(n) : QVariant(int(n)));
            return;
        }
    }
    QVariantList chaves;
    chaves.reserve(linhas);
    for (int r = 0; r < linhas; ++r) {
        if (PQgetisnull(res.get(), r, 0)) {
            chaves << QVariant();
            continue;
        }
        const QByteArray texto = QByteArray::fromRawData(PQgetvalue(res.get(), r, 0), PQgetlength(res.get(), r, 0));
        if (tipo == 20) chaves << QVariant(texto.toLongLong());
        else if (inteira) chaves << QVariant(texto.toInt());
        else chaves << QVariant(QString::fromUtf8(texto));
    }
    std::sort(chaves.begin(), chaves.end(), [](const QVariant& a, const QVariant& b) { return a.toLongLong() < b.toLongLong(); });
    m_keys += chaves;
}

void BulkInsert::finish()
{
    flush();
    m_query.reset();
}

} // namespace lavrix::db
