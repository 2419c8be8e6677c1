// The marketing e-mail list: the names and domains derived, the mailbox
// header reader over mailboxes written by Python's mailbox package, the
// harvest on both engines (inbox, sent items with and without the sender,
// a second run, an empty mailbox) and the import from the registries.
#include "support/screentest.h"

#include "case_utilities/data/emailmarketingdados.h"
#include "case_utilities/rules/emailmarketing.h"
#include "case_utilities/screens/tfrmmailmkt.h"
#include "core/routines/localsettings.h"
#include "core/session.h"
#include "mail/caixacorreio.h"
#include "platform/db/query.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>

namespace lavrix::test {
namespace {

using namespace lavrix::case_utilities;

// Writes a mailbox ("mbox" file or "eml" folder) of the messages (JSON).
void escreveCaixaMkt(const QString& tipo, const QString& caminho, const char* json)
{
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(LAVRIX_TESTS_DIR "/case_utilities/escreve_caixa.py"), tipo,
                                                 caminho, QString::fromUtf8(json)});
    p.waitForFinished(60000);
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
}

const char* const caixaEntradaMkt =
    R"([{"from": [["Ana Souza", "ana@souza.com.br"]], "to": [["Bruno Lima", "bruno@lima.com"]],)"
    R"( "cc": [["", "carla@x.com"]]},)"
    R"( {"from": [["José Correia", "jose@correia.pt"]], "reply_to": [["", "respostas@correia.pt"]],)"
    R"( "to": [["Bruno Lima", "bruno@lima.com"]]},)"
    R"( {"raw_from": "=?UTF-8?B?TcOhcmNpYSBEaWFz?= <marcia@dias.com>", "raw_to": "Equipe: sem-arroba, \"Silva, Ana\" <ana.silva@x.com>;"}])";

TEST(EmailMarketingRegras, NamesAndDomainsDerivedFromTheCleanedTexts)
{
    struct Caso {
        const char* nome;
        const char* endereco;
        const char* primeiro;
        const char* ultimo;
        const char* dominio;
    };
    const Caso casos[] = {
        {"Maria da Silva", "maria@x.com.br", "Maria", "Silva", "x.com.br"},
        {"Maria", "maria@x.com.br", "Maria", "", "x.com.br"},
        {"maria@x.com.br", "maria@x.com.br", "maria", "", "x.com.br"},
        {"<Ana> ana@x.com", "<ana@x.com>", "Ana", "ana@x.com", "x.com"},
        {"(Rui) [Dep.]: {TI}!", "rui@a@b.org", "Rui", "TI", "b.org"},
    };
    for (const Caso& c : casos) {
        const QString nome = LimpaNomeMkt(QString::fromUtf8(c.nome));
        const QString endereco = LimpaEnderecoMkt(QString::fromUtf8(c.endereco));
        const NomesMkt n = DerivaNomesMkt(nome, endereco);
        EXPECT_EQ(n.primeiro, QString::fromUtf8(c.primeiro)) << c.nome;
        EXPECT_EQ(n.ultimo, QString::fromUtf8(c.ultimo)) << c.nome;
        EXPECT_EQ(n.dominio, QString::fromUtf8(c.dominio)) << c.nome;
    }
    EXPECT_EQ(LimpaEnderecoMkt("<ana@x.com>"), "ana@x.com");
}

TEST(EmailMarketingRegras, TheHeaderReaderDecodesNamesAndAddressLists)
{
    using mail::EnderecoCorreio;
    EXPECT_EQ(mail::ListaEnderecosCorreio("\"Silva, Ana\" <ana@x.com>, bob@y.com (Bob Y), <c@z.com>"),
              (QList<EnderecoCorreio>{{"Silva, Ana", "ana@x.com"}, {"Bob Y", "bob@y.com"}, {"", "c@z.com"}}));
    EXPECT_EQ(mail::ListaEnderecosCorreio("Equipe: a@b.com, d@e.com;, f@g.com"),
              (QList<EnderecoCorreio>{{"", "a@b.com"}, {"", "d@e.com"}, {"", "f@g.com"}}));
    EXPECT_EQ(mail::DecodificaPalavrasCodificadas("=?UTF-8?B?TcOhcmNpYQ==?= =?iso-8859-1?Q?D=EDas_Jr?="),
              QString::fromUtf8("MárciaDías Jr"));
    const QTemporaryDir dir;
    escreveCaixaMkt("mbox", dir.filePath("Inbox"), caixaEntradaMkt);
    const auto caixa = mail::LeCaixaCorreio(dir.filePath("Inbox"));
    ASSERT_TRUE(caixa);
    ASSERT_EQ(caixa->size(), 3);
    EXPECT_EQ((*caixa)[1].de, (QList<EnderecoCorreio>{{QString::fromUtf8("José Correia"), "jose@correia.pt"}}));
    EXPECT_EQ((*caixa)[1].responderPara, (QList<EnderecoCorreio>{{"", "respostas@correia.pt"}}));
    EXPECT_EQ((*caixa)[2].de, (QList<EnderecoCorreio>{{QString::fromUtf8("Márcia Dias"), "marcia@dias.com"}}));
    EXPECT_FALSE(mail::LeCaixaCorreio(dir.filePath("Nenhuma")));
}

TEST(EmailMarketingRegras, TheMailboxesUnderAMailFolderWithTheirSubFolders)
{
    const QTemporaryDir dir;
    escreveCaixaMkt("mbox", dir.filePath("Inbox"), "[]");
    escreveCaixaMkt("mbox", dir.filePath("Inbox.sbd/Clientes"), caixaEntradaMkt);
    escreveCaixaMkt("eml", dir.filePath("Exportadas"), caixaEntradaMkt);
    QFile msf(dir.filePath("Inbox.msf"));
    ASSERT_TRUE(msf.open(QIODevice::WriteOnly));
    msf.write("// index\n");
    msf.close();
    const QList<mail::PastaCorreio> p = mail::PastasDeCorreio(dir.path());
    ASSERT_EQ(p.size(), 2);
    EXPECT_EQ(p[0].nome, "Exportadas");
    EXPECT_EQ(p[1].nome, "Inbox");
    ASSERT_EQ(p[1].filhas.size(), 1);
    EXPECT_EQ(p[1].filhas[0].nome, "Clientes");
    EXPECT_EQ(mail::LeCaixaCorreio(p[0].caminho)->size(), 3);
}

class EmailMarketingTest : public ScreenTest {
protected:
    QStringList linhas()
    {
        QStringList l;
        db::Query q = db().select("SELECT EMR_Email, EMR_Nome, EMR_PNome, EMR_UNome, EMR_EmailSufix, EMR_Tipo, EMR_Owner, "
                                  "EMR_Status FROM Rirod_Email_Mark ORDER BY EMR_Email");
        while (q.next()) {
            QStringList c;
            for (int i = 0; i < 8; ++i) c << q.value(i).toString();
            l << c.join('|');
        }
        return l;
    }
    QList<mail::CabecalhoCorreio> caixa(const char* json)
    {
        escreveCaixaMkt("mbox", m_dir.filePath("caixa"), json);
        auto c = mail::LeCaixaCorreio(m_dir.filePath("caixa"));
        QFile::remove(m_dir.filePath("caixa"));
        return c.value_or(QList<mail::CabecalhoCorreio>{});
    }
    QTemporaryDir m_dir;
};

TEST_P(EmailMarketingTest, TheInboxOffersSendersAndRecipientsOnceEach)
{
    const QList<mail::CabecalhoCorreio> entrada = caixa(caixaEntradaMkt);
    ASSERT_EQ(entrada.size(), 3);
    const ResultadoColheitaMkt r = ColheEmailsMkt(db(), entrada, ModoColheita::Entrada, false, "Luiz");
    EXPECT_EQ(r.processados, 3);
    EXPECT_EQ(r.novos, 6);
    EXPECT_EQ(linhas(), QStringList({
                            "ana.silva@x.com|Silva, Ana|Silva,|Ana|x.com|ContatosP|Luiz|0",
                            "ana@souza.com.br|Ana Souza|Ana|Souza|souza.com.br|ContatosP|Luiz|0",
                            "bruno@lima.com|Bruno Lima|Bruno|Lima|lima.com|ContatosP|Luiz|0",
                            "carla@x.com||||x.com|ContatosP|Luiz|0",
                            QString::fromUtf8("marcia@dias.com|Márcia Dias|Márcia|Dias|dias.com|ContatosP|Luiz|0"),
                            QString::fromUtf8("respostas@correia.pt|José Correia|José|Correia|correia.pt|ContatosP|Luiz|0"),
                        }));
    // A second run adds nothing.
    const ResultadoColheitaMkt de2 = ColheEmailsMkt(db(), entrada, ModoColheita::Entrada, false, "Luiz");
    EXPECT_EQ(de2.processados, 3);
    EXPECT_EQ(de2.novos, 0);
}

TEST_P(EmailMarketingTest, SentItemsOfferTheSenderOnlyWhenAsked)
{
    const char* enviados = R"([{"from": [["Eu Mesmo", "eu@firma.adv.br"]], "to": [["Dora", "dora@d.com"]]}])";
    EXPECT_EQ(ColheEmailsMkt(db(), caixa(enviados), ModoColheita::Enviados, false, "").novos, 1);
    EXPECT_EQ(ColheEmailsMkt(db(), caixa(enviados), ModoColheita::Enviados, true, "").novos, 1);
    EXPECT_EQ(scalar("SELECT EMR_PNome FROM Rirod_Email_Mark WHERE EMR_Email = 'eu@firma.adv.br'").toString(), "Eu");
    const ResultadoColheitaMkt vazia = ColheEmailsMkt(db(), caixa("[]"), ModoColheita::Outra, true, "");
    EXPECT_EQ(vazia.processados, 0);
    EXPECT_EQ(vazia.novos, 0);
}

TEST_P(EmailMarketingTest, TheSystemImportTakesEachAddressOnceAndNeverTwice)
{
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, TipoCF, Status, E_mail, email_nfse, Contato) VALUES "
              "('C1', 'Ana Souza', 'Souza', 'C', 'Ativo', 'ana@souza.com', 'fin@souza.com', 'Ana Maria Souza'), "
              "('C2', 'Bia', 'Bia', 'C', 'Prospect', 'bia@b.com', NULL, 'Bia')");
    db().exec("INSERT INTO Rirod_Contato_Cli (Cliente, Nome, Descricao, E_mail) VALUES ('C1', 'Zeca', 'Compras', "
              "'ana@souza.com')");
    db().exec("INSERT INTO Rirod_Email_Mark (EMR_Email, EMR_Status) VALUES ('fin@souza.com', 1)");
    EXPECT_EQ(ImportaEmailsSistema(db()), 2);
    EXPECT_EQ(linhas(), QStringList({
                            "ana@souza.com|Zeca|||souza.com|ContatoCli|Ana Souza|0",
                            "bia@b.com|Bia|||b.com|Prospect|Bia|0",
                            "fin@souza.com|||||||1",
                        }));
    EXPECT_EQ(ImportaEmailsSistema(db()), 0);
    // The status switch and the owner's delete.
    const int id = scalar("SELECT EMR_ID FROM Rirod_Email_Mark WHERE EMR_Email = 'fin@souza.com'").toInt();
    const int outro = scalar("SELECT EMR_ID FROM Rirod_Email_Mark WHERE EMR_Email = 'bia@b.com'").toInt();
    AlternaStatusEmailMkt(db(), {{id, true}, {outro, false}});
    EXPECT_EQ(scalar("SELECT SUM(EMR_Status) FROM Rirod_Email_Mark").toInt(), 1);
    EXPECT_EQ(scalar("SELECT EMR_Status FROM Rirod_Email_Mark WHERE EMR_ID = :i", {{"i", outro}}).toInt(), 1);
    EXPECT_EQ(ApagaEmailsDoDono(db(), "Bia"), 1);
}

TEST_P(EmailMarketingTest, TheScreenHarvestsTheChosenInboxAndSwitchesTheSelectedRows)
{
    db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome, Razao, Status) VALUES ('L1', 'Luiz', 'Luiz Prado', 'Ativo')");
    core::session().lawyerCode = "L1";
    core::session().userCode = "MKT";
    escreveCaixaMkt("mbox", m_dir.filePath("Inbox"), caixaEntradaMkt);
    auto* w = show(new TfrmMailMkt);
    EXPECT_EQ(w->dono(), "Luiz");
    EXPECT_FALSE(w->btnApagar->isVisible());
    ASSERT_TRUE(click(w, "btnAtivar"));
    EXPECT_EQ(prompts.lastText(), QString::fromUtf8("Não há registros selecionados"));
    // A missing mailbox.
    prompts.answerFile(m_dir.filePath("Nenhuma"));
    ASSERT_TRUE(click(w, "btnEntrada"));
    EXPECT_EQ(prompts.lastText(), QString::fromUtf8("Caixa de e-mail não encontrada."));
    // The inbox chosen once is remembered for the user.
    core::GravaConfigLocal("EmailMarketing", "CaixaEntrada_MKT", m_dir.filePath("Inbox"));
    ASSERT_TRUE(click(w, "btnEntrada"));
    EXPECT_EQ(prompts.lastText(), QString::fromUtf8("3 emails foram processados e 6 novos endereços foram gravados."));
    EXPECT_EQ(w->qryPadrao->recordCount(), 6);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Email_Mark WHERE EMR_Owner = 'Luiz'").toInt(), 6);
    w->grid->selectRow(0);
    ASSERT_TRUE(click(w, "btnAtivar"));
    EXPECT_EQ(scalar("SELECT SUM(EMR_Status) FROM Rirod_Email_Mark").toInt(), 1);
    prompts.answer(ui::Answer::Yes);
    w->btnApagaTodosClick();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Email_Mark").toInt(), 0);
    core::session().lawyerCode.clear();
    core::session().userCode.clear();
}

LAVRIX_INSTANTIATE_DB_TEST(EmailMarketingTest);

} // namespace
} // namespace lavrix::test
