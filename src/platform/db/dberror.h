#pragma once
#include <QString>
#include <stdexcept>

namespace lavrix::db {

// What a database error means, classified from the engine's own code
// (SQLSTATE on PostgreSQL, the extended result code on SQLite) so callers
// never search message texts.
enum class ErrorKind {
    Other,
    ConnectionFailed,      // server unreachable, file cannot be opened, connection lost
    AuthenticationFailed,  // wrong user or password
    DatabaseMissing,       // the named database does not exist
    UniqueViolation,
    ForeignKeyViolation,
    NotNullViolation,
    CheckViolation,
    Busy,                  // lock timeout, serialization failure, deadlock
    UndefinedObject,       // table, column or function missing
    Syntax,
    InsufficientPrivilege,
};

class DbError : public std::runtime_error {
public:
    DbError(ErrorKind kind, QString code, QString text, QString sql = {});

    ErrorKind kind() const { return m_kind; }
    // The engine's code: SQLSTATE ("23505") or SQLite's extended code ("2067").
    const QString& code() const { return m_code; }
    // The engine's message, as the engine wrote it.
    const QString& text() const { return m_text; }
    const QString& sql() const { return m_sql; }
    // The column a NOT NULL violation names, spelled as the statement spells
    // it when the statement names it (PostgreSQL reports it in lower case);
    // empty when the engine named none.
    const QString& column() const { return m_column; }
    void setColumn(const QString& column) { m_column = column; }

    bool isConstraintViolation() const;

private:
    ErrorKind m_kind;
    QString m_code;
    QString m_text;
    QString m_sql;
    QString m_column;
};

ErrorKind classifyPostgres(const QString& sqlState);
ErrorKind classifySqlite(int extendedCode);

// The column of a NOT NULL violation as the engine's message names it
// (SQLite: "NOT NULL constraint failed: table.column"; PostgreSQL: the
// first quoted name after "column"/"coluna"), respelled as sql spells it.
QString notNullColumn(const QString& engineText, const QString& sql);

} // namespace lavrix::db
