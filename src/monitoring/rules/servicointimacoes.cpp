/*
 * Talks to the intimations web service over HTTP and turns its failures into texts for the window
 * and the log. Sign-in, ping, credentials and schedule calls all go through envia, which either
 * refuses before sending or fills a RespostaIntimacoes with the status, the transport error and
 * the body's "data" member. That answer is then read by MensagemFalhaIntimacoes or
 * LinhaLogFalhaAgenda, which treat a call without an answer as code 11001. A token from
 * GerarTokenWSIntimacoes is handed back to the caller and passed into the later calls; the service
 * object keeps only its transport settings. TokenExpirado judges a token locally, without a call.
 */
#include "monitoring/rules/servicointimacoes.h"

#include "core/routines/installation.h"
#include "core/routines/log.h"
#include "platform/net/httpclient.h"
#include "platform/text/texthelpers.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>
#include <QUrl>
#include <cmath>

namespace lavrix::monitoring {

namespace {

using ::lavrix::text::s;

// These sentences are shared by the window messages and the schedule's log line, so a change of
// wording shows in both.
const char* const kLinhas400 = "Requisição ruim: A requisição não pôde ser interpretada pelo servidor em razão de erros de formato/sintaxe.";
// Kept in two halves because the window joins them with a line break and the log with a space,
// which keeps the log entry on one line.
const char* const kAutenticacao1 = "A requisição requer autenticação por parte do cliente e as informações de";
const char* const kAutenticacao2 = "autenticação não foram localizadas ou não são válidas.";
const char* const kMetodo = "O método HTTP utilizado não é permitido para o recurso identificado";
const char* const kSemantica = "O servidor reconhece que as informações estão na sintaxe correta, mas seu conteúdo está semanticamente incorreto.";

void registraIntimacoes(const QString& linha) { core::GravaLog({}, {}, linha); }

// The failure's own text: the transport's description, or the status.
QString textoFalha(const RespostaIntimacoes& r)
{
    return r.respondida ? s("HTTP ") + QString::number(r.status) : r.falha;
}

// The status a message is chosen by: 11001 for a call without answer.
int codigoFalha(const RespostaIntimacoes& r) { return r.respondida ? r.status : 11001; }

// Sign-in failures have their own texts because they name the address, which the other calls leave
// out for the same codes.
QString mensagemToken(int codigo, const RespostaIntimacoes& r, const QString& a)
{
    switch (codigo) {
    case 400: return s("[400 - Bad Request]\nRequisição ruim ( endereço: ") + a
                     + s("): A requisição não pôde ser interpretada pelo servidor em razão de erros de formato/sintaxe.");
    case 401: return s("[401 - Unauthorized]\nNão autorizado ( endereço: ") + a + s(") :\n\n") + s(kAutenticacao1) + s("\n")
                     + s(kAutenticacao2);
    case 404: return s("[404 - Not Found]\n O servidor não pode encontrar o recurso solicitado. ( endereço: ") + a + s(")");
    case 405: return s("[405 – Method Not Allowed]\n Método não permitido:\n") + s(kMetodo) + s(" no  endereço: ") + a;
    case 422: return s("[422 – Unprocessable Entity ]\n Entidade não processável:\n") + s(kSemantica) + s("( endereço: ") + a + s(")");
    case 500: return s("[500 - Internal Server Error]\n Erro interno no servidor ( endereço: ") + a + s(")");
    case 502: return s("[502 - Bad Gateway]\n Resposta interna inválida no servidor  ( endereço: ") + a + s(")");
    case 11001: return s("[Erro - 11001]\nSem conexão com a Internet ( endereço: ") + a + s(")");
    default: return s("( Endereço token: ") + a + s("). Erro: ") + textoFalha(r);
    }
}

// Gives a null value when the body is not a JSON object and an undefined one when "data" is
// absent. Neither is a string, so the isString test in GerarTokenWSIntimacoes covers both.
QJsonValue membroData(const QByteArray& corpo)
{
    const QJsonDocument d = QJsonDocument::fromJson(corpo);
    return d.isObject() ? d.object().value(s("data")) : QJsonValue();
}

} // namespace

TransporteIntimacoes TransporteIntimacoesInstalacao(const QString& host)
{
    TransporteIntimacoes t;
    t.host = host.trimmed();
    // A blank host stays blank so that envia can recognise and refuse it. Otherwise a missing
    // final slash is added: "api" becomes "api/", and "api/" is left alone.
    if (!t.host.isEmpty() && !t.host.endsWith(QLatin1Char('/'))) t.host += QLatin1Char('/');
    t.permiteHttp = core::InstallationSettings::value(s("Intimacoes/PermiteHttp"), false).toBool();
    t.caFile = core::InstallationSettings::value(s("Intimacoes/CaFile")).toString().trimmed();
    return t;
}

QString MensagemFalhaIntimacoes(ChamadaIntimacoes chamada, const RespostaIntimacoes& r, const QString& endereco)
{
    // A refused call has no status to look up, so its own text must be returned before codigoFalha
    // is consulted; otherwise it could be reported as a missing connection.
    if (!r.enviada) return r.recusa;
    const int codigo = codigoFalha(r);
    if (chamada == ChamadaIntimacoes::Token) return mensagemToken(codigo, r, endereco);
    const bool validacao = chamada == ChamadaIntimacoes::Validacao;
    const bool agenda = chamada == ChamadaIntimacoes::Agenda;
    switch (codigo) {
    case 400: return s("[400 - Bad Request]\n") + s(kLinhas400);
    case 401: return s("[401 - Unauthorized]\n") + (validacao ? s("Não Autorizado:\n") : s("Não autorizado:\n\n")) + s(kAutenticacao1)
                     + s("\n") + s(kAutenticacao2);
    case 404: return s("[404 - Not Found]\n O servidor não pode encontrar o recurso solicitado.");
    case 405: return s("[405 – Method Not Allowed]\n Método não permitido:\n") + s(kMetodo) + s(" na URL");
    case 422: return (agenda ? s("[422 – Unprocessable Entity]") : s("[422 – Unprocessable Entity ]")) + s("\n Entidade não processável:\n")
                     + s(kSemantica);
    case 500: return s("[500 - Internal Server Error]\n Erro interno no servidor ");
    case 502: return s("[502 - Bad Gateway]\n") + (validacao ? s(" Resposta interna inválida no servidor") : s(" Responsa interna inválida no servidor"));
    case 11001: return s("[Erro - 11001]\nSem conexão com a Internet");
    default: break;
    }
    // Only credential validation explains 503 as an unavailable court. For a schedule call the
    // same status falls through to the plain "HTTP 503", and for a ping that text is wrapped with
    // the route.
    if (validacao && codigo == 503)
        return s("[503 - Unavailable]\n Tribunal indisponível para validação no momento, gentileza realizar novo teste mais tarde.");
    if (chamada == ChamadaIntimacoes::Ping)
        return s("Ocorreu um erro ao tentar realizar o teste de ping na rota: \"") + endereco + s("\"\nErro encontrado: ") + textoFalha(r);
    return textoFalha(r);
}

// Uses the same codes as the window messages but builds a single line, without line breaks.
QString LinhaLogFalhaAgenda(const RespostaIntimacoes& r)
{
    QString texto;
    switch (codigoFalha(r)) {
    case 400: texto = s("[400 - Bad Request] ") + s(kLinhas400); break;
    case 401: texto = s("[401 - Unauthorized] ") + s(kAutenticacao1) + s(" ") + s(kAutenticacao2); break;
    case 404: texto = s("[404 - Not Found] O servidor não pode encontrar o recurso solicitado."); break;
    case 405: texto = s("[405 – Method Not Allowed] Método não permitido: ") + s(kMetodo) + s(" na URL."); break;
    case 422: texto = s("[422 – Unprocessable Entity] Entidade não processável: ") + s(kSemantica); break;
    case 500: texto = s("[500 - Internal Server Error] Erro interno no servidor."); break;
    case 502: texto = s("[502 - Bad Gateway] Responsa interna inválida no servidor."); break;
    case 11001: texto = s("[Erro - 11001] Sem conexão com a Internet"); break;
    // A status without a wording here, such as 503, gives an empty string with no prefix, so the
    // caller can tell there is no text for it.
    default: return {};
    }
    return s("[EnviarAgendamentoIntimacoesWS] - ") + texto;
}

// Whatever cannot be read counts as expired: a token without exactly three dot-separated parts, a
// middle part that is not base64url or not a JSON object, or an "exp" that is not a number. The
// caller passes the current time in UTC.
bool TokenExpirado(const QString& token, const QDateTime& agoraUtc)
{
    const QStringList partes = token.split(QLatin1Char('.'));
    if (partes.size() != 3) return true;
    // With the abort option a bad character makes the decoding fail; by default Qt skips such
    // characters and would hand on altered bytes.
    const auto carga = QByteArray::fromBase64Encoding(partes[1].toLatin1(),
                                                      QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!carga) return true;
    const QJsonDocument d = QJsonDocument::fromJson(*carga);
    const QJsonValue exp = d.object().value(s("exp"));
    if (!d.isObject() || !exp.isDouble()) return true;
    // Seconds up to the end of year 9999: beyond (or not finite) the expiry cannot be read.
    const double segundos = exp.toDouble();
    // The range must be tested before the cast below, because converting a double that does not
    // fit in qint64 is undefined behaviour.
    if (!std::isfinite(segundos) || std::fabs(segundos) > 253402300799.0) return true;
    // Fractions are cut off, and the comparison is strict: with "exp" 1000 the token still holds
    // at second 1000 and is expired at 1001.
    return QDateTime::fromSecsSinceEpoch(qint64(segundos), QTimeZone::utc()) < agoraUtc;
}

ServicoIntimacoes::ServicoIntimacoes(TransporteIntimacoes transporte) : m_transporte(std::move(transporte)) {}

// The single way out to the network. A refusal leaves enviada unset and puts the reason in recusa,
// so callers must look at enviada before giving the status a meaning.
RespostaIntimacoes ServicoIntimacoes::envia(const QByteArray& metodo, const QString& rota, const QByteArray& corpo,
                                             const QString& token, int leituraMs, int conexaoMs) const
{
    RespostaIntimacoes r;
    const QUrl base(m_transporte.host);
    const QString esquema = base.scheme().toLower();
    if (m_transporte.host.isEmpty() || !base.isValid() || (esquema != s("https") && esquema != s("http"))) {
        r.recusa = s("Gentileza configurar o host de conexão com o webservice de Intimações");
        return r;
    }
    // Plain HTTP needs the installation's explicit permission. The test stands before the request
    // is built because the body may hold a password and the headers a token.
    if (esquema == s("http") && !m_transporte.permiteHttp) {
        r.recusa = s("O endereço do webservice de Intimações não usa HTTPS; dados de acesso não são enviados sem criptografia. "
                     "Corrija o endereço ou permita HTTP nas configurações da instalação.");
        return r;
    }
    net::HttpRequest pedido;
    pedido.method = metodo;
    pedido.url = endereco(rota);
    pedido.headers = {{"Accept", "application/json"}, {"Content-Type", "application/json; charset=UTF-8"}};
    // The token goes out exactly as given, with no scheme word in front, and the header is left
    // out when there is none, as in sign-in and ping.
    if (!token.isEmpty()) pedido.headers.append({"authorization", token.toUtf8()});
    pedido.body = corpo;
    pedido.connectTimeoutMs = conexaoMs;
    // One limit serves sending and receiving separately, so a slow call can last longer than
    // leituraMs in total.
    pedido.sendTimeoutMs = pedido.receiveTimeoutMs = leituraMs;
    pedido.caFile = m_transporte.caFile;
    const net::HttpResponse h = net::httpExchange(pedido);
    // Means that the exchange was attempted, not that it succeeded. A timeout leaves enviada true
    // and respondida false, which codigoFalha turns into 11001.
    r.enviada = true;
    r.respondida = h.completed;
    r.status = h.status;
    r.falha = h.completed ? QString() : h.error;
    if (h.completed) r.data = membroData(h.body);
    return r;
}

// An empty result means no token. The message is filled only when the call itself fails: a
// successful answer whose "data" is not a string returns empty and leaves mensagem as it was.
QString ServicoIntimacoes::GerarTokenWSIntimacoes(const QString& usuario, const QString& senha, QString* mensagem) const
{
    const QJsonObject corpo{{s("username"), usuario}, {s("password"), senha}};
    const RespostaIntimacoes r = envia("POST", s("authentication/sign-in"), QJsonDocument(corpo).toJson(QJsonDocument::Compact), {},
                                       15000, 10000);
    if (r.ok()) return r.data.isString() ? r.data.toString() : QString();
    // The caller may pass a null pointer when it does not want the text.
    if (mensagem) *mensagem = MensagemFalhaIntimacoes(ChamadaIntimacoes::Token, r, m_transporte.host);
    return {};
}

bool ServicoIntimacoes::TestePingWS(const QString& rota, const QString& metodo, QString* mensagem) const
{
    const QString caminho = rota.isEmpty() ? s("ping") : rota;
    registraIntimacoes(s("[TestePingWS] Início - rota = ") + caminho);
    // Any method other than "get", in either case, is sent as POST, an empty one included.
    const bool get = metodo.toLower() == s("get");
    const RespostaIntimacoes r = envia(get ? "GET" : "POST", caminho, {}, {}, 15000, 10000);
    if (!r.ok()) {
        // A refused call is logged with its refusal text, since it has neither a status nor a
        // transport error to quote.
        registraIntimacoes(s("[TestePingWS] Erro: ") + (r.enviada ? textoFalha(r) : r.recusa));
        if (mensagem) *mensagem = MensagemFalhaIntimacoes(ChamadaIntimacoes::Ping, r, endereco(caminho));
    }
    // The closing line is logged after a failure too, so it marks the end of the test and not its
    // success.
    registraIntimacoes(s("[TestePingWS] Fim - rota = ") + caminho);
    return r.ok();
}

RespostaIntimacoes ServicoIntimacoes::validaCredenciais(const QString& token, const QString& cliente, const QString& usuario,
                                                         const QString& senha, const QString& tribunal) const
{
    const QJsonObject corpo{{s("client"), cliente}, {s("username"), usuario}, {s("password"), senha}, {s("court"), tribunal}};
    // Connecting and reading get 30 seconds each, against 10 and 15 for sign-in and ping. The
    // whole answer is returned, so the caller picks the message through MensagemFalhaIntimacoes.
    return envia("POST", s("intimation/v1/credentials"), QJsonDocument(corpo).toJson(QJsonDocument::Compact), token, 30000, 30000);
}

RespostaIntimacoes ServicoIntimacoes::agendamento(const QString& metodo, const QByteArray& corpo, const QString& token) const
{
    // The operation is chosen by the HTTP method alone: "post", "put" and "delete" go to the same
    // route in upper case, and the body is sent as the caller built it.
    return envia(metodo.toUpper().toLatin1(), s("intimation/v1/schedule"), corpo, token, 30000, 30000);
}

} // namespace lavrix::monitoring
