#include "billing/screens/proximopassocentral.h"

#include "core/serviceregistry.h"
#include "core/services/estadomenu.h"
#include "platform/text/texthelpers.h"
#include "ui_common/janelafilha.h"
#include "ui_common/screenregistry.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>

namespace lavrix::billing {

using ::lavrix::text::s;

QString TelaDoTipoCentral(const QString& tipo)
{
    if (tipo == QLatin1String("T")) return s("TForm_Fatura");
    if (tipo == QLatin1String("D")) return s("TForm_FaturaDeb");
    if (tipo == QLatin1String("P")) return s("TForm_FatCont");
    if (tipo == QLatin1String("X")) return s("TForm_cpr");
    return {};
}

void FechaTelasFaturamentoDoMenu()
{
    auto menu = core::service<core::EstadoMenu>();
    if (!menu) return;
    const struct {
        const char* item;
        const char* tela;
    } telas[] = {{"Faturas1", "TForm_Fatura"},
                 {"FaturasdeDebite1", "TForm_FaturaDeb"},
                 {"N3FaturadeProjetosProcessos1", "TForm_FatCont"},
                 {"ContasaReceber1", "TForm_cpr"}};
    for (const auto& t : telas) {
        if (menu->itemHabilitado(s(t.item))) continue;
        if (QWidget* w = menu->mostraTelaAberta(s(t.tela))) w->close();
    }
}

bool AbreTelaCentral(QWidget* central, const QString& tela, const ui_common::DadosPassoCentral& dados)
{
    ui_common::TelaPassoCentral* passo = nullptr;
    QWidget* w = ui_common::createScreenWith(tela, nullptr, passo, ui_common::entradaCentral());
    if (!w) return false;
    if (!passo->iniciaCentral(dados)) {
        delete w;
        return false;
    }
    QMdiArea* area = nullptr;
    for (QWidget* p = central; p && !area; p = p->parentWidget()) area = qobject_cast<QMdiArea*>(p);
    if (area) ui_common::MostraJanelaFilha(area, w);
    else w->show();
    return true;
}

} // namespace lavrix::billing
