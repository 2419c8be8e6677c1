#pragma once
// A piece of SQL condition together with its values, for routines that hand
// filters to their callers. The values are always bound: the text a caller
// pastes into its statement holds generated named parameters
// (":cond1", ":cond2", ...) and params() gives their values.
//
//   SqlCondition c = SqlCondition::equals("Tipo", "R")
//                    && SqlCondition::startsWith("C.Tipolan", "1.01");
//   db.query("SELECT ... WHERE Status < 5" + c.andClause(), c.params());
//
// Conditions combine with && and || (or allOf/anyOf) without name clashes:
// the names are generated when the text is asked for, numbered over the
// whole combination. A statement that uses two separate conditions gives
// each its own prefix. An empty condition restricts nothing; empty operands
// are left out of a combination.
#include "platform/db/database.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>

namespace lavrix::db {

class Query;

class SqlCondition {
public:
    SqlCondition() = default;
    // SQL with one "?" per value, in order ("?" inside quotes is text).
    // Throws std::invalid_argument when the counts differ.
    explicit SqlCondition(const QString& sql, const QVariantList& values = {});

    // Column references ("Tipo", "C.Tipo") are checked against the
    // identifier pattern; anything else throws std::invalid_argument.
    static SqlCondition equals(const QString& column, const QVariant& value);
    // column LIKE prefix + "%", with "%", "_" and "\" of the prefix taken
    // literally (escaped). LIKE compares case-sensitively on both engines.
    static SqlCondition startsWith(const QString& column, const QString& prefix);
    // column IN (values); an empty list matches nothing ("1 = 0").
    static SqlCondition in(const QString& column, const QVariantList& values);
    // from <= column < to (either bound may be invalid: no bound on that side).
    static SqlCondition halfOpen(const QString& column, const QVariant& from, const QVariant& to);

    static SqlCondition allOf(const QList<SqlCondition>& conditions);
    static SqlCondition anyOf(const QList<SqlCondition>& conditions);
    friend SqlCondition operator&&(const SqlCondition& a, const SqlCondition& b) { return allOf({a, b}); }
    friend SqlCondition operator||(const SqlCondition& a, const SqlCondition& b) { return anyOf({a, b}); }
    SqlCondition& operator&=(const SqlCondition& other) { return *this = allOf({*this, other}); }
    // NOT (condition); empty stays empty.
    SqlCondition negated() const;

    bool isEmpty() const { return m_sql.isEmpty(); }
    // The text with named parameters :<prefix>1, :<prefix>2, ... (prefix: an
    // identifier). Empty for an empty condition.
    QString text(const QString& prefix = QStringLiteral("cond")) const;
    Params params(const QString& prefix = QStringLiteral("cond")) const;
    // " AND (text) ", or empty for an empty condition.
    QString andClause(const QString& prefix = QStringLiteral("cond")) const;
    void bindTo(Query& query, const QString& prefix = QStringLiteral("cond")) const;

    // The positional form ("?" placeholders) and the values in order.
    const QString& positionalSql() const { return m_sql; }
    const QVariantList& values() const { return m_values; }

    // Whether text is a column reference: an identifier, optionally after a
    // table alias and a point.
    static bool isColumnReference(const QString& text);

private:
    static SqlCondition combine(const QList<SqlCondition>& conditions, const char* op);
    QString m_sql;
    QVariantList m_values;
};

// A typed text for a LIKE pattern with ESCAPE '\\': its "%", "_" and "\\"
// are taken literally.
QString escapeLike(const QString& text);

} // namespace lavrix::db
