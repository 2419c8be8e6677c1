// Lavrix: the main program.
#include "core/files/embeddeddatabase.h"
#include "platform/ui/prompt.h"
#include "shell/login/abertura.h"
#include "shell/login/shellcommands.h"
#include "shell/menu/mainmenu.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Lavrix"));
    // --embedded: the local SQLite database and its DB.Lav entry, made when missing.
    if (const QString failure = lavrix::core::EmbeddedDatabase::prepareIfAsked(app.arguments()); !failure.isEmpty())
        lavrix::ui::error(failure);
    QMainWindow window;
    window.setObjectName(QStringLiteral("Main_Form"));
    window.setWindowTitle(QStringLiteral("Lavrix"));
    window.setCentralWidget(new QMdiArea(&window));
    lavrix::shell::registerShellScreens();
    auto* menu = new lavrix::shell::MainMenu(&window);
    lavrix::shell::installShellCommands(*menu);
    auto* abertura = new lavrix::shell::Abertura(&window, menu);
    window.showMaximized();
    // The start sequence runs once the main window is on screen.
    QTimer::singleShot(0, &window, [abertura] { abertura->run(false, false); });
    return app.exec();
}
