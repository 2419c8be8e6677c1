#pragma once
// What the scripted test servers share: one self-signed test certificate
// for 127.0.0.1 and localhost, made with the openssl command once a day for
// every test process of the run (see sharedFixtureFolder); and the start and stop of a server script run with Debian's
// /usr/bin/python3 that prints "PORT <n>" once it accepts connections and
// stops when its stdin closes.
#include <QProcess>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace lavrix::test {

struct TestCertificate {
    bool ok = false;
    QString cert; // PEM certificate, also the CA file a client trusts
    QString key;  // PEM private key
};

const TestCertificate& testCertificate();

// A folder of files that every test process may read and none changes (keys
// and certificates that take a while to make), kept beside the test
// databases (LAVRIX_TEST_TEMPLATES) under the name and the day, and made once
// by make(folder) under a lock; the first process makes it, the others wait
// and read it. Empty when make fails. A new day makes it again, so a
// certificate valid for two days is always in force.
QString sharedFixtureFolder(const QString& name, const std::function<bool(const QString& folder)>& make);

// Starts the script with its arguments; the port it listens on, or 0 with
// the reason in error (kind names the server in the message).
int startServerScript(std::unique_ptr<QProcess>& process, const QStringList& args, const QString& kind, QString& error);
// Closes the script's stdin and waits for it to end (killing it when it does not).
void stopServerScript(std::unique_ptr<QProcess>& process);

} // namespace lavrix::test
