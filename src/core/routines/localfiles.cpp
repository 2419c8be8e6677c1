/*
 * Resolves a file name to a path in the user's folder or, for reading, in the installation folder
 * when only that one has the file. Reading and writing both start from userConfigFolder, so a file
 * saved at writePath's answer is the one readPath finds next.
 */
#include "core/routines/localfiles.h"
#include "core/routines/installation.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QStandardPaths>

namespace lavrix::core {

namespace {

QMutex g_localFilesMutex;
QString g_override;

} // namespace

QString LocalFiles::userConfigFolder()
{
    QString path;
    {
        QMutexLocker lock(&g_localFilesMutex);
        path = g_override;
    }
    // One folder for every deliverable, whatever its application name.
    if (path.isEmpty())
        path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Lavrix");
    path = QDir::fromNativeSeparators(path);
    if (!path.endsWith(QLatin1Char('/'))) path += QLatin1Char('/');
    return path;
}

void LocalFiles::setUserConfigFolder(const QString& folder)
{
    QMutexLocker lock(&g_localFilesMutex);
    g_override = folder;
}

QString LocalFiles::readPath(const QString& name)
{
    const QString user = userConfigFolder() + name;
    if (QFileInfo::exists(user)) return user;
    const QString installed = InstallationSettings::folder() + name;
    // With neither copy present the user's path comes back, so the caller must cope with a file
    // that does not exist.
    return QFileInfo::exists(installed) ? installed : user;
}

QString LocalFiles::writePath(const QString& name)
{
    const QString user = userConfigFolder() + name;
    QDir().mkpath(QFileInfo(user).absolutePath());
    return user;
}

} // namespace lavrix::core
