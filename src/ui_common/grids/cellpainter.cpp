#include "ui_common/grids/cellpainter.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"

#include <QApplication>
#include <QPainter>

namespace lavrix::ui_common {

namespace {

std::optional<bool> g_disabled;
std::function<bool(const QString&)> g_reader;

bool readParameter(const QString& name)
{
    if (g_reader) return g_reader(name);
    db::Database& db = core::database();
    if (!db.isValid() || !db.isOpen()) return false;
    try {
        return core::datamGer().LeParametroLogico(name);
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

std::optional<CellColours> PintaCelulaGrid(DataSetState state, int rowIndex, bool focusedRow, bool selected)
{
    if (gridColouringDisabled()) return std::nullopt;
    CellColours c{rowIndex % 2 == 1 ? QColor(Qt::white) : QColor(237, 233, 237), Qt::black};
    if (focusedRow && state == DataSetState::Edit) return CellColours{QColor(207, 207, 207), Qt::black};
    if (focusedRow && state == DataSetState::Insert) return c;
    if (selected) return CellColours{QApplication::palette().color(QPalette::Button), Qt::black};
    if (focusedRow) return CellColours{QColor(72, 113, 253), Qt::white};
    return c;
}

bool gridColouringDisabled()
{
    if (!g_disabled) g_disabled = readParameter(QStringLiteral("DesabilitaGridColorido"));
    return *g_disabled;
}

void resetGridColouringCache() { g_disabled.reset(); }

void setGridParameterReader(std::function<bool(const QString&)> reader)
{
    g_reader = std::move(reader);
    g_disabled.reset();
}

GridCellPainter::GridCellPainter(Grid* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

void GridCellPainter::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    const bool grupo = m_grid->gridModel()->isGroup(index);
    // A two-line row: the first line's cells take its upper half.
    const int coluna = index.column();
    const bool primeiraLinha = coluna >= 0 && coluna < m_grid->columnCount() && m_grid->column(coluna).line == 0;
    if (!grupo && primeiraLinha && m_grid->twoLineRows()) opt.rect.setHeight(m_grid->rowHeight());
    const bool negrito = !grupo && coluna >= 0 && coluna < m_grid->columnCount() && m_grid->column(coluna).bold;
    const QModelIndex current = m_grid->currentIndex();
    const bool focusedRow = current.isValid() && current.row() == index.row() && current.parent() == index.parent();
    const bool selected = option.state & QStyle::State_Selected;
    // The cell the grid reports as selected is the focused cell in cell
    // selection; whole-row and multiple selection mark the row.
    const bool cellSelected = selected && (!m_grid->cellSelect() || m_grid->multiSelect() || current == index) && !focusedRow;
    const auto colours = PintaCelulaGrid(m_grid->dataSetState(), index.row(), focusedRow, cellSelected);
    if (!colours) {
        QStyleOptionViewItem plain(option);
        plain.rect = opt.rect;
        if (negrito) plain.font.setBold(true);
        QStyledItemDelegate::paint(painter, plain, index);
        return;
    }
    painter->save();
    painter->fillRect(opt.rect, colours->brush);
    opt.state &= ~QStyle::State_Selected;
    opt.state &= ~QStyle::State_HasFocus;
    opt.backgroundBrush = Qt::NoBrush;
    opt.palette.setColor(QPalette::Text, colours->font);
    opt.palette.setColor(QPalette::HighlightedText, colours->font);
    if (!grupo) opt.font.setBold(negrito);
    const QWidget* w = opt.widget;
    QStyle* style = w ? w->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, w);
    painter->restore();
}

QSize GridCellPainter::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize s = QStyledItemDelegate::sizeHint(option, index);
    s.setHeight(m_grid->twoLineRows() ? 2 * m_grid->rowHeight() : m_grid->rowHeight());
    return s;
}

void PintaItem(QPainter* painter, QStyleOptionViewItem opt, const QColor& fundo, const QColor& texto, bool negrito)
{
    painter->save();
    painter->fillRect(opt.rect, fundo);
    opt.state &= ~QStyle::State_Selected;
    opt.state &= ~QStyle::State_HasFocus;
    opt.backgroundBrush = Qt::NoBrush;
    opt.palette.setColor(QPalette::Text, texto);
    opt.palette.setColor(QPalette::HighlightedText, texto);
    opt.font.setBold(negrito);
    const QWidget* w = opt.widget;
    QStyle* style = w ? w->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, w);
    painter->restore();
}

} // namespace lavrix::ui_common
