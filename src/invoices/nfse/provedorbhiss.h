#pragma once
// Belo Horizonte's NFS-e web service ("BHISS"): ABRASF 1.00 documents in
// the namespace http://www.abrasf.org.br/nfse.xsd, RPS and lot signed with
// RSA-SHA1 and inclusive canonicalisation as the configuration asks, each
// carried escaped in the nfseDadosMsg of a SOAP 1.1 request with the
// version header in nfseCabecMsg; the answer comes back escaped in
// outputXML. Its published schemas are kept under Schemas/BHISS/.
#include "invoices/nfse/providers/provedorabrasf1.h"

namespace lavrix::invoices {

class ProvedorBHISS : public ProvedorAbrasf1 {
public:
    QString nome() const override { return QStringLiteral("BHISS"); }

protected:
    abrasf::Layout1 layout() const override;
    PedidoNFSe envelope(const QString& operacao, const QByteArray& documento) const override;
    QString elementoResposta() const override;
};

} // namespace lavrix::invoices
