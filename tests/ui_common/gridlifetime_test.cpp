// A screen closing deletes its grids while they are still shown: the grid
// alone, with its window, or as a window of its own.
#include "platform/dataset/recordset.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/grid.h"

#include <QApplication>
#include <QPointer>
#include <QTreeView>
#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::ui_common;

TEST(GridLifetime, AShownGridIsDestroyedCleanly)
{
    enum class Como { Sozinha, ComAJanela, JanelaPropria };
    for (Como como : {Como::Sozinha, Como::ComAJanela, Como::JanelaPropria}) {
        for (Grid::Kind tipo : {Grid::Kind::Table, Grid::Kind::TreeList}) {
            SCOPED_TRACE(testing::Message() << int(como) << " " << int(tipo));
            auto* janela = new QWidget;
            auto* rs = new db::RecordSet(janela); // created before the grid, so deleted before it
            rs->addField("codigo", db::ColumnType::Text, 10);
            rs->addField("valor", db::ColumnType::Numeric);
            rs->open();
            for (int i = 0; i < 6; ++i) rs->appendRecord({QString::number(i % 3), 1.5 * i});
            auto* grid = new Grid(como == Como::JanelaPropria ? nullptr : janela, tipo);
            grid->setObjectName("cxGrid");
            bindGrid(grid, rs);
            grid->setFilterRowVisible(true);
            grid->setFooterVisible(true);
            grid->setGroupFootersAlways(true);
            if (tipo == Grid::Kind::Table) grid->setGrouping({0});
            QWidget* mostrada = como == Como::JanelaPropria ? static_cast<QWidget*>(grid) : janela;
            mostrada->resize(500, 300);
            mostrada->show();
            QApplication::setActiveWindow(mostrada);
            grid->view()->setFocus();
            rs->setRow(2);
            QApplication::processEvents();
            ASSERT_TRUE(grid->isVisible());
            QPointer<QTreeView> view = grid->view();
            if (como == Como::ComAJanela) {
                delete janela;
            } else {
                delete grid;
                delete janela;
            }
            EXPECT_TRUE(view.isNull());
            QApplication::processEvents();
        }
    }
}
