/*
 * Runs the program's start-up from the connection list to a logged-in main window, mostly against
 * a real test database. The fixture writes the installation files into a temporary folder, stores
 * one user and builds a main window, so a test changes only what it is about and then calls run().
 * Dialogs block inside run(), so the OnModal hooks that answer them have to exist before it is
 * called, while messages are gathered by ScriptedPrompts. The login state, settings file name and
 * user folder are shared by the whole process, which is why tests set them first and reset the
 * login state and user folder afterwards.
 */
#include "loginstate.h"
#include "onmodal.h"
#include "qtprint.h"
#include "support/dbtest.h"
#include "support/scriptedprompts.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/files/connectionlist.h"
#include "core/files/embeddeddatabase.h"
#include "core/routines/installation.h"
#include "core/routines/localfiles.h"
#include "core/routines/log.h"
#include "core/session.h"
#include "shell/login/abertura.h"
#include "shell/login/connectionchoice.h"
#include "shell/login/greeting.h"
#include "shell/login/logoslocais.h"
#include "shell/login/tform_pass.h"
#include "shell/menu/mainmenu.h"
#include "shell/security/logonservice.h"
#include "ui_common/janelascompartilhadas.h"
#include "ui_common/screenregistry.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QSettings>
#include <QTemporaryDir>

using namespace lavrix;
using namespace lavrix::shell;

namespace {

class AberturaTest : public test::DbTest {
protected:
    void SetUp() override
    {
        test::DbTest::SetUp();
        // A fatal failure or a skip in the base SetUp() returns only from that function. Without
        // this check the lines below would go on to use a database that may not be there.
        if (HasFatalFailure() || IsSkipped()) return;
        test::resetLoginState();
        folder = dir.path() + QLatin1Char('/');
        {
            // The inner scope destroys the QSettings object, which writes Lavrix.ini to disk
            // before the installation settings are pointed at it.
            QSettings s(dir.filePath(QStringLiteral("Lavrix.ini")), QSettings::IniFormat);
            s.setValue(QStringLiteral("PATH"), dir.path());
        }
        core::InstallationSettings::setFileName(dir.filePath(QStringLiteral("Lavrix.ini")));
        core::LocalFiles::setUserConfigFolder(dir.filePath(QStringLiteral("usuario")));
        core::TDBase entry;
        entry.Name = QStringLiteral("Produção");
        entry.Host = testDatabase().target().toString();
        // Only PostgreSQL is given the test server's real user and password; another engine gets
        // fixed filler values.
        entry.User = engine() == db::Engine::PostgreSQL ? test::TestDatabase::user() : QStringLiteral("lavrix");
        entry.Password = engine() == db::Engine::PostgreSQL ? test::TestDatabase::password() : QStringLiteral("x");
        ASSERT_TRUE(core::ConnectionList::write(folder + QStringLiteral("DB.Lav"), {entry}));
        QFile label(folder + QStringLiteral("Label.txt"));
        ASSERT_TRUE(label.open(QIODevice::WriteOnly));
        // The bytes \xc3\xa7 are "ç" in UTF-8, and the escape ends there because "o" is not a hex
        // digit. The text before # picks the menu caption and the text after it replaces it, as
        // the first test checks on Fornecedores1.
        label.write("Fornecedores#Prestadores de Servi\xc3\xa7o\r\n");
        label.close();

        db().exec(QStringLiteral("INSERT INTO Rirod_Sistema (Codigo, Nome, Ac_area) VALUES ('ANA', 'Ana', 'P5D5')"));
        // The INSERT above stores no password, so the user's row has to exist before this call
        // sets one.
        ASSERT_TRUE(SP_AtualizarSenhaUsuario(db(), QStringLiteral("ANA"), QStringLiteral("Segredo1")));

        window.setObjectName(QStringLiteral("Main_Form"));
        window.setCentralWidget(new QMdiArea(&window));
        menu = new MainMenu(&window);
        abertura = new Abertura(&window, menu);
        // Shown before any login, so that a test finding the window hidden afterwards knows that
        // run() closed it.
        window.show();
    }
    void TearDown() override
    {
        test::resetLoginState();
        // The setting must not outlive the fixture, because the folder it names is deleted along
        // with dir.
        core::LocalFiles::setUserConfigFolder({});
        test::DbTest::TearDown();
    }

    // ANA types her password and accepts the terms of use; how many times
    // each dialog came up.
    struct Entrada {
        bool ok;
        int senhas;
        int termos;
    };
    Entrada entraComoAna()
    {
        // Both hooks live only for this call, so a test that logs in several times gets fresh
        // counts each time.
        test::OnModal<TForm_pass> typeIn([](TForm_pass* d) {
            d->edit1()->setText(QStringLiteral("ANA"));
            d->password()->setText(QStringLiteral("Segredo1"));
            d->accept();
        });
        test::OnModal<TFrm_Contrato_Uso_Sistema> terms([](TFrm_Contrato_Uso_Sistema* d) { d->Btn_AceitarClick(); });
        const bool ok = abertura->run();
        return {ok, typeIn.seen(), terms.seen()};
    }

    QTemporaryDir dir;
    QString folder;
    QMainWindow window;
    MainMenu* menu = nullptr;
    Abertura* abertura = nullptr;
    test::ScriptedPrompts prompts;
};

TEST_P(AberturaTest, FromOneEntryToALoggedInMainWindow)
{
    const Entrada e = entraComoAna();
    ASSERT_TRUE(e.ok);
    EXPECT_EQ(e.senhas, 1);
    EXPECT_EQ(e.termos, 1);
    EXPECT_TRUE(prompts.records().isEmpty()) << prompts.lastText().toStdString();
    EXPECT_EQ(core::session().userCode, QStringLiteral("ANA"));
    EXPECT_TRUE(core::datamGer().isOpen());
    EXPECT_TRUE(window.windowTitle().contains(QStringLiteral("Usuário: ANA")));
    EXPECT_TRUE(window.windowTitle().startsWith(QStringLiteral("Sistema de Controle - Lavrix  V ") + QStringLiteral(LAVRIX_VERSION)));
    // The new caption comes from Label.txt, with the "&1 " shortcut prefix in front.
    EXPECT_EQ(menu->action(QStringLiteral("Fornecedores1"))->text(), QStringLiteral("&1 Prestadores de Serviço"));
    QAction* vigilo = menu->action(QStringLiteral("N4NovaPastaVigilo1"));
    vigilo->setVisible(true); // hidden by default; a hidden action reads as disabled
    EXPECT_FALSE(vigilo->isEnabled()); // the robot is not configured
    // Accepting the terms is stored on the user's own row.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT Aviso_Contrato FROM Rirod_Sistema WHERE Codigo = 'ANA'")).toInt(), 1);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TControleVersao' "
                                         "AND Operacao = 'Logon' AND usuario = 'ANA'"))
                  .toInt(),
              1);
    EXPECT_TRUE(window.isVisible());

    // The menu now answers for this user: P5D5 opens the registries of the
    // case folders and is refused the users screen.
    menu->run(QStringLiteral("N110"));
    // No message had been recorded up to the check above, so this text can only come from the
    // refused menu item.
    EXPECT_EQ(prompts.lastText(), accessRefusedMessage());
}

TEST_P(AberturaTest, StoredLogosBecomeTheLocalCopiesAfterTheLogin)
{
    core::log::setTempFolderForTesting(dir.path());
    // The destructor puts the temporary folder back even when a failed ASSERT leaves the test
    // early.
    struct Restaura {
        ~Restaura() { core::log::setTempFolderForTesting(QString()); }
    } restaura;
    // Only the first two bytes are those of a JPEG and a BMP; the rest is plain text, since the
    // test compares bytes and decodes no image.
    const QByteArray jpeg("\xFF\xD8 logo de entrada"), bmp("BM logo dos relatorios");
    db().exec(QStringLiteral("UPDATE Rirod_Default_ SET LogoEntrada = :e, LogoRelatorio = :r"),
              {{QStringLiteral("e"), jpeg}, {QStringLiteral("r"), bmp}});
    QDir().mkpath(dir.filePath(QStringLiteral("Lavrix")));
    // An older copy is already on disk, so the test proves that the login replaces a file and not
    // merely that it creates one.
    QFile antiga(dir.filePath(QStringLiteral("Lavrix/IDL.dll")));
    ASSERT_TRUE(antiga.open(QIODevice::WriteOnly));
    antiga.write("BM logo antiga");
    antiga.close();
    ASSERT_TRUE(entraComoAna().ok);
    const auto conteudo = [&](const char* nome) {
        QFile f(dir.filePath(QStringLiteral("Lavrix/") + QString::fromLatin1(nome)));
        // A missing file reads as an empty array, so it fails the comparisons below instead of
        // passing unnoticed.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    EXPECT_EQ(conteudo("IDLEntradaLogo.dll"), jpeg);
    EXPECT_EQ(conteudo("IDL.dll"), bmp);
    // A logo removed from the database takes its copy away.
    db().exec(QStringLiteral("UPDATE Rirod_Default_ SET LogoEntrada = NULL"));
    // The copy routine is called directly, without a second login. IDL.dll has to survive because
    // its column still holds a logo.
    EXPECT_TRUE(copiaLogosLocais(db(), dir.filePath(QStringLiteral("Lavrix"))));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("Lavrix/IDLEntradaLogo.dll"))));
    EXPECT_EQ(conteudo("IDL.dll"), bmp);
}

// The document store stand-in of the shortcut-file tests.
class GedBusca : public QWidget, public ui_common::TelaGedBusca {
public:
    using QWidget::QWidget;
    void Busca(const QString& identificacao) override { buscas() << identificacao; }
    // The registered factory creates the widget and the test never holds a pointer to it, so the
    // searches are kept in a static list. It outlives each window and must be cleared between
    // cases.
    static QStringList& buscas()
    {
        static QStringList b;
        return b;
    }
};

TEST_P(AberturaTest, AShortcutFileOpensItsDocumentAfterTheLogin)
{
    // The login itself opens this screen, so it has to be registered before the first run.
    ui_common::registerScreen(QStringLiteral("TFrm_gedmain"), [](QWidget* parent, const ui_common::ScreenRequest&) {
        return new GedBusca(parent);
    });
    // Only the first line counts, without its line ending: "DOC-000123\r\nlinha ignorada\r\n"
    // searches for DOC-000123. An empty first line searches for nothing, even with DOC-9 on the
    // second, and so does a missing file.
    const struct {
        const char* conteudo; // nullptr: the file does not exist
        QStringList buscas;
    } casos[] = {
        {"DOC-000123\r\nlinha ignorada\r\n", {QStringLiteral("DOC-000123")}},
        {"\r\nDOC-9\r\n", {}},
        {nullptr, {}},
    };
    int n = 0;
    for (const auto& c : casos) {
        // Numbering from 1 gives each case its own name, so the third case cannot find a file left
        // by an earlier one.
        const QString atalho = dir.filePath(QStringLiteral("documento%1.TESSARA").arg(++n));
        if (c.conteudo) {
            QFile f(atalho);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.conteudo);
        }
        GedBusca::buscas().clear();
        // The shortcut file comes after the program name and an option, neither of which may be
        // taken for it.
        abertura->setArguments({QStringLiteral("lavrix"), QStringLiteral("--embedded"), atalho});
        ASSERT_TRUE(entraComoAna().ok);
        EXPECT_EQ(GedBusca::buscas(), c.buscas) << c.conteudo;
        // The document store's item stays disabled while its window is open.
        QAction* ged = menu->action(QStringLiteral("N4DocumentosGED1"));
        EXPECT_EQ(ged->isEnabled(), c.buscas.isEmpty());
        if (auto* area = qobject_cast<QMdiArea*>(window.centralWidget())) area->closeAllSubWindows();
        // No event loop is running here, so objects waiting in deleteLater() are deleted by hand.
        // The item is expected to be enabled again only after that.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(ged->isEnabled());
    }
    ui_common::unregisterScreen(QStringLiteral("TFrm_gedmain"));
}

TEST_P(AberturaTest, TheMonitoredFolderItemNeedsTheRobotConfigured)
{
    // The counterpart of the first test, where the table has no such row and the item stays
    // disabled. The test does not create the directory itself.
    db().exec(QStringLiteral("INSERT INTO Rirod_PluvoConfig (diretorio_Pluvo) VALUES ('/srv/robo')"));
    ASSERT_TRUE(entraComoAna().ok);
    QAction* vigilo = menu->action(QStringLiteral("N4NovaPastaVigilo1"));
    vigilo->setVisible(true); // hidden by default; a hidden action reads as disabled
    EXPECT_TRUE(vigilo->isEnabled());
}

TEST_P(AberturaTest, RefusedVersionClosesTheWindow)
{
    db().exec(QStringLiteral("INSERT INTO Rirod_ControleVersao (VersaoAtual, VersaoCorte, PermitirLogin, NaoPermitirLogin, "
                             "MensagemLogin) VALUES ('7.07.00', '7.06.01', 0, 1, 'Atualize o Lavrix.')"));
    // The number of password dialogs is not checked, so the test leaves open whether the version
    // is examined before or after the password.
    test::OnModal<TForm_pass> typeIn([](TForm_pass* d) {
        d->edit1()->setText(QStringLiteral("ANA"));
        d->password()->setText(QStringLiteral("Segredo1"));
        d->accept();
    });
    EXPECT_FALSE(abertura->run());
    EXPECT_TRUE(abertura->versionRefused());
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Atualize o Lavrix.")});
    EXPECT_FALSE(window.isVisible());
}

TEST_P(AberturaTest, ThreeFailedLoginsEndTheProgram)
{
    // The final true keeps the hook answering, so each new password dialog gets the same wrong
    // password. Three dialogs and three messages are expected before run() gives up.
    test::OnModal<TForm_pass> typeIn(
        [](TForm_pass* d) {
            d->edit1()->setText(QStringLiteral("ANA"));
            d->password()->setText(QStringLiteral("errada"));
            d->accept();
        },
        true);
    EXPECT_FALSE(abertura->run());
    EXPECT_EQ(typeIn.seen(), 3);
    EXPECT_EQ(prompts.texts().size(), 3);
    EXPECT_FALSE(window.isVisible());
}

TEST_P(AberturaTest, MissingConnectionList)
{
    // SetUp() put the list in the installation folder and nothing in the user's folder, so after
    // this neither place has one.
    QFile::remove(folder + QStringLiteral("DB.Lav"));
    EXPECT_FALSE(abertura->run());
    // Named where the user's own list is looked for first.
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("O arquivo ") + dir.filePath(QStringLiteral("usuario/DB.Lav"))
                                           + QStringLiteral(" que contem as configurações de acesso ao banco de "
                                                            "dados não pode ser encontrado.")});
    EXPECT_TRUE(connectionChoice().notFound());
    EXPECT_FALSE(window.isVisible());
}

// The first start on the embedded database: the connection list holds its
// one entry (no credentials) and the maintenance login of the installation
// settings opens the program on a database without users.
TEST(FirstStart, EmbeddedDatabaseAcceptsTheMaintenanceLogin)
{
    QTemporaryDir dir;
    {
        QSettings s(dir.filePath(QStringLiteral("Lavrix.ini")), QSettings::IniFormat);
        s.setValue(QStringLiteral("PATH"), dir.path());
    }
    core::InstallationSettings::setFileName(dir.filePath(QStringLiteral("Lavrix.ini")));
    core::LocalFiles::setUserConfigFolder(dir.filePath(QStringLiteral("usuario")));
    core::EmbeddedDatabase::prepare(dir.filePath(QStringLiteral("dados")), dir.filePath(QStringLiteral("DB.Lav")));
    test::ScriptedPrompts prompts;
    QMainWindow window;
    window.setObjectName(QStringLiteral("Main_Form"));
    window.setCentralWidget(new QMdiArea(&window));
    auto* menu = new MainMenu(&window);
    // Declared after the window and the menu it is given, so it is destroyed before them.
    Abertura abertura(&window, menu);
    window.show();
    // The hook captures this counter by reference, so it is declared first and outlives the hook.
    int attempts = 0;
    test::OnModal<TForm_pass> typeIn(
        [&](TForm_pass* d) {
            if (++attempts > 1) return d->reject(); // a second attempt would mean the first failed
            d->edit1()->setText(QStringLiteral("NORVIK"));
            d->password()->setText(QStringLiteral("63571"));
            d->accept();
        },
        true);
    const bool loggedIn = abertura.run();
    // The checks from here on are EXPECT, not ASSERT, so a failure still reaches the clean-up at
    // the end; this test has no fixture to do it.
    EXPECT_TRUE(loggedIn);
    EXPECT_EQ(attempts, 1);
    EXPECT_TRUE(prompts.records().isEmpty()) << prompts.lastText().toStdString();
    EXPECT_EQ(core::session().userCode, QStringLiteral("NORVIK"));
    EXPECT_TRUE(window.isVisible());
    test::resetLoginState();
    core::LocalFiles::setUserConfigFolder({});
}

} // namespace

// The TEST_P bodies above run only through this instantiation, while FirstStart is a plain TEST
// and does not depend on it.
LAVRIX_INSTANTIATE_DB_TEST(AberturaTest);
