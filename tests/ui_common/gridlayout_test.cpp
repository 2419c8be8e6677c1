// Per-user grid layouts: stored, applied under the same key, cleared.
#include "core/session.h"
#include "support/dbtest.h"
#include "gridfixture.h"
#include "support/scriptedprompts.h"
#include "ui_common/grids/gridlayout.h"

#include <QHeaderView>
#include <QItemSelectionModel>

using namespace lavrix;
using namespace lavrix::ui_common;

namespace {

class GridLayoutTest : public test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        core::setDatabase(db());
        core::session().userCode = QStringLiteral("ANA_SILVA");
        model = test::payablesModel();
    }
    void TearDown() override
    {
        core::setDatabase({});
        core::session().clear();
        DbTest::TearDown();
    }

    // A screen with its grid, as a screen shows it.
    struct Screen {
        std::unique_ptr<QWidget> form;
        Grid* grid;
    };
    Screen open(const QString& formName)
    {
        Screen s{std::make_unique<QWidget>(), nullptr};
        s.form->setObjectName(formName);
        s.grid = new Grid(s.form.get());
        s.grid->setObjectName(QStringLiteral("cxGrid"));
        s.grid->setSourceModel(model.get());
        ConfiguraGrid(s.grid);
        return s;
    }
    QStringList shown(Grid* g)
    {
        QStringList out;
        for (int c : g->columnsInPositionOrder())
            if (g->column(c).visible) out << g->column(c).field + ":" + g->column(c).caption;
        return out;
    }

    std::unique_ptr<QStandardItemModel> model;
};

TEST_P(GridLayoutTest, SavedLayoutComesBackForTheSameUserOnly)
{
    {
        Screen s = open(QStringLiteral("Form_Pastas"));
        Grid* g = s.grid;
        g->setColumnVisible(g->columnByField("Ativo"), false);
        g->moveColumn(g->columnByField("Valor"), 0);
        g->setColumnWidth(g->columnByField("Cliente"), 210);
        g->setFilterRowVisible(true);
        g->setRowHeight(24);
        g->setSort(g->columnByField("Dt_Vencim"), Qt::DescendingOrder);
        GravaCamposPersonalizados(QStringLiteral("ANA_SILVA"), chaveLayoutGrid("Form_Pastas", "cxGrid"),
                                  {{"Valor", "Valor Atual", 90, "D", 0},
                                   {"Codigo", "Nº", 60, "C", 1},
                                   {"Cliente", "Cliente/Fornecedor", 210, "E", 2},
                                   {"Dt_Vencim", "Vencto.", 80, "C", 3}});
        ASSERT_TRUE(GravaLayoutGrid(s.form.get(), g));
    }
    Screen again = open(QStringLiteral("Form_Pastas"));
    ASSERT_TRUE(RestauraLayoutGrid(again.form.get(), again.grid));
    Grid* g = again.grid;
    EXPECT_EQ(shown(g), (QStringList{"Valor:Valor Atual", "Codigo:Nº", "Cliente:Cliente/Fornecedor", "Dt_Vencim:Vencto."}));
    EXPECT_EQ(g->column(g->columnByField("Cliente")).width, 210);
    EXPECT_EQ(g->column(g->columnByField("Codigo")).alignment, "C");
    EXPECT_TRUE(g->filterRowVisible());
    EXPECT_EQ(g->rowHeight(), 24);
    EXPECT_EQ(g->gridModel()->sortColumn(), g->columnByField("Dt_Vencim"));
    EXPECT_TRUE(g->restored());

    // Another user sees the screen as designed.
    Screen other = open(QStringLiteral("Form_Pastas"));
    EXPECT_FALSE(RestauraLayoutGrid(other.form.get(), other.grid, QStringLiteral("ANAXSILVA")));
    EXPECT_EQ(shown(other.grid).size(), 5);

    // Clearing throws the layout away and returns the open grid to its design.
    EXPECT_TRUE(LimpaLayoutGrid(again.form.get(), g));
    EXPECT_EQ(shown(g).size(), 5);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_GridCamposPersonalizado").toInt(), 0);
    Screen cleared = open(QStringLiteral("Form_Pastas"));
    EXPECT_FALSE(RestauraLayoutGrid(cleared.form.get(), cleared.grid));
    EXPECT_EQ(shown(cleared.grid).size(), 5);
}

TEST_P(GridLayoutTest, FurtherCopiesOfAScreenShareTheFirstOnesLayout)
{
    for (const QString name : {"Form_Pastas_1", "Form_Pastas_7"}) {
        EXPECT_EQ(chaveLayoutGrid(name, "cxGrid"), "Form_Pastas-cxGrid");
    }
    {
        Screen copy = open(QStringLiteral("Form_Pastas_7"));
        GravaCamposPersonalizados("ANA_SILVA", chaveLayoutGrid("Form_Pastas_7", "cxGrid"), {{"Cliente", "Cli", 100, "E", -1}});
        GravaLayoutGrid(copy.form.get(), copy.grid);
    }
    Screen first = open(QStringLiteral("Form_Pastas"));
    ASSERT_TRUE(RestauraLayoutGrid(first.form.get(), first.grid));
    EXPECT_EQ(shown(first.grid), QStringList{"Cliente:Cli"});
}

TEST_P(GridLayoutTest, RowsWithoutPositionFollowTheirOrderAndUnknownFieldsStillGetAColumn)
{
    GravaCamposPersonalizados("ANA_SILVA", "Form_X-cxGrid",
                              {{"Dt_Vencim", "Vencto.", 80, "C", -1},
                               {"NaoExiste", "Sem dados", 70, "E", -1},
                               {"Codigo", "Código", 60, "E", -1}});
    db().exec("INSERT INTO Rirod_GridPersonalizado (usuario, componente, config) VALUES "
              "('ANA_SILVA', 'Form_X-cxGrid', '[//RowHeight=:abc//]')");
    Screen s = open(QStringLiteral("Form_X"));
    ASSERT_TRUE(RestauraLayoutGrid(s.form.get(), s.grid));
    EXPECT_EQ(shown(s.grid), (QStringList{"Dt_Vencim:Vencto.", "NaoExiste:Sem dados", "Codigo:Código"}));
    EXPECT_EQ(s.grid->rowHeight(), 17);
    const int missing = s.grid->columnByField("NaoExiste");
    EXPECT_TRUE(s.grid->gridModel()->index(0, missing).data().toString().isEmpty());
}

TEST_P(GridLayoutTest, AgendaAlwaysShowsItsTwoColumnsAfterTheUsersOwn)
{
    GravaCamposPersonalizados("ANA_SILVA", "Form_Agenda-cxGrid", {{"Cliente", "Cliente", 90, "E", 0}, {"Codigo", "Cod", 50, "E", 1}});
    Screen s = open(QStringLiteral("Form_Agenda"));
    ASSERT_TRUE(RestauraLayoutGrid(s.form.get(), s.grid));
    EXPECT_EQ(shown(s.grid), (QStringList{"Cliente:Cliente", "Codigo:Cod", "Ag_EOS:Providência",
                                          "PastaProcessoEstrategico:Processo Estratégico"}));
}

TEST_P(GridLayoutTest, WithoutRowsDatesAndAmountsGetTheirEditors)
{
    Screen s = open(QStringLiteral("Form_Y"));
    EXPECT_FALSE(RestauraLayoutGrid(s.form.get(), s.grid));
    EXPECT_EQ(s.grid->column(s.grid->columnByField("Dt_Vencim")).alignment, "C");
    EXPECT_EQ(s.grid->column(s.grid->columnByField("Valor")).alignment, "D");
    EXPECT_EQ(s.grid->gridModel()->index(0, s.grid->columnByField("Valor")).data().toString(), "10,00");
}

TEST_P(GridLayoutTest, SelectedRecordsAreDeletedByTheirKeysAfterTheQuestion)
{
    db().exec("CREATE TABLE Rirod_TesteExclusao (Codigo VARCHAR(10) PRIMARY KEY)");
    for (const char* c : {"00001", "00002", "00003", "00004"})
        db().exec("INSERT INTO Rirod_TesteExclusao (Codigo) VALUES (:c)", {{"c", QString::fromLatin1(c)}});
    Screen s = open(QStringLiteral("Form_Z"));
    s.grid->setMultiSelect(true);
    test::ScriptedPrompts prompts;
    EXPECT_FALSE(ExcluiRegistrosGrid(s.grid, "Codigo", "Rirod_TesteExclusao"));
    EXPECT_EQ(prompts.lastText(), "Favor selecionar um registro.");

    auto* sel = s.grid->view()->selectionModel();
    sel->select(s.grid->gridModel()->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    sel->select(s.grid->gridModel()->index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    prompts.answer(ui::Answer::No);
    EXPECT_FALSE(ExcluiRegistrosGrid(s.grid, "Codigo", "Rirod_TesteExclusao"));
    EXPECT_EQ(prompts.records().last().caption, "** ATENÇÃO **");
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_TesteExclusao").toInt(), 4);

    sel->select(s.grid->gridModel()->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    sel->select(s.grid->gridModel()->index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    prompts.answer(ui::Answer::Yes);
    int refreshed = 0;
    EXPECT_TRUE(ExcluiRegistrosGrid(s.grid, "Codigo", "Rirod_TesteExclusao", [&] { ++refreshed; }));
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_TesteExclusao").toInt(), 2);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_TesteExclusao WHERE Codigo IN ('00002', '00004')").toInt(), 2);
}

TEST_P(GridLayoutTest, TreeListLayoutRoundTripAndFilterKeepsParents)
{
    auto tree = std::make_unique<QStandardItemModel>();
    tree->setColumnCount(2);
    tree->setHeaderData(0, Qt::Horizontal, "Codigo", Qt::UserRole);
    tree->setHeaderData(1, Qt::Horizontal, "Descricao", Qt::UserRole);
    auto* group = new QStandardItem("1.");
    group->appendRow({new QStandardItem("1.01"), new QStandardItem("Honorários")});
    group->appendRow({new QStandardItem("1.02"), new QStandardItem("Custas")});
    tree->appendRow({group, new QStandardItem("Receitas")});
    auto openTree = [&](QWidget* form) {
        auto* g = new Grid(form, Grid::Kind::TreeList);
        g->setObjectName("cxTreeSetor");
        g->setSourceModel(tree.get());
        ConfiguraTreeList(g);
        return g;
    };
    QWidget form;
    form.setObjectName("Form_Setor_3");
    Grid* g = openTree(&form);
    g->setRowHeight(30);
    GravaCamposPersonalizados("ANA_SILVA", chaveLayoutGrid(form.objectName(), g->objectName()),
                              {{"Descricao", "Descrição", 200, "E", -1}, {"Codigo", "Código", 80, "C", -1}});
    ASSERT_TRUE(GravaLayoutTreeList(&form, g));

    QWidget again;
    again.setObjectName("Form_Setor");
    Grid* t = openTree(&again);
    ASSERT_TRUE(RestauraLayoutTreeList(&again, t));
    EXPECT_EQ(shown(t), (QStringList{"Codigo:Código", "Descricao:Descrição"})); // tree lists keep their order
    EXPECT_EQ(t->rowHeight(), 30);
    t->setFilter(t->columnByField("Descricao"), "custas");
    GridModel* m = t->gridModel();
    ASSERT_EQ(m->rowCount(), 1); // the group stays, holding the matching child
    ASSERT_EQ(m->rowCount(m->index(0, 0)), 1);
    EXPECT_EQ(m->index(0, t->columnByField("Codigo"), m->index(0, 0)).data().toString(), "1.02");
    EXPECT_EQ(ListaCamposTreeList(t, ";"), "Codigo;Descricao"); // logical order without moves in tree lists
}

LAVRIX_INSTANTIATE_DB_TEST(GridLayoutTest);

} // namespace
