#include "shell/config/registerconfigscreens.h"

#include "shell/config/tfrm_config_comunicadoprocestr.h"
#include "shell/config/tfrm_configemailauto.h"
#include "shell/parameters/tfrm_novos_parametros.h"
#include "ui_common/screenregistry.h"

namespace lavrix::shell {

void registerConfigScreens()
{
    ui_common::registerScreen(QStringLiteral("TFrm_ConfigEmailAuto"),
                              [](QWidget* parent, const ui_common::ScreenRequest&) -> QWidget* {
                                  return new TFrm_ConfigEmailAuto(parent);
                              });
    ui_common::registerScreen(QStringLiteral("TFrm_Novos_Parametros"),
                              [](QWidget* parent, const ui_common::ScreenRequest&) -> QWidget* {
                                  return new TFrm_Novos_Parametros(parent);
                              });
    ui_common::registerScreen(QStringLiteral("TFrm_Config_ComunicadoProcEstr"),
                              [](QWidget* parent, const ui_common::ScreenRequest&) -> QWidget* {
                                  return new TFrm_Config_ComunicadoProcEstr(parent);
                              });
}

} // namespace lavrix::shell
