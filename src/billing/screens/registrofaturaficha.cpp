#include "billing/screens/registrofaturaficha.h"

#include "billing/screens/tform_fatura.h"
#include "ui_common/screenregistry.h"

namespace lavrix::billing {

void registraFaturaFicha()
{
    ui_common::registerScreen(QStringLiteral("TForm_Fatura"), [](QWidget* parent, const ui_common::ScreenRequest& r) -> QWidget* {
        auto* tela = new TForm_Fatura(parent);
        const int modo = r.argument().isEmpty() ? 1 : r.argument().toInt();
        if (!tela->inicia(modo)) {
            delete tela;
            return nullptr;
        }
        return tela;
    });
}

} // namespace lavrix::billing
