// Favourite web pages: the start page shown at login, the maintenance
// login without "Adicionar aos Favoritos", and one start page per user.
#include "qtprint.h"
#include "support/screentest.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/routines/installation.h"
#include "core/session.h"
#include "platform/dataset/recordset.h"
#include "shell/browser/sitesfavoritos.h"
#include "shell/browser/tfrm_site.h"
#include "shell/browser/tfrm_site_usuarios.h"
#include "shell/login/maintenancelogin.h"
#include "ui_common/shellopen.h"
#include "platform/text/texthelpers.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

using namespace lavrix;
using namespace lavrix::shell;

namespace {

using ::lavrix::text::s;

// Each test gets a fresh database with the users ANA and BETO, a settings file in a temporary
// folder, and a session logged in as ANA with only P1. Addresses the program asks to open are
// collected in abertos instead of being opened.
class FavoritosTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A fatal failure or a skip inside the base SetUp returns only from that function, so
        // without this line the rest would go on without a usable database.
        if (HasFatalFailure() || IsSkipped()) return;
        // The temporary QSettings is destroyed at the end of the statement, which writes the value
        // to disk before the program is pointed at the file.
        QSettings(dir.filePath(s("Lavrix.ini")), QSettings::IniFormat)
            .setValue(s("PaginaInicialFixa"), s("https://fixa.example/"));
        core::InstallationSettings::setFileName(dir.filePath(s("Lavrix.ini")));
        // The lambda holds this, so the hook must not outlive the fixture; TearDown takes it out.
        ui_common::setAbreArquivoHook([this](const QString& a) {
            abertos << a;
            return true;
        });
        core::session().clear();
        core::session().userCode = s("ANA");
        core::session().access = s("P1");
        db().exec(s("INSERT INTO Rirod_Sistema (Codigo, Nome, Ac_area) VALUES ('ANA', 'Ana', 'P1')"));
        db().exec(s("INSERT INTO Rirod_Sistema (Codigo, Nome, Ac_area) VALUES ('BETO', 'Beto', 'P1')"));
    }
    void TearDown() override
    {
        ui_common::setAbreArquivoHook({});
        core::InstallationSettings::setFileName({});
        // The data module and its parameter cache outlive the test, so both are emptied here or
        // the next test could read this database's parameters.
        core::datamGer().Fecha();
        core::datamGer().parametros() = core::ParameterCache();
        core::session().clear();
        ScreenTest::TearDown();
    }
    // Replaces the parameter row and makes the program read it again. The DELETE lets the table of
    // cases call this repeatedly without piling up rows; the close, the new cache and the reopen
    // keep the previous case's value from being used.
    void parametro(const char* ligado, const char* texto)
    {
        db().exec(s("DELETE FROM Rirod_Parametros WHERE SiglaParametro = 'SiteDefaultLoginAllUsers'"));
        db().exec(s("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool, ParametroStr) "
                    "VALUES ('SiteDefaultLoginAllUsers', :b, :t)"),
                  {{s("b"), s(ligado)}, {s("t"), s(texto)}});
        core::datamGer().Fecha();
        core::datamGer().parametros() = core::ParameterCache();
        core::datamGer().Abre();
    }
    // Counts the rows marked as start page for one user; the rule under test is that this never
    // exceeds one.
    int paginasPadrao(const char* usuario)
    {
        return scalar(s("SELECT COUNT(*) FROM Rirod_Site_Usuario WHERE Padrao = 1 AND Cod_Usuario = :u"),
                      {{s("u"), s(usuario)}})
            .toInt();
    }

    QTemporaryDir dir;
    QStringList abertos;
};

TEST_P(FavoritosTest, TheStartPageAtLogin)
{
    // The cases give the order of choice: the user's own start page, then the shared parameter,
    // then the fixed page of the settings file. An empty favourite counts as none. The parameter
    // is used only when switched on ("V") and when its text starts with a scheme, in either case
    // of letters, so "painel.example" falls through to fixa.example.
    const struct {
        const char* favorito; // nullptr: none
        const char* ligado;
        const char* padrao;
        const char* esperado;
    } casos[] = {
        {"https://intranet.example/", "V", "http://painel.example/", "https://intranet.example/"},
        {"", "V", "http://painel.example/", "http://painel.example/"},
        {nullptr, "V", "HTTPS://PAINEL.example/", "HTTPS://PAINEL.example/"},
        {nullptr, "V", "painel.example", "https://fixa.example/"},
        {nullptr, "F", "http://painel.example/", "https://fixa.example/"},
    };
    for (const auto& c : casos) {
        // Without this the intranet favourite of the first case would also win in the later ones.
        db().exec(s("DELETE FROM Rirod_Site_Usuario"));
        if (c.favorito) ASSERT_TRUE(AdicionaFavorito(db(), s("ANA"), s(c.favorito), true));
        parametro(c.ligado, c.padrao);
        // Emptied before show, because showing the screen is what opens the page; exactly one
        // address may be there afterwards.
        abertos.clear();
        auto* tela = show(new Tfrm_Site);
        EXPECT_EQ(tela->enderecoInicial(), s(c.esperado)) << c.favorito << " " << c.padrao;
        ASSERT_EQ(abertos.size(), 1);
        // Compared as QUrl, which ignores the case of scheme and host, while the check above wants
        // the text exactly as configured.
        EXPECT_EQ(QUrl(abertos.first()), QUrl(s(c.esperado)));
        tela->close();
    }
}

TEST_P(FavoritosTest, TheMaintenanceLoginCannotAddFavourites)
{
    for (const bool manutencao : {false, true}) {
        core::session().userCode = manutencao ? MaintenanceLogin::fromSettings().sessionCode() : s("ANA");
        auto* tela = show(new Tfrm_Site);
        // The button starts hidden for both logins, so only its state after the expand click tells
        // them apart.
        EXPECT_FALSE(find<QPushButton>(tela, s("btnAdicionar"))->isVisible());
        tela->btnExpandeClick();
        EXPECT_EQ(find<QPushButton>(tela, s("btnAdicionar"))->isVisible(), !manutencao);
        tela->close();
    }
}

TEST_P(FavoritosTest, OneStartPagePerUserAndAFailedInsertChangesNothing)
{
    ASSERT_TRUE(AdicionaFavorito(db(), s("ANA"), s("https://um.example/"), true));
    ASSERT_TRUE(AdicionaFavorito(db(), s("BETO"), s("https://beto.example/"), true));
    // ANA's second start page has to take the mark from um.example without touching BETO's.
    ASSERT_TRUE(AdicionaFavorito(db(), s("ANA"), s("https://dois.example/"), true));
    EXPECT_EQ(paginasPadrao("ANA"), 1);
    EXPECT_EQ(paginasPadrao("BETO"), 1);
    EXPECT_EQ(FavoritosUsuario(db(), s("ANA")).value(0), s("https://dois.example/"));

    // Too long an address: refused, and the start page stays.
    auto* tela = show(new Tfrm_Site);
    tela->btnExpandeClick();
    // 8 characters of scheme and 300 letters make an address of 308.
    find<QLineEdit>(tela, s("edtUrl"))->setText(s("https://") + QString(300, QLatin1Char('a')));
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(tela, s("btnAdicionar")));
    EXPECT_EQ(prompts.texts().last(), s("Erro de gravação."));
    // Still one: the mark on the old page must not be lost when the insert that should replace it
    // fails.
    EXPECT_EQ(paginasPadrao("ANA"), 1);
    EXPECT_EQ(FavoritosUsuario(db(), s("ANA")).value(0), s("https://dois.example/"));
}

TEST_P(FavoritosTest, TheScreenKeepsOneStartPageAndOnlyTheUsersOwnRows)
{
    ASSERT_TRUE(AdicionaFavorito(db(), s("ANA"), s("https://um.example/"), true));
    ASSERT_TRUE(AdicionaFavorito(db(), s("BETO"), s("https://beto.example/"), true));
    auto* tela = show(new Tfrm_Site_Usuarios);
    EXPECT_EQ(tela->sites()->recordCount(), 1); // only ANA's, without the right for others'
    for (const char* site : {"https://dois.example/", "https://tres.example/"}) {
        tela->btnInserirClick();
        type(tela, s("edtSite"), s(site));
        // Only "dois" is ticked, so its save moves the mark away from "um", and the later unticked
        // save of "tres" has to leave it there.
        if (QLatin1String(site).contains(QLatin1String("dois"))) find<QCheckBox>(tela, s("cbPadrao"))->click();
        tela->btnGravarClick();
    }
    EXPECT_EQ(paginasPadrao("ANA"), 1);
    EXPECT_EQ(paginasPadrao("BETO"), 1);
    EXPECT_EQ(FavoritosUsuario(db(), s("ANA")).value(0), s("https://dois.example/"));
    EXPECT_EQ(scalar(s("SELECT COUNT(*) FROM Rirod_Site_Usuario WHERE Cod_Usuario = 'ANA'")).toInt(), 3);
}

} // namespace

LAVRIX_INSTANTIATE_DB_TEST(FavoritosTest);
