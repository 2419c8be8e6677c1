/*
 * Carries out the NFS-e operations against a city hall's web service. Each operation creates the
 * configured provider, has it build the request with the certificate's key, and passes it to
 * executa, which checks the schema, finds the address, posts through troca and has the provider
 * read the answer. Failures along the way are thrown as exceptions, and estadoProcesso records
 * whether the request body left, which a caller needs to know after a failure. Addresses come from
 * the installation settings first and from a built-in table second. Both directions can be logged,
 * with passwords masked.
 */
#include "invoices/nfse/nfseengine.h"

#include "core/routines/installation.h"
#include "core/serviceregistry.h"
#include "invoices/nfse/limitesrespostanfse.h"
#include "invoices/nfse/provedornfseengine.h"
#include "platform/crypto/pkcs12.h"
#include "platform/net/httpclient.h"
#include "platform/xml/xmlschema.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>

namespace lavrix::invoices {

namespace enginedetail {

// Never returns null: an unknown combination of provider and layout version throws, so the
// operations use the result unchecked.
std::unique_ptr<ProvedorServicoNFSe> provedorDe(const ConfiguracaoNFSe& cfg)
{
    auto p = criaProvedorServico(cfg.provedor, cfg.versaoLayout);
    if (!p)
        throw ErroNFSe(QStringLiteral("O provedor de NFS-e \"%1\" não está disponível nesta versão do Lavrix.").arg(cfg.provedor));
    return p;
}

// No certificate file configured is not an error and gives nullopt; a configured one that cannot
// be read throws. The file is read on each call, so an operation reads it once to build the
// request and again in troca.
std::optional<xml::SigningKey> chaveDe(const ConfiguracaoNFSe& cfg)
{
    if (cfg.certificado.arquivo.isEmpty()) return std::nullopt;
    QString erro;
    const auto cert = crypto::readPkcs12File(cfg.certificado.arquivo, cfg.certificado.senha, &erro);
    if (!cert) throw ErroCertificadoNFSe(erro);
    return xml::SigningKey{cert->certificatePem, cert->privateKeyPem};
}

// The installation's folder of the provider's published schemas.
QString pastaSchemasInstalacao(const ConfiguracaoNFSe& cfg)
{
    // The closing slash matters, as arquivoSchema appends the schema's name directly.
    return QDir(core::InstallationSettings::folder()).filePath(QStringLiteral("Schemas/") + cfg.provedor) + QLatin1Char('/');
}

// The schema file: in the configuration's folder, else (a folder set for
// another program's schemas, Nova Lima's parameter) in the installation's
// Schemas/<provider>/; the configuration's path when neither holds it.
QString arquivoSchema(const ConfiguracaoNFSe& cfg, const QString& schema)
{
    const QString instalacao = pastaSchemasInstalacao(cfg) + schema;
    if (cfg.pastaSchemas.isEmpty()) return instalacao;
    const QString configurado = QDir(cfg.pastaSchemas).absolutePath() + QLatin1Char('/') + schema;
    // The condition is the whole "exists or not exists" part. The installation's file is chosen in
    // one case only: the configured folder lacks the schema and the installation has it. If both
    // lack it, the configured path is returned, so the error in validaDocumento names the folder
    // the user set.
    return QFile::exists(configurado) || !QFile::exists(instalacao) ? configurado : instalacao;
}

// Every document is checked against the provider's published schema before
// it leaves; a schema error fails the operation with the schema's messages.
void validaDocumento(const ProvedorServicoNFSe& provedor, const ConfiguracaoNFSe& cfg, const PedidoNFSe& pedido)
{
    const QString schema = provedor.schemaPedido(pedido.operacao);
    // An empty name means the provider gives no schema for this operation, and the document goes
    // on unchecked.
    if (schema.isEmpty()) return;
    const QString arquivo = arquivoSchema(cfg, schema);
    // A named schema that is missing on disk stops the operation instead of letting the document
    // leave without its check.
    if (!QFile::exists(arquivo)) throw ErroNFSe(QStringLiteral("Schema do provedor de NFS-e não encontrado: ") + arquivo);
    const QStringList erros = xml::validateAgainstSchema(pedido.documento, arquivo);
    if (!erros.isEmpty())
        throw ErroNFSe(QStringLiteral("Falha na validação dos dados do documento (%1):\n").arg(pedido.operacao) +
                       erros.join(QLatin1Char('\n')));
}

// https always; plain http only where the configuration allows it.
bool enderecoAceito(const QString& url, bool permiteHttp)
{
    // An empty address fails this test as well, and enderecoServico relies on that to report one
    // that was not configured.
    return url.startsWith(QStringLiteral("https://"), Qt::CaseInsensitive) ||
           (permiteHttp && url.startsWith(QStringLiteral("http://"), Qt::CaseInsensitive));
}

} // namespace enginedetail

// An empty result means the lot may go. Exactly kMaximoRpsLote RPS are accepted; one more is
// refused, as is an empty lot.
QString MensagemLoteNFSe(qsizetype quantidade)
{
    if (quantidade <= 0) return QStringLiteral("ERRO: Nenhum RPS adicionado ao lote.");
    if (quantidade > kMaximoRpsLote)
        return QStringLiteral("ERRO: Conjunto de RPS transmitidos (máximo de %1 RPS) excedido. Quantidade atual: %2")
            .arg(kMaximoRpsLote)
            .arg(quantidade);
    return {};
}

// Builds the keys from the most specific to the most general. Provider IssDSF, municipality
// 3509502, production and an operation X give NFSe/IssDSF_Producao_X, NFSe/IssDSF_3509502_Producao
// and NFSe/IssDSF_Producao. The last is added in every case, so the list is never empty.
QStringList NfseEngine::chavesEndereco(const QString& operacao) const
{
    const QString ambiente =
        configuracao.ambiente == AmbienteNFSe::Homologacao ? QStringLiteral("Homologacao") : QStringLiteral("Producao");
    const QString p = QStringLiteral("NFSe/") + configuracao.provedor + QLatin1Char('_');
    QStringList chaves;
    if (!operacao.isEmpty()) chaves << p + ambiente + QLatin1Char('_') + operacao;
    if (configuracao.municipio > 0) chaves << p + QString::number(configuracao.municipio) + QLatin1Char('_') + ambiente;
    chaves << p + ambiente;
    return chaves;
}

// All the keys are tried in the settings before any is tried in the published table, so even a
// general address set by the installation wins over a published one for the municipality.
QString NfseEngine::enderecoServico(const QString& operacao) const
{
    const QStringList chaves = chavesEndereco(operacao);
    QString endereco;
    for (const QString& chave : chaves) {
        endereco = core::InstallationSettings::value(chave).toString().trimmed();
        if (!endereco.isEmpty()) break;
    }
    if (endereco.isEmpty())
        for (const QString& chave : chaves) {
            endereco = EnderecoPublicadoNFSe(chave);
            if (!endereco.isEmpty()) break;
        }
    // Reached also with nothing found; the message names the general key, which chavesEndereco
    // always puts last.
    if (!enginedetail::enderecoAceito(endereco, configuracao.permiteHttp))
        throw ErroNFSe(QStringLiteral("Endereço do serviço de NFS-e não configurado ou sem https: ") + chaves.last());
    return endereco;
}

QString EnderecoPublicadoNFSe(const QString& chave)
{
    // The addresses the city halls publish, for an installation that has not
    // set its own; the same keys in the installation settings replace them.
    static const QMap<QString, QString> publicados{
        {QStringLiteral("NFSe/BHISS_Producao"), QStringLiteral("https://bhissdigital.pbh.gov.br/bhiss-ws/nfse")},
        {QStringLiteral("NFSe/BHISS_Homologacao"), QStringLiteral("https://bhisshomologa.pbh.gov.br/bhiss-ws/nfse")},
        {QStringLiteral("NFSe/Prodam_Producao"), QStringLiteral("https://nfe.prefeitura.sp.gov.br/ws/lotenfe.asmx")},
        // São Paulo has no homologation service: its test operation runs on production.
        {QStringLiteral("NFSe/Prodam_Homologacao"), QStringLiteral("https://nfe.prefeitura.sp.gov.br/ws/lotenfe.asmx")},
        {QStringLiteral("NFSe/Recife_Producao"), QStringLiteral("https://nfse.recife.pe.gov.br/WSNacional/nfse_v01.asmx")},
        {QStringLiteral("NFSe/IssDSF_3509502_Producao"), QStringLiteral("https://issdigital.campinas.sp.gov.br/WsNFe2/LoteRps.jws")},
        {QStringLiteral("NFSe/IssDSF_3552205_Producao"), QStringLiteral("https://issdigital.sorocaba.sp.gov.br/WsNFe2/LoteRps.jws")},
        {QStringLiteral("NFSe/IssDSF_3170206_Producao"), QStringLiteral("https://udigital.uberlandia.mg.gov.br/WsNFe2/LoteRps.jws")},
        {QStringLiteral("NFSe/IssDSF_5002704_Producao"), QStringLiteral("https://issdigital.pmcg.ms.gov.br/WsNFe2/LoteRps.jws")},
    };
    // A key outside the table gives an empty string. IssDSF has entries only by municipality, so
    // its general key finds nothing here.
    return publicados.value(chave);
}

// Replaces the content of Senha and FraseSecreta, with or without a namespace prefix, and keeps
// the tags: <Senha>abc</Senha> becomes <Senha>********</Senha>. The fixed number of asterisks does
// not show the length.
QByteArray NfseEngine::mascaraSegredos(const QByteArray& xml)
{
    // The \2 in the closing tag requires the same element name as the opening one, and groups 1
    // and 4 are the tags put back by the replacement.
    static const QRegularExpression segredo(
        QStringLiteral("(<(?:[A-Za-z_][\\w.-]*:)?(Senha|FraseSecreta)(?:\\s[^>]*)?>)([^<]*)(</(?:[A-Za-z_][\\w.-]*:)?\\2\\s*>)"));
    // The same inside an envelope that carries the document as escaped text.
    static const QRegularExpression escapado(
        QStringLiteral("(&lt;(?:[A-Za-z_][\\w.-]*:)?(Senha|FraseSecreta)(?:\\s(?:(?!&gt;).)*)?&gt;)(.*?)(&lt;/(?:[A-Za-z_][\\w.-]*:)?\\2\\s*&gt;)"),
        QRegularExpression::DotMatchesEverythingOption);
    // The text is decoded as UTF-8 for the patterns, so bytes in another encoding may change in
    // the log copy; the exchange itself keeps the original bytes.
    QString texto = QString::fromUtf8(xml);
    texto.replace(segredo, QStringLiteral("\\1********\\4"));
    texto.replace(escapado, QStringLiteral("\\1********\\4"));
    return texto.toUtf8();
}

// Logging is optional and must not stop an exchange: when it is switched off, has no folder or
// cannot open the file, this returns without an error.
void NfseEngine::salvaTroca(const QString& operacao, const QString& sufixo, const QByteArray& conteudo) const
{
    if (!configuracao.salvarGeral || configuracao.pastaLog.isEmpty()) return;
    QDir().mkpath(configuracao.pastaLog);
    // The time down to the millisecond leads the name, so files sort by moment, as in
    // 20240131093005123-X-env.xml for an operation X. Should two names coincide, the later content
    // replaces the earlier.
    const QString nome = relogio->now().toString(QStringLiteral("yyyyMMddhhmmsszzz")) + QLatin1Char('-') + operacao +
                         QLatin1Char('-') + sufixo + QStringLiteral(".xml");
    QFile f(QDir(configuracao.pastaLog).filePath(nome));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(mascaraSegredos(conteudo));
}

// One POST and its outcome. Communication failures come back in the result for the caller to
// judge; only a refused address or an unreadable certificate throws, and both do so before
// anything is sent.
TrocaNFSe NfseEngine::troca(const QString& operacao, const QString& url, const QByteArray& soapAction, const QByteArray& envelope)
{
    // The url is a parameter and need not come from enderecoServico, so the rule on https is
    // applied here too.
    if (!enginedetail::enderecoAceito(url, configuracao.permiteHttp))
        throw ErroNFSe(QStringLiteral("O endereço do serviço de NFS-e deve usar https: ") + url);
    net::HttpRequest pedido;
    pedido.method = "POST";
    pedido.url = url;
    pedido.body = envelope;
    pedido.soapAction = soapAction;
    pedido.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("text/xml; charset=utf-8")));
    pedido.allowLegacyTls = tlsLegado;
    pedido.caFile = arquivoCA;
    pedido.connectTimeoutMs = pedido.sendTimeoutMs = pedido.receiveTimeoutMs = tempoLimiteMs;
    // Bounds what is held in memory from an answer; going over it is reported through tooLarge
    // below.
    pedido.maxBodyBytes = kTamanhoMaximoRespostaNFSe;
    if (const auto chave = enginedetail::chaveDe(configuracao)) {
        pedido.clientCertificatePem = chave->certificatePem;
        pedido.clientKeyPem = chave->privateKeyPem;
    }
    // Saved before the exchange, so the request is on record even when no answer comes.
    salvaTroca(operacao, QStringLiteral("env"), envelope);
    const net::HttpResponse resposta = net::httpExchange(pedido);
    TrocaNFSe t;
    t.concluida = resposta.completed;
    t.enviado = resposta.bodySent;
    t.status = resposta.status;
    t.resposta = resposta.body;
    // An answer over the limit gets its own message in place of the transport's error text.
    t.erro = resposta.tooLarge ? MensagemRespostaGrandeNFSe() : resposta.error;
    // Follows bodySent and not completed: a request that left but got no answer counts as
    // "enviado", since the city hall may have processed it.
    estadoProcesso = t.enviado ? QStringLiteral("enviado") : QStringLiteral("nao enviado");
    if (t.concluida) salvaTroca(operacao, QStringLiteral("ret"), t.resposta);
    return t;
}


// The common path of all operations. Schema and address are settled before the post, so a failure
// in either leaves estadoProcesso empty, while a failed post leaves one of the two texts set by
// troca.
RespostaNFSe NfseEngine::executa(const ProvedorServicoNFSe& provedor, const PedidoNFSe& pedido)
{
    estadoProcesso.clear();  // nothing has left for this operation yet
    enginedetail::validaDocumento(provedor, configuracao, pedido);
    const TrocaNFSe t = troca(pedido.operacao, enderecoServico(pedido.operacao), pedido.soapAction, pedido.envelope);
    if (!t.concluida)
        throw ErroNFSe(QStringLiteral("Falha na comunicação com a prefeitura (%1): %2").arg(pedido.operacao, t.erro));
    // Only 404 is singled out. Other statuses go on to the provider's reader, because SOAP
    // services send their faults with status 500 and a body worth reading.
    if (t.status == 404)
        throw ErroNFSe(QStringLiteral("Falha na comunicação com a prefeitura (%1): Not Found (404)").arg(pedido.operacao));
    RespostaNFSe r = provedor.leResposta(pedido.operacao, t.resposta);
    // Checked before the answer is handed over, so callers never get a value too long for its
    // column. The request has already been sent by then, and estadoProcesso still says so.
    const QString foraDaColuna = ValorForaDaColunaNFSe(r);
    if (!foraDaColuna.isEmpty()) throw ErroNFSe(foraDaColuna);
    return r;
}

// The size of the lot is checked first, before the provider is created or the certificate read.
// The provider also receives the configuration here, which the other operations do not pass.
RespostaNFSe NfseEngine::enviarLote(const LoteNFSe& lote)
{
    const QString erroLote = MensagemLoteNFSe(lote.rps.size());
    if (!erroLote.isEmpty()) throw ErroNFSe(erroLote);
    const auto provedor = enginedetail::provedorDe(configuracao);
    return executa(*provedor, provedor->enviarLote(lote, configuracao, enginedetail::chaveDe(configuracao)));
}

RespostaNFSe NfseEngine::consultarLote(const PedidoConsultaLoteNFSe& consulta)
{
    const auto provedor = enginedetail::provedorDe(configuracao);
    return executa(*provedor, provedor->consultarLote(consulta, enginedetail::chaveDe(configuracao)));
}

RespostaNFSe NfseEngine::consultarPorRps(const ConsultaRpsNFSe& consulta)
{
    const auto provedor = enginedetail::provedorDe(configuracao);
    return executa(*provedor, provedor->consultarPorRps(consulta, enginedetail::chaveDe(configuracao)));
}

RespostaNFSe NfseEngine::cancelar(const CancelamentoNFSe& pedido)
{
    const auto provedor = enginedetail::provedorDe(configuracao);
    return executa(*provedor, provedor->cancelar(pedido, enginedetail::chaveDe(configuracao)));
}

// Shorthand for a consultation by protocol alone; the remaining fields of the request keep their
// defaults.
RespostaNFSe NfseEngine::consultarLote(const PrestadorNFSe& prestador, const QString& protocolo)
{
    PedidoConsultaLoteNFSe c;
    c.prestador = prestador;
    c.protocolo = protocolo;
    return consultarLote(c);
}

RespostaNFSe NfseEngine::consultarPorRps(const PrestadorNFSe& prestador, const QString& numero, const QString& serie,
                                         const QString& tipo)
{
    ConsultaRpsNFSe c;
    c.prestador = prestador;
    c.numero = numero;
    c.serie = serie;
    c.tipo = tipo;
    return consultarPorRps(c);
}

// The municipality is not a parameter: it comes from the engine's configuration, which must
// therefore be that of the issuer's unit before the call.
RespostaNFSe NfseEngine::cancelar(const PrestadorNFSe& prestador, const QString& numeroNfse, const QString& codigoCancelamento)
{
    CancelamentoNFSe c;
    c.prestador = prestador;
    c.numeroNfse = numeroNfse;
    c.municipio = configuracao.municipio;
    c.codigoCancelamento = codigoCancelamento;
    return cancelar(c);
}

// Returns a reference to the engine held by the service registry, so callers share its
// configuration and its estadoProcesso.
NfseEngine& motorNFSe() { return core::requireService<NfseEngine>(); }

} // namespace lavrix::invoices
