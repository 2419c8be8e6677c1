/*
 * Checks a court login against the intimations web service, sends schedule changes to it and
 * deletes logins, collecting the user's messages in the result instead of showing them. The check
 * and the deletion read the access settings and the login first, then make sure of a token, and
 * only then call the service. Local rows of the login are changed after the service accepts, so a
 * refusal leaves them as they were. The deletion goes through the same sender as the other
 * schedule calls.
 */
#include "monitoring/rules/operacoesintimacoes.h"

#include "core/audit/audit.h"
#include "core/routines/log.h"
#include "monitoring/data/configuracaopluvostore.h"
#include "platform/db/dberror.h"
#include "platform/text/texthelpers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <exception>

namespace lavrix::monitoring {

namespace {

using ::lavrix::text::s;

const char* const kSemHostIntimacoes = "Gentileza configurar o host de conexão com o webservice de Intimações";

void avisaErro(ResultadoIntimacoes& r, const QString& texto, const QString& titulo = {})
{
    r.avisos << AvisoIntimacoes{AvisoIntimacoes::Tipo::Erro, texto, titulo};
}

QString textoExcecao(const std::exception& e)
{
    if (const auto* d = dynamic_cast<const db::DbError*>(&e)) return d->text();
    return QString::fromUtf8(e.what());
}

// The answer's "data" as text: a string as it is, anything else as compact JSON.
QString textoData(const QJsonValue& v)
{
    if (v.isString()) return v.toString();
    if (v.isObject()) return QString::fromUtf8(QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact));
    if (v.isArray()) return QString::fromUtf8(QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact));
    // Fifteen significant digits keep a numeric id whole: 1234567890 stays "1234567890", where the
    // default of six would give "1.23457e+09".
    if (v.isDouble()) return QString::number(v.toDouble(), 'g', 15);
    if (v.isBool()) return v.toBool() ? s("true") : s("false");
    // Null and undefined give an empty text.
    return {};
}

// Signs in with the account and stores the token (empty on failure) in the
// settings; a sign-in failure adds its message. Storing errors reach the caller.
QString renovaToken(db::Database& db, const ServicoIntimacoes& servico, const ContaIntimacoes& conta, ResultadoIntimacoes& r)
{
    QString falha;
    const QString token = servico.GerarTokenWSIntimacoes(conta.usuario, conta.senha, &falha);
    if (!falha.isEmpty()) avisaErro(r, falha);
    // Runs after a failed sign-in too: the empty token replaces the old one, so the next operation
    // finds none and signs in again.
    GravaTokenIntimacoes(db, token);
    return token;
}

} // namespace

ResultadoIntimacoes ValidaLoginIntimacao(db::Database& db, qlonglong idLogin, const ContaIntimacoes& conta, const QDateTime& agoraUtc)
{
    ResultadoIntimacoes r;
    const std::optional<AcessoIntimacoes> acesso = LeAcessoIntimacoes(db);
    if (!acesso) {
        avisaErro(r, s(kSemHostIntimacoes));
        return r;
    }
    const std::optional<LoginTribunal> login = LeLoginTribunal(db, idLogin);
    // A login that no longer exists ends the check without a message.
    if (!login) return r;
    const ServicoIntimacoes servico(TransporteIntimacoesInstalacao(acesso->host));
    QString mensagem;
    // The ping comes before the token is looked at, so an unreachable service neither triggers a
    // sign-in nor changes the stored token.
    if (!servico.TestePingWS(s("intimation/v1/ping"), s("get"), &mensagem)) {
        avisaErro(r, mensagem);
        return r;
    }
    QString token = acesso->token;
    // Clearing the local copy is enough to force the renewal below, which then overwrites the
    // stored one.
    if (!token.isEmpty() && TokenExpirado(token, agoraUtc)) token.clear();
    if (token.isEmpty()) {
        try {
            // A refused sign-in comes back as a message in r with an empty token. The catch is for
            // what is thrown, such as a failure to store the token.
            token = renovaToken(db, servico, conta, r);
        } catch (const std::exception&) {
            avisaErro(r, s("Não foi possível gerar o token de intimações com o usuário: ") + conta.usuario, s("Atenção!!!"));
            return r;
        }
    }
    const RespostaIntimacoes v = servico.validaCredenciais(token, conta.usuario, login->usuario, login->senha, login->tribunal);
    if (v.ok()) {
        // Means that the service answered the check, not that the login is valid; that is told by
        // the "valid" value.
        r.concluida = true;
        const QJsonObject data = v.data.toObject();
        // The flag is recorded only if it is a boolean and has company: {"valid":true} alone has
        // size 1 and changes nothing. Data that is not an object turns into an empty one and is
        // skipped as well.
        if (data.size() > 1 && data.value(s("valid")).isBool()) {
            try {
                RegistraValidacao(db, idLogin, data.value(s("valid")).toBool());
            } catch (const std::exception& e) {
                avisaErro(r, s("Erro ao executar a rotina. Erro encontrado: ") + textoExcecao(e));
            }
        }
    } else {
        avisaErro(r, MensagemFalhaIntimacoes(ChamadaIntimacoes::Validacao, v, servico.endereco(s("intimation/v1/credentials"))));
    }
    // Written after an accepted and after a refused check, but not after the early returns above.
    core::GravaSeg(s("TribunalSenha"), s("TestarLogin"), login->tribunal, login->usuario, {});
    return r;
}

ResultadoIntimacoes EnviarAgendamentoIntimacoesWS(db::Database& db, const ServicoIntimacoes& servico, const QString& metodo,
                                                  const QByteArray& corpo, const QString& agenda, qlonglong idLogin,
                                                  const QString& token, const QString& idEnvio)
{
    ResultadoIntimacoes r;
    const QString m = metodo.toLower();
    // Any other method ends here, before a log line or a request.
    if (m != s("post") && m != s("put") && m != s("delete")) return r;
    core::GravaLog({}, {}, s("[EnviarAgendamentoIntimacoesWS] Início "));
    const bool apaga = m == s("delete");
    // A deletion ignores corpo and sends only the id, as {"id":"..."}, so its caller may pass an
    // empty body.
    const QByteArray envio = apaga ? QJsonDocument(QJsonObject{{s("id"), idEnvio}}).toJson(QJsonDocument::Compact) : corpo;
    const RespostaIntimacoes resposta = servico.agendamento(m, envio, token);
    // The service's text on a deletion is shown whatever the status, so it can stand beside the
    // failure message added below.
    if (apaga && resposta.respondida) {
        const QString texto = textoData(resposta.data);
        if (!texto.isEmpty()) r.avisos << AvisoIntimacoes{AvisoIntimacoes::Tipo::Mensagem, texto, {}};
    }
    if (resposta.ok()) {
        r.concluida = true;
        // Only a post hands on the answer's data; a put passes nullopt in its place. Errors of
        // these three writes are not caught here and reach the caller.
        if (m == s("post")) RegistraAgendaEnviada(db, idLogin, textoData(resposta.data), agenda);
        else if (m == s("put")) RegistraAgendaEnviada(db, idLogin, std::nullopt, agenda);
        else ApagaLoginIntimacao(db, idLogin);
    } else if (!resposta.respondida || resposta.status >= 400) {
        // A status below 400 other than 200 is a refusal, not a failure: only the service's text is shown.
        avisaErro(r, MensagemFalhaIntimacoes(ChamadaIntimacoes::Agenda, resposta, {}));
        // A request that never went out adds its message for the user but no failure line to the
        // log.
        const QString linha = resposta.enviada ? LinhaLogFalhaAgenda(resposta) : QString();
        if (!linha.isEmpty()) core::GravaLog({}, {}, linha);
    }
    core::GravaLog({}, {}, s("[EnviarAgendamentoIntimacoesWS] Fim "));
    return r;
}

ResultadoIntimacoes ExcluiLoginIntimacao(db::Database& db, qlonglong idLogin, const ContaIntimacoes& conta)
{
    ResultadoIntimacoes r;
    try {
        const std::optional<AcessoIntimacoes> acesso = LeAcessoIntimacoes(db);
        if (!acesso) {
            avisaErro(r, s(kSemHostIntimacoes));
            return r;
        }
        const std::optional<LoginTribunal> login = LeLoginTribunal(db, idLogin);
        if (!login) return r;
        const ServicoIntimacoes servico(TransporteIntimacoesInstalacao(acesso->host));
        QString token = acesso->token;
        if (token.isEmpty()) token = renovaToken(db, servico, conta, r);
        // The local login is removed inside this call, and only when the service accepts. Body and
        // schedule are empty because the delete branch uses neither.
        const ResultadoIntimacoes envio =
            EnviarAgendamentoIntimacoesWS(db, servico, s("delete"), {}, {}, idLogin, token, login->idEnvioAgenda);
        // Appended, not assigned, since a failed sign-in may already have left its message in r.
        r.avisos << envio.avisos;
        r.concluida = envio.concluida;
        core::GravaSeg(s("TribunalSenha"), s("Apagar"), login->tribunal, login->usuario, {});
    } catch (const std::exception& e) {
        // Messages gathered in r before the exception stay, ahead of this one.
        avisaErro(r, s("Erro ao tentar excluir as intimações.\nErro encontrado: ") + textoExcecao(e));
    }
    return r;
}

} // namespace lavrix::monitoring
