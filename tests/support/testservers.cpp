#include "support/testservers.h"

#include <QElapsedTimer>

#include <QFile>
#include <QMutex>
#include <QProcess>
#include <QTemporaryDir>

namespace lavrix::test {

const TestCertificate& testCertificate()
{
    static QTemporaryDir dir;
    static TestCertificate c;
    static QMutex m;
    QMutexLocker lock(&m);
    if (!c.ok && dir.isValid()) {
        c.cert = dir.filePath(QStringLiteral("cert.pem"));
        c.key = dir.filePath(QStringLiteral("key.pem"));
        QProcess p;
        p.start(QStringLiteral("openssl"),
                {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
                 QStringLiteral("-nodes"), QStringLiteral("-keyout"), c.key, QStringLiteral("-out"), c.cert,
                 QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=localhost"),
                 QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1,DNS:localhost")});
        c.ok = p.waitForFinished(60000) && p.exitCode() == 0 && QFile::exists(c.cert);
    }
    return c;
}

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
    while (t.elapsed() < 20000 && process->state() == QProcess::Running) {
        process->waitForReadyRead(200);
        out += process->readAllStandardOutput();
        const qsizetype at = out.indexOf("PORT ");
        if (at >= 0 && out.indexOf('\n', at) > at) return out.mid(at + 5, out.indexOf('\n', at) - at - 5).trimmed().toInt();
    }
    error = QStringLiteral("the %1 test server did not start: ").arg(kind) + QString::fromUtf8(process->readAllStandardError());
    return 0;
}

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
