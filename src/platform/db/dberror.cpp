/*
 * Carries a database failure as an exception, with an engine-independent kind beside the engine's
 * own code, text and statement. classifyPostgres() and classifySqlite() derive that kind from the
 * native code, and notNullColumn() takes the offending column out of the message; Database uses
 * them while building the DbError it throws.
 */
#include "platform/db/dberror.h"

#include <QRegularExpression>

namespace lavrix::db {

// The base class is initialised first, so the text is copied for what() before it is moved into
// m_text.
DbError::DbError(ErrorKind kind, QString code, QString text, QString sql)
    : std::runtime_error(text.toStdString()),
      m_kind(kind), m_code(std::move(code)), m_text(std::move(text)), m_sql(std::move(sql))
{
}

bool DbError::isConstraintViolation() const
{
    switch (m_kind) {
    case ErrorKind::UniqueViolation:
    case ErrorKind::ForeignKeyViolation:
    case ErrorKind::NotNullViolation:
    case ErrorKind::CheckViolation:
        return true;
    default:
        return false;
    }
}

ErrorKind classifyPostgres(const QString& s)
{
    if (s == QLatin1String("23505")) return ErrorKind::UniqueViolation;
    if (s == QLatin1String("23503")) return ErrorKind::ForeignKeyViolation;
    if (s == QLatin1String("23502")) return ErrorKind::NotNullViolation;
    if (s == QLatin1String("23514")) return ErrorKind::CheckViolation;
    if (s == QLatin1String("28P01") || s == QLatin1String("28000")) return ErrorKind::AuthenticationFailed;
    if (s == QLatin1String("3D000")) return ErrorKind::DatabaseMissing;
    if (s == QLatin1String("40001") || s == QLatin1String("40P01") || s == QLatin1String("55P03"))
        return ErrorKind::Busy;
    if (s == QLatin1String("42601")) return ErrorKind::Syntax;
    if (s == QLatin1String("42501")) return ErrorKind::InsufficientPrivilege;
    if (s == QLatin1String("42P01") || s == QLatin1String("42703") || s == QLatin1String("42883"))
        return ErrorKind::UndefinedObject;
    // Prefixes cover whole families, such as 08001 and 57P01. An empty or unlisted code falls to
    // Other, which Database::raise may still turn into ConnectionFailed.
    if (s.startsWith(QLatin1String("08")) || s.startsWith(QLatin1String("57P"))) return ErrorKind::ConnectionFailed;
    return ErrorKind::Other;
}

ErrorKind classifySqlite(int code)
{
    switch (code) {
    case 2067: // SQLITE_CONSTRAINT_UNIQUE
    case 1555: // SQLITE_CONSTRAINT_PRIMARYKEY
        return ErrorKind::UniqueViolation;
    case 787:  // SQLITE_CONSTRAINT_FOREIGNKEY
        return ErrorKind::ForeignKeyViolation;
    case 1299: // SQLITE_CONSTRAINT_NOTNULL
        return ErrorKind::NotNullViolation;
    case 275:  // SQLITE_CONSTRAINT_CHECK
        return ErrorKind::CheckViolation;
    case 23:   // SQLITE_AUTH
        return ErrorKind::InsufficientPrivilege;
    default:
        break;
    }
    // The low byte of an extended code is its primary code: 517 & 0xff is 5, so that variant still
    // counts as Busy.
    switch (code & 0xff) {
    case 5:  // SQLITE_BUSY
    case 6:  // SQLITE_LOCKED
        return ErrorKind::Busy;
    case 14: // SQLITE_CANTOPEN
    case 26: // SQLITE_NOTADB
    case 10: // SQLITE_IOERR
        return ErrorKind::ConnectionFailed;
    case 19: // SQLITE_CONSTRAINT
        // Constraint failures not matched above, such as 1811 (7 * 256 + 19), end up here.
        return ErrorKind::CheckViolation;
    default:
        return ErrorKind::Other;
    }
}

QString notNullColumn(const QString& engineText, const QString& sql)
{
    static const QRegularExpression sqlite(QStringLiteral("NOT NULL constraint failed: (?:[\\w$]+\\.)?([\\w$]+)"));
    static const QRegularExpression postgres(QStringLiteral("(?:column|coluna) \"([^\"]+)\""));
    QRegularExpressionMatch m = sqlite.match(engineText);
    if (!m.hasMatch()) m = postgres.match(engineText);
    if (!m.hasMatch()) return {};
    const QString column = m.captured(1);
    // PostgreSQL folds unquoted names to lower case, so the column is returned as the statement
    // spells it: "nome" becomes "Nome" for INSERT INTO t (Nome). The name is escaped because it
    // may hold "$", a pattern character.
    const QRegularExpression inSql(QStringLiteral("\\b(%1)\\b").arg(QRegularExpression::escape(column)),
                                   QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch spelled = inSql.match(sql);
    return spelled.hasMatch() ? spelled.captured(1) : column;
}

} // namespace lavrix::db
