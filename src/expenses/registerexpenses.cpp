#include "expenses/registerexpenses.h"

#include "expenses/screens/tform_debitep.h"
#include "expenses/screens/tform_faturadeb.h"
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
    // Mode 1 from the menu, 9 from the billing central (which fills the
    // central fields of the screen before showing it).
    ui_common::registerScreen(QStringLiteral("TForm_FaturaDeb"), [](QWidget* pai, const ui_common::ScreenRequest& r) -> QWidget* {
        auto* tela = new TForm_FaturaDeb(pai);
        const int modo = r.argument().isEmpty() ? 1 : r.argument().toInt();
        if (!tela->inicia(modo)) {
            delete tela;
            return nullptr;
        }
        return tela;
    });
    ui_common::registerScreen(QStringLiteral("TFrmDados_Debite"), [](QWidget* pai, const ui_common::ScreenRequest&) -> QWidget* {
        return new TFrmDados_Debite(pai);
    });
}

} // namespace lavrix::expenses
