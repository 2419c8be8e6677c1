#pragma once
// A city hall's NFS-e web service as the engine speaks to it: each
// provider builds its requests (documents, signatures where the provider's
// layout or the configuration asks, the SOAP envelope and action) and reads
// its answers into the engine's answer objects.
#include "invoices/nfse/configuracaonfse.h"
#include "invoices/nfse/documentosnfse.h"
#include "platform/xml/xmlsignature.h"

#include <memory>
#include <optional>

namespace lavrix::invoices {

class ProvedorServicoNFSe {
public:
    virtual ~ProvedorServicoNFSe() = default;
    virtual QString nome() const = 0;

    // The published schema the request document of the operation is checked
    // against before it leaves, a file of the provider's schema folder
    // (Schemas/<provider>/); empty for an operation without one.
    virtual QString schemaPedido(const QString& operacao) const { Q_UNUSED(operacao); return {}; }

    // key: the certificate that signs (nothing: the configuration signs nothing).
    virtual PedidoNFSe enviarLote(const LoteNFSe& lote, const ConfiguracaoNFSe& cfg,
                                  const std::optional<xml::SigningKey>& chave) const = 0;
    // Consultations are signed where the provider's layout asks (São Paulo, DSF).
    virtual PedidoNFSe consultarLote(const PedidoConsultaLoteNFSe& consulta, const std::optional<xml::SigningKey>& chave) const = 0;
    virtual PedidoNFSe consultarPorRps(const ConsultaRpsNFSe& consulta, const std::optional<xml::SigningKey>& chave) const = 0;
    virtual PedidoNFSe cancelar(const CancelamentoNFSe& pedido, const std::optional<xml::SigningKey>& chave) const = 0;
    // Reads the SOAP answer of the operation; throws ErroNFSe when it is
    // not a well-formed answer of the provider.
    virtual RespostaNFSe leResposta(const QString& operacao, const QByteArray& resposta) const = 0;

    // The same requests from their plain parts.
    PedidoNFSe consultarLote(const PrestadorNFSe& prestador, const QString& protocolo) const;
    PedidoNFSe consultarPorRps(const PrestadorNFSe& prestador, const QString& numero, const QString& serie,
                               const QString& tipo) const;
    PedidoNFSe cancelar(const PrestadorNFSe& prestador, const QString& numeroNfse, int municipio,
                        const QString& codigoCancelamento, const std::optional<xml::SigningKey>& chave) const;
};

// The provider of that name ("BHISS", "ISSDigital", "Abaco", "IssDSF",
// "Prodam", "Recife"); nothing for a provider this version does not speak.
// versao: the layout version of a provider that speaks more than one
// (ConfiguracaoNFSe::versaoLayout); empty: its own.
std::unique_ptr<ProvedorServicoNFSe> criaProvedorServico(const QString& nome, const QString& versao = {});

} // namespace lavrix::invoices
