#include "integrations/registerintegrations.h"

#include "integrations/screens/tfrmconfiguracaosync.h"
#include "ui_common/screenregistry.h"

namespace lavrix::integrations {

void registerIntegrations()
{
    // Each screen and service of the integrations registers itself here.
    ui_common::registerScreen(QStringLiteral("TfrmConfiguracaoSync"), [](QWidget* parent, const ui_common::ScreenRequest&) {
        return new TfrmConfiguracaoSync(parent);
    });
}

} // namespace lavrix::integrations
