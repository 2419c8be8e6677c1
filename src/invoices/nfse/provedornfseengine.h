#pragma once
// A city hall's NFS-e web service as the engine speaks to it: each
// provider builds its requests (documents, signatures where the
// configuration asks, the SOAP envelope and action) and reads its answers.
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

    // key: the certificate that signs (nothing: the configuration signs nothing).
    virtual PedidoNFSe enviarLote(const LoteNFSe& lote, const ConfiguracaoNFSe& cfg,
                                  const std::optional<xml::SigningKey>& chave) const = 0;
    virtual PedidoNFSe consultarLote(const PrestadorNFSe& prestador, const QString& protocolo) const = 0;
    virtual PedidoNFSe consultarPorRps(const PrestadorNFSe& prestador, const QString& numero, const QString& serie,
                                       const QString& tipo) const = 0;
    virtual PedidoNFSe cancelar(const PrestadorNFSe& prestador, const QString& numeroNfse, int municipio,
                                const QString& codigoCancelamento, const std::optional<xml::SigningKey>& chave) const = 0;
    // Reads the SOAP answer of the operation; throws ErroNFSe when it is
    // not a well-formed answer of the provider.
    virtual RespostaNFSe leResposta(const QString& operacao, const QByteArray& resposta) const = 0;
};

// The provider of that name; nothing for a provider this version does not speak.
std::unique_ptr<ProvedorServicoNFSe> criaProvedorServico(const QString& nome);

} // namespace lavrix::invoices
