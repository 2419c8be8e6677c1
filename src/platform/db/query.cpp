/*
 * Runs SQL with named parameters and converts the rows to C++ types. The constructor turns the
 * names into positional marks, bind() collects values by name, and exec() gets a prepared
 * statement, binds every position and records the type of each result column. After that next()
 * moves through the rows and the readers convert the current one by those recorded types.
 * Statements with parameters are borrowed from the connection's cache, and exec() handles the case
 * where a schema change has made them stale.
 */
#include "platform/db/query.h"

#include "platform/db/isotext.h"

#include <QHash>
#include <QSqlError>
#include <QSqlField>
#include <QSqlRecord>
#include <QSqlResult>
#include <QRegularExpression>
#include <sqlite3.h>

#include <algorithm>

namespace lavrix::db {

// One pass from left to right. "a = :Id OR b = :id" becomes "a = ? OR b = ?" with the names id,
// id, so a repeated name takes one position for each occurrence. An unclosed literal is copied
// through to the end of the text.
QString toPositional(const QString& sql, QStringList* names)
{
    QString out;
    out.reserve(sql.size());
    const int n = int(sql.size());
    int i = 0;
    while (i < n) {
        const QChar c = sql[i];
        // String literal or quoted identifier: copy through.
        if (c == u'\'' || c == u'"') {
            const QChar q = c;
            out += c;
            ++i;
            while (i < n) {
                out += sql[i];
                if (sql[i] == q) {
                    // A doubled quote is an escaped quote and does not end the literal: in 'it''s'
                    // both inner quotes are copied and the scan stays inside.
                    if (i + 1 < n && sql[i + 1] == q) {
                        out += sql[i + 1];
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                ++i;
            }
            continue;
        }
        // Line comment.
        if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            while (i < n && sql[i] != u'\n') out += sql[i++];
            continue;
        }
        // Block comment.
        if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            const int end = sql.indexOf(QLatin1String("*/"), i + 2);
            // A comment that is never closed takes the rest of the text.
            const int stop = end < 0 ? n : end + 2;
            out += sql.mid(i, stop - i);
            i = stop;
            continue;
        }
        if (c == u':') {
            // Both colons are consumed together; otherwise the second one in x::text would start a
            // parameter called text.
            if (i + 1 < n && sql[i + 1] == u':') { // cast
                out += QLatin1String("::");
                i += 2;
                continue;
            }
            int j = i + 1;
            while (j < n && (sql[j].isLetterOrNumber() || sql[j] == u'_')) ++j;
            // A name cannot begin with a digit, so the colon in a slice such as a[1:2] is copied
            // as it stands. A colon with no name after it also falls through to the plain copy
            // below.
            if (j > i + 1 && !(sql[i + 1].isDigit())) {
                if (names) names->append(sql.mid(i + 1, j - i - 1).toLower());
                out += u'?';
                i = j;
                continue;
            }
        }
        out += c;
        ++i;
    }
    return out;
}


// exec() passes each bound value through here. Nulls go on unchanged, and types without a case of
// their own are left to the driver.
QVariant toDbValue(Engine engine, const QVariant& v)
{
    if (!v.isValid() || v.isNull()) return v;
    if (v.metaType() == QMetaType::fromType<Currency>()) {
        const Currency c = v.value<Currency>();
        // The text form keeps four decimals, so PostgreSQL gets the amount without a detour
        // through binary floating point.
        return engine == Engine::SQLite ? QVariant(c.toDouble()) : QVariant(c.toString(4));
    }
    switch (v.metaType().id()) {
    case QMetaType::QDate: {
        const QDate d = v.toDate();
        // The digit writer has room for four year digits and no sign, so other years, and invalid
        // dates, take Qt's own conversion.
        if (detail::isoPlainYear(d)) {
            char b[16];
            return QString::fromLatin1(b, detail::isoDate(b, d) - b);
        }
        return d.toString(Qt::ISODate);
    }
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        if (dt.isValid() && detail::isoPlainYear(dt.date())) {
            // The longest text is 23 characters, as in "2024-03-05 07:08:09.004"; the length comes
            // from the returned end, since the buffer has no terminator.
            char b[32];
            return QString::fromLatin1(b, detail::isoDateTime(b, dt) - b);
        }
        return dt.time().msec() ? dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"))
                                : dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
    case QMetaType::QTime:
        return v.toTime().toString(QStringLiteral("HH:mm:ss"));
    case QMetaType::Bool:
        return v.toBool() ? 1 : 0;
    default:
        return v;
    }
}

namespace {

// Maps a declared SQLite column type to a ColumnType by its prefix. The order matters: DATETIME
// must be tested before DATE and TIMESTAMP before TIME, because the shorter word is a prefix of
// the longer. A declared type that matches nothing counts as Text; only an empty one is Unknown.
ColumnType typeFromDeclared(const QString& declared)
{
    const QString t = declared.trimmed().toUpper();
    if (t.isEmpty()) return ColumnType::Unknown;
    if (t.startsWith(QLatin1String("TIMESTAMP")) || t.startsWith(QLatin1String("DATETIME")))
        return ColumnType::DateTime;
    if (t.startsWith(QLatin1String("DATE"))) return ColumnType::Date;
    if (t.startsWith(QLatin1String("TIME"))) return ColumnType::Time;
    if (t.startsWith(QLatin1String("NUMERIC")) || t.startsWith(QLatin1String("DECIMAL"))
        || t.startsWith(QLatin1String("MONEY")))
        return ColumnType::Numeric;
    // Searched anywhere in the name, so that BIGINT and SMALLINT match as well as INTEGER.
    if (t.contains(QLatin1String("INT"))) return ColumnType::Integer;
    if (t.startsWith(QLatin1String("REAL")) || t.startsWith(QLatin1String("DOUBLE"))
        || t.startsWith(QLatin1String("FLOAT")))
        return ColumnType::Real;
    if (t.startsWith(QLatin1String("BLOB")) || t.startsWith(QLatin1String("BYTEA"))) return ColumnType::Blob;
    if (t.startsWith(QLatin1String("BOOL"))) return ColumnType::Boolean;
    return ColumnType::Text;
}

ColumnType typeFromMeta(int id)
{
    switch (id) {
    case QMetaType::QDate: return ColumnType::Date;
    case QMetaType::QDateTime: return ColumnType::DateTime;
    case QMetaType::QTime: return ColumnType::Time;
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Short:
        return ColumnType::Integer;
    case QMetaType::Double: return ColumnType::Real;
    case QMetaType::QByteArray: return ColumnType::Blob;
    case QMetaType::Bool: return ColumnType::Boolean;
    case QMetaType::QString: return ColumnType::Text;
    default: return ColumnType::Unknown;
    }
}

// Ten characters are a date alone and become midnight of that day: "2024-03-05" gives 2024-03-05
// 00:00. Longer texts get a T in place of the space to match the ISO form. Text that does not
// parse gives an invalid QDateTime.
QDateTime parseDateTime(const QString& s)
{
    QString t = s.trimmed();
    if (t.size() == 10) return QDateTime(QDate::fromString(t, Qt::ISODate), QTime(0, 0));
    t.replace(QLatin1Char(' '), QLatin1Char('T'));
    QDateTime dt = QDateTime::fromString(t, Qt::ISODateWithMs);
    if (!dt.isValid()) dt = QDateTime::fromString(t, Qt::ISODate);
    return dt;
}

} // namespace

namespace {

// A program runs a few hundred distinct statements, most of them thousands
// of times: each text is turned into its positional form once per thread.
struct FormaPosicional {
    QString sql;
    QStringList nomes;
};

// The reference points into the table, and a later call may clear or grow it, so the caller copies
// what it needs at once, as the constructor does.
const FormaPosicional& formaPosicional(const QString& sql)
{
    thread_local QHash<QString, FormaPosicional> formas;
    auto it = formas.constFind(sql);
    if (it != formas.cend()) return *it;
    if (formas.size() >= 4096) formas.clear(); // texts built with values in them do not pile up
    FormaPosicional f;
    f.sql = toPositional(sql, &f.nomes);
    return *formas.insert(sql, std::move(f));
}

} // namespace

// Only the text is processed here; the database is not touched until exec().
Query::Query(Database db, const QString& sql) : m_db(std::move(db)), m_sql(sql)
{
    const FormaPosicional& f = formaPosicional(sql);
    m_positional = f.sql;
    m_names = f.nomes;
}

// ":Id", "id" and "ID" are the same key, and a later value replaces an earlier one. A name the
// statement does not contain is kept but never sent, because exec() asks only for the names it
// found in the text.
Query& Query::bind(const QString& name, const QVariant& value)
{
    QString key = name.toLower();
    if (key.startsWith(QLatin1Char(':'))) key.remove(0, 1);
    m_values.insert(key, value);
    return *this;
}

Query& Query::bind(const Params& params)
{
    // Names already as kept (lower case, no colon), such as a condition's
    // generated ones, into a query with nothing bound yet: the values are
    // shared, not inserted again one by one (an IN list binds hundreds).
    const auto comoGuardado = [](const QString& nome) {
        if (nome.isEmpty() || nome.front() == QLatin1Char(':')) return false;
        // Letters outside ASCII may also have a lower-case form, so such names take the slower
        // path, which converts them.
        for (const QChar c : nome)
            if (c.unicode() >= 0x80 || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))) return false;
        return true;
    };
    if (m_values.isEmpty() && std::all_of(params.keyBegin(), params.keyEnd(), comoGuardado)) {
        m_values = params;
        return *this;
    }
    for (auto it = params.cbegin(); it != params.cend(); ++it) bind(it.key(), it.value());
    return *this;
}

namespace {

// Forward-only results need not keep rows already read, so a row cannot be visited again. High
// precision makes the driver hand over numeric values as text where it can, before any rounding to
// double; money() depends on reading that raw value.
std::unique_ptr<QSqlQuery> newQueryStatement(const Database& db)
{
    auto query = std::make_unique<QSqlQuery>(db.qt());
    query->setForwardOnly(true);
    query->setNumericalPrecisionPolicy(QSql::HighPrecision);
    return query;
}

// Statements after which a prepared one may read a table whose columns
// changed (a block of PostgreSQL code may hold any of them).
bool statementChangesSchema(const QString& sql)
{
    static const QRegularExpression ddl(QStringLiteral("^\\s*(--[^\\n]*\\n\\s*)*(CREATE|ALTER|DROP|DO)\\b"),
                                        QRegularExpression::CaseInsensitiveOption);
    return ddl.match(sql).hasMatch();
}

// PostgreSQL refuses a statement prepared before another connection changed
// the columns it returns ("cached plan must not change result type").
bool preparedBeforeSchemaChange(const QSqlError& err)
{
    return err.nativeErrorCode() == QLatin1String("0A000");
}

} // namespace

// May be called again after new bind() calls; values not bound again keep their earlier value.
// Statements without parameters run directly, the others through a prepared statement that is
// held, borrowed or new. Column types are read again after each successful run.
Query& Query::exec()
{
    const auto cache = m_db.statementCache();
    if (m_names.isEmpty()) {
        // Nothing to bind: run directly (statements such as SET cannot be prepared).
        m_query = detail::LentStatement(newQueryStatement(m_db).release());
        // A schema change makes the kept statements doubtful, so they are dropped and later
        // queries prepare afresh.
        if (cache && statementChangesSchema(m_positional)) cache->clear();
        if (!m_query->exec(m_positional)) m_db.raise(m_query->lastError(), m_sql);
        readColumnTypes();
        return *this;
    }
    // Reports its own failure, so a statement that cannot be prepared never reaches the cache.
    const auto prepareNew = [&] {
        auto query = newQueryStatement(m_db);
        if (!query->prepare(m_positional)) m_db.raise(query->lastError(), m_sql);
        return query;
    };
    const auto lend = [&](std::unique_ptr<QSqlQuery> query) {
        // The positional text is the key under which take() finds the statement later. The
        // generation records which state of the cache it belongs to.
        m_query = detail::LentStatement(
            query.release(), detail::StatementReturn{cache, m_positional, cache ? cache->generation() : 0});
    };
    // Run again, this Query keeps its prepared statement; otherwise one is
    // borrowed from the connection or prepared now.
    const auto& held = m_query.get_deleter();
    bool preparedEarlier = true;
    // The held statement is used again only if it came from this same cache and the cache has not
    // moved to another generation since.
    if (!m_query || !cache || held.cache.lock() != cache || held.generation != cache->generation()) {
        std::unique_ptr<QSqlQuery> query = cache ? cache->take(m_positional) : nullptr;
        if (!query) {
            query = prepareNew();
            // A statement prepared just now cannot be stale, so its failure is reported without a
            // retry.
            preparedEarlier = false;
        }
        lend(std::move(query));
    }
    const auto run = [&] {
        // Every position is bound on every run, because a borrowed statement may still carry the
        // values of its previous user. A name that was never bound yields an invalid QVariant and
        // goes out as NULL.
        for (int i = 0; i < m_names.size(); ++i)
            m_query->bindValue(i, toDbValue(m_db.engine(), m_values.value(m_names[i])));
        if (m_query->exec()) return true;
        // A statement that failed is not lent again (its connection may be gone).
        m_query.get_deleter().cache.reset();
        return false;
    };
    // The second attempt is only for a statement prepared earlier that fails with the stale-plan
    // code; any other error is raised at once. A failure of the second run is final, so there is
    // no loop.
    if (!run()) {
        if (!preparedEarlier || !cache || !preparedBeforeSchemaChange(m_query->lastError()))
            m_db.raise(m_query->lastError(), m_sql);
        // Every statement the connection kept may be as old: they all go. Out
        // of a transaction the statement is prepared again and run once more;
        // inside one the transaction has failed and the caller hears of it.
        cache->clear();
        if (m_db.transactionDepth() > 0) m_db.raise(m_query->lastError(), m_sql);
        // Lent after clear(), so it records the cache's current generation and can be kept for
        // later use.
        lend(prepareNew());
        if (!run()) m_db.raise(m_query->lastError(), m_sql);
    }
    readColumnTypes();
    return *this;
}

// SQLite has no date or numeric storage class of its own, so its columns are judged by their
// declared type, and other engines by the driver's metadata. A SQLite expression such as COUNT(*)
// has no declared type, stays Unknown, and value() then returns it as the driver gave it.
void Query::readColumnTypes()
{
    m_types.clear();
    m_columns.clear();
    // The positions belong to the previous result and may not fit this one.
    m_indexCache.clear();
    const QSqlRecord rec = m_query->record();
    sqlite3_stmt* stmt = nullptr;
    if (m_db.engine() == Engine::SQLite) {
        // The driver exposes its native statement inside a QVariant. The type name is checked
        // before the cast; if it differs, stmt stays null and the metadata branch is used.
        const QVariant h = m_query->result() ? m_query->result()->handle() : QVariant();
        if (h.isValid() && qstrcmp(h.typeName(), "sqlite3_stmt*") == 0)
            stmt = *static_cast<sqlite3_stmt* const*>(h.data());
    }
    for (int i = 0; i < rec.count(); ++i) {
        m_columns << rec.fieldName(i);
        ColumnType t = ColumnType::Unknown;
        if (stmt) {
            const char* decl = sqlite3_column_decltype(stmt, i);
            if (decl) t = typeFromDeclared(QString::fromUtf8(decl));
        } else {
            t = typeFromMeta(rec.field(i).metaType().id());
            if (t == ColumnType::Real) {
                // PostgreSQL numeric arrives as double metadata; tell it apart by its type name
                // when the driver keeps it.
                const QVariant oid = rec.field(i).typeID();
                // value() converts Numeric and Real alike to double; the difference matters to
                // callers that ask columnType().
                if (oid.toInt() == 1700) t = ColumnType::Numeric;
            }
        }
        m_types << t;
    }
}

bool Query::next() { return m_query && m_query->next(); }

// Rows can only be read forward, so this is the first row only when called straight after exec().
bool Query::first() { return next(); }

int Query::size() const { return m_query ? m_query->size() : -1; }

int Query::columnCount() const { return int(m_columns.size()); }

QString Query::columnName(int i) const { return m_columns.value(i); }

// When two columns share a name, as in SELECT a.id, b.id, the first one wins.
int Query::columnIndex(const QString& name) const
{
    // Rows are read column by column by name, hundreds of thousands of times
    // in a big listing: a name is searched once per statement.
    const auto found = m_indexCache.constFind(name);
    if (found != m_indexCache.cend()) return *found;
    int index = -1;
    for (int i = 0; i < m_columns.size(); ++i)
        if (m_columns[i].compare(name, Qt::CaseInsensitive) == 0) {
            index = i;
            break;
        }
    // A miss is stored too, as -1, so asking repeatedly for an absent column does not search
    // again.
    m_indexCache.insert(name, index);
    return index;
}

ColumnType Query::columnType(int i) const { return m_types.value(i, ColumnType::Unknown); }

// Turns a misspelled column name into an error instead of letting it pass as an empty value.
int Query::indexOrThrow(const QString& name) const
{
    const int i = columnIndex(name);
    if (i < 0)
        throw DbError(ErrorKind::UndefinedObject, {}, QStringLiteral("Campo não encontrado: %1").arg(name), m_sql);
    return i;
}

// The recorded column type decides the conversion, and the type the driver delivered decides how
// to get there. SQL NULL, or a call before exec(), gives an invalid QVariant.
QVariant Query::value(int i) const
{
    if (!m_query) return {};
    const QVariant raw = m_query->value(i);
    if (raw.isNull()) return QVariant();
    switch (columnType(i)) {
    case ColumnType::Date:
        if (raw.metaType().id() == QMetaType::QDate) return raw;
        if (raw.metaType().id() == QMetaType::QDateTime) return raw.toDateTime().date();
        // A time after the date is cut off: "2024-03-05 10:20:00" is read as 2024-03-05.
        return QDate::fromString(raw.toString().left(10), Qt::ISODate);
    case ColumnType::DateTime:
        if (raw.metaType().id() == QMetaType::QDateTime) return raw;
        if (raw.metaType().id() == QMetaType::QDate) return QDateTime(raw.toDate(), QTime(0, 0));
        return parseDateTime(raw.toString());
    case ColumnType::Numeric:
    case ColumnType::Real:
        return raw.toDouble();
    case ColumnType::Integer:
        if (raw.metaType().id() == QMetaType::QString) return raw.toString().toLongLong();
        return raw.toLongLong();
    default:
        return raw;
    }
}

QVariant Query::value(const QString& name) const { return value(indexOrThrow(name)); }

bool Query::isNull(const QString& name) const
{
    // Before exec() this is true for any name, even an unknown one; afterwards an unknown name
    // throws.
    return !m_query || m_query->value(indexOrThrow(name)).isNull();
}

// NULL comes out of these readers as an empty text or zero; use isNull() where the difference
// matters.
QString Query::text(const QString& name) const { return value(name).toString(); }
qlonglong Query::toLongLong(const QString& name) const { return value(name).toLongLong(); }
int Query::toInt(const QString& name) const { return value(name).toInt(); }
double Query::toDouble(const QString& name) const { return value(name).toDouble(); }

QDate Query::date(const QString& name) const { return date(indexOrThrow(name)); }

// Goes further than value(): a column without a known type, such as MAX(d) on SQLite, arrives as
// text and is parsed here. NULL gives an invalid date.
QDate Query::date(int i) const
{
    const QVariant v = value(i);
    if (v.metaType().id() == QMetaType::QDate) return v.toDate();
    if (v.metaType().id() == QMetaType::QDateTime) return v.toDateTime().date();
    if (v.isNull()) return {};
    return QDate::fromString(v.toString().left(10), Qt::ISODate);
}

QDateTime Query::dateTime(const QString& name) const { return dateTime(indexOrThrow(name)); }

// Parses text in columns without a known type, as date() does, and a plain date becomes midnight.
QDateTime Query::dateTime(int i) const
{
    const QVariant v = value(i);
    if (v.metaType().id() == QMetaType::QDateTime) return v.toDateTime();
    if (v.metaType().id() == QMetaType::QDate) return QDateTime(v.toDate(), QTime(0, 0));
    if (v.isNull()) return {};
    return parseDateTime(v.toString());
}

// Reads the raw value, because value() would turn a numeric column into a double first. NULL gives
// a default Currency, the same as no statement.
Currency Query::money(int i) const
{
    if (!m_query) return {};
    const QVariant raw = m_query->value(i);
    if (raw.isNull()) return {};
    return Currency::fromVariant(raw);
}

Currency Query::money(const QString& name) const { return money(indexOrThrow(name)); }

// Zero before exec(), whereas size() answers -1 then.
int Query::rowsAffected() const { return m_query ? m_query->numRowsAffected() : 0; }

} // namespace lavrix::db
