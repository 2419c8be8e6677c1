#include "support/smtpserver.h"

#include "support/testcertificate.h"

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

    m_process = std::make_unique<QProcess>();
    m_process->setProcessChannelMode(QProcess::SeparateChannels);
    m_process->start(QStringLiteral("/usr/bin/python3"), args);
    if (!m_process->waitForStarted(10000)) {
        m_error = QStringLiteral("could not start /usr/bin/python3");
        return;
    }
    QElapsedTimer t;
    t.start();
    QByteArray out;
    while (t.elapsed() < 20000 && m_process->state() == QProcess::Running) {
        m_process->waitForReadyRead(200);
        out += m_process->readAllStandardOutput();
        const qsizetype at = out.indexOf("PORT ");
        if (at >= 0 && out.indexOf('\n', at) > at) {
            m_port = out.mid(at + 5, out.indexOf('\n', at) - at - 5).trimmed().toInt();
            return;
        }
    }
    m_error = QStringLiteral("the SMTP test server did not start: ") + QString::fromUtf8(m_process->readAllStandardError());
}

SmtpTestServer::~SmtpTestServer()
{
    if (!m_process) return;
    m_process->closeWriteChannel(); // the script stops when stdin closes
    if (!m_process->waitForFinished(5000)) {
        m_process->kill();
        m_process->waitForFinished(2000);
    }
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
