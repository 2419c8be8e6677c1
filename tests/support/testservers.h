#pragma once
// What the scripted test servers share: one self-signed test certificate
// per test program, for 127.0.0.1 and localhost, made with the openssl
// command; and the start and stop of a server script run with Debian's
// /usr/bin/python3 that prints "PORT <n>" once it accepts connections and
// stops when its stdin closes.
#include <QProcess>
#include <QString>
#include <QStringList>
#include <memory>

namespace lavrix::test {

struct TestCertificate {
    bool ok = false;
    QString cert; // PEM certificate, also the CA file a client trusts
    QString key;  // PEM private key
};

const TestCertificate& testCertificate();

// Starts the script with its arguments; the port it listens on, or 0 with
// the reason in error (kind names the server in the message).
int startServerScript(std::unique_ptr<QProcess>& process, const QStringList& args, const QString& kind, QString& error);
// Closes the script's stdin and waits for it to end (killing it when it does not).
void stopServerScript(std::unique_ptr<QProcess>& process);

} // namespace lavrix::test
