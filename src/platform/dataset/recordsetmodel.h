#pragma once
// Table model over a record set, for grids and list views: one row per
// record, one column per visible field (or the columns given), headers from
// the display labels. Read-only; editing goes through the record set and its
// bound controls.
#include "platform/dataset/recordset.h"

#include <QAbstractTableModel>
#include <QPointer>

class QAbstractItemView;

namespace lavrix::db {

class RecordSetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit RecordSetModel(RecordSet* rs, QObject* parent = nullptr);

    RecordSet* recordSet() const { return m_rs; }
    // Fields shown, by name; empty: every visible field.
    void setColumns(const QStringList& fieldNames);
    Field* fieldAt(int column) const;
    // Captions of the columns in order, in place of the fields' labels (an
    // empty one keeps the label).
    void setTitles(const QStringList& titles) { m_titles = titles; }
    int columnOf(const QString& fieldName) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // A list read in pages: the view asks for the next one as it scrolls.
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;
    // While the rows inserted are a page appended at the end (not a record
    // the user adds): views over this model may keep what they hold.
    bool appendingPage() const { return m_appendingPage; }

private:
    void rebuildColumns();

    QPointer<RecordSet> m_rs;
    QStringList m_wanted;
    QStringList m_titles;
    QList<int> m_columns; // field indexes
    bool m_appendingPage = false;
};

// Shows a record set in an item view and keeps the view's current row and
// the record set's current record together, both ways.
RecordSetModel* bindView(QAbstractItemView* view, RecordSet* rs, const QStringList& columns = {});

} // namespace lavrix::db
