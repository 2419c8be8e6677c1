#pragma once
// Screen tests: a fresh database of either engine as the program's
// connection, the scripted prompt service, and helpers that drive a screen
// through its controls by objectName, the way a user would.
//
//   class MyScreenTest : public lavrix::test::ScreenTest {};
//   TEST_P(MyScreenTest, Saves) {
//       auto* w = show(new TfrmCadastroX);
//       click(w, "btnInserir");
//       type(w, "edtNome", "Ana");
//       click(w, "btnGravar");
//       EXPECT_EQ(scalar("SELECT nome FROM T").toString(), "Ana");
//       EXPECT_TRUE(prompts.records().isEmpty());
//   }
//   LAVRIX_INSTANTIATE_DB_TEST(MyScreenTest);
#include "support/dbtest.h"
#include "support/scriptedprompts.h"

#include <QAbstractButton>
#include <QPointer>
#include <QWidget>

namespace lavrix::test {

class ScreenTest : public DbTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Shows a screen offscreen (it is closed and freed at the end of the test).
    template <class W>
    W* show(W* screen)
    {
        showWidget(screen);
        return screen;
    }

    // The child of root with that objectName and type; fails the test when absent.
    template <class T = QWidget>
    T* find(QWidget* root, const QString& name)
    {
        T* w = root->findChild<T*>(name);
        if (!w) ADD_FAILURE() << "no control " << name.toStdString();
        return w;
    }

    // Clicks a button as a user would: only when it is visible and enabled.
    // Answers whether the click happened.
    bool click(QWidget* root, const QString& buttonName);
    // Focuses the control, selects what it holds and types the text.
    void type(QWidget* root, const QString& controlName, const QString& text);
    // Presses a key on the control (or on the focused widget when name is empty).
    void press(QWidget* root, const QString& controlName, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier);
    bool isEnabled(QWidget* root, const QString& name);

    // Reading the database.
    QVariant scalar(const QString& sql, const db::Params& params = {});

    ScriptedPrompts prompts;

private:
    void showWidget(QWidget* w);
    QList<QPointer<QWidget>> m_screens;
};

} // namespace lavrix::test
