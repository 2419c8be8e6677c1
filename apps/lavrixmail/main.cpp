// LavrixMail: the mail-sending service. Runs headless.
#include <QCoreApplication>
#include <QTimer>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("LavrixMail"));
    if (app.arguments().contains(QStringLiteral("--once"))) return 0;
    return app.exec();
}
