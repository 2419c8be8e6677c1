// A banded grid with columns on a second line: each record takes two lines,
// the second line's columns painted below the first (their captions in the
// header's second line) and the whole of it answering as the record's row.
#include "ui_common/grids/grid.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QStandardItemModel>
#include <QTreeView>
#include <gtest/gtest.h>

using namespace lavrix::ui_common;

namespace {

// Fills its cells in red: the pixels below tell where a column is painted.
class RedCells : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex&) const override { p->fillRect(o.rect, Qt::red); }
};

struct GridTwoLines : ::testing::Test {
    void SetUp() override
    {
        model.setColumnCount(4);
        const QStringList fields{"Nome", "Fone", "Endereco", "Cidade"};
        for (int c = 0; c < 4; ++c) {
            model.setHeaderData(c, Qt::Horizontal, fields[c], Qt::DisplayRole);
            model.setHeaderData(c, Qt::Horizontal, fields[c], Qt::UserRole);
        }
        for (int r = 0; r < 3; ++r) {
            QList<QStandardItem*> row;
            for (int c = 0; c < 4; ++c) row << new QStandardItem(QStringLiteral("%1-%2").arg(fields[c]).arg(r));
            model.appendRow(row);
        }
    }

    void build(Grid& g)
    {
        g.setSourceModel(&model);
        for (int c : {2, 3}) g.updateColumn(c, [](GridColumn& col) { col.line = 1; });
        g.setColumnWidth(2, 150);
        g.resize(700, 300);
        g.show();
        QApplication::processEvents();
    }

    QStandardItemModel model;
};

TEST_F(GridTwoLines, TheSecondLinesColumnsArePaintedBelowTheFirstInTheirOrderAndWidths)
{
    Grid g(nullptr, Grid::Kind::Banded);
    build(g);
    ASSERT_TRUE(g.twoLineRows());
    QTreeView* v = g.view();
    // No section of their own, still visible columns of the grid.
    EXPECT_FALSE(v->header()->isSectionHidden(0));
    EXPECT_TRUE(v->header()->isSectionHidden(2));
    EXPECT_TRUE(v->header()->isSectionHidden(3));
    EXPECT_TRUE(g.column(2).visible);

    const QRect linha = v->visualRect(g.gridModel()->index(1, 0));
    EXPECT_EQ(linha.height(), 2 * g.rowHeight());
    const auto cells = g.secondLineCells(linha.top() + g.rowHeight(), g.rowHeight());
    ASSERT_EQ(cells.size(), 2);
    EXPECT_EQ(cells[0].first, 2);
    EXPECT_EQ(cells[0].second, QRect(0, linha.top() + g.rowHeight(), 150, g.rowHeight()));
    EXPECT_EQ(cells[1].first, 3);
    EXPECT_EQ(cells[1].second.left(), 150);

    // The address is painted on the second line, under the first column.
    RedCells red;
    v->setItemDelegateForColumn(2, &red);
    const QImage img = v->viewport()->grab().toImage();
    const qreal dpr = img.devicePixelRatio();
    const auto pixel = [&](int x, int y) { return img.pixelColor(int(x * dpr), int(y * dpr)); };
    EXPECT_EQ(pixel(100, linha.top() + g.rowHeight() + g.rowHeight() / 2), QColor(Qt::red));
    EXPECT_NE(pixel(100, linha.top() + g.rowHeight() / 2), QColor(Qt::red));
    EXPECT_NE(pixel(200, linha.top() + g.rowHeight() + g.rowHeight() / 2), QColor(Qt::red));
    v->setItemDelegateForColumn(2, nullptr);

    // A click on the second line is a click on the record.
    EXPECT_EQ(v->indexAt(QPoint(100, linha.top() + g.rowHeight() + 3)).row(), 1);

    // Hidden, a second-line column leaves the line; back, it takes its place.
    g.setColumnVisible(2, false);
    const auto semEndereco = g.secondLineCells(0, 10);
    ASSERT_EQ(semEndereco.size(), 1);
    EXPECT_EQ(semEndereco[0].first, 3);
    EXPECT_EQ(semEndereco[0].second.left(), 0);
    g.setColumnVisible(2, true);
    EXPECT_TRUE(v->header()->isSectionHidden(2));
    EXPECT_EQ(g.secondLineCells(0, 10).size(), 2);
}

TEST_F(GridTwoLines, TheHeaderHasTwoLinesAndATableGridKeepsOneLinePerRow)
{
    Grid banded(nullptr, Grid::Kind::Banded);
    build(banded);
    Grid table(nullptr, Grid::Kind::Table);
    build(table);
    EXPECT_FALSE(table.twoLineRows());
    EXPECT_FALSE(table.view()->header()->isSectionHidden(2));
    EXPECT_EQ(table.view()->visualRect(table.gridModel()->index(0, 0)).height(), table.rowHeight());
    EXPECT_GE(banded.view()->header()->height(), 2 * table.view()->header()->height() - 2);

    // Without second-line columns a banded grid is one line per row.
    for (int c : {2, 3}) banded.updateColumn(c, [](GridColumn& col) { col.line = 0; });
    QApplication::processEvents();
    EXPECT_FALSE(banded.twoLineRows());
    EXPECT_FALSE(banded.view()->header()->isSectionHidden(2));
    EXPECT_EQ(banded.view()->visualRect(banded.gridModel()->index(0, 0)).height(), banded.rowHeight());
    EXPECT_EQ(banded.view()->header()->height(), table.view()->header()->height());
}

} // namespace
