#pragma once
// The code tree of the hierarchical registries: a record set shown as a tree
// keyed on its code, each record under the record of its parent group
// (GrupoPai). A record whose parent group is not in the set stands at the
// root, as the top-level codes do.
//
// Given a parent field, the tree is keyed on a key field instead: a record
// hangs under the first record whose key equals its parent value; it stands
// at the root when that value is -1 or empty, names no record, or names the
// record itself (so the records sharing one key hang under the first).
#include "platform/dataset/recordset.h"
#include "ui_common/grids/cellpainter.h"
#include "ui_common/grids/grid.h"

#include <QAbstractItemModel>
#include <QPointer>
#include <QStyledItemDelegate>
#include <vector>

namespace lavrix::ui_common {

class CodeTreeModel : public QAbstractItemModel {
    Q_OBJECT
public:
    // The record row of an index.
    enum Roles { RecordRowRole = Qt::UserRole + 0x4c20 };

    CodeTreeModel(db::RecordSet* rs, const QString& codeField, QObject* parent = nullptr);
    CodeTreeModel(db::RecordSet* rs, const QString& keyField, const QString& parentField, QObject* parent = nullptr);
    db::RecordSet* recordSet() const { return m_rs; }

    // The record row of an index of this model (-1 for none), and back.
    int recordRow(const QModelIndex& index) const;
    QModelIndex indexOfRecord(int row, int column = 0) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    void rebuild();
    // The parent key of a record row.
    QString parentKey(int row) const;

    QPointer<db::RecordSet> m_rs;
    QString m_codeField;
    QString m_parentField; // empty: the parent group of the code
    QList<int> m_fields;               // field indexes shown
    std::vector<int> m_parent;         // record row -> parent record row (-1: root)
    std::vector<int> m_position;       // record row -> position under its parent
    std::vector<std::vector<int>> m_children; // record row -> children; the root's last
};

// Shows the record set as a code tree in a tree-list grid and keeps the
// grid's focused record and the record set's current record together.
CodeTreeModel* bindCodeTree(Grid* grid, db::RecordSet* rs, const QString& codeField);
// The same over a key and a parent field.
CodeTreeModel* bindKeyParentTree(Grid* grid, db::RecordSet* rs, const QString& keyField, const QString& parentField);

// The row colours of the registry trees: zebra rows (the first is
// RGB(237, 233, 237)), grey text, never bold; the focused or selected row
// blue with white bold text while browsing, silver with black bold text
// while the record is being edited or inserted.
struct CoresLinhaCodigo {
    QColor fundo;
    QColor texto;
    bool negrito = false;
};
CoresLinhaCodigo PintaLinhaCodigo(DataSetState state, int rowIndex, bool focusedOrSelected);

class CodeTreePainter : public GridCellPainter {
    Q_OBJECT
public:
    explicit CodeTreePainter(Grid* grid);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    Grid* m_grid;
};

} // namespace lavrix::ui_common
