// The main-menu commands with their own logic: the refresh, the database-role
// test, the permission switch, the shared migrator, and the desktop
// registration of the document shortcut files.
#include "qtprint.h"
#include "support/screentest.h"

#include "core/access/accesscodes.h"
#include "core/datamodule/atualizacaoarquivos.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/programflags.h"
#include "core/routines/installation.h"
#include "core/session.h"
#include "shell/login/shellcommands.h"
#include "shell/main/arquivoged.h"
#include "shell/menu/mainmenu.h"
#include "shell/menu/menucommands.h"
#include "ui_common/screenregistry.h"
#include "platform/text/texthelpers.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QMdiArea>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

using namespace lavrix;
using namespace lavrix::shell;

namespace {

using ::lavrix::text::s;

// Works on a test database with a shown main window and an administrator's session. Tests that
// need a lesser user replace the access string after SetUp.
class MenuCommandsTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // When the base is skipped or fails, menu stays null; TearDown still runs then and so does
        // not use it.
        if (HasFatalFailure() || IsSkipped()) return;
        core::session().clear();
        core::session().access = QString::fromLatin1(core::access::AdministradorTeste);
        window.setCentralWidget(new QMdiArea(&window));
        menu = new MainMenu(&window);
        // Adds the commands that live outside the menu class, so the menu has to exist first.
        installShellCommands(*menu);
        // Shown because the permission switch is judged by whether the window is still visible.
        window.show();
    }
    void TearDown() override
    {
        // The data module, its parameters, the callback and the edit flag are shared by the whole
        // program. They are put back before the base class ends its part.
        core::datamGer().Fecha();
        core::datamGer().parametros() = core::ParameterCache();
        // The refresh test's callback refers to a local counter, so it must not stay registered.
        core::registraReaberturaModulo(s("TDM_Agenda"), {});
        core::ModoEdicaoPermissoes = false;
        core::session().clear();
        ScreenTest::TearDown();
    }

    QMainWindow window;
    MainMenu* menu = nullptr;
};

TEST_P(MenuCommandsTest, RefreshEnablesTheMovementImportOnlyWithItsFolder)
{
    int agenda = 0;
    core::registraReaberturaModulo(s("TDM_Agenda"), [&agenda] { ++agenda; });
    core::datamGer().Abre();
    QAction* importa = menu->action(s("N8ImportarAndamentosProcessuaisMenu"));
    ASSERT_NE(importa, nullptr);
    const struct {
        const char* pasta;
        bool habilitado;
    } casos[] = {{"", false}, {"/srv/andamentos", true}, {"   ", false}};
    for (const auto& c : casos) {
        db().exec(s("UPDATE Rirod_Default_ SET Dtv_Path = :p"), {{s("p"), s(c.pasta)}});
        // Sets the item to the opposite of what is expected, so an unchanged state cannot pass for
        // a right one.
        importa->setEnabled(!c.habilitado);
        menu->run(s("SpeedButton6"));
        // A folder of blanks only counts as none, like the empty one.
        EXPECT_EQ(importa->isEnabled(), c.habilitado) << c.pasta;
    }
    // One call for each of the three refreshes; opening the data module above made none.
    EXPECT_EQ(agenda, 3);
    EXPECT_TRUE(core::datamGer().isOpen());
}

TEST_P(MenuCommandsTest, PermissionSwitchTwiceClosesTheMainWindow)
{
    menu->run(s("HabilitarDesabilitarregradesegurana1"));
    // The first run switches the edit mode on and leaves the window open. The second switches it
    // off and closes the window; each run shows one message.
    EXPECT_TRUE(core::ModoEdicaoPermissoes);
    EXPECT_TRUE(window.isVisible());
    menu->run(s("HabilitarDesabilitarregradesegurana1"));
    EXPECT_FALSE(core::ModoEdicaoPermissoes);
    EXPECT_FALSE(window.isVisible());
    ASSERT_EQ(prompts.texts().size(), 2);
    EXPECT_TRUE(prompts.texts().at(1).startsWith(s("Desabilitado. Saindo do sistema")));

    prompts.clear();
    window.show();
    // Without administrator rights the command ends at the error message, and the flag keeps its
    // value.
    core::session().access = s("C1");
    menu->run(s("HabilitarDesabilitarregradesegurana1"));
    EXPECT_FALSE(core::ModoEdicaoPermissoes);
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(prompts.records().first().kind, ui::PromptKind::Error);
    EXPECT_EQ(prompts.records().first().text, s("Somente para administradores"));
}

TEST_P(MenuCommandsTest, BothMigratorItemsShareOneWindow)
{
    QStringList entradas;
    ui_common::registerScreen(s("TForm_migDebites"), [&](QWidget* parent, const ui_common::ScreenRequest& r) {
        entradas << r.entry;
        return new QWidget(parent);
    });
    menu->run(s("OMigradorDados"));
    menu->run(s("N26"));
    ui_common::unregisterScreen(s("TForm_migDebites"));
    // A single entry means the factory ran once: the second item found the window the first one
    // had opened.
    EXPECT_EQ(entradas, QStringList{s("Inicia(1)")});
    EXPECT_NE(menu->openScreen(s("TForm_migDebites")), nullptr);
}

// The role test of the two risky commands: the first refusal text asks
// for the new login format, the second says the login lacks the role.
TEST_P(MenuCommandsTest, RoleTestOfTheEmbeddedDatabaseIsTheAdministratorTest)
{
    if (engine() != db::Engine::SQLite) GTEST_SKIP() << "the server's roles decide on PostgreSQL";
    for (const auto op : {OperacaoPapel::TrocaNumeroPastas, OperacaoPapel::ImportacaoWendal}) {
        core::session().access = QString::fromLatin1(core::access::AdministradorTeste);
        EXPECT_TRUE(TestaPapelBanco(db(), op, {}).concedido);
        // Many rights, but not the administrator's. The login passed is empty in both calls, so on
        // SQLite the session alone decides.
        core::session().access = s("D6P6A3P4D3");
        const ResultadoPapel r = TestaPapelBanco(db(), op, {});
        EXPECT_FALSE(r.concedido);
        EXPECT_TRUE(r.recusa.startsWith(s("Atenção! O usuário do banco de dados não possui permissão"))) << r.recusa.toStdString();
    }
}

TEST_P(MenuCommandsTest, RoleTestAsksTheServerAboutTheUsersOwnLogin)
{
    if (engine() != db::Engine::PostgreSQL) GTEST_SKIP() << "roles are PostgreSQL's";
    // Roles belong to the whole server and not to one database, so the process id keeps runs at
    // the same time from using the same names.
    const QString sufixo = QStringLiteral("%1").arg(QCoreApplication::applicationPid());
    const QString dono = s("lavrix_papel_dono_") + sufixo;
    const QString outro = s("lavrix_papel_outro_") + sufixo;
    // Remembers the owner of the database, because the test gives it to another role and has to
    // return it.
    db::Query q = db().query(s("SELECT pg_get_userbyid(datdba) AS o, current_database() AS d FROM pg_database "
                               "WHERE datname = current_database()"));
    q.exec();
    ASSERT_TRUE(q.next());
    const QString original = q.value(s("o")).toString();
    const QString banco = q.value(s("d")).toString();
    db().exec(s("CREATE ROLE %1 LOGIN").arg(dono));
    db().exec(s("CREATE ROLE %1 LOGIN").arg(outro));
    // The two new roles differ only in this: one owns the database and must be granted, the other
    // must be refused.
    db().exec(s("ALTER DATABASE \"%1\" OWNER TO %2").arg(banco, dono));

    // Besides the two roles there is an empty login, which gets the text about the login format,
    // and the superuser, who is granted without being the owner.
    const struct {
        QString login;
        bool concedido;
        const char* recusa;
    } casos[] = {
        {dono, true, ""},
        {outro, false, "Atenção! O usuário do banco de dados não possui permissão para %1. \nEntre em contato com a Tessar."},
        {QString(), false, "Atenção! Seu usuário não possui permissão para %1, \npois o padrão de login"},
        {test::TestDatabase::user(), true, ""}, // the server's superuser
    };
    for (const auto& c : casos) {
        // Both operations go through the same cases; only the action named in the refusal changes,
        // and it takes the place of %1.
        for (const auto& [op, acao] : {std::pair{OperacaoPapel::TrocaNumeroPastas, "trocar numeração de pastas"},
                                        std::pair{OperacaoPapel::ImportacaoWendal, "realizar a importação da Wendal"}}) {
            const ResultadoPapel r = TestaPapelBanco(db(), op, c.login);
            EXPECT_EQ(r.concedido, c.concedido) << c.login.toStdString() << " " << acao;
            if (!c.concedido) {
                EXPECT_TRUE(r.recusa.startsWith(s(c.recusa).arg(s(acao)))) << r.recusa.toStdString();
            }
        }
    }
    // The owner is restored first, since PostgreSQL refuses to drop a role that still owns a
    // database.
    db().exec(s("ALTER DATABASE \"%1\" OWNER TO %2").arg(banco, original));
    db().exec(s("DROP ROLE %1").arg(dono));
    db().exec(s("DROP ROLE %1").arg(outro));
}

TEST_P(MenuCommandsTest, RoleRefusalEndsTheCommand)
{
    QStringList abertas;
    ui_common::registerScreen(s("TFrmTrocaPasta"), [&](QWidget* parent, const ui_common::ScreenRequest& r) {
        abertas << r.screen;
        return new QWidget(parent);
    });
    // Replaces the real role test, so the case depends on neither engine nor login. The refusing
    // version shows its own prompt, as the menu adds none.
    menu->setRoleTest([](const QString&) {
        ui::information(s("recusado"));
        return false;
    });
    menu->run(s("N5TrocaNumerodepastas1"));
    menu->setRoleTest([](const QString&) { return true; });
    menu->run(s("N5TrocaNumerodepastas1"));
    ui_common::unregisterScreen(s("TFrmTrocaPasta"));
    // One entry for two runs: the refused run never reached the screen.
    EXPECT_EQ(abertas, QStringList{s("TFrmTrocaPasta")});
    EXPECT_EQ(prompts.texts(), QStringList{s("recusado")});
}

// ---- desktop registration of the shortcut files ----

class RegistroGedTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        dados = dir.filePath(s("dados"));
        // The desktop tools look for per-user data and settings through these two variables, and
        // started programs inherit them. Registration and queries therefore stay inside the
        // temporary folder.
        qputenv("XDG_DATA_HOME", dados.toUtf8());
        qputenv("XDG_CONFIG_HOME", dir.filePath(s("config")).toUtf8());
        ajustes = dir.filePath(s("Lavrix.ini"));
        core::InstallationSettings::setFileName(ajustes);
    }
    void TearDown() override
    {
        core::InstallationSettings::setFileName({});
        qunsetenv("XDG_DATA_HOME");
        qunsetenv("XDG_CONFIG_HOME");
    }
    // Runs a program for at most 60 seconds and returns its standard output without the final line
    // break, ready to compare. The exit code is given only when asked for.
    static QString roda(const QString& programa, const QStringList& args, int* codigo = nullptr)
    {
        QProcess p;
        p.start(programa, args);
        p.waitForFinished(60000);
        if (codigo) *codigo = p.exitCode();
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    }
    // The folder name holds a space on purpose, so the path in the desktop entry must be written
    // to cope with it.
    QString programa() const { return dir.filePath(s("Lavrix Pasta/lavrix")); }
    void registra() { RegistraAssociacaoArquivo(s("TESSARA"), s("Arquivo GED Lavrix"), s("Lavrix"), programa(), {s("TESA")}); }
    // Joins path and content of the four files that a registration may write, leaving out those
    // that cannot be opened. Comparing two results shows a changed, added or missing file.
    QByteArray arquivos() const
    {
        QByteArray tudo;
        for (const QString& f : {dados + s("/applications/lavrix-ged.desktop"), dados + s("/mime/packages/lavrix-ged.xml"),
                                 dir.filePath(s("config/mimeapps.list")), ajustes}) {
            QFile arq(f);
            if (arq.open(QIODevice::ReadOnly)) tudo += f.toUtf8() + '\n' + arq.readAll();
        }
        return tudo;
    }

    QTemporaryDir dir;
    QString dados;
    QString ajustes;
};

TEST_F(RegistroGedTest, TheDesktopOpensShortcutFilesWithTheProgram)
{
    registra();
    int codigo = -1;
    // The validator's exit code is 0 for a valid entry; its output is kept only to explain a
    // failure.
    const QString validacao = roda(s("desktop-file-validate"), {dados + s("/applications/lavrix-ged.desktop")}, &codigo);
    EXPECT_EQ(codigo, 0) << validacao.toStdString();

    const QString exemplo = dir.filePath(s("sample.TESSARA"));
    QFile f(exemplo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("12345\r\n");
    f.close();
    // Two questions to the desktop: which type the file has, and which entry opens that type. Both
    // must lead to the program for a double click to work.
    EXPECT_EQ(roda(s("xdg-mime"), {s("query"), s("filetype"), exemplo}), tipoArquivoGed());
    EXPECT_EQ(roda(s("xdg-mime"), {s("query"), s("default"), tipoArquivoGed()}), entradaDesktopGed());
    // The document store's shortcut files too.
    const QString atalho = dir.filePath(s("parecer.pdf.TESA"));
    // The same content under a double ending: the last part, TESA, must decide, and not the "pdf"
    // before it.
    ASSERT_TRUE(QFile::copy(exemplo, atalho));
    EXPECT_EQ(roda(s("xdg-mime"), {s("query"), s("filetype"), atalho}), tipoArquivoGed());
    // The program's folder becomes the installation folder.
    EXPECT_EQ(QSettings(ajustes, QSettings::IniFormat).value(s("PATH")).toString(), dir.filePath(s("Lavrix Pasta")));

    const QByteArray antes = arquivos();
    registra();
    // Registering again must leave the files byte for byte as they were, with no doubled entries.
    EXPECT_EQ(arquivos(), antes);
}

TEST_F(RegistroGedTest, AnExistingInstallationFolderStays)
{
    // The temporary QSettings writes its file when it is destroyed at the end of this statement,
    // so the value is on disk before the registration reads it.
    QSettings(ajustes, QSettings::IniFormat).setValue(s("PATH"), s("/opt/lavrix"));
    core::InstallationSettings::setFileName(ajustes);
    registra();
    EXPECT_EQ(QSettings(ajustes, QSettings::IniFormat).value(s("PATH")).toString(), s("/opt/lavrix"));
    // Removing the registration deletes PATH as well, even though this value was there before the
    // program registered itself.
    DesregistraArquivoGED();
    EXPECT_FALSE(QSettings(ajustes, QSettings::IniFormat).contains(s("PATH")));
}

} // namespace

// Needed for the TEST_P cases only; the registration tests use no database and run once.
LAVRIX_INSTANTIATE_DB_TEST(MenuCommandsTest);
