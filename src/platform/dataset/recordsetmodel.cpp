#include "platform/dataset/recordsetmodel.h"
#include "platform/dataset/columncaptions.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>

namespace lavrix::db {

RecordSetModel::RecordSetModel(RecordSet* rs, QObject* parent) : QAbstractTableModel(parent), m_rs(rs)
{
    rebuildColumns();
    connect(rs, &RecordSet::aboutToReset, this, [this] { beginResetModel(); });
    connect(rs, &RecordSet::rowsReset, this, [this] {
        rebuildColumns();
        endResetModel();
    });
    connect(rs, &RecordSet::rowsAboutToBeAppended, this, [this](int first, int last) { beginInsertRows({}, first, last); });
    connect(rs, &RecordSet::rowsAppended, this, [this](int, int) {
        m_appendingPage = true;
        endInsertRows();
        m_appendingPage = false;
    });
    connect(rs, &RecordSet::rowAboutToBeInserted, this, [this](int row) { beginInsertRows({}, row, row); });
    connect(rs, &RecordSet::rowInserted, this, [this](int) { endInsertRows(); });
    connect(rs, &RecordSet::rowAboutToBeRemoved, this, [this](int row) { beginRemoveRows({}, row, row); });
    connect(rs, &RecordSet::rowRemoved, this, [this](int) { endRemoveRows(); });
    connect(rs, &RecordSet::rowChanged, this, [this](int row) {
        if (row >= 0 && row < rowCount() && columnCount() > 0)
            emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    });
}

void RecordSetModel::setColumns(const QStringList& fieldNames)
{
    beginResetModel();
    m_wanted = fieldNames;
    rebuildColumns();
    endResetModel();
}

void RecordSetModel::rebuildColumns()
{
    m_columns.clear();
    if (!m_rs) return;
    if (m_wanted.isEmpty()) {
        for (int i = 0; i < m_rs->fieldCount(); ++i)
            if (m_rs->field(i).isVisible()) m_columns << i;
    } else {
        for (const QString& n : m_wanted)
            if (Field* f = m_rs->findField(n)) m_columns << f->index();
    }
}

Field* RecordSetModel::fieldAt(int column) const
{
    if (!m_rs || column < 0 || column >= m_columns.size()) return nullptr;
    return &m_rs->field(m_columns[column]);
}

int RecordSetModel::columnOf(const QString& fieldName) const
{
    for (int c = 0; c < m_columns.size(); ++c)
        if (fieldAt(c)->name().compare(fieldName, Qt::CaseInsensitive) == 0) return c;
    return -1;
}

int RecordSetModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_rs ? 0 : m_rs->recordCount();
}

bool RecordSetModel::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && m_rs && m_rs->canFetchMore();
}

void RecordSetModel::fetchMore(const QModelIndex& parent)
{
    if (canFetchMore(parent)) m_rs->fetchMore();
}

int RecordSetModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_columns.size()); }

QVariant RecordSetModel::data(const QModelIndex& index, int role) const
{
    const Field* f = fieldAt(index.column());
    if (!f || index.row() >= rowCount()) return {};
    switch (role) {
    case Qt::DisplayRole: return m_rs->displayTextAt(index.row(), m_columns[index.column()]);
    case Qt::EditRole: return m_rs->valueAt(index.row(), m_columns[index.column()]);
    case Qt::TextAlignmentRole:
        switch (f->type()) {
        case ColumnType::Integer:
        case ColumnType::Numeric:
        case ColumnType::Real: return int(Qt::AlignRight | Qt::AlignVCenter);
        default: return int(Qt::AlignLeft | Qt::AlignVCenter);
        }
    default: return {};
    }
}

QVariant RecordSetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical) return section + 1;
    if (section >= 0 && section < m_titles.size() && !m_titles.at(section).isEmpty()) return m_titles.at(section);
    const Field* f = fieldAt(section);
    if (!f) return {};
    // A field without a label of its own is headed by its name in words.
    return f->displayLabel() == f->name() ? columnCaption(f->name()) : f->displayLabel();
}

RecordSetModel* bindView(QAbstractItemView* view, RecordSet* rs, const QStringList& columns)
{
    auto* model = new RecordSetModel(rs, view);
    if (!columns.isEmpty()) model->setColumns(columns);
    view->setModel(model);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto syncView = [view, model, rs] {
        const int row = rs->row();
        if (row < 0 || model->columnCount() == 0) return;
        const QModelIndex cur = view->currentIndex();
        if (cur.isValid() && cur.row() == row) return;
        view->setCurrentIndex(model->index(row, cur.isValid() ? cur.column() : 0));
    };
    QObject::connect(rs, &RecordSet::currentChanged, view, syncView);
    QObject::connect(rs, &RecordSet::rowsReset, view, syncView);
    QObject::connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, rs,
                     [rs](const QModelIndex& current) {
                         if (!current.isValid() || current.row() == rs->row() || !rs->isActive()) return;
                         try {
                             rs->setRow(current.row());
                         } catch (const std::exception&) {
                             // a post refused while leaving the record: stay on it
                         }
                     });
    syncView();
    return model;
}

} // namespace lavrix::db
