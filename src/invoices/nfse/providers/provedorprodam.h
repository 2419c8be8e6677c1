#pragma once
// São Paulo's NFS-e web service (Prodam): the PedidoEnvioLoteRPS,
// PedidoConsultaLote, PedidoConsultaNFe and PedidoCancelamentoNFe messages
// of the namespace http://www.prefeitura.sp.gov.br/nfe (version 1), each
// signed whole (enveloped, RSA-SHA1); every RPS carries its own Assinatura
// (RSA-SHA1 of the 86-character string of its key fields) and every
// cancelled NFS-e its AssinaturaCancelamento. The types "RPS", "RPS-M",
// "RPS-C", the status letters N C E, the taxation letters T F A B M N X V P;
// the lot goes to the test operation while the configuration's test-send
// switch is on. Each message travels escaped in MensagemXML and the answer
// comes back escaped in RetornoXML with a success flag. Each request is
// checked against its published schema (Schemas/Prodam/).
#include "invoices/nfse/provedornfseengine.h"

namespace lavrix::invoices {

class ProvedorProdam : public ProvedorServicoNFSe {
public:
    using ProvedorServicoNFSe::cancelar;
    using ProvedorServicoNFSe::consultarLote;
    using ProvedorServicoNFSe::consultarPorRps;

    QString nome() const override { return QStringLiteral("Prodam"); }
    QString schemaPedido(const QString& operacao) const override;
    PedidoNFSe enviarLote(const LoteNFSe& lote, const ConfiguracaoNFSe& cfg,
                          const std::optional<xml::SigningKey>& chave) const override;
    PedidoNFSe consultarLote(const PedidoConsultaLoteNFSe& consulta, const std::optional<xml::SigningKey>& chave) const override;
    PedidoNFSe consultarPorRps(const ConsultaRpsNFSe& consulta, const std::optional<xml::SigningKey>& chave) const override;
    PedidoNFSe cancelar(const CancelamentoNFSe& pedido, const std::optional<xml::SigningKey>& chave) const override;
    RespostaNFSe leResposta(const QString& operacao, const QByteArray& resposta) const override;

    // The layout's codes of the stored ones: type "1".."3", status 1..3,
    // nature 1..9 (others: the first of each list).
    static QString tipoRps(const QString& tipo);
    static QString statusRps(int status);
    static QString tributacaoRps(int natureza);
    // The string the RPS's Assinatura signs (86 characters).
    static QByteArray cadeiaAssinatura(const RpsNFSe& rps, const QString& inscricaoPrestador);
};

} // namespace lavrix::invoices
