#include "support/screentest.h"

#include "core/session.h"
#include "platform/ui/tfrm_nfse_mensagem.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace lavrix::test {

void ScreenTest::SetUp()
{
    DbTest::SetUp();
    core::setDatabase(db());
    ui::setCloseDelay(0);
}

void ScreenTest::TearDown()
{
    for (const QPointer<QWidget>& w : m_screens)
        if (w) {
            w->setAttribute(Qt::WA_DeleteOnClose, false);
            // Hidden first: the fixture discards the window, no user closes it,
            // so a pending edit is dropped without its question.
            w->hide();
            w->close();
            delete w.data();
        }
    m_screens.clear();
    QCoreApplication::processEvents();
    ui::setCloseDelay(1000);
    core::setDatabase(db::Database());
    DbTest::TearDown();
}

void ScreenTest::showWidget(QWidget* w)
{
    m_screens << w;
    w->show();
    QApplication::setActiveWindow(w);
    QCoreApplication::processEvents();
}

bool ScreenTest::click(QWidget* root, const QString& buttonName)
{
    auto* b = find<QAbstractButton>(root, buttonName);
    // A button squeezed to nothing cannot be clicked by a user either.
    if (!b || !b->isEnabled() || !b->isVisibleTo(root) || (b->isVisible() && b->size().isEmpty())) return false;
    b->setFocus(Qt::MouseFocusReason); // leaving the edit, as a mouse click does
    QTest::mouseClick(b, Qt::LeftButton);
    QCoreApplication::processEvents();
    return true;
}

namespace {
// Types text key by key; letters beyond ASCII go as key events carrying
// their text (QTest's ASCII table does not know them).
void keys(QWidget* w, const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 128) QTest::keyClick(w, char(c.unicode()));
        else QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}
} // namespace

void ScreenTest::type(QWidget* root, const QString& controlName, const QString& text)
{
    auto* w = find<QWidget>(root, controlName);
    if (!w) return;
    if (!w->isEnabled()) {
        ADD_FAILURE() << "control " << controlName.toStdString() << " is disabled";
        return;
    }
    w->setFocus(Qt::OtherFocusReason);
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->selectAll();
        if (!text.isEmpty()) keys(e, text);
        else QTest::keyClick(e, Qt::Key_Delete);
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
        m->selectAll();
        keys(m, text);
    } else if (auto* s = qobject_cast<QAbstractSpinBox*>(w)) {
        s->selectAll();
        keys(s, text);
    } else {
        keys(w, text);
    }
}

void ScreenTest::press(QWidget* root, const QString& controlName, Qt::Key key, Qt::KeyboardModifiers mods)
{
    QWidget* w = controlName.isEmpty() ? QApplication::focusWidget() : find<QWidget>(root, controlName);
    if (w) QTest::keyClick(w, key, mods);
}

bool ScreenTest::isEnabled(QWidget* root, const QString& name)
{
    auto* w = find<QWidget>(root, name);
    return w && w->isEnabled();
}

QVariant ScreenTest::scalar(const QString& sql, const db::Params& params) { return db().scalar(sql, params); }

} // namespace lavrix::test
