#pragma once
#include <QString>

namespace lavrix::db {

enum class Engine { SQLite, PostgreSQL };

QString engineName(Engine e); // "sqlite" / "postgres"

// Where a database lives, in the form the connection list keeps:
// "server:database". Server "sqlite" (any case) is the embedded engine and
// the database a file path (relative paths are taken from the installation
// folder); any other server is a PostgreSQL host, optionally "host,port"
// (a host beginning with "/" is a unix-socket folder), and the database its
// name.
struct ConnectionTarget {
    Engine engine = Engine::SQLite;
    QString host;      // PostgreSQL only
    int port = 0;      // 0: the default port
    QString database;  // file path (SQLite) or database name

    bool isValid() const { return !database.isEmpty() && (engine == Engine::SQLite || !host.isEmpty()); }

    // Parses "server:database". Returns an invalid target when either side is
    // empty or the text has no ":".
    static ConnectionTarget parse(const QString& text, const QString& baseFolder = {});
    static ConnectionTarget sqlite(const QString& file);
    // Whether a server name stands for the embedded engine ("sqlite", any
    // case, blanks around it ignored): it has no login.
    static bool isEmbeddedServer(const QString& server);
    static ConnectionTarget postgres(const QString& host, int port, const QString& database);

    // Back to "server:database".
    QString toString() const;
    // The server half ("sqlite", "host" or "host,port").
    QString server() const;
};

} // namespace lavrix::db
