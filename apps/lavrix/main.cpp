// Lavrix: the main program.
#include "platform/db/database.h"
#include "platform/db/schema.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Lavrix"));
    QMainWindow window;
    window.setObjectName(QStringLiteral("Main_Form"));
    window.setWindowTitle(QStringLiteral("Lavrix"));
    window.setCentralWidget(new QMdiArea(&window));
    window.showMaximized();
    return app.exec();
}
