/*
 * Builds the per-user paths and writes two kinds of file: text logs appended a line at a time, and
 * one INI file of transmission state. The default paths start from PastaTemp, whose first answer
 * is kept. Separate mutexes guard the kept folder, the logs and the state file; the state
 * functions call PastaTemp while holding theirs, so code holding the folder's mutex must not call
 * them.
 */
#include "core/routines/log.h"
#include "core/files/profilefile.h"
#include "core/session.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QStandardPaths>

namespace lavrix::core {

namespace {

QMutex g_tempMutex;
QString g_temp;

// One writer at a time in this process; O_APPEND keeps whole lines from
// other processes apart.
QMutex g_logMutex;
QMutex g_nfseMutex;

QString withSlash(QString p)
{
    p = QDir::fromNativeSeparators(p);
    if (!p.endsWith(QLatin1Char('/'))) p += QLatin1Char('/');
    return p;
}

QString programVersion()
{
    const QString v = QCoreApplication::applicationVersion();
    return v.isEmpty() ? QStringLiteral(LAVRIX_VERSION) : v;
}

QString nfseFile() { return PastaBaseLavrix() + QStringLiteral("/XMLNFSe/_ProcNFSe_Lavrix.ini"); }

} // namespace

QString PastaTemp()
{
    QMutexLocker lock(&g_tempMutex);
    if (g_temp.isEmpty()) g_temp = withSlash(QStandardPaths::writableLocation(QStandardPaths::TempLocation));
    return g_temp;
}

// Carries no trailing slash, so callers add one before a name.
QString PastaBaseLavrix() { return PastaTemp() + QStringLiteral("Lavrix"); }

void log::setTempFolderForTesting(const QString& folder)
{
    QMutexLocker lock(&g_tempMutex);
    g_temp = folder.isEmpty() ? QString() : withSlash(folder);
}

double TamanhoArquivo(const QString& path, const QString& unit)
{
    QFile f(path);
    // Gives -1 for a file that exists but cannot be opened too; GravaLog then skips the rotation,
    // as -1 is below its limit.
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const double bytes = double(f.size());
    if (unit == QLatin1String("KB")) return bytes / 1024.0;
    if (unit == QLatin1String("MB")) return bytes / 1024.0 / 1024.0;
    return bytes;
}

bool GravaLog(const QString& dir, const QString& name, const QString& message)
{
    const QString base = PastaBaseLavrix();
    QString d = QDir::fromNativeSeparators(dir);
    // The next test cleans both paths, so a trailing slash or a ".." does not hide a match with
    // the program's folder.
    if (d.trimmed().isEmpty()) d = base;
    else if (QDir::cleanPath(d) == QDir::cleanPath(QCoreApplication::applicationDirPath())) d = base;
    while (d.size() > 1 && d.endsWith(QLatin1Char('/'))) d.chop(1);

    // One clock reading serves the daily name, the stamp and the backup suffix, so they cannot
    // fall on different days around midnight.
    const QDateTime now = QDateTime::currentDateTime();
    const QString n = name.isEmpty() ? QStringLiteral("Lavrix") + now.toString(QStringLiteral("dd-MM-yyyy")) : name;

    QString line;
    if (!message.isEmpty() && !message.startsWith(QLatin1String("***")))
        line = now.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) + QStringLiteral(" - ") + programVersion();
    // Added to every message, so an empty one still leaves a line with the user code.
    line += QStringLiteral(" [ ") + session().userCode.left(20) + QStringLiteral(" ] : ") + message
            + QStringLiteral("\r\n");
    const QByteArray bytes = line.toUtf8();

    // Held over the size check, the rename and the append, so that two threads cannot rotate the
    // same log at once.
    QMutexLocker lock(&g_logMutex);
    QDir().mkpath(base + QStringLiteral("/Log/PrintErro"));
    QDir().mkpath(d);
    QDir().mkpath(d + QStringLiteral("/BackupLog"));

    const QString file = d + QLatin1Char('/') + n + QStringLiteral(".log");
    // The limit is 35000 * 1024 = 35840000 bytes, measured before the new line is added, so a log
    // may pass it by one line.
    if (QFileInfo::exists(file) && TamanhoArquivo(file, QStringLiteral("KB")) >= 35000.0) {
        // A second rotation on the same day finds the backup taken: the
        // rename fails and the large file goes on growing until tomorrow.
        QFile::rename(file, d + QStringLiteral("/BackupLog/") + n + QLatin1Char('_')
                                + now.toString(QStringLiteral("ddMMyyyy")) + QStringLiteral(".log"));
    }

    // After a rename the file is gone, and opening it for append creates a new one.
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append)) return false;
    const bool ok = f.write(bytes) == bytes.size();
    // Closing flushes what is still buffered, so a full disk may show only here; error() is
    // therefore read after it.
    f.close();
    return ok && f.error() == QFileDevice::NoError;
}

void GravaIniNFSe(const QString& key, const QString& value)
{
    QMutexLocker lock(&g_nfseMutex);
    QDir().mkpath(PastaBaseLavrix() + QStringLiteral("/XMLNFSe"));
    ProfileFile::write(nfseFile(), QStringLiteral("NFSE"), key, value);
}

QString LeIniNFSe(const QString& key)
{
    QMutexLocker lock(&g_nfseMutex);
    QDir().mkpath(PastaBaseLavrix() + QStringLiteral("/XMLNFSe"));
    return ProfileFile::read(nfseFile(), QStringLiteral("NFSE"), key);
}

} // namespace lavrix::core
