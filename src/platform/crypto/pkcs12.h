#pragma once
// A PKCS#12 (A1) certificate opened in memory: the certificate and its
// private key as PEM text, never written to disk, with what identifies it
// (serial in hexadecimal capitals, the holder's CNPJ, the expiry date).
#include <QByteArray>
#include <QDate>
#include <QString>
#include <optional>

namespace lavrix::crypto {

struct Pkcs12Certificate {
    QString serialNumber;    // hexadecimal capitals
    QString cnpj;            // digits; empty when the certificate carries none
    QDate expiry;            // last day of validity
    QByteArray certificatePem;
    QByteArray privateKeyPem; // unencrypted; kept in memory only
};

// The most iterations a certificate may ask of its MAC or of the encryption
// of its parts: real ones ask a few thousand, and each million costs about
// a second before the password can even be checked.
constexpr long kMaxPkcs12Iterations = 1000000;

// Opens PKCS#12 bytes with the password. A certificate that asks more than
// kMaxPkcs12Iterations is refused as damaged before any key is derived. On failure answers nothing and,
// when error is given, why (Portuguese, for the user). The CNPJ is the
// ICP-Brasil subject-alternative-name 2.16.76.1.3.3, else what follows ":"
// in the subject's common name.
std::optional<Pkcs12Certificate> readPkcs12(const QByteArray& data, const QString& password, QString* error = nullptr);
// The same from a file.
std::optional<Pkcs12Certificate> readPkcs12File(const QString& path, const QString& password, QString* error = nullptr);

} // namespace lavrix::crypto
