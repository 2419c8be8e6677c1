/*
 * Reads and writes one INI file shared by the whole process, choosing its path afresh on each
 * access: the override set in this process, then the environment variable, then the system-wide
 * default. The public methods that touch the file or the shared variables take one mutex, and the
 * helpers in the anonymous namespace expect it to be held already. Only the scrambler key is kept
 * between calls; a successful write or a change of file drops it, so the next request reads it
 * again.
 */
#include "core/routines/installation.h"

#include <QCoreApplication>
#include <QDir>
#include <QMutex>
#include <QMutexLocker>
#include <QSettings>
#include <optional>
#include <stdexcept>

namespace lavrix::core {

namespace {

// Not recursive: a method holding it must use the helpers below, since calling another public
// method that locks would deadlock.
QMutex g_mutex;
QString g_fileOverride;
std::optional<QString> g_key;

QString settingsFile()
{
    if (!g_fileOverride.isEmpty()) return g_fileOverride;
    const QString env = qEnvironmentVariable("LAVRIX_INSTALL_SETTINGS");
    if (!env.isEmpty()) return env;
    // Built only to learn the path Qt gives the system-wide file; no value is read through it.
    return QSettings(QSettings::IniFormat, QSettings::SystemScope, QStringLiteral("Lavrix"), QStringLiteral("Lavrix"))
        .fileName();
}

QVariant readValue(const QString& key, const QVariant& def)
{
    QSettings s(settingsFile(), QSettings::IniFormat);
    return s.value(key, def);
}

// Runs a change on the settings file and makes sure it reached the disk.
template <class Change>
void writeSettings(const Change& change)
{
    const QString file = settingsFile();
    QSettings s(file, QSettings::IniFormat);
    if (!s.isWritable())
        throw std::runtime_error(QStringLiteral("Sem permissão de escrita em %1").arg(file).toStdString());
    change(s);
    s.sync();
    if (s.status() != QSettings::NoError)
        throw std::runtime_error(QStringLiteral("Não foi possível gravar %1").arg(file).toStdString());
    // Reached only after a successful sync. Every write drops the kept key, because the changed
    // setting may be the key itself.
    g_key.reset();
}

} // namespace

QString InstallationSettings::fileName()
{
    QMutexLocker lock(&g_mutex);
    return settingsFile();
}

void InstallationSettings::setFileName(const QString& file)
{
    QMutexLocker lock(&g_mutex);
    g_fileOverride = file;
    g_key.reset();
}

QString InstallationSettings::folder()
{
    QString path;
    {
        // The lock covers the read alone; the rest works on the local copy.
        QMutexLocker lock(&g_mutex);
        path = readValue(QString::fromLatin1(FolderKey), {}).toString().trimmed();
    }
    if (path.isEmpty()) path = QCoreApplication::applicationDirPath();
    path = QDir::fromNativeSeparators(path);
    if (!path.endsWith(QLatin1Char('/'))) path += QLatin1Char('/');
    return path;
}

QString InstallationSettings::defaultScramblerKey()
{
    return QStringLiteral("KJH5W8M05Z9F0UG7SCIV2MBLBE92CSF9LNFMM1HML2VH9REG6BNC2LE3882YF3RC0HB9X579JHVT 79Q9S8YNJ1HESXPNA");
}

QString InstallationSettings::scramblerKey()
{
    QMutexLocker lock(&g_mutex);
    if (!g_key) {
        QString key = readValue(QString::fromLatin1(ScramblerKeyKey), {}).toString();
        if (key.isEmpty()) key = defaultScramblerKey();
        g_key = key;
    }
    return *g_key;
}

QVariant InstallationSettings::value(const QString& key, const QVariant& defaultValue)
{
    QMutexLocker lock(&g_mutex);
    return readValue(key, defaultValue);
}

void InstallationSettings::setValue(const QString& key, const QVariant& value)
{
    QMutexLocker lock(&g_mutex);
    writeSettings([&](QSettings& s) { s.setValue(key, value); });
}

void InstallationSettings::remove(const QString& key)
{
    QMutexLocker lock(&g_mutex);
    writeSettings([&](QSettings& s) { s.remove(key); });
}

} // namespace lavrix::core
