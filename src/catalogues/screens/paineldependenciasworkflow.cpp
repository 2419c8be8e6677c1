/*
 * Edits the dependencies of the rule that is current in the record set handed in. nova() appends a
 * row and grava() saves it, while hooks on the record set run the group check, stamp the rule's id
 * and pass the rule on, so a post is covered however it starts. apaga() has no such hooks and does
 * the same steps itself inside its own transaction. The list of linked decisions is shared state:
 * it is rebuilt when the row or the movement changes and when the decision list is prepared, and
 * the combo's filter reads it.
 */
#include "catalogues/screens/paineldependenciasworkflow.h"

#include "catalogues/data/consultasworkflow.h"
#include "catalogues/rules/u_workflow_contrato_regras.h"
#include "catalogues/screens/listasworkflow.h"
#include "core/routines/safesave.h"
#include "core/session.h"
#include "platform/dataset/fieldlink.h"
#include "platform/dataset/recordset.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/cadastro/botoesregistro.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/grid.h"
#include "ui_common/listarestrita.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace lavrix::catalogues {

namespace {

using ::lavrix::text::s;

// Null and empty text come out the same, so comparing two values does not report a change between
// null and "".
QString textoDependencia(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

} // namespace

// The rule list, the shared lists and the rules object are held by pointer or reference and used
// in later callbacks, so they must outlive the panel.
PainelDependenciasWorkflow::PainelDependenciasWorkflow(db::RecordSet* regrasWorkflow, ListasWorkflow* listas,
                                                       U_WorkFlow_Contrato_Regras& regras, QWidget* parent)
    : QWidget(parent), m_workflow(regrasWorkflow), m_listas(listas), m_regras(regras)
{
    m_dependencias = NovasDependenciasWorkflow(core::database(), this);
    // The fields are defined before the controls are built, because the edit, the combos and the
    // grid are all bound to them by name.
    defineCampos();

    setObjectName(s("tsDependencias"));
    auto* l = new QVBoxLayout(this);
    auto* barra = new QHBoxLayout;
    m_nova = ui_common::botao(this, "btnNovaDependencia", s("Nova Dependência"));
    m_grava = ui_common::botao(this, "btnGravarDependencia", s("Gravar Dependência"));
    m_cancela = ui_common::botao(this, "btnCancelarDependencia", s("Cancelar"));
    m_apaga = ui_common::botao(this, "btnApagarDependencia", s("Apagar"));
    for (QPushButton* b : {m_nova, m_grava, m_cancela, m_apaga}) barra->addWidget(b);
    barra->addStretch();
    l->addLayout(barra);
    auto* campos = new QGridLayout;
    auto* edtIdent = new QLineEdit(this);
    edtIdent->setObjectName(s("edtIdentDependencia"));
    edtIdent->setReadOnly(true);
    edtIdent->setMaximumWidth(90);
    db::bindEdit(edtIdent, m_dependencias, s("ident"));
    m_movimentacao = new QComboBox(this);
    m_movimentacao->setObjectName(s("cbDepMovimentacao"));
    m_movimentacao->setMinimumWidth(120);
    db::bindLookupCombo(m_movimentacao, m_dependencias, s("movimentacao"), listas->qryCodMov, s("Codigo"), s("Descricao"));
    m_decisao = new ui_common::ListaRestrita(this);
    m_decisao->setObjectName(s("cbDepDecisao"));
    m_decisao->setMinimumWidth(120);
    db::bindLookupCombo(m_decisao, m_dependencias, s("Decisao"), listas->qryDecisoes, s("Codigo"), s("Descricao"));
    m_decisao->setPreparo([this] { ListaDecisaoVinculo(); });
    // The index is used as a row number of qryDecisoes. An empty list of linked decisions means no
    // restriction: with ["D1"] only the decision D1 is offered, with [] every decision is.
    m_decisao->setFiltro([this](int i) {
        return m_decisoesVinculadas.isEmpty() ||
               m_decisoesVinculadas.contains(textoDependencia(m_listas->qryDecisoes->valueAt(i, s("Codigo"))));
    });
    campos->addWidget(new QLabel(s("Ident."), this), 0, 0);
    campos->addWidget(edtIdent, 0, 1);
    campos->addWidget(new QLabel(s("Movimentação"), this), 0, 2);
    campos->addWidget(m_movimentacao, 0, 3);
    campos->addWidget(new QLabel(s("Decisão"), this), 0, 4);
    campos->addWidget(m_decisao, 0, 5);
    campos->setColumnStretch(3, 1);
    campos->setColumnStretch(5, 1);
    l->addLayout(campos);
    m_grade = new ui_common::Grid(this);
    m_grade->setObjectName(s("grdDependencia"));
    ui_common::bindGrid(m_grade, m_dependencias,
                        {{s("ident"), s("Ident."), 80}, {s("MovimentacaoDesc"), s("Movimentação"), 320}, {s("DecisaoDesc"), s("Decisão"), 260}});
    l->addWidget(m_grade, 1);

    ui::conecta(m_nova, &QPushButton::clicked, this, [this] { nova(); });
    ui::conecta(m_grava, &QPushButton::clicked, this, [this] { grava(); });
    ui::conecta(m_cancela, &QPushButton::clicked, this, [this] { cancela(); });
    ui::conecta(m_apaga, &QPushButton::clicked, this, [this] { apaga(); });
    // Another row may hold another movement, so the linked decisions are worked out again for it.
    ui::conecta(m_dependencias, &db::RecordSet::currentChanged, this, [this] { ListaDecisaoVinculo(); });
}

void PainelDependenciasWorkflow::defineCampos()
{
    db::RecordSet& d = *m_dependencias;
    d.addField(s("ident"), db::ColumnType::Integer).setDisplayLabel(s("Ident.")).setReadOnly();
    d.addField(s("workflow"), db::ColumnType::Integer);
    d.addField(s("movimentacao"), db::ColumnType::Text, 15).setDisplayLabel(s("Movimentação"));
    d.addField(s("Decisao"), db::ColumnType::Text, 15).setDisplayLabel(s("Decisão"));
    // The row stores only the code; the description is looked up in the shared list whenever it is
    // needed, and the same goes for the decision below.
    d.addLookupField(s("MovimentacaoDesc"), db::ColumnType::Text, s("movimentacao"), [this](const QVariant& c) -> QVariant {
         return ListasWorkflow::descricao(m_listas->qryCodMov, c);
     }).setDisplayLabel(s("Movimentação"));
    d.addLookupField(s("DecisaoDesc"), db::ColumnType::Text, s("Decisao"), [this](const QVariant& c) -> QVariant {
         return ListasWorkflow::descricao(m_listas->qryDecisoes, c);
     }).setDisplayLabel(s("Decisão"));
    d.setUpdateTable(s("rirod_workflow_dependencia"), {s("ident")});
    core::DefineChaveGravacao(d, s("ident"));
    // The group check runs again just before the row is written.
    d.beforePost = [this](db::RecordSet& rs) {
        // Throwing here ends the post before the row is written.
        if (validaAssociacao && !validaAssociacao()) throw ui::Abort();
        // The rule's id is set at posting time, so the row belongs to the rule that is current
        // then, and nova() need not fill it in.
        rs.setValue(s("workflow"), m_workflow->value(s("ident")));
    };
    // Runs after the write, so the rule is passed on with the saved row already in place.
    d.afterWrite = [this](db::RecordSet&) { m_regras.ReplicaRegraWorkflowContrato(m_workflow->value(s("ident")).toInt()); };
    ui::conecta(&d, &db::RecordSet::fieldChanged, this, [this](db::Field* f) {
        // Clearing the decision below changes a field as well and may come back here; the test on
        // the name stops it. Changes made outside editing are ignored, so browsing never clears a
        // decision.
        if (!f || f->name() != s("movimentacao") || !m_dependencias->isEditing()) return;
        // A decision belongs to its movement: going from "A" to "B" clears it, while a value equal
        // to the old one leaves it as it is.
        if (textoDependencia(f->value()) != textoDependencia(f->oldValue())) m_dependencias->setValue(s("Decisao"), QVariant());
        ListaDecisaoVinculo();
    });
}

// The panel does not call this itself. Its owner has to, whenever the record set opens, closes, or
// enters or leaves editing, or the buttons keep their former state.
void PainelDependenciasWorkflow::ajustaEstado()
{
    const bool editando = m_dependencias->isEditing();
    m_nova->setEnabled(!editando);
    m_grava->setEnabled(editando);
    m_cancela->setEnabled(editando);
    m_apaga->setEnabled(!editando && m_dependencias->isActive() && !m_dependencias->isEmpty());
}

void PainelDependenciasWorkflow::ListaDecisaoVinculo()
{
    if (!m_listas->qryDecisoes->isActive()) m_listas->qryDecisoes->open();
    // Cleared before the early returns, so that a row without a movement ends up with no
    // restriction instead of the decisions of the previous row.
    m_decisoesVinculadas.clear();
    // A set with no rows still goes on while editing, which lets the first dependency of a rule be
    // filtered too.
    if (!m_dependencias->isActive() || (m_dependencias->isEmpty() && !m_dependencias->isEditing())) return;
    const QString mov = textoDependencia(m_dependencias->value(s("movimentacao")));
    if (mov.isEmpty()) return;
    db::Database base = core::database();
    m_decisoesVinculadas = DecisoesDaMovimentacao(base, mov);
}

void PainelDependenciasWorkflow::nova()
{
    if (!m_workflow->isActive() || m_workflow->isEmpty()) return;
    // The check comes before the row is opened, so the user does not fill in a dependency that
    // would be refused; beforePost repeats it.
    if (validaAssociacao && !validaAssociacao()) return;
    if (!m_dependencias->isActive()) {
        // Set before open(), so the query reads the rows of the current rule.
        m_dependencias->setParam(s("workflow"), m_workflow->value(s("ident")));
        m_dependencias->open();
    }
    m_dependencias->append();
    m_movimentacao->setFocus();
}

void PainelDependenciasWorkflow::grava()
{
    if (!m_workflow->isActive() || m_workflow->isEmpty() || !m_dependencias->isEditing()) return;
    const QVariant mov = m_dependencias->value(s("movimentacao"));
    // A movement made only of spaces counts as missing. The row stays in editing, so the user can
    // complete it.
    if (mov.isNull() || mov.toString().trimmed().isEmpty()) {
        ui::warning(s("É necessário preencher uma movimentação."));
        return;
    }
    core::GravaDataSet(*m_dependencias, s("rirod_workflow_dependencia"));
    // Reached only when the save did not throw, for instance through the group check in
    // beforePost.
    if (aoGravar) aoGravar();
}

void PainelDependenciasWorkflow::cancela()
{
    if (!m_workflow->isActive() || m_workflow->isEmpty()) return;
    if (m_dependencias->isEditing()) m_dependencias->cancel();
}

void PainelDependenciasWorkflow::apaga()
{
    if (!m_workflow->isActive() || m_workflow->isEmpty()) return;
    if (!m_dependencias->isActive() || m_dependencias->isEmpty()) return;
    if (!ui::confirm(s("Deseja apagar esta dependência?"))) return;
    // Asked after the confirmation and before the transaction starts, so a refusal leaves nothing
    // open.
    if (validaAssociacao && !validaAssociacao()) return;
    db::Database base = core::database();
    db::Transaction t(base);
    // Returning here leaves the transaction uncommitted, and the rule is not passed on.
    if (!core::ApagaDataSet(*m_dependencias)) return;
    // The afterWrite hook serves saved rows, so after a removal the rule is passed on explicitly,
    // before the commit that covers both.
    m_regras.ReplicaRegraWorkflowContrato(m_workflow->value(s("ident")).toInt());
    t.commit();
    // Called after the commit, so a listener that reads the data again finds the row gone.
    if (aoGravar) aoGravar();
}

} // namespace lavrix::catalogues
