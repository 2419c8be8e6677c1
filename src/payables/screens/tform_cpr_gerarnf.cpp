// "Gerar NF" of the payables/receivables screen: the selected receivables,
// in view order, to the invoice generation screen by name; a receivable
// whose retentions are zero or differ from a fresh calculation is asked
// about and, when kept, leaves an audit row.
#include "payables/screens/tform_cpr.h"

#include "core/audit/audit.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "payables/data/registrocpr.h"
#include "payables/rules/retencaocpr.h"
#include "payables/rules/verificagravacaocpr.h"
#include "core/routines/contadores.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/prompt.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridmodel.h"
#include "ui_common/screenregistry.h"
#include "ui_common/telagerarnfse.h"

#include <QItemSelectionModel>
#include <QTreeView>


namespace lavrix::payables {

using ::lavrix::text::s;

void TForm_cpr::gerarNFClick()
{
    if (!Tcpr.isActive() || Tcpr.isEmpty() || Tcpr.isEditing()) return;
    ui_common::GridModel* modelo = cxGridCprDBTableView->gridModel();
    QItemSelectionModel* sel = cxGridCprDBTableView->view()->selectionModel();
    // The selected records in view order (group rows are never records);
    // without a selection, the current one.
    QList<int> linhas;
    // recordIndexes() lists the records' source indexes; the selection is
    // the view's, so each is looked up where the view shows it.
    for (const QModelIndex& fonte : modelo->recordIndexes()) {
        const QModelIndex at = modelo->indexOfSource(fonte);
        if (sel && at.isValid() && sel->isRowSelected(at.row(), at.parent())) linhas << fonte.row();
    }
    if (linhas.isEmpty()) linhas << Tcpr.row();
    QList<qint64> ids;
    for (const int linha : linhas) {
        if (linha < 0) continue;
        if (Tcpr.valueAt(linha, s("Tipo")).toString().trimmed() == QLatin1String("P")) {
            ui::warning(s("Não é permitido emitir NF de contas do tipo a pagar \"P\"."));
            cxGridCprDBTableView->view()->clearSelection();
            return;
        }
        if (!Tcpr.valueAt(linha, s("NumNF")).toString().trimmed().isEmpty()) {
            ui::warning(s("A CPR ") + Tcpr.valueAt(linha, s("Numdoc")).toString().trimmed() + s(" já está associado a uma NF !"));
            cxGridCprDBTableView->view()->clearSelection();
            return;
        }
        const int ident = Tcpr.valueAt(linha, s("Cpr_ident")).toInt();
        db::Database db = core::database();
        if (!ConfereRetencao(LeRegistroCPR(db, ident), false, LeConfiguracaoGravacaoCPR(db).retencao)) {
            if (!ui::confirm(s("Atenção! Os valores de retenção de impostos desta CPR estão zerados ou "
                               "divergentes.Deseja continuar mesmo assim?"))) {
                cxGridCprDBTableView->view()->clearSelection();
                return;
            }
            core::GravaSegPar5(s("TCpr"), s("Gerar NF"), Tcpr.valueAt(linha, s("Numdoc")).toString(), s("Vr. Retenção"),
                               s("Geração de NF de CPR com valores de retenção de impostos zerados ou divergentes."),
                               Tcpr.valueAt(linha, s("Cliente")).toString(), Currency());
        }
        ids << ident;
    }
    if (ids.isEmpty()) return;
    ui_common::TelaGerarNFSe* gerar = nullptr;
    QWidget* tela = ui_common::createScreenWith(s("TFrm_NFSe_Gerar"), this, gerar);
    if (!tela) return;
    if (core::datamGer().LeParametroLogico(s("NumeroTituloIgualCPR"))) gerar->defineNumeroFatura(core::MaiorNumDocCPR(ids));
    if (gerar->Inicia(ids, 0)) ui_common::showModal(tela);
    else delete tela;
    const int atual = Tcpr.value(s("Cpr_ident")).toInt();
    abrecpr(false);
    if (atual) Tcpr.locate(s("Cpr_ident"), atual);
}

} // namespace lavrix::payables
