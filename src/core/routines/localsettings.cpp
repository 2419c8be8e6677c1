/*
 * Reads and writes workstation values through ProfileFile, first giving a shipped file the chance
 * to become the user's copy. Reading and writing hold one mutex over both the copy and the access,
 * so two threads of this process cannot seed at once.
 */
#include "core/routines/localsettings.h"
#include "core/files/profilefile.h"
#include "core/routines/installation.h"
#include "core/routines/log.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>

namespace lavrix::core {

namespace {

const QString FileName = QStringLiteral("LavrixConfigLocal.dll");
QMutex g_mutexLocal;

// Copies the installation's prepared file when the user has none yet; an
// existing file is never overwritten.
void seedFromInstallation()
{
    const QString local = ArquivoConfigLocal();
    if (QFile::exists(local)) return;
    const QString shipped = InstallationSettings::folder() + FileName;
    if (!QFile::exists(shipped)) return;
    QDir().mkpath(PastaBaseLavrix());
    // QFile::copy carries over the source's permissions, which may be read-only in an
    // installation, so the owner is given write access for later changes.
    if (QFile::copy(shipped, local))
        QFile::setPermissions(local, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser
                                         | QFileDevice::WriteUser);
}

} // namespace

QString ArquivoConfigLocal() { return PastaBaseLavrix() + QLatin1Char('/') + FileName; }

bool GravaConfigLocal(const QString& section, const QString& key, const QString& value)
{
    QMutexLocker lock(&g_mutexLocal);
    if (!QDir().mkpath(PastaBaseLavrix())) return false;
    // Must come before the write: once the write has created the file, the shipped defaults would
    // no longer be copied.
    seedFromInstallation();
    return ProfileFile::write(ArquivoConfigLocal(), section, key, value);
}

QString LeConfigLocal(const QString& section, const QString& key)
{
    QMutexLocker lock(&g_mutexLocal);
    seedFromInstallation();
    return ProfileFile::read(ArquivoConfigLocal(), section, key);
}

bool LeConfigLocalLogico(const QString& section, const QString& key)
{
    bool ok = false;
    const int n = LeConfigLocal(section, key).trimmed().toInt(&ok);
    // "-1" and " 2 " give true; "0", "" and "abc" give false.
    return ok && n != 0;
}

} // namespace lavrix::core
