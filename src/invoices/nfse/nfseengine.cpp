#include "invoices/nfse/nfseengine.h"

#include "core/routines/installation.h"
#include "core/serviceregistry.h"
#include "invoices/nfse/provedornfseengine.h"
#include "platform/crypto/pkcs12.h"
#include "platform/net/httpclient.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace lavrix::invoices {

namespace enginedetail {

std::unique_ptr<ProvedorServicoNFSe> provedorDe(const ConfiguracaoNFSe& cfg)
{
    auto p = criaProvedorServico(cfg.provedor);
    if (!p)
        throw ErroNFSe(QStringLiteral("O provedor de NFS-e \"%1\" não está disponível nesta versão do Lavrix.").arg(cfg.provedor));
    return p;
}

std::optional<xml::SigningKey> chaveDe(const ConfiguracaoNFSe& cfg)
{
    if (cfg.certificado.arquivo.isEmpty()) return std::nullopt;
    QString erro;
    const auto cert = crypto::readPkcs12File(cfg.certificado.arquivo, cfg.certificado.senha, &erro);
    if (!cert) throw ErroNFSe(erro);
    return xml::SigningKey{cert->certificatePem, cert->privateKeyPem};
}

} // namespace enginedetail

QString NfseEngine::enderecoServico() const
{
    const QString chave = QStringLiteral("NFSe/%1_%2")
                              .arg(configuracao.provedor, configuracao.ambiente == AmbienteNFSe::Homologacao
                                                              ? QStringLiteral("Homologacao")
                                                              : QStringLiteral("Producao"));
    const QString endereco = core::InstallationSettings::value(chave).toString().trimmed();
    if (!endereco.startsWith(QStringLiteral("https://"), Qt::CaseInsensitive))
        throw ErroNFSe(QStringLiteral("Endereço do serviço de NFS-e não configurado ou sem https: ") + chave);
    return endereco;
}

QByteArray NfseEngine::mascaraSegredos(const QByteArray& xml)
{
    static const QRegularExpression segredo(
        QStringLiteral("(<(?:[A-Za-z_][\\w.-]*:)?(Senha|FraseSecreta)(?:\\s[^>]*)?>)([^<]*)(</(?:[A-Za-z_][\\w.-]*:)?\\2\\s*>)"));
    QString texto = QString::fromUtf8(xml);
    texto.replace(segredo, QStringLiteral("\\1********\\4"));
    return texto.toUtf8();
}

void NfseEngine::salvaTroca(const QString& operacao, const QString& sufixo, const QByteArray& conteudo) const
{
    if (!configuracao.salvarGeral || configuracao.pastaLog.isEmpty()) return;
    QDir().mkpath(configuracao.pastaLog);
    const QString nome = relogio->now().toString(QStringLiteral("yyyyMMddhhmmsszzz")) + QLatin1Char('-') + operacao +
                         QLatin1Char('-') + sufixo + QStringLiteral(".xml");
    QFile f(QDir(configuracao.pastaLog).filePath(nome));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(mascaraSegredos(conteudo));
}

TrocaNFSe NfseEngine::troca(const QString& operacao, const QString& url, const QByteArray& soapAction, const QByteArray& envelope)
{
    if (!url.startsWith(QStringLiteral("https://"), Qt::CaseInsensitive))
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
    if (const auto chave = enginedetail::chaveDe(configuracao)) {
        pedido.clientCertificatePem = chave->certificatePem;
        pedido.clientKeyPem = chave->privateKeyPem;
    }
    salvaTroca(operacao, QStringLiteral("env"), envelope);
    const net::HttpResponse resposta = net::httpExchange(pedido);
    TrocaNFSe t;
    t.concluida = resposta.completed;
    t.enviado = resposta.bodySent;
    t.status = resposta.status;
    t.resposta = resposta.body;
    t.erro = resposta.error;
    estadoProcesso = t.enviado ? QStringLiteral("enviado") : QStringLiteral("nao enviado");
    if (t.concluida) salvaTroca(operacao, QStringLiteral("ret"), t.resposta);
    return t;
}


RespostaNFSe NfseEngine::executa(const PedidoNFSe& pedido)
{
    const TrocaNFSe t = troca(pedido.operacao, enderecoServico(), pedido.soapAction, pedido.envelope);
    if (!t.concluida)
        throw ErroNFSe(QStringLiteral("Falha na comunicação com a prefeitura (%1): %2").arg(pedido.operacao, t.erro));
    return enginedetail::provedorDe(configuracao)->leResposta(pedido.operacao, t.resposta);
}

RespostaNFSe NfseEngine::enviarLote(const LoteNFSe& lote)
{
    const auto provedor = enginedetail::provedorDe(configuracao);
    const bool assina = configuracao.assinaLote || configuracao.assinaRps;
    return executa(provedor->enviarLote(lote, configuracao, assina ? enginedetail::chaveDe(configuracao) : std::nullopt));
}

RespostaNFSe NfseEngine::consultarLote(const PrestadorNFSe& prestador, const QString& protocolo)
{
    return executa(enginedetail::provedorDe(configuracao)->consultarLote(prestador, protocolo));
}

RespostaNFSe NfseEngine::consultarPorRps(const PrestadorNFSe& prestador, const QString& numero, const QString& serie,
                                         const QString& tipo)
{
    return executa(enginedetail::provedorDe(configuracao)->consultarPorRps(prestador, numero, serie, tipo));
}

RespostaNFSe NfseEngine::cancelar(const PrestadorNFSe& prestador, const QString& numeroNfse, const QString& codigoCancelamento)
{
    const auto provedor = enginedetail::provedorDe(configuracao);
    return executa(provedor->cancelar(prestador, numeroNfse, configuracao.municipio, codigoCancelamento,
                                      enginedetail::chaveDe(configuracao)));
}

NfseEngine& motorNFSe() { return core::requireService<NfseEngine>(); }

} // namespace lavrix::invoices
