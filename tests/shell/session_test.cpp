// Sessions that survive: the reconnection dialog and its worker, the lost
// connection of a logged-in main window (PostgreSQL: the server ends the
// session's backend), the user switch, the closing with its logout rows, and
// sleep and resume on a private message bus.
#include "loginstate.h"
#include "onmodal.h"
#include "support/dbtest.h"
#include "support/scriptedprompts.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/files/connectionlist.h"
#include "core/routines/log.h"
#include "core/session.h"
#include "platform/dataset/recordset.h"
#include "platform/db/lostconnection.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/tfrm_nfse_mensagem.h"
#include "shell/errors/errotratado.h"
#include "shell/errors/t_thread_reconect.h"
#include "shell/errors/tfrm_comunica_erro.h"
#include "shell/errors/tfrm_reconectar_bd.h"
#include "shell/login/abertura.h"
#include "shell/login/greeting.h"
#include "shell/login/passwordroutines.h"
#include "shell/login/shellcommands.h"
#include "shell/login/tform_pass.h"
#include "shell/main/sessionevents.h"
#include "shell/main/tmain_form.h"
#include "shell/menu/mainmenu.h"
#include "shell/security/logonservice.h"
#include "ui_common/comunicaerro.h"
#include "ui_common/regrasseguranca.h"

#include <QCloseEvent>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDate>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QToolBar>
#include <QProcess>
#include <QPushButton>
#include <QSemaphore>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace lavrix;
using namespace lavrix::shell;

namespace {

// Waits (processing events) until the condition holds; false after a long
// time without it.
bool ate(const std::function<bool()>& condicao) { return QTest::qWaitFor(condicao, 30000); }

// A screen whose close asks its own save question while its record is in
// insert or edit.
class TelaComRegistro : public QWidget {
public:
    // Opens the query at once, so the database passed in has to be open already.
    explicit TelaComRegistro(const db::Database& banco)
    {
        setObjectName(QStringLiteral("TelaComRegistro"));
        // The record set has the screen as its parent, so it is destroyed together with the
        // screen.
        registro = new db::RecordSet(banco, QStringLiteral("SELECT Codigo, Nome FROM Rirod_CliFor"), this);
        registro->setObjectName(QStringLiteral("QCliente"));
        registro->setUpdateTable(QStringLiteral("Rirod_CliFor"), {QStringLiteral("Codigo")});
        registro->open();
    }
    db::RecordSet* registro;

protected:
    void closeEvent(QCloseEvent* e) override
    {
        // The question is reached only while the record is in insert or edit. Once the record has
        // been cancelled, the screen closes without a word, and
        // ASwitchCancelsAnInsertWithoutTheScreensQuestion depends on that. A No skips the post but
        // does not stop the close.
        if (registro->isEditing() && ui::confirm(QStringLiteral("Deseja salvar as alterações?"))) registro->post();
        QWidget::closeEvent(e);
    }
};

// Each test gets its own folder with settings, connection list and log, one user ANA, and a main
// window wired to menu and login but not yet logged in. db() is the test's own connection, while
// core::database() is the program's. They differ after a login, so db() can still look at the
// tables when the program's connection is lost or closed.
class SessaoTest : public test::DbTest {
protected:
    void SetUp() override
    {
        test::DbTest::SetUp();
        // A fatal failure or a skip in the base class only returns from the base's SetUp, so it
        // has to be checked here before the database is used.
        if (HasFatalFailure() || IsSkipped()) return;
        test::resetLoginState();
        core::log::setTempFolderForTesting(dir.filePath(QStringLiteral("tmp")));
        folder = dir.path() + QLatin1Char('/');
        {
            // The inner block matters: QSettings writes its file at the latest when it is
            // destroyed, so the ini is on disk before its name is given to InstallationSettings.
            QSettings s(dir.filePath(QStringLiteral("Lavrix.ini")), QSettings::IniFormat);
            s.setValue(QStringLiteral("PATH"), dir.path());
        }
        core::InstallationSettings::setFileName(dir.filePath(QStringLiteral("Lavrix.ini")));
        // The single entry points at the test database itself, so a login through the connection
        // list reaches the same tables that db() reads.
        core::TDBase entry;
        entry.Name = QStringLiteral("Produção");
        entry.Host = testDatabase().target().toString();
        entry.User = engine() == db::Engine::PostgreSQL ? test::TestDatabase::user() : QStringLiteral("lavrix");
        entry.Password = engine() == db::Engine::PostgreSQL ? test::TestDatabase::password() : QStringLiteral("x");
        ASSERT_TRUE(core::ConnectionList::write(folder + QStringLiteral("DB.Lav"), {entry}));
        // The user's row goes in before its password is set by the next call, which is given only
        // the code ANA to find it by.
        db().exec(QStringLiteral("INSERT INTO Rirod_Sistema (Codigo, Nome, Ac_area, Aviso_Contrato) "
                                 "VALUES ('ANA', 'Ana', 'P5D5', 1)"));
        ASSERT_TRUE(SP_AtualizarSenhaUsuario(db(), QStringLiteral("ANA"), QStringLiteral("Segredo1")));

        registerErrorDialog();
        principal = new TMain_Form;
        menu = new MainMenu(principal);
        installShellCommands(*menu);
        abertura = new Abertura(principal, menu);
        principal->setSessao(abertura, menu);
        // Counts the requests to end the program instead of ending it, so a test can go on and
        // check that exactly one was made.
        principal->encerraPrograma = [this] { ++encerramentos; };
        principal->show();
    }

    // Also runs when SetUp returned early, so it must cope with a main window that was never
    // created; deleting the null pointer does nothing.
    void TearDown() override
    {
        // The hooks are static and some tests give them lambdas that hold references to their
        // local variables. They are emptied here so that no later test calls into a stack frame
        // that is gone.
        TFrm_Reconectar_BD::setSonda({});
        TFrm_Reconectar_BD::setEncerraPrograma({});
        ui::setErrorReporter({});
        ui_common::setComunicaErro({});
        ambienteErro().dialogoReconexao = nullptr;
        // Puts the normal rules loader back, because
        // AFailingStartSequenceIsReportedAndLeavesTheSessionEmpty replaces it with one that
        // throws.
        ui_common::instalaCarregadorRegras();
        delete principal;
        // A test may leave the wait window open on purpose, as the lost connection test does, and
        // it would otherwise still be there for the next one.
        ui::FechaMensagem(QStringLiteral("Fechar"));
        test::resetLoginState();
        core::log::setTempFolderForTesting({});
        test::DbTest::TearDown();
    }

    // ANA logs in (the password typed; the terms were accepted before).
    bool entra()
    {
        // Must be set up before run(), which does not return until the modal login dialog has been
        // answered.
        test::OnModal<TForm_pass> digita([](TForm_pass* d) {
            d->edit1()->setText(QStringLiteral("ANA"));
            d->password()->setText(QStringLiteral("Segredo1"));
            d->accept();
        });
        return abertura->run();
    }

    // Returns an empty string when today's log cannot be opened, so a check for a text in it fails
    // instead of crashing.
    QString logDoDia() const
    {
        QFile f(core::PastaBaseLavrix() + QStringLiteral("/Lavrix") + QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy"))
                + QStringLiteral(".log"));
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(f.readAll());
    }

    // Counts only ANA's rows, and reads through db() so that it works after the program has closed
    // its own connection.
    int contaAuditoria(const QString& arquivo, const QString& operacao)
    {
        return db().scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = :a AND Operacao = :o "
                                          "AND usuario = 'ANA'"),
                           {{QStringLiteral("a"), arquivo}, {QStringLiteral("o"), operacao}})
            .toInt();
    }

    int eventosLogout()
    {
        return db().scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_SenhaAuditoria WHERE DescEvento = "
                                          "'Usuário realizou logout no Sistema' AND STE_Id = 10"))
            .toInt();
    }

    // Runs on the program's connection, so after a loss this call is itself a statement that meets
    // the loss. Read the old number before the connection is ended. The function exists only in
    // PostgreSQL.
    int pidDaConexao() { return core::database().scalar(QStringLiteral("SELECT pg_backend_pid()")).toInt(); }

    // The server ends the program's backend, as a dropped network would.
    void derrubaConexao()
    {
        // Taken first, while the backend still answers; the following statements go through db()
        // so that the program does not notice the loss yet.
        const int pid = pidDaConexao();
        db().exec(QStringLiteral("SELECT pg_terminate_backend(:p)"), {{QStringLiteral("p"), pid}});
        // pg_terminate_backend only signals the process and may return before it has ended.
        // Waiting until its row has left pg_stat_activity ensures that the program's next
        // statement really meets a dead connection.
        ASSERT_TRUE(ate([&] {
            return db().scalar(QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE pid = :p"),
                               {{QStringLiteral("p"), pid}})
                       .toInt()
                   == 0;
        }));
    }

    // Both the subwindow and the screen delete themselves on close. Callers therefore keep a
    // QPointer and accept either a null pointer or a hidden widget as closed.
    QWidget* abreFilha(QWidget* tela)
    {
        QMdiSubWindow* sub = principal->mdiArea->addSubWindow(tela);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        tela->setAttribute(Qt::WA_DeleteOnClose);
        sub->show();
        return tela;
    }

    QTemporaryDir dir;
    QString folder;
    // Null until SetUp gets as far as creating the window, which TearDown relies on.
    TMain_Form* principal = nullptr;
    MainMenu* menu = nullptr;
    Abertura* abertura = nullptr;
    int encerramentos = 0;
    // Answers are queued before the action that asks, and are used in the order given. The
    // recorded texts also prove which questions were not asked.
    test::ScriptedPrompts prompts;
};

// --- the reconnection dialog ---

TEST_P(SessaoTest, TheDialogAnimatesOnlyWhileAWorkerRunsAndClosesOnlyAfterSuccess)
{
    // Starts at zero, so the worker stops inside the probe until the test releases it. That holds
    // the dialog in its connecting state for as long as the checks need.
    QSemaphore liberada;
    // Atomic because the test's thread writes it while the worker's thread reads it.
    std::atomic<bool> falhar{true};
    TFrm_Reconectar_BD::setSonda([&](const db::ConnectionParameters& p) {
        liberada.acquire();
        if (falhar) throw db::DbError(db::ErrorKind::ConnectionFailed, QStringLiteral("08001"), QStringLiteral("sem rede"));
        db::openConnection(p).close();
    });
    // This test does not log in, so the program is given a connection here; its name is compared
    // with the new one at the end.
    core::setDatabase(db());
    auto* d = new TFrm_Reconectar_BD(db::connectionParameters(db()));
    // Turns null if the dialog deletes itself on closing, which makes the last wait and the final
    // delete valid in both cases.
    QPointer<TFrm_Reconectar_BD> vivo(d);
    d->show();
    EXPECT_TRUE(d->Timer1->isActive()); // the first attempt waits 1.5 s for nobody
    EXPECT_EQ(d->Lbl_Msg_Conexao->text(), QStringLiteral("Aguarde, tentando restabelecer a conexão com o servidor"));

    // Before any attempt nothing is animated.
    d->Timer2Timer();
    EXPECT_EQ(d->Lbl_Msg_Conexao->text(), QStringLiteral("Aguarde, tentando restabelecer a conexão com o servidor"));

    // Calls the timer's handler directly instead of waiting for the interval; this starts the
    // worker, which then blocks in the probe.
    d->Timer1Timer();
    EXPECT_FALSE(d->Timer1->isActive());
    EXPECT_TRUE(d->ReconexaoEmAndamento());
    EXPECT_FALSE(d->Btn_Reconectar->isEnabled());
    EXPECT_EQ(d->Btn_Reconectar->text(), QStringLiteral("Conectando....."));
    QStringList pontos;
    // Eight ticks show the whole cycle: the dots go from 1 to 7 and the eighth tick starts again
    // at 1. The count covers the whole label, so the fixed part of the text must contain no dot of
    // its own.
    for (int i = 0; i < 8; ++i) {
        d->Timer2Timer();
        pontos << QString::number(d->Lbl_Msg_Conexao->text().count(QLatin1Char('.')));
    }
    EXPECT_EQ(pontos.join(QLatin1Char(',')), QStringLiteral("1,2,3,4,5,6,7,1"));
    EXPECT_TRUE(d->Lbl_Msg_Conexao->text().startsWith(TFrm_Reconectar_BD::textoAguarde()));

    // Closing is refused while the connection is not back.
    d->close();
    EXPECT_TRUE(d->isVisible());

    // Lets the first attempt go on; falhar is still true, so the probe throws and the worker ends
    // with an error.
    liberada.release();
    ASSERT_TRUE(ate([&] { return !d->ReconexaoEmAndamento(); }));
    EXPECT_EQ(d->Lbl_Msg_Conexao->text(), QStringLiteral("Error na conexão"));
    EXPECT_TRUE(d->Btn_Reconectar->isEnabled());
    EXPECT_EQ(d->Btn_Reconectar->text(), QStringLiteral("Tentar conectar"));
    // A tick with no worker running must leave the error text alone, or the user would see it turn
    // back into a wait message.
    d->Timer2Timer();
    EXPECT_EQ(d->Lbl_Msg_Conexao->text(), QStringLiteral("Error na conexão"));
    d->close();
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(logDoDia().contains(QStringLiteral("ThreadExec->Erro ao conectar no BD, não foi possível restabelecer")));

    // The next attempt succeeds: a new connection is the program's and the dialog goes.
    falhar = false;
    const QString antiga = core::database().connectionName();
    QTest::mouseClick(d->Btn_Reconectar, Qt::LeftButton);
    // The permit may arrive before the worker asks for it; the semaphore keeps it, so the order of
    // the two threads does not matter.
    liberada.release();
    ASSERT_TRUE(ate([&] { return vivo.isNull() || !vivo->isVisible(); }));
    EXPECT_NE(core::database().connectionName(), antiga);
    EXPECT_TRUE(core::database().serverReachable());
    EXPECT_TRUE(logDoDia().contains(QStringLiteral("ThreadExec-> Conexão restabelecida com sucesso")));
    delete vivo.data();
}

TEST_P(SessaoTest, FecharEndsTheProgram)
{
    int encerrou = 0;
    TFrm_Reconectar_BD::setEncerraPrograma([&] { ++encerrou; });
    TFrm_Reconectar_BD d(db::connectionParameters(db()));
    d.show();
    // The button closes the dialog although no connection came back, whereas the window's own
    // close is refused in that state.
    QTest::mouseClick(d.Btn_Fechar, Qt::LeftButton);
    EXPECT_EQ(encerrou, 1);
    EXPECT_FALSE(d.isVisible());
}

// --- the lost connection of a logged-in main window ---

TEST_P(SessaoTest, ALostConnectionRestartsTheSameUsersWorkSilently)
{
    if (engine() != db::Engine::PostgreSQL) GTEST_SKIP() << "the server ends a backend";
    ASSERT_TRUE(entra());
    // The login has put the handler on the program's connection; without it the query below would
    // throw a database error instead of starting the reconnection.
    ASSERT_TRUE(db::hasLostConnectionHandler(core::database()));
    ui::MostraMensagem(QStringLiteral("Aguarde, processando..."));
    QPointer<QWidget> tela(abreFilha(new QWidget));
    // A top-level window outside the MDI area, because the restart has to close such screens as
    // well as the child windows.
    auto* avulsa = new QWidget;
    avulsa->setObjectName(QStringLiteral("TelaAvulsa"));
    avulsa->show();
    QPointer<QWidget> avulsaViva(avulsa);

    const int antigo = pidDaConexao();
    derrubaConexao();
    // Rejects a login dialog if one appears, so that an unwanted one shows up in the count instead
    // of blocking the test.
    test::OnModal<TForm_pass> senha([](TForm_pass* d) { d->reject(); }, true);
    // Does nothing to the dialog: its own timer starts the first attempt and the dialog closes by
    // itself on success.
    test::OnModal<TFrm_Reconectar_BD> dialogo([](TFrm_Reconectar_BD*) {});
    // The statement that met the loss is not repeated on the new connection. Abort ends the
    // caller's work silently once the session has been restarted.
    EXPECT_THROW(core::database().scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_CliFor")), ui::Abort);

    EXPECT_EQ(dialogo.seen(), 1);
    EXPECT_EQ(senha.seen(), 0); // neither the database nor the password asked again
    EXPECT_EQ(core::session().userCode, QStringLiteral("ANA"));
    EXPECT_TRUE(core::datamGer().isOpen());
    const int novo = pidDaConexao();
    EXPECT_NE(novo, antigo);
    // The session row must follow the new backend, and the next check proves that the old row did
    // not stay beside it.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT pid FROM user_pid WHERE usuario = 'ANA'")).toInt(), novo);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM user_pid")).toInt(), 1);
    EXPECT_TRUE(ui::janelaMensagem() && ui::janelaMensagem()->isVisible()); // the wait window stays
    EXPECT_TRUE(tela.isNull() || !tela->isVisible());
    EXPECT_TRUE(avulsaViva.isNull() || !avulsaViva->isVisible());
    EXPECT_FALSE(prompts.texts().contains(QStringLiteral("Deseja realmente trocar de usuário?")));
    // Both flags have to be down again, since the restart is over.
    EXPECT_FALSE(principal->ConexaoPerdida);
    EXPECT_FALSE(principal->ReabrirSessao);
    const QString log = logDoDia();
    EXPECT_TRUE(log.contains(QStringLiteral("DataBaseLostConnectError->Perda de conexão com o banco de dados: ")));
    EXPECT_TRUE(log.contains(QStringLiteral("DataBaseLostConnectError->DataBase Forçou/Encerrou a conexão com o banco de dados.")));
    EXPECT_TRUE(log.contains(QStringLiteral("ThreadExec-> Tentando restabelecer conexão com o banco de dados")));
    // The new connection is watched again.
    EXPECT_TRUE(db::hasLostConnectionHandler(core::database()));
    delete avulsaViva.data();
}

TEST_P(SessaoTest, WhileTheDatabaseRefusesAnAttemptEndsRedAndTheButtonTriesAgain)
{
    if (engine() != db::Engine::PostgreSQL) GTEST_SKIP() << "the server ends a backend";
    ASSERT_TRUE(entra());
    const db::ConnectionTarget alvo = testDatabase().target();
    // The switch is thrown from the server's maintenance database.
    db::Database admin = db::Database::open(db::ConnectionTarget::postgres(alvo.host, alvo.port, QStringLiteral("postgres")),
                                            test::TestDatabase::user(), test::TestDatabase::password());
    auto permite = [&](bool sim) {
        // A database name cannot be a bound parameter in ALTER DATABASE, so it is put into the
        // statement's text.
        admin.exec(QStringLiteral("ALTER DATABASE %1 ALLOW_CONNECTIONS %2").arg(alvo.database, sim ? "true" : "false"));
    };
    // Allows connections again even if an assertion leaves the test early; otherwise the database
    // would stay shut for what comes next. It is declared after admin, so it runs while that
    // connection still exists.
    struct Volta {
        std::function<void()> f;
        ~Volta() { f(); }
    } volta{[&] { permite(true); }};
    // Refused before the backend is ended, so the dialog's first attempt is bound to fail.
    permite(false);
    derrubaConexao();
    bool vermelho = false;
    test::OnModal<TFrm_Reconectar_BD> dialogo(
        [&](TFrm_Reconectar_BD* d) {
            // The action is called repeatedly while the dialog is open. It waits until the attempt
            // has ended and the error text is shown, and vermelho makes it act only once.
            if (vermelho || d->ReconexaoEmAndamento() || !d->Btn_Reconectar->isEnabled()) return;
            if (d->Lbl_Msg_Conexao->text() != QStringLiteral("Error na conexão")) return;
            vermelho = true;
            // Allowed before the click, so the second attempt finds the database open.
            permite(true);
            d->Btn_Reconectar->click();
        },
        true);
    EXPECT_THROW(core::database().scalar(QStringLiteral("SELECT 1")), ui::Abort);
    EXPECT_TRUE(vermelho);
    EXPECT_EQ(core::session().userCode, QStringLiteral("ANA"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT pid FROM user_pid WHERE usuario = 'ANA'")).toInt(), pidDaConexao());
}

TEST_P(SessaoTest, WithAutomaticReconnectionOffTheErrorDialogShowsTheSameDialog)
{
    if (engine() != db::Engine::PostgreSQL) GTEST_SKIP() << "the server ends a backend";
    // Must be stored before the login, which then leaves the connection without a handler, as the
    // check after it shows.
    db().exec(QStringLiteral("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES ('CustReconnectAuto', 'F')"));
    ASSERT_TRUE(entra());
    EXPECT_FALSE(db::hasLostConnectionHandler(core::database()));
    const int antigo = pidDaConexao();
    derrubaConexao();
    test::OnModal<TFrm_Reconectar_BD> dialogo([](TFrm_Reconectar_BD*) {});
    // A screen's handler meets the loss; the error path takes it.
    ui::executa(principal, [] { core::database().scalar(QStringLiteral("SELECT 1")); });
    EXPECT_EQ(dialogo.seen(), 1);
    EXPECT_FALSE(principal->TratarCampoAusente);
    const int novo = pidDaConexao();
    EXPECT_NE(novo, antigo);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT pid FROM user_pid WHERE usuario = 'ANA'")).toInt(), novo);
    EXPECT_TRUE(core::datamGer().isOpen());
}

// --- the user switch ---

TEST_P(SessaoTest, AnsweringNoKeepsEveryScreen)
{
    ASSERT_TRUE(entra());
    QPointer<QWidget> tela(abreFilha(new QWidget));
    prompts.answer(ui::Answer::No);
    menu->run(QStringLiteral("SpeedButton11"));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Deseja realmente trocar de usuário?"));
    // Asserted, not expected, because the next line dereferences the pointer.
    ASSERT_FALSE(tela.isNull());
    EXPECT_TRUE(tela->isVisible());
    EXPECT_EQ(core::session().userCode, QStringLiteral("ANA"));
    EXPECT_TRUE(core::datamGer().isOpen());
}

TEST_P(SessaoTest, ASwitchCancelsAnInsertWithoutTheScreensQuestion)
{
    ASSERT_TRUE(entra());
    auto* tela = new TelaComRegistro(core::database());
    abreFilha(tela);
    QPointer<QWidget> viva(tela);
    // Puts the record in insert, the state in which the screen's closeEvent would ask its save
    // question.
    tela->registro->append();
    tela->registro->setValue(QStringLiteral("Codigo"), QStringLiteral("C9"));
    tela->registro->setValue(QStringLiteral("Nome"), QStringLiteral("Zeca"));
    // Only the switch question gets an answer; the screen's question must not come up at all.
    prompts.answer(ui::Answer::Yes);
    // Starts as a question mark so that an empty value at the end proves the dialog was seen with
    // an empty user field.
    QString usuarioSugerido = QStringLiteral("?");
    test::OnModal<TForm_pass> digita([&](TForm_pass* d) {
        usuarioSugerido = d->edit1()->text();
        d->edit1()->setText(QStringLiteral("ANA"));
        d->password()->setText(QStringLiteral("Segredo1"));
        d->accept();
    });
    menu->run(QStringLiteral("TrocarUsuario"));
    // Comparing the whole list, not just the last text, shows that the screen asked nothing.
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Deseja realmente trocar de usuário?")});
    EXPECT_TRUE(viva.isNull() || !viva->isVisible());
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_CliFor WHERE Codigo = 'C9'")).toInt(), 0);
    EXPECT_EQ(digita.seen(), 1);
    EXPECT_TRUE(usuarioSugerido.isEmpty()); // the login starts empty
    EXPECT_EQ(core::session().userCode, QStringLiteral("ANA"));
    EXPECT_TRUE(core::datamGer().isOpen());
    EXPECT_TRUE(principal->menuBar()->isEnabled());
    EXPECT_TRUE(menu->speedPanel()->isEnabled());
    EXPECT_EQ(encerramentos, 0);
}

TEST_P(SessaoTest, AFailingStartSequenceIsReportedAndLeavesTheSessionEmpty)
{
    ASSERT_TRUE(entra());
    // Makes the start fail after a correct password: the first login is accepted, this loader
    // throws, the error dialog appears, and the login comes back as the second one counted below.
    core::datamGer().setComponentRulesLoader([](db::Database&, const core::ComponentRulesRequest&, bool) {
        throw db::DbError(db::ErrorKind::UndefinedObject, QStringLiteral("42P01"), QStringLiteral("relação ausente"));
    });
    prompts.answer(ui::Answer::Yes); // the switch
    prompts.answer(ui::Answer::Yes); // leaving, after the login is cancelled
    int logins = 0;
    test::OnModal<TForm_pass> digita(
        [&](TForm_pass* d) {
            // The first dialog logs in and every later one is cancelled, which leads to the
            // question about leaving and so to the second queued answer.
            if (++logins > 1) return d->reject();
            d->edit1()->setText(QStringLiteral("ANA"));
            d->password()->setText(QStringLiteral("Segredo1"));
            d->accept();
        },
        true);
    test::OnModal<TFrm_Comunica_Erro> erro([](TFrm_Comunica_Erro* d) { d->close(); });
    principal->SpeedButton11Click();
    EXPECT_EQ(erro.seen(), 1);
    EXPECT_EQ(logins, 2); // back to the login, which was cancelled
    EXPECT_TRUE(core::session().userCode.isEmpty());
    EXPECT_FALSE(core::datamGer().isOpen());
    EXPECT_FALSE(core::database().isOpen());
    EXPECT_EQ(encerramentos, 1);
}

TEST_P(SessaoTest, CancelInTheLoginAfterTheSwitchEndsTheProgram)
{
    ASSERT_TRUE(entra());
    prompts.answer(ui::Answer::Yes); // the switch
    prompts.answer(ui::Answer::Yes); // leaving
    test::OnModal<TForm_pass> cancela([](TForm_pass* d) { d->reject(); });
    principal->SpeedButton11Click();
    EXPECT_EQ(cancela.seen(), 1);
    EXPECT_EQ(encerramentos, 1);
    EXPECT_FALSE(principal->isVisible());
    // The data module was closed by the switch: no logout row.
    EXPECT_EQ(contaAuditoria(QStringLiteral("Log"), QStringLiteral("Logout")), 0);
}

// --- closing the main window ---

TEST_P(SessaoTest, TheCloseQuestionBeforeAnyLoginWritesNoLogoutRow)
{
    // One answer for each attempt: No keeps the window open, then Yes lets the second close
    // through.
    prompts.answer(ui::Answer::No);
    principal->close();
    EXPECT_TRUE(principal->isVisible());
    EXPECT_EQ(prompts.lastText(), QStringLiteral("*** ATENÇÃO ***\n\nDeseja sair do sistema?"));
    prompts.answer(ui::Answer::Yes);
    principal->close();
    EXPECT_FALSE(principal->isVisible());
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Operacao = 'Logout'")).toInt(), 0);
}

TEST_P(SessaoTest, ANormalCloseWritesTheLogoutRowsAndRemovesTheSessionRow)
{
    ASSERT_TRUE(entra());
    // Shows that the session row was there, so the zero at the end means it was removed and not
    // that it never existed.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM user_pid WHERE usuario = 'ANA'")).toInt(), 1);
    QPointer<QWidget> tela(abreFilha(new QWidget));
    prompts.answer(ui::Answer::Yes);
    principal->close();
    EXPECT_FALSE(principal->isVisible());
    EXPECT_TRUE(tela.isNull() || !tela->isVisible());
    EXPECT_EQ(contaAuditoria(QStringLiteral("Log"), QStringLiteral("Logout")), 1);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT par2 FROM Rirod_AUDIT WHERE Operacao = 'Logout'")).toString(),
              QStringLiteral(LAVRIX_VERSION));
    EXPECT_EQ(eventosLogout(), 1);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM user_pid")).toInt(), 0);
}

TEST_P(SessaoTest, AVersionRefusalWritesBothRowsWithoutTheQuestion)
{
    // The row forbids the login and carries the message to show. ANA's password is correct, so
    // only the version stops her.
    db().exec(QStringLiteral("INSERT INTO Rirod_ControleVersao (VersaoAtual, VersaoCorte, PermitirLogin, NaoPermitirLogin, "
                             "MensagemLogin) VALUES ('7.07.00', '7.06.01', 0, 1, 'Atualize o Lavrix.')"));
    EXPECT_FALSE(entra());
    EXPECT_TRUE(abertura->versionRefused());
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Atualize o Lavrix.")}); // no question
    EXPECT_FALSE(principal->isVisible());
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT par5 FROM Rirod_AUDIT WHERE Arquivo = 'TControleVersao'")).toString(),
              QStringLiteral("Versão desatualizada. Login não permitido. Versões: Cliente ") + QStringLiteral(LAVRIX_VERSION)
                  + QStringLiteral(", Atual 7.07.00, Corte 7.06.01"));
    // The refusal comes after the user is known, so the logout rows are written even though run()
    // returned false.
    EXPECT_EQ(contaAuditoria(QStringLiteral("Log"), QStringLiteral("Logout")), 1);
    EXPECT_EQ(eventosLogout(), 1);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM user_pid")).toInt(), 0);
}

TEST_P(SessaoTest, TheEndOfTheDesktopSessionLogsOutWithoutAsking)
{
    ASSERT_TRUE(entra());
    // Called directly, standing for the end of the desktop session. No answer is queued, and the
    // empty list of prompts proves that none was needed.
    principal->FimSessaoDesktop();
    EXPECT_TRUE(prompts.records().isEmpty());
    EXPECT_EQ(contaAuditoria(QStringLiteral("Log"), QStringLiteral("Logout")), 1);
    EXPECT_EQ(eventosLogout(), 1);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM user_pid")).toInt(), 0);
    EXPECT_FALSE(core::database().isOpen());
    EXPECT_FALSE(core::datamGer().isOpen());
    EXPECT_TRUE(logDoDia().contains(QStringLiteral("Windows fechando sessão, fechando formúlários")));
    // The window's own close afterwards asks nothing and writes nothing more.
    principal->close();
    EXPECT_TRUE(prompts.records().isEmpty());
}

// --- sleep and resume ---

TEST_P(SessaoTest, SleepClosesTheScreensAndResumeLogsInAgainWithTheUserFilledIn)
{
    QProcess barramento;
    // Without forking, the daemon stays the process that QProcess started, so terminate() reaches
    // it. It prints its address as a line on standard output, which is read below.
    barramento.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                                     QStringLiteral("--print-address")});
    ASSERT_TRUE(barramento.waitForStarted());
    ASSERT_TRUE(ate([&] { return barramento.canReadLine(); }));
    const QString endereco = QString::fromUtf8(barramento.readLine()).trimmed();
    // Stops the daemon on every way out of the test. It is declared before the event watcher, so
    // the watcher is destroyed while the bus still runs.
    struct Fim {
        QProcess& p;
        ~Fim()
        {
            p.terminate();
            p.waitForFinished();
        }
    } fim{barramento};

    ASSERT_TRUE(entra());
    SessionEvents eventos(principal, endereco);
    ASSERT_TRUE(eventos.watchingSleep());
    QPointer<QWidget> tela(abreFilha(new QWidget));

    QDBusConnection logind = QDBusConnection::connectToBus(endereco, QStringLiteral("logind_de_teste"));
    ASSERT_TRUE(logind.isConnected());
    // Takes the name under which the real logind sends its signals, so that a listener which
    // filters by sender accepts these.
    ASSERT_TRUE(logind.registerService(QStringLiteral("org.freedesktop.login1")));
    // PrepareForSleep carries true just before the machine sleeps and false after it has resumed.
    auto emite = [&](bool suspende) {
        QDBusMessage sinal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/login1"),
                                                        QStringLiteral("org.freedesktop.login1.Manager"),
                                                        QStringLiteral("PrepareForSleep"));
        sinal << suspende;
        return logind.send(sinal);
    };

    ASSERT_TRUE(emite(true));
    // Sending only hands the signal to the bus, and it is delivered later through the event loop.
    // The log line shows that the main window has handled it.
    ASSERT_TRUE(ate([&] { return logDoDia().contains(QStringLiteral("Windows Hibernando, fechando formúlários")); }));
    EXPECT_TRUE(tela.isNull() || !tela->isVisible());
    EXPECT_FALSE(core::database().isOpen());
    EXPECT_FALSE(core::datamGer().isOpen());

    QString sugerido;
    // Types only the password; the login can succeed as ANA only if the dialog already holds her
    // code. It is set up before the resume signal, because the dialog opens while that signal is
    // being handled.
    test::OnModal<TForm_pass> digita([&](TForm_pass* d) {
        sugerido = d->edit1()->text();
        d->password()->setText(QStringLiteral("Segredo1"));
        d->accept();
    });
    ASSERT_TRUE(emite(false));
    // Waits for both: the dialog is counted as seen before the start sequence that follows it has
    // opened the data module.
    ASSERT_TRUE(ate([&] { return digita.seen() == 1 && core::datamGer().isOpen(); }));
    EXPECT_EQ(sugerido, QStringLiteral("ANA"));
    const QString log = logDoDia();
    EXPECT_TRUE(log.contains(QStringLiteral("Windows reativando")));
    EXPECT_TRUE(log.contains(QStringLiteral("Tentando nova autenticação.")));
    EXPECT_EQ(core::session().userCode, QStringLiteral("ANA"));
    // Qt keeps named connections in a global list, so this one would outlive the local variable if
    // it were not removed by name.
    QDBusConnection::disconnectFromBus(QStringLiteral("logind_de_teste"));
}

} // namespace

// Gives the parameterized tests their database engines; without an instantiation none of the
// TEST_P cases above would run.
LAVRIX_INSTANTIATE_DB_TEST(SessaoTest);
