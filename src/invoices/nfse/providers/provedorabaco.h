#pragma once
// The Abaco (e-nfs) NFS-e web service: the ABRASF 1.00 documents in the
// namespace http://www.abrasf.org.br/ABRASF/arquivos/nfse.xsd with lower-case
// id attributes and the rate as a percentage, the lot signed, the
// cancellation signed; each document travels escaped in Nfsedadosmsg (the
// version header in Nfsecabecmsg) of the operation's ".Execute" request, the
// answer escaped in Outputxml. Its published schema (nfse_v2010.xsd) is
// kept under Schemas/Abaco/.
#include "invoices/nfse/providers/provedorabrasf1.h"

namespace lavrix::invoices {

class ProvedorAbaco : public ProvedorAbrasf1 {
public:
    QString nome() const override { return QStringLiteral("Abaco"); }
    QString schemaPedido(const QString&) const override { return QStringLiteral("nfse_v2010.xsd"); }

protected:
    abrasf::Layout1 layout() const override;
    PedidoNFSe envelope(const QString& operacao, const QByteArray& documento) const override;
    QString elementoResposta() const override;
};

} // namespace lavrix::invoices
