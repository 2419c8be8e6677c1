#pragma once
// The movement grid of the folder screen's "Movimentação" tab: its columns
// over the movement list, several rows selectable, and its painter.
#include "ui_common/grids/cellpainter.h"

class QWidget;

namespace lavrix::db {
class RecordSet;
}
namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::folders {

// The grid over mov, inactive while a row is in edit; vermelhoNaoCliente
// (MovMostrarClienteVermelho) writes the rows not shown to the client in red.
ui_common::Grid* MontaGradeMovimentacao(QWidget* pai, db::RecordSet& mov, bool vermelhoNaoCliente);

// The rows not shown to the client in red over the shared grid colours.
class PintorMovimentacao : public ui_common::GridCellPainter {
public:
    PintorMovimentacao(ui_common::Grid* grade, db::RecordSet* mov);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    ui_common::Grid* m_grade;
    db::RecordSet* m_mov;
};

} // namespace lavrix::folders
