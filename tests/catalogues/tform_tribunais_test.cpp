// The courts registry: the search, the link tabs by the parameter, the
// panel by access and state, the instance clear that saves at once, the
// parent group of a new court, the code change with its audit, the robot
// panel and the listing.
#include "catalogues/data/td_process.h"
#include "catalogues/screens/tform_tribunais.h"
#include "catalogues/registercatalogues.h"
#include "core/audit/audit.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/installation.h"
#include "core/session.h"
#include "support/screentest.h"
#include "ui_common/acesso.h"
#include "ui_common/reports/relatorios.h"
#include "platform/text/texthelpers.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lavrix;
using catalogues::TD_Process;
using catalogues::TForm_Tribunais;

namespace {

using ::lavrix::text::u;

// Fixture for the courts screen. Every test starts from the same seven courts, and the screen and
// the test work on one record set, modulo's TTribunais: a locate or edit made through modulo shows
// in the open screen, and a click on the screen can be checked through modulo. SetUp opens the
// module last and TearDown drops it first.
class TribunaisTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A skip or fatal failure inside the base SetUp only returns from that function, so it has
        // to be tested here before the database is touched.
        if (IsSkipped() || HasFatalFailure()) return;
        // Closed first and opened again below, so that Abre runs with the user, the access string
        // and the catalogues already in place.
        core::datamGer().Fecha();
        core::session().userCode = QStringLiteral("adm");
        core::session().access = QStringLiteral("P5D7C5");
        core::setAuditLogSink([](const QString&) {});
        catalogues::registerCatalogues();
        core::datamGer().Abre();
        // Codes ending in a dot are groups and carry instance 999. Court 3.1.2 has no group row
        // and holds "1.2" in the middle of its code, which lets the search tests tell a match
        // anywhere in the code from a match at its start.
        db().execBatch("INSERT INTO Rirod_Instancia (Codigo, Descicao) VALUES ('1', 'Primeira'), ('999', 'Grupo');"
                       "INSERT INTO Rirod_Capitais (Cidade, UF) VALUES ('Campinas', 'SP');"
                       "INSERT INTO Rirod_Tribunais (Codigo, Descricao, Instancia, UF) VALUES "
                       "  ('1.', 'Justiça Estadual', '999', 'SP'), ('1.1', 'TJSP', '1', 'SP'), "
                       "  ('1.2', 'Foro Central', '1', 'SP'), ('1.2.', 'Foros', '999', 'SP'), ('2.', 'Federal', '999', 'RJ'), "
                       "  ('2.1', 'TRF 2', '1', 'RJ'), ('3.1.2', 'Vara 1.2', '1', 'MG');");
        modulo = std::make_unique<TD_Process>();
    }
    void TearDown() override
    {
        // The module goes before the global resets and the base teardown, in the reverse order of
        // SetUp.
        modulo.reset();
        // The access check, installation, audit sink and session are global. Without these resets
        // a check or profile set by one test would still rule in the next.
        ui_common::setAccessCheck({});
        core::datamGer().setInstalacao(QString());
        core::setAuditLogSink({});
        core::session().clear();
        ScreenTest::TearDown();
    }
    // Stores the flag as the text V or F. It is a plain insert, so a test that sets the same
    // parameter twice must delete the old row first.
    void parametro(const char* nome, bool ligado)
    {
        db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES (:s, :v)",
                  {{"s", nome}, {"v", ligado ? "V" : "F"}});
    }
    // Keeps the order of the record set, so comparing this list checks the sorting as well as the
    // filter.
    QStringList codigos()
    {
        QStringList r;
        db::RecordSet& t = modulo->TTribunais();
        for (int i = 0; i < t.recordCount(); ++i) r << t.valueAt(i, "Codigo").toString();
        return r;
    }
    std::unique_ptr<TD_Process> modulo;
};

TEST_P(TribunaisTest, SearchesByCodeAndDescriptionInTheChosenOrder)
{
    auto* w = show(new TForm_Tribunais);
    struct Caso {
        const char* codigo;
        const char* descricao;
        int ordem;
        QStringList esperado;
    };
    // Searching "1.2" finds 1.2, 1.2. and 3.1.2. Their descriptions, Foro Central, Foros and Vara
    // 1.2, sort the same way, so orders 0 and 1 expect one list. The last case holds a quote and a
    // second statement: it must be searched as plain text, match nothing and leave the seven rows
    // counted after the loop.
    const Caso casos[] = {
        {"1.2", "", 0, {u("1.2"), u("1.2."), u("3.1.2")}},
        {"1.2", "", 1, {u("1.2"), u("1.2."), u("3.1.2")}},
        {"", "Foro", 1, {u("Foro Central"), u("Foros")}},
        {"", "", 2, {}},
        {"1.2'; DELETE FROM Rirod_Tribunais; --", "", 0, {}},
    };
    for (const Caso& c : casos) {
        find<QLineEdit>(w, "Edit1")->setText(u(c.codigo));
        find<QLineEdit>(w, "Edit2")->setText(u(c.descricao));
        find<QComboBox>(w, "cbxOrdena")->setCurrentIndex(c.ordem);
        ASSERT_TRUE(click(w, "SpeedButton3"));
        // A description search compares names and a code search compares codes. Order 2 ignores
        // esperado and looks at the last row only: the states sort as MG, RJ, RJ and four times
        // SP, so the last must be SP.
        if (c.ordem == 1 && *c.descricao) {
            QStringList nomes;
            for (int i = 0; i < modulo->TTribunais().recordCount(); ++i)
                nomes << modulo->TTribunais().valueAt(i, "Descricao").toString();
            EXPECT_EQ(nomes, c.esperado) << c.descricao;
        } else if (c.ordem == 2) {
            EXPECT_EQ(modulo->TTribunais().valueAt(modulo->TTribunais().recordCount() - 1, "UF").toString(), u("SP"));
        } else {
            EXPECT_EQ(codigos(), c.esperado) << c.codigo;
        }
    }
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Tribunais").toInt(), 7);
}

TEST_P(TribunaisTest, TheLinkTabsFollowTheParameter)
{
    for (const bool ligado : {false, true}) {
        // The second pass would otherwise leave two rows for the same parameter.
        db().exec("DELETE FROM Rirod_Parametros WHERE SiglaParametro = 'VinculoTribunais'");
        parametro("VinculoTribunais", ligado);
        // The parameter was written while the data module was open, so it is reopened before the
        // screen is built.
        core::datamGer().Fecha();
        core::datamGer().Abre();
        auto* w = show(new TForm_Tribunais);
        auto* abas = find<QTabWidget>(w, "Pg_Principal");
        for (int i = 2; i < 5; ++i) EXPECT_EQ(abas->isTabVisible(i), ligado) << i;
        // A tab widget hides the pages that are not current, so isVisibleTo would be false for
        // edtUF on any other page, whatever the parameter says.
        abas->setCurrentIndex(1);
        EXPECT_EQ(find<QLineEdit>(w, "edtUF")->isVisibleTo(w), !ligado);
        w->close();
    }
}

TEST_P(TribunaisTest, LinkListsFollowTheCurrentCourt)
{
    parametro("VinculoTribunais", true);
    // Court 1.1 has one type and 2.1 has none, while each has a different state, so a list that
    // kept the rows of the previous court would be noticed.
    db().execBatch("INSERT INTO Rirod_TipoVara (Codigo, Descricao) VALUES ('01', 'Cível');"
                   "INSERT INTO Rirod_Tribunais_TipoVara (Cod_Tribunal, Cod_TipoVara) VALUES ('1.1', '01');"
                   "INSERT INTO Rirod_Tribunais_UF (Cod_Tribunal, UF) VALUES ('1.1', 'SP'), ('2.1', 'RJ');");
    auto* w = show(new TForm_Tribunais);
    ASSERT_TRUE(modulo->TTribunais().locate("Codigo", "1.1"));
    EXPECT_EQ(w->TTipoVara->recordCount(), 1);
    EXPECT_EQ(w->TTipoVara->value("Descricao").toString(), u("Cível"));
    // Nothing is refreshed by hand: moving the current record must itself refill both lists.
    ASSERT_TRUE(modulo->TTribunais().locate("Codigo", "2.1"));
    EXPECT_EQ(w->TTipoVara->recordCount(), 0);
    EXPECT_EQ(w->TUF->value("UF").toString(), u("RJ"));
}

TEST_P(TribunaisTest, ThePanelFollowsTheStateAndTheAccess)
{
    for (const bool nivel4 : {true, false}) {
        // Grants every code except one, which follows nivel4, so the two passes differ in that
        // single access.
        ui_common::setAccessCheck([nivel4](const QString& codigo, bool) {
            return codigo != u("D4C4P4T4") || nivel4;
        });
        auto* w = show(new TForm_Tribunais);
        EXPECT_EQ(isEnabled(w, "Panel2"), nivel4);
        EXPECT_FALSE(isEnabled(w, "BTgrava"));
        EXPECT_TRUE(isEnabled(w, "Btapaga"));
        ASSERT_TRUE(click(w, "BtInsere"));
        // While browsing, the panel follows the access; during an insert it is enabled in both
        // passes. The tree is disabled meanwhile and delete gives way to save.
        EXPECT_TRUE(isEnabled(w, "Panel2"));
        EXPECT_FALSE(find<QLineEdit>(w, "edtCodigo")->isReadOnly());
        EXPECT_FALSE(isEnabled(w, "cxDBTreeListTribunal"));
        EXPECT_TRUE(isEnabled(w, "BTgrava"));
        EXPECT_FALSE(isEnabled(w, "Btapaga"));
        // Ends the insert, so that the locate and edit below start from a browsed record.
        click(w, "BTcancel");
        modulo->TTribunais().locate("Codigo", "1.1");
        modulo->TTribunais().edit();
        // The code can be typed for a new court only. A stored court changes it through
        // Btn_Trocar_Codigo.
        EXPECT_TRUE(find<QLineEdit>(w, "edtCodigo")->isReadOnly());
        modulo->TTribunais().cancel();
        w->close();
    }
}

TEST_P(TribunaisTest, ClearingTheInstanceOfABrowsedCourtSavesAtOnce)
{
    auto* w = show(new TForm_Tribunais);
    ASSERT_TRUE(modulo->TTribunais().locate("Codigo", "1.1"));
    find<QTabWidget>(w, "Pg_Principal")->setCurrentIndex(1);
    // The click clears the field and tries to save straight away. Court 1.1 is not a group, so the
    // blank instance is refused and the record stays in edit.
    ASSERT_TRUE(click(w, "btnLimpaInstancia"));
    EXPECT_EQ(prompts.lastText(), u("O campo instância não é permitido em branco no banco de dados !"));
    EXPECT_EQ(modulo->TTribunais().state(), db::DataSetState::Edit);
    // Read from the database and not from the record set, so the 1 proves that nothing was
    // written.
    EXPECT_EQ(scalar("SELECT Instancia FROM Rirod_Tribunais WHERE Codigo = '1.1'").toString(), u("1"));
    click(w, "BTcancel");
    // A group takes the instance 999 and saves.
    prompts.clear();
    ASSERT_TRUE(modulo->TTribunais().locate("Codigo", "2."));
    ASSERT_TRUE(click(w, "btnLimpaInstancia"));
    EXPECT_TRUE(prompts.records().isEmpty());
    EXPECT_EQ(modulo->TTribunais().state(), db::DataSetState::Browse);
}

TEST_P(TribunaisTest, ANewCourtNeedsItsGroup)
{
    struct Caso {
        const char* codigo;
        bool grava;
    };
    // 4.1 is refused because there is no group 4., while 2.5 finds the seeded 2. and is saved. 5.
    // is a top group itself and 7 has no dot, so neither needs a parent.
    const Caso casos[] = {{"4.1", false}, {"2.5", true}, {"5.", true}, {"7", true}};
    auto* w = show(new TForm_Tribunais);
    for (const Caso& c : casos) {
        prompts.clear();
        ASSERT_TRUE(click(w, "BtInsere"));
        type(w, "edtCodigo", u(c.codigo));
        type(w, "edtDescricao", u("Novo"));
        // Filled in so that a blank instance cannot be the reason for a refusal; only the group
        // rule is left to decide.
        modulo->TTribunais().setValue("Instancia", "1");
        click(w, "BTgrava");
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Tribunais WHERE Codigo = :c", {{"c", c.codigo}}).toInt(), c.grava ? 1 : 0)
            << c.codigo;
        if (!c.grava) {
            EXPECT_EQ(prompts.lastText(), u("Grupo ou Subgrupo não cadastrado")) << c.codigo;
            // A refused save leaves the insert open, and it must be closed before the next case
            // inserts again.
            click(w, "BTcancel");
        }
    }
}

TEST_P(TribunaisTest, ChangesACodeAcrossTheDatabase)
{
    parametro("VinculoTribunais", true);
    // A row in another table that holds the old code, to show that the change reaches beyond the
    // courts.
    db().exec("INSERT INTO Rirod_Tribunais_UF (Cod_Tribunal, UF) VALUES ('2.1', 'RJ')");
    auto* w = show(new TForm_Tribunais);
    ASSERT_TRUE(modulo->TTribunais().locate("Codigo", "2.1"));
    struct Caso {
        QString novo;
        QString aviso;
    };
    // 31 characters is one over the limit of 30, 1.1 already exists, and an empty answer ends the
    // change without a word.
    const Caso recusas[] = {{QString(31, QLatin1Char('9')), u("O tamanho máximo do código é de 30 caracteres!")},
                            {u("1.1"), u("Código já cadastrado!")},
                            {QString(), QString()}};
    for (const Caso& c : recusas) {
        prompts.clear();
        prompts.answerInput(c.novo);
        click(w, "Btn_Trocar_Codigo");
        // The input box is itself one record, so a warning makes two and the silent case stays at
        // one.
        EXPECT_EQ(prompts.records().size(), c.aviso.isEmpty() ? 1 : 2);
        if (!c.aviso.isEmpty()) EXPECT_EQ(prompts.lastText(), c.aviso);
    }
    // A refused confirmation changes nothing.
    prompts.clear();
    // Answers are queued before the click, in the order the prompts appear: the new code first,
    // then the confirmation.
    prompts.answerInput(u("2.9")).answer(ui::Answer::No);
    click(w, "Btn_Trocar_Codigo");
    ASSERT_EQ(prompts.records().size(), 2);
    EXPECT_EQ(prompts.records()[0].caption, u("Troca de código"));
    EXPECT_EQ(prompts.records()[1].text, u("Deseja realmente trocar o código de  2.1 para 2.9"));
    EXPECT_EQ(prompts.records()[1].caption, u("** TROCA DE CÓDIGO **"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Tribunais WHERE Codigo = '2.1'").toInt(), 1);

    prompts.clear();
    find<QLineEdit>(w, "Edit1")->setText(u("2"));
    prompts.answerInput(u("2.9")).answer(ui::Answer::Yes);
    click(w, "Btn_Trocar_Codigo");
    EXPECT_EQ(prompts.lastText(), u("Código alterado com sucesso!"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Tribunais WHERE Codigo = '2.9'").toInt(), 1);
    EXPECT_EQ(scalar("SELECT Cod_Tribunal FROM Rirod_Tribunais_UF").toString(), u("2.9"));
    // The audit row holds the old code in par1 and the new one in par2.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TTribunais' AND Operacao = 'Alterar' "
                     "AND par1 = '2.1' AND par2 = '2.9' AND Cliente = 'Troca código'")
                  .toInt(),
              1);
    // The search field held 2 before the change. The screen replaces it with the new code and
    // stays on the renamed court.
    EXPECT_EQ(find<QLineEdit>(w, "Edit1")->text(), u("2.9"));
    EXPECT_EQ(modulo->TTribunais().value("Codigo").toString(), u("2.9"));
}

TEST_P(TribunaisTest, TheRobotPanelNeedsTheOrganFile)
{
    db().exec("UPDATE Rirod_Default_ SET PluvoRobot = 1");
    core::datamGer().Fecha();
    QTemporaryDir dir;
    QFile ini(dir.filePath("lavrix.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(("PATH=" + dir.path() + "\n").toUtf8());
    // Closing flushes the file, so its content is on disk before Abre runs.
    ini.close();
    core::InstallationSettings::setFileName(dir.filePath("lavrix.ini"));
    core::datamGer().Abre();
    auto* semArquivo = show(new TForm_Tribunais);
    EXPECT_EQ(prompts.lastText(), u("Arquivo ") + dir.path() + u("/orgaos.xml não encontrado no diretório."));
    // Without the organ file the screen still opens, but its courts stay closed.
    EXPECT_EQ(modulo->TTribunais().isActive(), false);
    semArquivo->close();

    QFile xml(dir.filePath("orgaos.xml"));
    ASSERT_TRUE(xml.open(QIODevice::WriteOnly));
    xml.write("<orgaos><orgao id=\"1\" nome=\"Tribunal de Justiça\" nomeReduzido=\"TJSP\" tipo=\"E\" obs=\"\"/></orgaos>");
    xml.close();
    prompts.clear();
    auto* w = show(new TForm_Tribunais);
    EXPECT_TRUE(prompts.records().isEmpty());
    ASSERT_TRUE(modulo->TTribunais().locate("Codigo", "1.1"));
    auto* siglas = find<QComboBox>(w, "Cb_Lista_Siglas");
    EXPECT_EQ(siglas->itemText(0), u("TJSP - Tribunal de Justiça"));
    modulo->TTribunais().edit();
    siglas->setCurrentIndex(0);
    // Setting the index in code does not emit activated, which a combo box sends only for a user's
    // choice, so the test emits it. The handler stores the short name, TJSP, and not the whole
    // item text.
    emit siglas->activated(0);
    EXPECT_EQ(modulo->TTribunais().value("SiglaPluvo").toString(), u("TJSP"));
    modulo->TTribunais().cancel();
    // The file name is a global setting that TearDown does not reset, and the temporary folder
    // disappears with this test.
    core::InstallationSettings::setFileName(QString());
}

TEST_P(TribunaisTest, TheListingOfTheSearch)
{
    auto* w = show(new TForm_Tribunais);
    // Only Foro Central and Foros contain an "o", which gives the "Total: 2" expected below.
    find<QLineEdit>(w, "Edit2")->setText(u("o"));
    click(w, "SpeedButton3");
    std::unique_ptr<report::BandedReport> r = w->relatorio();
    ASSERT_TRUE(r);
    QTemporaryDir dir;
    const QString pdf = ui_common::ExportaPDF(*r, dir.filePath("locais.pdf"));
    ASSERT_FALSE(pdf.isEmpty());
    QProcess p;
    p.start("pdftotext", {"-layout", pdf, "-"});
    // Also fails when pdftotext cannot be started, so the program must be installed where the
    // tests run.
    ASSERT_TRUE(p.waitForFinished(60000));
    // Collapses the padding that the layout option adds, so that texts of several words can be
    // found.
    const QString texto = QString::fromUtf8(p.readAllStandardOutput()).simplified();
    for (const char* esperado : {"Listagem de Locais", "Código", "Descrição", "Comarca", "Instância", "Setor", "Foro Central",
                                 "1ª Instância", "Total: 2"})
        EXPECT_TRUE(texto.contains(u(esperado))) << esperado << "\n" << texto.toStdString();
    // Nothing is printed for an empty search.
    find<QLineEdit>(w, "Edit2")->setText(u("xyz"));
    click(w, "SpeedButton3");
    EXPECT_FALSE(w->relatorio());
}

TEST_P(TribunaisTest, ProfileBranches)
{
    struct Caso {
        const char* instalacao;
        const char* titulo;
        bool dados;
        bool juizHabilitado;
    };
    // The second profile changes the title and hides the data panel; the third only disables
    // edtJuiz.
    const Caso casos[] = {{"", "Locais", true, true}, {"Merrow", "Juízo", false, true}, {"Marvik", "Locais", true, false}};
    for (const Caso& c : casos) {
        core::datamGer().setInstalacao(u(c.instalacao));
        auto* w = show(new TForm_Tribunais);
        find<QTabWidget>(w, "Pg_Principal")->setCurrentIndex(1);
        EXPECT_EQ(w->windowTitle(), u(c.titulo)) << c.instalacao;
        EXPECT_EQ(find<QWidget>(w, "pnlDados")->isVisibleTo(w), c.dados) << c.instalacao;
        EXPECT_EQ(find<QWidget>(w, "edtJuiz")->isEnabled(), c.juizHabilitado) << c.instalacao;
        w->close();
    }
}

TEST_P(TribunaisTest, TheDivisionQuantityDialogIsNotAvailableYet)
{
    auto* w = show(new TForm_Tribunais);
    ASSERT_TRUE(modulo->TTribunais().locate("Codigo", "1.1"));
    find<QTabWidget>(w, "Pg_Principal")->setCurrentIndex(1);
    ASSERT_TRUE(click(w, "SpeedButton1"));
    EXPECT_EQ(prompts.lastText(), u("Esta função não está disponível nesta versão do Lavrix."));
    // The refused function must not leave the court in edit.
    EXPECT_EQ(modulo->TTribunais().state(), db::DataSetState::Browse);
}

// TEST_P bodies run only through an instantiation; without this line none of the tests above would
// be executed.
LAVRIX_INSTANTIATE_DB_TEST(TribunaisTest);

} // namespace
