#pragma once
// The screens the main menu can open, by class name. Each subsystem
// registers its screens when it lands; a command whose screen is not
// registered tells the user that the function is not available yet.
#include <QString>
#include <functional>

class QWidget;

namespace lavrix::shell {

struct MenuCommand;

// Creates the screen (a QDialog for the modal openings), with `parent` as
// its parent, and calls its entry operation as the command names it
// (MenuCommand::entry). Returns nullptr when the entry abandoned the
// opening (the screen has told the user why).
using ScreenFactory = std::function<QWidget*(QWidget* parent, const MenuCommand& command)>;

void registerScreen(const QString& className, ScreenFactory factory);
void unregisterScreen(const QString& className);
ScreenFactory screenFactory(const QString& className);

// For static registration in the screen's own source file:
//   static ScreenRegistrar reg("TForm_cliente", [](QWidget* p, const MenuCommand& c) { ... });
struct ScreenRegistrar {
    ScreenRegistrar(const char* className, ScreenFactory factory)
    {
        registerScreen(QString::fromLatin1(className), std::move(factory));
    }
};

// "Esta função não está disponível nesta versão do Lavrix."
QString notAvailableMessage();

} // namespace lavrix::shell
