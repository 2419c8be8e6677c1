// vigiloconfig: its window is filled by its own library as it grows.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Configuração do banco de dados"));
    window.show();
    return app.exec();
}
