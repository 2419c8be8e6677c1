/*
 * Prepares what the scripted servers need and runs them as child processes. The certificate is
 * built through sharedFixtureFolder, so processes share the files on disk while each keeps its own
 * copy of the paths. A server's life is a pair of calls on the same process pointer:
 * startServerScript fills it and waits for the port, stopServerScript ends it.
 */
#include "support/testservers.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMutex>
#include <QProcess>
#include <QTemporaryDir>

#include <tuple>

namespace lavrix::test {

// The folder appears under its final name only by a rename after make succeeds, so finding it
// means its files are complete.
QString sharedFixtureFolder(const QString& name, const std::function<bool(const QString& folder)>& make)
{
    QString shared = qEnvironmentVariable("LAVRIX_TEST_TEMPLATES");
    if (shared.isEmpty()) shared = QDir::tempPath() + QStringLiteral("/lavrix-test-templates");
    QDir().mkpath(shared);
    const QString folder =
        shared + QStringLiteral("/") + name + QStringLiteral("-") + QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    // The lock file sits beside the folder, not in it, so holding the lock does not make the
    // folder exist.
    QLockFile lock(folder + QStringLiteral(".lock"));
    lock.setStaleLockTime(120000);
    lock.lock();
    if (!QFileInfo::exists(folder)) {
        // The process id keeps this work folder apart from others; leftovers of an earlier process
        // with the same id are cleared first.
        const QString building = folder + QStringLiteral(".") + QString::number(QCoreApplication::applicationPid());
        QDir(building).removeRecursively();
        QDir().mkpath(building);
        if (!make(building) || !QDir().rename(building, folder)) {
            QDir(building).removeRecursively();
            return {};
        }
    }
    return folder;
}

const TestCertificate& testCertificate()
{
    static TestCertificate c;
    static QMutex m;
    QMutexLocker lock(&m);
    // The mutex covers threads of this process; the file lock in sharedFixtureFolder covers other
    // processes. A failure is not remembered.
    if (!c.ok) {
        const auto files = [](const QString& folder) {
            return std::pair{QDir(folder).filePath(QStringLiteral("cert.pem")), QDir(folder).filePath(QStringLiteral("key.pem"))};
        };
        const QString folder = sharedFixtureFolder(QStringLiteral("tls-localhost"), [&files](const QString& building) {
            const auto [cert, key] = files(building);
            QProcess p;
            p.start(QStringLiteral("openssl"),
                    {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
                     QStringLiteral("-nodes"), QStringLiteral("-keyout"), key, QStringLiteral("-out"), cert,
                     QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=localhost"),
                     QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1,DNS:localhost")});
            return p.waitForFinished(60000) && p.exitCode() == 0 && QFile::exists(cert);
        });
        if (!folder.isEmpty()) {
            std::tie(c.cert, c.key) = files(folder);
            c.ok = QFile::exists(c.cert) && QFile::exists(c.key);
        }
    }
    return c;
}

// On failure the process object stays in the pointer, so the caller can still pass it to
// stopServerScript.
int startServerScript(std::unique_ptr<QProcess>& process, const QStringList& args, const QString& kind, QString& error)
{
    process = std::make_unique<QProcess>();
    process->setProcessChannelMode(QProcess::SeparateChannels);
    process->start(QStringLiteral("/usr/bin/python3"), args);
    if (!process->waitForStarted(10000)) {
        error = QStringLiteral("could not start /usr/bin/python3");
        return 0;
    }
    QElapsedTimer t;
    t.start();
    QByteArray out;
    // Short waits let the loop notice a script that died early, instead of using up the whole 20
    // seconds.
    while (t.elapsed() < 20000 && process->state() == QProcess::Running) {
        process->waitForReadyRead(200);
        out += process->readAllStandardOutput();
        const qsizetype at = out.indexOf("PORT ");
        // The newline is required because a pipe may deliver "PORT 40" before the rest. For "PORT
        // 40123\n" the newline is at 10, so mid(5, 5) gives 40123.
        if (at >= 0 && out.indexOf('\n', at) > at) return out.mid(at + 5, out.indexOf('\n', at) - at - 5).trimmed().toInt();
    }
    error = QStringLiteral("the %1 test server did not start: ").arg(kind) + QString::fromUtf8(process->readAllStandardError());
    return 0;
}

// Takes at most about seven seconds: five for a normal end, two after the kill.
void stopServerScript(std::unique_ptr<QProcess>& process)
{
    if (!process) return;
    process->closeWriteChannel(); // the script stops when stdin closes
    if (!process->waitForFinished(5000)) {
        process->kill();
        process->waitForFinished(2000);
    }
}

} // namespace lavrix::test
