#include "monitoring/rules/servicovigilo.h"

#include "core/routines/crypt.h"
#include "core/routines/installation.h"
#include "core/routines/log.h"
#include "platform/crypto/secretbox.h"
#include "platform/net/httpclient.h"
#include "platform/text/texthelpers.h"

#include <QHostAddress>
#include <QUrl>

namespace lavrix::monitoring {

namespace {

using ::lavrix::text::s;

QString configuracaoVigilo(const char* nome)
{
    return core::InstallationSettings::value(s("Vigilo/") + s(nome)).toString().trimmed();
}

const char* const kPrefixoVigilo = "/datasnap/rest/TServerMethods1/";
// The time-out of the dashboard and case-cover calls.
constexpr int kTempoLimiteVigilo = 120000;

bool enderecoLocalVigilo(const QUrl& url)
{
    const QString host = url.host();
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) return true;
    const QHostAddress a(host);
    return !a.isNull() && a.isLoopback();
}

std::optional<ContaVigilo> contaSeladaVigilo(const char* usuario, const char* senha)
{
    ContaVigilo c;
    c.usuario = configuracaoVigilo(usuario);
    try {
        c.senha = crypto::open(configuracaoVigilo(senha));
    } catch (const crypto::SecretError&) {
        return std::nullopt;
    }
    if (c.usuario.isEmpty() || c.senha.isEmpty()) return std::nullopt;
    return c;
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

TransporteVigilo TransporteServicoLocalInstalacao()
{
    TransporteVigilo t;
    t.base = configuracaoVigilo("ServicoLocalUrl");
    while (t.base.endsWith(QLatin1Char('/'))) t.base.chop(1);
    t.permiteHttp = core::InstallationSettings::value(s("Vigilo/ServicoLocalPermiteHttp"), false).toBool();
    t.permiteLoopback = true;
    t.caFile = configuracaoVigilo("CaFile");
    t.timeoutMs = kTempoLimiteVigilo;
    return t;
}

std::optional<ContaVigilo> ContaTribunaisInstalacao() { return contaSeladaVigilo("TribunaisUsuario", "TribunaisSenha"); }

std::optional<ContaVigilo> ContaCapaInstalacao() { return contaSeladaVigilo("CapaUsuario", "CapaSenha"); }

ServicoVigilo::ServicoVigilo(TransporteVigilo transporte) : m_transporte(std::move(transporte)) {}

RespostaVigilo ServicoVigilo::chama(const QString& metodo, const QStringList& argumentos,
                                    const QList<QPair<QByteArray, QByteArray>>& cabecalhos) const
{
    RespostaVigilo r;
    const QUrl base(m_transporte.base);
    const QString esquema = base.scheme().toLower();
    if (m_transporte.base.isEmpty() || !base.isValid() || (esquema != QLatin1String("https") && esquema != QLatin1String("http"))) {
        r.recusa = s("O endereço do servidor Tessar não está configurado nas configurações da instalação.");
        return r;
    }
    if (esquema == QLatin1String("http") && !m_transporte.permiteHttp &&
        !(m_transporte.permiteLoopback && enderecoLocalVigilo(base))) {
        r.recusa = s("O endereço do servidor Tessar não usa HTTPS; dados de acesso não são enviados sem criptografia. "
                     "Corrija o endereço nas configurações da instalação.");
        return r;
    }
    QString url = m_transporte.base + s(kPrefixoVigilo) + QString::fromLatin1(QUrl::toPercentEncoding(metodo));
    for (const QString& a : argumentos) url += QLatin1Char('/') + QString::fromLatin1(QUrl::toPercentEncoding(a));

    net::HttpRequest pedido;
    pedido.url = url;
    pedido.headers = {{"Accept", "application/json"}, {"Content-Type", "application/json"}};
    for (const auto& c : cabecalhos) {
        pedido.headers.removeIf([&c](const QPair<QByteArray, QByteArray>& h) { return h.first.compare(c.first, Qt::CaseInsensitive) == 0; });
        pedido.headers.append(c);
    }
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
    r.corpo = h.body;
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

RespostaVigilo ServicoVigilo::gerarGraficoFaturamento(const ContaVigilo& conta, const QDate& inicio, const QDate& fim) const
{
    ServicoVigilo limitado(m_transporte);
    limitado.m_transporte.timeoutMs = qMin(m_transporte.timeoutMs, kTempoLimiteVigilo);
    const QByteArray utf8 = "application/json; charset=UTF-8";
    return limitado.chama(s("gerarGraficoFaturamento"), {},
                          {{"Accept", utf8},
                           {"Content-Type", utf8},
                           {"usuario", conta.usuario.toUtf8()},
                           {"senha", core::CryptAvancada(s("C"), conta.senha).toUtf8()},
                           {"datainicial", inicio.toString(s("yyyyMMdd")).toLatin1()},
                           {"datafinal", fim.toString(s("yyyyMMdd")).toLatin1()}});
}

RespostaVigilo ServicoVigilo::InfoCapaProcesso(const ContaVigilo& contaCapa, const QString& processo) const
{
    ServicoVigilo limitado(m_transporte);
    limitado.m_transporte.timeoutMs = qMin(m_transporte.timeoutMs, kTempoLimiteVigilo);
    return limitado.chama(s("InfoCapaProcesso"), {contaCapa.usuario, contaCapa.senha, processo});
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
