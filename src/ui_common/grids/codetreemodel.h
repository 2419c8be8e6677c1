#pragma once
// The code tree of the hierarchical registries: a record set shown as a tree
// keyed on its code, each record under the record of its parent group
// (GrupoPai), or under the record whose key a parent field names (the
// folder tree: key Codigo_Comp, parent CodigoM). A record whose parent is not
// in the set stands at the root, as the top-level codes do; so does a record
// whose chain of parents comes back to itself, so that links in a circle
// never loop.
// A record whose parent field names its own key hangs under the first
// record of that key (the links of one code group under their first).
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

    // parentField empty: the parent is the code's group (GrupoPai); else the
    // record whose code that field holds (empty, "-1" or its own code: none).
    CodeTreeModel(db::RecordSet* rs, const QString& codeField, QObject* parent = nullptr,
                  const QString& parentField = {});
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
    QString parentCode(int row) const;

    QPointer<db::RecordSet> m_rs;
    QString m_codeField;
    QString m_parentField;
    QList<int> m_fields;               // field indexes shown
    std::vector<int> m_parent;         // record row -> parent record row (-1: root)
    std::vector<int> m_position;       // record row -> position under its parent
    std::vector<std::vector<int>> m_children; // record row -> children; the root's last
};

// Shows the record set as a code tree in a tree-list grid and keeps the
// grid's focused record and the record set's current record together.
CodeTreeModel* bindCodeTree(Grid* grid, db::RecordSet* rs, const QString& codeField);
// The same for a tree list whose parent is named by a field; the grid keeps
// its own cell painter.
CodeTreeModel* bindTreeList(Grid* grid, db::RecordSet* rs, const QString& keyField, const QString& parentField);
// The same with the registry trees' row colours (courts, catalogue links).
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
