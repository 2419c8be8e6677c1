/*
 * Edits the dependencies of one workflow row: a grid of the saved ones, and two combos used to
 * enter a new one. carregaListas fills the combos, abre picks the row and reads its dependencies,
 * and the buttons act on that row. m_workflow, m_linhas and m_editando decide which buttons are
 * usable. A save or a deletion first asks m_antesDeMudar, then makes the change and calls
 * m_depoisDeMudar in one transaction, and ends in abre so that the grid shows what the database
 * holds.
 */
#include "contracts/screens/paineldependenciasworkflow.h"

#include "contracts/screens/controles.h"
#include "core/session.h"
#include "platform/db/query.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lavrix::contracts {

using ::lavrix::text::s;

PainelDependenciasWorkflow::PainelDependenciasWorkflow(std::function<bool()> antesDeMudar,
                                                       std::function<void(int)> depoisDeMudar, QWidget* parent)
    : QWidget(parent), m_antesDeMudar(std::move(antesDeMudar)), m_depoisDeMudar(std::move(depoisDeMudar))
{
    grdDependencia = tabelaLinhas("grdDependencia", {s("Movimentação"), s("Decisão")});
    cbDepMovimentacao = nomeado(new QComboBox, "cbDepMovimentacao");
    cbDepDecisao = nomeado(new QComboBox, "cbDepDecisao");
    const auto botao = [this](const char* texto, const char* nome, void (PainelDependenciasWorkflow::*acao)()) {
        auto* b = nomeado(new QPushButton(s(texto)), nome);
        ui::conecta(b, &QPushButton::clicked, this, [this, acao] { (this->*acao)(); });
        return b;
    };
    btNovaDependencia = botao("Nova Dependência", "btNovaDependencia", &PainelDependenciasWorkflow::NovaDependenciaClick);
    btGravarDependencia = botao("Gravar Dependência", "btGravarDependencia", &PainelDependenciasWorkflow::GravarDependenciaClick);
    btCancelarDependencia = botao("Cancelar", "btCancelarDependencia", &PainelDependenciasWorkflow::CancelarDependenciaClick);
    btApagarDependencia = botao("Apagar", "btApagarDependencia", &PainelDependenciasWorkflow::ApagarDependenciaClick);
    auto* form = new QFormLayout;
    form->addRow(s("Movimentação"), cbDepMovimentacao);
    form->addRow(s("Decisão"), cbDepDecisao);
    auto* botoes = new QHBoxLayout;
    for (QPushButton* b : {btNovaDependencia, btGravarDependencia, btCancelarDependencia, btApagarDependencia}) botoes->addWidget(b);
    botoes->addStretch();
    auto* l = new QVBoxLayout(this);
    l->addWidget(grdDependencia, 1);
    l->addLayout(form);
    l->addLayout(botoes);
    // m_workflow is still 0 and m_linhas empty here, so every button starts disabled. It runs last
    // because it touches all the widgets created above.
    ajustaBotoes();
}

void PainelDependenciasWorkflow::carregaListas(db::Database& db)
{
    cbDepMovimentacao->clear();
    for (const CodigoMovimentacao& m : dados::codigosMovimentacaoWorkflow(db)) cbDepMovimentacao->addItem(m.descricao, m.codigo);
    cbDepDecisao->clear();
    // The blank entry carries no data, so choosing it saves an empty decision. It has to stay
    // first, since NovaDependenciaClick selects index 0.
    cbDepDecisao->addItem(QString());
    db::Query q = db.select(s("SELECT Codigo, Descricao FROM Rirod_Decisoes ORDER BY Descricao"));
    while (q.next()) cbDepDecisao->addItem(q.text(s("Descricao")), q.text(s("Codigo")));
}

// Also the way back to browsing after a save, a deletion or a cancel. An entry in progress is
// dropped without a question, so a caller that wants to keep it has to look at editando() first.
void PainelDependenciasWorkflow::abre(int workflow)
{
    m_workflow = workflow;
    m_editando = false;
    m_linhas = workflow > 0 ? dados::dependenciasWorkflow(core::database(), workflow) : QList<DependenciaWorkflow>{};
    grdDependencia->setRowCount(int(m_linhas.size()));
    for (int r = 0; r < m_linhas.size(); ++r) {
        grdDependencia->setItem(r, 0, new QTableWidgetItem(m_linhas[r].descricaoMovimentacao));
        grdDependencia->setItem(r, 1, new QTableWidgetItem(m_linhas[r].descricaoDecisao));
    }
    // Row -1 leaves the grid without a current cell, which ApagarDependenciaClick turns away.
    grdDependencia->setCurrentCell(m_linhas.isEmpty() ? -1 : 0, 0);
    ajustaBotoes();
}

void PainelDependenciasWorkflow::ajustaBotoes()
{
    btNovaDependencia->setEnabled(!m_editando && m_workflow > 0);
    btGravarDependencia->setEnabled(m_editando);
    btCancelarDependencia->setEnabled(m_editando);
    btApagarDependencia->setEnabled(!m_editando && !m_linhas.isEmpty());
    cbDepMovimentacao->setEnabled(m_editando);
    cbDepDecisao->setEnabled(m_editando);
}

void PainelDependenciasWorkflow::NovaDependenciaClick()
{
    if (m_workflow <= 0 || m_editando) return;
    m_editando = true;
    // Index -1 preselects no movement, so the user has to choose one before GravarDependenciaClick
    // accepts the entry.
    cbDepMovimentacao->setCurrentIndex(-1);
    cbDepDecisao->setCurrentIndex(0);
    ajustaBotoes();
    cbDepMovimentacao->setFocus();
}

void PainelDependenciasWorkflow::GravarDependenciaClick()
{
    if (!m_editando) return;
    if (cbDepMovimentacao->currentIndex() < 0) {
        ui::warning(s("É necessário preencher uma movimentação."));
        return;
    }
    // Asked before the transaction opens. A false answer leaves the panel in editing with both
    // choices still in place.
    if (!m_antesDeMudar()) return;
    DependenciaWorkflow d;
    d.workflow = m_workflow;
    d.movimentacao = cbDepMovimentacao->currentData().toString();
    d.decisao = cbDepDecisao->currentData().toString();
    db::Database& db = core::database();
    db::Transaction t(db);
    dados::gravaDependenciaWorkflow(db, d);
    // Called before commit() so that its database work belongs to the same transaction as the
    // save. If it throws, the commit is not reached.
    m_depoisDeMudar(m_workflow);
    t.commit();
    abre(m_workflow);
}

void PainelDependenciasWorkflow::CancelarDependenciaClick()
{
    if (!m_editando) return;
    abre(m_workflow);
}

void PainelDependenciasWorkflow::ApagarDependenciaClick()
{
    const int r = grdDependencia->currentRow();
    if (m_editando || r < 0 || r >= m_linhas.size()) return;
    if (!ui::confirm(s("Deseja apagar esta dependência?"))) return;
    if (!m_antesDeMudar()) return;
    db::Database& db = core::database();
    db::Transaction t(db);
    // Grid row r is entry r of m_linhas because abre fills both in the same order, so the id is
    // taken from the list.
    dados::apagaDependenciaWorkflow(db, m_linhas[r].id);
    m_depoisDeMudar(m_workflow);
    t.commit();
    abre(m_workflow);
}

} // namespace lavrix::contracts
