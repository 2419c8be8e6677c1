#include "expenses/registerexpenses.h"

#include "expenses/screens/tform_debitep.h"
#include "expenses/screens/tfrmdados_debite.h"
#include "expenses/screens/tfrmcadastrocnae.h"
#include "ui_common/screenregistry.h"

namespace lavrix::expenses {

void registerExpenses()
{
    ui_common::registerScreen(QStringLiteral("TFrmCadastroCNAE"), [](QWidget* pai, const ui_common::ScreenRequest&) -> QWidget* {
        return new TFrmCadastroCNAE(pai);
    });
    ui_common::registerScreen(QStringLiteral("TForm_DebiteP"), [](QWidget* pai, const ui_common::ScreenRequest&) -> QWidget* {
        auto* tela = new TForm_DebiteP(pai);
        tela->inicia();
        return tela;
    });
    ui_common::registerScreen(QStringLiteral("TFrmDados_Debite"), [](QWidget* pai, const ui_common::ScreenRequest&) -> QWidget* {
        return new TFrmDados_Debite(pai);
    });
}

} // namespace lavrix::expenses
