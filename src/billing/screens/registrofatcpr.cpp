#include "billing/screens/registrofatcpr.h"

#include "billing/screens/tform_fatcpr.h"

#include "ui_common/screenregistry.h"

namespace lavrix::billing {

void registerFatCpr()
{
    ui_common::registerScreen(QStringLiteral("TForm_FatCpr"), [](QWidget* pai, const ui_common::ScreenRequest&) -> QWidget* {
        return new TForm_FatCpr(pai);
    });
}

} // namespace lavrix::billing
