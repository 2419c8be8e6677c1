#include "platform/dataset/fieldlink.h"

#include "platform/money/currency.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QSpinBox>

namespace lavrix::db {

FieldLink::FieldLink(QWidget* widget, RecordSet* rs, const QString& fieldName)
    : QObject(widget), m_widget(widget), m_rs(rs), m_fieldName(fieldName)
{
    setObjectName(QStringLiteral("fieldLink"));
    connect(rs, &RecordSet::fieldChanged, this, [this](Field* f) {
        if (m_writing) return;
        if (!f || f->name().compare(m_fieldName, Qt::CaseInsensitive) == 0) refresh();
    });
    connect(rs, &RecordSet::stateChanged, this, [this] { updateEditable(); });
    connect(rs, &RecordSet::rowsReset, this, [this] { refresh(); });
}

Field* FieldLink::field() const { return m_rs ? m_rs->findField(m_fieldName) : nullptr; }

FieldLink* FieldLink::of(const QWidget* widget)
{
    return widget ? widget->findChild<FieldLink*>(QStringLiteral("fieldLink"), Qt::FindDirectChildrenOnly) : nullptr;
}

void FieldLink::refresh()
{
    if (!m_widget) return;
    const Field* f = field();
    show(f && m_rs->isActive() ? f->value() : QVariant(), f);
    updateEditable();
}

void FieldLink::setLocked(QWidget* widget, bool locked)
{
    if (!widget) return;
    widget->setProperty("_lavrixTravado", locked);
    if (FieldLink* l = of(widget)) {
        l->updateEditable();
        return;
    }
    if (auto* e = qobject_cast<QLineEdit*>(widget)) e->setReadOnly(locked);
    else if (auto* m = qobject_cast<QPlainTextEdit*>(widget)) m->setReadOnly(locked);
}

bool FieldLink::isLocked(const QWidget* widget) { return widget && widget->property("_lavrixTravado").toBool(); }

void FieldLink::updateEditable()
{
    const Field* f = field();
    const bool editable = m_rs && f && m_rs->isActive() && m_rs->canModify() && f->isData() && !f->isReadOnly()
                          && (m_rs->isEditing() || m_rs->autoEdit());
    setEditable(editable);
}

void FieldLink::setEditable(bool) {}

bool FieldLink::write(const QVariant& value, bool reportErrors)
{
    Field* f = field();
    if (!m_rs || !f || !m_rs->isActive()) return false;
    const QScopedValueRollback<bool> busy(m_writing, true);
    bool ok = true;
    try {
        if (!m_rs->isEditing()) {
            if (!m_rs->autoEdit()) throw DataSetError(QString());
            m_rs->edit();
        }
        if (value.metaType().id() == QMetaType::QString) f->setAsString(value.toString());
        else f->setValue(value);
    } catch (const DataSetError& e) {
        ok = false;
        if (reportErrors && !e.message().isEmpty()) ui::error(e.message());
    }
    if (!ok && reportErrors) refresh();
    return ok;
}

namespace {

// Null for a blank text in a non-text field and for an empty text anywhere
// (an emptied edit clears the field).
QVariant typed(const QString& text) { return text.isEmpty() ? QVariant() : QVariant(text); }

class LineEditLink : public FieldLink {
public:
    LineEditLink(QLineEdit* e, RecordSet* rs, const QString& f) : FieldLink(e, rs, f), m_edit(e)
    {
        ui::conecta(e, &QLineEdit::textEdited, this, [this](const QString&) {
            if (!hasTextHook()) write(typed(stored()), false);
        });
        ui::conecta(e, &QLineEdit::editingFinished, this, [this] {
            if (hasTextHook()) {
                writeThroughHook();
                return;
            }
            if (!m_edit->isReadOnly() && !writing() && field() && recordSet()->isEditing()) {
                const QVariant wanted = typed(stored());
                const QVariant now = field()->value();
                // Report a text the field refused while the user typed it.
                if (!wanted.isNull() && (now.isNull() || texto(now, field()) != m_edit->text()))
                    write(wanted, true);
            }
        });
        refresh();
    }
    bool saveLiterals = true;
    QString mask;

protected:
    bool hasTextHook() const { return field() && field()->onSetText; }
    // A field with a text hook gets the whole text as shown (blanks of a
    // mask included) once the edit is left, and the edit then shows what
    // the hook stored.
    void writeThroughHook()
    {
        if (m_edit->isReadOnly() || writing() || !recordSet() || !m_edit->isModified()) return;
        const QString text = m_edit->inputMask().isEmpty() ? m_edit->text() : m_edit->displayText();
        try {
            if (write(QVariant(text), true)) refresh();
        } catch (const std::exception& e) {
            // A hook is the screen's code: its failure is reported, never
            // carried through Qt's signal dispatch.
            ui::reportException(m_edit, e);
            refresh();
        }
        m_edit->setModified(false);
    }
    QString stored() const
    {
        const QString t = m_edit->text();
        if (mask.isEmpty()) return t;
        // Nothing typed: blank.
        QString raw = rawChars(t);
        if (raw.trimmed().isEmpty()) return {};
        return saveLiterals ? t : raw;
    }
    QString rawChars(const QString& t) const
    {
        static const QString inputs = QStringLiteral("AaNnXx90Dd#HhBb");
        QString maskPart = mask.section(QLatin1Char(';'), 0, 0);
        QString out;
        int pos = 0;
        for (int i = 0; i < maskPart.size(); ++i) {
            const QChar c = maskPart[i];
            if (c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char('!')) continue;
            if (c == QLatin1Char('\\')) {
                ++i;
                ++pos;
                continue;
            }
            if (inputs.contains(c) && pos < t.size()) out += t[pos];
            ++pos;
        }
        return out;
    }
    void show(const QVariant& v, const Field* f) override
    {
        const QString text = texto(v, f);
        if (m_edit->text() != text) m_edit->setText(text);
    }
    void setEditable(bool on) override { m_edit->setReadOnly(!on || isLocked(m_edit)); }
    // An edit that takes whole numbers only (a counter) shows its value whole,
    // whatever the column's type.
    QString texto(const QVariant& v, const Field* f) const
    {
        if (!f) return {};
        if (v.isValid() && !v.isNull() && !f->onGetText && qobject_cast<const QIntValidator*>(m_edit->validator()))
            return QString::number(Currency::fromVariant(v).rounded(0).raw() / Currency::Scale);
        return f->formatValue(v);
    }

private:
    QLineEdit* m_edit;
};

class MemoLink : public FieldLink {
public:
    MemoLink(QPlainTextEdit* e, RecordSet* rs, const QString& f) : FieldLink(e, rs, f), m_edit(e)
    {
        ui::conecta(e, &QPlainTextEdit::textChanged, this, [this] {
            if (!m_showing && !m_edit->isReadOnly()) write(typed(m_edit->toPlainText()));
        });
        refresh();
    }

protected:
    void show(const QVariant& v, const Field* f) override
    {
        const QString text = f ? f->formatValue(v) : QString();
        if (m_edit->toPlainText() == text) return;
        m_showing = true;
        m_edit->setPlainText(text);
        m_showing = false;
    }
    // A memo a component rule made read-only (tag 777) stays so.
    void setEditable(bool on) override
    {
        m_edit->setReadOnly(!on || m_edit->property("tag").toInt() == 777 || isLocked(m_edit));
    }

private:
    QPlainTextEdit* m_edit;
    bool m_showing = false;
};

class DateEditLink : public FieldLink {
public:
    DateEditLink(QDateTimeEdit* e, RecordSet* rs, const QString& f) : FieldLink(e, rs, f), m_edit(e)
    {
        e->setSpecialValueText(QStringLiteral(" "));
        e->installEventFilter(this);
        ui::conecta(e, &QDateTimeEdit::dateTimeChanged, this, [this](const QDateTime& dt) {
            if (m_showing || m_edit->isReadOnly()) return;
            if (dt == m_edit->minimumDateTime()) write(QVariant());
            else if (field() && field()->type() == ColumnType::Date) write(dt.date());
            else write(dt);
        });
        refresh();
    }

protected:
    bool eventFilter(QObject* o, QEvent* ev) override
    {
        if (o == m_edit && ev->type() == QEvent::KeyPress && !m_edit->isReadOnly()) {
            const int key = static_cast<QKeyEvent*>(ev)->key();
            if (key == Qt::Key_Delete) {
                write(QVariant());
                refresh(); // blank again: the write itself does not redraw the editor
                return true;
            }
            // An empty editor shows its minimum as a blank: a step or a digit
            // starts from today (never from the minimum's year), the digit
            // then typed into the first section.
            const bool digito = key >= Qt::Key_0 && key <= Qt::Key_9;
            const bool passo = key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown;
            if ((digito || passo) && m_edit->dateTime() == m_edit->minimumDateTime()) {
                m_edit->setDate(QDate::currentDate());
                m_edit->setCurrentSectionIndex(0);
                if (passo) return true;
                m_edit->setSelectedSection(m_edit->sectionAt(0));
                return false;
            }
        }
        return FieldLink::eventFilter(o, ev);
    }
    void show(const QVariant& v, const Field*) override
    {
        m_showing = true;
        if (v.isNull() || !v.isValid()) m_edit->setDateTime(m_edit->minimumDateTime());
        else if (v.metaType().id() == QMetaType::QDate) m_edit->setDate(v.toDate());
        else m_edit->setDateTime(v.toDateTime());
        m_showing = false;
    }
    void setEditable(bool on) override { m_edit->setReadOnly(!on); }

private:
    QDateTimeEdit* m_edit;
    bool m_showing = false;
};

class ComboLink : public FieldLink {
public:
    ComboLink(QComboBox* c, RecordSet* rs, const QString& f) : FieldLink(c, rs, f), m_combo(c)
    {
        ui::conecta(c, &QComboBox::activated, this, [this](int i) {
            if (!m_editable) {
                refresh();
                return;
            }
            write(valueOf(i));
        });
        if (c->isEditable())
            ui::conecta(c, &QComboBox::editTextChanged, this, [this](const QString& t) {
                if (!m_showing && m_editable && m_combo->findText(t) < 0) write(typed(t));
            });
    }
    RecordSet* lookup = nullptr;
    QString keyField, listField;

    void fill()
    {
        if (!lookup) return;
        m_showing = true;
        m_combo->clear();
        if (lookup->isActive()) {
            Field& list = lookup->fieldByName(listField);
            Field& key = lookup->fieldByName(keyField);
            for (int r = 0; r < lookup->recordCount(); ++r)
                m_combo->addItem(list.formatValue(lookup->valueAt(r, list.index())), lookup->valueAt(r, key.index()));
        }
        m_showing = false;
        refresh();
    }

protected:
    QVariant valueOf(int i) const
    {
        if (i < 0) return {};
        const QVariant d = m_combo->itemData(i);
        return d.isValid() ? d : QVariant(m_combo->itemText(i));
    }
    void show(const QVariant& v, const Field*) override
    {
        m_showing = true;
        int found = -1;
        for (int i = 0; i < m_combo->count() && found < 0; ++i) {
            const QVariant d = m_combo->itemData(i);
            if (d.isValid() ? sameValue(d, v) || (!v.isNull() && d.toString() == v.toString())
                            : m_combo->itemText(i) == v.toString())
                found = i;
        }
        m_combo->setCurrentIndex(found);
        if (found < 0 && m_combo->isEditable()) m_combo->setEditText(v.toString());
        m_showing = false;
    }
    void setEditable(bool on) override { m_editable = on; }

private:
    QComboBox* m_combo;
    bool m_showing = false;
    bool m_editable = false;
};

class CheckLink : public FieldLink {
public:
    CheckLink(QCheckBox* b, RecordSet* rs, const QString& f, QVariant on, QVariant off)
        : FieldLink(b, rs, f), m_box(b), m_on(std::move(on)), m_off(std::move(off))
    {
        ui::conecta(b, &QCheckBox::clicked, this, [this](bool checked) {
            if (!m_editable) {
                refresh();
                return;
            }
            write(checked ? m_on : m_off);
        });
        refresh();
    }

protected:
    void show(const QVariant& v, const Field* f) override
    {
        bool checked = false;
        if (f && !v.isNull()) {
            try {
                checked = sameValue(f->convert(m_on), v);
            } catch (const DataSetError&) {
            }
        }
        m_box->setChecked(checked);
    }
    void setEditable(bool on) override { m_editable = on; }

private:
    QCheckBox* m_box;
    QVariant m_on, m_off;
    bool m_editable = false;
};

template <class Spin, class Value>
class SpinLink : public FieldLink {
public:
    SpinLink(Spin* s, RecordSet* rs, const QString& f) : FieldLink(s, rs, f), m_spin(s)
    {
        ui::conecta(s, &Spin::valueChanged, this, [this](Value v) {
            if (!m_showing && !m_spin->isReadOnly()) write(QVariant::fromValue(v));
        });
        refresh();
    }

protected:
    void show(const QVariant& v, const Field*) override
    {
        m_showing = true;
        if constexpr (std::is_same_v<Value, double>)
            m_spin->setValue(v.metaType() == QMetaType::fromType<Currency>() ? v.value<Currency>().toDouble() : v.toDouble());
        else
            m_spin->setValue(v.toInt());
        m_showing = false;
    }
    void setEditable(bool on) override { m_spin->setReadOnly(!on); }

private:
    Spin* m_spin;
    bool m_showing = false;
};

class LabelLink : public FieldLink {
public:
    LabelLink(QLabel* l, RecordSet* rs, const QString& f) : FieldLink(l, rs, f), m_label(l) { refresh(); }

protected:
    void show(const QVariant& v, const Field* f) override { m_label->setText(f ? f->displayValue(v) : QString()); }

private:
    QLabel* m_label;
};

} // namespace

FieldLink* bindEdit(QLineEdit* edit, RecordSet* rs, const QString& field)
{
    return new LineEditLink(edit, rs, field);
}

FieldLink* bindMaskedEdit(QLineEdit* edit, RecordSet* rs, const QString& field, const QString& inputMask, bool saveLiterals)
{
    edit->setInputMask(inputMask);
    auto* link = new LineEditLink(edit, rs, field);
    link->mask = inputMask;
    link->saveLiterals = saveLiterals;
    link->refresh();
    return link;
}

FieldLink* bindMemo(QPlainTextEdit* memo, RecordSet* rs, const QString& field) { return new MemoLink(memo, rs, field); }

FieldLink* bindDateEdit(QDateTimeEdit* edit, RecordSet* rs, const QString& field)
{
    return new DateEditLink(edit, rs, field);
}

FieldLink* bindComboBox(QComboBox* combo, RecordSet* rs, const QString& field)
{
    auto* link = new ComboLink(combo, rs, field);
    link->refresh();
    return link;
}

FieldLink* bindLookupCombo(QComboBox* combo, RecordSet* rs, const QString& field, RecordSet* lookup,
                           const QString& keyField, const QString& listField)
{
    auto* link = new ComboLink(combo, rs, field);
    link->lookup = lookup;
    link->keyField = keyField;
    link->listField = listField;
    QObject::connect(lookup, &RecordSet::rowsReset, link, [link] { link->fill(); });
    // Opening announces the rows before the list becomes active: fill again
    // once it browses, so a combo bound before its list opened is not empty.
    QObject::connect(lookup, &RecordSet::stateChanged, link, [link](DataSetState st) {
        if (st == DataSetState::Browse) link->fill();
    });
    link->fill();
    return link;
}

FieldLink* bindCheckBox(QCheckBox* box, RecordSet* rs, const QString& field, const QVariant& checkedValue,
                        const QVariant& uncheckedValue)
{
    return new CheckLink(box, rs, field, checkedValue, uncheckedValue);
}

FieldLink* bindSpinBox(QSpinBox* spin, RecordSet* rs, const QString& field)
{
    return new SpinLink<QSpinBox, int>(spin, rs, field);
}

FieldLink* bindDoubleSpinBox(QDoubleSpinBox* spin, RecordSet* rs, const QString& field)
{
    return new SpinLink<QDoubleSpinBox, double>(spin, rs, field);
}

FieldLink* bindLabel(QLabel* label, RecordSet* rs, const QString& field) { return new LabelLink(label, rs, field); }

} // namespace lavrix::db
