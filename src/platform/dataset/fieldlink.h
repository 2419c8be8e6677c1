#pragma once
// Data-aware controls: a link between a Qt widget and one field of a record
// set, both ways. The widget shows the current record's value and follows
// every move, change and state change; what the user types goes into the
// field (putting a browsing record set in edit when its autoEdit is on).
// The widget is editable only while the record set may be edited (active,
// writable, the field not read-only, and editing or autoEdit on).
// A link is a child of its widget and dies with it.
#include "platform/dataset/recordset.h"

#include <QObject>
#include <QPointer>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QDateTimeEdit;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;
class QWidget;

namespace lavrix::db {

class FieldLink : public QObject {
    Q_OBJECT
public:
    FieldLink(QWidget* widget, RecordSet* rs, const QString& fieldName);

    RecordSet* recordSet() const { return m_rs; }
    const QString& fieldName() const { return m_fieldName; }
    Field* field() const;
    QWidget* widget() const { return m_widget; }
    // Shows the field's current value again.
    void refresh();

    // Links of a widget (the first one).
    static FieldLink* of(const QWidget* widget);
    // A screen's lock of a bound edit or memo (a record it does not let the
    // user change): it stays read-only whatever its record's state, so no
    // keystroke starts an edit the screen then closes half typed.
    static void setLocked(QWidget* widget, bool locked);
    static bool isLocked(const QWidget* widget);

protected:
    virtual void show(const QVariant& value, const Field* f) = 0;
    virtual void setEditable(bool editable);
    // Writes what the user entered. Conversion errors: quiet while typing,
    // reported (through the prompt service) when reportErrors.
    bool write(const QVariant& value, bool reportErrors = false);
    bool writing() const { return m_writing; }

private:
    void updateEditable();

    QPointer<QWidget> m_widget;
    QPointer<RecordSet> m_rs;
    QString m_fieldName;
    bool m_writing = false;
};

// Line edit (TDBEdit). Writes as the user types.
FieldLink* bindEdit(QLineEdit* edit, RecordSet* rs, const QString& field);
// Masked edit: the Qt input mask; with saveLiterals false only the typed
// characters are stored. An edit left blank stores NULL.
FieldLink* bindMaskedEdit(QLineEdit* edit, RecordSet* rs, const QString& field, const QString& inputMask,
                          bool saveLiterals = true);
// Memo (TDBMemo).
FieldLink* bindMemo(QPlainTextEdit* memo, RecordSet* rs, const QString& field);
// Date or date-time edit; NULL shows blank (the minimum date with a blank
// special text) and clearing the edit (Delete key) stores NULL.
FieldLink* bindDateEdit(QDateTimeEdit* edit, RecordSet* rs, const QString& field);
// Combo box with fixed items (TDBComboBox): the field holds the item's data
// when the items carry data, else its text.
FieldLink* bindComboBox(QComboBox* combo, RecordSet* rs, const QString& field);
// Lookup combo (TDBLookupComboBox): items from the lookup record set's
// listField, the field holds the chosen row's keyField. The items are read
// again whenever the lookup record set is reopened.
FieldLink* bindLookupCombo(QComboBox* combo, RecordSet* rs, const QString& field, RecordSet* lookup,
                           const QString& keyField, const QString& listField);
// Check box: the field holds checkedValue or uncheckedValue (true/false by
// default; "V"/"F" or "S"/"N" for text fields).
FieldLink* bindCheckBox(QCheckBox* box, RecordSet* rs, const QString& field, const QVariant& checkedValue = true,
                        const QVariant& uncheckedValue = false);
FieldLink* bindSpinBox(QSpinBox* spin, RecordSet* rs, const QString& field);
FieldLink* bindDoubleSpinBox(QDoubleSpinBox* spin, RecordSet* rs, const QString& field);
// Read-only text (TDBText).
FieldLink* bindLabel(QLabel* label, RecordSet* rs, const QString& field);

} // namespace lavrix::db
