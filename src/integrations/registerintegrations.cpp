#include "integrations/registerintegrations.h"

#include "integrations/screens/tfrm_usuariolavweb.h"
#include "ui_common/screenregistry.h"

namespace lavrix::integrations {

void registerIntegrations()
{
    // Each screen and service of the integrations registers itself here.
    ui_common::registerScreen(QStringLiteral("TFrm_UsuarioLavweb"),
                              [](QWidget* pai, const ui_common::ScreenRequest&) -> QWidget* {
                                  return new TFrm_UsuarioLavweb(pai);
                              });
}

} // namespace lavrix::integrations
