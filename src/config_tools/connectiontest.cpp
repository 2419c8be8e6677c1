#include "config_tools/connectiontest.h"
#include "platform/db/connectionfailure.h"

namespace lavrix::config_tools {

void ConnectionTest::open(const db::ConnectionTarget& target, const QString& user, const QString& password)
{
    const QString key = target.toString() + QChar(0) + user + QChar(0) + password;
    if (isOpen() && key == m_key) return;
    close();
    db::Database db = db::Database::open(target, user, password, false);
    // SQLite opens any file lazily; reading its catalogue proves it is a database.
    if (db.engine() == db::Engine::SQLite) db.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    m_db = db;
    m_key = key;
}

void ConnectionTest::close()
{
    if (m_db.isValid()) m_db.close();
    m_db = db::Database();
    m_key.clear();
}

QString connectionErrorText(const db::DbError& e, const db::ConnectionTarget& target)
{
    return QStringLiteral("Erro na conexão : ") + db::connectionFailureText(e, target);
}

} // namespace lavrix::config_tools
