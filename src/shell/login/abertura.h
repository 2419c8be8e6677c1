#pragma once
// The start sequence: from a bare main window to a logged-in session with
// its menus set up. It runs when the main window is first shown, after a
// user switch and, silently, after a reconnection.
#include "shell/login/versioncontrol.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QStringList>
#include <QString>
#include <functional>

class QMainWindow;

namespace lavrix::shell {

class MainMenu;

class Abertura : public QObject {
    Q_OBJECT
public:
    // What later subsystems plug into the sequence; each does nothing until
    // its subsystem sets it.
    struct Hooks {
        std::function<void()> news;                   // system news window (Aviso_NV)
        std::function<void(bool silent)> profiles;    // profile selection
        std::function<void(bool showWait)> deadlinePanel; // deadline and task panel
        std::function<void(int days)> forcedTimesheet; // forced time-sheet entry
        std::function<void()> browser;                // embedded browser
        std::function<void()> agenda;                 // the agenda check at start
        // The main window's steps after every connect of the program's
        // connection (after the login; in the silent form after the
        // connection is opened again).
        std::function<void()> afterConnect;
        // Ends the program after a cancelled login; empty: the application exits.
        std::function<void()> quit;
    };

    Abertura(QMainWindow* window, MainMenu* menu, QObject* parent = nullptr);

    Hooks& hooks() { return m_hooks; }
    // The program's command line (the application's by default); its first
    // argument that is not an option ("--…") names a document shortcut file
    // opened after the login.
    void setArguments(const QStringList& arguments) { m_arguments = arguments; }

    // Runs the sequence; true when a user is logged in at the end. A
    // refusal (no connection list, failed logins, refused version) closes
    // the main window. The silent form skips the database choice and the
    // login: it opens the program's connection again with the same target
    // and user. Errors of the data module's opening reach the caller.
    bool run(bool reload = false, bool silent = false);

    bool versionRefused() const { return m_refused; }
    const VersionCheck& lastVersionCheck() const { return m_check; }
    bool quitRequested() const { return m_quit; }

    // The caption entries of Label.txt (key, caption), rebuilt at every run.
    static const QList<QPair<QString, QString>>& captionEntries();
    // Reads Label.txt and renames the menu items whose caption, from its
    // fourth character on, matches a key (case-insensitive).
    static void applyLabelCaptions(MainMenu& menu, const QString& file);

private:
    bool login();
    void adjustMenus(bool silent);

    QMainWindow* m_window;
    MainMenu* m_menu;
    Hooks m_hooks;
    QStringList m_arguments;
    VersionCheck m_check;
    bool m_refused = false;
    bool m_quit = false;
    bool m_ranBefore = false;
};

} // namespace lavrix::shell
