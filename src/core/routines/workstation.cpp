/*
 * Answers workstation questions from the host system, the session's database and
 * InstallationSettings, keeping no state here. Writing and removing a value both build their path
 * through settingsKey, so a value is removed under the same path it was written to.
 */
#include "core/routines/workstation.h"

#include "core/routines/installation.h"
#include "core/session.h"
#include "platform/db/query.h"

#include <QCoreApplication>
#include <QSysInfo>
#include <malloc.h>
#include <stdexcept>

namespace lavrix::core {

namespace {

// Key `A\B` with name `C` gives `A/B/C`. Blank parts throw before the settings are touched; other
// surrounding spaces stay in the path.
QString settingsKey(const QString& key, const QString& name)
{
    if (key.trimmed().isEmpty() || name.trimmed().isEmpty())
        throw std::runtime_error("Chave ou nome de valor vazio");
    // The key is a registry path (Microsoft\Office\...): its parts are groups.
    return QString(key).replace(QLatin1Char('\\'), QLatin1Char('/')) + QLatin1Char('/') + name;
}

} // namespace

QString NomeComputador() { return QSysInfo::machineHostName(); }

bool ListaConexoesUsuario(const QString& login, int& quantidade, QString& lista)
{
    // Reset before the query, so a database error leaves zero and an empty list, not a previous
    // call's result.
    quantidade = 0;
    lista.clear();
    const auto line = [&](const QString& user, const QString& host) {
        ++quantidade;
        lista += QStringLiteral("USUÁRIO : ") + user + QStringLiteral(" | HOST : ") + host + QLatin1Char('\n');
    };
    // SQLite counts one session for whatever login is passed. On PostgreSQL, DISTINCT merges
    // several sessions of one login from the same host into one line.
    db::Database& db = database();
    if (db.engine() == db::Engine::SQLite) {
        line(login, NomeComputador());
        return true;
    }
    // Sessions over the local socket have no client address: their host is
    // the server's own.
    db::Query q = db.select(QStringLiteral("SELECT DISTINCT usename, COALESCE(client_hostname, host(client_addr), '') AS hostname "
                                           "FROM pg_stat_activity WHERE usename = :usu ORDER BY 2"),
                            {{QStringLiteral("usu"), login}});
    while (q.next()) line(q.text(QStringLiteral("usename")), q.text(QStringLiteral("hostname")));
    return quantidade > 0;
}

void GravaValorRegistro(const QString& key, const QString& name, const QString& value)
{
    InstallationSettings::setValue(settingsKey(key, name), value);
}

void ApagaValorRegistro(const QString& key, const QString& name)
{
    InstallationSettings::remove(settingsKey(key, name));
}

void LiberaMemoria()
{
    malloc_trim(0);
    // Pending handlers run before this returns and may change state the caller holds. Without an
    // application object only the heap is trimmed.
    if (QCoreApplication::instance()) QCoreApplication::processEvents();
}

} // namespace lavrix::core
