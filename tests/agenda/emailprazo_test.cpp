// "E-mail (prazo)": the e-mail's preparation and, against the test SMTP
// server, the hand-over that follows only a successful send and only for a
// user the delegation's checks let through.
#include "agendafixture.h"
#include "emailteste.h"
#include "agenda/rules/emailprazo.h"
#include "core/datamodule/tdatam_ger.h"
#include "mail/temail.h"
#include "platform/db/query.h"
#include "support/scriptedprompts.h"
#include "support/smtpserver.h"
#include "platform/text/texthelpers.h"

#include <gtest/gtest.h>

using namespace lavrix;

namespace {

using ::lavrix::text::u;

// Prepares the e-mail of one stored deadline and sends it to a local SMTP server, then compares
// the deadline's row and history with what they were before. SetUp stores that deadline under
// O'NEIL, who is both responsible and inserter, with "B" as the lawyer to receive it. The outcome
// depends on the server's answer, on the user built by usuario and on the back-office settings.
// Mail settings and parameters are shared beyond a single test, so TearDown restores them.
class EmailPrazoTest : public test::AgendaDbTest {
protected:
    void SetUp() override
    {
        AgendaDbTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        criaCadastros();
        db().exec("UPDATE Rirod_Advogado SET E_mail = 'bruno@lavrix.test' WHERE Codigo = 'B'");
        // The address is a single blank rather than NULL, so the preparation has to treat a blank
        // address as none.
        db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome, Status, E_mail) VALUES ('S', 'Sem Email', 'Ativo', ' ')");
        db().exec(u("UPDATE Rirod_CliFor SET TextoEMail1 = 'Prazo do cliente Um: atenção.', TextoEMail2 = 'Pasta' WHERE Codigo = 'C1'"));
        // One lawsuit is current and the other is not; the subject expected later carries only the
        // number marked with D_Atual = 1.
        db().exec("INSERT INTO Rirod_Distribuicao (Codigo_Comp, D_NumPrc, D_Atual) VALUES ('P1', '0009-99', 1), ('P1', 'antigo', 0)");
        // The apostrophe in the lawyer's code would break any statement that pasted the value in
        // unescaped.
        m_ident = prazo({{"Pasta", "P1"}, {"Advogado", "O'NEIL"}, {"Advogado_or", "O'NEIL"}, {"Data_Prazo", quando(10)},
                         {"Status", 0}, {"prazo_lido", 0}, {"Obs", u("Contestação")}, {"Ag_StatusExecucao", "Criado"}});
    }
    void TearDown() override
    {
        mail::resetMailSettings();
        core::datamGer().parametros() = core::ParameterCache();
        AgendaDbTest::TearDown();
    }
    static mail::EmailConfig config(int porta) { return test::configEmailTeste(porta); }
    // The user who inserted the deadline, or another one without rights.
    static agenda::OpcoesDelegacao usuario(const QString& advogado)
    {
        agenda::OpcoesDelegacao o;
        o.usuario.login = "ana";
        o.usuario.advogado = advogado;
        // Every access level is denied, so only the lawyer's code can give this user the right to
        // delegate.
        o.usuario.acesso = [](const QString&) { return false; };
        return o;
    }
    QVariantList estado()
    {
        db::Query q = db().select("SELECT Advogado, prazo_lido, Ag_StatusExecucao FROM Rirod_Agenda_table WHERE Ident = :i",
                                  {{"i", m_ident}});
        q.next();
        // The read mark is turned into an int so that lists compare equal whatever type the driver
        // returns, and so that NULL counts as 0.
        return {q.value(0), q.value(1).toInt(), q.value(2)};
    }
    QStringList historico()
    {
        QStringList out;
        db::Query q = db().select("SELECT texto FROM Rirod_agenda_table_hist WHERE ident_agenda = :i", {{"i", m_ident}});
        while (q.next()) out << q.value(0).toString();
        return out;
    }
    int m_ident = 0;
    test::ScriptedPrompts prompts;
};

TEST_P(EmailPrazoTest, PreparedWithTheLawsuitAndTheClientsText)
{
    const auto e = agenda::PreparaEMail(db(), m_ident, 1, "B");
    ASSERT_TRUE(e);
    EXPECT_EQ(e->destinatario, "bruno@lavrix.test");
    EXPECT_EQ(e->assunto, "Pasta: P1 / Prazo: " + QString::number(m_ident) + " / Processo: 0009-99");
    // The body is the deadline's observation, an empty line and then the client's first text; the
    // second text, "Pasta", does not appear in it.
    EXPECT_EQ(e->corpo, u("Contestação\n\nPrazo do cliente Um: atenção."));
    EXPECT_TRUE(prompts.records().isEmpty());
    // A lawyer without an address, and a cancelled choice, end with the message.
    for (const char* advogado : {"S", ""}) {
        EXPECT_FALSE(agenda::PreparaEMail(db(), m_ident, 1, u(advogado)));
        EXPECT_EQ(prompts.lastText(), u("O advogado selecionado para envio de e-mail não possui um e-mail cadastrado. Favor "
                                        "verificar o cadastro do advogado."));
    }
}

TEST_P(EmailPrazoTest, HandedOverOnlyAfterTheServerAccepted)
{
    test::SmtpTestServer::Options recusa;
    // This server runs normally but rejects the recipient, so the failure comes from the
    // conversation and not from a missing connection.
    recusa.rejectRecipients = {"bruno@lavrix.test"};
    test::SmtpTestServer recusou(recusa);
    ASSERT_TRUE(recusou.isRunning()) << recusou.error().toStdString();
    const auto e = agenda::PreparaEMail(db(), m_ident, 1, "B");
    ASSERT_TRUE(e);
    // The row is captured before the failed send, so that any column changed too early shows up as
    // a difference.
    const QVariantList antes = estado();
    EXPECT_EQ(agenda::EnviaEmailPrazo(db(), m_ident, "B", *e, config(recusou.port()), {}, usuario("O'NEIL")),
              agenda::ResultadoEmailPrazo::NaoEnviado);
    EXPECT_EQ(estado(), antes);
    EXPECT_TRUE(historico().isEmpty());

    test::SmtpTestServer aceita;
    ASSERT_TRUE(aceita.isRunning()) << aceita.error().toStdString();
    // The same prepared e-mail is sent again, which shows that the failed attempt left it usable.
    EXPECT_EQ(agenda::EnviaEmailPrazo(db(), m_ident, "B", *e, config(aceita.port()), {}, usuario("O'NEIL")),
              agenda::ResultadoEmailPrazo::Repassado);
    ASSERT_TRUE(aceita.waitForMessages(1));
    EXPECT_EQ(aceita.messages().first()["subject"].toString(), e->assunto);
    // The handover changes three columns together: the lawyer from O'NEIL to "B", the read mark
    // from 0 to 1 and the status from "Criado" to "Em Execucao".
    EXPECT_EQ(estado(), (QVariantList{"B", 1, "Em Execucao"}));
    ASSERT_EQ(historico().size(), 1);
    // Only the beginning is compared, because the text goes on after "em ".
    EXPECT_TRUE(historico().first().startsWith(u("Prazo repassado de Ana O'Neil para Bruno por ana em ")))
        << historico().first().toStdString();
}

TEST_P(EmailPrazoTest, BackOfficeOrderStaysAndAnOutsiderIsRefused)
{
    test::SmtpTestServer server;
    ASSERT_TRUE(server.isRunning()) << server.error().toStdString();
    const auto e = agenda::PreparaEMail(db(), m_ident, 1, "B");
    ASSERT_TRUE(e);
    // Neither responsible nor inserter, without the administrator's access.
    EXPECT_EQ(agenda::EnviaEmailPrazo(db(), m_ident, "B", *e, config(server.port()), {}, usuario("B")),
              agenda::ResultadoEmailPrazo::Recusado);
    EXPECT_EQ(prompts.lastText(), u("Voce não tem acesso para delegar este prazo."));
    // The refusal comes before any sending: the server accepts mail, yet it received nothing.
    EXPECT_TRUE(server.messages().isEmpty());
    EXPECT_EQ(estado().value(0), "O'NEIL");

    // A back-office order under BackOfficeDeProvidencia is mailed and stays.
    db().exec("UPDATE Rirod_Agenda_table SET BackOffice = 1 WHERE Ident = :i", {{"i", m_ident}});
    db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES ('BackOfficeDeProvidencia', 'V')");
    // The order's flag and the parameter are both in place before the same user tries again. That
    // user is no longer refused, but the result is Enviado and not Repassado, so the lawyer and
    // the history stay as they were.
    core::datamGer().AtualizarParametros();
    EXPECT_EQ(agenda::EnviaEmailPrazo(db(), m_ident, "B", *e, config(server.port()), {}, usuario("B")),
              agenda::ResultadoEmailPrazo::Enviado);
    ASSERT_TRUE(server.waitForMessages(1));
    EXPECT_EQ(estado().value(0), "O'NEIL");
    EXPECT_TRUE(historico().isEmpty());
}

LAVRIX_INSTANTIATE_DB_TEST(EmailPrazoTest);

} // namespace
