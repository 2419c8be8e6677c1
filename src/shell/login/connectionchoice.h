#pragma once
// The database choice: the chosen connection-list entry, read by the login.
#include <QString>

namespace lavrix::shell {

struct ConnectionChoice {
    // Before a choice the default "Lavrix_SQL"; the chosen entry's target
    // ("server:database"); empty for an entry without one; notFoundMarker()
    // when the connection list cannot be opened.
    QString target = QStringLiteral("Lavrix_SQL");
    QString user;      // the entry's database user; empty: server-login mode
    QString password;

    static QString notFoundMarker() { return QStringLiteral("naoencontrado"); }
    bool notFound() const { return target == notFoundMarker(); }
    bool hasCredentials() const { return !user.trimmed().isEmpty(); }
};

// The program's choice (kept until the next choice).
ConnectionChoice& connectionChoice();

// Server-login mode: the chosen entry names no database user and the
// program's connection is PostgreSQL (SQLite always keeps its users itself).
bool serverLoginMode();

} // namespace lavrix::shell
