// lavrixconfig: its window is filled by its own library as it grows.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Configuração do Lavrix"));
    window.show();
    return app.exec();
}
