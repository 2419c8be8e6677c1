/*
 * Presents a source model as the tree of nodes a grid shows, with filters, one sort column and
 * grouping applied. Each rebuild throws the old tree away and walks the source in buildTree, which
 * filters, then sorts, then groups the records. Record nodes keep only an index into the source,
 * so cell values are read from it on demand. Source signals connected in setSourceModel and the
 * filter, sort and grouping setters lead back to that rebuild. The column, filter, exact-match and
 * source-column lists run parallel by column position and must change together, while unbound
 * values are kept apart by column name and source row number.
 */
#include "ui_common/grids/gridmodel.h"

#include "platform/dataset/recordsetmodel.h"
#include "platform/db/sqltext.h"
#include "platform/money/currency.h"
#include "platform/report/datasource.h"
#include "platform/report/format.h"

#include <QDate>
#include <QDateTime>
#include <QFont>
#include <algorithm>
#include <functional>

namespace lavrix::ui_common {

// Three-way comparison shared by sorting, grouping and the page append. The pairs are tried from
// the most exact kind to the loosest, so the order of the tests matters: two money values first,
// then mixed numbers, then dates, and text for whatever is left.
int compareValues(const QVariant& a, const QVariant& b)
{
    const bool an = !a.isValid() || a.isNull(), bn = !b.isValid() || b.isNull();
    // Nulls rank below every value and equal each other: they come first in ascending order, last
    // in descending order, and form a single group.
    if (an || bn) return an == bn ? 0 : (an ? -1 : 1);
    const QMetaType money = QMetaType::fromType<Currency>();
    // Two money values are compared in their own type, without a detour through double and its
    // rounding.
    if (a.metaType() == money && b.metaType() == money) {
        const auto x = a.value<Currency>(), y = b.value<Currency>();
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    if (report::isNumeric(a) && report::isNumeric(b)) {
        const double x = a.metaType() == money ? a.value<Currency>().toDouble() : a.toDouble();
        const double y = b.metaType() == money ? b.value<Currency>().toDouble() : b.toDouble();
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    // A plain date converts to the start of its day, so it equals a date-time at midnight and
    // ranks before any later hour of the same day.
    if ((a.typeId() == QMetaType::QDate || a.typeId() == QMetaType::QDateTime)
        && (b.typeId() == QMetaType::QDate || b.typeId() == QMetaType::QDateTime)) {
        const QDateTime x = a.toDateTime(), y = b.toDateTime();
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    const int c = QString::compare(db::fold(a.toString()), db::fold(b.toString()));
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// The root exists from the start, so an invalid index resolves to a node even before a source is
// set.
GridModel::GridModel(QObject* parent) : QAbstractItemModel(parent), m_root(std::make_unique<Node>()) {}

// Drops the connections to the previous source first, or its signals would still rebuild this
// model. A null model is allowed and leaves an empty tree.
void GridModel::setSourceModel(QAbstractItemModel* model)
{
    for (const auto& c : m_connections) disconnect(c);
    m_connections.clear();
    m_source = model;
    m_unbound.clear();
    if (model) {
        // Serves header changes: the columns may map to other source positions, but row numbers
        // still hold, so the unbound values stay.
        auto again = [this] { rebuild(); };
        // Unbound values belong to the rows they were given for.
        auto rowsChanged = [this] {
            // The values are keyed by row number. After row 3 is removed, the old row 4 would take
            // over the mark of row 3.
            m_unbound.clear();
            rebuild();
        };
        m_connections << connect(model, &QAbstractItemModel::modelReset, this, rowsChanged)
                      << connect(model, &QAbstractItemModel::rowsInserted, this,
                                 [this, rowsChanged](const QModelIndex& parent, int first, int last) {
                                     // A page read below the rows keeps their marks.
                                     const auto* rs = qobject_cast<const db::RecordSetModel*>(m_source);
                                     if (rs && rs->appendingPage() && !parent.isValid()) appendRecords(first, last);
                                     else rowsChanged();
                                 })
                      << connect(model, &QAbstractItemModel::rowsRemoved, this, rowsChanged)
                      << connect(model, &QAbstractItemModel::rowsMoved, this, rowsChanged)
                      << connect(model, &QAbstractItemModel::layoutChanged, this, rowsChanged)
                      << connect(model, &QAbstractItemModel::headerDataChanged, this, again)
                      << connect(model, &QAbstractItemModel::dataChanged, this,
                                 [this] {
                                     // A changed value is only announced for repainting. The rows
                                     // are not filtered, sorted or grouped again until the next
                                     // rebuild.
                                     if (rowCount() > 0 && columnCount() > 0)
                                         emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
                                 });
    }
    rebuild();
}

void GridModel::setTree(bool tree)
{
    m_tree = tree;
    rebuild();
}

// Keeps one source position per column, -1 for an unbound column or a field the source lacks, so
// that reading a cell needs no search by name.
void GridModel::refreshSourceColumns()
{
    m_sourceColumns.clear();
    for (const GridColumn& c : m_columns) m_sourceColumns.push_back(sourceColumn(c.field));
}

int GridModel::sourceColumn(const QString& field) const
{
    if (!m_source || field.isEmpty()) return -1;
    for (int c = 0; c < m_source->columnCount(); ++c)
        if (report::modelFieldName(m_source, c).compare(field, Qt::CaseInsensitive) == 0) return c;
    return -1;
}

QStringList GridModel::sourceFields() const
{
    QStringList out;
    if (m_source)
        for (int c = 0; c < m_source->columnCount(); ++c) out << report::modelFieldName(m_source, c);
    return out;
}

// Derives the type from the first non-null value among the first 50 rows, since that one value
// decides. Two nulls followed by a double give Float; nothing but nulls, or an unknown field,
// gives Text. A text of 300 characters gives Memo, one of 255 still Text.
ValueType GridModel::fieldType(const QString& field) const
{
    const int c = sourceColumn(field);
    if (c < 0) return ValueType::Text;
    const int rows = std::min(m_source->rowCount(), 50);
    for (int r = 0; r < rows; ++r) {
        const QVariant v = m_source->data(m_source->index(r, c), Qt::EditRole);
        if (!v.isValid() || v.isNull()) continue;
        // Tested ahead of the switch because a custom type gets its id at run time and cannot be a
        // case label.
        if (v.metaType() == QMetaType::fromType<Currency>()) return ValueType::Currency;
        switch (v.typeId()) {
        case QMetaType::Bool: return ValueType::Boolean;
        case QMetaType::QDate:
        case QMetaType::QDateTime: return ValueType::DateTime;
        case QMetaType::Double:
        case QMetaType::Float: return ValueType::Float;
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong:
        case QMetaType::Short: return ValueType::Integer;
        default: return v.toString().size() > 255 ? ValueType::Memo : ValueType::Text;
        }
    }
    return ValueType::Text;
}

// Needs no rebuild: the new column has an empty filter and takes no part in the sort or grouping,
// so the set of rows stays the same.
void GridModel::addColumn(const GridColumn& c)
{
    const int n = int(m_columns.size());
    beginInsertColumns({}, n, n);
    m_columns.push_back(c);
    m_filters.emplace_back();
    m_exact.push_back(false);
    // Must come before the end of the insertion, when views may start reading cells of the new
    // column.
    refreshSourceColumns();
    endInsertColumns();
}

void GridModel::removeColumn(int i)
{
    if (i < 0 || i >= int(m_columns.size())) return;
    beginRemoveColumns({}, i, i);
    m_columns.erase(m_columns.begin() + i);
    m_filters.erase(m_filters.begin() + i);
    m_exact.erase(m_exact.begin() + i);
    // The removed column leaves the grouping before the others shift. With column 2 removed, {1,
    // 2, 4} becomes {1, 3}; shifting first would turn a 3 into a 2 and then delete it as well.
    m_grouping.removeAll(i);
    for (int& g : m_grouping)
        if (g > i) --g;
    if (m_sortColumn == i) m_sortColumn = -1;
    else if (m_sortColumn > i) --m_sortColumn;
    refreshSourceColumns();
    endRemoveColumns();
    // The removed column may have filtered, sorted or grouped the rows, so they are worked out
    // again.
    rebuild();
}

// Filters, grouping and sort refer to column positions, which mean nothing in the new list, so all
// are reset. Unbound values survive because they are kept by column name.
void GridModel::setColumns(std::vector<GridColumn> columns)
{
    beginResetModel();
    m_columns = std::move(columns);
    m_filters.assign(m_columns.size(), QString());
    m_exact.assign(m_columns.size(), false);
    m_grouping.clear();
    m_sortColumn = -1;
    endResetModel();
    rebuild();
}

// Announces the new header and cells but does not rebuild, so a changed field or mask does not
// filter or sort the rows again by itself.
void GridModel::columnChanged(int i)
{
    // Only column i changed: its source alone is looked up again (a screen
    // that sets up its columns one by one would otherwise look every column
    // up for each of them).
    if (i >= 0 && i < int(m_columns.size()) && m_sourceColumns.size() == m_columns.size())
        m_sourceColumns[size_t(i)] = sourceColumn(m_columns[size_t(i)].field);
    else
        refreshSourceColumns();
    emit headerDataChanged(Qt::Horizontal, i, i);
    if (rowCount() > 0) emit dataChanged(index(0, i), index(rowCount() - 1, i));
}

void GridModel::setFilter(int column, const QString& text, bool exact)
{
    if (column < 0 || column >= int(m_filters.size())) return;
    // Setting the same filter again must not cost a rebuild, which would also reset the view.
    if (m_filters[size_t(column)] == text && m_exact[size_t(column)] == exact) return;
    // Pages arriving here are still tested against the old filter; the rebuild below then applies
    // the new one to all rows at once.
    if (!text.isEmpty()) fetchAll(); // a filter over the whole list, not the pages read so far
    m_filters[size_t(column)] = text;
    m_exact[size_t(column)] = exact;
    rebuild();
}

QString GridModel::filter(int column) const
{
    return column >= 0 && column < int(m_filters.size()) ? m_filters[size_t(column)] : QString();
}

void GridModel::clearFilters()
{
    m_filters.assign(m_columns.size(), QString());
    m_exact.assign(m_columns.size(), false);
    rebuild();
}

// Sorts the rows read so far without fetching the rest; later pages are fitted in by
// appendRecords. A column of -1 returns to the order of the source.
void GridModel::setSort(int column, Qt::SortOrder order)
{
    m_sortColumn = column;
    m_sortOrder = order;
    rebuild();
}

void GridModel::sort(int column, Qt::SortOrder order) { setSort(column, order); }

bool GridModel::canFetchMoreRecords() const { return m_source && m_source->canFetchMore({}); }

void GridModel::fetchMoreRecords()
{
    if (canFetchMoreRecords()) m_source->fetchMore({});
}

// A record set model is told to load everything through its record set. Any other source is asked
// page by page until it has no more.
void GridModel::fetchAll()
{
    if (!canFetchMoreRecords()) return;
    if (auto* rs = qobject_cast<db::RecordSetModel*>(m_source)) {
        if (rs->recordSet()) rs->recordSet()->fetchAll();
        return;
    }
    while (canFetchMoreRecords()) {
        const int antes = m_source->rowCount();
        m_source->fetchMore({});
        // Without this exit, a source that keeps reporting more rows but delivers none would loop
        // forever.
        if (m_source->rowCount() == antes) break; // a source that gives nothing more
    }
}

void GridModel::setGrouping(const QList<int>& columns)
{
    // Group counts and sums must cover the whole list, so the remaining pages are read first.
    if (!columns.isEmpty()) fetchAll();
    m_grouping = columns;
    rebuild();
}

// Reads a cell of a record given by an index in any of its columns, because the sibling call moves
// to the right one. Unbound columns take their value from the stored marks and ignore the role.
QVariant GridModel::sourceValue(const QModelIndex& source, int column, int role) const
{
    if (!m_source || column < 0 || column >= int(m_sourceColumns.size())) return {};
    if (m_columns[size_t(column)].field.isEmpty()) return unboundValue(source, column);
    const int sc = m_sourceColumns[size_t(column)];
    if (sc < 0) return {};
    return source.sibling(source.row(), sc).data(role);
}

// The mask comes from the column, else from the field's display format, else "#,##0.00" for money.
// Filters and sorting by display text use this same text, so they follow what the user reads
// rather than the raw value.
QString GridModel::displayText(int column, const QVariant& value) const
{
    const GridColumn& c = m_columns[size_t(column)];
    QString mask = c.mask;
    // A column without a mask of its own shows its field's display format.
    if (const auto* records = qobject_cast<const db::RecordSetModel*>(m_source.data()); mask.isEmpty() && records)
        if (const db::Field* f = records->fieldAt(m_sourceColumns[size_t(column)])) mask = f->displayFormat();
    if (mask.isEmpty() && (c.type == ValueType::Currency || value.metaType() == QMetaType::fromType<Currency>()))
        mask = QStringLiteral("#,##0.00");
    return report::formatValue(value, mask);
}

// A record must satisfy every non-empty filter. The filter "ana" accepts "mariana" as a partial
// match, but as an exact one it needs the whole text, apart from surrounding spaces.
bool GridModel::passes(const QModelIndex& source) const
{
    for (size_t i = 0; i < m_filters.size(); ++i) {
        if (m_filters[i].isEmpty()) continue;
        const QString text = db::fold(displayText(int(i), sourceValue(source, int(i))));
        const QString wanted = db::fold(m_filters[i]);
        if (m_exact[i] ? text.trimmed() != wanted.trimmed() : !text.contains(wanted)) return false;
    }
    return true;
}

void GridModel::sortNodes(std::vector<std::unique_ptr<Node>>& nodes)
{
    if (m_sortColumn < 0 || m_sortColumn >= int(m_columns.size())) return;
    const bool byText = m_columns[size_t(m_sortColumn)].sortByDisplayText;
    const int col = m_sortColumn;
    // Keys are read once per row up front, so the comparisons do not go back to the source or
    // format text again.
    std::vector<QVariant> keys(nodes.size());
    for (size_t i = 0; i < nodes.size(); ++i) {
        // For the duration of the sort the node's row holds its old position, which links it to
        // its key while the nodes move. The number is stale afterwards, until index() sets it
        // again.
        nodes[i]->row = int(i);
        const QVariant v = sourceValue(nodes[i]->source, col);
        keys[i] = byText ? QVariant(displayText(col, v)) : v;
    }
    const bool desc = m_sortOrder == Qt::DescendingOrder;
    // Equal keys keep their previous order in both directions, because descending flips the test
    // instead of reversing the result.
    std::stable_sort(nodes.begin(), nodes.end(), [&](const auto& a, const auto& b) {
        const int c = compareValues(keys[size_t(a->row)], keys[size_t(b->row)]);
        return desc ? c > 0 : c < 0;
    });
}

// Splits the records by the grouping column of this level and calls itself for each group. With
// grouping {2, 0}, level 0 splits by column 2, level 1 by column 0, and level 2 is past the end,
// so the records themselves are attached there.
void GridModel::groupRecords(Node* node, std::vector<std::unique_ptr<Node>> records, int level)
{
    if (level >= m_grouping.size()) {
        for (auto& r : records) {
            r->parent = node;
            node->children.push_back(std::move(r));
        }
        node->records = int(node->children.size());
        return;
    }
    const int col = m_grouping[level];
    // Groups in the order of their values (ascending), records keep their order.
    std::vector<std::pair<QVariant, std::vector<std::unique_ptr<Node>>>> groups;
    std::vector<QVariant> values;
    for (auto& r : records) {
        const QVariant v = sourceValue(r->source, col);
        // Values that compare as equal share a group, which shows the first one met. The search is
        // linear, so its cost grows with records times distinct values.
        auto it = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return compareValues(g.first, v) == 0; });
        if (it == groups.end()) {
            groups.emplace_back(v, std::vector<std::unique_ptr<Node>>());
            it = groups.end() - 1;
        }
        it->second.push_back(std::move(r));
    }
    std::stable_sort(groups.begin(), groups.end(),
                     [](const auto& a, const auto& b) { return compareValues(a.first, b.first) < 0; });
    for (auto& [value, members] : groups) {
        auto g = std::make_unique<Node>();
        g->parent = node;
        g->group = true;
        g->groupValue = value;
        g->groupColumn = col;
        groupRecords(g.get(), std::move(members), level + 1);
        g->records = 0;
        for (const auto& ch : g->children) g->records += ch->group ? ch->records : 1;
        node->children.push_back(std::move(g));
    }
    node->records = 0;
    // Counts records, not child nodes: two subgroups of 3 and 2 records give 5.
    for (const auto& ch : node->children) node->records += ch->group ? ch->records : 1;
}

void GridModel::buildTree(Node* into, const QModelIndex& sourceParent)
{
    const int rows = m_source->rowCount(sourceParent);
    std::vector<std::unique_ptr<Node>> kept;
    for (int r = 0; r < rows; ++r) {
        auto n = std::make_unique<Node>();
        n->source = m_source->index(r, 0, sourceParent);
        // Children come first, because a parent that fails the filter is still kept when something
        // below it passes; otherwise the match would have no place in the tree.
        if (m_tree) buildTree(n.get(), n->source);
        if (passes(n->source) || !n->children.empty()) {
            n->parent = into;
            kept.push_back(std::move(n));
        }
    }
    // Sorting before grouping is what gives the records their order inside each group.
    sortNodes(kept);
    m_recordCount += int(kept.size());
    // Grouping is ignored in tree mode, where the source's own hierarchy fills the levels.
    if (!m_tree && !m_grouping.isEmpty()) {
        groupRecords(into, std::move(kept), 0);
    } else {
        into->children = std::move(kept);
    }
}

void GridModel::appendRecords(int first, int last)
{
    // Rows of a page sort after the rows shown when the list comes in the
    // grid's order: added below them, the view keeps its current row and
    // scroll. Otherwise (groups, a tree, another order) the whole is rebuilt.
    if (m_tree || !m_grouping.isEmpty()) {
        rebuild();
        return;
    }
    std::vector<std::unique_ptr<Node>> novos;
    for (int r = first; r <= last; ++r) {
        auto n = std::make_unique<Node>();
        n->source = m_source->index(r, 0);
        if (!passes(n->source)) continue;
        n->parent = m_root.get();
        novos.push_back(std::move(n));
    }
    // With no row left there is nothing to announce, and the insertion range below would end
    // before it began.
    if (novos.empty()) return;
    sortNodes(novos);
    std::vector<std::unique_ptr<Node>>& linhas = m_root->children;
    if (m_sortColumn >= 0 && m_sortColumn < int(m_columns.size()) && !linhas.empty()) {
        const bool porTexto = m_columns[size_t(m_sortColumn)].sortByDisplayText;
        const auto chave = [&](const Node& n) {
            const QVariant v = sourceValue(n.source, m_sortColumn);
            return porTexto ? QVariant(displayText(m_sortColumn, v)) : v;
        };
        // Both lists are sorted, so comparing the last shown row with the first new one is enough.
        // Ascending with 40 shown last, a page of 50 and 35 sorts to 35 first, which belongs
        // higher up and forces a rebuild; a page starting at 40 or more is appended.
        const int c = compareValues(chave(*linhas.back()), chave(*novos.front()));
        if (m_sortOrder == Qt::DescendingOrder ? c < 0 : c > 0) {
            rebuild();
            return;
        }
    }
    const int inicio = int(linhas.size());
    // The end of the range is inclusive: 100 rows shown and 50 new ones announce rows 100 to 149.
    beginInsertRows({}, inicio, inicio + int(novos.size()) - 1);
    m_recordCount += int(novos.size());
    for (auto& n : novos) linhas.push_back(std::move(n));
    endInsertRows();
}

// Indexes handed out carry raw pointers to the nodes, so the tree may be replaced only inside a
// model reset, which makes views drop the old indexes. The source columns are refreshed first
// because filtering and sorting read through them.
void GridModel::rebuild()
{
    beginResetModel();
    refreshSourceColumns();
    m_root = std::make_unique<Node>();
    m_recordCount = 0;
    if (m_source) buildTree(m_root.get(), {});
    endResetModel();
}

GridModel::Node* GridModel::nodeOf(const QModelIndex& index) const
{
    return index.isValid() ? static_cast<Node*>(index.internalPointer()) : m_root.get();
}

QModelIndex GridModel::index(int row, int column, const QModelIndex& parent) const
{
    Node* p = nodeOf(parent);
    if (!p || row < 0 || row >= int(p->children.size()) || column < 0 || column >= columnCount()) return {};
    Node* n = p->children[size_t(row)].get();
    // Sorting left the earlier position here, so the real one is stored whenever an index is made.
    n->row = row;
    return createIndex(row, column, n);
}

QModelIndex GridModel::parent(const QModelIndex& child) const
{
    if (!child.isValid()) return {};
    Node* n = static_cast<Node*>(child.internalPointer());
    Node* p = n->parent;
    if (!p || p == m_root.get()) return {};
    Node* gp = p->parent ? p->parent : m_root.get();
    int row = 0;
    // The parent's position is searched among its siblings because its stored row may still be the
    // one from before the sort.
    for (size_t i = 0; i < gp->children.size(); ++i)
        if (gp->children[i].get() == p) row = int(i);
    return createIndex(row, 0, p);
}

int GridModel::rowCount(const QModelIndex& parent) const
{
    // By Qt's convention only cells of column 0 have children; the other columns of a row report
    // none.
    if (parent.isValid() && parent.column() != 0) return 0;
    Node* n = nodeOf(parent);
    return n ? int(n->children.size()) : 0;
}

int GridModel::columnCount(const QModelIndex&) const { return int(m_columns.size()); }

bool GridModel::isGroup(const QModelIndex& index) const
{
    return index.isValid() && nodeOf(index)->group;
}

// The result points at column 0 of the source record, whatever column was asked for. A group row
// has no record and gives an invalid index.
QModelIndex GridModel::sourceIndex(const QModelIndex& index) const
{
    if (!index.isValid()) return {};
    Node* n = nodeOf(index);
    return n->group ? QModelIndex() : QModelIndex(n->source);
}

// Searches the whole tree depth first, comparing at column 0 because the nodes hold such indexes.
// A record hidden by a filter gives an invalid index.
QModelIndex GridModel::indexOfSource(const QModelIndex& source) const
{
    if (!source.isValid() || !m_root) return {};
    const QModelIndex wanted = source.sibling(source.row(), 0);
    std::function<QModelIndex(Node*)> walk = [&](Node* node) -> QModelIndex {
        for (size_t i = 0; i < node->children.size(); ++i) {
            Node* ch = node->children[i].get();
            if (!ch->group && QModelIndex(ch->source) == wanted) return createIndex(int(i), 0, ch);
            const QModelIndex found = walk(ch);
            if (found.isValid()) return found;
        }
        return {};
    };
    return walk(m_root.get());
}

QVariant GridModel::recordValue(const QModelIndex& index) const
{
    if (!index.isValid()) return {};
    Node* n = nodeOf(index);
    if (n->group) return {};
    return sourceValue(n->source, index.column());
}

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) return {};
    Node* n = nodeOf(index);
    const GridColumn& c = m_columns[size_t(index.column())];
    if (n->group) {
        if (role == IsGroupRole) return true;
        if (role == GroupValueRole) return n->groupValue;
        if (role == Qt::DisplayRole) {
            // Column 0 of a group row carries the caption, value and record count even if that
            // column is summed; the sums appear in the others.
            if (index.column() == 0 || !(c.footerSum || c.groupSum)) {
                if (index.column() != 0) return {};
                const GridColumn& gc = m_columns[size_t(n->groupColumn)];
                return QStringLiteral("%1 : %2 (%3)")
                    .arg(gc.caption, displayText(n->groupColumn, n->groupValue))
                    .arg(n->records);
            }
            // Group sums of the summed columns.
            QModelIndexList recs;
            collect(n, recs);
            // The condition narrows the group's records before either kind of total is taken, so a
            // custom summary also receives only the matching ones.
            if (const int k = c.sumWhereField.isEmpty() ? -1 : sourceColumn(c.sumWhereField); k >= 0)
                recs.removeIf([&](const QModelIndex& r) {
                    return r.sibling(r.row(), k).data(Qt::EditRole).toString().trimmed().compare(c.sumWhereValue, Qt::CaseInsensitive) != 0;
                });
            if (c.summary) {
                QVariantList values;
                for (const QModelIndex& r : recs) values << sourceValue(r, index.column());
                return c.summary(values);
            }
            Currency money;
            double number = 0;
            bool isMoney = false;
            for (const QModelIndex& r : recs) {
                // Money is added in its own type and plain numbers apart, joined at the end. One
                // money value makes the total money: 10.00 in money and a double of 2.5 give
                // 12.50. Text that is no number adds 0.
                const QVariant v = sourceValue(r, index.column());
                if (v.metaType() == QMetaType::fromType<Currency>()) {
                    isMoney = true;
                    money += v.value<Currency>();
                } else number += v.toDouble();
            }
            return report::formatValue(isMoney ? QVariant::fromValue(money + Currency::fromDouble(number)) : QVariant(number),
                                       c.mask.isEmpty() ? QStringLiteral("#,##0.00") : c.mask);
        }
        if (role == Qt::FontRole) {
            QFont f;
            f.setBold(true);
            return f;
        }
        return {};
    }
    switch (role) {
    case Qt::DisplayRole: {
        const QVariant v = sourceValue(n->source, index.column());
        // A boolean cell shows its check box alone, without a text beside it.
        if (c.type == ValueType::Boolean) return {};
        return displayText(index.column(), v);
    }
    case Qt::EditRole: return sourceValue(n->source, index.column());
    case Qt::CheckStateRole:
        if (c.type == ValueType::Boolean) {
            const QVariant v = sourceValue(n->source, index.column());
            return v.toBool() && !v.isNull() ? Qt::Checked : Qt::Unchecked;
        }
        return {};
    case Qt::TextAlignmentRole:
        if (c.alignment == QLatin1String("C")) return int(Qt::AlignCenter);
        if (c.alignment == QLatin1String("D")) return int(Qt::AlignRight | Qt::AlignVCenter);
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    case SourceRowRole: return n->source.row();
    case IsGroupRole: return false;
    default: return {};
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation o, int role) const
{
    if (o != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
    const GridColumn& c = m_columns[size_t(section)];
    if (role == Qt::DisplayRole) return c.caption;
    if (role == Qt::UserRole) return c.field;
    if (role == Qt::TextAlignmentRole) {
        if (c.alignment == QLatin1String("C")) return int(Qt::AlignCenter);
        if (c.alignment == QLatin1String("D")) return int(Qt::AlignRight | Qt::AlignVCenter);
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    }
    return {};
}

// Only unbound, writable boolean cells on record rows can be ticked. A bound boolean shows a check
// box that stays fixed, and setData relies on this flag to refuse it.
Qt::ItemFlags GridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const GridColumn& c = m_columns[size_t(index.column())];
    if (c.field.isEmpty() && c.type == ValueType::Boolean && !c.readOnly && !isGroup(index)) f |= Qt::ItemIsUserCheckable;
    return f;
}

QVariant GridModel::unboundValue(const QModelIndex& sourceRecord, int column) const
{
    if (column < 0 || column >= int(m_columns.size()) || !sourceRecord.isValid()) return {};
    const auto it = m_unbound.constFind(m_columns[size_t(column)].name);
    return it == m_unbound.cend() ? QVariant() : it->value(sourceRecord.row());
}

// The value is stored even when a filter hides the record, so it is there once the row shows
// again; only a visible row is announced.
void GridModel::setUnboundValue(const QModelIndex& sourceRecord, int column, const QVariant& value)
{
    if (column < 0 || column >= int(m_columns.size()) || !sourceRecord.isValid()) return;
    if (!m_columns[size_t(column)].field.isEmpty()) return;
    m_unbound[m_columns[size_t(column)].name][sourceRecord.row()] = value;
    const QModelIndex shown = indexOfSource(sourceRecord);
    if (shown.isValid()) {
        const QModelIndex cell = index(shown.row(), column, shown.parent());
        emit dataChanged(cell, cell);
    }
}

void GridModel::setUnboundValues(int column, const QModelIndexList& sourceRecords, const QVariant& value)
{
    if (column < 0 || column >= int(m_columns.size()) || !m_columns[size_t(column)].field.isEmpty()) return;
    QHash<int, QVariant>& values = m_unbound[m_columns[size_t(column)].name];
    for (const QModelIndex& r : sourceRecords)
        if (r.isValid()) values[r.row()] = value;
    // One signal covers the whole batch, which avoids a tree search for each record as in
    // setUnboundValue.
    if (rowCount() > 0) emit dataChanged(index(0, column), index(rowCount() - 1, column));
}

void GridModel::clearUnboundValues(int column)
{
    if (column < 0 || column >= int(m_columns.size())) return;
    m_unbound.remove(m_columns[size_t(column)].name);
    if (rowCount() > 0) emit dataChanged(index(0, column), index(rowCount() - 1, column));
}

// Accepts check state changes only. Any state other than Checked, a partial one included, is
// stored as false.
bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::CheckStateRole || !(flags(index) & Qt::ItemIsUserCheckable)) return false;
    const QModelIndex source = sourceIndex(index);
    if (!source.isValid()) return false;
    setUnboundValue(source, index.column(), value.toInt() == Qt::Checked);
    // Raised only on this path, so marks set from code through the unbound setters do not report
    // an edit.
    emit checkCellEdited(index);
    return true;
}

// Walks the nodes in display order. Groups contribute their records but not themselves; in a tree,
// a record is followed by its descendants. Filtered records have no node and so are left out.
void GridModel::collect(const Node* node, QModelIndexList& out) const
{
    for (const auto& ch : node->children) {
        if (ch->group) collect(ch.get(), out);
        else {
            out << QModelIndex(ch->source);
            if (m_tree) collect(ch.get(), out);
        }
    }
}

QModelIndexList GridModel::recordIndexes() const
{
    // Source indexes of the records, in display order.
    QModelIndexList out;
    collect(m_root.get(), out);
    return out;
}

QVariantList GridModel::columnValues(int column) const
{
    QVariantList values;
    for (const QModelIndex& r : recordIndexes()) values << sourceValue(r, column);
    return values;
}

QVariant GridModel::columnSum(int column) const { return columnSum(column, {}, {}); }

QVariant GridModel::columnSum(int column, const QString& field, const QString& value) const
{
    const int key = field.isEmpty() ? -1 : sourceColumn(field);
    // An unknown condition field gives an empty result instead of 0, so the caller can tell it
    // from a real total of zero.
    if (!field.isEmpty() && key < 0) return {};
    Currency money;
    double number = 0;
    bool isMoney = false;
    for (const QModelIndex& r : recordIndexes()) {
        if (key >= 0 && r.sibling(r.row(), key).data(Qt::EditRole).toString().trimmed().compare(value, Qt::CaseInsensitive) != 0)
            continue;
        const QVariant v = sourceValue(r, column);
        if (v.metaType() == QMetaType::fromType<Currency>()) {
            isMoney = true;
            money += v.value<Currency>();
        } else if (report::isNumeric(v)) number += v.toDouble();
    }
    if (isMoney) return QVariant::fromValue(money + Currency::fromDouble(number));
    // Without any money value the total is a plain double, 0 when no record counts.
    return number;
}

} // namespace lavrix::ui_common
