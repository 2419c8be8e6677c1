#pragma once
// The ISSDigital NFS-e web service: ABRASF 2.00 documents in the namespace
// http://www.abrasf.org.br/nfse.xsd whose Prestador also carries the unit's
// access password and secret phrase (Senha, FraseSecreta) in every
// request; the RPS (InfDeclaracaoPrestacaoServico) with ExigibilidadeISS,
// the country code of the service and of the taker's address, the rate as
// a percentage; lot and cancellation signed. Each document travels escaped
// in nfseDadosMsg (the version header in nfseCabecMsg), the answer escaped
// in outputXML. The city halls do not publish this layout's schema with
// the service, so its documents are checked by this provider's tests.
#include "invoices/nfse/provedornfseengine.h"

namespace lavrix::invoices {

class ProvedorISSDigital : public ProvedorServicoNFSe {
public:
    using ProvedorServicoNFSe::cancelar;
    using ProvedorServicoNFSe::consultarLote;
    using ProvedorServicoNFSe::consultarPorRps;

    QString nome() const override { return QStringLiteral("ISSDigital"); }
    PedidoNFSe enviarLote(const LoteNFSe& lote, const ConfiguracaoNFSe& cfg,
                          const std::optional<xml::SigningKey>& chave) const override;
    PedidoNFSe consultarLote(const PedidoConsultaLoteNFSe& consulta, const std::optional<xml::SigningKey>& chave) const override;
    PedidoNFSe consultarPorRps(const ConsultaRpsNFSe& consulta, const std::optional<xml::SigningKey>& chave) const override;
    PedidoNFSe cancelar(const CancelamentoNFSe& pedido, const std::optional<xml::SigningKey>& chave) const override;
    RespostaNFSe leResposta(const QString& operacao, const QByteArray& resposta) const override;
};

} // namespace lavrix::invoices
