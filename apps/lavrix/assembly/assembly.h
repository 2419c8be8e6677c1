#pragma once
// The assembled program: every subsystem registered (screens, services,
// data-module lookups, long-lived modules), the main menu with its custom
// commands and the start sequence with the hooks the later subsystems fill.
// The program's entry and the journey tests both build Lavrix through here,
// so what the tests drive is what the program runs.
#include <QStringList>

namespace lavrix::shell {
class Abertura;
class MainMenu;
class SessionEvents;
class TMain_Form;
} // namespace lavrix::shell

namespace lavrix::app {

// The registration function of every subsystem of the main program, in the
// program's fixed order (one line per subsystem). Runs once per process; a
// second call does nothing.
void registerSubsystems();

struct AssembledProgram {
    shell::MainMenu* menu = nullptr;
    shell::Abertura* abertura = nullptr;
    shell::SessionEvents* sessionEvents = nullptr;
};

// Builds the program on its main window: the subsystems registered, the
// long-lived modules created, the menu and the start sequence with their
// hooks, the session wiring. `arguments`: the program's command line.
AssembledProgram assembleLavrix(shell::TMain_Form& window, const QStringList& arguments);

// What runs once the main window is on screen: the start sequence (login)
// and, after a successful one, the main window's deadline reminder.
// Answers whether a user is logged in.
bool startLavrix(const AssembledProgram& program, shell::TMain_Form& window);

} // namespace lavrix::app
