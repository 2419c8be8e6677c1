// The advanced consolidated cash flow through its controls: both twins'
// filter panels and the check-box interplay, the history dates, the menu's
// name opening the twin of the installation, the search filling the grid
// and the budget columns, the twin's launch-type choice (kept when the
// dialog is cancelled) and the print's layout and title.
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "finance_reports/screens/tform_fluxoconsolav.h"
#include "platform/dataset/recordset.h"
#include "support/screentest.h"
#include "ui_common/grids/grid.h"
#include "ui_common/reports/relatorios.h"
#include "ui_common/screenregistry.h"
#include "ui_common/seletores.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

namespace lavrix::test {
namespace {

using namespace lavrix::finance_reports;

// The check-list dialog: ticks what it is told, or leaves the list (a cancel).
class MultiSelecaoConsolAv : public QWidget, public ui_common::DialogoMultiSelecao {
public:
    // Static because the screen creates the dialog through the registry and the test never holds
    // the instance. A list is the user's choice; no value stands for a cancel. The setting
    // outlives each dialog, so it must be set or reset before the button is clicked.
    static inline std::optional<QStringList> marcar;
    static inline QString tabela;
    void configura(const QString& t, const QString&, const QString&, const db::SqlCondition&) override { tabela = t; }
    // On a cancel the list is left as it came in, so the caller keeps its earlier choice.
    void Inicia(QStringList& lista) override
    {
        if (marcar) lista = *marcar;
    }
};

// Both twins run on the same data: 100 paid on "3.1", 300 received on "4.1" and a budget of 120
// for "4.1". abre() sets the period and mode, and the tests then work the check boxes, search or
// print. Installation, session, report handler and screen registry are global, so TearDown
// restores them.
class TelaFluxoConsolAv : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        core::session() = core::Session();
        core::session().userCode = QStringLiteral("U1");
        core::session().allUnits = true;
        core::datamGer().setInstalacao(QString());
        core::datamGer().parametros() = core::ParameterCache();
        // The type table holds just these two groups and their members, so a full search gives
        // four rows with "4.1" at index 3.
        db().exec("DELETE FROM Rirod_Tipolan");
        db().exec("INSERT INTO Rirod_Tipolan (Codigo, Descricao, Ativo, Custo) VALUES ('3.', 'Despesas', 1, 'V'), "
                  "('3.1', 'Pessoal', 1, 'V'), ('4.', 'Receitas', 1, 'V'), ('4.1', 'Honorários', 1, 'V')");
        db().exec("INSERT INTO Rirod_Unidade (Codigo, Descricao) VALUES ('U1', 'Unidade Um')");
        db().exec("INSERT INTO Rirod_Setor (Codigo, Descricao) VALUES ('S1', 'Setor Um')");
        const char* const baixas[][3] = {{"P", "3.1", "100"}, {"R", "4.1", "300"}};
        for (const auto& b : baixas)
            db().exec("INSERT INTO Rirod_ContPrBx (Tipodoc, Numdoc, Cliente, Tipo, TipodocOr, NumDocOr, Tipolan, Valor, Centro, "
                      "Dt_baixa, Dt_Compet, Portador, Unidade, moeda) VALUES ('FAT', '1', 'C1', :t, 'FAT', '1', :tl, :v, 'S1', :d, :d, "
                      "'B1', 'U1', 'R$')",
                      {{"t", b[0]}, {"tl", b[1]}, {"v", QString::fromLatin1(b[2]).toDouble()}, {"d", QDate(2026, 6, 5).startOfDay()}});
        // The budget is kept by month and year. June 2026, U1 and S1 match the seeded receipt, so
        // the two can be compared on the "4.1" row.
        db().exec("INSERT INTO rirod_orcames (tipolan, tipo, mes, ano, unidade, setor, valor) VALUES ('4.1', 'R', 6, 2026, 'U1', 'S1', 120)");
    }
    void TearDown() override
    {
        ui_common::setExibeRelatorio({});
        ui_common::unregisterScreen(QStringLiteral("TfrmMultiSelecao"));
        core::datamGer().setInstalacao(QString());
        core::session() = core::Session();
        ScreenTest::TearDown();
    }
    // The twins share the names of these controls, so one template opens either. It stops before
    // searching, which leaves the test free to set more filters.
    template <class T>
    T* abre()
    {
        auto* t = show(new T);
        t->MaskEdit3->setText(QStringLiteral("01/06/2026"));
        t->MaskEdit4->setText(QStringLiteral("30/06/2026"));
        find<QRadioButton>(t, "TipoData_0")->setChecked(true);
        return t;
    }
    // Captions as the user sees them: in display order, with hidden columns left out.
    static QStringList titulos(ui_common::Grid* g)
    {
        QStringList r;
        for (int c : g->columnsInPositionOrder())
            if (g->column(c).visible) r << g->column(c).caption;
        return r;
    }
};

TEST_P(TelaFluxoConsolAv, TheStandardPanelAndItsCheckBoxes)
{
    auto* t = abre<TForm_FluxoConsolAv>();
    EXPECT_EQ(t->windowTitle(), "Fluxo de Caixa Consolidado");
    EXPECT_EQ(find<QRadioButton>(t, "TipoData_3")->text(), "Pagam/Vencim. com CPR");
    EXPECT_EQ(t->Inativo->title(), " Tipo de Lançamento ");
    EXPECT_EQ(t->CustoG->title(), " Tipo de Custo ");
    EXPECT_EQ(t->grade->objectName(), "cxGridFluxoCaixa");
    EXPECT_EQ(titulos(t->grade), (QStringList{"Código", "Descrção", "Pagos", "A Pagar", "Total Pg.", "Recebidos", "A Receber",
                                              "Total Rec.", "Setor Descrição", "Unidade Descrição"}));
    EXPECT_TRUE(t->chkMostrarTodasUnidades->isVisible());
    // Controls that belong to one twin are null pointers in the other, so they must be tested for
    // null before use. The budget twin has this box but not cmbHistRat or chkMostrarTodasUnidades.
    EXPECT_EQ(t->chkBoxFrenteVerso, nullptr);
    // "Centro" only with "Usar Setor de Custo"; unchecking empties it.
    EXPECT_FALSE(t->Edit1->isEnabled());
    t->USetor->setChecked(true);
    EXPECT_TRUE(t->Edit1->isEnabled());
    EXPECT_TRUE(isEnabled(t, "SpeedButtonSetor"));
    t->Edit1->setText(QStringLiteral("S1"));
    // Emptying the box matters because it is disabled from here on, and a code left in it could no
    // longer be edited.
    t->USetor->setChecked(false);
    EXPECT_TRUE(t->Edit1->text().isEmpty());
    EXPECT_FALSE(t->Edit1->isEnabled());
    // "Usar Rateio" checks and locks "Usar Setor de Custo".
    t->Urateio->setChecked(true);
    // Apportioning works by sector, so the sector option is forced on and cannot be removed while
    // apportioning is checked. The sector box itself stays open for typing.
    EXPECT_TRUE(t->USetor->isChecked());
    EXPECT_FALSE(t->USetor->isEnabled());
    EXPECT_TRUE(t->Edit1->isEnabled());
    t->Urateio->setChecked(false);
    // Unchecking apportioning undoes both effects: the sector option is cleared as well as
    // unlocked.
    EXPECT_FALSE(t->USetor->isChecked());
    EXPECT_TRUE(t->USetor->isEnabled());
    // Without UsaHistRat no history box.
    t->Urateio->setChecked(true);
    EXPECT_FALSE(t->cmbHistRat->isVisible());
}

TEST_P(TelaFluxoConsolAv, TheHistoryDatesNewestFirstWhileApportioning)
{
    db().exec("UPDATE Rirod_Default_ SET UsaHistRat = 1");
    // The flag was changed directly in the table, so the data module has to reload it before the
    // screen is built.
    core::datamGer().RefreshSistema();
    // March is inserted before May, so finding May first below proves that the list is sorted and
    // not just in insertion order.
    for (int mes : {3, 5})
        db().exec("INSERT INTO Rirod_ContaPR_Hist (Cpr_ident, DataHist, Tipo) VALUES (1, :d, 'P')",
                  {{"d", QDate(2026, mes, 1).startOfDay()}});
    auto* t = abre<TForm_FluxoConsolAv>();
    // The current apportioning at index 0, then the two history dates: May at 1 and March at 2.
    ASSERT_EQ(t->cmbHistRat->count(), 3);
    EXPECT_EQ(t->cmbHistRat->itemText(0), "Rateio atual");
    EXPECT_TRUE(t->cmbHistRat->itemText(1).startsWith("01/05/2026"));
    EXPECT_FALSE(t->cmbHistRat->isVisible());
    t->Urateio->setChecked(true);
    EXPECT_TRUE(t->cmbHistRat->isVisible());
    EXPECT_TRUE(t->lblHistRat->isVisible());
    // Index 0 means the current apportioning, which the filter expresses as no date.
    EXPECT_FALSE(t->filtroAtual().dataHist.has_value());
    t->cmbHistRat->setCurrentIndex(2);
    EXPECT_EQ(t->filtroAtual().dataHist, QDate(2026, 3, 1).startOfDay());
    t->Urateio->setChecked(false);
    // March is still the last item picked, but without apportioning the filter must not carry its
    // date.
    EXPECT_FALSE(t->filtroAtual().dataHist.has_value());
    // The data module outlives the test, so the flag is set back and reloaded for the tests that
    // follow.
    db().exec("UPDATE Rirod_Default_ SET UsaHistRat = 0");
    core::datamGer().RefreshSistema();
}

TEST_P(TelaFluxoConsolAv, TheMenusNameOpensTheTwinOfTheInstallation)
{
    // The requested screen name is the same each time; just the command and the installation vary.
    // A failed cast to the budget class means that the standard twin was opened.
    const auto abre = [this](const char* comando) {
        return show(criaTelaFluxoConsolAv(nullptr, ui_common::ScreenRequest{QStringLiteral("TForm_FluxoConsolAv"), QString(),
                                                                            QString::fromLatin1(comando)}));
    };
    const char* const menu = "N3FluxodecaixaConsolidadeAvanado1";
    EXPECT_EQ(qobject_cast<TForm_FluxoConsolAvOrc*>(abre(menu)), nullptr);
    core::datamGer().setInstalacao(QStringLiteral("Orvane"));
    EXPECT_NE(qobject_cast<TForm_FluxoConsolAvOrc*>(abre(menu)), nullptr);
    // Asked by its name from elsewhere, the standard screen.
    EXPECT_EQ(qobject_cast<TForm_FluxoConsolAvOrc*>(abre("")), nullptr);
}

TEST_P(TelaFluxoConsolAv, TheBudgetTwinShowsTheBudgetAndItsLaunchTypeChoice)
{
    ui_common::registerScreen(QStringLiteral("TfrmMultiSelecao"),
                              [](QWidget*, const ui_common::ScreenRequest&) -> QWidget* { return new MultiSelecaoConsolAv; });
    auto* t = abre<TForm_FluxoConsolAvOrc>();
    EXPECT_EQ(t->windowTitle(), "Fluxo de Caixa Consolidado");
    EXPECT_EQ(t->Inativo->title(), "Tipo Lançam.:");
    EXPECT_EQ(t->CustoG->title(), "Tipo de Custo");
    EXPECT_EQ(t->cmbHistRat, nullptr);
    EXPECT_EQ(t->chkMostrarTodasUnidades, nullptr);
    EXPECT_NE(t->chkBoxFrenteVerso, nullptr);
    EXPECT_NE(t->edtTipoLan, nullptr);
    EXPECT_EQ(t->grade->objectName(), "dxDBGrid1");
    EXPECT_EQ(titulos(t->grade), (QStringList{"Código", "Descrição", "Pagos/Recebidos", "A Pagar/A Receber", "Total", "Orçamento",
                                              "% Orçamento"}));
    // The unit is found by its code, not by position, so the order of the list does not matter.
    t->DblUnidade->setCurrentIndex(t->DblUnidade->findData(QStringLiteral("U1")));
    ASSERT_TRUE(click(t, "BtnProcurar"));
    const db::RecordSet* r = t->resultado();
    ASSERT_EQ(r->recordCount(), 4);
    EXPECT_EQ(r->valueAt(3, "Codigo").toString(), "4.1");
    EXPECT_EQ(r->displayTextAt(3, 16), "120,00");
    // The percentage is the excess over the budget, not the share reached: (300 - 120) / 120 =
    // 150%, where the share would be 250%.
    EXPECT_DOUBLE_EQ(r->valueAt(3, "calc_orca_perc").toDouble(), 150.0);
    // 300 received less 100 paid.
    EXPECT_EQ(t->Edit8->text(), "200,00");

    // The choice limits the following searches; a cancelled dialog keeps it.
    MultiSelecaoConsolAv::marcar = QStringList{QStringLiteral("4.1")};
    ASSERT_TRUE(click(t, "SpeedButton19"));
    EXPECT_EQ(MultiSelecaoConsolAv::tabela, "rirod_tipolan");
    // With no value set, the next click acts as a cancel, and the choice of "4.1" must remain.
    MultiSelecaoConsolAv::marcar.reset();
    ASSERT_TRUE(click(t, "SpeedButton19"));
    EXPECT_EQ(t->tiposEscolhidos(), QStringList{"4.1"});
    ASSERT_TRUE(click(t, "BtnProcurar"));
    // The choice matches exact codes: "4.1" alone is left, without its group "4.".
    ASSERT_EQ(t->resultado()->recordCount(), 1);

    // The flat budget layout, shown without a title.
    QString titulo = QStringLiteral("-");
    QStringList linhas;
    ui_common::setExibeRelatorio([&](report::Report& rel, const QString& t) {
        titulo = t;
        linhas = rel.prepare().lines();
    });
    ASSERT_TRUE(click(t, "Sb_Imprimir"));
    // The title starts as "-", so an empty one proves that the handler ran and was given no title.
    EXPECT_TRUE(titulo.isEmpty());
    const QString texto = linhas.join('\n');
    for (const char* c : {"Pagas/Recebidas", "A pagar/A receber", "Orçamento", "Período :01/06/2026 a 30/06/2026"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(c))) << c << qPrintable(texto);
}

TEST_P(TelaFluxoConsolAv, TheStandardSearchPrintsGroupedBySector)
{
    auto* t = abre<TForm_FluxoConsolAv>();
    // With the sector option on, the rows carry their sector, which the print needs for its
    // grouping.
    t->USetor->setChecked(true);
    ASSERT_TRUE(click(t, "BtnProcurar"));
    // All movements are in S1, so splitting by sector still gives one set of four rows.
    ASSERT_EQ(t->resultado()->recordCount(), 4);
    EXPECT_EQ(t->resultado()->valueAt(0, "Setor_ext").toString(), "Setor Um");
    // The footer adds the leaf rows only, not a group and its member again.
    EXPECT_EQ(t->grade->footerText(t->grade->columnByField("Pagar")), "100,00");
    // "4." and "4.1" both show 300, so adding all rows would give 600.
    EXPECT_EQ(t->grade->footerText(t->grade->columnByField("Tptalrec")), "300,00");
    QString titulo;
    QStringList linhas;
    ui_common::setExibeRelatorio([&](report::Report& rel, const QString& t) {
        titulo = t;
        linhas = rel.prepare().lines();
    });
    ASSERT_TRUE(click(t, "Sb_Imprimir"));
    EXPECT_EQ(titulo, "Fluxo de Caixa Consolidado");
    const QString texto = linhas.join('\n');
    EXPECT_TRUE(texto.contains("Setor S1 - Setor Um")) << qPrintable(texto);
    EXPECT_TRUE(texto.contains("Período: 01/06/2026 a 30/06/2026")) << qPrintable(texto);
}

LAVRIX_INSTANTIATE_DB_TEST(TelaFluxoConsolAv);

} // namespace
} // namespace lavrix::test
