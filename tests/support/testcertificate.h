#pragma once
// One self-signed test certificate per test program, for 127.0.0.1 and
// localhost, made with the openssl command (the TLS test servers share it).
#include <QString>

namespace lavrix::test {

struct TestCertificate {
    bool ok = false;
    QString cert; // PEM certificate, also the CA file a client trusts
    QString key;  // PEM private key
};

const TestCertificate& testCertificate();

} // namespace lavrix::test
