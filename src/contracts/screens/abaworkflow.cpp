/*
 * Manages the workflow rows of one contract, with an editor page, a dependencies page and two
 * modal screens for rule groups and cloning. Rows load through abre and carrega, are edited in
 * EditorWorkflow, and are saved by Gravar after recusaWorkflow and the rule-group guard let them
 * pass. The guard may set m_replicarAoGravar, which makes Gravar call replica in the same
 * transaction. After a save, a delete or a modal screen, control comes back through reabre, which
 * reloads only when no row is in edit.
 */
#include "contracts/screens/abaworkflow.h"

#include "contracts/rules/gravacaoworkflow.h"
#include "contracts/screens/editorworkflow.h"
#include "contracts/screens/paineldependenciasworkflow.h"
#include "contracts/screens/tform_contratos.h"
#include "core/serviceregistry.h"
#include "core/services/regrasworkflowcontrato.h"
#include "core/session.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/comunicaerro.h"
#include "ui_common/screenregistry.h"
#include "ui_common/telasworkflowcontrato.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace lavrix::contracts {

using ::lavrix::text::s;

AbaWorkflow::AbaWorkflow(TForm_Contratos& tela)
    : AbaLinhasTipadas(tela,
                       tabelaLinhas("grdWorkflow", {s("Id"), s("Movimentação 'disparo'"), s("Prazo 'resultante'"), s("Prazo"),
                                                    s("Usuário"), s("Possui Regra")}),
                       "Wf")
{
    m_grade->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The editor gets two callbacks into this tab, one to ask for edit state and one to query it,
    // so the state itself stays here.
    m_editor = nomeado(new EditorWorkflow([this] { return garanteEdicao(); }, [this] { return editando(); }), "EditorWorkflow");
    connect(m_editor, &EditorWorkflow::alterado, this, [this] { editar(); });
    // The dependencies panel shares this tab's guard and replication, so a change made there
    // follows the same rule-group decision as a saved row.
    m_dependencias = nomeado(new PainelDependenciasWorkflow([this] { return ValidaAssociacaoRegraWorkFlow(); },
                                                            [this](int workflow) { replica(workflow); }),
                             "PainelDependenciasWorkflow");
    btRegras = nomeado(new QPushButton(s("Regras")), "Btn_CriarRegra");
    btNovaRegra = nomeado(new QPushButton(s("Adicionar nova regra")), "SB_Add_RegraWorkFlow");
    btClonar = nomeado(new QPushButton(s("Clonar Regras de Outro WorkFlow")), "btnClonar");
    ui::conecta(btRegras, &QPushButton::clicked, this, [this] { RegrasClick(); });
    ui::conecta(btNovaRegra, &QPushButton::clicked, this, [this] { NovaRegraClick(); });
    ui::conecta(btClonar, &QPushButton::clicked, this, [this] { ClonarClick(); });

    m_paginas = nomeado(new QTabWidget, "PageControlWorkflow");
    // The editor scrolls rather than widen the whole contract screen.
    auto* rolagem = nomeado(new QScrollArea, "scrEditorWorkflow");
    rolagem->setWidgetResizable(true);
    rolagem->setFrameShape(QFrame::NoFrame);
    rolagem->setWidget(m_editor);
    m_paginas->addTab(rolagem, s("Dados"));
    // Kept as a plain QWidget pointer for estadoDefinido, which looks the page up by widget rather
    // than by a fixed index.
    m_abaDependencias = m_dependencias;
    m_paginas->addTab(m_dependencias, s("Dependências"));
    auto* botoes = barraBotoes();
    for (QPushButton* b : {btRegras, btNovaRegra, btClonar}) botoes->addWidget(b);
    auto* l = new QVBoxLayout(this);
    l->addWidget(m_grade, 1);
    l->addLayout(botoes);
    l->addWidget(m_paginas, 2);
    // Set last because estadoDefinido uses the buttons and the pages created above.
    defineEstado(EstadoLinhas::Fechada);
}

QString AbaWorkflow::titulo() const { return s("Workflow"); }

void AbaWorkflow::abre(const QString& numero)
{
    m_contrato = numero;
    carrega(0);
    m_editor->UsaRoletaClick();
}

QList<WorkflowContrato> AbaWorkflow::leLinhas() { return dados::workflowsContrato(core::database(), m_contrato); }

void AbaWorkflow::carregaListas()
{
    m_editor->carregaListas(core::database(), m_tela.contratoAtual().cliente, m_tela.configuracao().polo);
    m_dependencias->carregaListas(core::database());
}

QStringList AbaWorkflow::textosLinha(const WorkflowContrato& w) const
{
    // A row not yet saved has id 0 and shows a blank Id cell.
    return {w.id > 0 ? QString::number(w.id) : QString(), w.descricaoDisparo, w.descricaoResultante,
            textoPrazoWorkflow(w.prazo, w.prazoTipo), w.advogado, textoRegraWorkflow(w.regra)};
}

void AbaWorkflow::mostra(const WorkflowContrato& w)
{
    m_editor->mostra(w);
    // During an edit the dependencies page is hidden, and the panel keeps the row it had; a new
    // row with id 0 is therefore not opened there.
    if (!editando()) m_dependencias->abre(w.id);
}

QList<QWidget*> AbaWorkflow::editores() const { return {m_editor}; }

void AbaWorkflow::estadoDefinido()
{
    const bool navegando = m_estado == EstadoLinhas::Navegando;
    btRegras->setEnabled(navegando && linhaAtual() >= 0);
    btNovaRegra->setEnabled(navegando);
    btClonar->setEnabled(navegando);
    // The dependencies show only while no row is being edited.
    m_paginas->setTabVisible(m_paginas->indexOf(m_abaDependencias), !editando());
}

void AbaWorkflow::InserirClick()
{
    if (m_estado != EstadoLinhas::Navegando || m_contrato.isEmpty()) return;
    if (m_tela.estado() != TForm_Contratos::Estado::Navegando) {
        ui::warning(s("Favor salvar o contrato antes de inserir um Workflow !"));
        return;
    }
    WorkflowContrato w;
    w.contrato = m_contrato;
    // mostra here hands the row to the editor without storing it in m_buffer, so the buffer is set
    // by hand.
    m_buffer = w;
    defineEstado(EstadoLinhas::Inserindo);
    // Brings the "Dados" page forward, as the dependencies page is hidden during an edit.
    m_paginas->setCurrentIndex(0);
    mostra(w);
}

bool AbaWorkflow::ValidaAssociacaoRegraWorkFlow()
{
    const int r = linhaAtual();
    const int ident = r >= 0 ? m_linhas[r].id : 0;
    // With no current row, or a row without a stored id, there is no rule position to look up and
    // the change may go on.
    if (ident <= 0) return true;
    const GuardaRegraWorkflow g = guardaRegraWorkflow(dados::posicaoRegraWorkflow(core::database(), ident));
    switch (g.decisao) {
    case GuardaRegraWorkflow::Livre: return true;
    case GuardaRegraWorkflow::Recusa:
        ui::warning(g.mensagem);
        // The user is taken to the rule group, where the change can be made. abreRegras ends in
        // reabre, which leaves a row in edit as it is.
        abreRegras(ident);
        return false;
    case GuardaRegraWorkflow::Pergunta:
        if (!ui::confirm(g.mensagem, s("** ATENÇÃO **"), ui::PromptKind::Warning)) return false;
        // Only records the consent. Gravar reads the flag after writing the row, since replication
        // needs the saved id.
        m_replicarAoGravar = true;
        return true;
    }
    return false;
}

bool AbaWorkflow::Gravar()
{
    if (!editando()) return false;
    // Clears a consent left by an earlier call, for example one from the dependencies panel, so
    // that only the guard run by this save can ask for replication.
    m_replicarAoGravar = false;
    WorkflowContrato w = m_editor->lido();
    db::Database& db = core::database();
    // The contract counts as saved only when the number on the screen equals the one this tab was
    // opened with.
    const bool contratoSalvo = !m_contrato.isEmpty() && m_tela.numeroAtual() == m_contrato;
    // A value in the optional means refusal, even when its text is empty; then the save stops
    // without a message.
    if (auto recusa = recusaWorkflow(w, contratoSalvo, [&db](int id) { return dados::grupoSegurancaWorkflow(db, id); })) {
        if (!recusa->isEmpty()) ui::warning(*recusa);
        return false;
    }
    normalizaWorkflow(w);
    // The guard can open a dialog or a modal screen, so it runs before the transaction starts. New
    // rows skip it.
    if (w.id > 0 && !ValidaAssociacaoRegraWorkFlow()) return false;
    // One transaction covers the row and its replication, so both are committed together.
    db::Transaction t(db);
    const int id = dados::gravaWorkflowContrato(db, w);
    if (m_replicarAoGravar) replica(id);
    t.commit();
    m_replicarAoGravar = false;
    // reabre returns at once while a row is in edit, so the state must leave editing first or the
    // saved list would not be reloaded.
    m_estado = EstadoLinhas::Navegando;
    reabre(id);
    return true;
}

void AbaWorkflow::replica(int ident)
{
    // When core::service returns null, nothing is replicated.
    if (auto* regras = core::service<core::RegrasWorkflowContrato>()) regras->ReplicaRegraWorkflowContrato(core::database(), ident);
}

void AbaWorkflow::reabre(int ident)
{
    // A row refused by the rule-group guard stays in edit.
    if (editando()) return;
    carrega(ident);
    m_editor->UsaRoletaClick();
}

void AbaWorkflow::ApagarClick()
{
    if (m_estado != EstadoLinhas::Navegando) return;
    QList<int> linhas;
    for (const QModelIndex& i : m_grade->selectionModel()->selectedRows())
        if (i.row() < m_linhas.size() && !linhas.contains(i.row())) linhas << i.row();
    if (linhas.isEmpty()) {
        ui::error(s("Nenhum registro foi selecionado para exclusão."));
        return;
    }
    // selectedRows need not come in grid order; sorting makes the principals reach the question in
    // the order shown.
    std::sort(linhas.begin(), linhas.end());
    db::Database& db = core::database();
    QList<int> idents;
    QList<LinhaPrincipal> principais;
    for (int r : linhas) {
        const WorkflowContrato& w = m_linhas[r];
        idents << w.id;
        // Rows that are the principal of a rule group are listed with id and trigger text, so the
        // confirmation can name them.
        if (dados::posicaoRegraWorkflow(db, w.id) == RegraPrincipal) principais << LinhaPrincipal{w.id, w.descricaoDisparo};
    }
    if (!ui::confirm(perguntaExclusaoWorkflows(principais))) return;
    dados::apagaWorkflows(db, idents);
    reabre(0);
}

void AbaWorkflow::abreRegras(int ident)
{
    ui_common::TelaRegrasWorkflow* regras = nullptr;
    QWidget* w = ui_common::createScreenWith(s("TFrm_WorkFlow_Contrato_Cad_Regras"), this, regras);
    if (!w) return;
    regras->carregaDoContrato(ident, m_contrato);
    ui_common::DesabilitaMinimizar(w);
    ui_common::showModal(w);
    // showModal has returned by now and the rules may have changed, so the rows are read again
    // with ident passed to carrega.
    reabre(ident);
}

void AbaWorkflow::RegrasClick()
{
    const int r = linhaAtual();
    if (m_estado != EstadoLinhas::Navegando || r < 0) return;
    abreRegras(m_linhas[r].id);
}

void AbaWorkflow::NovaRegraClick()
{
    if (m_estado != EstadoLinhas::Navegando || m_contrato.isEmpty()) return;
    // Id 0 stands for no existing row; RegrasClick passes the id of the current one.
    abreRegras(0);
}

void AbaWorkflow::ClonarClick()
{
    if (m_estado != EstadoLinhas::Navegando || m_contrato.isEmpty()) return;
    ui_common::TelaClonaWorkflow* clone = nullptr;
    QWidget* w = ui_common::createScreenWith(s("TFrm_WorkFlow_Contrato_Clone"), this, clone);
    if (!w) return;
    clone->defineContratoDestino(m_contrato);
    ui_common::DesabilitaMinimizar(w);
    ui_common::showModal(w);
    reabre(0);
}

} // namespace lavrix::contracts
