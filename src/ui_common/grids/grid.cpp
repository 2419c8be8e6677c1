/*
 * Wraps a tree view and its grid model in one widget with a group box, a filter row above the view
 * and a footer below it. The model holds column settings, filters, sort and grouping, while the
 * header holds the positions of the columns. Model resets and inserted rows refresh the footer and
 * the empty text; header, scroll and resize events lead to placeRowEditors(), which lines the
 * filter editors and footer labels up with the sections. Those two lists run parallel to the
 * columns, so columns must come and go through addColumn() and removeColumn(). layoutText() and
 * applyLayoutText() write and read an arrangement as text, and rememberDesign() and
 * restoreDesign() keep and bring back a starting one.
 */
#include "ui_common/grids/grid.h"

#include "platform/dataset/columncaptions.h"
#include "platform/dataset/recordsetmodel.h"
#include "platform/report/format.h"
#include "platform/ui/handlerguard.h"
#include "ui_common/grids/cellpainter.h"
#include "ui_common/grids/gridtexts.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QStyleOptionHeader>
#include <QRegularExpression>
#include <QScrollBar>
#include <QVBoxLayout>

namespace lavrix::ui_common {

// Keeps ASCII letters, digits and underscores, so the result can serve as an identifier: grid
// "Grid1" and field "Total (R$)" give "__custom_Grid1TotalR".
QString fieldColumnName(const QString& grid, const QString& field)
{
    QString n = QStringLiteral("__custom_") + grid + field;
    QString out;
    for (QChar c : n)
        if ((c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('_'))
            out += c;
    return out.isEmpty() ? n : out;
}

// Walks up the parent chain starting with the widget itself, so a Grid passed in returns itself.
// Null, or a widget outside a grid, gives null.
Grid* gridOf(QWidget* w)
{
    for (; w; w = w->parentWidget())
        if (auto* g = qobject_cast<Grid*>(w)) return g;
    return nullptr;
}

namespace {

// The header of a banded grid: with two-line rows, the sections' captions
// in its top half and the second line's captions below.
class BandedGridHeader : public QHeaderView {
public:
    BandedGridHeader(Grid* grid, QWidget* parent) : QHeaderView(Qt::Horizontal, parent), m_grid(grid) {}

    // The doubled height makes room for the second line of captions. It depends on the columns, so
    // syncSections() has to announce a new geometry when they change.
    QSize sizeHint() const override
    {
        QSize s = QHeaderView::sizeHint();
        if (m_grid->twoLineRows()) s.setHeight(s.height() * 2);
        return s;
    }

protected:
    // The base class gets the upper half alone, which leaves the lower half free for paintEvent().
    void paintSection(QPainter* painter, const QRect& rect, int logical) const override
    {
        QRect r = rect;
        if (m_grid->twoLineRows()) r.setHeight(rect.height() / 2);
        QHeaderView::paintSection(painter, r, logical);
    }

    // The second line's columns have hidden sections, so paintSection() does not run for them and
    // their captions are drawn here, after the base class has painted the first line.
    void paintEvent(QPaintEvent* e) override
    {
        QHeaderView::paintEvent(e);
        if (!m_grid->twoLineRows()) return;
        QPainter p(viewport());
        // The lower band takes what the division leaves: a header 41 pixels high has a top half of
        // 20 and a lower one of 21.
        const int top = viewport()->height() / 2;
        for (const auto& [c, r] : m_grid->secondLineCells(top, viewport()->height() - top)) {
            QStyleOptionHeader opt;
            initStyleOption(&opt);
            opt.rect = r;
            opt.section = c;
            opt.text = m_grid->column(c).caption;
            opt.position = QStyleOptionHeader::Middle;
            style()->drawControl(QStyle::CE_Header, &opt, &p, this);
        }
    }

private:
    Grid* m_grid;
};

// The view of a grid: with two-line rows, each record's second line is
// painted below its first, cell by cell with the grid's painter.
class GridTreeView : public QTreeView {
public:
    GridTreeView(Grid* grid) : QTreeView(grid), m_grid(grid) {}

protected:
    // The second line is drawn with the same delegate as the first, after the base class has drawn
    // the row. Group rows have no second line.
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QTreeView::drawRow(painter, option, index);
        if (!m_grid->twoLineRows() || m_grid->gridModel()->isGroup(index)) return;
        const int top = option.rect.top() + m_grid->rowHeight();
        QItemSelectionModel* sm = selectionModel();
        // QRect::bottom() is the last pixel inside the rectangle, hence the + 1. A row at y 40
        // that is 36 high, with a row height of 18, gives top 58, bottom 75 and a second line of
        // 18.
        for (const auto& [c, r] : m_grid->secondLineCells(top, option.rect.bottom() + 1 - top)) {
            const QModelIndex cell = index.siblingAtColumn(c);
            QStyleOptionViewItem opt(option);
            opt.rect = r;
            // The option describes the row as a whole, so focus and selection are set again for
            // this cell: no focus mark here, and selected if the cell or its entire row is.
            opt.state &= ~QStyle::State_HasFocus;
            if (sm && (sm->isSelected(cell) || sm->isRowSelected(index.row(), index.parent())))
                opt.state |= QStyle::State_Selected;
            else
                opt.state &= ~QStyle::State_Selected;
            itemDelegate(cell)->paint(painter, opt, cell);
        }
    }

private:
    Grid* m_grid;
};

} // namespace

// The order matters in places: the banded header must be set before header() is read, or the
// settings and connections below would go to the header it replaces.
Grid::Grid(QWidget* parent, Kind kind) : QWidget(parent), m_kind(kind)
{
    m_model = new GridModel(this);
    m_model->setTree(kind == Kind::TreeList);
    m_view = new GridTreeView(this);
    if (kind == Kind::Banded) m_view->setHeader(new BandedGridHeader(this, m_view));
    m_view->setObjectName(QStringLiteral("view"));
    m_view->setModel(m_model);
    m_view->setItemDelegate(new GridCellPainter(this));
    // The view measures one row and uses that height for the others, which keeps long lists quick
    // but means that rows cannot differ in height.
    m_view->setUniformRowHeights(true);
    m_view->setRootIsDecorated(kind == Kind::TreeList);
    m_view->setAllColumnsShowFocus(true);
    // Order is the model's work, through setSort(). The view's own sorting would react to the
    // header's indicator as well.
    m_view->setSortingEnabled(false);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_view->setContextMenuPolicy(Qt::DefaultContextMenu);
    // Context menu events of the list arrive at the viewport, not at the view, so eventFilter()
    // has to watch the viewport.
    m_view->viewport()->installEventFilter(this);
    QHeaderView* header = m_view->header();
    header->setSectionsMovable(true);
    header->setFirstSectionMovable(true);
    header->setStretchLastSection(false);
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    header->setContextMenuPolicy(Qt::CustomContextMenu);
    ui::conecta(header, &QHeaderView::sectionClicked, this, [this](int logical) {
        if (m_plain) return;
        // A click on the column already sorted ascending turns it to descending; a click in any
        // other case starts with ascending.
        const Qt::SortOrder order = m_model->sortColumn() == logical && m_model->sortOrder() == Qt::AscendingOrder
                                        ? Qt::DescendingOrder
                                        : Qt::AscendingOrder;
        m_model->fetchAll(); // another order needs every row
        setSort(logical, order);
    });
    ui::conecta(header, &QHeaderView::customContextMenuRequested, this, [this](const QPoint& p) { headerMenu(p); });
    // Widths dragged by the user are stored in the column, where layoutText() and
    // secondLineCells() read them. A section beyond the model's columns is ignored.
    connect(header, &QHeaderView::sectionResized, this, [this](int logical, int, int size) {
        if (logical < columnCount()) m_model->column(logical).width = size;
        placeRowEditors();
    });
    connect(header, &QHeaderView::sectionMoved, this, [this] { placeRowEditors(); });
    connect(header, &QHeaderView::geometriesChanged, this, [this] { placeRowEditors(); });
    connect(m_view->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { placeRowEditors(); });
    // A list read in pages: the next page when the list is scrolled to its end.
    connect(m_view->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        if (value == m_view->verticalScrollBar()->maximum() && m_model->canFetchMoreRecords()) m_model->fetchMoreRecords();
    });
    // A page appended below the rows shown.
    connect(m_model, &QAbstractItemModel::rowsInserted, this, [this] {
        refreshFooter();
        m_empty->setVisible(m_model->rowCount() == 0);
    });
    // A reset leaves the view's branches closed, so grouped lists are opened again here.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        refreshFooter();
        m_empty->setVisible(m_model->rowCount() == 0);
        if (m_groupFootersAlways || !m_model->grouping().isEmpty()) m_view->expandAll();
    });

    m_groupBox = new QLabel(this);
    m_groupBox->setObjectName(QStringLiteral("groupBox"));
    m_groupBox->setFrameShape(QFrame::StyledPanel);
    m_groupBox->setMinimumHeight(24);
    m_groupBox->hide();
    m_groupHint = gridText(QStringLiteral("scxGridGroupByBoxCaption"));
    m_filterRow = new QWidget(this);
    m_filterRow->setObjectName(QStringLiteral("filterRow"));
    m_filterRow->setFixedHeight(22);
    m_filterRow->hide();
    m_footer = new QWidget(this);
    m_footer->setObjectName(QStringLiteral("footer"));
    m_footer->setFixedHeight(20);
    m_footer->hide();
    // The text lies over the viewport as its child and lets the mouse through, so clicks and the
    // context menu still reach the list below. placeRowEditors() keeps it at the viewport's size.
    m_empty = new QLabel(gridText(QStringLiteral("scxGridNoDataInfoText")), m_view->viewport());
    m_empty->setObjectName(QStringLiteral("emptyText"));
    m_empty->setAlignment(Qt::AlignCenter);
    m_empty->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_filterHint = gridText(QStringLiteral("scxGridFilterRowInfoText"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_groupBox);
    layout->addWidget(m_filterRow);
    layout->addWidget(m_view, 1);
    layout->addWidget(m_footer);
    updateGroupBox();
}

Grid::~Grid()
{
    // QWidget's destructor hides a shown grid after this class's members are
    // gone, and the header then reports new geometries: nothing of the grid
    // may answer by then (the row editors' lists were read after being freed).
    m_view->header()->disconnect(this);
    m_view->horizontalScrollBar()->disconnect(this);
    m_model->disconnect(this);
    m_view->viewport()->removeEventFilter(this);
}

// Columns are created from the source's fields only when asked for and when the grid has none yet,
// so designed columns are kept. The object name should be set before this call, since the created
// names contain it and layout texts find columns by name.
void Grid::setSourceModel(QAbstractItemModel* model, bool createColumns)
{
    m_model->setSourceModel(model);
    // A record set's grid paints its focused row by the record set's state.
    if (auto* records = qobject_cast<db::RecordSetModel*>(model); records && records->recordSet() && !m_state) {
        QPointer<db::RecordSet> rs = records->recordSet();
        // The function may be called after the record set is gone; the guarded pointer then reads
        // as null and the state as Inactive. A state function set earlier is kept.
        m_state = [rs] { return rs ? rs->state() : DataSetState::Inactive; };
        // A change of state alters the colours but no data, so the model reports nothing and the
        // viewport has to be repainted from here.
        connect(rs, &db::RecordSet::stateChanged, m_view->viewport(), qOverload<>(&QWidget::update));
    }
    if (createColumns && columnCount() == 0 && model) {
        for (const QString& f : m_model->sourceFields()) {
            GridColumn c;
            c.field = f;
            c.name = fieldColumnName(objectName(), f);
            const QVariant label = model->headerData(m_model->sourceColumn(f), Qt::Horizontal, Qt::DisplayRole);
            // A field without a label of its own shows its name as words.
            const QString legenda = label.toString();
            c.caption = legenda.isEmpty() || legenda == f ? db::columnCaption(f) : legenda;
            c.type = m_model->fieldType(f);
            if (c.type == ValueType::Currency || c.type == ValueType::Float) c.alignment = QStringLiteral("D");
            addColumn(c);
        }
    }
    refreshFooter();
    m_empty->setVisible(m_model->rowCount() == 0);
}

// The new column is the last one, and its index is returned. The filter editors are rebuilt at the
// end because they need the section's final size and visibility.
int Grid::addColumn(const GridColumn& c)
{
    m_model->addColumn(c);
    const int i = columnCount() - 1;
    m_view->header()->resizeSection(i, c.width);
    syncSections();
    rebuildFilterEditors();
    return i;
}

bool Grid::twoLineRows() const
{
    if (m_kind != Kind::Banded) return false;
    for (const GridColumn& c : m_model->columns())
        if (c.line == 1) return true;
    return false;
}

// Places the second line's visible columns side by side by their own widths, in header order; they
// do not line up with the sections above. Header and view both call this, so captions and cells
// share the same x positions.
QList<std::pair<int, QRect>> Grid::secondLineCells(int top, int height) const
{
    QList<std::pair<int, QRect>> cells;
    // Starting at the negative scroll offset makes the line scroll with the header: scrolled by
    // 30, columns 100 and 80 wide start at -30 and 70.
    int x = -m_view->header()->offset();
    for (int c : columnsInPositionOrder()) {
        const GridColumn& col = column(c);
        if (col.line != 1 || !col.visible) continue;
        cells.append({c, QRect(x, top, col.width, height)});
        x += col.width;
    }
    return cells;
}

// Brings the hidden state of the sections in line with the columns' visible and line settings.
// Call it after either has changed.
void Grid::syncSections()
{
    // The second line's columns have no section of their own: the view
    // paints them below the first line.
    const bool duas = twoLineRows();
    QHeaderView* h = m_view->header();
    for (int i = 0; i < columnCount(); ++i) {
        const GridColumn& c = column(i);
        const bool oculta = !c.visible || (duas && c.line == 1);
        // Sections already in the right state are left alone, which spares the resize signals that
        // hiding and showing send.
        if (h->isSectionHidden(i) == oculta) continue;
        h->setSectionHidden(i, oculta);
        // Hiding a section resizes it to 0: it keeps its width for when it shows again.
        if (!oculta) h->resizeSection(i, c.width);
    }
    if (m_kind == Kind::Banded) {
        h->updateGeometry();
        // updateGeometries() is a protected slot of the view, so it is called by name. It gives
        // the header its new height before the rows are laid out again.
        QMetaObject::invokeMethod(m_view, "updateGeometries");
        m_view->doItemsLayout();
    }
}

void Grid::removeColumn(int i)
{
    m_model->removeColumn(i);
    rebuildFilterEditors();
    updateGroupBox();
}

// The way to change a column in place: the change runs on the model's own column, then the model,
// section, editors and footer are told. An index out of range is ignored, so callers may pass the
// -1 of a failed search.
void Grid::updateColumn(int i, const std::function<void(GridColumn&)>& change)
{
    if (i < 0 || i >= columnCount()) return;
    change(m_model->column(i));
    const GridColumn& c = column(i);
    m_model->columnChanged(i);
    // Hiding a section resizes it to 0: the column keeps its width for when it shows again.
    const int width = c.width;
    m_view->header()->resizeSection(i, width);
    syncSections();
    // Hiding the section sends sectionResized with 0, and the constructor's handler stores that in
    // the column. A column 120 wide that is being hidden gets its 120 back here.
    m_model->column(i).width = width;
    placeRowEditors();
    refreshFooter();
}

// Case is ignored and the first match wins; -1 means none.
int Grid::columnByName(const QString& name) const
{
    for (int i = 0; i < columnCount(); ++i)
        if (column(i).name.compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

// An empty field name finds nothing, so columns that have no field are not returned by accident.
int Grid::columnByField(const QString& field) const
{
    for (int i = 0; i < columnCount(); ++i)
        if (!field.isEmpty() && column(i).field.compare(field, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

// The place on screen counted over all sections, hidden ones included, and not the column's index
// in the model.
int Grid::position(int c) const { return m_view->header()->visualIndex(c); }

// The position is clamped to the columns there are, so a stored position past the end moves the
// column to the last place. The model's column order stays as it is.
void Grid::moveColumn(int c, int pos)
{
    QHeaderView* h = m_view->header();
    if (c < 0 || c >= columnCount()) return;
    pos = std::clamp(pos, 0, columnCount() - 1);
    h->moveSection(h->visualIndex(c), pos);
}

// Gives model indexes from left to right, with hidden columns among them; callers that paint have
// to skip those themselves.
QList<int> Grid::columnsInPositionOrder() const
{
    QList<int> out;
    for (int v = 0; v < columnCount(); ++v) out << m_view->header()->logicalIndex(v);
    return out;
}

void Grid::setColumnVisible(int c, bool visible)
{
    updateColumn(c, [visible](GridColumn& col) { col.visible = visible; });
}

void Grid::setColumnWidth(int c, int width)
{
    updateColumn(c, [width](GridColumn& col) { col.width = width; });
}

// Editors made later take the view's font in rebuildFilterEditors(), so calls before or after
// adding columns have the same effect.
void Grid::setGridFont(const QFont& f)
{
    m_view->setFont(f);
    m_view->header()->setFont(f);
    for (QLineEdit* e : m_filterEditors) e->setFont(f);
}

void Grid::setRowHeight(int h)
{
    m_rowHeight = h;
    m_view->doItemsLayout();
}

void Grid::setFilterRowVisible(bool on)
{
    m_filterVisible = on;
    m_filterRow->setVisible(on);
    placeRowEditors();
}

// A plain grid offers no sorting, header menu or popup menu. Switching it on clears sort, grouping
// and filters and hides the filter row; switching it off does not bring them back.
void Grid::setPlain(bool on)
{
    m_plain = on;
    m_view->header()->setSectionsClickable(!on);
    m_view->header()->setSortIndicatorShown(!on);
    if (!on) return;
    setSort(-1, Qt::AscendingOrder);
    setGrouping({});
    for (int c = 0; c < columnCount(); ++c)
        if (!m_model->filter(c).isEmpty()) setFilter(c, QString());
    setFilterRowVisible(false);
}

void Grid::setFilterHint(const QString& hint)
{
    m_filterHint = hint;
    for (QLineEdit* e : m_filterEditors) e->setPlaceholderText(hint);
}

void Grid::setGroupBoxVisible(bool on)
{
    m_groupBoxVisible = on;
    m_groupBox->setVisible(on);
}

void Grid::setGroupByHint(const QString& hint)
{
    m_groupHint = hint;
    updateGroupBox();
}

void Grid::setFooterVisible(bool on)
{
    if (on) m_model->fetchAll(); // sums of the whole list
    m_footerVisible = on;
    m_footer->setVisible(on);
    refreshFooter();
}

void Grid::setEmptyText(const QString& text) { m_empty->setText(text); }

// A multi-select grid selects records: a click or a shift-click takes whole
// rows even where the focus moves by cell.
void Grid::applySelectionBehavior()
{
    m_view->setSelectionBehavior(m_cellSelect && !multiSelect() ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
}

void Grid::setCellSelect(bool on)
{
    m_cellSelect = on;
    applySelectionBehavior();
}

// The selection behaviour depends on both the mode and the cell setting, so it is worked out again
// here as well as in setCellSelect().
void Grid::setMultiSelect(bool on)
{
    m_view->setSelectionMode(on ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    applySelectionBehavior();
}

bool Grid::multiSelect() const { return m_view->selectionMode() == QAbstractItemView::ExtendedSelection; }

void Grid::setFilter(int c, const QString& text, bool exact)
{
    m_model->setFilter(c, text, exact);
    if (c >= 0 && c < m_filterEditors.size() && m_filterEditors[c]->text() != text) m_filterEditors[c]->setText(text);
}

// Column -1 removes the order and the indicator.
void Grid::setSort(int c, Qt::SortOrder order)
{
    m_model->setSort(c, order);
    if (c >= 0) m_view->header()->setSortIndicator(c, order);
    else m_view->header()->setSortIndicator(-1, Qt::AscendingOrder);
}

// The list gives the levels from the outermost in. Grouping shows the group box if it is hidden,
// so the user can see what the list is grouped by; removing the groups does not hide it.
void Grid::setGrouping(const QList<int>& columns)
{
    m_model->setGrouping(columns);
    m_view->setRootIsDecorated(isTreeList() || !columns.isEmpty());
    m_view->expandAll();
    updateGroupBox();
    if (!columns.isEmpty() && !m_groupBoxVisible) setGroupBoxVisible(true);
}

// The index must belong to the view's model, not to the source model.
void Grid::setCurrent(const QModelIndex& index)
{
    // A multi-select grid whose focus moves by cell selects whole rows only
    // where the user marks them: moving to a record selects nothing there.
    if (m_cellSelect && multiSelect() && m_view->selectionModel())
        m_view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::Clear);
    else
        m_view->setCurrentIndex(index);
    m_view->scrollTo(index);
}

void Grid::updateGroupBox()
{
    if (m_model->grouping().isEmpty()) {
        m_groupBox->setText(QStringLiteral(" ") + m_groupHint);
        return;
    }
    // Grouped by two columns, the box reads like " Cidade > Bairro", outermost first.
    QStringList names;
    for (int c : m_model->grouping()) names << column(c).caption;
    m_groupBox->setText(QStringLiteral(" ") + names.join(QStringLiteral(" > ")));
}

void Grid::headerMenu(const QPoint& pos)
{
    if (m_plain) return;
    // To the right of the last section this is -1, and the menu then holds just the group box and
    // footer entries.
    const int logical = m_view->header()->logicalIndexAt(pos);
    QMenu menu(this);
    auto item = [&](const QString& text, auto handler) {
        QAction* a = menu.addAction(text);
        ui::conecta(a, &QAction::triggered, this, std::move(handler));
        return a;
    };
    if (logical >= 0) {
        if (!m_model->grouping().contains(logical)) {
            item(gridText(QStringLiteral("cxSGridGroupByThisField")), [this, logical] {
                QList<int> g = m_model->grouping();
                g << logical;
                setGrouping(g);
            });
        } else {
            item(gridText(QStringLiteral("cxSGridRemoveThisGroupItem")), [this, logical] {
                QList<int> g = m_model->grouping();
                g.removeAll(logical);
                setGrouping(g);
            });
        }
        item(gridText(QStringLiteral("cxSGridSortColumnAsc")), [this, logical] {
            m_model->fetchAll();
            setSort(logical, Qt::AscendingOrder);
        });
        item(gridText(QStringLiteral("cxSGridSortColumnDesc")), [this, logical] {
            m_model->fetchAll();
            setSort(logical, Qt::DescendingOrder);
        });
        item(gridText(QStringLiteral("cxSGridClearSorting")), [this] { setSort(-1, Qt::AscendingOrder); });
        QAction* sum = menu.addAction(gridText(QStringLiteral("cxSGridSumMenuItem")));
        sum->setCheckable(true);
        // Set before the handler is connected, so that showing the present state does not count as
        // a toggle. The group box and footer entries below follow the same order.
        sum->setChecked(column(logical).footerSum);
        ui::conecta(sum, &QAction::toggled, this, [this, logical](bool on) {
            updateColumn(logical, [on](GridColumn& c) { c.footerSum = on; });
            // A sum needs the footer to be seen, so switching one on shows it. Switching a sum off
            // leaves the footer as it is, since other columns may use it.
            if (on && !m_footerVisible) setFooterVisible(true);
        });
        item(gridText(QStringLiteral("cxSGridRemoveColumn")), [this, logical] { setColumnVisible(logical, false); });
        menu.addSeparator();
    }
    QAction* groupBox = menu.addAction(gridText(QStringLiteral("cxSGridGroupByBox")));
    groupBox->setCheckable(true);
    groupBox->setChecked(m_groupBoxVisible);
    ui::conecta(groupBox, &QAction::toggled, this, [this](bool on) { setGroupBoxVisible(on); });
    QAction* footer = menu.addAction(gridText(QStringLiteral("cxSGridFooter")));
    footer->setCheckable(true);
    footer->setChecked(m_footerVisible);
    ui::conecta(footer, &QAction::toggled, this, [this](bool on) { setFooterVisible(on); });
    // exec() returns when the menu closes, so the menu can live on the stack and the handlers'
    // captured values stay valid.
    menu.exec(m_view->header()->mapToGlobal(pos));
}

// Adds or drops editors and footer labels in pairs until there is one of each per column.
// placeRowEditors() indexes both lists with the same number and relies on their equal length.
void Grid::rebuildFilterEditors()
{
    while (m_filterEditors.size() < columnCount()) {
        const int c = int(m_filterEditors.size());
        auto* e = new QLineEdit(m_filterRow);
        e->setObjectName(QStringLiteral("filter_%1").arg(c));
        e->setPlaceholderText(m_filterHint);
        e->setFont(m_view->font());
        ui::conecta(e, &QLineEdit::textChanged, this, [this, e](const QString& t) {
            // The index is looked up when the text changes. An editor that is no longer in the
            // list gives -1 and filters nothing.
            const int col = int(m_filterEditors.indexOf(e));
            if (col >= 0) m_model->setFilter(col, t);
        });
        m_filterEditors << e;
        auto* f = new QLabel(m_footer);
        f->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        f->setObjectName(QStringLiteral("footer_%1").arg(c));
        m_footerLabels << f;
    }
    while (m_filterEditors.size() > columnCount()) {
        delete m_filterEditors.takeLast();
        delete m_footerLabels.takeLast();
    }
    placeRowEditors();
}

void Grid::placeRowEditors()
{
    QHeaderView* h = m_view->header();
    // Section positions count from the viewport, while the filter row and footer start at the
    // grid's left edge; x0 is the distance between the two.
    const int x0 = m_view->viewport()->mapTo(this, QPoint(0, 0)).x();
    for (int c = 0; c < m_filterEditors.size(); ++c) {
        const bool shown = !h->isSectionHidden(c);
        const int x = x0 + h->sectionViewportPosition(c);
        const int w = h->sectionSize(c);
        m_filterEditors[c]->setGeometry(x, 0, w, m_filterRow->height());
        m_filterEditors[c]->setVisible(shown);
        // The 4 pixels taken off keep right-aligned sums clear of the next column, and max() keeps
        // a very narrow column from getting a negative width.
        m_footerLabels[c]->setGeometry(x, 0, std::max(0, w - 4), m_footer->height());
        m_footerLabels[c]->setVisible(shown);
    }
    // A summary wider than its column takes the room of the empty footer
    // cells on its left.
    for (int c = 0; c < m_footerLabels.size(); ++c) {
        QLabel* f = m_footerLabels[c];
        // isVisibleTo() asks about the label itself, so the answer is right even while the footer
        // is hidden. Left-aligned counts are not widened.
        if (!f->isVisibleTo(m_footer) || f->text().isEmpty() || !(f->alignment() & Qt::AlignRight)) continue;
        // Example: a label at x 200 and 56 wide needs 100, so 44 are missing. An empty neighbour
        // starting at 120 lets the edge go there, max() below brings it back to 156, and the width
        // becomes 56 + 200 - 156 = 100.
        const int falta = f->sizeHint().width() - f->width();
        if (falta <= 0) continue;
        int esquerda = f->x();
        // Walks left in screen order until there is room enough. Hidden sections are passed over,
        // and a cell with text of its own ends the search, so a wide sum may still be cut short.
        for (int v = h->visualIndex(c) - 1; v >= 0 && esquerda > f->x() - falta; --v) {
            const int l = h->logicalIndex(v);
            if (h->isSectionHidden(l)) continue;
            if (l < m_footerLabels.size() && !m_footerLabels[l]->text().isEmpty()) break;
            esquerda = x0 + h->sectionViewportPosition(l);
        }
        esquerda = std::max(esquerda, f->x() - falta);
        f->setGeometry(esquerda, 0, f->width() + f->x() - esquerda, f->height());
        // The widened label now overlaps its empty neighbours and has to lie above them.
        f->raise();
    }
    m_empty->setGeometry(m_view->viewport()->rect());
}

QString Grid::footerText(int column) const
{
    return column >= 0 && column < m_footerLabels.size() ? m_footerLabels[column]->text() : QString();
}

// Fills the labels by a fixed precedence: a count first, then a split sum, then the column's own
// summary function, then a sum with a condition, then the plain sum. With the footer hidden the
// labels are cleared.
void Grid::refreshFooter()
{
    int linhas = 1;
    // Both sizes are checked because the labels follow the columns only in rebuildFilterEditors(),
    // after the model has changed.
    for (int c = 0; c < m_footerLabels.size() && c < columnCount(); ++c) {
        if (m_footerVisible && !column(c).footerCount.isEmpty()) {
            m_footerLabels[c]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            m_footerLabels[c]->setText(column(c).footerCount + QStringLiteral(": ") + QString::number(m_model->recordCount()));
            continue;
        }
        if (!m_footerVisible || !column(c).footerSum) {
            m_footerLabels[c]->clear();
            continue;
        }
        const QString mask = column(c).mask.isEmpty() ? QStringLiteral("#,##0.00") : column(c).mask;
        m_footerLabels[c]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Each pair of a value and a caption gives one line: the caption, then the sum of the rows
        // whose split field holds that value.
        if (!column(c).footerSplit.isEmpty()) {
            QStringList partes;
            for (const auto& [valor, legenda] : column(c).footerSplit)
                partes << legenda + QLatin1Char(' ') +
                              report::formatValue(m_model->columnSum(c, column(c).footerSplitField, valor), mask);
            m_footerLabels[c]->setText(partes.join(QLatin1Char('\n')));
            linhas = std::max(linhas, int(partes.size()));
            continue;
        }
        const GridColumn& gc = column(c);
        m_footerLabels[c]->setText(gc.summary ? gc.summary(m_model->columnValues(c))
                                   : report::formatValue(gc.sumWhereField.isEmpty() ? m_model->columnSum(c)
                                                                                   : m_model->columnSum(c, gc.sumWhereField, gc.sumWhereValue),
                                                         mask));
    }
    // One line per part of a split sum.
    const int altura = linhas > 1 ? linhas * m_footer->fontMetrics().height() + 4 : 20;
    if (m_footer->height() != altura) m_footer->setFixedHeight(altura);
    // Comes after the height change, since the labels take the footer's height, and after the
    // texts, since their widths decide which labels need more room.
    placeRowEditors();
}

// Shows the popup menu assigned to the grid. Without one, or on a plain grid, the event goes on to
// the usual handling.
bool Grid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_view->viewport() && event->type() == QEvent::ContextMenu && m_popup && !m_plain) {
        auto* e = static_cast<QContextMenuEvent*>(event);
        const QModelIndex at = m_view->indexAt(e->pos());
        // The row under the mouse becomes current before the menu opens, so actions that use the
        // current record work on the one clicked.
        if (at.isValid()) m_view->setCurrentIndex(at);
        // A menu can serve several grids; this property tells its handlers which one it was opened
        // on.
        m_popup->setProperty("lavrixGrid", QVariant::fromValue<QObject*>(this));
        m_popup->exec(e->globalPos());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void Grid::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeRowEditors();
}

// Layout text: one "[owner]" line, then one line per column and per filter:
//   Column=name|field|visible|position|width|sort|group|sum|alignment|caption
//   Filter=name|text
//   Options=groupbox|footer
QString Grid::layoutText(const QString& owner) const
{
    QStringList lines;
    lines << QStringLiteral("[%1]").arg(owner);
    for (int c = 0; c < columnCount(); ++c) {
        const GridColumn& col = column(c);
        // 0 stands for unsorted, 1 for ascending and 2 for descending. The group field further on
        // is the grouping level, or -1 for a column that is not grouped.
        const int sort = m_model->sortColumn() == c ? (m_model->sortOrder() == Qt::AscendingOrder ? 1 : 2) : 0;
        // A typical line is "Column=colValor|Valor|1|2|90|1|-1|1|D|Valor": visible, third place,
        // 90 wide, ascending, not grouped, with a sum. Line breaks in the caption become blanks,
        // because the reader splits the text by lines.
        lines << QStringLiteral("Column=%1|%2|%3|%4|%5|%6|%7|%8|%9|%10")
                     .arg(col.name, col.field)
                     .arg(col.visible ? 1 : 0)
                     .arg(position(c))
                     .arg(col.width)
                     .arg(sort)
                     .arg(m_model->grouping().indexOf(c))
                     .arg(col.footerSum ? 1 : 0)
                     .arg(col.alignment, QString(col.caption).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    }
    for (int c = 0; c < columnCount(); ++c)
        if (!m_model->filter(c).isEmpty())
            lines << QStringLiteral("Filter=%1|%2").arg(column(c).name, QString(m_model->filter(c)).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    lines << QStringLiteral("Options=%1|%2").arg(m_groupBoxVisible ? 1 : 0).arg(m_footerVisible ? 1 : 0);
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// Applies what concerns single columns while reading, but gathers positions, sort and groups until
// the end, when the columns named in the text exist. Lines of other kinds, such as the owner line,
// are passed over.
void Grid::applyLayoutText(const QString& text)
{
    struct Pos {
        int column, position;
    };
    std::vector<Pos> positions;
    QMap<int, int> groups;
    int sortColumn = -1;
    Qt::SortOrder sortOrder = Qt::AscendingOrder;
    for (const QString& raw : text.split(QLatin1Char('\n'))) {
        // Trimming also removes the carriage return of texts with Windows line ends.
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1String("Column="))) {
            const QStringList p = line.mid(7).split(QLatin1Char('|'));
            if (p.size() < 10) continue;
            // The caption comes last so that it may contain the separator itself; the pieces are
            // joined again here.
            const QString caption = p.mid(9).join(QLatin1Char('|'));
            int c = columnByName(p[0]);
            if (c < 0) {
                GridColumn col;
                col.name = p[0];
                col.field = p[1];
                col.caption = caption;
                col.type = m_model->fieldType(p[1]);
                if (!p[8].isEmpty()) col.alignment = p[8];
                c = addColumn(col);
            }
            const bool visible = p[2] == QLatin1String("1");
            const int width = p[4].toInt();
            const bool sum = p[7] == QLatin1String("1");
            // Captions and alignment are the user's column rows' to give;
            // the layout text only names them for columns it creates.
            updateColumn(c, [&](GridColumn& col) {
                col.visible = visible;
                // A width of 0, or one that is not a number, keeps the column's present width.
                if (width > 0) col.width = width;
                col.footerSum = sum;
            });
            positions.push_back({c, p[3].toInt()});
            if (p[5] == QLatin1String("1") || p[5] == QLatin1String("2")) {
                sortColumn = c;
                sortOrder = p[5] == QLatin1String("1") ? Qt::AscendingOrder : Qt::DescendingOrder;
            }
            // toInt() reads an empty text as 0, which would be the outermost level, so empty is
            // ruled out separately. The map sorts by level, which puts the groups in order
            // whatever the order of the lines.
            if (p[6].toInt() >= 0 && !p[6].isEmpty()) groups.insert(p[6].toInt(), c);
        } else if (line.startsWith(QLatin1String("Filter="))) {
            const QString rest = line.mid(7);
            // Splitting at the first bar leaves further bars to the filter text.
            const int bar = int(rest.indexOf(QLatin1Char('|')));
            if (bar < 0) continue;
            const int c = columnByName(rest.left(bar));
            if (c >= 0) setFilter(c, rest.mid(bar + 1));
        } else if (line.startsWith(QLatin1String("Options="))) {
            const QStringList p = line.mid(8).split(QLatin1Char('|'));
            if (p.size() >= 2) {
                setGroupBoxVisible(p[0] == QLatin1String("1"));
                setFooterVisible(p[1] == QLatin1String("1"));
            }
        }
    }
    // Going from left to right, a move shifts just the columns to its right and leaves those
    // already placed. With A, B, C meant for 2, 0, 1: B moves to 0 (B A C), C to 1 (B C A), and A
    // is then at 2.
    std::sort(positions.begin(), positions.end(), [](const Pos& a, const Pos& b) { return a.position < b.position; });
    for (const Pos& p : positions) moveColumn(p.column, p.position);
    // Without a sorted column in the text this is -1 and removes the present order; the grouping
    // is likewise replaced, even by none.
    setSort(sortColumn, sortOrder);
    setGrouping(groups.values());
    refreshFooter();
}

// Takes a copy of the columns and of their order on screen. Call it once the designed columns are
// in place and before a layout is applied, as restoreDesign() returns to this state.
void Grid::rememberDesign()
{
    m_design = m_model->columns();
    m_designOrder = columnsInPositionOrder();
}

// Does nothing until rememberDesign() has stored at least one column. Designed columns that were
// removed in the meantime are not created again.
void Grid::restoreDesign()
{
    if (m_design.empty()) return;
    // Columns added at run time go; designed ones take their settings back.
    for (int c = columnCount() - 1; c >= 0; --c) {
        const QString name = column(c).name;
        const bool designed = std::any_of(m_design.begin(), m_design.end(),
                                          [&](const GridColumn& d) { return d.name == name; });
        if (!designed) removeColumn(c);
    }
    for (const GridColumn& d : m_design) {
        const int c = columnByName(d.name);
        if (c >= 0) updateColumn(c, [&](GridColumn& col) { col = d; });
    }
    int pos = 0;
    for (int logical : m_designOrder) {
        // The stored order refers to indexes in m_design, which may differ from today's after
        // removals, so columns are matched by name. An order of 2, 0, 1 over a, b, c puts them
        // back as c, a, b.
        const QString name = logical < int(m_design.size()) ? m_design[size_t(logical)].name : QString();
        const int c = columnByName(name);
        // The position advances for found columns alone, so a missing one leaves no gap.
        if (c >= 0) moveColumn(c, pos++);
    }
    m_model->clearFilters();
    for (QLineEdit* e : m_filterEditors) e->clear();
    setSort(-1, Qt::AscendingOrder);
    setGrouping({});
}

} // namespace lavrix::ui_common
