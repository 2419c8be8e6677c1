// The apportionment buttons of the payables/receivables screen.
#include "payables/screens/tform_cpr.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/money/comissoes.h"
#include "core/session.h"
#include "payables/data/rateioscusteio.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/prompt.h"

namespace lavrix::payables {

void TForm_cpr::abreRateio(int modo, bool geral)
{
    if (!ValidaStateCPR()) return;
    db::RecordSet& origem = modo == 0 ? Tcpr : Tbaixa;
    if (!origem.isActive() || origem.isEmpty()) {
        ui::warning(modo == 0 ? text::s("Nenhuma conta selecionada.") : text::s("Nenhuma baixa selecionada."));
        return;
    }
    const int id = origem.value(modo == 0 ? text::s("Cpr_ident") : text::s("B_Ident")).toInt();
    std::optional<core::PedidoRateio> pedido = PedidoDaOrigem(core::database(), modo, id);
    if (!pedido) return;
    pedido->geral = geral;
    if (!core::F_Inicia_Rateio(*pedido)) return;
    const int atual = Tcpr.isEmpty() ? 0 : Tcpr.value(text::s("Cpr_ident")).toInt();
    ReposicionaAposRateio(atual);
}

} // namespace lavrix::payables
