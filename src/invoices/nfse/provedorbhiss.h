#pragma once
// Belo Horizonte's NFS-e web service ("BHISS"): ABRASF 1.00 documents in
// the namespace http://www.abrasf.org.br/nfse.xsd, RPS and lot signed with
// RSA-SHA1 and inclusive canonicalisation, each carried escaped in the
// nfseDadosMsg of a SOAP 1.1 request with the version header in
// nfseCabecMsg; the answer comes back escaped in outputXML. Its published
// schemas are kept under Schemas/BHISS/.
#include "invoices/nfse/provedornfseengine.h"

namespace lavrix::invoices {

class ProvedorBHISS : public ProvedorServicoNFSe {
public:
    QString nome() const override { return QStringLiteral("BHISS"); }
    PedidoNFSe enviarLote(const LoteNFSe& lote, const ConfiguracaoNFSe& cfg,
                          const std::optional<xml::SigningKey>& chave) const override;
    PedidoNFSe consultarLote(const PrestadorNFSe& prestador, const QString& protocolo) const override;
    PedidoNFSe consultarPorRps(const PrestadorNFSe& prestador, const QString& numero, const QString& serie,
                               const QString& tipo) const override;
    PedidoNFSe cancelar(const PrestadorNFSe& prestador, const QString& numeroNfse, int municipio,
                        const QString& codigoCancelamento, const std::optional<xml::SigningKey>& chave) const override;
    RespostaNFSe leResposta(const QString& operacao, const QByteArray& resposta) const override;
};

} // namespace lavrix::invoices
