// The grid customisation window and the grid exporter.
#include "core/session.h"
#include "platform/db/query.h"
#include "gridfixture.h"
#include "support/dbtest.h"
#include "support/scriptedprompts.h"
#include "ui_common/grids/tfrm_cxgrid_export.h"
#include "ui_common/grids/tfrm_personalizar_grid.h"
#include "ui_common/grids/gridlayout.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

using namespace lavrix;
using namespace lavrix::ui_common;

namespace {

// Builds one configured grid inside a form and logs in ANA with access P7. Tests start from that
// state and lower the access themselves when they need less.
class PersonalizarTest : public test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        core::setDatabase(db());
        core::session().userCode = "ANA";
        core::session().access = "P7";
        db().exec("INSERT INTO Rirod_Sistema (Codigo, Nome) VALUES ('ANA', 'Ana'), ('BETO', 'Beto'), ('CIDA', 'Cida')");
        model = test::payablesModel();
        // The suffix _2 marks a second copy of the form. Settings are expected under
        // "Form_Clientes-cxGrid", without it, so all copies share one layout.
        form.setObjectName("Form_Clientes_2");
        grid = new Grid(&form);
        grid->setObjectName("cxGrid");
        grid->setSourceModel(model.get());
        ConfiguraGrid(grid);
    }
    void TearDown() override
    {
        // The chooser is static and would otherwise stay installed for later tests.
        TFrm_Personalizar_Grid::setUserChooser(nullptr);
        core::setDatabase({});
        core::session().clear();
        DbTest::TearDown();
    }
    QTreeWidget* noGrid(TFrm_Personalizar_Grid& w) { return w.findChild<QTreeWidget*>("Lst_Campos_Grid"); }
    // The window's buttons act on the current item, so this must come before each click. A field
    // that is not in the list leaves the previous selection in place.
    void select(TFrm_Personalizar_Grid& w, const QString& field)
    {
        auto* list = noGrid(w);
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            if (list->topLevelItem(i)->text(0) == field) list->setCurrentItem(list->topLevelItem(i));
    }

    // Declared before form so that it is destroyed after it: the grid is a child of form and still
    // uses this model until it is deleted.
    std::unique_ptr<QStandardItemModel> model;
    QWidget form;
    Grid* grid = nullptr;
};

TEST_P(PersonalizarTest, EditsApplyToPreviewAndLiveGridAndSaveUnderTheFirstCopysKey)
{
    test::ScriptedPrompts prompts;
    TFrm_Personalizar_Grid w;
    w.CarregaCxGrid(grid, &form);
    ASSERT_EQ(noGrid(w)->topLevelItemCount(), 5);

    select(w, "Valor");
    // Answers are queued before the click because the prompt is answered during the call. "abc" is
    // not a number and "0" is not a usable width, so both are refused; 120 is accepted.
    prompts.answerInput("abc");
    w.Alterartamanho1Click();
    EXPECT_EQ(prompts.lastText(), "Valor inválido !");
    prompts.answerInput("0");
    w.Alterartamanho1Click();
    EXPECT_EQ(prompts.lastText(), "Valor inválido !");
    prompts.answerInput("120");
    w.Alterartamanho1Click();
    EXPECT_EQ(grid->column(grid->columnByField("Valor")).width, 120);
    EXPECT_EQ(w.preview()->column(w.preview()->columnByField("Valor")).width, 120);
    // A lower-case letter is stored in upper case, so "d" gives D. The unknown letter "x" below is
    // not refused but falls back to E.
    prompts.answerInput("d");
    w.Alteraralinhamento1Click();
    EXPECT_EQ(grid->column(grid->columnByField("Valor")).alignment, "D");
    prompts.answerInput("x");
    w.Alteraralinhamento1Click();
    EXPECT_EQ(grid->column(grid->columnByField("Valor")).alignment, "E");

    select(w, "Ativo");
    w.SB_RemoveCampoClick(); // a designed column is hidden
    EXPECT_FALSE(grid->column(grid->columnByField("Ativo")).visible);
    select(w, "Valor");
    // Two steps up carry Valor past Dt_Vencim and Cliente, from index 3 to index 1.
    w.SB_OrdenarCimaClick();
    w.SB_OrdenarCimaClick();

    w.SB_SalvarClick();
    EXPECT_EQ(prompts.lastText(), "Favor fechar o formulário e abrir novamente para que as customizações sejam aplicadas!");
    // The key combines the user, the form's name without its copy suffix and the grid's name.
    db::Query q = db().query("SELECT campo, col_index, tamanho, alinhamento FROM Rirod_GridCamposPersonalizado "
                             "WHERE usuario = 'ANA' AND componente = 'Form_Clientes-cxGrid' ORDER BY codigo");
    q.exec();
    QStringList rows;
    while (q.next()) rows << QStringLiteral("%1:%2:%3:%4").arg(q.text("campo")).arg(q.toInt("col_index")).arg(q.toInt("tamanho")).arg(q.text("alinhamento"));
    // Ativo was hidden and so has no row, and the indexes of the others run from 0 without a gap.
    // Columns that were not edited are saved too, with width 64 and alignment E.
    EXPECT_EQ(rows, (QStringList{"Codigo:0:64:E", "Valor:1:120:E", "Cliente:2:64:E", "Dt_Vencim:3:64:E"}));
}

TEST_P(PersonalizarTest, EmptyGridIsRefusedAndNothingIsDeleted)
{
    // A row stored beforehand makes the final count meaningful: if saving deleted the old layout
    // before checking for columns, the count would drop to 0.
    GravaCamposPersonalizados("ANA", "Form_Clientes-cxGrid", {{"Cliente", "Cli", 90, "E", 0}});
    test::ScriptedPrompts prompts;
    TFrm_Personalizar_Grid w;
    w.CarregaCxGrid(grid, &form);
    // Always removes the first item, so the loop ends only because each removal shortens the list.
    while (noGrid(w)->topLevelItemCount() > 0) {
        noGrid(w)->setCurrentItem(noGrid(w)->topLevelItem(0));
        w.SB_RemoveCampoClick();
    }
    w.SB_SalvarClick();
    EXPECT_EQ(prompts.lastText(), "Não é possível deixar o GRID sem nenhuma coluna !");
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_GridCamposPersonalizado").toInt(), 1);
}

TEST_P(PersonalizarTest, OthersOnlyWithP7AndCloningCopiesTheStoredRows)
{
    // The access level is set before the window is created, and the inner scope destroys that
    // window before the level is raised again.
    core::session().access = "P6";
    {
        TFrm_Personalizar_Grid w;
        w.CarregaCxGrid(grid, &form);
        // Needed for the visibility check: a child of a window that was never shown reports itself
        // as not visible whatever its own state.
        w.show();
        EXPECT_FALSE(w.findChild<QComboBox*>("Cb_Usuario")->isEnabled());
        EXPECT_EQ(w.findChild<QComboBox*>("Cb_Usuario")->currentText(), "Ana");
        EXPECT_FALSE(w.findChild<QPushButton*>("SB_Clonar")->isVisible());
    }
    core::session().access = "P7";
    // The title exists only in Beto's stored row, so finding it under CIDA proves the copy came
    // from the selected user and not from the grid on screen.
    GravaCamposPersonalizados("BETO", "Form_Clientes-cxGrid", {{"Cliente", "Cliente do Beto", 150, "D", 0}});
    test::ScriptedPrompts prompts;
    TFrm_Personalizar_Grid w;
    w.CarregaCxGrid(grid, &form);
    w.show();
    auto* users = w.findChild<QComboBox*>("Cb_Usuario");
    EXPECT_TRUE(users->isEnabled());
    users->setCurrentIndex(users->findText("Beto"));
    // Stands in for the user selection and returns CIDA at once, so no second dialog opens during
    // the cloning.
    TFrm_Personalizar_Grid::setUserChooser([](const auto&) { return QStringList{"CIDA"}; });
    prompts.answer(ui::Answer::Yes);
    w.SB_ClonarClick();
    EXPECT_EQ(prompts.lastText(), "Clonagem da configuração realizada ! ");
    EXPECT_EQ(db().scalar("SELECT titulo FROM Rirod_GridCamposPersonalizado WHERE usuario = 'CIDA'").toString(),
              "Cliente do Beto");
}

TEST_P(PersonalizarTest, ExporterShowsTheListedFieldsAndSumsAmounts)
{
    TFrm_cxGrid_Export w;
    // The list sets both choice and order: Valor comes first as listed, CODIGO matches Codigo
    // whatever the case, and the unknown name is skipped.
    w.Inicia("qrCPRExcel", model.get(), "CPRSource", {}, "valor;CODIGO;naoexiste");
    Grid* g = w.grid();
    ASSERT_TRUE(g);
    EXPECT_EQ(g->objectName(), "gridExportRelqrCPRExcelCPRSource");
    QStringList shown;
    for (int c : g->columnsInPositionOrder())
        if (g->column(c).visible) shown << g->column(c).field;
    EXPECT_EQ(shown, (QStringList{"Valor", "Codigo"}));
    // 10,0001 + 20,0002 + ... + 50,0005 = 150,0015
    EXPECT_EQ(g->findChild<QLabel*>(QStringLiteral("footer_%1").arg(g->columnByField("Valor")))->text(), "150,00");

    TFrm_cxGrid_Export all;
    // An empty field list means no restriction, so all five columns of the model stay visible.
    all.Inicia("Tpastas", model.get(), "ds", {}, "");
    int visible = 0;
    for (int c = 0; c < all.grid()->columnCount(); ++c) visible += all.grid()->column(c).visible;
    EXPECT_EQ(visible, 5);
}

LAVRIX_INSTANTIATE_DB_TEST(PersonalizarTest);

} // namespace
