/*
 * Joins the query panels in one tabbed dialog and forwards window events to them. The first show
 * restores the grid layouts and runs the movement search, and done() writes the layouts back. Keys
 * and window activation go to the active-lawsuits panel while its tab is current. A caller coming
 * from a folder uses listaRecebidosPasta, whose result tells whether there is anything to show.
 */
#include "monitoring/screens/tfrm_consulta_pluvo.h"

#include "monitoring/screens/painelmovimentacaovigilo.h"
#include "monitoring/screens/painelprocessosativos.h"
#include "monitoring/screens/painelsinteticovigilo.h"
#include "ui_common/grids/grid.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/decoracao.h"
#include "ui_common/grids/gridlayout.h"

#include <QKeyEvent>
#include <QTabWidget>
#include <QVBoxLayout>

namespace lavrix::monitoring {

using ::lavrix::text::s;

TFrm_Consulta_Pluvo::TFrm_Consulta_Pluvo(QWidget* parent) : QDialog(parent)
{
    setObjectName(s("Frm_Consulta_Pluvo"));
    setWindowTitle(s("Consulta Vigilo"));
    resize(1100, 700);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(s("PageControl1"));
    m_movimentacao = new PainelMovimentacaoVigilo(PageControl1);
    PageControl1->addTab(m_movimentacao, s("Consulta de Movimentação"));
    m_sintetico = new PainelSinteticoVigilo(PageControl1);
    PageControl1->addTab(m_sintetico, s("Consulta Sintética"));
    m_ativos = new PainelProcessosAtivos(PageControl1);
    PageControl1->addTab(m_ativos, s("Consulta Processos Ativos"));
    auto* intimacoes = new QWidget(PageControl1);
    intimacoes->setObjectName(s("TS_Intimacoes"));
    // addTab returns the new index, so the empty page is hidden as soon as it is added.
    PageControl1->setTabVisible(PageControl1->addTab(intimacoes, s("Consulta Intimações")), false);
    auto* l = new QVBoxLayout(this);
    l->addWidget(PageControl1);
    // Connected once all pages exist: adding the first tab already changes the current index, and
    // m_ativos would still be unset.
    ui::conecta(PageControl1, &QTabWidget::currentChanged, this, [this](int) {
        if (PageControl1->currentWidget() == m_ativos) m_ativos->PageControl1Change();
    });
}

void TFrm_Consulta_Pluvo::changeEvent(QEvent* e)
{
    QDialog::changeEvent(e);
    // The event type is tested first because the title set in the constructor also arrives here,
    // before PageControl1 exists. Activation changes are sent on losing the focus too, hence
    // isActiveWindow().
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && PageControl1->currentWidget() == m_ativos)
        m_ativos->focaMes();
}

void TFrm_Consulta_Pluvo::keyPressEvent(QKeyEvent* e)
{
    if (PageControl1->currentWidget() == m_ativos) {
        bool tomada = false;
        ui::executa(this, [&] { tomada = m_ativos->FormKeyDown(e->key(), e->modifiers()); });
        // A key the panel has taken stops here; otherwise QDialog would handle it as well, for
        // example Esc by closing the window.
        if (tomada) return;
    }
    QDialog::keyPressEvent(e);
}

void TFrm_Consulta_Pluvo::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Later show events must not search again or put the saved layout over the user's current
    // columns.
    if (m_aberta) return;
    m_aberta = true;
    ui::executa(this, [this] {
        ui_common::RestauraLayoutGrid(this, m_movimentacao->grade());
        ui_common::RestauraLayoutGrid(this, m_sintetico->grade());
        ui_common::ConfiguraComponentes(this);
        m_movimentacao->ListarRegistros();
    });
    PageControl1->setCurrentIndex(0);
}

void TFrm_Consulta_Pluvo::done(int r)
{
    // A window that was never shown has not restored its layouts, and saving then would replace
    // the user's with the initial ones.
    if (m_aberta)
        ui::executa(this, [this] {
            ui_common::GravaLayoutGrid(this, m_movimentacao->grade());
            ui_common::GravaLayoutGrid(this, m_sintetico->grade());
        });
    QDialog::done(r);
}

void TFrm_Consulta_Pluvo::ocultaAbasResumo()
{
    PageControl1->setTabVisible(PageControl1->indexOf(m_sintetico), false);
    PageControl1->setTabVisible(PageControl1->indexOf(m_ativos), false);
}

// Returns false for a blank folder, silently, and for a folder without events, after a warning.
// The summary tabs are hidden only on success, so after a false result the window still has them.
bool TFrm_Consulta_Pluvo::listaRecebidosPasta(const QString& pasta)
{
    if (pasta.trimmed().isEmpty()) return false;
    m_movimentacao->abrePasta(pasta);
    m_movimentacao->Btn_PesquisaClick();
    if (m_movimentacao->eventos().isEmpty()) {
        ui::warning(QStringLiteral("Não foram encontrados andamentos recebidos através do Vigilo."));
        return false;
    }
    ocultaAbasResumo();
    return true;
}

} // namespace lavrix::monitoring
