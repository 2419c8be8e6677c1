/*
 * Runs a query once, copies its rows into memory and serves them both by column name and through
 * the Qt model interface. Each row holds the stored columns first and the calculated ones after
 * them, an order that open and appendRow both build and that column positions rely on. Changes to
 * the rows are wrapped in the model's begin and end calls so that attached views stay in step.
 */
#include "core/datamodule/lookup.h"

#include "platform/db/query.h"

namespace lavrix::core {

CachedLookup::CachedLookup(QString name, QString sql, QObject* parent)
    : QAbstractTableModel(parent), m_name(std::move(name)), m_sql(std::move(sql))
{
    setObjectName(m_name);
}

void CachedLookup::setSql(const QString& sql)
{
    // Closing first matters because open returns at once on an open lookup and would keep the old
    // query's rows.
    close();
    m_sql = sql;
}

// Add columns before open: names and values are laid out there, and appendRow works out the stored
// width from the number of calculated columns.
void CachedLookup::addCalculated(Calculated column) { m_calculated.append(std::move(column)); }

void CachedLookup::open(db::Database& db)
{
    if (m_open) return;
    // The query runs and is read in full before the model reset begins, so a database error leaves
    // the lookup closed and the views untouched.
    auto q = db.query(m_sql, m_params);
    q.exec();
    QStringList columns;
    for (int i = 0; i < q.columnCount(); ++i) columns << q.columnName(i);
    const int stored = int(columns.size());
    for (const auto& c : m_calculated) columns << c.name;
    QVector<QVariantList> rows;
    while (q.next()) {
        QVariantList row;
        row.reserve(columns.size());
        for (int i = 0; i < stored; ++i) row << q.value(i);
        rows << row;
    }
    beginResetModel();
    m_columns = columns;
    m_rows = std::move(rows);
    m_open = true;
    // Names and rows are already in place, so a compute function can call column() to find a
    // field. Values are added in registration order: with 3 stored and 2 calculated columns, the
    // second function sees a row of 4 values, including the first one's result.
    for (auto& row : m_rows)
        for (const auto& c : m_calculated) row << c.compute(*this, row);
    endResetModel();
}

void CachedLookup::refresh(db::Database& db)
{
    close();
    open(db);
}

void CachedLookup::close()
{
    // The column names survive a close; only the rows go.
    if (!m_open) return;
    beginResetModel();
    m_rows.clear();
    m_open = false;
    endResetModel();
}

int CachedLookup::column(const QString& name) const
{
    for (int i = 0; i < m_columns.size(); ++i)
        if (m_columns[i].compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

QVariant CachedLookup::value(int row, const QString& columnName) const
{
    const int c = column(columnName);
    if (row < 0 || row >= m_rows.size() || c < 0 || c >= m_rows[row].size()) return {};
    return m_rows[row][c];
}

QString CachedLookup::text(int row, const QString& columnName) const { return value(row, columnName).toString(); }

int CachedLookup::locate(const QString& columnName, const QVariant& v) const
{
    const int c = column(columnName);
    if (c < 0) return -1;
    const QString wanted = v.toString();
    // Both sides are compared as text, so the number 5 finds "5". Null cells are skipped, so they
    // match nothing, not even a null value.
    for (int r = 0; r < m_rows.size(); ++r)
        if (!m_rows[r][c].isNull() && m_rows[r][c].toString() == wanted) return r;
    return -1;
}

void CachedLookup::appendRow(const QVariantList& row)
{
    beginInsertRows({}, int(m_rows.size()), int(m_rows.size()));
    // Short rows are padded with nulls so that calculated values land in their own columns: with 4
    // columns, 1 of them calculated, a row of 2 values gets one null and then the calculated value
    // at position 3.
    QVariantList full = row;
    while (full.size() < m_columns.size() - m_calculated.size()) full << QVariant();
    // The new row is not in m_rows yet, so compute must read it from its argument, not through the
    // lookup.
    for (const auto& c : m_calculated) full << c.compute(*this, full);
    m_rows << full;
    endInsertRows();
}

int CachedLookup::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

int CachedLookup::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_columns.size()); }

QVariant CachedLookup::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
    if (index.row() >= m_rows.size() || index.column() >= m_rows[index.row()].size()) return {};
    return m_rows[index.row()][index.column()];
}

QVariant CachedLookup::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < m_columns.size())
        return m_columns[section];
    return QAbstractTableModel::headerData(section, orientation, role);
}

} // namespace lavrix::core
