#include "ui_common/grids/codetreemodel.h"

#include "core/routines/texto.h"

#include <QApplication>
#include <QHash>
#include <QItemSelectionModel>
#include <QPainter>
#include <QTreeView>

namespace lavrix::ui_common {

CodeTreeModel::CodeTreeModel(db::RecordSet* rs, const QString& codeField, QObject* parent, const QString& parentField)
    : QAbstractItemModel(parent), m_rs(rs), m_codeField(codeField), m_parentField(parentField)
{
    auto reset = [this] {
        beginResetModel();
        rebuild();
        endResetModel();
    };
    connect(rs, &db::RecordSet::rowsReset, this, reset);
    connect(rs, &db::RecordSet::rowInserted, this, reset);
    connect(rs, &db::RecordSet::rowRemoved, this, reset);
    connect(rs, &db::RecordSet::rowChanged, this, [this, reset](int row) {
        // A changed code may move the record under another parent.
        if (!m_parentField.isEmpty()) return reset(); // a key change may reorder whole chains
        const int pai = row >= 0 && size_t(row) < m_parent.size() ? m_parent[size_t(row)] : -2;
        const QString codigo = m_rs->valueAt(row, m_codeField).toString();
        const QString grupo = parentCode(row);
        const int novoPai = [&] {
            if (grupo == codigo) return -1;
            for (int r = 0; r < m_rs->recordCount(); ++r)
                if (r != row && m_rs->valueAt(r, m_codeField).toString() == grupo) return r;
            return -1;
        }();
        if (pai != novoPai) return reset();
        const QModelIndex a = indexOfRecord(row, 0);
        emit dataChanged(a, a.sibling(a.row(), columnCount() - 1));
    });
    rebuild();
}

QString CodeTreeModel::parentCode(int row) const
{
    const QString codigo = m_rs->valueAt(row, m_codeField).toString();
    if (m_parentField.isEmpty()) return core::GrupoPai(codigo);
    // Empty or -1: no parent. A record naming its own key hangs under the
    // first record of that key (the links sharing one key), or is a root.
    const QString pai = m_rs->valueAt(row, m_parentField).toString().trimmed();
    return pai == QLatin1String("-1") ? QString() : pai;
}

void CodeTreeModel::rebuild()
{
    m_fields.clear();
    m_parent.clear();
    m_position.clear();
    m_children.clear();
    // Read from the rows themselves: a record set being opened reports its
    // rows before its state says so.
    if (!m_rs) {
        m_children.resize(1);
        return;
    }
    for (int i = 0; i < m_rs->fieldCount(); ++i)
        if (m_rs->field(i).isVisible()) m_fields << i;
    const int n = m_rs->recordCount();
    m_parent.assign(size_t(n), -1);
    m_position.assign(size_t(n), 0);
    m_children.assign(size_t(n) + 1, {});
    QHash<QString, int> porCodigo;
    for (int r = 0; r < n; ++r) {
        const QString c = m_rs->valueAt(r, m_codeField).toString();
        if (!porCodigo.contains(c)) porCodigo.insert(c, r);
    }
    for (int r = 0; r < n; ++r) {
        const QString c = m_rs->valueAt(r, m_codeField).toString();
        const QString grupo = parentCode(r);
        const int pai = m_parentField.isEmpty() ? (grupo == c ? -1 : porCodigo.value(grupo, -1))
                                                : (grupo.isEmpty() ? -1 : porCodigo.value(grupo, -1));
        m_parent[size_t(r)] = pai == r ? -1 : pai;
    }
    // A record whose chain of parents returns to itself stands at the root;
    // after that no chain loops.
    if (!m_parentField.isEmpty()) {
        std::vector<char> emCiclo(size_t(n), 0);
        for (int r = 0; r < n; ++r) {
            int p = m_parent[size_t(r)];
            for (int passos = 0; p >= 0 && passos <= n; ++passos) {
                if (p == r) {
                    emCiclo[size_t(r)] = 1;
                    break;
                }
                p = m_parent[size_t(p)];
            }
        }
        for (int r = 0; r < n; ++r)
            if (emCiclo[size_t(r)]) m_parent[size_t(r)] = -1;
    }
    for (int r = 0; r < n; ++r) {
        auto& irmaos = m_children[size_t(m_parent[size_t(r)] < 0 ? n : m_parent[size_t(r)])];
        m_position[size_t(r)] = int(irmaos.size());
        irmaos.push_back(r);
    }
}

int CodeTreeModel::recordRow(const QModelIndex& index) const
{
    return index.isValid() ? int(index.internalId()) : -1;
}

QModelIndex CodeTreeModel::indexOfRecord(int row, int column) const
{
    if (row < 0 || size_t(row) >= m_parent.size()) return {};
    return createIndex(m_position[size_t(row)], column, quintptr(row));
}

QModelIndex CodeTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    if (column < 0 || column >= columnCount()) return {};
    const size_t slot = parent.isValid() ? size_t(recordRow(parent)) : m_children.size() - 1;
    if (slot >= m_children.size() || row < 0 || size_t(row) >= m_children[slot].size()) return {};
    return createIndex(row, column, quintptr(m_children[slot][size_t(row)]));
}

QModelIndex CodeTreeModel::parent(const QModelIndex& child) const
{
    const int r = recordRow(child);
    if (r < 0 || size_t(r) >= m_parent.size()) return {};
    return indexOfRecord(m_parent[size_t(r)], 0);
}

int CodeTreeModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() && parent.column() != 0) return 0;
    const size_t slot = parent.isValid() ? size_t(recordRow(parent)) : m_children.size() - 1;
    return slot < m_children.size() ? int(m_children[slot].size()) : 0;
}

int CodeTreeModel::columnCount(const QModelIndex&) const { return int(m_fields.size()); }

QVariant CodeTreeModel::data(const QModelIndex& index, int role) const
{
    const int r = recordRow(index);
    if (r < 0 || !m_rs || index.column() >= m_fields.size()) return {};
    if (role == RecordRowRole) return r;
    const int f = m_fields[index.column()];
    if (role == Qt::DisplayRole) return m_rs->displayTextAt(r, f);
    if (role == Qt::EditRole) return m_rs->valueAt(r, f);
    return {};
}

QVariant CodeTreeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_fields.size() || !m_rs) return {};
    const db::Field& f = m_rs->field(m_fields[section]);
    if (role == Qt::DisplayRole) return f.displayLabel();
    if (role == Qt::UserRole) return f.name();
    return {};
}

namespace {

CodeTreeModel* liga(Grid* grid, db::RecordSet* rs, CodeTreeModel* model)
{
    grid->setSourceModel(model, grid->columnCount() == 0);
    grid->setStateProvider([rs] { return rs->state(); });
    grid->expandAll();
    GridModel* gm = grid->gridModel();
    auto syncView = [grid, gm, model, rs] {
        if (rs->row() < 0) return;
        const QModelIndex cur = grid->currentIndex();
        if (cur.isValid() && model->recordRow(gm->sourceIndex(cur)) == rs->row()) return;
        const QModelIndex at = gm->indexOfSource(model->indexOfRecord(rs->row()));
        if (at.isValid()) grid->setCurrent(at);
    };
    QObject::connect(gm, &QAbstractItemModel::modelReset, grid, [grid, syncView] {
        grid->expandAll();
        syncView();
    });
    QObject::connect(rs, &db::RecordSet::currentChanged, grid, syncView);
    QObject::connect(rs, &db::RecordSet::stateChanged, grid->view()->viewport(), [grid] { grid->view()->viewport()->update(); });
    QObject::connect(grid->view()->selectionModel(), &QItemSelectionModel::currentChanged, rs,
                     [gm, model, rs](const QModelIndex& current) {
                         const int row = model->recordRow(gm->sourceIndex(current));
                         if (row < 0 || row == rs->row() || !rs->isActive()) return;
                         try {
                             rs->setRow(row);
                         } catch (const std::exception&) {
                             // a post refused while leaving the record: stay on it
                         }
                     });
    syncView();
    return model;
}

} // namespace

CodeTreeModel* bindCodeTree(Grid* grid, db::RecordSet* rs, const QString& codeField)
{
    auto* model = liga(grid, rs, new CodeTreeModel(rs, codeField, grid));
    grid->view()->setItemDelegate(new CodeTreePainter(grid));
    return model;
}

CodeTreeModel* bindTreeList(Grid* grid, db::RecordSet* rs, const QString& keyField, const QString& parentField)
{
    return liga(grid, rs, new CodeTreeModel(rs, keyField, grid, parentField));
}

CodeTreeModel* bindKeyParentTree(Grid* grid, db::RecordSet* rs, const QString& keyField, const QString& parentField)
{
    auto* model = bindTreeList(grid, rs, keyField, parentField);
    grid->view()->setItemDelegate(new CodeTreePainter(grid));
    return model;
}

CoresLinhaCodigo PintaLinhaCodigo(DataSetState state, int rowIndex, bool focusedOrSelected)
{
    CoresLinhaCodigo c;
    c.fundo = rowIndex % 2 == 1 ? QColor(Qt::white) : QColor(237, 233, 237);
    c.texto = QColor(87, 87, 87);
    if (!focusedOrSelected) return c;
    c.negrito = true;
    if (state == DataSetState::Edit || state == DataSetState::Insert) {
        c.fundo = QColor(192, 192, 192);
        c.texto = QColor(Qt::black);
    } else {
        c.fundo = QColor(117, 117, 255);
        c.texto = QColor(Qt::white);
    }
    return c;
}

CodeTreePainter::CodeTreePainter(Grid* grid) : GridCellPainter(grid), m_grid(grid) {}

void CodeTreePainter::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    const QModelIndex current = m_grid->currentIndex();
    const bool focused = current.isValid() && current.row() == index.row() && current.parent() == index.parent();
    const bool selected = option.state & QStyle::State_Selected;
    const CoresLinhaCodigo c = PintaLinhaCodigo(m_grid->dataSetState(), index.row(), focused || selected);
    ui_common::PintaItem(painter, opt, c.fundo, c.texto, c.negrito);
}

} // namespace lavrix::ui_common
