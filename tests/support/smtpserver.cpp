#include "support/smtpserver.h"

#include "support/testservers.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QMutex>
#include <QTcpServer>
#include <QThread>

namespace lavrix::test {


SmtpTestServer::SmtpTestServer() : SmtpTestServer(Options{}) {}

SmtpTestServer::SmtpTestServer(const Options& options) : m_options(options)
{
    if (!testCertificate().ok) {
        m_error = QStringLiteral("openssl could not make the test certificate");
        return;
    }
    QStringList args{QStringLiteral(LAVRIX_TESTS_DIR "/support/smtp_server.py"), QStringLiteral("--dir"), m_dir.path(),
                     QStringLiteral("--cert"), testCertificate().cert, QStringLiteral("--key"), testCertificate().key,
                     QStringLiteral("--mode")};
    args << (options.mode == Mode::Plain      ? QStringLiteral("plain")
             : options.mode == Mode::StartTls ? QStringLiteral("starttls")
                                              : QStringLiteral("implicit"));
    if (!options.user.isEmpty())
        args << QStringLiteral("--user") << options.user << QStringLiteral("--password") << options.password;
    for (const QString& r : options.rejectRecipients) args << QStringLiteral("--reject") << r;

    m_port = startServerScript(m_process, args, QStringLiteral("SMTP"), m_error);
}

SmtpTestServer::~SmtpTestServer()
{
    stopServerScript(m_process);
}

QString SmtpTestServer::caFile()
{
    return testCertificate().cert;
}

QList<QJsonObject> SmtpTestServer::messages() const
{
    QList<QJsonObject> list;
    const QStringList files = QDir(m_dir.path()).entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
    for (const QString& f : files) {
        QFile file(QDir(m_dir.path()).filePath(f));
        if (file.open(QIODevice::ReadOnly)) list << QJsonDocument::fromJson(file.readAll()).object();
    }
    return list;
}

bool SmtpTestServer::waitForMessages(int n, int timeoutMs) const
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < timeoutMs) {
        if (messages().size() >= n) return true;
        QThread::msleep(50);
    }
    return messages().size() >= n;
}

QByteArray SmtpTestServer::raw(int i) const
{
    QFile f(QDir(m_dir.path()).filePath(QStringLiteral("%1.eml").arg(i + 1, 3, 10, QLatin1Char('0'))));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

int closedPort()
{
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    const int port = s.serverPort();
    s.close();
    return port;
}

} // namespace lavrix::test
