// The "..." button of grid cells: a click on it runs the action for the
// column's field; elsewhere in the cell or in another column nothing runs;
// with needsEditing the first click on the column only arms it.
#include "gridfixture.h"
#include "ui_common/grids/cellbuttons.h"
#include "ui_common/grids/cellpainter.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTreeView>
#include <gtest/gtest.h>

using namespace lavrix;

namespace {

class Pintor : public ui_common::GridCellPainter {
public:
    Pintor(ui_common::Grid* grid, bool armado, QStringList* corridas)
        : GridCellPainter(grid), botoes(grid, {QStringLiteral("cliente")}, [corridas](const QString& f) { *corridas << f; }, armado)
    {
    }
    bool editorEvent(QEvent* e, QAbstractItemModel* m, const QStyleOptionViewItem& o, const QModelIndex& i) override
    {
        return botoes.editorEvent(e, o, i) || GridCellPainter::editorEvent(e, m, o, i);
    }
    ui_common::CellButtons botoes;
};

// Press and release at the right edge of the cell (on the button) or at
// its left edge.
void clica(QTreeView* v, int linha, int coluna, bool noBotao)
{
    const QRect c = v->visualRect(v->model()->index(linha, coluna));
    const QPointF p(noBotao ? c.right() - 4 : c.left() + 3, c.center().y());
    for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(t, p, v->viewport()->mapToGlobal(p), Qt::LeftButton, t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(v->viewport(), &e);
    }
}

TEST(CellButtons, ClickOnTheButtonRunsTheActionOfItsField)
{
    struct Passo {
        int coluna;
        bool noBotao;
        int corridas; // after the click
    };
    struct Caso {
        bool armado;
        std::vector<Passo> passos;
    };
    // Column 1 is "Cliente" (the button's), column 0 "Codigo".
    const Caso casos[] = {
        {false, {{1, false, 0}, {0, true, 0}, {1, true, 1}, {1, true, 2}}},
        {true, {{1, true, 0}, {1, true, 1}, {0, false, 1}, {1, true, 1}, {1, false, 1}, {1, true, 2}}},
    };
    for (const Caso& k : casos) {
        auto modelo = test::payablesModel(3);
        ui_common::Grid grid;
        grid.setSourceModel(modelo.get());
        grid.resize(600, 300);
        grid.show();
        QStringList corridas;
        grid.view()->setItemDelegate(new Pintor(&grid, k.armado, &corridas));
        int n = 0;
        for (const Passo& p : k.passos) {
            clica(grid.view(), 2, p.coluna, p.noBotao);
            EXPECT_EQ(corridas.size(), p.corridas) << "armado " << k.armado << " passo " << n;
            ++n;
        }
        EXPECT_EQ(corridas.value(0), QStringLiteral("Cliente"));
        EXPECT_EQ(grid.view()->currentIndex().row(), 2);
        grid.hide();
    }
}

} // namespace
