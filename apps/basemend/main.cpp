// basemend: the structure updater. "banco" on the command line (any case)
// only shows the sections.
#include "db_updaters/basemend/tfrmatualizabanco.h"
#include "platform/ui/application.h"

int main(int argc, char** argv)
{
    lavrix::ui::Application app(argc, argv);
    app.setApplicationName(QStringLiteral("Basemend"));
    bool browseOnly = false;
    for (const QString& arg : app.arguments().mid(1))
        if (arg.compare(QLatin1String("banco"), Qt::CaseInsensitive) == 0) browseOnly = true;
    lavrix::db_updaters::basemend::Tfrmatualizabanco window(browseOnly);
    window.show();
    return app.exec();
}
