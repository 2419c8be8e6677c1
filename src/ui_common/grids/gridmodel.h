#pragma once
// The model behind a Grid: the columns the grid shows (bound to the source
// model's fields by name), with the filter row's conditions, sorting and
// grouping applied. Works over a flat source (a record set's table model)
// or a tree (a tree list).
#include <QAbstractItemModel>
#include <QHash>
#include <QPointer>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace lavrix::ui_common {

enum class ValueType { Text, Memo, DateTime, Currency, Boolean, Float, Integer };

struct GridColumn {
    QString name;        // component name
    QString field;       // bound field of the source model; empty: unbound
    QString caption;
    int width = 64;
    QString alignment = QStringLiteral("E"); // "E" left, "D" right, "C" centre
    ValueType type = ValueType::Text;
    bool typeSet = false;  // an editor was chosen for the column
    bool visible = true;
    bool readOnly = true;
    bool sortByDisplayText = false;
    bool footerSum = false;
    bool groupSum = false; // summed in the group rows (footer sums always are)
    QString footerCount;   // not empty: the footer shows it and the count of records shown
    int tag = 0;
    QString mask;          // display mask (amounts "#,##0.00")
    // The line of a banded grid's row the column sits on: 0 the first, 1 the
    // second (a row of two lines while any column sits on it).
    int line = 0;
    bool bold = false;     // the records' values in bold
    // When set, the footer and group cells of a summed column show its text
    // over the values of the records (sums of "hh:mm" texts, for instance).
    std::function<QString(const QVariantList& values)> summary;
    // When set, the footer sums the column apart by the value of this field
    // of the records, one line per part: the part's label and its sum
    // (receipts and payments of a list of both, for instance).
    // When set, the footer and group sums take only the records whose field
    // holds this value (the leaf rows of a list that also holds their subtotals).
    QString sumWhereField;
    QString sumWhereValue;
    QString footerSplitField;
    QList<std::pair<QString, QString>> footerSplit; // (field value, label)
};

class GridModel : public QAbstractItemModel {
    Q_OBJECT
public:
    enum Roles { IsGroupRole = Qt::UserRole + 0x4c10, GroupValueRole, SourceRowRole };

    explicit GridModel(QObject* parent = nullptr);

    void setSourceModel(QAbstractItemModel* model);
    QAbstractItemModel* sourceModel() const { return m_source; }
    void setTree(bool tree);
    bool isTree() const { return m_tree; }

    const std::vector<GridColumn>& columns() const { return m_columns; }
    GridColumn& column(int i) { return m_columns[size_t(i)]; }
    void addColumn(const GridColumn& c);
    void removeColumn(int i);
    void setColumns(std::vector<GridColumn> columns);
    void columnChanged(int i); // after editing column(i)

    // The source column of a field (case-insensitive), -1 when none.
    int sourceColumn(const QString& field) const;
    QStringList sourceFields() const;
    // The type of a source field, from its values.
    ValueType fieldType(const QString& field) const;

    // Keeps the records whose shown text contains the text (case and accents
    // ignored), or, exact, equals it.
    void setFilter(int column, const QString& text, bool exact = false);
    QString filter(int column) const;
    void clearFilters();
    void setSort(int column, Qt::SortOrder order);
    int sortColumn() const { return m_sortColumn; }
    Qt::SortOrder sortOrder() const { return m_sortOrder; }
    void setGrouping(const QList<int>& columns);
    const QList<int>& grouping() const { return m_grouping; }

    // The raw value of a column for a record (an index of this model).
    QVariant recordValue(const QModelIndex& index) const;
    // The raw value of a column for a record given by its source index (as
    // recordIndexes() lists them).
    QVariant value(const QModelIndex& sourceRecord, int column) const { return sourceValue(sourceRecord, column); }
    bool isGroup(const QModelIndex& index) const;
    // The source index (column 0) of a record of this model; invalid for a group.
    QModelIndex sourceIndex(const QModelIndex& index) const;
    // The record of this model (column 0) that shows a source index; invalid
    // when the filter hides it.
    QModelIndex indexOfSource(const QModelIndex& source) const;
    // Record indexes in display order (groups walked depth first).
    QModelIndexList recordIndexes() const;
    int recordCount() const { return m_recordCount; }
    // The sum of a column over the records shown (exact for amounts).
    QVariant columnSum(int column) const;
    // The same over the records whose field holds that value (text compared,
    // case ignored).
    QVariant columnSum(int column, const QString& field, const QString& value) const;
    // The values of a column over the records shown.
    QVariantList columnValues(int column) const;
    // Text shown for a value of the column.
    QString displayText(int column, const QVariant& value) const;

    // Values of an unbound column (the pickers' check column), kept per
    // source record of a flat source until the source's rows change. A
    // Boolean unbound column that is not read-only is ticked by the user.
    QVariant unboundValue(const QModelIndex& sourceRecord, int column) const;
    void setUnboundValue(const QModelIndex& sourceRecord, int column, const QVariant& value);
    // The same value for many records at once (one repaint).
    void setUnboundValues(int column, const QModelIndexList& sourceRecords, const QVariant& value);
    void clearUnboundValues(int column);
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation o, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    // A source read in pages: the grid fetches the next one when its list
    // is scrolled to the end (not through the views' fetchMore, which a tree
    // view calls on every layout); filters, groups, another order, footer
    // sums and exports read all.
    bool canFetchMoreRecords() const;
    void fetchMoreRecords();
    void fetchAll();

    void rebuild();

signals:
    // The user ticked or unticked an unbound check cell (index of this model).
    void checkCellEdited(const QModelIndex& index);

private:
    struct Node {
        Node* parent = nullptr;
        bool group = false;
        QPersistentModelIndex source; // a record: its source index (column 0)
        QVariant groupValue;
        int groupColumn = -1;
        int records = 0;
        std::vector<std::unique_ptr<Node>> children;
        int row = 0;
    };
    Node* nodeOf(const QModelIndex& index) const;
    QVariant sourceValue(const QModelIndex& source, int column, int role = Qt::EditRole) const;
    bool passes(const QModelIndex& source) const;
    void buildTree(Node* into, const QModelIndex& sourceParent);
    void sortNodes(std::vector<std::unique_ptr<Node>>& nodes);
    void groupRecords(Node* node, std::vector<std::unique_ptr<Node>> records, int level);
    void collect(const Node* node, QModelIndexList& out) const;
    // Source rows first..last appended at the end (a next page).
    void appendRecords(int first, int last);
    void refreshSourceColumns();

    QPointer<QAbstractItemModel> m_source;
    bool m_tree = false;
    std::vector<GridColumn> m_columns;
    std::vector<int> m_sourceColumns;
    std::vector<QString> m_filters;
    std::vector<bool> m_exact;
    QList<int> m_grouping;
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    std::unique_ptr<Node> m_root;
    int m_recordCount = 0;
    QList<QMetaObject::Connection> m_connections;
    // Unbound values by column name, then source row.
    QHash<QString, QHash<int, QVariant>> m_unbound;
};

// Compares two values for sorting: numbers and amounts by value, dates by
// date, text without regard to case and accents (db::fold, as the
// database compares).
int compareValues(const QVariant& a, const QVariant& b);

} // namespace lavrix::ui_common
