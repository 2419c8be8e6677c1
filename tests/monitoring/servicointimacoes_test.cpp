// The intimations service client against a local HTTPS stand-in: the
// validation sequence with the token's expiry, the messages by status, the
// schedule calls and the deletion of a login with its schedule.
#include "vigilotest.h"

#include "core/routines/crypt.h"
#include "core/routines/installation.h"
#include "core/routines/log.h"
#include "monitoring/data/loginstribunal.h"
#include "monitoring/rules/gravacaologins.h"
#include "monitoring/rules/operacoesintimacoes.h"

#include <QDir>
#include <QTimeZone>
#include <QJsonDocument>
#include <QJsonObject>

namespace lavrix::test {
namespace {

using namespace monitoring;
using Answer = HttpTestServer::Answer;

const QString kPing = QStringLiteral("/intimation/v1/ping");
const QString kEntrar = QStringLiteral("/authentication/sign-in");
const QString kCredenciais = QStringLiteral("/intimation/v1/credentials");
const QString kAgenda = QStringLiteral("/intimation/v1/schedule");
// The example token of RFC 7519 section 3.1 (unpadded payload, exp 1300819380).
const QString kTokenRfc = QStringLiteral("eyJ0eXAiOiJKV1QiLA0KICJhbGciOiJIUzI1NiJ9."
                                         "eyJpc3MiOiJqb2UiLA0KICJleHAiOjEzMDA4MTkzODAsDQogImh0dHA6Ly9leGFtcGxlLmNvbS9pc19yb290Ijp0cnVlfQ."
                                         "dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk");

// Builds a three-part token around the given payload. The payload is base64url without padding,
// the form a JWT requires, while the last part is a fixed word and not a computed signature. Tests
// can so choose any expiry, or leave it out.
QString tokenCom(const QJsonObject& carga)
{
    return QStringLiteral("eyJhbGciOiJub25lIn0.")
           + QString::fromLatin1(QJsonDocument(carga).toJson(QJsonDocument::Compact).toBase64(QByteArray::Base64UrlEncoding
                                                                                             | QByteArray::OmitTrailingEquals))
           + QStringLiteral(".assinatura");
}

// Both flags are set so that the message is chosen by the status. With respondida left false, as
// in semResposta further down, the case counts as a failed connection.
RespostaIntimacoes respondida(int status)
{
    RespostaIntimacoes r;
    r.enviada = r.respondida = true;
    r.status = status;
    return r;
}

class ServicoIntimacoesTest : public VigiloTest {
protected:
    // exp counts seconds since 1970, and this value lies decades ahead, so a token handed out by
    // the sign-in route stays valid for the whole test. It is written as a double because the
    // number does not fit a 32-bit int.
    const QString tokenNovo = tokenCom({{QStringLiteral("sub"), QStringLiteral("firma")}, {QStringLiteral("exp"), 4102444800.0}});
    const ContaIntimacoes contaFirma{QStringLiteral("firma"), QStringLiteral("Conta#Segredo")};

    // Readies the HTTPS server for a test: the CA file, the host row with an optional stored
    // token, and a sign-in route that hands out tokenNovo. The ping, credentials and schedule
    // routes are left to each test.
    HttpTestServer& servico(const QString& tokenGuardado = {})
    {
        HttpTestServer& srv = ambiente->servidor();
        core::InstallationSettings::setValue(QStringLiteral("Intimacoes/CaFile"), HttpTestServer::caFile());
        // The host is stored with a trailing slash although the route paths begin with one. The
        // requests are later looked up by paths with a single slash, so the client has to join the
        // two without doubling it.
        defineHost(srv.baseUrl() + QLatin1Char('/'), tokenGuardado);
        srv.route(QStringLiteral("POST"), kEntrar, Answer(200, QJsonDocument(QJsonObject{{QStringLiteral("data"), tokenNovo}}).toJson()));
        return srv;
    }
    void defineHost(const QString& host, const QString& token = {})
    {
        // Removing the old row first keeps the table at one row when a test changes host midway;
        // the token query in ValidationSequence has no WHERE and depends on that.
        db().exec(QStringLiteral("DELETE FROM Rirod_PluvoConfig"));
        // The token column holds encrypted text, so the token goes through CryptAvancada with "C"
        // here and comes back with "D" when a test reads it.
        db().exec(QStringLiteral("INSERT INTO Rirod_PluvoConfig (HostWsIntimacoes, token_ws_intimacoes) VALUES (:h, :t)"),
                  {{QStringLiteral("h"), host}, {QStringLiteral("t"), core::CryptAvancada(QStringLiteral("C"), token)}});
    }
    // Saves the one login the tests act on and returns its id. The user, password and court set
    // here are the values that ValidationSequence expects to find in the credentials request.
    qlonglong loginIntimacao()
    {
        LoginTribunal l;
        l.tribunal = QStringLiteral("TJSP");
        l.usuario = QStringLiteral("adv.ana");
        l.senha = QStringLiteral("Tribunal#9");
        l.tipo = 2;
        l.modalidade = 1;
        return GravaLoginIntimacao(db(), l).id;
    }
    // Gives the requests received so far on one exact path, in the order the server lists them.
    // The list grows over the test and the method is not looked at, so POST, PUT and DELETE on the
    // schedule path come back together.
    QList<HttpTestServer::Request> pedidos(const QString& caminho)
    {
        QList<HttpTestServer::Request> r;
        for (const HttpTestServer::Request& p : ambiente->servidor().requests())
            if (p.path == caminho) r << p;
        return r;
    }
    // Joins the text of every .log file in the base folder, with no filter by day. A file that
    // cannot be opened is passed over silently, so a check that something is absent should go with
    // one that finds an expected line.
    QString logDoDia() const
    {
        QString tudo;
        for (const QFileInfo& f : QDir(core::PastaBaseLavrix()).entryInfoList({QStringLiteral("*.log")}, QDir::Files)) {
            QFile arq(f.absoluteFilePath());
            if (arq.open(QIODevice::ReadOnly)) tudo += QString::fromUtf8(arq.readAll());
        }
        return tudo;
    }
    // Keeps only the texts of the notices. Callers use value(0), which gives an empty string when
    // there were no notices, instead of indexing.
    static QStringList textos(const ResultadoIntimacoes& r)
    {
        QStringList t;
        for (const AvisoIntimacoes& a : r.avisos) t << a.texto;
        return t;
    }
};

// Runs eight validations on the same login, each starting from the status the previous one left,
// so the order of the rows matters. An invalid answer gives 3 when the status was 0 or 3, but 2
// once a valid answer had made it 1.
TEST_P(ServicoIntimacoesTest, ValidationSequence)
{
    HttpTestServer& srv = servico(kTokenRfc);
    const qlonglong id = loginIntimacao();
    const auto status = [&] { return conta(QStringLiteral("SELECT COALESCE(StatusLoginIntimacao, 0) FROM Rirod_Tribunal_Senha WHERE id = :id"),
                                           {{QStringLiteral("id"), id}}); };
    const auto data = [&] { return scalar(QStringLiteral("SELECT DataValidacaoLoginIntimacao FROM Rirod_Tribunal_Senha WHERE id = :id"),
                                          {{QStringLiteral("id"), id}}).toDateTime(); };
    // A credenciais of 0 marks a pass that must stop at the ping, so the credentials route is not
    // expected to be called. In the sixth row the answer says valid but has no message, and the
    // status is still expected to be 2, not 1.
    const struct {
        int ping;
        int credenciais;
        const char* resposta;
        int statusDepois;
        bool dataNova;
        const char* mensagem; // the first box, or empty
    } passos[] = {
        {500, 0, "", 0, false, "[500 - Internal Server Error]\n Erro interno no servidor "},
        {200, 200, R"({"data":{"valid":false,"message":"x"}})", 3, true, ""},
        {200, 200, R"({"data":{"valid":false,"message":"x"}})", 3, true, ""},
        {200, 200, R"({"data":{"valid":true,"message":"ok"}})", 1, true, ""},
        {200, 200, R"({"data":{"valid":false,"message":"x"}})", 2, false, ""},
        {200, 200, R"({"data":{"valid":true}})", 2, false, ""},
        {200, 401, "", 2, false, "[401 - Unauthorized]\nNão Autorizado:\nA requisição requer autenticação por parte do cliente e as "
                                 "informações de\nautenticação não foram localizadas ou não são válidas."},
        {200, 503, "", 2, false, "[503 - Unavailable]\n Tribunal indisponível para validação no momento, gentileza realizar novo teste mais tarde."},
    };
    int enviadas = 0;
    for (const auto& p : passos) {
        // The position in the table, taken from the element's address; it labels a failed check
        // with the row it came from.
        const int n = int(&p - passos);
        // With the date cleared, whatever the next validation writes counts as new, even if it
        // equals the earlier one to the second. This touches the login only while its status is 3,
        // which is before the third and fourth passes; later passes compare with the date the
        // fourth one left.
        db().exec(QStringLiteral("UPDATE Rirod_Tribunal_Senha SET DataValidacaoLoginIntimacao = NULL WHERE id = :id AND StatusLoginIntimacao = 3"),
                  {{QStringLiteral("id"), id}});
        // Read after the update above, so on the passes where the date was cleared this is null.
        const QDateTime antes = data();
        srv.route(QStringLiteral("GET"), kPing, Answer(p.ping));
        srv.route(QStringLiteral("POST"), kCredenciais, Answer(p.credenciais, p.resposta));
        const ResultadoIntimacoes r = ValidaLoginIntimacao(db(), id, contaFirma);
        // A running total, since pedidos returns all requests so far. It stays 0 after the failed
        // ping and then rises by one each pass up to 7.
        enviadas += p.credenciais ? 1 : 0;
        EXPECT_EQ(pedidos(kCredenciais).size(), enviadas) << n;
        EXPECT_EQ(status(), p.statusDepois) << n;
        // The date must be both present and different to count as new. A row with dataNova false
        // therefore also passes if the date is null, as it is after the first pass.
        EXPECT_EQ(!data().isNull() && data() != antes, p.dataNova) << n;
        EXPECT_EQ(textos(r).value(0), QString::fromUtf8(p.mensagem)) << n;
    }
    // The expired token was dropped once; every request carried the new one in one header.
    EXPECT_EQ(pedidos(kEntrar).size(), 1);
    // The sign-in carries the office account given by contaFirma, while the credentials body below
    // carries the court login; the two passwords must not be mixed up.
    const QJsonObject entrada = QJsonDocument::fromJson(pedidos(kEntrar)[0].body).object();
    EXPECT_EQ(entrada.value(QStringLiteral("username")).toString(), QStringLiteral("firma"));
    EXPECT_EQ(entrada.value(QStringLiteral("password")).toString(), QStringLiteral("Conta#Segredo"));
    for (const HttpTestServer::Request& p : pedidos(kCredenciais)) EXPECT_EQ(p.header(QStringLiteral("authorization")), tokenNovo);
    const QJsonObject corpo = QJsonDocument::fromJson(pedidos(kCredenciais)[0].body).object();
    // Comparing whole objects makes an extra or missing field fail as well as a wrong value; the
    // order of the keys does not count.
    EXPECT_EQ(corpo, QJsonObject({{QStringLiteral("client"), QStringLiteral("firma")}, {QStringLiteral("username"), QStringLiteral("adv.ana")},
                                  {QStringLiteral("password"), QStringLiteral("Tribunal#9")}, {QStringLiteral("court"), QStringLiteral("TJSP")}}));
    // The new token must have replaced the expired one in the table, encrypted, or the next call
    // would have to sign in again.
    EXPECT_EQ(core::CryptAvancada(QStringLiteral("D"), scalar(QStringLiteral("SELECT token_ws_intimacoes FROM Rirod_PluvoConfig")).toString()),
              tokenNovo);
    // Eight passes but seven audit rows, the same number as the requests that reached the
    // credentials route.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TribunalSenha' AND Operacao = 'TestarLogin'")), 7);
    // The log tells the routes, never a credential or the token.
    const QString log = logDoDia();
    // Finding this line shows that the log was really read, which gives the absence checks below
    // their meaning.
    EXPECT_TRUE(log.contains(QStringLiteral("[TestePingWS] Erro: HTTP 500")));
    for (const QString& segredo : {QStringLiteral("Conta#Segredo"), QStringLiteral("Tribunal#9"), tokenNovo})
        EXPECT_FALSE(log.contains(segredo));
}

// Four ways to fail before any credentials are sent: no host, nobody listening, plain HTTP
// refused, and a ping answered with 404. servico() is not called, so no host row exists for the
// first one.
TEST_P(ServicoIntimacoesTest, NoHostNoHttpsNoAnswer)
{
    const qlonglong id = loginIntimacao();
    ResultadoIntimacoes r = ValidaLoginIntimacao(db(), id, contaFirma);
    EXPECT_EQ(textos(r), QStringList{QStringLiteral("Gentileza configurar o host de conexão com o webservice de Intimações")});

    // Port 1 on the local machine stands for a host that does not answer. The user gets the fixed
    // no-connection text whatever the socket error was.
    defineHost(QStringLiteral("https://127.0.0.1:1/"));
    r = ValidaLoginIntimacao(db(), id, contaFirma);
    EXPECT_EQ(textos(r), QStringList{QStringLiteral("[Erro - 11001]\nSem conexão com a Internet")});

    // The false argument starts the server without TLS, so its base URL is plain http.
    HttpTestServer simples(false);
    ASSERT_TRUE(simples.isRunning());
    defineHost(simples.baseUrl() + QLatin1Char('/'));
    r = ValidaLoginIntimacao(db(), id, contaFirma);
    EXPECT_TRUE(textos(r).value(0).contains(QStringLiteral("HTTPS")));
    // The refusal has to come before anything is sent; an error shown after the request would
    // already have put data on the wire.
    EXPECT_TRUE(simples.requests().isEmpty());
    // Allowed by the installation, plain HTTP goes.
    core::InstallationSettings::setValue(QStringLiteral("Intimacoes/PermiteHttp"), true);
    // A 404 on the ping is enough to show that the request now goes out, and it ends the
    // validation there, so no sign-in route is needed.
    simples.route(QStringLiteral("GET"), kPing, Answer(404));
    r = ValidaLoginIntimacao(db(), id, contaFirma);
    EXPECT_EQ(textos(r), QStringList{QStringLiteral("[404 - Not Found]\n O servidor não pode encontrar o recurso solicitado.")});
    // None of the four failures may change the login's status; COALESCE reads a status never set
    // as 0.
    EXPECT_EQ(conta(QStringLiteral("SELECT COALESCE(StatusLoginIntimacao, 0) FROM Rirod_Tribunal_Senha")), 0);
}

// The remote schedule is deleted first and the local rows only after the service agrees. The
// service refuses once and then accepts, so the same login is tried twice.
TEST_P(ServicoIntimacoesTest, DeletingALoginRemovesItsScheduleFirst)
{
    HttpTestServer& srv = servico();
    const qlonglong id = loginIntimacao();
    RegistraAgendaEnviada(db(), id, QStringLiteral("crontab-7"), QStringLiteral("0 8 * * 1"));
    InsereEntradaAgenda(db(), id, 2, QStringLiteral("08:00"));
    InsereEntradaAgenda(db(), id, 3, QStringLiteral("09:00"));
    // Adds up the login, its days and its times: 1 + 2 + 2 = 5 after the setup above. One number
    // so tells whether everything stayed or everything went.
    const auto linhas = [&] {
        return conta(QStringLiteral("SELECT COUNT(*) FROM Rirod_Tribunal_Senha")) + conta(QStringLiteral("SELECT COUNT(*) FROM Rirod_Tribunal_Senha_Agenda_DiaSemana"))
               + conta(QStringLiteral("SELECT COUNT(*) FROM Rirod_Tribunal_Senha_Agenda_DiaSemana_HoraExecucao"));
    };
    // The answers are used in order, one per request: the first deletion gets 400 and the second
    // 200.
    srv.route(QStringLiteral("DELETE"), kAgenda, QList<Answer>{{400, R"({"data":"Agenda inexistente"})"}, {200, R"({"data":"Agenda removida"})"}});

    ResultadoIntimacoes r = ExcluiLoginIntimacao(db(), id, contaFirma);
    // The service's own text comes first and the general explanation of the status second.
    EXPECT_EQ(textos(r), QStringList({QStringLiteral("Agenda inexistente"),
                                      QStringLiteral("[400 - Bad Request]\nRequisição ruim: A requisição não pôde ser interpretada pelo "
                                                     "servidor em razão de erros de formato/sintaxe.")}));
    // After the refusal all five rows must remain, or the schedule would go on at the service with
    // no local record of its id.
    EXPECT_EQ(linhas(), 5);
    EXPECT_TRUE(logDoDia().contains(QStringLiteral("[EnviarAgendamentoIntimacoesWS] - [400 - Bad Request] Requisição ruim:")));

    r = ExcluiLoginIntimacao(db(), id, contaFirma);
    EXPECT_EQ(textos(r), QStringList{QStringLiteral("Agenda removida")});
    EXPECT_TRUE(r.concluida);
    EXPECT_EQ(linhas(), 0);
    const QList<HttpTestServer::Request> apagar = pedidos(kAgenda);
    // Stops the test here on a wrong count, because a loop over an empty list would pass without
    // checking anything.
    ASSERT_EQ(apagar.size(), 2);
    for (const HttpTestServer::Request& p : apagar) {
        EXPECT_EQ(p.method, QStringLiteral("DELETE"));
        EXPECT_EQ(p.header(QStringLiteral("authorization")), tokenNovo);
        // The id sent is the one the service gave for the schedule, recorded by
        // RegistraAgendaEnviada, and not the login's database id.
        EXPECT_EQ(QJsonDocument::fromJson(p.body).object(), QJsonObject({{QStringLiteral("id"), QStringLiteral("crontab-7")}}));
    }
    // Signed in once: the stored token served the second call.
    EXPECT_EQ(pedidos(kEntrar).size(), 1);
    // Two attempts leave two rows although only one login was removed.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TribunalSenha' AND Operacao = 'Apagar'")), 2);
}

// Creates a schedule, changes it, then fails to change it again. The stored id must come from the
// POST and the stored text from the last call that succeeded.
TEST_P(ServicoIntimacoesTest, SendingAScheduleKeepsItsIdAndText)
{
    HttpTestServer& srv = servico();
    const qlonglong id = loginIntimacao();
    // Here the client gets the base URL without the trailing slash, and the token is passed in by
    // hand, so these calls need no sign-in.
    const ServicoIntimacoes cliente(TransporteIntimacoesInstalacao(srv.baseUrl()));
    srv.route(QStringLiteral("POST"), kAgenda, Answer(200, R"({"data":"crontab-9"})"));
    srv.route(QStringLiteral("PUT"), kAgenda, QList<Answer>{{200, R"({"data":"ok"})"}, {422, ""}});
    EXPECT_TRUE(EnviarAgendamentoIntimacoesWS(db(), cliente, QStringLiteral("POST"), "{}", QStringLiteral("0 8 * * 1"), id, tokenNovo, {}).concluida);
    // The verb in lower case must still reach the PUT route.
    EXPECT_TRUE(EnviarAgendamentoIntimacoesWS(db(), cliente, QStringLiteral("put"), "{}", QStringLiteral("0 9 * * 1"), id, tokenNovo, {}).concluida);
    const ResultadoIntimacoes falha = EnviarAgendamentoIntimacoesWS(db(), cliente, QStringLiteral("put"), "{}", QStringLiteral("0 10 * * 1"), id, tokenNovo, {});
    // Only the heading line is compared. It holds an en dash rather than a hyphen, hence fromUtf8.
    EXPECT_EQ(textos(falha).value(0).section(QLatin1Char('\n'), 0, 0), QString::fromUtf8("[422 – Unprocessable Entity]"));
    const std::optional<LoginTribunal> l = LeLoginTribunal(db(), id);
    // The successful PUT answered "ok", which must not replace the id kept from the POST. The 422
    // must likewise leave the text at 9 o'clock and not move it to 10.
    EXPECT_EQ(l->idEnvioAgenda, QStringLiteral("crontab-9"));
    EXPECT_EQ(l->agendaEnviada, QStringLiteral("0 9 * * 1"));
    for (const HttpTestServer::Request& p : pedidos(kAgenda)) EXPECT_EQ(p.header(QStringLiteral("authorization")), tokenNovo);
}

// Supplies the parameters that the TEST_P bodies above need to run. The two tests below are plain
// TEST, use no database and run once.
LAVRIX_INSTANTIATE_DB_TEST(ServicoIntimacoesTest);

// The text depends on the call as well as the status: 503 has its own wording for a validation but
// is plain "HTTP 503" for a schedule. Spelling, spaces and dashes are compared exactly and differ
// between calls, so merging two similar texts breaks a row.
TEST(MensagensIntimacoes, ChosenByTheStatus)
{
    using C = ChamadaIntimacoes;
    const QString a = QStringLiteral("https://intimacoes.test/");
    // Sent but never answered. The expected texts show the fixed no-connection message, and the
    // transport's own words do not appear in them.
    RespostaIntimacoes semResposta;
    semResposta.enviada = true;
    semResposta.falha = QStringLiteral("Could not connect");
    const struct {
        C chamada;
        RespostaIntimacoes r;
        const char* texto;
    } casos[] = {
        {C::Agenda, respondida(405), "[405 – Method Not Allowed]\n Método não permitido:\nO método HTTP utilizado não é permitido para o recurso identificado na URL"},
        {C::Agenda, respondida(422), "[422 – Unprocessable Entity]\n Entidade não processável:\nO servidor reconhece que as informações estão na sintaxe correta, mas seu conteúdo está semanticamente incorreto."},
        {C::Ping, respondida(422), "[422 – Unprocessable Entity ]\n Entidade não processável:\nO servidor reconhece que as informações estão na sintaxe correta, mas seu conteúdo está semanticamente incorreto."},
        {C::Ping, respondida(502), "[502 - Bad Gateway]\n Responsa interna inválida no servidor"},
        {C::Validacao, respondida(502), "[502 - Bad Gateway]\n Resposta interna inválida no servidor"},
        {C::Agenda, respondida(401), "[401 - Unauthorized]\nNão autorizado:\n\nA requisição requer autenticação por parte do cliente e as informações de\nautenticação não foram localizadas ou não são válidas."},
        {C::Agenda, respondida(503), "HTTP 503"},
        {C::Ping, respondida(418), "Ocorreu um erro ao tentar realizar o teste de ping na rota: \"https://intimacoes.test/\"\nErro encontrado: HTTP 418"},
        {C::Validacao, semResposta, "[Erro - 11001]\nSem conexão com a Internet"},
        {C::Token, respondida(401), "[401 - Unauthorized]\nNão autorizado ( endereço: https://intimacoes.test/) :\n\nA requisição requer autenticação por parte do cliente e as informações de\nautenticação não foram localizadas ou não são válidas."},
        {C::Token, respondida(405), "[405 – Method Not Allowed]\n Método não permitido:\nO método HTTP utilizado não é permitido para o recurso identificado no  endereço: https://intimacoes.test/"},
        {C::Token, respondida(502), "[502 - Bad Gateway]\n Resposta interna inválida no servidor  ( endereço: https://intimacoes.test/)"},
        {C::Token, semResposta, "[Erro - 11001]\nSem conexão com a Internet ( endereço: https://intimacoes.test/)"},
        {C::Token, respondida(418), "( Endereço token: https://intimacoes.test/). Erro: HTTP 418"},
    };
    for (const auto& c : casos) EXPECT_EQ(MensagemFalhaIntimacoes(c.chamada, c.r, a), QString::fromUtf8(c.texto)) << c.texto;
    // The log version is a single line ending in a full stop, without the line breaks of the box.
    // A status with no text of its own for schedules, such as 503, gives no log line.
    EXPECT_EQ(LinhaLogFalhaAgenda(respondida(502)), QStringLiteral("[EnviarAgendamentoIntimacoesWS] - [502 - Bad Gateway] Responsa interna inválida no servidor."));
    EXPECT_TRUE(LinhaLogFalhaAgenda(respondida(503)).isEmpty());
}

// A token counts as expired when its time has passed and also when its expiry cannot be read, so a
// damaged token leads to a new sign-in instead of being used.
TEST(MensagensIntimacoes, TheTokensExpiry)
{
    // The same second as the exp inside kTokenRfc, so the cases can stand one second before and
    // one second after it.
    const QDateTime exp = QDateTime::fromSecsSinceEpoch(1300819380, QTimeZone::utc());
    // A payload whose base64url form holds the characters standard Base64 spells "+" and "/".
    const QString urlSegura = tokenCom({{QStringLiteral("x"), QStringLiteral("~~~???")}, {QStringLiteral("exp"), 1300819380.0}});
    // Makes sure the payload really holds "-" or "_"; otherwise the case would also pass with a
    // standard Base64 decoder and prove nothing.
    ASSERT_TRUE(urlSegura.section(QLatin1Char('.'), 1, 1).contains(QLatin1Char('-')) || urlSegura.section(QLatin1Char('.'), 1, 1).contains(QLatin1Char('_')));
    // The unreadable tokens are tested with a clock twenty years before exp, so the result cannot
    // come from the time. Of the oversized values, 1e300 does not fit a 64-bit integer while 9e15
    // does, so checking for integer overflow alone would not cover both.
    const struct {
        QString token;
        QDateTime agora;
        bool expirado;
    } casos[] = {
        {kTokenRfc, exp.addSecs(-1), false},
        {kTokenRfc, exp.addSecs(1), true},
        {kTokenRfc, QDateTime::currentDateTimeUtc(), true},
        {urlSegura, exp.addSecs(-1), false},
        {QStringLiteral("sem.pontos"), exp.addYears(-20), true},
        {QStringLiteral("a.%%%.c"), exp.addYears(-20), true},
        // An expiry no date holds cannot be read.
        {tokenCom({{QStringLiteral("exp"), 1e300}}), exp, true},
        {tokenCom({{QStringLiteral("exp"), -1e300}}), exp, true},
        {tokenCom({{QStringLiteral("exp"), 9e15}}), exp, true},
    };
    for (const auto& c : casos) EXPECT_EQ(TokenExpirado(c.token, c.agora), c.expirado) << c.token.toStdString();
}

} // namespace
} // namespace lavrix::test
