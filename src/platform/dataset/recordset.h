#pragma once
// Record set: the rows of a query (or rows held in memory) with a current
// record, states, old and new values, events and writes through generated or
// given statements. Screens bind their controls to its fields; the safe-save
// routines post it.
#include "platform/dataset/datasetstate.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/money/currency.h"

#include <QObject>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace lavrix::db {

enum class FieldKind { Data, Calculated, Lookup };

class RecordSet;
class Field;

// Why a record set refused, for callers that tell the user in their own words.
enum class DataSetErrorReason {
    Other,
    InvalidValue,       // a value the field's type cannot take (e.g. a logical field)
    InvalidDate,        // a date or date-and-time field
    InvalidTime,
    InvalidNumber,      // a floating-point field
    InvalidMoney,       // a fixed-point (money) field
    InvalidInteger,
    NotEditing,         // the record is not being edited or inserted
    Empty,              // an operation that needs a record on an empty set
    Closed,             // an operation on a closed set
    ChangedByOtherUser, // the stored row no longer holds the values read
    RowMissing,         // the row to update is gone
    FieldNotFound,
};

// Misuse of a record set or a value its field cannot take; the message is the
// user's text.
class DataSetError : public std::runtime_error {
public:
    explicit DataSetError(const QString& message, DataSetErrorReason reason = DataSetErrorReason::Other);
    QString message() const { return QString::fromUtf8(what()); }
    DataSetErrorReason reason() const { return m_reason; }

private:
    DataSetErrorReason m_reason;
};

// An update or delete that found no row under the record's key (another
// user deleted the row or changed its key meanwhile).
class RecordNotFound : public DataSetError {
public:
    RecordNotFound();
};

// One record of a record set as the calculated-field callbacks see it.
class RecordView {
public:
    RecordView(const RecordSet& rs, int row) : m_rs(rs), m_row(row) {}
    QVariant value(const QString& field) const;
    int row() const { return m_row; }
    const RecordSet& recordSet() const { return m_rs; }

private:
    const RecordSet& m_rs;
    int m_row;
};

using CalcFunction = std::function<QVariant(const RecordView&)>;
using LookupFunction = std::function<QVariant(const QVariant& key)>;

class Field {
public:
    const QString& name() const { return m_name; }
    ColumnType type() const { return m_type; }
    Field& setType(ColumnType t) { m_type = t; return *this; }
    FieldKind kind() const { return m_kind; }
    bool isData() const { return m_kind == FieldKind::Data; }
    bool isCalculated() const { return m_kind == FieldKind::Calculated; }
    bool isLookup() const { return m_kind == FieldKind::Lookup; }
    int index() const;
    RecordSet& recordSet() const { return *m_rs; }

    // Settings kept across close and open.
    int size() const { return m_size; }
    Field& setSize(int n) { m_size = n; return *this; }
    bool isRequired() const { return m_required; }
    Field& setRequired(bool on = true) { m_required = on; return *this; }
    // Display label, or the name when none was given.
    QString displayLabel() const { return m_label.isEmpty() ? m_name : m_label; }
    Field& setDisplayLabel(const QString& label) { m_label = label; return *this; }
    bool isReadOnly() const { return m_readOnly; }
    Field& setReadOnly(bool on = true) { m_readOnly = on; return *this; }
    bool isVisible() const { return m_visible; }
    Field& setVisible(bool on) { m_visible = on; return *this; }
    int tag() const { return m_tag; }
    Field& setTag(int tag) { m_tag = tag; return *this; }
    // Filled by the database on insert and never written (identity keys).
    bool isAutoIncrement() const { return m_autoIncrement; }
    Field& setAutoIncrement(bool on = true) { m_autoIncrement = on; return *this; }
    // Written by the generated INSERT and UPDATE (data fields only).
    bool inUpdate() const { return m_inUpdate && isData() && !m_autoIncrement; }
    Field& setInUpdate(bool on) { m_inUpdate = on; return *this; }
    // Decimals shown for Numeric and Real fields (default 2).
    int decimals() const { return m_decimals; }
    Field& setDecimals(int d) { m_decimals = d; return *this; }
    // Memo (long text) fields compare their trimmed texts.
    bool isMemo() const { return m_memo; }
    Field& setMemo(bool on = true) { m_memo = on; return *this; }
    // Display mask of grids and read-only controls, in the report layer's
    // notation ("###,###,##0.00", "R$ ###,###,##0.00"); empty: the usual
    // text. Editing keeps the plain text (formatValue).
    const QString& displayFormat() const { return m_displayFormat; }
    Field& setDisplayFormat(const QString& mask) { m_displayFormat = mask; return *this; }

    // Current record's values. Old value: the value loaded from the database
    // (null while inserting); outside edit it equals the current value.
    QVariant value() const;
    QVariant oldValue() const;
    bool isNull() const;
    // Assigning needs the edit or insert state. The value is converted to the
    // field's type (empty text gives null for non-text fields).
    void setValue(const QVariant& v);
    void clear() { setValue(QVariant()); }
    // Whether the field was assigned since the edit or insert began.
    bool isModified() const;

    QString asString() const;
    qlonglong asLongLong() const;
    int asInt() const { return int(asLongLong()); }
    double asDouble() const;
    Currency asMoney() const;
    QDate asDate() const;
    QDateTime asDateTime() const;
    bool asBool() const;
    // Parses a typed text (Brazilian dates and numbers) into the field;
    // onSetText takes over when set.
    void setAsString(const QString& text);
    // Text shown in grids and read-only controls (onGetText, else the
    // display format, else formatValue).
    QString displayText() const;
    QString displayValue(const QVariant& v) const;

    // Converts a value to this field's type; throws DataSetError when it
    // cannot (e.g. "abc" for an integer field).
    QVariant convert(const QVariant& v) const;
    QString formatValue(const QVariant& v) const;

    // Called after the value changed (the field itself is passed).
    std::function<void(Field&)> onChange;
    // Replaces displayText when set.
    std::function<QString(const Field&, const QVariant&)> onGetText;
    // Replaces the conversion of a typed text when set: the hook assigns the
    // field itself, or throws DataSetError with the user's message. Bound
    // edits hand it their whole text when they are left, not key by key.
    std::function<void(Field&, const QString&)> onSetText;

private:
    friend class RecordSet;
    Field(RecordSet* rs, QString name, ColumnType type, FieldKind kind)
        : m_rs(rs), m_name(std::move(name)), m_type(type), m_kind(kind) {}

    RecordSet* m_rs;
    QString m_name;
    ColumnType m_type;
    FieldKind m_kind;
    int m_dataIndex = -1;   // position in the stored row (data fields)
    int m_size = 0;
    bool m_required = false;
    QString m_label;
    bool m_readOnly = false;
    bool m_visible = true;
    int m_tag = 0;
    bool m_autoIncrement = false;
    bool m_inUpdate = true;
    int m_decimals = 2;
    bool m_memo = false;
    QString m_displayFormat;
    bool m_present = true;  // returned by the last open (SQL record sets)
    bool m_deferred = false; // read per row by the detail query
    CalcFunction m_calc;
    QString m_lookupKey;
    LookupFunction m_lookup;
};

// Rows of a query or of memory, one of them current.
//
// SQL record sets: setDatabase, setSql (named parameters, setParam), open.
// Writes go through statements generated for setUpdateTable(table, keys)
// (INSERT … RETURNING *, UPDATE of the assigned fields and DELETE, on the
// key's old values, all bound) or through given statements
// (setInsertSql/UpdateSql/DeleteSql, parameters ":field" for new values and
// ":old_field" for old ones). A record set without either is read-only.
//
// In-memory record sets: addField for each field, then open(); posting only
// stores the row.
class RecordSet : public QObject {
    Q_OBJECT
public:
    using Bookmark = quint64;
    enum LocateOption { CaseInsensitive = 0x1, PartialKey = 0x2 };
    Q_DECLARE_FLAGS(LocateOptions, LocateOption)

    explicit RecordSet(QObject* parent = nullptr);
    RecordSet(const Database& db, const QString& sql, QObject* parent = nullptr);
    ~RecordSet() override;

    // SQL side.
    void setDatabase(const Database& db) { m_db = db; }
    Database database() const { return m_db; }
    bool hasDatabase() const { return m_db.isValid(); }
    void setSql(const QString& sql) { m_sql = sql; }
    const QString& sql() const { return m_sql; }
    // Wide rows of a long list loaded in two steps: open() reads only the
    // columns of sql() (what the list shows, the key fields among them);
    // the first time another column of a row is read, or the row is edited
    // or deleted, the detail query runs for that row alone and its columns
    // complete the row. Its parameters are the key fields as ":key_<field>"
    // (lower case). Empty (the default): every column comes from sql().
    void setDetailSql(const QString& sql) { m_detailSql = sql; }
    const QString& detailSql() const { return m_detailSql; }
    void setParam(const QString& name, const QVariant& value);
    QVariant param(const QString& name) const;
    const Params& params() const { return m_params; }
    void clearParams() { m_params.clear(); }

    // Generated writes on table and key fields (";" or list). Checked against
    // the identifier pattern.
    void setUpdateTable(const QString& table, const QStringList& keyFields);
    const QString& updateTable() const { return m_updateTable; }
    void setKeyFields(const QStringList& keyFields) { m_keyFields = keyFields; }
    const QStringList& keyFields() const { return m_keyFields; }
    void setInsertSql(const QString& sql) { m_insertSql = sql; }
    void setUpdateSql(const QString& sql) { m_updateSql = sql; }
    void setDeleteSql(const QString& sql) { m_deleteSql = sql; }
    // Whether posts and deletes reach a table (or the record set is in memory).
    bool canModify() const;
    // Refuse every edit (a listing).
    void setReadOnly(bool on) { m_readOnly = on; }
    bool isReadOnly() const { return m_readOnly; }

    // Fields. Fields added before open keep their settings when the query
    // returns a column of that name.
    Field& addField(const QString& name, ColumnType type, int size = 0);
    Field& addCalculatedField(const QString& name, ColumnType type, CalcFunction calc);
    // A field whose value is looked up from the value of keyField.
    Field& addLookupField(const QString& name, ColumnType type, const QString& keyField, LookupFunction lookup);
    Field* findField(const QString& name) const;
    // Throws DataSetError when absent.
    Field& fieldByName(const QString& name) const;
    Field& field(int i) const { return *m_fields.at(std::size_t(i)); }
    int fieldCount() const { return int(m_fields.size()); }
    QList<Field*> fields() const;
    QStringList fieldNames() const;
    // Shortcut: fieldByName(name).value().
    QVariant value(const QString& name) const { return fieldByName(name).value(); }
    void setValue(const QString& name, const QVariant& v) { fieldByName(name).setValue(v); }

    // Opening and closing. open() runs the query (SQL) or starts an empty
    // in-memory set.
    void open();
    void close();
    bool isActive() const { return m_state != DataSetState::Inactive; }
    // Runs the query again and comes back to the same record (by key when
    // key fields are known, else by position).
    void refresh();

    // A long list read in pages: open() reads the first page, then the
    // opener sets what reads the rest. fetchMore() runs it for the next page,
    // fetchAll() for every row still to come at once (a search or a mark over
    // the whole list); it appends them with appendRows and answers whether
    // rows may follow. Once it answers no, or the set closes, there is
    // nothing more to fetch.
    using NextPage = std::function<bool(RecordSet&, bool rest)>;
    void setNextPage(NextPage nextPage) { m_nextPage = std::move(nextPage); }
    bool canFetchMore() const { return bool(m_nextPage) && isActive(); }
    void fetchMore() { fetchPage(false); }
    void fetchAll() { fetchPage(true); }
    // Appends the rows of a statement with the same columns as the open
    // list's, at the end, while browsing; answers how many came.
    int appendRows(const QString& sql, const Params& params);
    DataSetState state() const { return m_state; }
    bool isEditing() const { return m_state == DataSetState::Edit || m_state == DataSetState::Insert; }

    // Navigation.
    void first();
    void last();
    void next();
    void prior();
    void moveBy(int n);
    bool bof() const { return m_bof; }
    bool eof() const { return m_eof; }
    // Current row, 0-based; -1 when empty.
    int row() const { return m_cur; }
    void setRow(int row);
    int recordCount() const { return int(m_rows.size()); }
    bool isEmpty() const { return m_rows.empty(); }

    Bookmark bookmark() const;
    bool bookmarkValid(Bookmark b) const;
    bool gotoBookmark(Bookmark b);

    // Locate by one or more fields (names separated by ";"); moves to the
    // first match and answers whether one was found.
    bool locate(const QString& fields, const QVariantList& values, LocateOptions options = {});
    bool locate(const QString& field, const QVariant& value, LocateOptions options = {})
    {
        return locate(field, QVariantList{value}, options);
    }
    // Value of resultField in the first matching row, without moving.
    QVariant lookup(const QString& fields, const QVariantList& values, const QString& resultField) const;

    // Editing.
    void append();   // new record at the end
    void insert();   // new record before the current one
    void edit();
    void post();
    void cancel();
    void deleteRecord();
    // A field was assigned since edit or insert began.
    bool isModified() const;
    // Typing in a bound control of a browsing record set puts it in edit.
    bool autoEdit() const { return m_autoEdit; }
    void setAutoEdit(bool on)
    {
        m_autoEdit = on;
        emit stateChanged(m_state); // bound controls follow
    }

    // In-memory conveniences: append and post one record at once, empty all.
    void appendRecord(const QVariantList& values);
    void emptyDataSet();

    // Values of any row (grids). The current row in edit shows its typed values.
    QVariant valueAt(int row, int fieldIndex) const;
    QVariant valueAt(int row, const QString& field) const;
    QString displayTextAt(int row, int fieldIndex) const;

    // Events: assignable callbacks, taken off and put back by the safe-save
    // routines. A before-handler stops the operation by throwing.
    std::function<void(RecordSet&)> beforeOpen, afterOpen, beforeClose, afterClose;
    std::function<void(RecordSet&)> beforeInsert, afterInsert, onNewRecord;
    std::function<void(RecordSet&)> beforeEdit, afterEdit;
    std::function<void(RecordSet&)> beforePost, afterPost;
    // Runs right after the row is written (insert or update), inside the
    // writer's transaction and before the record leaves its edit state; the
    // new key and the defaults of an insert are already in the record.
    // Throwing undoes the post: the record keeps the values the user typed.
    std::function<void(RecordSet&)> afterWrite;
    std::function<void(RecordSet&)> beforeCancel, afterCancel;
    std::function<void(RecordSet&)> beforeDelete, afterDelete;
    std::function<void(RecordSet&)> afterScroll;

signals:
    void stateChanged(lavrix::db::DataSetState state);
    // A value of the current record changed; nullptr: the whole record.
    void fieldChanged(lavrix::db::Field* field);
    // The current record moved.
    void currentChanged(int row);
    // Structure or all rows change (open, close, refresh): before and after.
    void aboutToReset();
    void rowsReset();
    // Rows first..last appended at the end (a next page).
    void rowsAboutToBeAppended(int first, int last);
    void rowsAppended(int first, int last);
    void rowAboutToBeInserted(int row);
    void rowAboutToBeRemoved(int row);
    void rowInserted(int row);
    void rowRemoved(int row);
    void rowChanged(int row);

private:
    friend class Field;
    friend class RecordView;
    struct Row {
        Bookmark id = 0;
        QVariantList values;
        bool complete = true; // the detail query's columns are in
    };

    Field& newField(const QString& name, ColumnType type, FieldKind kind);
    void fetchPage(bool rest);
    void reindex();
    void loadFromQuery();
    // Fills a row's deferred columns (a cache fill: reading stays const).
    void completeRow(int row) const;
    Params detailParams(const Row& row) const;
    void setState(DataSetState s);
    void newRecord(int at);
    void checkActive() const;
    void checkEditing() const;
    void moveTo(int row, bool forceSignal = false);
    void writeInsert();
    void writeUpdate();
    void writeDelete();
    Params writeParams() const;
    QString keyCondition(Params& p) const;
    QVariant storedValue(int row, int dataIndex) const;
    QVariant fieldValueAt(int row, const Field& f) const;
    void assign(Field& f, const QVariant& v);
    QList<Field*> keyFieldList() const;
    Bookmark newId() { return ++m_lastId; }

    Database m_db;
    QString m_sql;
    QString m_detailSql;
    Params m_params;
    QString m_updateTable;
    QStringList m_keyFields;
    QString m_insertSql, m_updateSql, m_deleteSql;
    bool m_readOnly = false;
    bool m_autoEdit = true;

    std::vector<std::unique_ptr<Field>> m_fields;
    int m_dataCount = 0;
    QList<bool> m_deferredData; // by data index
    std::vector<Row> m_rows;
    int m_cur = -1;
    bool m_bof = true;
    bool m_eof = true;
    DataSetState m_state = DataSetState::Inactive;
    QVariantList m_buffer;
    QList<bool> m_assigned;
    Bookmark m_lastId = 0;
    bool m_changing = false;
    int m_listed = 0; // columns read from the list's statement
    NextPage m_nextPage;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(RecordSet::LocateOptions)

// Whether two field values are the same (nulls equal each other only;
// amounts exactly; texts exactly).
bool sameValue(const QVariant& a, const QVariant& b);

// Checks an identifier built into SQL at run time (table or column name).
bool isIdentifier(const QString& name);

// The value of resultField in the first row of list whose keyField equals
// key (a lookup field's source); null when the list is closed, lacks either
// field or has no such row, and for a null key.
QVariant lookupValue(const RecordSet& list, const QString& keyField, const QVariant& key, const QString& resultField);

} // namespace lavrix::db

