// The contact book and the marketing list through the program as
// apps/lavrix assembles it: a telephone typed with its area code finds the
// client, whose registry the double click opens; the marketing screen
// harvests an inbox of three messages into the list.
#include "jornada.h"

#include "case_utilities/screens/tform_agendafone.h"
#include "case_utilities/screens/tfrmmailmkt.h"
#include "core/routines/localsettings.h"
#include "core/session.h"
#include "registries/screens/tform_cliente.h"
#include "shell/menu/mainmenu.h"

#include <QAction>
#include <QProcess>

namespace lavrix::test {
namespace {

class ContactBookAndMailing : public Journey {};

TEST_P(ContactBookAndMailing, ATelephoneFindsTheClientAndAnInboxFillsTheMarketingList)
{
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, TipoCF, Status, Fone1) VALUES "
              "('C1', 'Ana Souza', 'Souza Ltda', 'C', 'Ativo', '11 3456 7890'), "
              "('C2', 'Bia Lima', 'Bia ME', 'C', 'Ativo', '21 0000 1111')");
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    prompts.clear();

    runCommand(QStringLiteral("N7AgendaContatos1"));
    auto* agenda = screen<case_utilities::TForm_AgendaFone>();
    ASSERT_NE(agenda, nullptr);
    EXPECT_EQ(agenda->windowTitle(), QStringLiteral("Agenda de Contatos"));
    // One window: the item stays disabled while it is open.
    EXPECT_FALSE(program.menu->action(QStringLiteral("N7AgendaContatos1"))->isEnabled());
    type(agenda, "prcTelefone", "(11) 3456-7");
    ASSERT_TRUE(click(agenda, "BitBtn1"));
    ASSERT_EQ(agenda->linhas().size(), 1);
    EXPECT_EQ(agenda->linhas()[0].descricao, QStringLiteral("Ana Souza"));
    agenda->abreLinha(0);
    auto* cliente = screen<registries::TForm_cliente>();
    ASSERT_NE(cliente, nullptr);
    EXPECT_EQ(cliente->Tcliente->value(QStringLiteral("Codigo")).toString(), QStringLiteral("C1"));
    EXPECT_EQ(scalar("SELECT par1 FROM Rirod_AUDIT WHERE Arquivo = 'TAgendaFone' AND par2 = 'C1'").toString(),
              QStringLiteral("Cliente"));
    expectFramesFit();

    // An inbox of three messages, its place remembered for the user.
    const QString inbox = dir.filePath(QStringLiteral("Inbox"));
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"),
            {QStringLiteral(LAVRIX_TESTS_DIR "/case_utilities/escreve_caixa.py"), QStringLiteral("mbox"), inbox,
             QString::fromUtf8(R"([{"from": [["Ana Souza", "ana@souza.com"]], "to": [["Eu", "eu@firma.adv.br"]]},)"
                               R"( {"from": [["Bia Lima", "bia@lima.com"]], "to": [["Eu", "eu@firma.adv.br"]]},)"
                               R"( {"from": [["Caio", "caio@reis.com"]], "cc": [["Bia Lima", "bia@lima.com"]]}])")});
    p.waitForFinished(60000);
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    core::GravaConfigLocal(QStringLiteral("EmailMarketing"), QStringLiteral("CaixaEntrada_") + core::session().userCode, inbox);
    runCommand(QStringLiteral("DEmailMarketing1"));
    auto* mkt = screen<case_utilities::TfrmMailMkt>();
    ASSERT_NE(mkt, nullptr);
    EXPECT_EQ(mkt->windowTitle(), QStringLiteral("E-mail Marketing"));
    prompts.clear();
    ASSERT_TRUE(click(mkt, "btnEntrada"));
    EXPECT_EQ(prompts.texts(), QStringList{QString::fromUtf8("3 emails foram processados e 4 novos endereços foram gravados.")});
    EXPECT_EQ(mkt->qryPadrao->recordCount(), 4);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Email_Mark WHERE EMR_Tipo = 'ContatosP'").toInt(), 4);
    expectFramesFit();
}

LAVRIX_INSTANTIATE_DB_TEST(ContactBookAndMailing);

} // namespace
} // namespace lavrix::test
