// lavrixconfig: the editor of the connection list DB.Lav.
#include "config_tools/lavrixconfig/tfrm_principal.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("LavrixConfig"));
    lavrix::config_tools::lavrixconfig::TFrm_Principal window;
    window.show();
    return app.exec();
}
