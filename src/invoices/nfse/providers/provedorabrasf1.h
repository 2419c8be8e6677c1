#pragma once
// A service that speaks the ABRASF 1.00 layout: the four requests written
// by the shared ABRASF writer in the service's style, put in the service's
// envelope, and the answer read from the service's answer element. Each
// service says its layout, envelope and answer element.
#include "invoices/nfse/provedornfseengine.h"
#include "invoices/nfse/providers/abrasf.h"

namespace lavrix::invoices {

class ProvedorAbrasf1 : public ProvedorServicoNFSe {
public:
    using ProvedorServicoNFSe::cancelar;
    using ProvedorServicoNFSe::consultarLote;
    using ProvedorServicoNFSe::consultarPorRps;

    // Belo Horizonte's published nfse.xsd; the other services name their own.
    QString schemaPedido(const QString&) const override { return QStringLiteral("nfse.xsd"); }
    PedidoNFSe enviarLote(const LoteNFSe& lote, const ConfiguracaoNFSe& cfg,
                          const std::optional<xml::SigningKey>& chave) const override;
    PedidoNFSe consultarLote(const PedidoConsultaLoteNFSe& consulta, const std::optional<xml::SigningKey>& chave) const override;
    PedidoNFSe consultarPorRps(const ConsultaRpsNFSe& consulta, const std::optional<xml::SigningKey>& chave) const override;
    PedidoNFSe cancelar(const CancelamentoNFSe& pedido, const std::optional<xml::SigningKey>& chave) const override;
    RespostaNFSe leResposta(const QString& operacao, const QByteArray& resposta) const override;

protected:
    virtual abrasf::Layout1 layout() const = 0;
    // operacao: "RecepcionarLoteRps", "ConsultarLoteRps", "ConsultarNfsePorRps", "CancelarNfse".
    virtual PedidoNFSe envelope(const QString& operacao, const QByteArray& documento) const = 0;
    virtual QString elementoResposta() const = 0;
};

} // namespace lavrix::invoices
