/*
 * Keeps a table, by connection name, of the handlers to call when a connection is lost, and
 * decides whether a failed statement should reach one. A single mutex guards the table, but the
 * handler itself runs with the mutex released, so it can call back into these functions.
 */
#include "platform/db/lostconnection.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QSqlDatabase>

namespace lavrix::db {

namespace {

struct Watch {
    LostConnectionHandler handler;
    bool closedOnPurpose = false;
    bool running = false;
};

// By connection name; connections of other threads (probes) never have a
// handler, but they open and close here too. Never destroyed: connections
// held by other static objects are released after the statics of this file.
QMutex& mutex()
{
    static QMutex* m = new QMutex;
    return *m;
}

// Callers hold mutex() while they use the table or a reference or iterator into it.
QHash<QString, Watch>& watches()
{
    static auto* w = new QHash<QString, Watch>;
    return *w;
}

} // namespace

ConnectionParameters connectionParameters(const Database& db)
{
    if (!db.isValid()) return {};
    return {db.target(), db.userName(), db.qt().password()};
}

Database openConnection(const ConnectionParameters& parameters)
{
    return Database::open(parameters.target, parameters.user, parameters.password);
}

void setLostConnectionHandler(const Database& db, LostConnectionHandler handler)
{
    if (!db.isValid()) return;
    QMutexLocker lock(&mutex());
    // Replacing a handler keeps the entry's running and closedOnPurpose flags.
    Watch& w = watches()[db.connectionName()];
    w.handler = std::move(handler);
}

bool hasLostConnectionHandler(const Database& db)
{
    QMutexLocker lock(&mutex());
    auto it = watches().constFind(db.connectionName());
    return it != watches().constEnd() && bool(it->handler);
}

namespace detail {

void connectionFailed(const QString& connectionName, const DbError& error)
{
    if (error.kind() != ErrorKind::ConnectionFailed) return;
    LostConnectionHandler handler;
    {
        QMutexLocker lock(&mutex());
        auto it = watches().find(connectionName);
        if (it == watches().end() || !it->handler || it->running || it->closedOnPurpose) return;
        it->running = true;
        // Copied, so the handler stays alive if it is replaced or its entry removed while it runs.
        handler = it->handler;
    }
    // A destructor clears the flag even when the handler throws. It looks the name up again
    // because the entry may have gone in the meantime.
    struct Reset {
        QString name;
        ~Reset()
        {
            QMutexLocker lock(&mutex());
            auto it = watches().find(name);
            if (it != watches().end()) it->running = false;
        }
    } reset{connectionName};
    handler(error);
}

void connectionClosed(const QString& connectionName, bool onPurpose)
{
    QMutexLocker lock(&mutex());
    auto it = watches().find(connectionName);
    // Without an entry no handler was installed, so there is nothing to mark.
    if (it != watches().end()) it->closedOnPurpose = onPurpose;
}

void connectionGone(const QString& connectionName)
{
    QMutexLocker lock(&mutex());
    watches().remove(connectionName);
}

} // namespace detail

} // namespace lavrix::db
