#include "monitoring/rules/servicovigilo.h"

#include "core/routines/installation.h"
#include "core/routines/log.h"
#include "platform/crypto/secretbox.h"
#include "platform/net/httpclient.h"
#include "platform/text/texthelpers.h"

#include <QUrl>

namespace lavrix::monitoring {

namespace {

using ::lavrix::text::s;

const char* const kPrefixoVigilo = "/datasnap/rest/TServerMethods1/";

QString configuracaoVigilo(const char* nome)
{
    return core::InstallationSettings::value(s("Vigilo/") + s(nome)).toString().trimmed();
}

// A line of the monitoring log: the method and what happened, never the URL.
void registraVigilo(const QString& metodo, const QString& ocorrido)
{
    core::GravaLog({}, s("Vigilo"), metodo + s(": ") + ocorrido);
}

} // namespace

TransporteVigilo TransporteVigiloInstalacao()
{
    TransporteVigilo t;
    t.base = configuracaoVigilo("ServidorUrl");
    while (t.base.endsWith(QLatin1Char('/'))) t.base.chop(1);
    t.permiteHttp = core::InstallationSettings::value(s("Vigilo/ServidorPermiteHttp"), false).toBool();
    t.caFile = configuracaoVigilo("CaFile");
    return t;
}

std::optional<ContaVigilo> ContaTribunaisInstalacao()
{
    ContaVigilo c;
    c.usuario = configuracaoVigilo("TribunaisUsuario");
    try {
        c.senha = crypto::open(configuracaoVigilo("TribunaisSenha"));
    } catch (const crypto::SecretError&) {
        return std::nullopt;
    }
    if (c.usuario.isEmpty() || c.senha.isEmpty()) return std::nullopt;
    return c;
}

ServicoVigilo::ServicoVigilo(TransporteVigilo transporte) : m_transporte(std::move(transporte)) {}

RespostaVigilo ServicoVigilo::chama(const QString& metodo, const QStringList& argumentos) const
{
    RespostaVigilo r;
    const QUrl base(m_transporte.base);
    const QString esquema = base.scheme().toLower();
    if (m_transporte.base.isEmpty() || !base.isValid() || (esquema != QLatin1String("https") && esquema != QLatin1String("http"))) {
        r.recusa = s("O endereço do servidor Tessar não está configurado nas configurações da instalação.");
        return r;
    }
    if (esquema == QLatin1String("http") && !m_transporte.permiteHttp) {
        r.recusa = s("O endereço do servidor Tessar não usa HTTPS; dados de acesso não são enviados sem criptografia. "
                     "Corrija o endereço nas configurações da instalação.");
        return r;
    }
    QString url = m_transporte.base + s(kPrefixoVigilo) + QString::fromLatin1(QUrl::toPercentEncoding(metodo));
    for (const QString& a : argumentos) url += QLatin1Char('/') + QString::fromLatin1(QUrl::toPercentEncoding(a));

    net::HttpRequest pedido;
    pedido.url = url;
    pedido.headers = {{"Accept", "application/json"}, {"Content-Type", "application/json"}};
    pedido.connectTimeoutMs = pedido.sendTimeoutMs = pedido.receiveTimeoutMs = m_transporte.timeoutMs;
    pedido.caFile = m_transporte.caFile;
    const net::HttpResponse h = net::httpExchange(pedido);
    if (!h.completed) {
        registraVigilo(metodo, s("sem resposta do servidor"));
        throw ErroTransporteVigilo((s("Não foi possível comunicar com o servidor Tessar: ") + h.error).toStdString());
    }
    r.status = h.status;
    if (h.status < 200 || h.status > 299) {
        registraVigilo(metodo, s("HTTP ") + QString::number(h.status));
        r.tipo = RespostaVigilo::Tipo::ErroHttp;
        return r;
    }
    r.tipo = RespostaVigilo::Tipo::Respondida;
    r.valor = ValorUnico(QString::fromUtf8(h.body));
    return r;
}

RespostaVigilo ServicoVigilo::validaUsuarioSenha(const QString& usuario, const QString& senha) const
{
    return chama(s("validausuariosenha"), {usuario, senha});
}

RespostaVigilo ServicoVigilo::tribunais() const
{
    const std::optional<ContaVigilo> conta = ContaTribunaisInstalacao();
    if (!conta) {
        RespostaVigilo r;
        r.recusa = s("A conta da lista de tribunais do servidor Tessar não está configurada nas configurações da instalação.");
        return r;
    }
    return chama(s("GetTribunais"), {conta->usuario, conta->senha, s("1")});
}

QString ServicoVigilo::ValorUnico(const QString& corpo)
{
    const qsizetype abre = corpo.indexOf(QLatin1Char('['));
    const qsizetype fecha = corpo.indexOf(QLatin1Char(']'));
    QString v = abre >= 0 && fecha > abre ? corpo.mid(abre + 1, fecha - abre - 1) : QString();
    v.remove(QLatin1Char('"'));
    return v;
}

QStringList ServicoVigilo::ListaTribunais(const QString& valor)
{
    QStringList lista;
    for (QString item : valor.split(QLatin1Char(';'))) {
        while (!item.isEmpty() && item.front().isSpace()) item.remove(0, 1);
        if (!item.isEmpty()) lista << item;
    }
    return lista;
}

} // namespace lavrix::monitoring
