#pragma once
// The program's data grid: a Qt item view over any QAbstractItemModel (a
// record set's table model, or a tree model for tree lists), with the grid
// tools the screens rely on: run-time columns bound to fields by name, a
// filter row, grouping, footer sums, the standard cell painter, per-user
// layouts and the popup menu "Copiar" / "Exportar Informações" /
// "Customizar".
//
// A column's field is matched against the source model's horizontal
// header: its Qt::UserRole data (the field name) or else its display text.
#include "platform/dataset/datasetstate.h"
#include "ui_common/grids/gridmodel.h"

#include <QTreeView>
#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;
class QMenu;

namespace lavrix::ui_common {

// The state of the record set a grid shows (the cell painter tells the
// focused row apart by it).
using db::DataSetState;

class Grid : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Table, Banded, TreeList };

    explicit Grid(QWidget* parent = nullptr, Kind kind = Kind::Table);
    ~Grid() override;

    Kind kind() const { return m_kind; }
    bool isTreeList() const { return m_kind == Kind::TreeList; }

    // Shows a model; when the grid has no columns yet, one column per
    // source field is created (named after the grid and the field).
    void setSourceModel(QAbstractItemModel* model, bool createColumns = true);
    QAbstractItemModel* sourceModel() const { return m_model->sourceModel(); }
    GridModel* gridModel() const { return m_model; }
    QTreeView* view() const { return m_view; }

    // Columns (logical order; positions are the header's visual order).
    int columnCount() const { return int(m_model->columns().size()); }
    const GridColumn& column(int i) const { return m_model->columns()[size_t(i)]; }
    int addColumn(const GridColumn& c);
    void removeColumn(int i);
    // Edits a column (caption, width, alignment, visibility, type...).
    void updateColumn(int i, const std::function<void(GridColumn&)>& change);
    int columnByName(const QString& name) const;   // case-insensitive
    int columnByField(const QString& field) const; // exact name, first bound column
    int position(int column) const;
    void moveColumn(int column, int position);
    QList<int> columnsInPositionOrder() const;
    void setColumnVisible(int column, bool visible);
    void setColumnWidth(int column, int width);

    // Appearance and behaviour.
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    bool restored() const { return m_restored; }
    void setRestored(bool r) { m_restored = r; }
    void setGridFont(const QFont& f);
    QFont gridFont() const { return m_view->font(); }
    void setRowHeight(int h);
    int rowHeight() const { return m_rowHeight; }
    // A banded grid with a column on the second line shows every record in
    // two lines: the header's sections and the first line's cells on top, the
    // second line's columns below, side by side in their order and widths
    // (their captions in the header's second line). The row is twice the
    // row height.
    bool twoLineRows() const;
    // The second line's visible columns and their cells, for a line from
    // top, height tall (the view's coordinates, scrolled with the header).
    QList<std::pair<int, QRect>> secondLineCells(int top, int height) const;
    void setFilterRowVisible(bool on);
    bool filterRowVisible() const { return m_filterVisible; }
    void setFilterHint(const QString& hint);
    void setGroupBoxVisible(bool on);
    bool groupBoxVisible() const { return m_groupBoxVisible; }
    void setGroupByHint(const QString& hint);
    void setFooterVisible(bool on);
    bool footerVisible() const { return m_footerVisible; }
    QString footerText(int column) const;
    void setEmptyText(const QString& text);
    void setCellSelect(bool on);
    bool cellSelect() const { return m_cellSelect; }
    void setMultiSelect(bool on);
    bool multiSelect() const;
    void setGroupFootersAlways(bool on) { m_groupFootersAlways = on; }

    // A plain list (a large result fetched as it is shown): no sorting,
    // filtering, grouping, header menu or popup menu; turning it on drops
    // the ones in force.
    void setPlain(bool on);
    bool plain() const { return m_plain; }

    void setFilter(int column, const QString& text, bool exact = false);
    void setSort(int column, Qt::SortOrder order);
    void setGrouping(const QList<int>& columns);
    void expandAll() { m_view->expandAll(); }

    // The focused record and cell.
    QModelIndex currentIndex() const { return m_view->currentIndex(); }
    void setCurrent(const QModelIndex& index);
    // The record set state the painter shows (browse by default).
    void setStateProvider(std::function<DataSetState()> provider) { m_state = std::move(provider); }
    DataSetState dataSetState() const { return m_state ? m_state() : DataSetState::Browse; }

    // The popup menu (the standard look installs the shared one).
    void setPopupMenu(QMenu* menu) { m_popup = menu; }
    QMenu* popupMenu() const { return m_popup; }

    // The layout as text (columns, positions, widths, sorting, grouping,
    // filters and footer sums), and back. owner names the form and grid.
    QString layoutText(const QString& owner) const;
    void applyLayoutText(const QString& text);
    // The columns as designed (before any user layout), to return to.
    void rememberDesign();
    void restoreDesign();

    void refreshFooter();

signals:
    void layoutChangedByUser();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeRowEditors();
    void syncSections();
    void applySelectionBehavior();
    void rebuildFilterEditors();
    void updateGroupBox();
    void headerMenu(const QPoint& pos);

    Kind m_kind;
    GridModel* m_model;
    QTreeView* m_view;
    QLabel* m_groupBox;
    QWidget* m_filterRow;
    QWidget* m_footer;
    QLabel* m_empty;
    QList<QLineEdit*> m_filterEditors;
    QList<QLabel*> m_footerLabels;
    QMenu* m_popup = nullptr;
    std::function<DataSetState()> m_state;
    std::vector<GridColumn> m_design;
    QList<int> m_designOrder;
    QString m_groupHint;
    QString m_filterHint;
    int m_tag = 0;
    int m_rowHeight = 19;
    bool m_restored = false;
    bool m_filterVisible = false;
    bool m_plain = false;
    bool m_groupBoxVisible = false;
    bool m_footerVisible = false;
    bool m_cellSelect = true;
    bool m_groupFootersAlways = false;
};

// The name of a column added at run time: "__custom_" + grid + field, with
// only letters A-Z/a-z, digits and "_" kept.
QString fieldColumnName(const QString& grid, const QString& field);

// The grid a widget belongs to (the widget itself, or a parent).
Grid* gridOf(QWidget* w);

} // namespace lavrix::ui_common
