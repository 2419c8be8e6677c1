/*
 * Opens the file through the PKCS#12 reader, which fills erro itself, and copies out only the
 * three identifying fields, leaving the rest behind.
 */
#include "registries/rules/certificadoa1.h"

#include "platform/crypto/pkcs12.h"

namespace lavrix::registries {

std::optional<CertificadoA1> LeCertificadoA1(const QString& arquivo, const QString& senha, QString* erro)
{
    const auto lido = crypto::readPkcs12File(arquivo, senha, erro);
    if (!lido) return std::nullopt;
    CertificadoA1 c;
    c.numeroSerie = lido->serialNumber;
    c.cnpj = lido->cnpj;
    c.vencimento = lido->expiry;
    return c;
}

} // namespace lavrix::registries
