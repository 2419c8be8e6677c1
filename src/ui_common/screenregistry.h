#pragma once
// The screens of the program by class name. Each subsystem registers its
// screens in its registration function at start; the main menu and other
// subsystems open them by name, so no subsystem links another's screens.
// A screen that is not registered tells the user that the function is not
// available in this version.
#include <QString>
#include <functional>

class QWidget;

namespace lavrix::ui_common {

struct ScreenRequest {
    QString screen;  // class name
    QString entry;   // entry operation and arguments, as the screen's contract names them ("inicia(1)")
    QString command; // objectName of the menu command that asked; empty when another screen asks
    // The text between the entry's parentheses, trimmed ("abreext(F-1)" →
    // "F-1"); empty when it has none.
    QString argument() const;
};

// Creates the screen (a QDialog for the modal openings) with `parent` as its
// parent and calls its entry operation. Returns nullptr when the entry
// abandoned the opening (the screen has told the user why).
using ScreenFactory = std::function<QWidget*(QWidget* parent, const ScreenRequest& request)>;

void registerScreen(const QString& className, ScreenFactory factory);
void unregisterScreen(const QString& className);
ScreenFactory screenFactory(const QString& className);

// Creates a registered screen; when it is not registered, tells the user
// the function is not available and returns nullptr. The caller shows it.
QWidget* createScreen(const QString& className, QWidget* parent, const QString& entry = {});

// Creates a registered screen that must offer the interface I (its opener's
// contract) and answers it with the screen; a screen without it is freed and
// the user told the function is not available, as when none is registered.
void tellNotAvailable();
template <class I>
QWidget* createScreenWith(const QString& className, QWidget* parent, I*& screenInterface, const QString& entry = {})
{
    screenInterface = nullptr;
    QWidget* w = createScreen(className, parent, entry);
    if (!w) return nullptr;
    screenInterface = dynamic_cast<I*>(w);
    if (screenInterface) return w;
    delete w;
    tellNotAvailable();
    return nullptr;
}

// Shows a created screen modally: a dialog runs and is freed afterwards
// (unless it frees itself); another window becomes application-modal and
// is freed when closed.
void showModal(QWidget* screen);

} // namespace lavrix::ui_common
