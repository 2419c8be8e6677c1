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

// Opens PKCS#12 bytes with the password. On failure answers nothing and,
// when error is given, why (Portuguese, for the user). The CNPJ is the
// ICP-Brasil subject-alternative-name 2.16.76.1.3.3, else what follows ":"
// in the subject's common name.
std::optional<Pkcs12Certificate> readPkcs12(const QByteArray& data, const QString& password, QString* error = nullptr);
// The same from a file.
std::optional<Pkcs12Certificate> readPkcs12File(const QString& path, const QString& password, QString* error = nullptr);

} // namespace lavrix::crypto
