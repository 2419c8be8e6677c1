#pragma once
// Recife's NFS-e web service: the ABRASF 1.00 documents in the namespace
// http://www.abrasf.org.br/ABRASF/arquivos/nfse.xsd with lower-case id
// attributes, the lot and each RPS signed (RSA-SHA1, inclusive
// canonicalisation), the cancellation signed; each document travels escaped
// in the inputXML of a SOAP 1.1 request and the answer comes back escaped in
// outputXML. Recife's own schema is not published; its documents are checked
// against the nearest published form, Abaco's ABRASF 1.00 (nfse_v2010.xsd,
// under Schemas/Recife/).
#include "invoices/nfse/providers/provedorabrasf1.h"

namespace lavrix::invoices {

class ProvedorRecife : public ProvedorAbrasf1 {
public:
    QString nome() const override { return QStringLiteral("Recife"); }
    QString schemaPedido(const QString&) const override { return QStringLiteral("nfse_v2010.xsd"); }

protected:
    abrasf::Layout1 layout() const override;
    PedidoNFSe envelope(const QString& operacao, const QByteArray& documento) const override;
    QString elementoResposta() const override;
};

} // namespace lavrix::invoices
