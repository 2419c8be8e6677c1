#include "platform/db/bulkinsert.h"

#include "platform/db/query.h"

#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include "platform/db/sqlitehandle.h"

#include <sqlite3.h>
#include <algorithm>
#include <stdexcept>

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

// One value bound as the SQLite driver binds it.
int bulkSqliteBind(sqlite3_stmt* st, int i, const QVariant& v)
{
    if (!v.isValid() || v.isNull()) return sqlite3_bind_null(st, i);
    switch (v.metaType().id()) {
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
    QStringList arrays, aliases;
    for (qsizetype i = 0; i < m_columns.size(); ++i) {
        arrays << QStringLiteral("CAST(? AS %1[])").arg(m_columns[i].sqlType.toUpper());
        aliases << QStringLiteral("c%1").arg(i);
    }
    if (m_keyColumn.isEmpty() && m_fixedNames.isEmpty()) {
        m_sql = QStringLiteral("INSERT INTO %1 (%2) SELECT * FROM unnest(%3)").arg(m_table, lista, arrays.join(QStringLiteral(", ")));
        return;
    }
    QStringList selecionados = aliases;
    selecionados += m_fixedExpressions;
    m_sql = QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM unnest(%4) WITH ORDINALITY AS u(%5, ordem)")
                .arg(m_table, lista, selecionados.join(QStringLiteral(", ")), arrays.join(QStringLiteral(", ")),
                     aliases.join(QStringLiteral(", ")));
    if (!m_keyColumn.isEmpty()) m_sql += QStringLiteral(" ORDER BY ordem") + retorno;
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
        for (const QVariant& v : values) m_sqliteValues << toDbValue(Engine::SQLite, v);
        if (++m_pending >= m_rowsPerStatement) flush();
        return;
    }
    for (int i = 0; i < values.size(); ++i) m_arrays[i] << arrayElement(toDbValue(Engine::PostgreSQL, values[i]));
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

void BulkInsert::FinalizaSqlite::operator()(sqlite3_stmt* st) const { sqlite3_finalize(st); }

void BulkInsert::sendSqlite()
{
    sqlite3* h = sqliteHandle(m_db.qt());
    if (!h) throw std::logic_error("no SQLite handle");
    // Full statements reuse one prepared statement; the last, shorter one is prepared for itself.
    const bool cheia = m_pending == m_rowsPerStatement;
    const QString sql = cheia ? m_sql : sqliteSql(m_pending);
    std::unique_ptr<sqlite3_stmt, FinalizaSqlite> curta;
    sqlite3_stmt* st = cheia ? m_query.get() : nullptr;
    if (!st) {
        sqlite3_stmt* novo = nullptr;
        const int rc = sqlite3_prepare16_v2(h, sql.utf16(), int(sql.size() * sizeof(QChar)), &novo, nullptr);
        if (rc != SQLITE_OK) {
            sqlite3_finalize(novo);
            m_db.raise(bulkSqliteError(h, rc), sql);
        }
        if (cheia) m_query.reset(novo);
        else curta.reset(novo);
        st = novo;
    }
    for (int i = 0; i < m_sqliteValues.size(); ++i)
        if (const int rc = bulkSqliteBind(st, i + 1, m_sqliteValues[i]); rc != SQLITE_OK) {
            sqlite3_reset(st);
            sqlite3_clear_bindings(st);
            m_sqliteValues.clear();
            m_pending = 0;
            m_db.raise(bulkSqliteError(h, rc), sql);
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
    QSqlQuery q(m_db.qt());
    if (!q.prepare(m_sql)) m_db.raise(q.lastError(), m_sql);
    for (int i = 0; i < m_arrays.size(); ++i) {
        q.bindValue(i, QLatin1Char('{') + m_arrays[i].join(QLatin1Char(',')) + QLatin1Char('}'));
        m_arrays[i].clear();
    }
    m_pending = 0;
    if (!q.exec()) m_db.raise(q.lastError(), m_sql);
    if (!m_keyColumn.isEmpty()) takeKeys(q);
}

void BulkInsert::finish()
{
    flush();
    m_query.reset();
}

} // namespace lavrix::db
