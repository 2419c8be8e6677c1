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
//
// Nova Lima speaks the same service in ABRASF 2.01 (versaoLayout "2.01"):
// the taker is TomadorServico, the cultural incentive IncentivoFiscal, the
// suspension process NumeroProcesso, one ISS value (the withheld one when
// the ISS is withheld), and lot and RPS are signed as the configuration
// asks (its lot is not signed); Prestador still carries the credentials.
#include "invoices/nfse/provedornfseengine.h"

namespace lavrix::invoices {

class ProvedorISSDigital : public ProvedorServicoNFSe {
public:
    using ProvedorServicoNFSe::cancelar;
    using ProvedorServicoNFSe::consultarLote;
    using ProvedorServicoNFSe::consultarPorRps;

    // versao: "2.00" (default) or "2.01".
    explicit ProvedorISSDigital(QString versao = QStringLiteral("2.00")) : m_versao(std::move(versao)) {}

    QString nome() const override { return QStringLiteral("ISSDigital"); }
    QString versao() const { return m_versao; }
    PedidoNFSe enviarLote(const LoteNFSe& lote, const ConfiguracaoNFSe& cfg,
                          const std::optional<xml::SigningKey>& chave) const override;
    PedidoNFSe consultarLote(const PedidoConsultaLoteNFSe& consulta, const std::optional<xml::SigningKey>& chave) const override;
    PedidoNFSe consultarPorRps(const ConsultaRpsNFSe& consulta, const std::optional<xml::SigningKey>& chave) const override;
    PedidoNFSe cancelar(const CancelamentoNFSe& pedido, const std::optional<xml::SigningKey>& chave) const override;
    RespostaNFSe leResposta(const QString& operacao, const QByteArray& resposta) const override;

private:
    QString m_versao;
    bool v201() const { return m_versao == QLatin1String("2.01"); }
    PedidoNFSe envelope(const QString& operacao, const QByteArray& documento) const;
};

} // namespace lavrix::invoices
