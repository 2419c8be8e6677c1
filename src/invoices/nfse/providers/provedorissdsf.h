#pragma once
// The DSF NFS-e web service (IssDSF): the ReqEnvioLoteRPS,
// ReqConsultaLote, ReqConsultaNFSeRPS and ReqCancelamentoNFSe messages of
// the namespace http://localhost:8080/WsNFe2/lote (version 1), each headed
// by the municipality's SIAFI code and the sender's CNPJ, the lot (or the
// whole message) signed (enveloped, RSA-SHA1) except the lot consultation,
// which the published ReqConsultaLote.xsd takes unsigned; every RPS carries its
// Assinatura (SHA-1 of its key fields), the issuer's name, the letter codes
// of operation and taxation, its items, the description (at most 1500
// characters, "-" when empty) and CEP "00000000" for a taker abroad. Each
// message travels escaped in mensagemXml of the RPC operation (enviar,
// consultarLote, consultarNFSeRps, cancelar) and the answer comes back
// escaped in <operation>Return. Each request is checked against its
// published schema (Schemas/IssDSF/).
#include "invoices/nfse/provedornfseengine.h"

namespace lavrix::invoices {

class ProvedorIssDSF : public ProvedorServicoNFSe {
public:
    using ProvedorServicoNFSe::cancelar;
    using ProvedorServicoNFSe::consultarLote;
    using ProvedorServicoNFSe::consultarPorRps;

    QString nome() const override { return QStringLiteral("IssDSF"); }
    QString schemaPedido(const QString& operacao) const override;
    PedidoNFSe enviarLote(const LoteNFSe& lote, const ConfiguracaoNFSe& cfg,
                          const std::optional<xml::SigningKey>& chave) const override;
    PedidoNFSe consultarLote(const PedidoConsultaLoteNFSe& consulta, const std::optional<xml::SigningKey>& chave) const override;
    PedidoNFSe consultarPorRps(const ConsultaRpsNFSe& consulta, const std::optional<xml::SigningKey>& chave) const override;
    PedidoNFSe cancelar(const CancelamentoNFSe& pedido, const std::optional<xml::SigningKey>& chave) const override;
    RespostaNFSe leResposta(const QString& operacao, const QByteArray& resposta) const override;

    // Operation letters of the stored nature 1..5 (A B C D J; others A) and
    // taxation letters of the stored regime 0..8 (C E F K N T G H M; others T).
    static QString operacao(int natureza);
    static QString tributacao(int regime);
    // The municipality's SIAFI code of an IBGE code (the code itself when
    // the service's cities table does not hold it).
    static QString codigoSiafi(const QString& ibge);
    // The string the RPS's Assinatura is the SHA-1 of.
    static QByteArray cadeiaAssinatura(const RpsNFSe& rps, const QString& inscricaoPrestador);
    // The description as the layout takes it.
    static QString descricao(const QString& texto);
};

} // namespace lavrix::invoices
