/*
 * Makes a self-signed certificate and its key with openssl on the first call and hands the same
 * pair to later callers in the process.
 */
#include "support/testcertificate.h"

#include <QFile>
#include <QMutex>
#include <QProcess>
#include <QTemporaryDir>

namespace lavrix::test {

const TestCertificate& testCertificate()
{
    // The folder is static because the returned paths must outlive the call; it is removed when
    // the program exits.
    static QTemporaryDir dir;
    static TestCertificate c;
    static QMutex m;
    QMutexLocker lock(&m);
    // A failed attempt leaves ok false, so the next call tries again.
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

} // namespace lavrix::test
