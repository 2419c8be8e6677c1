/*
 * Builds each request in two steps: the shared writer makes the document from the service's
 * layout(), then the service's envelope() wraps it under a fixed operation name. Reading goes the
 * other way, with elementoResposta() telling the shared reader where the document is.
 */
#include "invoices/nfse/providers/provedorabrasf1.h"

namespace lavrix::invoices {

PedidoNFSe ProvedorAbrasf1::enviarLote(const LoteNFSe& lote, const ConfiguracaoNFSe& cfg,
                                       const std::optional<xml::SigningKey>& chave) const
{
    return envelope(QStringLiteral("RecepcionarLoteRps"), abrasf::loteV1(layout(), lote, cfg, chave));
}

// The key is accepted but not used, here and in consultarPorRps, so both consultations go
// unsigned.
PedidoNFSe ProvedorAbrasf1::consultarLote(const PedidoConsultaLoteNFSe& c, const std::optional<xml::SigningKey>&) const
{
    return envelope(QStringLiteral("ConsultarLoteRps"), abrasf::consultaLoteV1(layout(), c));
}

PedidoNFSe ProvedorAbrasf1::consultarPorRps(const ConsultaRpsNFSe& c, const std::optional<xml::SigningKey>&) const
{
    return envelope(QStringLiteral("ConsultarNfsePorRps"), abrasf::consultaRpsV1(layout(), c));
}

PedidoNFSe ProvedorAbrasf1::cancelar(const CancelamentoNFSe& c, const std::optional<xml::SigningKey>& chave) const
{
    return envelope(QStringLiteral("CancelarNfse"), abrasf::cancelamentoV1(layout(), c, chave));
}

RespostaNFSe ProvedorAbrasf1::leResposta(const QString& operacao, const QByteArray& resposta) const
{
    return abrasf::leRespostaAbrasf(operacao, resposta, elementoResposta());
}

} // namespace lavrix::invoices
