#pragma once
class QWidget;

// The commands of the main menu that the shell itself answers: the screens
// of the login (password change, version control, terms, about box), the
// window menu and leaving the program.
namespace lavrix::shell {

class MainMenu;

// Registers the shell's screens with the main menu's screen registry.
void registerShellScreens();

// Installs the handlers of the shell's own commands on the menu.
void installShellCommands(MainMenu& menu);

// The component-rule editing mode, for this session only: administrators
// switch it; switching it off ends the program (closes the main window) so
// no screen keeps the editing state. aplicaJa: the main window follows the
// new mode at once (the parameters screen does it when it closes).
void AlternaEdicaoComponentes(QWidget* principal, bool aplicaJa);

} // namespace lavrix::shell
