// The apportionment buttons of the payables/receivables screen.
#include "payables/screens/tform_cpr.h"
#include "payables/screens/tfrmrateiocontrato.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/money/comissoes.h"
#include "core/session.h"
#include "payables/data/rateioscusteio.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/prompt.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/screenregistry.h"

namespace lavrix::payables {

using ::lavrix::text::s;

void TForm_cpr::abreRateio(int modo, bool geral)
{
    if (!ValidaStateCPR()) return;
    db::RecordSet& origem = modo == 0 ? Tcpr : Tbaixa;
    if (geral && (!Tcpr.isActive() || Tcpr.isEmpty())) {
        ui::warning(s("Execute a pesquisa de CPRs antes de prosseguir."));
        return;
    }
    if (!origem.isActive() || origem.isEmpty()) {
        ui::warning(modo == 0 ? s("Nenhuma conta selecionada.") : s("Nenhuma baixa selecionada."));
        return;
    }
    core::TDatam_Ger& dm = core::datamGer();
    const bool multiplo = dm.LeParametroLogico(s("UsaRateioUCusteio"));
    QList<int> registros;
    if (geral) {
        const QList<int> linhas = ui_common::linhasSelecionadas(cxGridCprDBTableView);
        if (linhas.size() > 1 && multiplo) {
            ui::warning(s("O sistema está configurado para trabalhar com rateios múltiplos. Nesse caso, não é permitido "
                          "realizar o rateio com multi-seleção."));
            return;
        }
        if (linhas.size() > 1 && !dm.LeParametroLogico(s("LivreDigitRateioGeral"))) {
            if (!ui::confirm(s("Confirma o rateio geral para as contas SELECIONADAS na tela?"))) return;
            for (int linha : linhas) registros << Tcpr.valueAt(linha, s("Cpr_ident")).toInt();
        }
    }
    const int id = origem.value(modo == 0 ? s("Cpr_ident") : s("B_Ident")).toInt();
    std::optional<core::PedidoRateio> pedido = PedidoDaOrigem(core::database(), modo, registros.value(0, id));
    if (!pedido) return;
    // The general flag only means something to the apportionment by value.
    pedido->geral = geral && !multiplo;
    pedido->registros = registros;
    if (!core::F_Inicia_Rateio(*pedido)) return;
    const int atual = Tcpr.isEmpty() ? 0 : Tcpr.value(text::s("Cpr_ident")).toInt();
    ReposicionaAposRateio(atual);
}

void TForm_cpr::abreRateioContrato()
{
    if (Tcpr.isEditing()) {
        ui::warning(s("Grave a CPR antes de inserir o rateio por contratos."));
        return;
    }
    if (!Tcpr.isActive() || Tcpr.isEmpty()) {
        ui::warning(s("Nenhuma conta selecionada."));
        return;
    }
    // By the record's id: its client and value are read from the saved row.
    TfrmRateioContrato* rateio = nullptr;
    QWidget* tela = ui_common::createScreenWith(s("TfrmRateioContrato"), this, rateio);
    if (!tela) return;
    if (!rateio->IniciaRegistro(Tcpr.value(s("Cpr_ident")).toInt())) {
        delete tela;
        return;
    }
    tela->show();
}

} // namespace lavrix::payables
