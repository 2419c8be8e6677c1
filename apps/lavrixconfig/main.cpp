// lavrixconfig: the editor of the connection list DB.Lav.
#include "config_tools/lavrixconfig/tfrm_principal.h"
#include "platform/ui/application.h"

int main(int argc, char** argv)
{
    lavrix::ui::Application app(argc, argv);
    app.setApplicationName(QStringLiteral("LavrixConfig"));
    lavrix::config_tools::lavrixconfig::TFrm_Principal window;
    window.show();
    return app.exec();
}
