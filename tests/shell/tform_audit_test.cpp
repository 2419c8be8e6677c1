// The audit viewer over a small fixture: each filter, the date modes, the
// order, the workstation setting and the export.
#include "qtprint.h"
#include "support/screentest.h"

#include "core/routines/localsettings.h"
#include "core/routines/log.h"
#include "shell/audit/tform_audit.h"
#include "ui_common/shellopen.h"
#include "platform/text/texthelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <functional>

using namespace lavrix;
using namespace lavrix::shell;

namespace {

using ::lavrix::text::s;
// Finds an edit by object name from a plain QWidget, since the lambdas in the table of cases
// capture nothing and cannot reach the fixture. A wrong name gives a null pointer, which the
// callers use at once.
QLineEdit* ed(QWidget* t, const char* nome) { return t->findChild<QLineEdit*>(QString::fromLatin1(nome)); }

// Opens the viewer over five audit rows with the date filter off. The tests share the rows but
// each gets its own database and screen.
class AuditTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        core::log::setTempFolderForTesting(local.path());
        ui_common::setAbreArquivoHook([](const QString&) { return true; });
        // Columns are user, time, table, par1 and value. The rows sit on the edges of the filters:
        // adm beside admin, half a second before midnight beside midnight itself, a quote in the
        // text, and 10.5 beside 10.
        const char* const linhas[][5] = {
            {"adm", "2026-01-10 23:59:59", "Tuser", "O'Brien", "10"},
            {"admin", "2026-01-10 10:00:00", "Tusuarios", "x", "20"},
            {"adm", "2026-01-10 23:59:59.5", "Tuser", "y", "30"},
            {"adm", "2026-01-11 00:00:00", "Tuser", "z", "40"},
            {"beto", "2026-01-05 08:00:00", "Tusuarios", "w", "10.5"},
        };
        for (const auto& l : linhas)
            db().exec(s("INSERT INTO Rirod_AUDIT (usuario, hora, Arquivo, Operacao, par1, valor) "
                        "VALUES (:u, :h, :a, 'Alterar', :p, :v)"),
                      {{s("u"), s(l[0])}, {s("h"), s(l[1])}, {s("a"), s(l[2])}, {s("p"), s(l[3])},
                       {s("v"), QString::fromLatin1(l[4]).toDouble()}});
        tela = show(new TForm_Audit);
        find<QRadioButton>(tela, s("rbData3"))->click(); // "Nao Usar"
    }
    void TearDown() override
    {
        ui_common::setAbreArquivoHook({});
        // Taken back before the fixture's temporary folder is deleted.
        core::log::setTempFolderForTesting({});
        ScreenTest::TearDown();
    }
    QLineEdit* edit(const char* nome) { return find<QLineEdit>(tela, s(nome)); }

    QTemporaryDir local;
    TForm_Audit* tela = nullptr;
};

TEST_P(AuditTest, FiltersAndDateModes)
{
    // A case sets its filters through prepara and names the number of rows the search must find.
    // Without Contenha the table filter compares the whole name, so "Tus" finds 0, but a typed
    // wildcard still works: "Tus%" fits both Tuser and Tusuarios and finds 5. In par1 a percent
    // sign is plain text and finds nothing.
    const struct Caso {
        const char* nome;
        std::function<void(QWidget*)> prepara;
        int linhas;
    } casos[] = {
        {"all", [](QWidget*) {}, 5},
        {"adm is not admin", [](QWidget* t) { ed(t, "edtUsuario")->setText(s("adm")); }, 3},
        {"user in capitals", [](QWidget* t) { ed(t, "edtUsuario")->setText(s("ADM")); }, 3},
        {"table exact", [](QWidget* t) { ed(t, "edtArquivo")->setText(s("Tuser")); }, 3},
        {"table part without Contenha", [](QWidget* t) { ed(t, "edtArquivo")->setText(s("Tus")); }, 0},
        {"table with the user's wildcard", [](QWidget* t) { ed(t, "edtArquivo")->setText(s("Tus%")); }, 5},
        {"table part with Contenha",
         [](QWidget* t) {
             // "usua" occurs only inside Tusuarios, which two rows have.
             ed(t, "edtArquivo")->setText(s("usua"));
             t->findChild<QCheckBox*>(s("chkContenha"))->setChecked(true);
         },
         2},
        {"quote", [](QWidget* t) { ed(t, "edtPar1")->setText(s("O'Brien")); }, 1},
        {"percent taken literally", [](QWidget* t) { ed(t, "edtPar1")->setText(s("%")); }, 0},
        {"value", [](QWidget* t) { ed(t, "edtPar4")->setText(s("10,50")); }, 1},
        {"up to the end of the day",
         [](QWidget* t) {
             // The whole end day counts: the row of the 5th and the three of the 10th make 4, and
             // only midnight of the 11th stays out.
             t->findChild<QRadioButton*>(s("rbData1"))->click();
             ed(t, "edtDataIni")->setText(s("10/01/2026"));
         },
         4},
        {"from the start of the day",
         [](QWidget* t) {
             // The three rows of the 10th and the one of the 11th make 4; the row of the 5th is
             // too early.
             t->findChild<QRadioButton*>(s("rbData0"))->click();
             ed(t, "edtDataIni")->setText(s("10/01/2026"));
         },
         4},
        {"between",
         [](QWidget* t) {
             // The same day at both ends gives its three rows. An upper limit of 23:59:59 would
             // lose the row half a second later and find only 2.
             t->findChild<QRadioButton*>(s("rbData2"))->click();
             ed(t, "edtDataIni")->setText(s("10/01/2026"));
             ed(t, "edtDataFim")->setText(s("10/01/2026"));
         },
         3},
    };
    for (const Caso& c : casos) {
        // Each case runs with the simplified and the full grid, since the choice of columns must
        // not change which rows are found.
        for (const bool simplificado : {true, false}) {
            // One screen serves all the cases, so the filters of the last one are cleared first.
            // The date edits may keep their text, because each date case fills the ones it reads.
            for (const char* n : {"edtUsuario", "edtArquivo", "edtPar1", "edtPar4"}) edit(n)->clear();
            find<QCheckBox>(tela, s("chkContenha"))->setChecked(false);
            find<QRadioButton>(tela, s("rbData3"))->click();
            find<QCheckBox>(tela, s("chkGridSimplificado"))->setChecked(simplificado);
            c.prepara(tela);
            tela->ProcuraClick();
            EXPECT_EQ(tela->quantidadeResultado(), c.linhas) << c.nome << (simplificado ? " simple" : " full");
        }
    }
    // The searches have left the second tab in front.
    EXPECT_EQ(find<QTabWidget>(tela, s("PageControl1"))->currentIndex(), 1);
}

TEST_P(AuditTest, NoDateModeHidesBothDatesAndTheLastOrderGivesNone)
{
    // SetUp has already chosen the mode without dates, so both edits are hidden from the start.
    EXPECT_FALSE(edit("edtDataIni")->isVisible());
    EXPECT_FALSE(edit("edtDataFim")->isVisible());
    find<QRadioButton>(tela, s("rbData2"))->click();
    EXPECT_TRUE(edit("edtDataIni")->isVisible());
    EXPECT_TRUE(edit("edtDataFim")->isVisible());
    auto* ordem = find<QComboBox>(tela, s("cmbOrdem"));
    EXPECT_EQ(ordem->currentText(), s("Data e Hora"));
    // The entry without an order is the last in the list; counting from the end keeps this right
    // when orders are added.
    ordem->setCurrentIndex(ordem->count() - 1);
    EXPECT_TRUE(tela->ordem().isEmpty());
}

TEST_P(AuditTest, TheGridSettingIsKeptAndTheExportReadsBack)
{
    auto* simples = find<QCheckBox>(tela, s("chkGridSimplificado"));
    EXPECT_TRUE(simples->isChecked()); // missing setting: ticked
    simples->setChecked(false);
    edit("edtUsuario")->setText(s("adm"));
    tela->ProcuraClick();
    // The choice is read back after a search: unticked is stored as 0 and ticked as -1, not 1.
    EXPECT_EQ(core::LeConfigLocal(s("ConsultaSimplificadaGrid"), s("Auditoria")), s("0"));
    simples->setChecked(true);
    tela->ProcuraClick();
    EXPECT_EQ(core::LeConfigLocal(s("ConsultaSimplificadaGrid"), s("Auditoria")), s("-1"));

    const QString arquivo = local.filePath(s("auditoria.xlsx"));
    // The file name is queued before the click, because the export asks for it while the click is
    // still running.
    prompts.answerFile(arquivo);
    ASSERT_TRUE(click(tela, s("btnExportar")));
    QProcess p;
    // The workbook is read by openpyxl, independently of the code that wrote it, so the machine
    // needs that module for this Python. Each cell goes through str, so the JSON holds only
    // strings and toString below never meets a number or a date.
    p.start(s("/usr/bin/python3"),
            {s("-c"), s("import json,sys,openpyxl\nws=openpyxl.load_workbook(sys.argv[1]).worksheets[0]\n"
                        "print(json.dumps([[str(c.value) for c in r] for r in ws.iter_rows()]))"),
             arquivo});
    // The exit code means something only once the process has ended; the limit is 60 seconds.
    p.waitForFinished(60000);
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    const QJsonArray linhas = QJsonDocument::fromJson(p.readAllStandardOutput()).array();
    // The filter is still "adm", so a title row and three data rows are expected.
    ASSERT_EQ(linhas.size(), 4);
    EXPECT_EQ(linhas.at(0).toArray().at(0).toString(), s("Usuário"));
    for (int i = 1; i < 4; ++i) EXPECT_EQ(linhas.at(i).toArray().at(0).toString(), s("adm"));
}

} // namespace

LAVRIX_INSTANTIATE_DB_TEST(AuditTest);
