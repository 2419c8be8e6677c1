#include "billing/screens/registrofaturaficha.h"

#include "billing/screens/tform_fatura.h"
#include "ui_common/screenregistry.h"
#include "ui_common/telapassocentral.h"

namespace lavrix::billing {

void registraFaturaFicha()
{
    ui_common::registerScreen(QStringLiteral("TForm_Fatura"), [](QWidget* parent, const ui_common::ScreenRequest& r) -> QWidget* {
        auto* tela = new TForm_Fatura(parent);
        // The billing central enters the screen itself (iniciaCentral).
        if (r.entry == ui_common::entradaCentral()) return tela;
        const int modo = r.argument().isEmpty() ? 1 : r.argument().toInt();
        if (!tela->inicia(modo)) {
            delete tela;
            return nullptr;
        }
        return tela;
    });
}

} // namespace lavrix::billing
