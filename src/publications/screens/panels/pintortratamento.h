#pragma once
// The drawing of the import screen's grids: each row in the colour of its
// state (black while grouped) and the "..." buttons of some columns.
#include "publications/rules/gradetratamento.h"
#include "ui_common/grids/cellbuttons.h"
#include "ui_common/grids/cellpainter.h"

#include <QStringList>
#include <functional>
#include <optional>

namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::publications {

class PintorTratamento : public ui_common::GridCellPainter {
public:
    // The colour of a source row, none for the standard look.
    using Cor = std::function<std::optional<CorLinha>(int linha)>;
    // The buttons respond only while the grid's editing is on.
    PintorTratamento(ui_common::Grid* grade, Cor cor, QStringList botoes, std::function<void(const QString&)> aoBotao);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option, const QModelIndex& index) override;

private:
    ui_common::Grid* m_grade;
    Cor m_cor;
    ui_common::CellButtons m_botoes;
};

} // namespace lavrix::publications
