// The mail screen through its controls: the configuration that applies, a
// send on the worker to a real SMTP server with its history row, the batch
// send through EnviaEmailGeral, and the administrators' configuration tab.
#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/session.h"
#include "integrations/registerintegrations.h"
#include "integrations/rules/regrasenviaremail.h"
#include "integrations/screens/tfrm_enviaremail.h"
#include "mail/mailhelpers.h"
#include "mail/temail.h"
#include "platform/crypto/secretbox.h"
#include "platform/db/query.h"
#include "support/screentest.h"
#include "support/smtpserver.h"
#include "ui_common/reports/relatorios.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QFile>
#include <QJsonArray>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace lavrix;
using namespace lavrix::integrations;

TEST(RegrasEnviarEmail, PlaceholdersGoInsideTheInvoiceLinesOrAtTheCaret)
{
    const struct {
        const char* modelo;
        int cursor;
        const char* campo;
        const char* texto;
        int depois;
    } cases[] = {
        {"Valor:", 6, "{NF-NUMERO}", "Valor:\n{DADOSNF}\n {NF-NUMERO} \n{/DADOSNF}", 41},
        {"", 0, "{NF-RPS}", "{DADOSNF}\n {NF-RPS} \n{/DADOSNF}", 31},
        {"Valor:\n", 0, "{VALORBOLETO}", " {VALORBOLETO} Valor:\n", 15},
        {"Valor: .", 7, "{VALORBOLETO}", "Valor:  {VALORBOLETO} .", 22},
        {"{DADOSNF}\n{/DADOSNF}", 9, "{NF-NUMERO}", "{DADOSNF} {NF-NUMERO} \n{/DADOSNF}", 22},
    };
    for (const auto& c : cases) {
        const InsercaoBoleto r =
            adicionaTextoBoleto(QString::fromUtf8(c.modelo), c.cursor, QString::fromUtf8(c.campo));
        EXPECT_EQ(r.texto, QString::fromUtf8(c.texto)) << c.modelo << " + " << c.campo;
        EXPECT_EQ(r.cursor, c.depois) << c.modelo << " + " << c.campo;
    }
}

TEST(RegrasEnviarEmail, FieldCheckRunsEveryCheckAndStopsAtAPortThatIsNoNumber)
{
    const struct {
        CamposConfigEmail campos;
        QStringList falhas;
        bool conversao;
    } cases[] = {
        {{"a@b.com", "smtp", "u", "s", "587", false}, {}, false},
        {{"", "", "", "", "", false},
         {"E-mail inválido !", "SMTP inválido !", "Usuário inválido !", "Senha inválida !", "Porta inválida !"},
         false},
        {{"a b@c.com", "smtp", "u", "", "0", true}, {"E-mail inválido !", "Porta inválida !"}, false},
        {{"a@b.com", "smtp", "u", "", "25", false}, {"Senha inválida !"}, false},
        {{"a@b.com", "", "u", "s", "x25", false}, {"SMTP inválido !"}, true},
    };
    for (const auto& c : cases) {
        const ChecagemConfigEmail r = validaCamposConfig(c.campos);
        QStringList falhas;
        for (const FalhaConfigEmail& f : r.falhas) falhas << f.mensagem;
        EXPECT_EQ(falhas, c.falhas) << c.campos.email.toStdString() << "/" << c.campos.porta.toStdString();
        EXPECT_EQ(!r.erroConversao.isEmpty(), c.conversao) << c.campos.porta.toStdString();
        EXPECT_EQ(r.ok(), c.falhas.isEmpty() && !c.conversao);
    }
}

namespace {

class TelaEnviarEmailTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        crypto::setKeyFile(m_chaves.filePath(QStringLiteral("lavrix.key")));
        core::session().userCode = QStringLiteral("ANA");
        core::session().unit = QStringLiteral("SP");
        core::setAccessCheck([this](const QString& c, bool) { return !negados.contains(c); });
        db().exec("INSERT INTO Rirod_Sistema (Codigo, Nome) VALUES ('ANA', 'Ana'), ('BIA', 'Bia')");
        db().exec("INSERT INTO Rirod_Unidade (Codigo, Descricao) VALUES ('SP', 'São Paulo'), ('RJ', 'Rio')");
        mail::MailSettings s;
        s.caFile = test::SmtpTestServer::caFile();
        mail::setMailSettings(s);
    }
    void TearDown() override
    {
        mail::resetMailSettings();
        mail::setTelaEnvioEmail({});
        ui_common::setEnviaEmail(nullptr);
        core::setAccessCheck({});
        core::session().clear();
        crypto::setKeyFile({});
        ScreenTest::TearDown();
    }
    int configura(const QString& usuario, const QString& unidade, const QString& email, int porta = 25)
    {
        mail::EmailConfig c;
        c.email = email;
        c.smtp = QStringLiteral("127.0.0.1");
        c.porta = porta;
        c.tls = true;
        c.usuario = QStringLiteral("lavrix");
        c.senha = QStringLiteral("s3nh@-de-teste");
        c.nomeEmitente = QStringLiteral("Financeiro");
        c.mensagem = QStringLiteral(" ** FAVOR NÃO RESPONDER ESTE E-MAIL");
        c.usuarioLavrix = usuario;
        c.unidade = unidade;
        return mail::gravaConfigEmail(db(), c);
    }
    TFrm_EnviarEmail* abre(const mail::PedidoEmail& p)
    {
        auto* w = new TFrm_EnviarEmail;
        w->inicia(p);
        return show(w);
    }
    QString campo(QWidget* w, const char* nome) { return find<QLineEdit>(w, QString::fromLatin1(nome))->text(); }
    static bool esperaEnvio(TFrm_EnviarEmail* w)
    {
        QDeadlineTimer limite(15000);
        while (w->enviando() && !limite.hasExpired()) QTest::qWait(10);
        return !w->enviando();
    }
    QStringList anexos(const QStringList& nomes)
    {
        QStringList r;
        for (const QString& n : nomes) {
            QFile f(m_arquivos.filePath(n));
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("conteúdo de " + n.toUtf8());
            r << f.fileName();
        }
        return r;
    }
    QStringList negados;
    QTemporaryDir m_chaves;
    QTemporaryDir m_arquivos;
};

TEST_P(TelaEnviarEmailTest, TheConfigurationOfTheUserInTheUnitComesFirst)
{
    const int todos = configura({}, {}, QStringLiteral("todos@x.test"));
    const int todosSp = configura({}, QStringLiteral("SP"), QStringLiteral("todos-sp@x.test"));
    const int ana = configura(QStringLiteral("ANA"), {}, QStringLiteral("ana@x.test"));
    const int anaSp = configura(QStringLiteral("ANA"), QStringLiteral("SP"), QStringLiteral("ana-sp@x.test"));
    const struct {
        const char* usuario;
        const char* unidade;
        std::vector<int> apagar;
        const char* email;
        const char* emitente;
    } cases[] = {
        {"ANA", "SP", {}, "ana-sp@x.test", "Financeiro ( ANA )  ( SP ) "},
        {"ANA", "SP", {anaSp}, "ana@x.test", "Financeiro ( ANA ) "},
        {"ANA", "SP", {anaSp, ana}, "todos-sp@x.test", "Financeiro ( SP ) "},
        {"ANA", "SP", {anaSp, ana, todosSp}, "todos@x.test", "Financeiro"},
        {"BIA", "RJ", {}, "todos@x.test", "Financeiro"},
        {"ANA", "SP", {anaSp, ana, todosSp, todos}, "", "Financeiro"},
    };
    for (const auto& c : cases) {
        for (int codigo : c.apagar) db().exec("DELETE FROM Rirod_EmailConfig WHERE codigo = :c", {{"c", codigo}});
        core::session().userCode = QString::fromUtf8(c.usuario);
        mail::PedidoEmail p;
        p.unidade = QString::fromUtf8(c.unidade);
        auto* w = abre(p);
        EXPECT_EQ(campo(w, "Le_email"), QString::fromUtf8(c.email)) << c.usuario << "/" << c.apagar.size();
        if (*c.email) EXPECT_EQ(campo(w, "Edt_Emitente"), QString::fromUtf8(c.emitente)) << c.apagar.size();
        EXPECT_TRUE(campo(w, "Le_senha").isEmpty()); // never put into a widget
        w->close();
    }
    EXPECT_TRUE(prompts.records().isEmpty());
}

TEST_P(TelaEnviarEmailTest, ASendWithTwoAttachmentsGoesOnTheWorkerAndIsRecorded)
{
    test::SmtpTestServer::Options opcoes;
    opcoes.rejectRecipients = {QStringLiteral("recusado@exemplo.test")};
    test::SmtpTestServer servidor(opcoes);
    ASSERT_TRUE(servidor.isRunning()) << servidor.error().toStdString();
    configura(QStringLiteral("ANA"), QStringLiteral("SP"), QStringLiteral("financeiro@lavrix.test"), servidor.port());

    mail::PedidoEmail p;
    p.destinatario = QStringLiteral("recusado@exemplo.test");
    p.assunto = QStringLiteral("Relatório");
    p.corpo = QStringLiteral("Segue o relatório.");
    p.unidade = QStringLiteral("SP");
    p.anexos = anexos({QStringLiteral("relatorio.pdf"), QStringLiteral("planilha.xlsx")});
    p.modulo = QStringLiteral("EnvioRelatorioEmail");
    p.identificacao = QStringLiteral("0");
    auto* w = abre(p);
    EXPECT_EQ(find<QPlainTextEdit>(w, "Mm_Mensagem")->toPlainText(),
              QStringLiteral("Segue o relatório.\n ** FAVOR NÃO RESPONDER ESTE E-MAIL"));
    EXPECT_FALSE(find<QCheckBox>(w, "Chq_ConfimacaoEmail")->isVisible());
    EXPECT_EQ(find<QListWidget>(w, "Lst_Anexo")->count(), 2);

    // A refused recipient: the screen stays open with the attempt recorded.
    ASSERT_TRUE(click(w, "Btn_Enviar"));
    EXPECT_EQ(find<QPushButton>(w, "Btn_Enviar")->text(), QStringLiteral("Aguarde, enviando......"));
    EXPECT_FALSE(isEnabled(w, "Btn_Fechar"));
    ASSERT_TRUE(esperaEnvio(w));
    EXPECT_TRUE(w->isVisible());
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_TRUE(prompts.lastText().startsWith(QStringLiteral("Erro ao Enviar E-mail : "))) << prompts.lastText().toStdString();
    EXPECT_EQ(scalar("SELECT erro_envio FROM Rirod_EnvioEmail").toInt(), 1);
    EXPECT_TRUE(isEnabled(w, "Btn_Fechar"));

    prompts.clear();
    type(w, "Edt_Destinatario", QStringLiteral("cliente@exemplo.test"));
    ASSERT_TRUE(click(w, "Btn_Enviar"));
    ASSERT_TRUE(esperaEnvio(w));
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("E-mail enviado com sucesso ! ")});
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(w->enviado());

    ASSERT_TRUE(servidor.waitForMessages(1));
    const QJsonObject m = servidor.messages().first();
    EXPECT_EQ(m[QLatin1String("to")].toArray().first().toString(), QStringLiteral("cliente@exemplo.test"));
    const QJsonArray partes = m[QLatin1String("parts")].toArray();
    ASSERT_EQ(partes.size(), 4); // mixed, body, two files
    const QString corpo = partes.at(1)[QLatin1String("text")].toString();
    EXPECT_TRUE(QString(corpo).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                    .startsWith(QStringLiteral("Segue o relatório.\n ** FAVOR NÃO RESPONDER ESTE E-MAIL")))
        << corpo.toStdString();
    EXPECT_TRUE(corpo.contains(QStringLiteral(" E-mail enviado pelo Sistema Lavrix."))) << corpo.toStdString();
    EXPECT_TRUE(corpo.contains(QStringLiteral(" Versão : "))) << corpo.toStdString();
    EXPECT_EQ(corpo.count(QStringLiteral("FAVOR NÃO RESPONDER")), 1);
    EXPECT_EQ(partes.at(2)[QLatin1String("filename")].toString(), QStringLiteral("relatorio.pdf"));
    EXPECT_EQ(partes.at(3)[QLatin1String("filename")].toString(), QStringLiteral("planilha.xlsx"));

    db::Query q = db().query(QStringLiteral(
        "SELECT mensagem, modulo, identificacao, usuario FROM Rirod_EnvioEmail WHERE erro_envio = 0"));
    q.exec();
    ASSERT_TRUE(q.next());
    EXPECT_TRUE(q.text(QStringLiteral("mensagem"))
                    .endsWith(QStringLiteral(" ******** LISTA DE ANEXO(s) ****** \n\n 1 - relatorio.pdf\n 2 - planilha.xlsx")))
        << q.text(QStringLiteral("mensagem")).toStdString();
    EXPECT_EQ(q.text(QStringLiteral("modulo")), QStringLiteral("EnvioRelatorioEmail"));
    EXPECT_EQ(q.text(QStringLiteral("identificacao")), QStringLiteral("0"));
    EXPECT_EQ(q.text(QStringLiteral("usuario")), QStringLiteral("ANA"));
}

TEST_P(TelaEnviarEmailTest, BatchSendsThroughTheGeneralHelperWithoutShowingTheScreen)
{
    test::SmtpTestServer servidor;
    ASSERT_TRUE(servidor.isRunning()) << servidor.error().toStdString();
    const int codigo = configura({}, QStringLiteral("SP"), QStringLiteral("financeiro@lavrix.test"), servidor.port());
    registerIntegrations();

    EXPECT_TRUE(mail::EnviaEmailGeral(QStringLiteral("sacado@exemplo.test"), QStringLiteral("Boleto"),
                                      QStringLiteral("Segue o boleto."), QStringLiteral("SP"), anexos({"boleto.pdf"}),
                                      QStringLiteral("GerenciadorBoleto"), QStringLiteral("41"), true, false));
    EXPECT_TRUE(prompts.records().isEmpty());
    EXPECT_TRUE(servidor.waitForMessages(1));

    // The server gone: the failure comes back to the caller, recorded.
    db().exec("UPDATE Rirod_EmailConfig SET porta = :p WHERE codigo = :c", {{"p", test::closedPort()}, {"c", codigo}});
    EXPECT_FALSE(mail::EnviaEmailGeral(QStringLiteral("sacado@exemplo.test"), QStringLiteral("Boleto"),
                                       QStringLiteral("Segue o boleto."), QStringLiteral("SP"), {},
                                       QStringLiteral("GerenciadorBoleto"), QStringLiteral("42"), true, false));
    EXPECT_TRUE(prompts.records().isEmpty());
    EXPECT_EQ(scalar("SELECT erro_envio FROM Rirod_EnvioEmail WHERE identificacao = '41'").toInt(), 0);
    EXPECT_EQ(scalar("SELECT erro_envio FROM Rirod_EnvioEmail WHERE identificacao = '42'").toInt(), 1);
    // A request that cannot go (no recipient) is refused into the history too.
    EXPECT_FALSE(mail::EnviaEmailGeral(QString(), QStringLiteral("Boleto"), QString(), QStringLiteral("SP"), {},
                                       QStringLiteral("GerenciadorBoleto"), QStringLiteral("43"), true, false));
    EXPECT_EQ(scalar("SELECT erro_envio FROM Rirod_EnvioEmail WHERE identificacao = '43'").toInt(), 1);
    EXPECT_TRUE(prompts.records().isEmpty());
}

TEST_P(TelaEnviarEmailTest, OnlyAdministratorsSeeTheConfigurationTab)
{
    negados = {QString::fromLatin1(core::access::ConfiguracaoEmail), QString::fromLatin1(core::access::EmailOutroUsuario)};
    auto* w = abre({});
    auto* abas = find<QTabWidget>(w, "Pgc_Email");
    EXPECT_FALSE(abas->isTabVisible(1));
    EXPECT_FALSE(isEnabled(w, "Cb_usuario"));
    w->close();
    negados.clear();
    w = abre({});
    EXPECT_TRUE(find<QTabWidget>(w, "Pgc_Email")->isTabVisible(1));
    EXPECT_TRUE(prompts.records().isEmpty());
}

TEST_P(TelaEnviarEmailTest, EditingAConfigurationKeepsItsPasswordAndGivesItANewCode)
{
    const int antes = configura(QStringLiteral("ANA"), {}, QStringLiteral("ana@x.test"));
    auto* w = abre({});
    find<QTabWidget>(w, "Pgc_Email")->setCurrentIndex(1);
    auto* grade = find<ui_common::Grid>(w, "cxGridEmail");
    const QModelIndexList linhas = grade->gridModel()->recordIndexes();
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_EQ(linhas.first().data().toString(), QStringLiteral("ANA"));
    grade->setCurrent(grade->gridModel()->indexOfSource(linhas.first()));
    ASSERT_TRUE(click(w, "Btn_Editar"));
    EXPECT_TRUE(campo(w, "Le_senha").isEmpty());
    type(w, "Le_email", QStringLiteral("ana.nova@x.test"));
    find<QComboBox>(w, "Cb_usuario")->setCurrentIndex(0); // "Todos"
    ASSERT_TRUE(click(w, "Btn_Salvar"));
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Configuração salva com sucesso !")});
    const int depois = scalar("SELECT codigo FROM Rirod_EmailConfig").toInt();
    EXPECT_NE(depois, antes);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_EmailConfig").toInt(), 1);
    EXPECT_TRUE(scalar("SELECT usuario_Lavrix FROM Rirod_EmailConfig").isNull());
    EXPECT_EQ(scalar("SELECT unidade FROM Rirod_EmailConfig").toString(), QString());
    const auto salva = mail::leConfigEmail(db(), depois);
    ASSERT_TRUE(salva);
    EXPECT_EQ(salva->email, QStringLiteral("ana.nova@x.test"));
    EXPECT_EQ(salva->senha, QStringLiteral("s3nh@-de-teste"));
    EXPECT_EQ(grade->gridModel()->recordIndexes().value(0).data().toString(), QStringLiteral("Todos"));

    // A new configuration needs a password; a port that is no number stops the check.
    prompts.clear();
    ASSERT_TRUE(click(w, "Btn_Inserir"));
    type(w, "Le_email", QStringLiteral("novo@x.test"));
    type(w, "Le_smtp", QStringLiteral("smtp.x.test"));
    type(w, "Le_usuario", QStringLiteral("novo"));
    type(w, "Le_porta", QStringLiteral("25a"));
    ASSERT_TRUE(click(w, "Btn_Salvar"));
    ASSERT_EQ(prompts.texts().size(), 2);
    EXPECT_EQ(prompts.texts().first(), QStringLiteral("Senha inválida !"));
    EXPECT_TRUE(isEnabled(w, "Btn_Salvar")); // still editing
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_EmailConfig").toInt(), 1);

    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "Btn_Cancelar"));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Deseja cancelar a configuração ?"));
    grade->setCurrent(grade->gridModel()->indexOfSource(grade->gridModel()->recordIndexes().value(0)));
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "Btn_Excluir"));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Configuração excluída com sucesso ! "));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_EmailConfig").toInt(), 0);
    EXPECT_TRUE(grade->gridModel()->recordIndexes().isEmpty());
}

TEST_P(TelaEnviarEmailTest, TheSlipTemplateTakesPlaceholdersFromTheList)
{
    auto* w = abre({});
    find<QTabWidget>(w, "Pgc_Email")->setCurrentIndex(1);
    ASSERT_TRUE(click(w, "Btn_Inserir"));
    auto* modelo = find<QPlainTextEdit>(w, "Mm_Mensagem_Boleto");
    EXPECT_TRUE(modelo->toPlainText().isEmpty());
    auto* lista = find<QComboBox>(w, "Cb_Campo_Boleto");
    lista->setCurrentIndex(lista->findText(QStringLiteral("Número NF")));
    ASSERT_TRUE(click(w, "SB_Add_Texto_Boleto"));
    EXPECT_EQ(modelo->toPlainText(), QStringLiteral("{DADOSNF}\n {NF-NUMERO} \n{/DADOSNF}"));
    EXPECT_EQ(lista->currentIndex(), -1);
}

TEST_P(TelaEnviarEmailTest, ANewScreenHoldsTheDefaultTexts)
{
    auto* w = abre({});
    EXPECT_EQ(find<QPlainTextEdit>(w, "Mm_Mensa_Padrao")->toPlainText(),
              QStringLiteral(" \n ** FAVOR NÃO RESPONDER ESTE E-MAIL"));
    EXPECT_EQ(find<QPlainTextEdit>(w, "Mm_Mensagem_Boleto")->toPlainText().split(u'\n').size(), 9);
    EXPECT_EQ(campo(w, "Le_porta"), QStringLiteral("0"));
    EXPECT_EQ(find<QComboBox>(w, "Cb_Campo_Boleto")->count(), 9);
    // Without a configuration a send is refused.
    ASSERT_TRUE(click(w, "Btn_Enviar"));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Não foi encontrado uma configuração válida de e-mail !"));
}

} // namespace

LAVRIX_INSTANTIATE_DB_TEST(TelaEnviarEmailTest);
