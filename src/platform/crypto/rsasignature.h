#pragma once
// RSA signatures of plain bytes with a PEM private key held in memory (the
// per-RPS signatures some NFS-e layouts ask inside their documents), and
// their verification with the signer's certificate.
#include <QByteArray>

namespace lavrix::crypto {

// RSA PKCS#1 v1.5 with SHA-1 over data; empty when the key does not open.
QByteArray signRsaSha1(const QByteArray& data, const QByteArray& privateKeyPem);
bool verifyRsaSha1(const QByteArray& data, const QByteArray& signature, const QByteArray& certificatePem);

} // namespace lavrix::crypto
