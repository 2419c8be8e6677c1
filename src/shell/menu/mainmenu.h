#pragma once
// The main menu and the two tool bars of the main window, built from the
// command table, and what a click on each does: the access check with the
// item's code (for the installation profile), then the opening of its
// screen as the table says.
#include "shell/menu/commandtable.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <QString>
#include <functional>

class QAction;
class QMainWindow;
class QMenu;
class QToolBar;
class QToolButton;

namespace lavrix::shell {

class MainMenu : public QObject {
    Q_OBJECT
public:
    // The access check: required code and whether a refusal shows its box.
    using AccessCheck = std::function<bool(const QString& code, bool showMessage)>;

    // Builds the menu bar, the speed-button panel ("SpeedPanel") and the
    // newer tool bar ("ToolBar1", hidden) on the window.
    explicit MainMenu(QMainWindow* window, QObject* parent = nullptr);

    void setInstallationCode(const QString& code) { m_installation = code; }
    const QString& installationCode() const { return m_installation; }
    void setAccessCheck(AccessCheck check) { m_access = std::move(check); }
    // A parameter reader for the commands that depend on one.
    void setParameterReader(std::function<bool(const QString&)> reader) { m_parameter = std::move(reader); }
    // The handler of a command with logic of its own.
    void setCustomHandler(const QString& command, std::function<void()> handler);
    // The database-role test of the commands flagged CmdRoleTest, asked
    // after their access check; false ends the command (the test has told
    // the user why). Without one the commands open as their row says.
    void setRoleTest(std::function<bool(const QString& command)> test) { m_roleTest = std::move(test); }
    // Opens a screen as the row says (its kind, screen, entry and markers);
    // `prepare` runs on the new screen before it is shown (caption, the
    // fields the opener sets). For the commands whose handler chooses the
    // screen or sets it up.
    void openWith(const MenuCommand& c, std::function<void(QWidget*)> prepare = {});

    QAction* action(const QString& objectName) const { return m_actions.value(objectName); }
    QMenu* menu(const QString& objectName) const { return m_menus.value(objectName); }
    QToolButton* button(const QString& objectName) const { return m_buttons.value(objectName); }
    QToolBar* speedPanel() const { return m_speedPanel; }
    QToolBar* toolBar() const { return m_toolBar; }
    QMainWindow* window() const { return m_window; }

    // What a click on the item or button of that command does.
    void run(const QString& command);

    // The whole menu and both tool bars enabled or disabled (user switch,
    // forced time-sheet entry).
    void setAllEnabled(bool enabled);

    // The screen a command opened and that is still open (child, single and
    // reused kinds), or nullptr.
    QWidget* openScreen(const QString& screenClass) const { return m_open.value(screenClass); }
    // Takes a child screen another screen created for the command as the
    // command's own: shown in the main window's area, the command's items
    // disabled until it closes.
    void adoptChild(const MenuCommand& c, QWidget* w);
    // As adoptChild, for a screen its opener shows.
    void registerChild(const MenuCommand& c, QWidget* w);
    // The open screen of that class (opened by a command or recorded in the
    // child-window registry) brought to the front, or nullptr.
    QWidget* bringOpenToFront(const QString& screenClass);

signals:
    // A screen was opened by a command (tests, window list).
    void screenOpened(const QString& screenClass, QWidget* screen);

private:
    void build();
    bool checkAccess(const MenuCommand& c);
    void open(const MenuCommand& c);
    QWidget* create(const MenuCommand& c);
    void showChild(QWidget* w);
    void bringToFront(QWidget* w);
    void setMarkers(const QStringList& markers, bool enabled);

    QMainWindow* m_window;
    QString m_installation;
    AccessCheck m_access;
    std::function<bool(const QString&)> m_parameter;
    std::function<bool(const QString&)> m_roleTest;
    std::function<void(QWidget*)> m_prepare;
    QHash<QString, QAction*> m_actions;
    QHash<QString, QMenu*> m_menus;
    QHash<QString, QToolButton*> m_buttons;
    QHash<QString, std::function<void()>> m_custom;
    QHash<QString, QPointer<QWidget>> m_open;
    QToolBar* m_speedPanel = nullptr;
    QToolBar* m_toolBar = nullptr;
};

// The refusal text of the access check.
QString accessRefusedMessage();

// Installs the menu's state for the screens below the shell (which items
// are enabled, their open screens); it answers for this menu while it lives.
void instalaEstadoMenu(MainMenu* menu);

} // namespace lavrix::shell
