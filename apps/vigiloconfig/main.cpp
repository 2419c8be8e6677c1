// vigiloconfig: the editor of ConfigDB.ini, read by the mail service.
#include "config_tools/vigiloconfig/tfrm_principal.h"
#include "platform/ui/application.h"

int main(int argc, char** argv)
{
    lavrix::ui::Application app(argc, argv);
    app.setApplicationName(QStringLiteral("VigiloConfig"));
    lavrix::config_tools::vigiloconfig::TFrm_Principal window;
    window.show();
    return app.exec();
}
