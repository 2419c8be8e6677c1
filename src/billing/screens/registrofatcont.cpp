#include "billing/screens/registrofatcont.h"

#include "billing/screens/tform_fatcont.h"
#include "core/session.h"
#include "ui_common/screenregistry.h"

namespace lavrix::billing {

void registerFatCont()
{
    // From the menu: shown by the menu as a child window; the central
    // creates its own instances and calls Inicia itself.
    ui_common::registerScreen(QStringLiteral("TForm_FatCont"), [](QWidget* pai, const ui_common::ScreenRequest&) -> QWidget* {
        return new TForm_FatCont(core::database(), pai);
    });
}

} // namespace lavrix::billing
