#pragma once
// The test connection of the configuration tools: before a tool stores a
// connection it opens it with the project's database layer. An open test
// connection is reused only for the very same target, user and password, so
// every changed setting is tested before it is stored.
#include "platform/db/database.h"

#include <QString>

namespace lavrix::config_tools {

class ConnectionTest {
public:
    // Opens (or keeps) the connection; throws db::DbError when it cannot.
    // A SQLite file must exist and be a database; a PostgreSQL server must
    // accept the login.
    void open(const db::ConnectionTarget& target, const QString& user, const QString& password);
    bool isOpen() const { return m_db.isValid() && m_db.isOpen(); }
    void close();

private:
    db::Database m_db;
    QString m_key;
};

// The message of a failed test: "Erro na conexão : " + the sentence for the
// error's kind (db::connectionFailureText); the engine's text is for the log.
QString connectionErrorText(const db::DbError& e, const db::ConnectionTarget& target);

} // namespace lavrix::config_tools
