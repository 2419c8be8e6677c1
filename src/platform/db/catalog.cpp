#include "platform/db/catalog.h"

#include "platform/db/query.h"

#include <QRegularExpression>
#include <algorithm>

namespace lavrix::db {

namespace {

// The table name is bound as a value in both queries, so this check decides what counts as a name:
// one with a space or a schema prefix such as "public.x" gives an empty column list without a
// query.
bool catalogPlainName(const QString& name)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return re.match(name).hasMatch();
}

// Maps a declared type name, lower case and without its arguments, to the common one. A
// fixedLength of 0 or more is the final length and any declared arguments are ignored: "int(11)"
// becomes "integer" with length 4.
struct CatalogTypeAlias {
    const char* declared;
    const char* common;
    int fixedLength; // -1: from the declaration
};

const CatalogTypeAlias catalogTypeAliases[] = {
    {"character varying", "varchar", -1}, {"varchar", "varchar", -1}, {"nvarchar", "varchar", -1},
    {"character", "char", -1},            {"char", "char", -1},       {"bpchar", "char", -1},
    {"text", "text", 0},                  {"clob", "text", 0},
    {"integer", "integer", 4},            {"int", "integer", 4},      {"int4", "integer", 4},
    {"smallint", "smallint", 2},          {"int2", "smallint", 2},    {"bigint", "bigint", 8},
    {"int8", "bigint", 8},                {"numeric", "numeric", -1}, {"decimal", "numeric", -1},
    {"real", "real", 4},                  {"float4", "real", 4},      {"double precision", "double", 8},
    {"double", "double", 8},              {"float8", "double", 8},    {"float", "double", 8},
    {"boolean", "boolean", 1},            {"bool", "boolean", 1},     {"date", "date", 4},
    {"time without time zone", "time", 8}, {"time", "time", 8},
    {"timestamp without time zone", "timestamp", 8}, {"timestamp", "timestamp", 8}, {"datetime", "timestamp", 8},
    {"bytea", "blob", 0},                 {"blob", "blob", 0},
};

// "'Ativo'::character varying" -> "'Ativo'"; "(0)" -> "0".
QString commonDefault(QString d)
{
    d = d.trimmed();
    // Anchored at the end, so it drops the outermost trailing cast along with its arguments:
    // "'0'::numeric(10,2)" becomes "'0'".
    static const QRegularExpression cast(QStringLiteral("::[a-z ]+(\\([0-9, ]*\\))?$"));
    d.remove(cast);
    // Strips parentheses only while the first one closes at the very end. "((0))" takes two turns
    // and gives "0"; in "(1) + (2)" the depth is back to 0 at the third character, so the text
    // stays whole.
    while (d.startsWith(QLatin1Char('(')) && d.endsWith(QLatin1Char(')'))) {
        int depth = 0;
        bool wraps = true;
        for (int i = 0; i < d.size() - 1; ++i) {
            if (d.at(i) == QLatin1Char('(')) ++depth;
            else if (d.at(i) == QLatin1Char(')') && --depth == 0) { wraps = false; break; }
        }
        if (!wraps) break;
        d = d.mid(1, d.size() - 2).trimmed();
    }
    return d;
}

} // namespace

// Writes all three outputs whatever the input. A type missing from the alias table keeps its own
// lower-case name, and an argument that is not a number, as in "nvarchar(max)", gives length 0.
void normaliseColumnType(const QString& declared, QString& typeName, int& length, int& scale)
{
    QString base = declared.trimmed().toLower();
    length = 0;
    scale = 0;
    QString args;
    // Cuts the arguments out and joins what stands on both sides: "numeric(18,4)" gives "numeric"
    // and "18,4", while "timestamp(3) without time zone" gives "timestamp without time zone",
    // which the alias table knows. Without a closing parenthesis, the rest of the text is taken as
    // arguments.
    if (const int open = base.indexOf(QLatin1Char('(')); open >= 0) {
        const int close = base.indexOf(QLatin1Char(')'), open);
        args = base.mid(open + 1, close < 0 ? -1 : close - open - 1);
        base = (base.left(open) + (close < 0 ? QString() : base.mid(close + 1))).simplified();
    }
    typeName = base;
    int fixed = -1;
    for (const CatalogTypeAlias& a : catalogTypeAliases)
        if (base == QLatin1String(a.declared)) {
            typeName = QString::fromLatin1(a.common);
            fixed = a.fixedLength;
            break;
        }
    if (fixed >= 0) {
        length = fixed;
        return;
    }
    const QStringList parts = args.split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (!parts.isEmpty()) length = parts.at(0).trimmed().toInt();
    if (parts.size() > 1) scale = parts.at(1).trimmed().toInt();
}

QList<CatalogColumn> tableColumns(Database& db, const QString& table)
{
    QList<CatalogColumn> out;
    if (!catalogPlainName(table)) return out;
    if (db.engine() == Engine::SQLite) {
        Query q = db.select(QStringLiteral("SELECT cid, name, type, \"notnull\", dflt_value, pk FROM pragma_table_info(:t) "
                                           "ORDER BY cid"),
                            {{QStringLiteral("t"), table}});
        int keys = 0;
        while (q.next()) {
            CatalogColumn c;
            // cid counts from 0, position from 1.
            c.position = q.value(0).toInt() + 1;
            c.name = q.value(1).toString().toLower();
            normaliseColumnType(q.value(2).toString(), c.typeName, c.length, c.scale);
            // pk is 0 outside the primary key, otherwise the column's place in it starting at 1.
            // Key columns are reported as not nullable even where the notnull flag is 0.
            const bool key = q.value(5).toInt() > 0;
            keys += key ? 1 : 0;
            c.nullable = q.value(3).toInt() == 0 && !key;
            c.defaultValue = q.value(4).isNull() ? QString() : commonDefault(q.value(4).toString());
            // The integer primary key is the row number the insert gives.
            c.identity = key && c.typeName == QLatin1String("integer");
            out.append(c);
        }
        // With a key of several columns none is the row number, and the count is known only after
        // the last row. For PRIMARY KEY (a, b), both INTEGER, the loop marks both as identity and
        // this clears both.
        if (keys > 1)
            for (CatalogColumn& c : out) c.identity = false;
        return out;
    }
    Query q = db.select(QStringLiteral("SELECT ordinal_position, column_name, data_type, character_maximum_length, "
                                       "numeric_precision, numeric_scale, is_nullable, column_default, is_identity "
                                       "FROM information_schema.columns WHERE table_schema = current_schema() "
                                       "AND lower(table_name) = lower(:t) ORDER BY ordinal_position"),
                        {{QStringLiteral("t"), table}});
    while (q.next()) {
        CatalogColumn c;
        c.position = q.value(0).toInt();
        c.name = q.value(1).toString().toLower();
        int length = 0, scale = 0;
        normaliseColumnType(q.value(2).toString(), c.typeName, length, scale);
        // data_type comes without arguments here, so lengths are read from their own columns, with
        // 0 for a varchar or numeric declared without one. Other types keep the length from the
        // alias table: PostgreSQL also reports a precision for integers, counted in bits, which
        // would replace the 4 bytes.
        if (c.typeName == QLatin1String("varchar") || c.typeName == QLatin1String("char"))
            length = q.value(3).isNull() ? 0 : q.value(3).toInt();
        else if (c.typeName == QLatin1String("numeric")) {
            length = q.value(4).isNull() ? 0 : q.value(4).toInt();
            scale = q.value(5).isNull() ? 0 : q.value(5).toInt();
        }
        c.length = length;
        c.scale = scale;
        const QString def = q.value(7).isNull() ? QString() : q.value(7).toString();
        // Covers both ways of numbering rows: identity columns, and serial columns, whose default
        // calls nextval() on a sequence. That default is left out below, since it names a sequence
        // of this one database.
        c.identity = q.value(8).toString() == QLatin1String("YES") || def.startsWith(QLatin1String("nextval("));
        c.nullable = q.value(6).toString() == QLatin1String("YES") && !c.identity;
        c.defaultValue = c.identity ? QString() : commonDefault(def);
        out.append(c);
    }
    return out;
}

QList<CatalogColumn> tableColumnsByName(Database& db, const QString& table)
{
    QList<CatalogColumn> out = tableColumns(db, table);
    // Names are already lower case, so a plain comparison is enough.
    std::stable_sort(out.begin(), out.end(),
                     [](const CatalogColumn& a, const CatalogColumn& b) { return a.name < b.name; });
    return out;
}

QStringList userTablesAndViews(Database& db)
{
    QStringList out;
    // An underscore in LIKE matches any character, hence the escape: without it a user table named
    // "sqlitedados" would be left out along with "sqlite_sequence". Names keep their stored case,
    // unlike those of the columns.
    Query q = db.select(db.engine() == Engine::SQLite
                            ? QStringLiteral("SELECT name FROM sqlite_master WHERE type IN ('table', 'view') "
                                             "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'")
                            : QStringLiteral("SELECT table_name FROM information_schema.tables "
                                             "WHERE table_schema = current_schema()"));
    while (q.next()) out << q.value(0).toString();
    // Sorted here rather than by ORDER BY, so the order does not depend on the database's
    // collation. Names equal but for case fall back to an exact comparison: "Cliente" comes before
    // "cliente".
    std::sort(out.begin(), out.end(), [](const QString& a, const QString& b) {
        const int c = QString::compare(a, b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return out;
}

} // namespace lavrix::db
