/*
 * Installs the rule cache and registers a factory for each of the two rule screens, which builds
 * the widget when that screen is requested.
 */
#include "shell/security/profiles/registerprofilerules.h"

#include "shell/security/profiles/perfilregras.h"
#include "shell/security/profiles/tfrm_cad_perfil_regra.h"
#include "shell/security/profiles/tfrm_perfil_selecionar.h"
#include "ui_common/screenregistry.h"

namespace lavrix::shell {

void registerProfileRules()
{
    // Runs once at start: a second call would swap the loaded cache for an empty one.
    installPerfilRegras();
    ui_common::registerScreen(QStringLiteral("TFrm_Cad_Perfil_Regra"),
                              [](QWidget* parent, const ui_common::ScreenRequest&) -> QWidget* {
                                  return new TFrm_Cad_Perfil_Regra(parent);
                              });
    ui_common::registerScreen(QStringLiteral("TFrm_Perfil_Selecionar"),
                              [](QWidget* parent, const ui_common::ScreenRequest&) -> QWidget* {
                                  auto* d = new TFrm_Perfil_Selecionar(parent);
                                  // The dialog deletes itself when closed, so nobody may keep its
                                  // pointer after that.
                                  d->setAttribute(Qt::WA_DeleteOnClose);
                                  return d;
                              });
}

} // namespace lavrix::shell
