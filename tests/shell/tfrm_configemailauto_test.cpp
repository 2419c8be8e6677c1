// The automatic e-mail accounts and sending points through their screen:
// button states by right, the prefix search, sealed passwords that the
// mail service opens and sends with, and the refusals.
#include "support/screentest.h"
#include "support/smtpserver.h"

#include "core/access/access.h"
#include "core/routines/crypt.h"
#include "core/session.h"
#include "platform/crypto/secretbox.h"
#include "platform/dataset/recordset.h"
#include "shell/config/tfrm_configemailauto.h"
#include "ui_common/acesso.h"
#include "platform/text/texthelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTabWidget>
#include <QTemporaryDir>

using namespace lavrix;
using lavrix::shell::TFrm_ConfigEmailAuto;
using lavrix::test::SmtpTestServer;

namespace {

using ::lavrix::text::s;

const char* const kSenha = "s3nh@-de-teste";

class ConfigEmailAutoTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        crypto::setKeyFile(m_dir.filePath(s("lavrix.key")));
        core::session().clear();
        core::session().userCode = s("ANA");
        usaAcesso(s("C8P8T8D8"));
    }
    void TearDown() override
    {
        ScreenTest::TearDown();
        ui_common::setAccessCheck({});
        crypto::setKeyFile({});
        core::session().clear();
    }
    void usaAcesso(const QString& acesso)
    {
        ui_common::setAccessCheck([acesso](const QString& codigo, bool) {
            return codigo.isEmpty() || core::nivelConcedido(codigo, acesso) > 0;
        });
    }
    int conta(const QString& email, const QString& tipo = s("tGmail"))
    {
        return db()
            .scalar(s("INSERT INTO Rirod_EmailAutoConfig (tipo, nome, email, usuario, senha, ativa_email_automatico, "
                      "ssl, tls) VALUES (:tipo, 'Conta', :email, 'u', :senha, 1, 0, 1) RETURNING codigo"),
                    {{s("tipo"), tipo}, {s("email"), email}, {s("senha"), crypto::seal(s("antiga"))}})
            .toInt();
    }
    TFrm_ConfigEmailAuto* abre() { return show(new TFrm_ConfigEmailAuto); }
    void aba(TFrm_ConfigEmailAuto* w, const char* nome)
    {
        auto* abas = find<QTabWidget>(w, s("PageControl1"));
        abas->setCurrentWidget(w->findChild<QWidget*>(QLatin1String(nome)));
    }
    // Fills a new manual account (the form is on "Configuração").
    void preencheManual(TFrm_ConfigEmailAuto* w, const QString& email, int porta)
    {
        type(w, s("edtNome"), s("Escritório Lavrix"));
        type(w, s("edtEmail"), email);
        type(w, s("edtUsuario"), s("lavrix"));
        type(w, s("edtSenha"), s(kSenha));
        auto* tipo = find<QComboBox>(w, s("cbTipo"));
        tipo->setCurrentIndex(tipo->findText(s("tManual")));
        emit tipo->activated(tipo->currentIndex());
        type(w, s("edtSmtp"), s("127.0.0.1"));
        type(w, s("edtPorta"), QString::number(porta));
        auto* modo = find<QComboBox>(w, s("cbSSLMode"));
        modo->setCurrentIndex(0);
        emit modo->activated(0);
    }

    QTemporaryDir m_dir;
};

TEST_P(ConfigEmailAutoTest, AnAccountSavedHereSendsThroughTheMailService)
{
    SmtpTestServer server;
    ASSERT_TRUE(server.isRunning()) << server.error().toStdString();
    auto* w = abre();
    ASSERT_TRUE(click(w, s("btnProcurar")));
    aba(w, "tsConfiguracao");
    ASSERT_TRUE(click(w, s("btnInserir")));
    preencheManual(w, s("agenda@lavrix.test"), server.port());
    ASSERT_TRUE(click(w, s("btnGravar")));
    ASSERT_TRUE(prompts.records().isEmpty()) << prompts.records().first().text.toStdString();

    const QString senha = scalar(s("SELECT senha FROM Rirod_EmailAutoConfig")).toString();
    EXPECT_TRUE(crypto::isSealed(senha));
    EXPECT_EQ(crypto::open(senha), s(kSenha));
    EXPECT_TRUE(find<QLineEdit>(w, s("edtSenha"))->text().isEmpty());
    const int codigo = scalar(s("SELECT codigo FROM Rirod_EmailAutoConfig")).toInt();
    db().exec(s("INSERT INTO Rirod_EnvioEmail (destinatario, assunto, mensagem, modulo, identificacao, "
                "datahora_solicitacao, codigo_config, pendente_envio) VALUES ('socio@exemplo.test', 'Comunicado', "
                "'Pasta 1', 'comunicado', '1', :quando, :cfg, 1)"),
              {{s("quando"), QDateTime::currentDateTime().addDays(-1)}, {s("cfg"), codigo}});

    // One pass of the mail service, as its systemd unit runs it.
    const db::ConnectionTarget& t = testDatabase().target();
    QFile ini(m_dir.filePath(s("ConfigDB.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Text));
    ini.write(s("[Conexao]\nHost=%1\nBD=%2\nUser=%3\nPassword=%4\n")
                  .arg(t.server(), t.database, test::TestDatabase::user(),
                       core::CryptAvancada(s("C"), test::TestDatabase::password()))
                  .toUtf8());
    ini.close();
    QFile instalacao(m_dir.filePath(s("Lavrix.ini")));
    ASSERT_TRUE(instalacao.open(QIODevice::WriteOnly | QIODevice::Text));
    instalacao.write(s("[Email]\nCaFile=%1\n").arg(SmtpTestServer::caFile()).toUtf8());
    instalacao.close();
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(s("LAVRIX_KEY_FILE"), m_dir.filePath(s("lavrix.key")));
    env.insert(s("LAVRIX_INSTALL_SETTINGS"), instalacao.fileName());
    p.setProcessEnvironment(env);
    p.setProgram(s(LAVRIX_BIN_DIR "/lavrixmail"));
    p.setArguments({s("--once"), s("--config"), ini.fileName()});
    p.start();
    ASSERT_TRUE(p.waitForFinished(60000)) << p.errorString().toStdString();
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    ASSERT_TRUE(server.waitForMessages(1));
    EXPECT_EQ(server.messages().first().value(s("subject")).toString(), s("Comunicado"));
    EXPECT_EQ(scalar(s("SELECT pendente_envio FROM Rirod_EnvioEmail")).toInt(), 0);
}

TEST_P(ConfigEmailAutoTest, ButtonsFollowTheRightAndTheFirstSearch)
{
    conta(s("a@lavrix.test"));
    struct Caso {
        const char* acesso;
        bool inserir, apagar, novoEnvio;
    };
    const Caso casos[] = {{"C8P8T8D8", true, true, true}, {"P6D6", false, false, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.acesso);
        usaAcesso(QLatin1String(c.acesso));
        auto* w = abre();
        // Before "Procurar" nothing can be inserted, edited or deleted.
        for (const char* b : {"btnInserir", "btnEditar", "btnApagar", "btnGravar", "btnCancela"})
            EXPECT_FALSE(isEnabled(w, QLatin1String(b))) << b;
        ASSERT_TRUE(click(w, s("btnProcurar")));
        EXPECT_EQ(isEnabled(w, s("btnInserir")), c.inserir);
        EXPECT_EQ(isEnabled(w, s("btnApagar")), c.apagar);
        EXPECT_TRUE(isEnabled(w, s("btnEditar")));
        EXPECT_FALSE(isEnabled(w, s("btnGravar")));
        auto* abas = find<QTabWidget>(w, s("PageControl1"));
        const int envios = abas->indexOf(w->findChild<QWidget*>(s("tsEnvios")));
        EXPECT_TRUE(abas->isTabVisible(envios));
        EXPECT_EQ(isEnabled(w, s("btnNovoEnvio")), c.novoEnvio);
        // Editing hides the sending points until the edit ends.
        aba(w, "tsConfiguracao");
        ASSERT_TRUE(click(w, s("btnEditar")));
        EXPECT_FALSE(abas->isTabVisible(envios));
        EXPECT_TRUE(isEnabled(w, s("btnGravar")));
        ASSERT_TRUE(click(w, s("btnCancela")));
        EXPECT_TRUE(abas->isTabVisible(envios));
        w->close();
    }
}

TEST_P(ConfigEmailAutoTest, TheSearchMatchesTheBeginningOfTheAddressOnly)
{
    conta(s("financeiro@lavrix.test"));
    conta(s("agenda@lavrix.test"));
    conta(s("sistema.agenda@lavrix.test"));
    conta(s("agenda_2@lavrix.test"));
    auto* w = abre();
    struct Caso {
        const char* texto;
        QStringList emails;
    };
    const Caso casos[] = {
        {"", {s("agenda@lavrix.test"), s("agenda_2@lavrix.test"), s("financeiro@lavrix.test"), s("sistema.agenda@lavrix.test")}},
        {"agenda", {s("agenda@lavrix.test"), s("agenda_2@lavrix.test")}},
        {"agenda_", {s("agenda_2@lavrix.test")}},
        {"'", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        find<QLineEdit>(w, s("edtPesqEmail"))->setText(QLatin1String(c.texto));
        ASSERT_TRUE(click(w, s("btnProcurar")));
        QStringList emails;
        for (int i = 0; i < w->contas()->recordCount(); ++i) emails << w->contas()->valueAt(i, s("email")).toString();
        EXPECT_EQ(emails, c.emails);
    }
}

TEST_P(ConfigEmailAutoTest, AnAccountWithASendingPointIsKeptUntilThePointGoes)
{
    const int codigo = conta(s("a@lavrix.test"));
    db().exec(s("INSERT INTO Rirod_EmailAutoConfigEnvio (id, codigo_config, descricao, ativa_envio) "
                "VALUES ('meuEnvio', :c, 'Envio', 1)"),
              {{s("c"), codigo}});
    auto* w = abre();
    ASSERT_TRUE(click(w, s("btnProcurar")));
    aba(w, "tsConfiguracao");
    ASSERT_TRUE(click(w, s("btnApagar")));
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(prompts.records().first().text, s("Não é possível apagar Configuração de Email que possua envios cadastrados. "));
    EXPECT_EQ(scalar(s("SELECT COUNT(*) FROM Rirod_EmailAutoConfig")).toInt(), 1);

    aba(w, "tsEnvios");
    ASSERT_TRUE(click(w, s("btnApagarEnvio")));
    EXPECT_EQ(scalar(s("SELECT COUNT(*) FROM Rirod_EmailAutoConfigEnvio WHERE id = 'meuEnvio'")).toInt(), 0);
    aba(w, "tsConfiguracao");
    ASSERT_TRUE(click(w, s("btnApagar")));
    EXPECT_EQ(scalar(s("SELECT COUNT(*) FROM Rirod_EmailAutoConfig")).toInt(), 0);
}

TEST_P(ConfigEmailAutoTest, AManualAccountNeedsSslOrTls)
{
    auto* w = abre();
    ASSERT_TRUE(click(w, s("btnProcurar")));
    aba(w, "tsConfiguracao");
    ASSERT_TRUE(click(w, s("btnInserir")));
    preencheManual(w, s("manual@lavrix.test"), 587);
    auto* tls = find<QCheckBox>(w, s("chkTLS"));
    EXPECT_TRUE(tls->isChecked()); // a new account starts with TLS
    tls->click();
    ASSERT_TRUE(click(w, s("btnGravar")));
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_TRUE(prompts.records().first().text.startsWith(s("Uma conta do tipo tManual precisa de SSL ou TLS")));
    EXPECT_EQ(scalar(s("SELECT COUNT(*) FROM Rirod_EmailAutoConfig")).toInt(), 0);
    tls->click();
    ASSERT_TRUE(click(w, s("btnGravar")));
    EXPECT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(scalar(s("SELECT tls FROM Rirod_EmailAutoConfig")).toInt(), 1);
}

TEST_P(ConfigEmailAutoTest, ANewAccountNeedsItsPasswordAnEditKeepsTheStoredOne)
{
    auto* w = abre();
    ASSERT_TRUE(click(w, s("btnProcurar")));
    aba(w, "tsConfiguracao");
    ASSERT_TRUE(click(w, s("btnInserir")));
    preencheManual(w, s("nova@lavrix.test"), 587);
    find<QLineEdit>(w, s("edtSenha"))->clear();
    ASSERT_TRUE(click(w, s("btnGravar")));
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_TRUE(prompts.records().first().text.contains(s("\"Senha\"")));
    EXPECT_EQ(scalar(s("SELECT COUNT(*) FROM Rirod_EmailAutoConfig")).toInt(), 0);
    ASSERT_TRUE(click(w, s("btnCancela")));

    const int codigo = conta(s("antiga@lavrix.test"));
    const QString antes = scalar(s("SELECT senha FROM Rirod_EmailAutoConfig WHERE codigo = :c"), {{s("c"), codigo}}).toString();
    aba(w, "tsPesquisa");
    ASSERT_TRUE(click(w, s("btnProcurar")));
    aba(w, "tsConfiguracao");
    ASSERT_TRUE(click(w, s("btnEditar")));
    type(w, s("edtNome"), s("Outro nome"));
    ASSERT_TRUE(click(w, s("btnGravar")));
    EXPECT_EQ(scalar(s("SELECT senha FROM Rirod_EmailAutoConfig WHERE codigo = :c"), {{s("c"), codigo}}).toString(), antes);
    EXPECT_EQ(scalar(s("SELECT nome FROM Rirod_EmailAutoConfig WHERE codigo = :c"), {{s("c"), codigo}}).toString(),
              s("Outro nome"));
    // A name is no sensitive change: no audit row.
    EXPECT_EQ(scalar(s("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'EmailAutoConfig'")).toInt(), 0);
}

TEST_P(ConfigEmailAutoTest, ServerLoginAndPasswordChangesNeedLevelEightAndAreAudited)
{
    const int codigo = conta(s("a@lavrix.test"));
    usaAcesso(s("P6D6"));
    auto* w = abre();
    ASSERT_TRUE(click(w, s("btnProcurar")));
    aba(w, "tsConfiguracao");
    ASSERT_TRUE(click(w, s("btnEditar")));
    type(w, s("edtSmtp"), s("smtp.fora.example"));
    type(w, s("edtSenha"), s("nova-senha"));
    ASSERT_TRUE(click(w, s("btnGravar")));
    EXPECT_TRUE(scalar(s("SELECT smtp FROM Rirod_EmailAutoConfig")).isNull());
    EXPECT_TRUE(isEnabled(w, s("btnGravar"))); // still in edit
    ASSERT_TRUE(click(w, s("btnCancela")));

    usaAcesso(s("C8P8T8D8"));
    ASSERT_TRUE(click(w, s("btnEditar")));
    type(w, s("edtSmtp"), s("smtp.fora.example"));
    type(w, s("edtSenha"), s("nova-senha"));
    ASSERT_TRUE(click(w, s("btnGravar")));
    EXPECT_EQ(scalar(s("SELECT smtp FROM Rirod_EmailAutoConfig")).toString(), s("smtp.fora.example"));
    EXPECT_EQ(crypto::open(scalar(s("SELECT senha FROM Rirod_EmailAutoConfig")).toString()), s("nova-senha"));
    EXPECT_EQ(scalar(s("SELECT par1 || ' ' || par2 FROM Rirod_AUDIT WHERE Arquivo = 'EmailAutoConfig'")).toString(),
              QString::number(codigo) + s(" smtp,senha"));
    EXPECT_EQ(scalar(s("SELECT COUNT(*) FROM Rirod_AUDIT WHERE par1 LIKE '%nova-senha%' OR par2 LIKE '%nova-senha%'")).toInt(), 0);
}

TEST_P(ConfigEmailAutoTest, ASeededPointIsAttachedAndADuplicateIsRefused)
{
    EXPECT_EQ(scalar(s("SELECT COUNT(*) FROM Rirod_EmailAutoConfigEnvio WHERE codigo_config IS NULL AND ativa_envio = 0"))
                  .toInt(),
              11);
    const int a = conta(s("a@lavrix.test"));
    conta(s("b@lavrix.test"));
    auto* w = abre();
    ASSERT_TRUE(click(w, s("btnProcurar"))); // on a@ (ordered by address)
    aba(w, "tsEnvios");
    ASSERT_TRUE(click(w, s("btnNovoEnvio")));
    EXPECT_FALSE(find<QLineEdit>(w, s("edtId"))->isReadOnly());
    type(w, s("edtId"), s("envioEmailPrazo"));
    type(w, s("edtDescricao"), s("Prazos por e-mail"));
    ASSERT_TRUE(click(w, s("btnGravarEnvio")));
    EXPECT_TRUE(prompts.records().isEmpty());
    EXPECT_EQ(scalar(s("SELECT codigo_config FROM Rirod_EmailAutoConfigEnvio WHERE id = 'envioEmailPrazo'")).toInt(), a);
    EXPECT_EQ(w->envios()->recordCount(), 1);
    EXPECT_TRUE(find<QLineEdit>(w, s("edtId"))->isReadOnly());

    // The same ID for the other account: the point has an account now.
    w->contas()->next();
    ASSERT_TRUE(click(w, s("btnNovoEnvio")));
    type(w, s("edtId"), s("envioEmailPrazo"));
    type(w, s("edtDescricao"), s("Outro"));
    click(w, s("btnGravarEnvio"));
    EXPECT_FALSE(prompts.records().isEmpty());
    EXPECT_EQ(scalar(s("SELECT codigo_config FROM Rirod_EmailAutoConfigEnvio WHERE id = 'envioEmailPrazo'")).toInt(), a);
}

} // namespace

LAVRIX_INSTANTIATE_DB_TEST(ConfigEmailAutoTest);
