// Lavrix: the main program.
#include "core/files/embeddeddatabase.h"
#include "platform/db/database.h"
#include "platform/db/schema.h"
#include "platform/ui/prompt.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>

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
    window.showMaximized();
    return app.exec();
}
