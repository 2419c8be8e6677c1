#pragma once
// A signing certificate of the A1 kind: a PKCS#12 file opened with its
// password. The file stays where it is; only what identifies the
// certificate is read from it.
#include <QDate>
#include <QString>
#include <optional>

namespace lavrix::registries {

struct CertificadoA1 {
    QString numeroSerie; // the serial number in hexadecimal capitals
    QString cnpj;        // the holder's CNPJ (digits), empty when it carries none
    QDate vencimento;    // last day of validity
};

// Opens the file with the password. On failure answers nothing and, when
// erro is given, why ("Senha inválida ...", "Arquivo não encontrado ...").
// The CNPJ is the ICP-Brasil subject-alternative-name 2.16.76.1.3.3, else
// what follows ":" in the subject's common name.
std::optional<CertificadoA1> LeCertificadoA1(const QString& arquivo, const QString& senha, QString* erro = nullptr);

} // namespace lavrix::registries
