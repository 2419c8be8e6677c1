/*
 * Turns the "server:database" text of a connection into a ConnectionTarget and back. parse()
 * splits the text, picks the engine from the server half and reports bad input through an empty
 * database, which makes isValid() false, instead of throwing. server() and toString() rebuild the
 * text from the fields.
 */
#include "platform/db/connectiontarget.h"

#include <QDir>
#include <QFileInfo>

namespace lavrix::db {

QString engineName(Engine e)
{
    return e == Engine::SQLite ? QStringLiteral("sqlite") : QStringLiteral("postgres");
}

ConnectionTarget ConnectionTarget::parse(const QString& text, const QString& baseFolder)
{
    ConnectionTarget t;
    // Splits at the first colon, so "sqlite:C:/dados/a.db" keeps the drive's colon in its path.
    const int colon = text.indexOf(QLatin1Char(':'));
    if (colon <= 0) {
        t.database.clear();
        return t;
    }
    const QString server = text.left(colon).trimmed();
    const QString database = text.mid(colon + 1).trimmed();
    if (database.isEmpty()) return t;
    if (isEmbeddedServer(server)) {
        t.engine = Engine::SQLite;
        QString path = database;
        // Without a base folder a relative path stays relative.
        if (QFileInfo(path).isRelative() && !baseFolder.isEmpty())
            path = QDir(baseFolder).filePath(path);
        t.database = QDir::cleanPath(path);
        return t;
    }
    t.engine = Engine::PostgreSQL;
    const int comma = server.lastIndexOf(QLatin1Char(','));
    if (comma > 0) {
        bool ok = false;
        const int port = server.mid(comma + 1).trimmed().toInt(&ok);
        // "srv,70000:erp" ends here: the empty host and database make the target invalid, with no
        // fallback to the default port.
        if (!ok || port <= 0 || port > 65535) return ConnectionTarget{Engine::PostgreSQL, {}, 0, {}};
        t.host = server.left(comma).trimmed();
        t.port = port;
    } else {
        t.host = server;
    }
    t.database = database;
    if (t.host.isEmpty()) t.database.clear();
    return t;
}

bool ConnectionTarget::isEmbeddedServer(const QString& server)
{
    return server.trimmed().compare(QLatin1String("sqlite"), Qt::CaseInsensitive) == 0;
}

ConnectionTarget ConnectionTarget::sqlite(const QString& file)
{
    return ConnectionTarget{Engine::SQLite, {}, 0, file};
}

ConnectionTarget ConnectionTarget::postgres(const QString& host, int port, const QString& database)
{
    return ConnectionTarget{Engine::PostgreSQL, host, port, database};
}

QString ConnectionTarget::server() const
{
    if (engine == Engine::SQLite) return QStringLiteral("sqlite");
    // Port 0 is left out, since parse() refuses "host,0".
    return port > 0 ? host + QLatin1Char(',') + QString::number(port) : host;
}

QString ConnectionTarget::toString() const
{
    return server() + QLatin1Char(':') + database;
}

} // namespace lavrix::db
