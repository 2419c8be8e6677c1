#include "publications/screens/panels/pintortratamento.h"

#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridmodel.h"
#include "ui_common/decoracao.h"

#include <QPainter>

namespace lavrix::publications {

PintorTratamento::PintorTratamento(ui_common::Grid* grade, Cor cor, QStringList botoes, std::function<void(const QString&)> aoBotao)
    : GridCellPainter(grade), m_grade(grade), m_cor(std::move(cor)), m_botoes(grade, std::move(botoes), std::move(aoBotao), true)
{
}

void PintorTratamento::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QModelIndex atual = m_grade->currentIndex();
    const bool focada = atual.isValid() && atual.row() == index.row() && atual.parent() == index.parent();
    std::optional<CorLinha> cor;
    if (!focada && !(option.state & QStyle::State_Selected) && !m_grade->gridModel()->isGroup(index) && m_cor)
        cor = m_cor(index.data(ui_common::GridModel::SourceRowRole).toInt());
    if (!cor) {
        GridCellPainter::paint(painter, option, index);
    } else {
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        const auto zebra = ui_common::PintaCelulaGrid(m_grade->dataSetState(), index.row(), false, false);
        ui_common::PintaItem(painter, opt, zebra ? zebra->brush : QColor(Qt::white), cor->cor, cor->negrito);
    }
    m_botoes.paint(painter, option, index);
}

bool PintorTratamento::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option, const QModelIndex& index)
{
    return m_botoes.editorEvent(event, option, index) || GridCellPainter::editorEvent(event, model, option, index);
}

} // namespace lavrix::publications
