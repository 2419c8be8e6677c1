#pragma once
// The main menu and tool bar commands in one table: each item's objectName,
// caption, parent menu, access code (with the installation profiles that
// ask another code), how its screen opens and its design-time state. The
// codes are the named constants of core/access/accesscodes.h.
#include <QString>
#include <QStringList>
#include <vector>

namespace lavrix::shell {

enum class Opening {
    Submenu,           // a menu that opens its items
    NoAction,          // separators and items without a handler
    Child,             // child window kept to one instance; markers disabled while open
    ChildShown,        // as Child, brought to the front after creation
    WhileEnabled,      // created only while its item is enabled (the screen disables it)
    WhileEnabledModal, // as WhileEnabled, shown modally
    Modal,             // a new dialog shown modally
    ModalReused,       // a dialog created once and shown modally on each click
    Single,            // created once, brought to the front on each click
    New,               // a new window on every click
    FolderLevel,       // the case-folder screen at the level in `markers`
    InvoiceButton,     // the invoice tool buttons: item disabled while the screen is open
    Custom,            // a command with its own handler (window menu, help, user...)
};

enum CommandFlag : unsigned {
    CmdHidden = 1,       // invisible at design
    CmdDisabled = 2,     // disabled at design
    CmdToolOnly = 4,     // a tool-button command without a menu item
    CmdOwnRefusal = 8,   // the access refusal has its own message
    CmdRoleTest = 16,    // also asks the database-role test
    CmdGedParam = 32,    // no access check when UsaControleSegurancaGED is true
    CmdTopMenu = 64,     // a menu of the menu bar
    CmdSeparator = 128,
};

struct ProfileCode {
    const char* profile = ""; // installation code, compared exactly; "" for none
    const char* code = nullptr;
};

// One row of the table. Rows name only what differs from these defaults:
// {.objectName = "File1", .caption = "&Arquivos", .opening = Opening::Submenu, .flags = CmdTopMenu}
struct MenuCommand {
    const char* objectName = "";
    const char* parent = "";       // objectName of the menu holding the item; "" for the menu bar
    const char* caption = "";
    const char* access = nullptr;  // nullptr: no check
    const char* accessOr = nullptr; // a second code asked after a refusal of the first (either grants)
    ProfileCode profiles[2] = {};  // another code for these installation profiles
    ProfileCode also = {};         // for this profile a second code must pass as well
    Opening opening = Opening::NoAction;
    const char* screen = "";       // screen class
    const char* entry = "";        // entry operation and arguments, as the screen's contract names it
    const char* markers = "";      // comma-separated objectNames disabled while the screen is open
    unsigned flags = 0;
    const char* shortcut = "";

    QString name() const { return QString::fromLatin1(objectName); }
    // The code asked for the installation profile (empty: no check).
    QString accessFor(const QString& installationCode) const;
    QString alternativeAccess() const { return accessOr ? QString::fromLatin1(accessOr) : QString(); }
    // The second code the profile must also pass (empty when none).
    QString alsoFor(const QString& installationCode) const;
    QStringList markerList() const;
};

// Every command, menus before their items, in menu order; the tool-button
// commands without a menu item come last.
const std::vector<MenuCommand>& menuCommands();
const MenuCommand* findCommand(const QString& objectName);

// The tool buttons: the older speed-button panel and the newer tool bar
// share the command of a menu item or a tool-button command.
struct ToolButtonEntry {
    const char* speedButton; // objectName on the speed-button panel ("" when none)
    const char* toolButton;  // objectName on the tool bar ("" when none)
    const char* hint;
    const char* command;     // objectName of the command it runs ("" for a separator)
    bool hidden;             // invisible at design
};
const std::vector<ToolButtonEntry>& toolButtons();

} // namespace lavrix::shell
