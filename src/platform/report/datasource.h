#pragma once
// Rows a report prints: a small read-only interface, with adapters for a
// plain table and for any Qt item model (the record sets' table models).
#include <QAbstractItemModel>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <vector>

namespace lavrix::report {

class DataSource {
public:
    virtual ~DataSource() = default;
    virtual int rowCount() const = 0;
    virtual QStringList fields() const = 0;
    // The value of a field (name compared without regard to case); invalid
    // when the field does not exist.
    virtual QVariant value(int row, const QString& field) const = 0;
};

// Rows held in memory.
class TableData final : public DataSource {
public:
    explicit TableData(QStringList fields) : m_fields(std::move(fields)) {}
    void addRow(QVariantList values) { m_rows.push_back(std::move(values)); }
    void reserve(int n) { m_rows.reserve(size_t(n)); }
    int rowCount() const override { return int(m_rows.size()); }
    QStringList fields() const override { return m_fields; }
    QVariant value(int row, const QString& field) const override;

private:
    QStringList m_fields;
    std::vector<QVariantList> m_rows;
};

// A flat item model: one row per record; the field name of a column is the
// record set's field name (db::RecordSetModel), else its horizontal header's
// Qt::UserRole data, else its display text. Values are
// read in Qt::EditRole (the raw value).
class ModelData final : public DataSource {
public:
    explicit ModelData(const QAbstractItemModel* model);
    int rowCount() const override;
    QStringList fields() const override;
    QVariant value(int row, const QString& field) const override;

private:
    int column(const QString& field) const;
    QPointer<const QAbstractItemModel> m_model;
};

// The field name of a model column, by the rule above.
QString modelFieldName(const QAbstractItemModel* model, int column);

} // namespace lavrix::report
