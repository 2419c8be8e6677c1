#include "ui_common/grids/cellbuttons.h"

#include "platform/ui/handlerguard.h"
#include "ui_common/grids/grid.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionViewItem>

namespace lavrix::ui_common {

CellButtons::CellButtons(Grid* grid, QStringList fields, Action action, bool needsEditing)
    : m_grid(grid), m_fields(std::move(fields)), m_action(std::move(action)), m_needsEditing(needsEditing)
{
}

QRect CellButtons::area(const QRect& cell) { return QRect(cell.right() - 17, cell.top(), 18, cell.height()); }

QString CellButtons::field(const QModelIndex& index) const
{
    const int c = index.column();
    return c >= 0 && c < m_grid->columnCount() ? m_grid->column(c).field : QString();
}

bool CellButtons::carries(const QModelIndex& index) const
{
    const QString f = field(index);
    return m_action && !f.isEmpty() && m_fields.contains(f, Qt::CaseInsensitive);
}

void CellButtons::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!carries(index)) return;
    QStyleOptionButton b;
    b.rect = area(option.rect);
    b.text = QStringLiteral("...");
    b.state = !m_needsEditing || m_editing ? (QStyle::State_Enabled | QStyle::State_Raised) : QStyle::State_Raised;
    const QWidget* w = option.widget;
    (w ? w->style() : QApplication::style())->drawControl(QStyle::CE_PushButton, &b, painter, w);
}

bool CellButtons::editorEvent(QEvent* event, const QStyleOptionViewItem& option, const QModelIndex& index)
{
    const bool press = event->type() == QEvent::MouseButtonPress;
    if (!m_action || (!press && event->type() != QEvent::MouseButtonRelease)) return false;
    const bool column = carries(index);
    const bool onButton = column && area(option.rect).contains(static_cast<QMouseEvent*>(event)->position().toPoint());
    if (press) {
        if (!m_needsEditing) return false;
        m_armed = m_editing && onButton;
        if (m_editing != column) {
            m_editing = column;
            m_grid->view()->viewport()->update();
        }
        return false;
    }
    const bool armed = std::exchange(m_armed, false);
    if (!onButton || (m_needsEditing && !armed)) return false;
    m_grid->view()->setCurrentIndex(index);
    const QString f = field(index);
    ui::executa(m_grid, [this, &f] { m_action(f); });
    return true;
}

} // namespace lavrix::ui_common
