/*
 * Reads the accounts the user may see, then the label data under the financial filter, and hands
 * the result to the shared label screen as one request.
 */
#include "finance_reports/screens/etiquetafinanceira.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "finance_reports/data/dadosfinanceiros.h"
#include "finance_reports/data/etiquetafinanceira.h"
#include "platform/db/database.h"
#include "ui_common/comunicaerro.h"
#include "ui_common/screenregistry.h"
#include "ui_common/telaetiquetapadrao.h"

#include <QApplication>
#include <memory>

namespace lavrix::finance_reports {

void TRel_EtiquetaFin::preview(QWidget* tela, const FiltroFinanceiro& f)
{
    db::Database& db = core::database();
    core::TDatam_Ger& dm = core::datamGer();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    EtiquetasFinanceiras e;
    // The override cursor is a stack, so a failed read must pop it before the error travels on, or
    // the wait cursor would stay.
    try {
        const ContasPermitidas contas =
            LeContasPermitidas(db, dm.LeParametroLogico(QStringLiteral("RestringeUsuarioUnidadeBanco")), f.unidadeUsuario, f.todasUnidades);
        e = LeEtiquetasFinanceiras(db, f, contas);
    } catch (...) {
        QApplication::restoreOverrideCursor();
        throw;
    }
    // Restored before the label screen opens, so the user does not work there under a wait cursor.
    QApplication::restoreOverrideCursor();
    ui_common::PedidoEtiquetas pedido;
    pedido.nomeTabela = QStringLiteral("Clientes");
    pedido.campoChave = QStringLiteral("Codigo");
    pedido.escolheTipo = false;
    pedido.modal = true;
    pedido.colunas = e.colunas;
    pedido.linhas = e.linhas;
    pedido.rotulos = ui_common::rotulosEtiquetaClientes();
    ui_common::TelaEtiquetaPadrao* etiquetas = nullptr;
    QWidget* w = ui_common::createScreenWith(QStringLiteral("TFrmEtiquetaPadrao"), tela, etiquetas);
    if (!w) return;
    // The screen is destroyed when preview returns, which is why the request asks for a modal one.
    std::unique_ptr<QWidget> dono(w);
    ui_common::DesabilitaMinimizar(w);
    etiquetas->IniciaEtiquetas(pedido);
}

} // namespace lavrix::finance_reports
