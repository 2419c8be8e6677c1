/*
 * Turns a request's header and data documents into a SOAP post to the city's service and returns
 * the text of the answer's outputXML. GetNfse or GetNfseUrl settles the address and binds it, with
 * the settings read at that moment, into an nfse object. Its operation methods go through chama,
 * which checks the address, builds the envelope, asks the caller for the client certificate, posts
 * and hands the answer to saida. Failures found along the way are thrown as FalhaWsNFSe, and
 * ChamadaTelaNFSe adds the prefix the screen shows.
 */
#include "nfse_transmission/rules/wsnfse.h"

#include "core/routines/installation.h"
#include "invoices/nfse/limitesrespostanfse.h"
#include "platform/net/httpclient.h"
#include "platform/xml/xmldocument.h"
#include "platform/xml/xmlwriter.h"

#include <QFile>

namespace lavrix::nfse_transmission {

namespace wsnfsedetail {

QString texto(const char* chave, const QString& padrao)
{
    return core::InstallationSettings::value(QLatin1String(chave), padrao).toString().trimmed();
}

// Accepts only a whole number above zero; anything else falls back to padrao. With padrao 30000, a
// stored "abc", "0" or "-5" gives 30000, and "45000" gives 45000.
int milissegundos(const char* chave, int padrao)
{
    bool ok = false;
    const int valor = core::InstallationSettings::value(QLatin1String(chave), padrao).toInt(&ok);
    return ok && valor > 0 ? valor : padrao;
}

// Being noreturn lets enderecoDoWsdl and saida end in a call to it without a return value.
[[noreturn]] void falha(const QString& texto) { throw FalhaWsNFSe(texto); }

// The service address a local WSDL file names for the service and port.
QString enderecoDoWsdl(const QString& arquivo)
{
    QFile f(arquivo);
    if (arquivo.isEmpty() || !f.open(QIODevice::ReadOnly)) falha(QStringLiteral("Arquivo WSDL não encontrado: ") + arquivo);
    QString erro;
    const auto wsdl = xml::parseXml(f.readAll(), &erro);
    if (!wsdl) falha(QStringLiteral("Arquivo WSDL inválido: ") + erro);
    for (const xml::XmlElement* servico : wsdl->findAll(QStringLiteral("service"))) {
        if (servico->attributes.value(QStringLiteral("name")) != QStringLiteral("NfseWSService")) continue;
        for (const xml::XmlElement& porta : servico->children) {
            // Both the service and the port name must match. A matching port without an address
            // child does not end the search: the loops go on, and the failure below is raised only
            // once they are exhausted.
            if (porta.name != QStringLiteral("port") || porta.attributes.value(QStringLiteral("name")) != QStringLiteral("nfseSOAP"))
                continue;
            if (const xml::XmlElement* endereco = porta.child(QStringLiteral("address")))
                return endereco->attributes.value(QStringLiteral("location"));
        }
    }
    falha(QStringLiteral("O arquivo WSDL não contém o serviço NfseWSService/nfseSOAP."));
}

// The two documents go in as the text of their elements, not as child nodes, so the service
// receives each as one string. The three elements opened here are left for finish() to close.
QByteArray envelope(const QString& namespaceServico, const QString& elemento, const input& parametros)
{
    xml::XmlWriter w;
    w.startElement(QStringLiteral("soapenv:Envelope"));
    w.attribute(QStringLiteral("xmlns:soapenv"), QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/"));
    w.startElement(QStringLiteral("soapenv:Body"));
    w.startElement(QStringLiteral("ns:") + elemento);
    w.attribute(QStringLiteral("xmlns:ns"), namespaceServico);
    w.textElement(QStringLiteral("nfseCabecMsg"), parametros.nfseCabecMsg);
    w.textElement(QStringLiteral("nfseDadosMsg"), parametros.nfseDadosMsg);
    return w.finish();
}

// The answer's outputXML; a SOAP fault or an answer without one is a failure.
QString saida(const net::HttpResponse& resposta)
{
    QString erro;
    const auto soap = xml::parseXml(resposta.body, &erro);
    // The fault is looked for before the HTTP status, because SOAP 1.1 sends faults with status
    // 500: testing the status first would replace the city's reason with a bare code. A 500
    // holding a faultstring raises that text, a 500 without a fault raises the HTTP 500 message,
    // and a 200 whose body does not parse reaches the last line, which appends the parser's error.
    // An outputXML that is present but empty is returned as an empty string, not a failure.
    if (soap) {
        if (const xml::XmlElement* f = soap->find(QStringLiteral("Fault"))) {
            const QString motivo = f->childText(QStringLiteral("faultstring"));
            falha(motivo.isEmpty() ? f->childText(QStringLiteral("faultcode")) : motivo);
        }
        if (resposta.status == 200)
            if (const xml::XmlElement* s = soap->find(QStringLiteral("outputXML"))) return s->text;
    }
    if (resposta.status != 200) falha(QStringLiteral("A prefeitura respondeu com o código HTTP %1.").arg(resposta.status));
    falha(QStringLiteral("A resposta da prefeitura não contém outputXML") + (erro.isEmpty() ? QString() : QStringLiteral(": ") + erro));
}

} // namespace wsnfsedetail

ConfiguracaoWsNFSe LeConfiguracaoWsNFSe()
{
    using wsnfsedetail::texto;
    ConfiguracaoWsNFSe c;
    c.namespaceServico = texto("NFSeBH/NamespaceServico", QStringLiteral("http://ws.bhiss.pbh.gov.br"));
    c.namespaceAbrasf = texto("NFSeBH/NamespaceAbrasf", QStringLiteral("http://www.abrasf.org.br/nfse.xsd"));
    c.enderecoHomologacao = texto("NFSeBH/EnderecoHomologacao", QStringLiteral("https://bhisshomologa.pbh.gov.br/bhiss-ws/nfse"));
    c.enderecoOficial = texto("NFSeBH/EnderecoOficial", QStringLiteral("https://bhissdigital.pbh.gov.br/bhiss-ws/nfse"));
    c.wsdl = texto("NFSeBH/Wsdl", QString());
    c.enderecoNovaLima = texto("NFSeNovaLima/Endereco",
                               QStringLiteral("http://nfse.novalima.mg.gov.br/nfe/snissdigitalsvc.dll/wsdl/IuWebServiceIssDigital"));
    c.arquivoCA = texto("NFSeBH/ArquivoCA", QString());
    // The field's initial value in ConfiguracaoWsNFSe serves as the fallback, so the default
    // time-outs are kept in one place, the struct.
    c.tempoConexaoMs = wsnfsedetail::milissegundos("NFSeBH/TempoConexaoMs", c.tempoConexaoMs);
    c.tempoRespostaMs = wsnfsedetail::milissegundos("NFSeBH/TempoRespostaMs", c.tempoRespostaMs);
    return c;
}

QString CabecalhoNFSe()
{
    // The declaration is put in front by hand because its exact form, with a blank before the
    // closing mark, is part of the header document. trimmed() drops any line end at the edges of
    // the writer's text, keeping the result on one line.
    xml::XmlWriter w(false);
    w.startElement(QStringLiteral("cabecalho"), LeConfiguracaoWsNFSe().namespaceAbrasf);
    w.attribute(QStringLiteral("versao"), QStringLiteral("1.00"));
    w.textElement(QStringLiteral("versaoDados"), QStringLiteral("1.00"));
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>") + QString::fromUtf8(w.finish()).trimmed();
}

nfse::nfse(ClienteSoapNFSe cliente, ConfiguracaoWsNFSe configuracao)
    : m_cliente(std::move(cliente)), m_configuracao(std::move(configuracao))
{
}

// The address is checked before the certificate is requested, so a refused address never triggers
// antesDoEnvio. The https test runs on the untrimmed text: an address with a leading blank is
// refused too.
QString nfse::chama(const QString& operacao, const input& parameters)
{
    using wsnfsedetail::falha;
    const QString& url = m_cliente.url;
    if (url.trimmed().isEmpty()) falha(QStringLiteral("Endereço do serviço de NFS-e não informado."));
    if (!url.startsWith(QStringLiteral("https://"), Qt::CaseInsensitive))
        falha(QStringLiteral("Endereço do serviço de NFS-e sem https: ") + url);
    net::HttpRequest pedido;
    pedido.method = "POST";
    pedido.url = url;
    pedido.headers = {{"Content-Type", "text/xml; charset=UTF-8"}};
    pedido.body = wsnfsedetail::envelope(m_configuracao.namespaceServico, operacao + QStringLiteral("Request"), parameters);
    pedido.soapAction = (m_configuracao.namespaceServico + QLatin1Char('/') + operacao).toUtf8();
    pedido.connectTimeoutMs = m_configuracao.tempoConexaoMs;
    pedido.sendTimeoutMs = pedido.receiveTimeoutMs = m_configuracao.tempoRespostaMs;
    // A server that takes the request and never answers ends here too.
    pedido.totalTimeoutMs = m_configuracao.tempoConexaoMs + m_configuracao.tempoRespostaMs;
    pedido.caFile = m_configuracao.arquivoCA;
    pedido.maxBodyBytes = invoices::kTamanhoMaximoRespostaNFSe;
    // Runs as the last step before the post. If it returns nothing, the request goes out without a
    // client certificate; if it throws, nothing is sent and the exception leaves chama unchanged.
    if (m_cliente.antesDoEnvio) {
        if (const std::optional<xml::SigningKey> chave = m_cliente.antesDoEnvio()) {
            pedido.clientCertificatePem = chave->certificatePem;
            pedido.clientKeyPem = chave->privateKeyPem;
        }
    }
    const net::HttpResponse resposta = net::httpExchange(pedido);
    // Tested ahead of completed so that an oversized answer gets its own message instead of the
    // general connection error.
    if (resposta.tooLarge) falha(invoices::MensagemRespostaGrandeNFSe());
    if (!resposta.completed)
        falha(resposta.timedOut ? QStringLiteral("Tempo de espera esgotado na comunicação com a prefeitura (%1).").arg(resposta.error)
                                : resposta.error);
    return wsnfsedetail::saida(resposta);
}

// One name yields the method, its request and response types and the operation text sent to the
// service, so it must be spelled exactly as the service spells the operation. A new operation also
// needs its two structs and its declaration in the header.
#define LAVRIX_OPERACAO_NFSE(nome)                                                                                                \
    nome##Response nfse::nome(const nome##Request& parameters)                                                                    \
    {                                                                                                                             \
        nome##Response r;                                                                                                         \
        r.outputXML = chama(QStringLiteral(#nome), parameters);                                                                   \
        return r;                                                                                                                 \
    }
LAVRIX_OPERACAO_NFSE(CancelarNfse)
LAVRIX_OPERACAO_NFSE(ConsultarLoteRps)
LAVRIX_OPERACAO_NFSE(ConsultarNfse)
LAVRIX_OPERACAO_NFSE(ConsultarNfsePorRps)
LAVRIX_OPERACAO_NFSE(ConsultarSituacaoLoteRps)
LAVRIX_OPERACAO_NFSE(RecepcionarLoteRps)
LAVRIX_OPERACAO_NFSE(GerarNfse)
#undef LAVRIX_OPERACAO_NFSE

std::unique_ptr<nfse> GetNfseUrl(bool useWSDL, const QString& addr, const ClienteSoapNFSe& cliente, const QString& padrao)
{
    const ConfiguracaoWsNFSe configuracao = LeConfiguracaoWsNFSe();
    ClienteSoapNFSe c = cliente;
    // An explicit address wins even when useWSDL is set, and the WSDL file is then not opened.
    // Whatever url the caller's client already held is replaced in all three cases; its
    // antesDoEnvio is kept.
    if (!addr.isEmpty()) c.url = addr;
    else if (useWSDL) c.url = wsnfsedetail::enderecoDoWsdl(configuracao.wsdl);
    else c.url = padrao;
    return std::make_unique<nfse>(std::move(c), configuracao);
}

std::unique_ptr<nfse> GetNfse(bool useWSDL, const QString& addr, const ClienteSoapNFSe& cliente)
{
    return GetNfseUrl(useWSDL, addr, cliente, LeConfiguracaoWsNFSe().enderecoHomologacao);
}

QString ChamadaTelaNFSe(const std::function<QString()>& chamada)
{
    try {
        return chamada();
    } catch (const FalhaNFSe& e) {
        throw FalhaWsNFSe(QStringLiteral("Erro : ") + e.texto());
    } catch (const std::exception& e) {
        throw FalhaWsNFSe(QStringLiteral("Erro : ") + QString::fromUtf8(e.what()));
    }
}

} // namespace lavrix::nfse_transmission
