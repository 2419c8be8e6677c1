// The monitoring-server client: the URL conventions, the answer's value,
// the failure split, the plain-HTTP refusal, the court-list account, and
// Autenticar's prompts and validated mark.
#include "vigilotest.h"

#include "core/routines/installation.h"
#include "monitoring/rules/autenticacaovigilo.h"
#include "monitoring/rules/servicovigilo.h"
#include "platform/ui/failure.h"
#include "support/scriptedprompts.h"

#include <QQueue>
#include <gtest/gtest.h>

namespace lavrix::test {
namespace {

using namespace monitoring;
using Tipo = RespostaVigilo::Tipo;

// The path for user "ana" and password "a/b?c d": "/" becomes %2F, "?" becomes %3F and the space
// %20. Left raw, the slash would add a segment and the question mark would start a query.
const QString kValida = QStringLiteral("/datasnap/rest/TServerMethods1/validausuariosenha/ana/a%2Fb%3Fc%20d");

class ServicoVigiloTest : public ::testing::Test {
protected:
    // A new fixture object is made for each test, so requests, settings and logs are not counted
    // across tests through this member.
    AmbienteVigilo ambiente;
    ScriptedPrompts prompts;
};

TEST_F(ServicoVigiloTest, ValidationSendsEachArgumentAsOneEncodedSegment)
{
    HttpTestServer& s = ambiente.servidor();
    // Used in order, one per call: the value in a bare array, the value under "result", and a
    // server error. Both shapes must give the same kind of value.
    s.route(QStringLiteral("GET"), kValida,
            QList<HttpTestServer::Answer>{{200, "[\"true\"]"}, {200, "{\"result\":[\"false\"]}"}, {500, "falhou"}});
    const ServicoVigilo servico;
    const QString senha = QStringLiteral("a/b?c d");

    const RespostaVigilo r = servico.validaUsuarioSenha(QStringLiteral("ana"), senha);
    EXPECT_EQ(r.tipo, Tipo::Respondida);
    EXPECT_EQ(r.valor, QStringLiteral("true"));
    // Must hold before requests()[0] is read below, so a wrong count ends the test.
    ASSERT_EQ(s.requests().size(), 1);
    EXPECT_EQ(s.requests()[0].path, kValida);
    EXPECT_EQ(s.requests()[0].header(QStringLiteral("Content-Type")), QStringLiteral("application/json"));

    EXPECT_EQ(servico.validaUsuarioSenha(QStringLiteral("ana"), senha).valor, QStringLiteral("false"));
    // An HTTP error comes back as a result with its status, whereas a failed connection is thrown,
    // as ATransportFailureIsThrown checks.
    const RespostaVigilo erro = servico.validaUsuarioSenha(QStringLiteral("ana"), senha);
    EXPECT_EQ(erro.tipo, Tipo::ErroHttp);
    EXPECT_EQ(erro.status, 500);
    // The log tells what happened, never the credentials.
    EXPECT_TRUE(ambiente.logVigilo().contains(QStringLiteral("HTTP 500")));
    // Both forms of the password are looked for, since a logged URL would hold the encoded one and
    // a logged argument the raw one.
    EXPECT_FALSE(ambiente.logVigilo().contains(QStringLiteral("a/b")));
    EXPECT_FALSE(ambiente.logVigilo().contains(QStringLiteral("a%2Fb")));
}

// The value is taken from the first bracketed string, so a second array after it is ignored, and a
// body without brackets gives an empty value rather than an error.
TEST_F(ServicoVigiloTest, TheAnswersValue)
{
    const std::pair<const char*, const char*> casos[] = {
        {"[\"true\"]", "true"},
        {"{\"result\":[\"TJSP;TJRJ; TRT2\"]}", "TJSP;TJRJ; TRT2"},
        {"[\"a\"] [\"b\"]", "a"},
        {"sem colchetes", ""},
    };
    for (const auto& [corpo, valor] : casos)
        EXPECT_EQ(ServicoVigilo::ValorUnico(QString::fromLatin1(corpo)), QString::fromLatin1(valor)) << corpo;
    // The list is split at semicolons and each name trimmed: " TRT2" comes back as "TRT2".
    EXPECT_EQ(ServicoVigilo::ListaTribunais(QStringLiteral("TJSP;TJRJ; TRT2")),
              QStringList({QStringLiteral("TJSP"), QStringLiteral("TJRJ"), QStringLiteral("TRT2")}));
}

TEST_F(ServicoVigiloTest, TheCourtListUsesTheInstallationsAccount)
{
    HttpTestServer& s = ambiente.servidor();
    const ServicoVigilo servico;
    // No account set up: nothing is asked.
    EXPECT_EQ(servico.tribunais().tipo, Tipo::Recusada);
    EXPECT_TRUE(s.requests().isEmpty());

    ambiente.defineContaTribunais(QStringLiteral("lista"), QStringLiteral("segredo"));
    // The password must not be stored as typed. The route below expects the plain one in the path,
    // so the client has to recover it before calling.
    EXPECT_NE(core::InstallationSettings::value(QStringLiteral("Vigilo/TribunaisSenha")).toString(), QStringLiteral("segredo"));
    s.route(QStringLiteral("GET"), QStringLiteral("/datasnap/rest/TServerMethods1/GetTribunais/lista/segredo/1"),
            HttpTestServer::Answer(200, "{\"result\":[\"TJSP;TJRJ; TRT2\"]}"));
    const RespostaVigilo r = servico.tribunais();
    ASSERT_EQ(r.tipo, Tipo::Respondida);
    EXPECT_EQ(ServicoVigilo::ListaTribunais(r.valor).size(), 3);
}

// Gives the client an explicit transport instead of the installation's, so that only permiteHttp
// changes between the refused call and the accepted one.
TEST_F(ServicoVigiloTest, PlainHttpOnlyWhenTheInstallationAllowsIt)
{
    HttpTestServer plano(false);
    ASSERT_TRUE(plano.isRunning());
    plano.route(QStringLiteral("GET"), kValida, HttpTestServer::Answer(200, "[\"true\"]"));
    TransporteVigilo t;
    t.base = plano.baseUrl();
    EXPECT_EQ(ServicoVigilo(t).validaUsuarioSenha(QStringLiteral("ana"), QStringLiteral("a/b?c d")).tipo, Tipo::Recusada);
    // Refused before sending, so the password never left in clear text.
    EXPECT_TRUE(plano.requests().isEmpty());
    t.permiteHttp = true;
    EXPECT_EQ(ServicoVigilo(t).validaUsuarioSenha(QStringLiteral("ana"), QStringLiteral("a/b?c d")).valor, QStringLiteral("true"));
    // No address at all.
    EXPECT_EQ(ServicoVigilo(TransporteVigilo{}).validaUsuarioSenha(QStringLiteral("a"), QStringLiteral("b")).tipo, Tipo::Recusada);
}

TEST_F(ServicoVigiloTest, ATransportFailureIsThrown)
{
    TransporteVigilo t;
    t.base = QStringLiteral("https://127.0.0.1:1");
    // Limits the wait to five seconds in case the connection to port 1 hangs instead of being
    // refused.
    t.timeoutMs = 5000;
    EXPECT_THROW(ServicoVigilo(t).validaUsuarioSenha(QStringLiteral("ana"), QStringLiteral("x")), ErroTransporteVigilo);
}

// Input boxes answered from a queue, each recorded with whether it masks.
class EntradasAutenticacao final : public ui::PromptService {
public:
    QQueue<std::optional<QString>> respostas;
    QList<QPair<QString, bool>> pedidas; // label, password input
    QStringList mensagens;
    // Records the text and answers Ok at once, so a message box cannot block the test.
    ui::Answer ask(ui::PromptKind, const QString&, const QString& text, ui::Buttons, ui::Answer) override
    {
        mensagens << text;
        return ui::Answer::Ok;
    }
    std::optional<QString> input(const QString&, const QString& label, const QString&, bool password) override
    {
        pedidas.append({label, password});
        // An empty queue acts like a cancelled box, so a prompt the test did not foresee ends in
        // an abort instead of a wait.
        return respostas.isEmpty() ? std::nullopt : respostas.dequeue();
    }
    QString openFile(const QString&, const QString&, const QString&) override { return {}; }
    QString saveFile(const QString&, const QString&, const QString&) override { return {}; }
    QString chooseFolder(const QString&, const QString&) override { return {}; }
};

// Three rounds with the same account: the server says false, then fails with 503, then says true.
// Each round takes two answers from the queue and makes one request, and Autenticar itself does
// not ask again after a failure; the caller has to call it anew.
TEST_F(ServicoVigiloTest, AutenticarAsksUntilTheServerValidates)
{
    HttpTestServer& s = ambiente.servidor();
    s.route(QStringLiteral("GET"), kValida,
            QList<HttpTestServer::Answer>{{200, "[\"false\"]"}, {503, ""}, {200, "[\"true\"]"}});
    EntradasAutenticacao entradas;
    // Registers a pointer to a local object, so the fixture's prompts must be put back before this
    // test returns.
    ui::setPrompts(&entradas);
    const auto responde = [&](std::initializer_list<std::optional<QString>> r) {
        for (const auto& v : r) entradas.respostas.enqueue(v);
    };
    AutenticacaoVigilo a;
    const ServicoVigilo servico;
    const QString senha = QStringLiteral("a/b?c d");

    responde({QStringLiteral("ana"), senha});
    EXPECT_FALSE(a.Autenticar(servico));
    EXPECT_EQ(entradas.pedidas, (QList<QPair<QString, bool>>{{QStringLiteral("Informe o usuário"), false},
                                                             {QStringLiteral("Informe sua senha"), true}}));
    responde({QStringLiteral("ana"), senha});
    EXPECT_FALSE(a.Autenticar(servico));
    // Two failed rounds have left just one message.
    EXPECT_EQ(entradas.mensagens, QStringList(QString::fromUtf8("Não foi possível validar o usuário e senha no servidor Tessar.")));
    responde({QStringLiteral("ana"), senha});
    EXPECT_TRUE(a.Autenticar(servico));
    // Validated: no more prompts nor calls for the window's life.
    EXPECT_TRUE(a.Autenticar(servico));
    // Three requests and six prompts (3 x 2) after four calls: the fourth one used the validated
    // mark.
    EXPECT_EQ(s.requests().size(), 3);
    EXPECT_EQ(entradas.pedidas.size(), 6);

    // An empty or cancelled answer abandons silently.
    AutenticacaoVigilo nova;
    responde({QString()});
    EXPECT_THROW(nova.Autenticar(servico), ui::Abort);
    responde({QStringLiteral("ana"), std::nullopt});
    EXPECT_THROW(nova.Autenticar(servico), ui::Abort);
    // Neither abandoned attempt may reach the server or add a message, so both counts stay as they
    // were.
    EXPECT_EQ(s.requests().size(), 3);
    EXPECT_EQ(entradas.mensagens.size(), 1);
    ui::setPrompts(&prompts);
}

} // namespace
} // namespace lavrix::test
