#pragma once
// A real SMTP server for tests: tests/support/smtp_server.py (aiosmtpd, run
// with Debian's /usr/bin/python3) on 127.0.0.1 and a free port, with
// STARTTLS or TLS from the first byte under a test certificate made with
// the openssl command, and AUTH when a user is given. Every accepted
// message is saved and parsed back; messages() reads them.
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

namespace lavrix::test {

class SmtpTestServer {
public:
    enum class Mode { Plain, StartTls, Implicit };
    struct Options {
        Mode mode = Mode::StartTls;
        QString user = QStringLiteral("lavrix");
        QString password = QStringLiteral("s3nh@-de-teste");
        QStringList rejectRecipients; // answered 550 at RCPT TO
    };

    SmtpTestServer();
    explicit SmtpTestServer(const Options& options);
    ~SmtpTestServer();

    bool isRunning() const { return m_port > 0; }
    QString error() const { return m_error; }
    int port() const { return m_port; }
    // The certificate (PEM) the server presents, to trust in the client.
    static QString caFile();

    // Messages received so far, in order (each the JSON the script wrote).
    QList<QJsonObject> messages() const;
    // Waits until at least n messages have arrived (up to timeoutMs).
    bool waitForMessages(int n, int timeoutMs = 10000) const;
    // Raw bytes of message i (from 0).
    QByteArray raw(int i) const;

private:
    Options m_options;
    QTemporaryDir m_dir;
    std::unique_ptr<QProcess> m_process;
    int m_port = 0;
    QString m_error;
};

// A 127.0.0.1 port on which nothing listens.
int closedPort();

} // namespace lavrix::test
