/*
 * Looks up report values by row number and field name, from rows in memory or from a Qt item
 * model. Both scan the field names on each lookup, so the first of two equal names wins. The model
 * is held by a QPointer: once it is destroyed, the source reads as having no rows and no fields.
 */
#include "platform/report/datasource.h"

#include "platform/dataset/recordsetmodel.h"

namespace lavrix::report {

QVariant TableData::value(int row, const QString& field) const
{
    // A row with fewer values than there are fields is allowed: QVariantList::value gives an
    // invalid QVariant past its end.
    if (row < 0 || row >= rowCount()) return {};
    for (int i = 0; i < m_fields.size(); ++i)
        if (m_fields[i].compare(field, Qt::CaseInsensitive) == 0) return m_rows[size_t(row)].value(i);
    return {};
}

QString modelFieldName(const QAbstractItemModel* model, int column)
{
    if (const auto* records = qobject_cast<const db::RecordSetModel*>(model))
        if (const db::Field* f = records->fieldAt(column)) return f->name();
    const QVariant name = model->headerData(column, Qt::Horizontal, Qt::UserRole);
    if (name.isValid() && !name.toString().isEmpty()) return name.toString();
    return model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
}

ModelData::ModelData(const QAbstractItemModel* model) : m_model(model) {}

int ModelData::rowCount() const { return m_model ? m_model->rowCount() : 0; }

QStringList ModelData::fields() const
{
    QStringList out;
    if (!m_model) return out;
    for (int c = 0; c < m_model->columnCount(); ++c) out << modelFieldName(m_model, c);
    return out;
}

int ModelData::column(const QString& field) const
{
    for (int c = 0; c < m_model->columnCount(); ++c)
        if (modelFieldName(m_model, c).compare(field, Qt::CaseInsensitive) == 0) return c;
    return -1;
}

QVariant ModelData::value(int row, const QString& field) const
{
    // Must come before column(), which uses the model unchecked.
    if (!m_model) return {};
    const int c = column(field);
    if (c < 0) return {};
    return m_model->data(m_model->index(row, c), Qt::EditRole);
}

} // namespace lavrix::report
