#pragma once
// The small "..." button some grid columns carry at the right edge of their
// cells. A painter owns one, draws it after the cell and passes it its
// editor events: a click on the button makes the row current and runs the
// action for the column's field under the handler guard.
//
// With needsEditing the buttons answer only while the grid's editing is on:
// a press on a button column switches it on, a press on any other column
// off, and the buttons are drawn disabled while it is off (so the first
// click on a button column only arms it).
#include <QString>
#include <QStringList>
#include <functional>

class QEvent;
class QModelIndex;
class QPainter;
class QRect;
class QStyleOptionViewItem;

namespace lavrix::ui_common {

class Grid;

class CellButtons {
public:
    using Action = std::function<void(const QString& field)>;
    CellButtons(Grid* grid, QStringList fields, Action action, bool needsEditing = false);

    // The fields (compared without regard to case) whose cells carry one.
    void setFields(QStringList fields) { m_fields = std::move(fields); }
    // The field of the cell's column, or empty.
    QString field(const QModelIndex& index) const;
    bool carries(const QModelIndex& index) const;
    // Draws the button of a cell that carries one.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    // True when the event was the button's (the painter stops there).
    bool editorEvent(QEvent* event, const QStyleOptionViewItem& option, const QModelIndex& index);
    // Whether the editing is on (needsEditing: the last press was on a
    // button column).
    bool editing() const { return m_editing; }
    // The button's area in a cell.
    static QRect area(const QRect& cell);

private:
    Grid* m_grid;
    QStringList m_fields;
    Action m_action;
    bool m_needsEditing;
    bool m_editing = false;
    bool m_armed = false;
};

} // namespace lavrix::ui_common
