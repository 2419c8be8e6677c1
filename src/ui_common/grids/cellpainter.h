#pragma once
// The shared cell painter of the grids: zebra rows and a colour for the
// focused row that tells browsing, editing and inserting apart. A
// system-wide parameter turns the colouring off.
#include "ui_common/grids/grid.h"

#include <QColor>
#include <QStyledItemDelegate>
#include <functional>
#include <optional>

namespace lavrix::ui_common {

struct CellColours {
    QColor brush;
    QColor font;
};

// The colours of one cell, or nullopt when the colouring is off (the grid's
// own colours stay). rowIndex counts from 0 (the first row is the even one).
std::optional<CellColours> PintaCelulaGrid(DataSetState state, int rowIndex, bool focusedRow, bool selected);

// Whether the colouring is off: the parameter DesabilitaGridColorido, read on
// the first painting and kept for the session.
bool gridColouringDisabled();
// Forgets the kept value (the main window's refresh command), so the next
// painting reads the parameter again.
void resetGridColouringCache();
// How the parameter is read (defaults to the data module's parameter cache;
// false without a connection).
void setGridParameterReader(std::function<bool(const QString& name)> reader);

// Paints an item (its style option already initialised for the index) on a
// background in a text colour and weight, without the style's selection and
// focus marks: the row painters of the tree lists share it.
void PintaItem(QPainter* painter, QStyleOptionViewItem opt, const QColor& fundo, const QColor& texto, bool negrito);

// The delegate every Grid paints with; it also gives the rows their height.
class GridCellPainter : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit GridCellPainter(Grid* grid);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    Grid* m_grid;
};

} // namespace lavrix::ui_common
