#pragma once
// A cached lookup: the rows of one query, read once and kept for the
// session, exposed as a table model that combo boxes, list views and
// pickers bind to. Read-only; refresh() reads the rows again.
#include "platform/db/database.h"

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>

namespace lavrix::core {

class CachedLookup : public QAbstractTableModel {
    Q_OBJECT
public:
    // Calculated columns: name and a function of the row being read.
    struct Calculated {
        QString name;
        std::function<QVariant(const CachedLookup& lookup, const QVariantList& row)> compute;
    };

    CachedLookup(QString name, QString sql, QObject* parent = nullptr);

    const QString& name() const { return m_name; }
    const QString& sql() const { return m_sql; }
    // Replaces the query text (closes the lookup).
    void setSql(const QString& sql);
    void setParams(const db::Params& params) { m_params = params; }
    const db::Params& params() const { return m_params; }
    void addCalculated(Calculated column);

    // Reads the rows; opening an open lookup does nothing. Throws DbError.
    void open(db::Database& db);
    // Closes and opens again with the current parameters.
    void refresh(db::Database& db);
    void close();
    bool isOpen() const { return m_open; }

    int count() const { return int(m_rows.size()); }
    bool isEmpty() const { return m_rows.isEmpty(); }
    const QStringList& columns() const { return m_columns; }
    // Column position by name, without regard to case; -1 when absent.
    int column(const QString& name) const;
    QVariant value(int row, const QString& column) const;
    QString text(int row, const QString& column) const;
    // First row whose column equals the value (texts compared exactly); -1.
    int locate(const QString& column, const QVariant& value) const;
    // Appends a row read elsewhere (values in column order).
    void appendRow(const QVariantList& row);

    // QAbstractTableModel
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QString m_name;
    QString m_sql;
    db::Params m_params;
    QList<Calculated> m_calculated;
    QStringList m_columns;
    QVector<QVariantList> m_rows;
    bool m_open = false;
};

} // namespace lavrix::core
