// The case-folder report's screen opened by name as the folder screens and
// the menu open it: the defaults and installation rows, each of the four
// openings presetting the screen, "&Adicionar Lista" and the correction
// date check, driven through the controls by objectName.
#include "core/datamodule/tdatam_ger.h"
#include "reports/registerreports.h"
#include "reports/screens/trel_proc.h"
#include "support/screentest.h"
#include "ui_common/reports/relatorios.h"
#include "ui_common/screenregistry.h"
#include "ui_common/telarelproc.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace lavrix::test {
namespace {

using reports::TRel_Proc;

// Opens the case-folder report through the registry and the TelaRelProc interface, then checks the
// state of its controls, the folders it holds and the label list it builds. A preset passed to
// abre() runs on the interface before the screen is shown, and that is how each of the openings
// sets the screen up. The tests share three folders, of which only F2 and F3 have a physical
// folder to print labels for. The installation name lives outside the screen, so TearDown resets
// it for the next test.
class TRelProcTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // The base SetUp may have skipped or failed, and that stops only the base function;
        // nothing below may touch the database then.
        if (IsSkipped() || HasFatalFailure()) return;
        reports::registerReports();
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Razao) VALUES ('C1', 'Alfa')");
        db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Status) VALUES ('F1', 'C1', '1', 'C1', 'Ativa'), "
                  "('F2', 'C1', '2', 'C1', 'Ativa'), ('F3', 'C1', '3', 'C1', 'Inativa')");
        // F1 is left without a physical folder, and F2 and F3 get one volume each; the label
        // openings below choose only from these two.
        db().exec("INSERT INTO rirod_pasta_fisica (codigo_comp, codigo, volume, texto, local) VALUES "
                  "('F2', 'C1', '1', 't', 'l'), ('F3', 'C1', '1', 't', 'l')");
    }
    void TearDown() override
    {
        core::datamGer().setInstalacao(QString());
        ScreenTest::TearDown();
    }

    // The screen opened by name as its callers open it, then shown.
    TRel_Proc* abre(const std::function<void(ui_common::TelaRelProc&)>& preset = {})
    {
        ui_common::TelaRelProc* tela = nullptr;
        // The registry returns the widget and fills tela with the same screen's interface; tela
        // stays null if the screen does not offer it.
        QWidget* w = ui_common::createScreenWith(QStringLiteral("TRel_Proc"), nullptr, tela);
        EXPECT_NE(tela, nullptr);
        // ASSERT cannot be used in a function that returns a value, so the failure is recorded
        // above and the null goes back to the caller.
        if (!tela) return nullptr;
        // Before show(), because the openings have to find the screen created but not yet
        // displayed.
        if (preset) preset(*tela);
        return show(static_cast<TRel_Proc*>(w));
    }
    // Radio buttons are named after their group and position, as in "detalhes_4". A button that
    // does not exist counts as not marked, so a wrong name fails an EXPECT_TRUE.
    static bool marcado(QWidget* w, const char* grupo, int i)
    {
        auto* r = w->findChild<QRadioButton*>(QString::fromLatin1(grupo) + "_" + QString::number(i));
        return r && r->isChecked();
    }
    static QStringList codigos(const TRel_Proc& t)
    {
        QStringList r;
        for (const auto& p : t.pastas()) r << p.codigo();
        return r;
    }
};

TEST_P(TRelProcTest, AbreComOsPadroesDoRelatorio)
{
    TRel_Proc* t = abre();
    ASSERT_TRUE(t);
    EXPECT_EQ(t->windowTitle(), "Relatório Pastas/Processos");
    EXPECT_EQ(find<QComboBox>(t, "combotipo")->currentText(), "Todos");
    EXPECT_EQ(find<QComboBox>(t, "cmbStatusPrc")->currentText(), "Todos");
    EXPECT_TRUE(find<QCheckBox>(t, "chkClienteLike")->isChecked());
    EXPECT_TRUE(find<QCheckBox>(t, "chkClienteLike")->toolTip().startsWith("Desmarcado a opção"));
    EXPECT_TRUE(find<QCheckBox>(t, "ChkUnidade")->isChecked());
    EXPECT_TRUE(marcado(t, "dataUse", 0));
    EXPECT_TRUE(marcado(t, "indiceB", 0));
    EXPECT_EQ(find<QLineEdit>(t, "Edit6")->text(), "0");
    EXPECT_EQ(find<QLineEdit>(t, "Edit12")->text(), "0");
    // isVisibleTo asks whether the button would show if the screen did, so it also sees a hidden
    // parent in between. isHidden, used below, looks only at the control's own state.
    EXPECT_FALSE(find<QRadioButton>(t, "detalhes_5")->isVisibleTo(t)); // "Arquivo de Word"
    EXPECT_TRUE(find<QComboBox>(t, "cbxAtivoPassivo")->isHidden());
    EXPECT_TRUE(find<QComboBox>(t, "DblcbAdvogadoCooperador")->isHidden());
    EXPECT_EQ(find<QComboBox>(t, "cbxModelo")->count(), 3);
    EXPECT_EQ(t->width(), 705);
    // Both dates typed: entering "Fim" takes the date of entry.
    type(t, "DataI", "01012024");
    type(t, "DataF", "31012024");
    // The focus goes to another field first, so that coming back to "DataF" is a real focus
    // change; the pending events then let the screen react.
    find<QLineEdit>(t, "Edit4")->setFocus();
    find<QLineEdit>(t, "DataF")->setFocus();
    QCoreApplication::processEvents();
    EXPECT_TRUE(marcado(t, "dataUse", 3));
    EXPECT_FALSE(find<QWidget>(t, "gbCorrecao")->isVisibleTo(t));
    click(t, "cbCorrecaoMonetaria");
    EXPECT_TRUE(find<QWidget>(t, "gbCorrecao")->isVisibleTo(t));
    EXPECT_FALSE(isEnabled(t, "edtDataCorrecao"));
    // The third choice is the one that opens the date field, which is still empty when the preview
    // is asked for.
    click(t, "rgCorrecao_2");
    EXPECT_TRUE(isEnabled(t, "edtDataCorrecao"));
    // A final date that does not convert stops the preview.
    click(t, "Preview");
    EXPECT_EQ(prompts.lastText(), "Não foi informada uma data válida para cálculo de correção e juros.");
}

TEST_P(TRelProcTest, AsInstalacoesMudamModelosELegendas)
{
    // modelos is the number of entries in cbxModelo, while inicial is the data stored with the
    // selected entry and not its position in the list.
    struct Caso {
        const char* perfil;
        int modelos;
        int inicial;
        bool ativoPassivo;
        const char* rotuloAssinantes;
    };
    const Caso casos[] = {
        {"Ulmo-BH", 4, 1, true, "Advogados Assinantes"},
        {"Yelvar", 5, 4, false, "Advogados Assinantes"},
        {"Gorsk", 3, 2, false, "Advogados Assinantes"},
        {"Pellor", 3, 1, false, "Estagiários"},
        {"Corlan", 3, 1, false, "Gestores Assinantes"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.perfil);
        // Set before the screen is opened, since models and captions are checked as they stand
        // right after opening. Each turn closes its screen before the next name is set.
        core::datamGer().setInstalacao(QString::fromLatin1(c.perfil));
        TRel_Proc* t = abre();
        ASSERT_TRUE(t);
        EXPECT_EQ(find<QComboBox>(t, "cbxModelo")->count(), c.modelos);
        EXPECT_EQ(find<QComboBox>(t, "cbxModelo")->currentData().toInt(), c.inicial);
        EXPECT_EQ(!find<QComboBox>(t, "cbxAtivoPassivo")->isHidden(), c.ativoPassivo);
        EXPECT_EQ(find<QLabel>(t, "Label17")->text(), QString::fromUtf8(c.rotuloAssinantes));
        t->close();
    }
}

TEST_P(TRelProcTest, AsQuatroAberturasDaTelaDePastas)
{
    // The folder screen's report: the preview runs at once over the handed
    // codes and shows the listing in the runner.
    QStringList vistos;
    // Replaces the report runner: it prepares the report and notes the title with the number of
    // detail rows, so no window is needed.
    ui_common::setExibeRelatorio([&](report::Report& r, const QString& titulo) {
        vistos << titulo + " | " + QString::number(r.prepare().detailCount);
    });
    TRel_Proc* t = abre([](ui_common::TelaRelProc& r) { r.relatorioPastas({"F1", "F3"}); });
    ASSERT_TRUE(t);
    EXPECT_EQ(codigos(*t), (QStringList{"F1", "F3"}));
    EXPECT_EQ(vistos, QStringList{"RELATÓRIO DE PASTAS E PROCESSOS | 2"}); // the two folders' dossier
    // The hook refers to the local vistos and must not stay installed once this part is over.
    ui_common::setExibeRelatorio({});
    t->close();

    // The print button: the folder's code, no preview.
    prompts.clear();
    t = abre([](ui_common::TelaRelProc& r) { r.imprimePasta("F2"); });
    // An empty record shows that this opening only fills the filter; a preview that ran and found
    // trouble would have prompted.
    EXPECT_TRUE(prompts.records().isEmpty());
    EXPECT_EQ(t->Filtro().listPastas, QStringList{"F2"});
    EXPECT_TRUE(marcado(t, "detalhes", 1)); // "Relatório"
    EXPECT_TRUE(isEnabled(t, "Preview"));
    // For the plain report the preview is on and "&Adicionar Lista" is off. With labels it starts
    // the other way round, and the preview opens only after something has been added.
    EXPECT_FALSE(isEnabled(t, "BitBtn1"));
    t->close();

    // "Imprimir Seleção": labels of the chosen folders, added twice.
    t = abre([](ui_common::TelaRelProc& r) { r.etiquetaSelecao(true, {"F2", "F3"}); });
    EXPECT_TRUE(marcado(t, "detalhes", 4));
    EXPECT_TRUE(find<QCheckBox>(t, "chbEtiqueta")->isChecked());
    EXPECT_FALSE(isEnabled(t, "Preview"));
    EXPECT_EQ(find<QPushButton>(t, "Preview")->text(), "Configuração\n&Etiqueta");
    ASSERT_TRUE(click(t, "BitBtn1"));
    EXPECT_EQ(prompts.lastText(), "Lista adicionado com sucesso.");
    ASSERT_TRUE(click(t, "BitBtn1"));
    // Adding appends without removing duplicates, so two clicks on the same choice give each
    // folder twice.
    EXPECT_EQ(t->ListaEtiquetas(), "'F2','F3','F2','F3'");
    EXPECT_TRUE(isEnabled(t, "Preview"));
    // Nothing found adds nothing.
    type(t, "Edit4", "XX");
    // No folder matches "XX", so the search comes back empty and the list built so far has to
    // survive.
    ASSERT_TRUE(click(t, "BitBtn1"));
    EXPECT_EQ(prompts.lastText(), "Nenhum registro encontrado.");
    EXPECT_EQ(t->ListaEtiquetas(), "'F2','F3','F2','F3'");
    t->close();

    // "Imprimir pasta": the one physical folder, without its volume too.
    const QString ident = scalar("SELECT ident FROM rirod_pasta_fisica WHERE codigo_comp = 'F3'").toString();
    t = abre([&](ui_common::TelaRelProc& r) { r.etiqueta(ident, false); });
    EXPECT_TRUE(marcado(t, "detalhes", 4));
    EXPECT_FALSE(find<QCheckBox>(t, "chbEtiqueta")->isChecked());
    ASSERT_TRUE(click(t, "BitBtn1"));
    EXPECT_EQ(t->ListaEtiquetas(), "'F3'");
}

TEST_P(TRelProcTest, PlanilhaGrandeSoComAConfirmacao)
{
    // Counts from 1 to 25000 inside the statement, giving folders G1 to G25000 without a round
    // trip for each.
    db().exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 25000) "
              "INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente) SELECT 'G' || i, 'C1', 'G' || i, 'C1' FROM n");
    TRel_Proc* t = abre();
    ASSERT_TRUE(t);
    ASSERT_TRUE(click(t, "detalhes_2")); // "Para Excel"
    // The answer is set before Abre(), because the question comes up inside that call.
    prompts.answer(ui::Answer::No);
    EXPECT_FALSE(t->Abre());
    ASSERT_FALSE(prompts.records().isEmpty());
    const ui::PromptRecord r = prompts.records().last();
    EXPECT_EQ(r.caption, "*** ATENÇÃO ***");
    EXPECT_EQ(r.kind, ui::PromptKind::Warning);
    EXPECT_EQ(r.text, "Foram encontrados muitos registros para exportação, talvez o Excel não suporte a abertura desta "
                      "planilha.\rDeseja continuar ?");
    // Refusing must leave no folders loaded, not a part of them.
    EXPECT_TRUE(t->pastas().isEmpty());
    prompts.answer(ui::Answer::Yes);
    EXPECT_TRUE(t->Abre());
    // The 25000 generated folders plus F1, F2 and F3 from SetUp.
    EXPECT_EQ(t->pastas().size(), 25003);
}

LAVRIX_INSTANTIATE_DB_TEST(TRelProcTest);

} // namespace
} // namespace lavrix::test
