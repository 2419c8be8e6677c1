#pragma once
// The commands of the main menu that the shell itself answers: the screens
// of the login (password change, version control, terms, about box), the
// window menu and leaving the program.
namespace lavrix::shell {

class MainMenu;

// Registers the shell's screens with the main menu's screen registry.
void registerShellScreens();

// Installs the handlers of the shell's own commands on the menu.
void installShellCommands(MainMenu& menu);

} // namespace lavrix::shell
