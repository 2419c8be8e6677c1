/*
 * Copies filter controls to table rows and back, one row per control, keyed by user, form name and
 * control name. valueOf and restore are a pair: the text one writes must be readable by the other,
 * so a new control type needs a branch in both. Saving and clearing look only inside a named
 * container, while loading and deleting go by the whole form. The functions that use the database
 * catch standard exceptions and answer false or simply return.
 */
#include "ui_common/search/pesquisas.h"

#include "core/session.h"
#include "platform/db/query.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSet>
#include <optional>

namespace lavrix::ui_common {

namespace {

constexpr int kDateTag = 547;

// Direct children only, so the buttons of a nested group box are not counted here. A button's
// position in this list is the index that gets stored, so reordering the buttons changes the
// meaning of saved rows.
QList<QRadioButton*> radiosOf(QGroupBox* box)
{
    return box->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
}

bool isRadioGroup(QWidget* w)
{
    auto* box = qobject_cast<QGroupBox*>(w);
    return box && !radiosOf(box).isEmpty();
}

// Placed, at any depth, inside the control of that name (case ignored).
bool inside(const QWidget* w, const QString& container)
{
    // The walk starts at the parent, so the container does not count as inside itself.
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (p->objectName().compare(container, Qt::CaseInsensitive) == 0) return true;
    return false;
}

// A control whose value is stored: named (within the column's 50
// characters) and inside the container. Qt's own inner parts ("qt_..."
// such as a date edit's line edit, the same name in every date edit) are
// not the screen's controls.
bool takesPart(QWidget* w, const QString& container)
{
    return !w->objectName().isEmpty() && w->objectName().size() <= 50 && !w->objectName().startsWith(QLatin1String("qt_")) &&
           inside(w, container);
}

// nullopt means that there is nothing to store: an unsupported control type or an unfinished date.
std::optional<QString> valueOf(QWidget* w)
{
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        if (!e->inputMask().isEmpty() && w->property("tag").toInt() == kDateTag) {
            // The date is parsed only as a test; what gets stored is the text as typed. A
            // half-filled "12//" does not parse and is skipped.
            const QDate d = QDate::fromString(e->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
            if (!d.isValid()) return std::nullopt;
        }
        return e->text();
    }
    if (auto* d = qobject_cast<QDateEdit*>(w)) return d->date().toString(QStringLiteral("dd/MM/yyyy"));
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        // A lookup list is stored by key because its rows may come in another order, or be fewer,
        // the next time it is filled.
        if (c->property("lookup").toBool()) return c->currentData().toString();
        return QString::number(c->currentIndex());
    }
    if (isRadioGroup(w)) {
        const QList<QRadioButton*> radios = radiosOf(static_cast<QGroupBox*>(w));
        for (int i = 0; i < radios.size(); ++i)
            if (radios[i]->isChecked()) return QString::number(i);
        return QStringLiteral("-1");
    }
    if (auto* b = qobject_cast<QCheckBox*>(w)) return b->isChecked() ? QStringLiteral("True") : QStringLiteral("False");
    if (auto* l = qobject_cast<QListWidget*>(w)) {
        QStringList checked;
        // With the first and third items checked this gives "0,2"; with none checked it gives an
        // empty text, which the save skips.
        for (int i = 0; i < l->count(); ++i)
            if (l->item(i)->checkState() == Qt::Checked) checked << QString::number(i);
        return checked.join(QLatin1Char(','));
    }
    return std::nullopt;
}

// Reads a stored index without failing: " 3 " gives 3, while an empty or non-numeric text gives
// the fallback.
int indexOr(const QString& text, int fallback)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok ? n : fallback;
}

void restore(QWidget* w, const QString& value)
{
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(value);
    else if (auto* d = qobject_cast<QDateEdit*>(w)) {
        const QDate date = QDate::fromString(value, QStringLiteral("dd/MM/yyyy"));
        // A text that is not a dd/MM/yyyy date leaves the control's current date in place.
        if (date.isValid()) d->setDate(date);
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        // findData answers -1 for a key that is no longer in the list, which leaves the combo box
        // without a selection.
        if (c->property("lookup").toBool()) c->setCurrentIndex(c->findData(value));
        else c->setCurrentIndex(indexOr(value, -1));
    } else if (isRadioGroup(w)) {
        const QList<QRadioButton*> radios = radiosOf(static_cast<QGroupBox*>(w));
        const int i = indexOr(value, -1);
        for (int r = 0; r < radios.size(); ++r) radios[r]->setChecked(r == i);
    } else if (auto* b = qobject_cast<QCheckBox*>(w)) {
        const QString v = value.trimmed().toLower();
        // valueOf writes only "True" or "False"; "1" and "-1" are read as checked too, and any
        // other text unchecks the box.
        b->setChecked(v == QLatin1String("true") || v == QLatin1String("1") || v == QLatin1String("-1"));
    } else if (auto* l = qobject_cast<QListWidget*>(w)) {
        QSet<int> checked;
        // Unreadable parts become -1, which matches no row. Every row is then set, so "0,2" also
        // unchecks row 1.
        for (const QString& part : value.split(QLatin1Char(','), Qt::SkipEmptyParts)) checked.insert(indexOr(part, -1));
        for (int i = 0; i < l->count(); ++i) l->item(i)->setCheckState(checked.contains(i) ? Qt::Checked : Qt::Unchecked);
    }
}

} // namespace

// The form must not be null, and its objectName is part of the key: renaming a form cuts it off
// from the rows saved under the old name.
bool GravaFiltrosPesquisa(QWidget* form, const QString& container)
{
    try {
        db::Database& db = core::database();
        const QString user = core::session().userCode;
        db::Transaction t(db);
        // Old rows go first, so a control emptied since the last save does not keep its former
        // value. The delete knows nothing of the container: a save for one container also removes
        // the rows stored for another on the same form.
        db.exec(QStringLiteral("DELETE FROM Rirod_Pesquisa_Usuario WHERE usuario = :usuario AND formulario = :formulario"),
                {{QStringLiteral("usuario"), user}, {QStringLiteral("formulario"), form->objectName()}});
        for (QWidget* w : form->findChildren<QWidget*>()) {
            if (!takesPart(w, container)) continue;
            const std::optional<QString> value = valueOf(w);
            // Without a row, a later load leaves this control as the screen has set it up.
            if (!value || value->isEmpty()) continue;
            db.exec(QStringLiteral("INSERT INTO Rirod_Pesquisa_Usuario (usuario, formulario, campo, valor) "
                                   "VALUES (:usuario, :formulario, :campo, :valor)"),
                    {{QStringLiteral("usuario"), user},
                     {QStringLiteral("formulario"), form->objectName()},
                     {QStringLiteral("campo"), w->objectName()},
                     {QStringLiteral("valor"), *value}});
        }
        // Reached only when the delete and all inserts went through; an exception on the way skips
        // the commit and ends in false.
        t.commit();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void CarregaFiltrosPesquisa(QWidget* form)
{
    try {
        db::Query q = core::database().query(
            QStringLiteral("SELECT campo, valor FROM Rirod_Pesquisa_Usuario WHERE usuario = :usuario AND formulario = :formulario"),
            {{QStringLiteral("usuario"), core::session().userCode}, {QStringLiteral("formulario"), form->objectName()}});
        q.exec();
        while (q.next()) {
            // Rows whose control no longer exists on the form are passed over, so removing or
            // renaming a control does not break the load.
            QWidget* w = form->findChild<QWidget*>(q.text("campo"));
            if (!w) continue;
            // The inner try keeps one value that cannot be put back from stopping the rows after
            // it.
            try {
                restore(w, q.text("valor"));
            } catch (const std::exception&) {
            }
        }
    } catch (const std::exception&) {
    }
}

// Works on the screen alone and leaves the stored rows untouched. Check boxes and check lists have
// no branch here and keep their state.
void LimpaFiltrosPesquisa(QWidget* form, const QString& container)
{
    if (!form) return;
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (!inside(w, container)) continue;
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            // An editable combo box has a line edit as its child; that one is left to the combo
            // box's own branch.
            if (!qobject_cast<QComboBox*>(e->parentWidget())) e->clear();
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            // An empty combo box has no item 0, so it gets -1 just as a lookup list does.
            c->setCurrentIndex(c->property("lookup").toBool() || c->count() == 0 ? -1 : 0);
        } else if (isRadioGroup(w)) {
            const QList<QRadioButton*> radios = radiosOf(static_cast<QGroupBox*>(w));
            // isRadioGroup has already made sure that the list is not empty, which first()
            // requires.
            radios.first()->setChecked(true);
        }
    }
}

// False covers both a failed delete and a form that had no stored rows.
bool ApagaFiltrosPesquisa(QWidget* form)
{
    try {
        return core::database().exec(
                   QStringLiteral("DELETE FROM Rirod_Pesquisa_Usuario WHERE usuario = :usuario AND formulario = :formulario"),
                   {{QStringLiteral("usuario"), core::session().userCode}, {QStringLiteral("formulario"), form->objectName()}})
               > 0;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace lavrix::ui_common
