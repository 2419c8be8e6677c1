#pragma once
// The ISSDigital NFS-e web service: ABRASF 2.0 documents in the namespace
// http://www.abrasf.org.br/nfse.xsd; the RPS (InfDeclaracaoPrestacaoServico)
// with its competence, ExigibilidadeISS, the country code of the service and
// of the taker's address, the rate as a percentage; lot and cancellation
// signed. Each document travels escaped in nfseDadosMsg (the version header
// in nfseCabecMsg), the answer escaped in outputXML. No ISSDigital schema is
// published; its documents are checked against the published ABRASF 2.01
// schema (Schemas/ISSDigital/nfse_v2_01.xsd), whose provider identification
// holds CpfCnpj and InscricaoMunicipal only: the unit's access password and
// secret phrase have no place in it and are not written.
//
// Nova Lima speaks the same service in ABRASF 2.01 (versaoLayout "2.01"):
// the suspension process NumeroProcesso, one ISS value (the withheld one when
// the ISS is withheld), and lot and RPS signed as the configuration asks (its
// lot is not signed).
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
    QString schemaPedido(const QString&) const override { return QStringLiteral("nfse_v2_01.xsd"); }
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
