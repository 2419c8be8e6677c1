/*
 * Builds SQL conditions as text with "?" marks plus a list of values in the same order. The
 * factories check the column name, because it becomes part of the SQL text, while the values stay
 * apart from it. Combining conditions appends texts and values in step, so the nth mark keeps
 * belonging to the nth value. Names are made last: text() and params() number them independently,
 * and agree only when given the same prefix.
 */
#include "platform/db/sqlcondition.h"

#include <algorithm>
#include <vector>

#include "platform/db/query.h"

#include <QRegularExpression>
#include <stdexcept>

namespace lavrix::db {

namespace {

bool isName(const QString& s)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return re.match(s).hasMatch();
}

// Positions of the "?" placeholders outside quoted text and identifiers.
QList<int> placeholders(const QString& sql)
{
    QList<int> at;
    QChar quote;
    for (int i = 0; i < sql.size(); ++i) {
        const QChar c = sql.at(i);
        if (!quote.isNull()) {
            // In 'it''s ?' the second quote closes the text and the third opens it again, so the
            // "?" is still skipped.
            if (c == quote) quote = QChar(); // a doubled quote reopens at once
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"'))
            quote = c;
        else if (c == QLatin1Char('?'))
            at << i;
    }
    return at;
}

QString checkedColumn(const QString& column)
{
    if (!SqlCondition::isColumnReference(column))
        throw std::invalid_argument("not a column reference: " + column.toStdString());
    return column;
}

void checkPrefix(const QString& prefix)
{
    if (!isName(prefix)) throw std::invalid_argument("not a parameter prefix: " + prefix.toStdString());
}

} // namespace

// Trimming makes SQL of blanks alone an empty condition. The count check is what lets text() and
// params() number marks and values separately and still match.
SqlCondition::SqlCondition(const QString& sql, const QVariantList& values) : m_sql(sql.trimmed()), m_values(values)
{
    if (placeholders(m_sql).size() != m_values.size())
        throw std::invalid_argument("placeholders and values differ: " + sql.toStdString());
}

// "C.Tipo" passes; "a.b.c" has too many parts, and "C." or an empty text fails on an empty part.
bool SqlCondition::isColumnReference(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() > 2) return false;
    for (const QString& p : parts)
        if (!isName(p)) return false;
    return true;
}

SqlCondition SqlCondition::equals(const QString& column, const QVariant& value)
{
    return SqlCondition(checkedColumn(column) + QStringLiteral(" = ?"), {value});
}

QString escapeLike(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        // The backslash is escaped too, or one typed by the user would act on the character after
        // it: "5%_a" becomes "5\%\_a".
        if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('\\')) out += QLatin1Char('\\');
        out += c;
    }
    return out;
}

SqlCondition SqlCondition::startsWith(const QString& column, const QString& prefix)
{
    const QString pattern = escapeLike(prefix) + QLatin1Char('%');
    // The ESCAPE clause is needed because SQLite's LIKE has no escape character by default.
    return SqlCondition(checkedColumn(column) + QStringLiteral(" LIKE ? ESCAPE '\\'"), {pattern});
}

SqlCondition SqlCondition::in(const QString& column, const QVariantList& values)
{
    checkedColumn(column);
    // Returns early because an empty "IN ()" is not valid SQL on PostgreSQL.
    if (values.isEmpty()) return SqlCondition(QStringLiteral("1 = 0"));
    QStringList marks;
    for (int i = 0; i < values.size(); ++i) marks << QStringLiteral("?");
    return SqlCondition(column + QStringLiteral(" IN (") + marks.join(QStringLiteral(", ")) + QLatin1Char(')'), values);
}

// With both bounds the result is "(c >= ?) AND (c < ?)"; with neither, allOf() gets no parts and
// the condition comes back empty, restricting nothing.
SqlCondition SqlCondition::halfOpen(const QString& column, const QVariant& from, const QVariant& to)
{
    checkedColumn(column);
    QList<SqlCondition> parts;
    if (from.isValid() && !from.isNull()) parts << SqlCondition(column + QStringLiteral(" >= ?"), {from});
    if (to.isValid() && !to.isNull()) parts << SqlCondition(column + QStringLiteral(" < ?"), {to});
    return allOf(parts);
}

SqlCondition SqlCondition::combine(const QList<SqlCondition>& conditions, const char* op)
{
    // Pointers into the caller's list, valid because they are used only during this call.
    QList<const SqlCondition*> used;
    for (const SqlCondition& c : conditions)
        if (!c.isEmpty()) used << &c;
    // A lone condition is returned without added parentheses; andClause() and negated() put their
    // own around it.
    if (used.size() == 1) return *used.first();
    SqlCondition r;
    QStringList texts;
    for (const SqlCondition* c : used) {
        // The parentheses keep an OR inside one operand from regrouping with the AND that joins it
        // to the next.
        texts << QLatin1Char('(') + c->m_sql + QLatin1Char(')');
        r.m_values += c->m_values;
    }
    r.m_sql = texts.join(QLatin1String(op));
    return r;
}

SqlCondition SqlCondition::allOf(const QList<SqlCondition>& conditions) { return combine(conditions, " AND "); }

SqlCondition SqlCondition::anyOf(const QList<SqlCondition>& conditions) { return combine(conditions, " OR "); }

SqlCondition SqlCondition::negated() const
{
    if (isEmpty()) return {};
    SqlCondition r;
    r.m_sql = QStringLiteral("NOT (") + m_sql + QLatin1Char(')');
    r.m_values = m_values;
    return r;
}

// Rewrites each mark found by placeholders(), copying the text between them unchanged: "A = ? OR B
// = ?" gives "A = :cond1 OR B = :cond2".
QString SqlCondition::text(const QString& prefix) const
{
    checkPrefix(prefix);
    QString out;
    out.reserve(m_sql.size() + m_values.size() * (prefix.size() + 4));
    int last = 0;
    int n = 0;
    for (const int at : placeholders(m_sql)) {
        out += QStringView(m_sql).mid(last, at - last);
        out += QLatin1Char(':') + prefix + QString::number(++n);
        last = at + 1;
    }
    out += QStringView(m_sql).mid(last);
    return out;
}

namespace {

// Whether the decimal text of a comes before that of b (as the names
// ":prefix<a>" and ":prefix<b>" order), without writing either.
bool textoAntes(unsigned a, unsigned b)
{
    char ta[12], tb[12];
    int na = 0, nb = 0;
    // Digits are written last first, so the comparison below walks both arrays from the end. 10
    // comes before 2, because "1" is below "2"; 1 comes before 10, because the shorter text wins
    // when it is a prefix.
    for (unsigned v = a; v; v /= 10) ta[na++] = char('0' + v % 10);
    for (unsigned v = b; v; v /= 10) tb[nb++] = char('0' + v % 10);
    for (int i = na - 1, j = nb - 1; i >= 0 && j >= 0; --i, --j)
        if (ta[i] != tb[j]) return ta[i] < tb[j];
    return na < nb;
}

} // namespace

Params SqlCondition::params(const QString& prefix) const
{
    checkPrefix(prefix);
    // The names inserted in their own order, each at the map's end (an IN
    // list has hundreds).
    std::vector<unsigned> ordem(std::size_t(m_values.size()));
    for (std::size_t i = 0; i < ordem.size(); ++i) ordem[i] = unsigned(i + 1);
    std::sort(ordem.begin(), ordem.end(), textoAntes);
    Params p;
    // cend() is only a good hint while names arrive in ascending text order, hence the sort. n
    // counts from 1 as in text(), so name n takes value n - 1.
    for (const unsigned n : ordem) p.insert(p.cend(), prefix + QString::number(n), m_values.at(qsizetype(n) - 1));
    return p;
}

// The outer blanks let callers append it directly to a WHERE clause, and the parentheses keep an
// OR in the condition from escaping the AND.
QString SqlCondition::andClause(const QString& prefix) const
{
    if (isEmpty()) return {};
    return QStringLiteral(" AND (") + text(prefix) + QStringLiteral(") ");
}

void SqlCondition::bindTo(Query& query, const QString& prefix) const { query.bind(params(prefix)); }

} // namespace lavrix::db
