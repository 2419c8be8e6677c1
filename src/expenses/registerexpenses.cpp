#include "expenses/registerexpenses.h"

#include "expenses/screens/tfrmcadastrocnae.h"
#include "ui_common/screenregistry.h"

namespace lavrix::expenses {

void registerExpenses()
{
    ui_common::registerScreen(QStringLiteral("TFrmCadastroCNAE"), [](QWidget* pai, const ui_common::ScreenRequest&) -> QWidget* {
        return new TFrmCadastroCNAE(pai);
    });
}

} // namespace lavrix::expenses
