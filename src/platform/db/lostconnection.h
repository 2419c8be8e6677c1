#pragma once
// A lost connection: the hook a program installs on its connection, called
// when a statement fails because the server or the network dropped the
// connection, and the parameters to open another connection like it (from
// any thread, e.g. a probe of whether the server answers again).
#include "platform/db/connectiontarget.h"
#include "platform/db/database.h"
#include "platform/db/dberror.h"

#include <QString>
#include <functional>

namespace lavrix::db {

// What a connection was opened with.
struct ConnectionParameters {
    ConnectionTarget target;
    QString user;
    QString password;
};

// Read on the thread that uses the connection.
ConnectionParameters connectionParameters(const Database& db);
// A new connection with those parameters (throws DbError like Database::open).
Database openConnection(const ConnectionParameters& parameters);

// Called when a statement of the connection fails with
// ErrorKind::ConnectionFailed, unless the connection was closed on purpose
// (Database::close): before the error is thrown, and it may throw instead.
// It is not called again while it runs. An empty function removes it.
using LostConnectionHandler = std::function<void(const DbError&)>;
void setLostConnectionHandler(const Database& db, LostConnectionHandler handler);
bool hasLostConnectionHandler(const Database& db);

namespace detail {
// The database layer's side (database.cpp).
void connectionFailed(const QString& connectionName, const DbError& error);
void connectionClosed(const QString& connectionName, bool onPurpose);
void connectionGone(const QString& connectionName);
} // namespace detail

} // namespace lavrix::db
