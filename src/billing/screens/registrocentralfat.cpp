#include "billing/screens/registrocentralfat.h"

#include "billing/screens/tfrmcentralfaturamento.h"
#include "core/session.h"
#include "ui_common/screenregistry.h"

namespace lavrix::billing {

void registraCentralFaturamento()
{
    // The menu item checks the central's access code before it asks.
    ui_common::registerScreen(QStringLiteral("TfrmCentralFaturamento"), [](QWidget* pai, const ui_common::ScreenRequest&) -> QWidget* {
        return new TfrmCentralFaturamento(core::database(), pai);
    });
}

} // namespace lavrix::billing
