#pragma once
// Belo Horizonte's ABRASF 1.00 web service (interface `nfse`): SOAP 1.1,
// document/literal, each request element in the service namespace holding
// the header document (nfseCabecMsg) and the data document (nfseDadosMsg)
// as text, the answer's outputXML read back. SOAPAction: the service
// namespace + "/" + the operation. UTF-8 also in the HTTP header, TLS 1.2
// or later, the server's certificate verified, explicit connect and answer
// time-outs. The client certificate is handed over just before each post
// (the NFS-e screen's CertificadoConexao; the batch screen sends none).
//
// Installation settings (read by this subsystem only; addresses https://):
//   NFSeBH/NamespaceServico, NFSeBH/NamespaceAbrasf,
//   NFSeBH/EnderecoHomologacao, NFSeBH/EnderecoOficial, NFSeBH/Wsdl (a
//   local WSDL file, for GetNfse's WSDL flag), NFSeBH/ArquivoCA (extra trust
//   anchors), NFSeBH/TempoConexaoMs, NFSeBH/TempoRespostaMs, and
//   NFSeNovaLima/Endereco (shown by the city wizard).
#include "nfse_transmission/rules/falhanfse.h"
#include "platform/xml/xmlsignature.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace lavrix::nfse_transmission {

struct ConfiguracaoWsNFSe {
    QString namespaceServico;
    QString namespaceAbrasf;
    QString enderecoHomologacao;
    QString enderecoOficial;
    QString wsdl;
    QString enderecoNovaLima;
    QString arquivoCA;
    int tempoConexaoMs = 30000;
    int tempoRespostaMs = 120000;
};
ConfiguracaoWsNFSe LeConfiguracaoWsNFSe();

// A call that failed (address, connection, time-out, certificate, SOAP fault), with its message.
class FalhaWsNFSe : public FalhaNFSe {
public:
    using FalhaNFSe::FalhaNFSe;
};

// The message classes: every request is an `input`, every response an `output`.
struct input {
    QString nfseCabecMsg;
    QString nfseDadosMsg;
};
struct output {
    QString outputXML;
};
struct CancelarNfseRequest : input {};
struct ConsultarLoteRpsRequest : input {};
struct ConsultarNfseRequest : input {};
struct ConsultarNfsePorRpsRequest : input {};
struct ConsultarSituacaoLoteRpsRequest : input {};
struct RecepcionarLoteRpsRequest : input {};
struct GerarNfseRequest : input {};
struct CancelarNfseResponse : output {};
struct ConsultarLoteRpsResponse : output {};
struct ConsultarNfseResponse : output {};
struct ConsultarNfsePorRpsResponse : output {};
struct ConsultarSituacaoLoteRpsResponse : output {};
struct RecepcionarLoteRpsResponse : output {};
struct GerarNfseResponse : output {};

// The SOAP client of a screen: its address and what it does before each post.
struct ClienteSoapNFSe {
    QString url;
    // The client certificate of the connection (nothing: none is presented); may throw.
    std::function<std::optional<xml::SigningKey>()> antesDoEnvio;
};

// The header document of every call, on one line:
// <?xml version="1.0" encoding="UTF-8" ?><cabecalho xmlns="…" versao="1.00"><versaoDados>1.00</versaoDados></cabecalho>
QString CabecalhoNFSe();

class nfse {
public:
    explicit nfse(ClienteSoapNFSe cliente, ConfiguracaoWsNFSe configuracao = LeConfiguracaoWsNFSe());

    CancelarNfseResponse CancelarNfse(const CancelarNfseRequest& parameters);
    ConsultarLoteRpsResponse ConsultarLoteRps(const ConsultarLoteRpsRequest& parameters);
    ConsultarNfseResponse ConsultarNfse(const ConsultarNfseRequest& parameters);
    ConsultarNfsePorRpsResponse ConsultarNfsePorRps(const ConsultarNfsePorRpsRequest& parameters);
    ConsultarSituacaoLoteRpsResponse ConsultarSituacaoLoteRps(const ConsultarSituacaoLoteRpsRequest& parameters);
    RecepcionarLoteRpsResponse RecepcionarLoteRps(const RecepcionarLoteRpsRequest& parameters);
    GerarNfseResponse GerarNfse(const GerarNfseRequest& parameters);

    const ClienteSoapNFSe& cliente() const { return m_cliente; }

private:
    QString chama(const QString& operacao, const input& parameters);

    ClienteSoapNFSe m_cliente;
    ConfiguracaoWsNFSe m_configuracao;
};

// The interface bound to an address; an empty address takes the homologation
// address of the settings (with the WSDL flag: the service address of the
// WSDL file of the settings, service "NfseWSService", port "nfseSOAP").
// Without a client one is made. Throws FalhaWsNFSe when no address results.
std::unique_ptr<nfse> GetNfse(bool useWSDL, const QString& addr, const ClienteSoapNFSe& cliente = {});
// The same, an empty address replaced by the caller's default address.
std::unique_ptr<nfse> GetNfseUrl(bool useWSDL, const QString& addr, const ClienteSoapNFSe& cliente, const QString& padrao);

// The NFS-e screen's way of calling: any failure of the call (binding,
// connection, certificate, SOAP fault) raised again as
// FalhaWsNFSe("Erro : " + its message).
QString ChamadaTelaNFSe(const std::function<QString()>& chamada);

} // namespace lavrix::nfse_transmission
