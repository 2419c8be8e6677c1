#pragma once
// The journeys' fixture: Lavrix assembled as apps/lavrix assembles it
// (lavrix::app::assembleLavrix), on a fresh database of either engine named
// in its own connection list, logged in through the real start sequence.
// Screens are driven through their controls; modal windows are answered by
// the handlers a step sets, and any other one is recorded and closed.
#include "support/screentest.h"

#include "assembly/assembly.h"
#include "platform/ui/prompt.h"

#include <QHash>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>

namespace lavrix::shell {
class TMain_Form;
}

namespace lavrix::test {

// Answers the modal windows that open while a step runs: by class name,
// the handler set for it (once or every time); any other is recorded and
// closed, so a journey never hangs on a window it did not expect.
class ModalWatch : public QObject {
public:
    ModalWatch();
    void on(const QString& className, std::function<void(QWidget*)> handler, bool everyTime = false);
    void clear() { m_handlers.clear(); }
    // Class names of the modal windows nobody expected.
    QStringList unexpected;
    // Closes every modal window that has no handler without counting it as
    // unexpected (walking through screens).
    bool closeAny = false;
    int seen(const QString& className) const { return m_seen.value(className); }

private:
    void check();
    struct Handler {
        std::function<void(QWidget*)> run;
        bool everyTime;
    };
    QHash<QString, Handler> m_handlers;
    QHash<QString, int> m_seen;
    QTimer m_timer;
    QPointer<QWidget> m_busy;
};

// A prompt service that answers every question with its "no" (Não,
// Cancelar, the dialog closed) and records the texts: for walking through
// screens whose questions the walk does not care about. Installed for its
// lifetime; the previous service comes back after it.
class LenientPrompts final : public ui::PromptService {
public:
    explicit LenientPrompts(ui::PromptService* previous);
    ~LenientPrompts() override;
    QStringList texts;
    ui::Answer ask(ui::PromptKind kind, const QString& caption, const QString& text, ui::Buttons buttons,
                   ui::Answer defaultAnswer) override;
    std::optional<QString> input(const QString& caption, const QString& label, const QString& initial,
                                 bool password) override;
    QString openFile(const QString&, const QString&, const QString&) override { return {}; }
    QString saveFile(const QString&, const QString&, const QString&) override { return {}; }
    QString chooseFolder(const QString&, const QString&) override { return {}; }
    int choose(const QString& caption, const QString& text, const QStringList& buttonTexts, int defaultIndex) override;

private:
    ui::PromptService* m_previous;
};

class Journey : public ScreenTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Logs in through the start sequence (login dialog, terms of use).
    bool logIn(const QString& user, const QString& password);
    // The program closed and started again on the same files and database:
    // a new main window assembled as at start, and the login.
    bool restart(const QString& user, const QString& password);
    // The user switch of the main window, then the login of that user.
    bool switchUser(const QString& user, const QString& password);
    // Runs a menu command as a click on its item does.
    void runCommand(const QString& command);
    // The open screen of a class (a child window or a top-level one), or nullptr.
    template <class T>
    T* screen()
    {
        return qobject_cast<T*>(findScreen(&T::staticMetaObject));
    }
    QWidget* findScreen(const QMetaObject* type);
    // Closes every screen but the main window.
    void closeScreens();
    // The step showed the user no message.
    void expectNoMessages();
    // Every open child screen lies inside the work area, at a usable size.
    void expectFramesFit();
    QString notAvailable() const;
    // The main window and the program assembled on it, as apps/lavrix does.
    void assemble();

    QTemporaryDir dir;
    QString folder;
    shell::TMain_Form* window = nullptr;
    app::AssembledProgram program;
    ModalWatch modals;
};

} // namespace lavrix::test
