#include "publications/providers/tpublicador.h"

#include "core/routines/installation.h"

#include <QUrl>

namespace lavrix::publications {

namespace {

const QByteArray kUserAgent =
    "Mozilla/4.0 (compatible; MSIE 7.0; Windows NT 6.0; Acoo Browser; GTB5; Mozilla/4.0 (compatible; MSIE 6.0; "
    "Windows NT 5.1; SV1) ; Maxthon; InfoPath.1; .NET CLR 3.5.30729; .NET CLR 3.0.30618)";

net::HttpRequest pedido(const TransportePublicador& t, const QString& url)
{
    net::HttpRequest r;
    r.url = url;
    r.user = t.usuario;
    r.password = t.senha;
    r.connectTimeoutMs = r.sendTimeoutMs = r.receiveTimeoutMs = t.timeoutMs;
    r.caFile = t.caFile;
    return r;
}

// The answer of a completed exchange with a 2xx status; otherwise the error text.
void respostaOuErro(const net::HttpResponse& h, QString& resposta, QString& erro)
{
    if (!h.completed)
        erro = h.error;
    else if (h.status < 200 || h.status > 299)
        erro = TPublicador::MensagemStatus(h.status, h.body);
    else
        resposta = QString::fromUtf8(h.body);
}

} // namespace

QString TPublicador::RecusaHttp(const TransportePublicador& t)
{
    const bool credenciado = t.credenciado || !t.usuario.isEmpty() || !t.senha.isEmpty();
    if (!credenciado || t.permiteHttp) return {};
    if (QUrl(t.url).scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0) return {};
    return QStringLiteral("O endereço do serviço não usa HTTPS; dados de acesso não são enviados sem criptografia. "
                          "Corrija o endereço nas configurações da instalação.");
}

QString TPublicador::MensagemStatus(int codigo, const QByteArray& corpo)
{
    QString m = QStringLiteral("Erro HTTP %1").arg(codigo);
    const QString texto = QString::fromUtf8(corpo).trimmed();
    if (!texto.isEmpty()) m += QStringLiteral(" - ") + texto.left(2000);
    return m;
}

bool TPublicador::ErroProtocolo(int codigo) { return codigo != 401 && (codigo < 200 || codigo > 299); }

TPublicador::Resultado TPublicador::ResultadoGet(bool erroProtocolo, int codigo, const QString& corpo)
{
    if (!erroProtocolo) {
        if (codigo == 401) return {QStringLiteral("[{\"code\":401,\"msg\":\"Unauthorized\"}]"), {}};
        return {corpo, {}};
    }
    if (codigo == 200) return {{}, corpo};
    if (codigo == 400) return {corpo, {}};
    return {QString::number(codigo), corpo};
}

void TPublicador::ExecutaGet(const TransportePublicador& cliente, const QString& url, QString& resposta, QString& erro)
{
    erro.clear();
    TransportePublicador t = cliente;
    t.url = url;
    const QString recusa = RecusaHttp(t);
    if (!recusa.isEmpty()) {
        resposta.clear();
        erro = recusa;
        return;
    }
    net::HttpRequest r = pedido(t, url);
    r.headers = {{"User-Agent", kUserAgent}, {"Accept", "application/json"}, {"Content-Type", "application/json"}};
    const net::HttpResponse h = net::httpExchange(r);
    if (!h.completed) throw ErroTransporte(h.error);
    const Resultado m = ResultadoGet(ErroProtocolo(h.status), h.status, QString::fromUtf8(h.body));
    resposta = m.resposta;
    erro = m.erro;
}

void TPublicador::ExecutaGetReqResp(const TransportePublicador& t, QString& resposta, QString& erro)
{
    erro.clear();
    resposta.clear();
    erro = RecusaHttp(t);
    if (!erro.isEmpty()) return;
    net::HttpRequest r = pedido(t, t.url);
    r.headers = {{"Content-Type", "text/xml; charset=utf-8"}};
    respostaOuErro(net::httpExchange(r), resposta, erro);
}

QByteArray TPublicador::AntesDoPost(const QString& tipo)
{
    if (tipo == QLatin1String("xml")) return "Content-Type: application/xml; charset=utf-8";
    if (tipo == QLatin1String("json")) return "Content-Type: application/json; charset=utf-8";
    return "Content-Type: text/html; charset=utf-8";
}

void TPublicador::ExecutaPost(const TransportePublicador& t, const QString& tipo, const QString& corpo, QString& resposta,
                              QString& erro)
{
    erro.clear();
    resposta.clear();
    m_tipoConteudo = tipo;
    erro = RecusaHttp(t);
    if (!erro.isEmpty()) return;
    net::HttpRequest r = pedido(t, t.url);
    r.method = "POST";
    const QByteArray linha = AntesDoPost(tipo);
    const qsizetype dois = linha.indexOf(':');
    r.headers = {{linha.left(dois), linha.mid(dois + 1).trimmed()}};
    r.body = corpo.toUtf8();
    respostaOuErro(net::httpExchange(r), resposta, erro);
}

namespace enderecos {

QString Endereco(const QString& provedor)
{
    static const QHash<QString, QString> padrao = {
        {QStringLiteral("Snap"), QStringLiteral("https://api.snap.com.br")},
        {QStringLiteral("AASP"), QStringLiteral("https://intimacaoapi.aasp.org.br")},
        {QStringLiteral("AASPHomologacao"), QStringLiteral("https://intimacaoapi-homologacao.aasp.org.br")},
        {QStringLiteral("PubOnline"), QStringLiteral("https://www.publicacoesonline.com.br")},
        {QStringLiteral("Kurier"), QStringLiteral("https://www.kurierservicos.com.br")},
        {QStringLiteral("RodOdu"), QStringLiteral("https://www.rododu.com.br")},
        {QStringLiteral("Advise"), QStringLiteral("https://www.advise.com.br")},
    };
    QString v = core::InstallationSettings::value(QStringLiteral("Publicacoes/") + provedor + QStringLiteral("Url"),
                                                  padrao.value(provedor))
                    .toString()
                    .trimmed();
    while (v.endsWith(QLatin1Char('/'))) v.chop(1);
    return v;
}

QString NamespaceRodOdu()
{
    return core::InstallationSettings::value(QStringLiteral("Publicacoes/RodOduNamespace"), QStringLiteral("http://tempuri.org/"))
        .toString();
}

bool PermiteHttp(const QString& provedor)
{
    return core::InstallationSettings::value(QStringLiteral("Publicacoes/") + provedor + QStringLiteral("PermiteHttp"), false)
        .toBool();
}

QString ArquivoCA() { return core::InstallationSettings::value(QStringLiteral("Publicacoes/CaFile")).toString(); }

TransportePublicador Transporte(const QString& provedor, const QString& url, bool credenciado)
{
    TransportePublicador t;
    t.url = url;
    t.caFile = ArquivoCA();
    t.credenciado = credenciado;
    t.permiteHttp = PermiteHttp(provedor);
    return t;
}

} // namespace enderecos

} // namespace lavrix::publications
