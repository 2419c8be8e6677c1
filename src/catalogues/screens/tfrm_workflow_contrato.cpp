/*
 * Edits workflow rules, the rows of rirod_workflow, either for one contract or for one movement
 * code. An entry method sets the mode and abreLista opens the matching query. A row change then
 * goes through aoMudarLinha, which loads the rule's dependencies and refreshes the data panel, and
 * ajustaEstado, which sets the buttons. Saving passes ValidaGravacao and the rule-group check,
 * whose ReplicarAoGravar flag tells the afterWrite hook to carry a principal's changes to its
 * group. The mode, the top edits and the main record set are the state these steps share.
 */
#include "catalogues/screens/tfrm_workflow_contrato.h"
#include "catalogues/data/consultasworkflow.h"
#include "catalogues/rules/ajustecatalogos.h"

#include "catalogues/screens/listasworkflow.h"
#include "catalogues/screens/paineldependenciasworkflow.h"
#include "catalogues/screens/painelregraworkflow.h"
#include "catalogues/screens/tfrm_workflow_contrato_cad_regras.h"
#include "catalogues/screens/tfrm_workflow_contrato_clone.h"
#include "core/access/accesscodes.h"
#include "core/audit/audit.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/contadores.h"
#include "core/routines/log.h"
#include "core/routines/safesave.h"
#include "core/session.h"
#include "platform/dataset/fieldlink.h"
#include "platform/dataset/recordsetmodel.h"
#include "platform/db/dberror.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "shell/main/tmain_form.h"
#include "ui_common/acesso.h"
#include "ui_common/cadastro/botoesregistro.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/regrastela.h"
#include "ui_common/listarestrita.h"
#include "ui_common/seletores.h"
#include "platform/text/texthelpers.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

namespace lavrix::catalogues {

using db::ColumnType;
using ui_common::botao;

namespace {

using ::lavrix::text::s;

const QString kTabelaContrato = QStringLiteral("rirod_workflow");
const QString kTela = QStringLiteral("TFrm_WorkFlow_Contrato");
// The dono_prazo value under which the deadline's owner is the security group stored in
// SecG_Id_Dono.
constexpr int kDonoGrupo = 5;

// NULL counts as unmarked and any non-zero number as marked, so -1 is marked as well as 1.
bool marcado(const QVariant& v) { return !v.isNull() && v.toInt() != 0; }
// A security group column: NULL or -1 is none.
bool grupoEscolhido(const QVariant& v) { return !v.isNull() && !v.toString().isEmpty() && v.toInt() != -1; }
// Text made only of blanks counts as empty too.
bool vazio(const QVariant& v) { return v.isNull() || v.toString().trimmed().isEmpty(); }

// The 0/1 columns the screen shows as check boxes.
const char* const kFlags[] = {"prazo_dia_util", "calc_prazo_data_mov", "prazo_fatal", "disparar_prazo", "prazo_resp_pasta",
                              "prazo_criador_mov", "prazo_advogadosocio_pasta", "prazo_correspondente_pasta", "disparar_email",
                              "disparar_email_responsavel", "disparar_email_cliente", "UsaRoleta", "AlteraAdvogado",
                              "UsaGrupoResp", "UsaGrupoSocio", "UsaGrupoCorresp"};

// NULL and an empty string give the same text, so a comparison made through it sees no change
// between them.
QString texto(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

} // namespace

// The order matters: the record sets exist before the panels and the grid that take their
// pointers, and the fields are defined before the grid is bound. The state signals are connected
// only once the buttons, tabs and panels that ajustaEstado touches have been created.
TFrm_WorkFlow_Contrato::TFrm_WorkFlow_Contrato(QWidget* parent) : QWidget(parent), regras(core::database())
{
    setObjectName(s("Frm_WorkFlow_Contrato"));
    setWindowTitle(s("WorkFlow de Contrato"));
    resize(1180, 760);

    db::Database base = core::database();
    listas = new ListasWorkflow(this);
    qryWorkFlow = new db::RecordSet(base, QString(), this);
    qryWorkFlow->setObjectName(s("qryWorkFlow"));
    // Built without a parent; adding it to PageControl1 further down makes the tab widget its
    // owner. The rule panel is handled the same way.
    m_dependencias = new PainelDependenciasWorkflow(qryWorkFlow, listas, regras);
    // The panel gets the group check that the rule's own save uses. That check may raise
    // ReplicarAoGravar, so the second hook gives the panel a way to lower it again.
    m_dependencias->validaAssociacao = [this] { return ValidaAssociacaoRegraWorkFlow(); };
    m_dependencias->aoGravar = [this] { ReplicarAoGravar = false; };
    qryDependencia = m_dependencias->dependencias();
    // The shared security-group list of the data module; its own copy when
    // the module has none (a screen opened outside the main program).
    qryGrupoUsuario = core::datamGer().lookup(s("qryListaGrupoUsuario"));
    if (!qryGrupoUsuario) qryGrupoUsuario = NovaListaGruposUsuarioWorkflow(base, this);
    qrySecGrupoRoleta = NovaListaGruposRoleta(base, this);
    qryAdvResp = NovaListaAdvogadosAtivos(base, this);
    qryAdvSocio = NovaListaAdvogadosSocios(base, this);
    qryAdvCorresp = NovaListaCorrespondentes(base, this);
    qryConta = NovaListaContasCliente(base, this);
    defineCampos();

    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(montaTopo());

    pnlDados = new QWidget(this);
    pnlDados->setObjectName(s("pnlDados"));
    auto* ld = new QVBoxLayout(pnlDados);
    ld->setContentsMargins(0, 0, 0, 0);
    auto* barra = new QHBoxLayout;
    btnInserir = botao(pnlDados, "btnInserir", s("Inserir"));
    btnGravar = botao(pnlDados, "btnGravar", s("Gravar"));
    btnCancelar = botao(pnlDados, "btnCancelar", s("Cancelar"));
    btnApagar = botao(pnlDados, "btnApagar", s("Apagar"));
    btnRegras = botao(pnlDados, "btnRegras", s("Regras"));
    btnNovaRegra = botao(pnlDados, "btnNovaRegra", s("Adicionar nova regra"));
    btnClonar = botao(pnlDados, "btnClonar", s("Clonar Regras de Outro WorkFlow"));
    for (QPushButton* b : {btnInserir, btnGravar, btnCancelar, btnApagar}) barra->addWidget(b);
    barra->addStretch();
    for (QPushButton* b : {btnRegras, btnNovaRegra, btnClonar}) barra->addWidget(b);
    ld->addLayout(barra);

    auto* divisor = new QSplitter(Qt::Vertical, pnlDados);
    divisor->setObjectName(s("splDados"));
    grdWorkFlow = new ui_common::Grid(divisor);
    grdWorkFlow->setObjectName(s("grdWorkFlow"));
    ui_common::bindGrid(grdWorkFlow, qryWorkFlow,
                        {{s("ident"), s("Identificador"), 90},
                         {s("Disparo"), s("Movimentação \"Disparo\""), 260},
                         {s("Resultante"), s("Prazo \"Resultante\""), 260},
                         {s("NomeAdvogado"), s("Usuário"), 200},
                         {s("calc_prazo"), s("Prazo"), 120},
                         {s("RegrasDescricao"), s("Possui Regra?"), 110}});
    // BtnApagarClick deletes every selected row, not just the current one.
    grdWorkFlow->setMultiSelect(true);
    grdWorkFlow->rememberDesign();
    PageControl1 = new QTabWidget(divisor);
    PageControl1->setObjectName(s("PageControl1"));
    m_regra = new PainelRegraWorkflow(qryWorkFlow, {listas, qryGrupoUsuario, qrySecGrupoRoleta, qryAdvResp, qryAdvSocio, qryAdvCorresp,
                                                    qryConta});
    PageControl1->addTab(m_regra, s("Dados"));
    PageControl1->addTab(m_dependencias, s("Dependências"));
    divisor->setStretchFactor(0, 1);
    divisor->setStretchFactor(1, 3);
    divisor->setSizes({200, 560});
    ld->addWidget(divisor, 1);
    raiz->addWidget(pnlDados, 1);

    ui::conecta(btnInserir, &QPushButton::clicked, this, [this] { BtnInserirClick(); });
    ui::conecta(btnGravar, &QPushButton::clicked, this, [this] { BtnGravarClick(); });
    ui::conecta(btnCancelar, &QPushButton::clicked, this, [this] { BtnCancelarClick(); });
    ui::conecta(btnApagar, &QPushButton::clicked, this, [this] { BtnApagarClick(); });
    ui::conecta(btnRegras, &QPushButton::clicked, this, [this] { BtnRegrasClick(); });
    ui::conecta(btnNovaRegra, &QPushButton::clicked, this, [this] { BtnNovaRegraClick(); });
    ui::conecta(btnClonar, &QPushButton::clicked, this, [this] { BtnClonarClick(); });
    connect(qryWorkFlow, &db::RecordSet::stateChanged, this, [this] { ajustaEstado(); });
    connect(qryDependencia, &db::RecordSet::stateChanged, this, [this] { ajustaEstado(); });
    // While abreLista closes and opens the query, row changes are ignored; abreLista calls
    // aoMudarLinha itself once the list is ready.
    ui::conecta(qryWorkFlow, &db::RecordSet::currentChanged, this, [this] {
        if (!m_abrindo) aoMudarLinha();
    });

    // The data area stays hidden until abreLista has something to show.
    mostraDados(false);
    ajustaEstado();
    ui_common::AplicaRegrasTela(this);
}

TFrm_WorkFlow_Contrato::~TFrm_WorkFlow_Contrato()
{
    // Pending edits are dropped, not saved. This is done in the destructor body because a state
    // change still reaches ajustaEstado, which needs the child widgets and panels alive.
    for (db::RecordSet* rs : {qryWorkFlow, qryDependencia})
        if (rs->isEditing()) rs->cancel();
}

void TFrm_WorkFlow_Contrato::defineCampos()
{
    db::RecordSet& q = *qryWorkFlow;
    for (const char* f : kFlags) q.addField(QString::fromLatin1(f), ColumnType::Integer);
    for (const char* f : {"prazo", "prazo_tipo", "dono_prazo", "prazo_fatal_dias", "tratamento_dependencia", "considerar_referencia",
                          "AvisarAntes", "grupo_usuario", "SecG_Id_Dono", "Polo", "GerarPrazoParaProcEstrategico",
                          "Id_AdvogadoResp", "Id_AdvogadoSocio", "Id_AdvogadoCorresp", "SecG_IDResp", "SecG_IDSocio",
                          "SecG_IDCorresp"})
        q.addField(QString::fromLatin1(f), ColumnType::Integer);
    q.addField(s("movimentacao_disparo"), ColumnType::Text, 15).setRequired().setDisplayLabel(s("Movimentação \"Disparo\""));
    q.addField(s("contrato"), ColumnType::Text, 30);
    defineCamposExibicao(q, *listas, true);
    // Read once per rule while the list stays open.
    q.addCalculatedField(s("RegrasDescricao"), ColumnType::Text, [this](const db::RecordView& r) -> QVariant {
         const int ident = r.value(s("ident")).toInt();
         // The cache is keyed by ident and emptied by abreLista, so a group changed in one of the
         // dialogs shows up when the list is reopened.
         if (const auto it = m_estadoRegra.constFind(ident); it != m_estadoRegra.cend()) return *it;
         bool principal = false;
         // Three answers: outside any group gives "Não", the group's principal "Sim - Principal"
         // and an ordinary member "Sim". The value of principal is read only when a group exists.
         const QString estado = !regras.ExisteRegraWorkflowContrato(ident, principal) ? s("Não")
                                : principal                                             ? s("Sim - Principal")
                                                                                        : s("Sim");
         // A row without a stored key reads as ident 0. It is not remembered, since other unsaved
         // rows would then share its answer.
         if (ident > 0) m_estadoRegra.insert(ident, estado);
         return estado;
     }).setDisplayLabel(s("Possui Regra?"));
    q.setUpdateTable(kTabelaContrato, {s("ident")});
    core::DefineChaveGravacao(q, s("ident"));
    // The defaults give a new rule values for the columns ValidaGravacao refuses as NULL: prazo
    // becomes 0 and tratamento_dependencia 3. The owner starts as 3, not kDonoGrupo, so no owner
    // group is needed. Because disparar_prazo starts at 1, the user must still pick a resulting
    // deadline before the row can be saved.
    q.onNewRecord = [this](db::RecordSet& rs) {
        for (const char* f : {"prazo_dia_util", "calc_prazo_data_mov", "prazo_resp_pasta", "prazo_criador_mov", "disparar_email",
                              "UsaRoleta", "disparar_email_cliente", "disparar_email_responsavel", "prazo_advogadosocio_pasta",
                              "prazo_correspondente_pasta", "prazo_fatal", "AlteraAdvogado", "UsaGrupoResp", "UsaGrupoSocio",
                              "UsaGrupoCorresp"})
            rs.setValue(QString::fromLatin1(f), 0);
        rs.setValue(s("disparar_prazo"), 1);
        rs.setValue(s("prazo"), 0);
        rs.setValue(s("prazo_tipo"), 1);
        rs.setValue(s("dono_prazo"), 3);
        rs.setValue(s("prazo_fatal_dias"), 0);
        rs.setValue(s("tratamento_dependencia"), 3);
        rs.setValue(s("considerar_referencia"), 0);
        rs.setValue(s("GerarPrazoParaProcEstrategico"), 0);
        // The new row takes the same text that abreLista uses as its filter, so it belongs to the
        // list being shown. In contract mode the trigger movement stays empty and, being a
        // required field, has to be filled in by the user.
        if (m_modo == 1) rs.setValue(s("movimentacao_disparo"), edtMovimentacao->text().trimmed());
        else rs.setValue(s("contrato"), edtContrato->text().trimmed());
    };
    // A principal's changes reach its members with the row, in its transaction.
    q.afterWrite = [this](db::RecordSet& rs) {
        // The flag is up only after the user has confirmed a change to a principal; writing any
        // other rule leaves the group untouched.
        if (ReplicarAoGravar) regras.ReplicaRegraWorkflowContrato(rs.value(s("ident")).toInt());
    };
}

QWidget* TFrm_WorkFlow_Contrato::montaTopo()
{
    // The controls of both modes are built here and Inicia shows the ones its mode needs. The
    // p_nome_cliente label serves both: it holds the client's name in contract mode and the
    // movement's description in movement mode.
    pnlTopo = new QWidget(this);
    pnlTopo->setObjectName(s("pnlTopo"));
    auto* g = new QGridLayout(pnlTopo);
    g->setContentsMargins(4, 4, 4, 4);
    lblCliente = new QLabel(s("Cliente"), pnlTopo);
    edtCliente = new QLineEdit(pnlTopo);
    edtCliente->setObjectName(s("edtCliente"));
    edtCliente->setMaximumWidth(140);
    btnCliente = botao(pnlTopo, "btnCliente", s("..."));
    btnCliente->setFixedWidth(30);
    lblMovimentacao = new QLabel(s("Movimentação"), pnlTopo);
    edtMovimentacao = new QLineEdit(pnlTopo);
    edtMovimentacao->setObjectName(s("edtMovimentacao"));
    edtMovimentacao->setMaximumWidth(140);
    p_nome_cliente = new QLabel(pnlTopo);
    p_nome_cliente->setObjectName(s("p_nome_cliente"));
    p_nome_cliente->setFrameShape(QFrame::StyledPanel);
    p_nome_cliente->setMinimumWidth(360);
    lblContrato = new QLabel(s("Contrato"), pnlTopo);
    edtContrato = new QLineEdit(pnlTopo);
    edtContrato->setObjectName(s("edtContrato"));
    edtContrato->setMaximumWidth(140);
    btnContrato = botao(pnlTopo, "btnContrato", s("..."));
    btnContrato->setFixedWidth(30);
    g->addWidget(lblCliente, 0, 0);
    g->addWidget(edtCliente, 0, 1);
    g->addWidget(btnCliente, 0, 2);
    g->addWidget(lblMovimentacao, 0, 3);
    g->addWidget(edtMovimentacao, 0, 4);
    g->addWidget(p_nome_cliente, 0, 5);
    g->addWidget(lblContrato, 1, 0);
    g->addWidget(edtContrato, 1, 1);
    g->addWidget(btnContrato, 1, 2);
    g->setColumnStretch(6, 1);

    ui::conecta(btnCliente, &QPushButton::clicked, this, [this] { escolheClienteWorkflow(edtCliente, p_nome_cliente); });
    ui::conecta(btnContrato, &QPushButton::clicked, this, [this] { BuscarWorkFlow(); });
    // Qt emits editingFinished on Enter and also when the edit loses focus. The visibility test
    // keeps a mere focus change from searching again while a list is already shown.
    ui::conecta(edtContrato, &QLineEdit::editingFinished, this, [this] {
        if (m_modo == 0 && !pnlDados->isVisible() && !edtContrato->text().trimmed().isEmpty()) BuscarWorkFlow();
    });
    // Typing another client or contract hides the list at once, because new rules take their
    // contract from this edit and must not be added under a number that no longer matches the
    // rows. Qt emits textEdited for user input only, so setText in the entry methods does not hide
    // anything.
    for (QLineEdit* e : {edtCliente, edtContrato})
        connect(e, &QLineEdit::textEdited, this, [this] { mostraDados(false); });
    return pnlTopo;
}

// --- entries ---

void TFrm_WorkFlow_Contrato::Inicia(int modo)
{
    // Mode 1 works on one movement code and mode 0 on one contract. It is stored first because
    // BuscarWorkFlow, called below, reads it.
    m_modo = modo;
    const bool geral = modo == 1;
    for (QWidget* w : std::initializer_list<QWidget*>{lblCliente, edtCliente, btnCliente, lblContrato, edtContrato, btnContrato})
        w->setVisible(!geral);
    for (QWidget* w : std::initializer_list<QWidget*>{lblMovimentacao, edtMovimentacao}) w->setVisible(geral);
    // Rule groups and cloning are offered for contracts only.
    for (QWidget* w : std::initializer_list<QWidget*>{btnRegras, btnNovaRegra, btnClonar}) w->setVisible(!geral);
    m_regra->mostraModo(geral);
    // In movement mode the code is the list's filter, set by IniciaMovimentacao, and the user
    // cannot change it.
    edtMovimentacao->setEnabled(!geral);
    // Movement mode shows only the first row of the top grid, contract mode both, hence the two
    // heights.
    pnlTopo->setFixedHeight(geral ? 45 : 85);
    if (geral) {
        // The movement code is already in its edit, so the list opens straight away. Contract mode
        // only selects its query and waits for a contract number.
        SelecionaWorkflows(*qryWorkFlow, OrigemWorkflow::Movimentacao);
        BuscarWorkFlow();
    } else {
        SelecionaWorkflows(*qryWorkFlow, OrigemWorkflow::Contrato);
        // The correspondents offered: those shown in folders, and where the
        // settings ask it, only the firm's correspondents.
        FiltraCorrespondentesContrato(*qryAdvCorresp, AjusteCatalogosDe(core::datamGer().instalacao()).correspondentesGrupo05);
    }
    // A screen still waiting for its frame in the main window is shown by it.
    if (isWindow() || qobject_cast<QMdiSubWindow*>(parentWidget())) show();
}

void TFrm_WorkFlow_Contrato::IniciaMovimentacao(const QString& codigo, const QString& descricao)
{
    // The texts are filled in before Inicia, which searches immediately in mode 1. With the code
    // still empty, abreLista would find no filter and just hide the data area.
    setWindowTitle(s("Workflow de Movimentação"));
    edtMovimentacao->setText(codigo);
    p_nome_cliente->setText(descricao);
    Inicia(1);
}

void TFrm_WorkFlow_Contrato::IniciaContrato(const QString& cliente, const QString& contratoNumero)
{
    // Here Inicia comes first, since in mode 0 it opens nothing. The list is then opened directly
    // with the given number, without the contract chooser that BuscarWorkFlow would bring up.
    Inicia(0);
    edtCliente->setText(cliente);
    p_nome_cliente->setText(s("  ") + core::BuscaDescricao(cliente, 0));
    edtContrato->setText(contratoNumero);
    abreLista(contratoNumero, QString());
}

QString TFrm_WorkFlow_Contrato::contrato() const { return edtContrato->text().trimmed(); }

void TFrm_WorkFlow_Contrato::mostraDados(bool on) { pnlDados->setVisible(on); }

void TFrm_WorkFlow_Contrato::BuscarWorkFlow()
{
    if (m_modo == 0) {
        // The contract chooser works within one client, so the search stops without one.
        if (edtCliente->text().trimmed().isEmpty()) {
            ui::warning(s("Favor selecionar o cliente !"));
            return;
        }
        // When the chooser returns nothing, the typed number stays and is used as it is.
        const std::optional<QString> c = escolheContratoWorkflow(edtCliente->text().trimmed(), edtContrato->text());
        if (c) edtContrato->setText(c->trimmed());
    }
    // Mode 1 passes an empty contract number, which makes abreLista filter by movement code. A
    // blank contract in mode 0, with no movement code either, hides the data area.
    abreLista(m_modo == 0 ? contrato() : QString(), edtMovimentacao->text().trimmed());
}

void TFrm_WorkFlow_Contrato::abreLista(const QString& numero, const QString& movimentacao)
{
    // With neither key there is nothing to filter by, so no query is run. When both are given, the
    // contract number wins.
    if (numero.isEmpty() && movimentacao.isEmpty()) {
        mostraDados(false);
        return;
    }
    listas->abre();
    // These lists belong to the screen and are read again at each opening, so newly added people
    // and groups are offered.
    for (db::RecordSet* rs : {qrySecGrupoRoleta, qryAdvResp, qryAdvSocio, qryAdvCorresp}) {
        rs->close();
        rs->open();
    }
    // The group list may be the data module's shared one, so it is left alone when already open.
    if (!qryGrupoUsuario->isActive()) {
        qryGrupoUsuario->setDatabase(core::database());
        qryGrupoUsuario->open();
    }
    if (!numero.isEmpty()) {
        if (m_modo == 1) SelecionaWorkflows(*qryWorkFlow, OrigemWorkflow::Contrato);
        // The two queries take different parameters, contrato and CodMov, so those of the previous
        // selection are removed first.
        qryWorkFlow->clearParams();
        qryWorkFlow->setParam(s("contrato"), numero);
    } else {
        SelecionaWorkflows(*qryWorkFlow, OrigemWorkflow::Movimentacao);
        qryWorkFlow->clearParams();
        qryWorkFlow->setParam(s("CodMov"), movimentacao);
    }
    // The row-change reaction waits until the list is open.
    m_estadoRegra.clear();
    m_abrindo = true;
    try {
        qryWorkFlow->close();
        qryWorkFlow->open();
    } catch (const std::exception& e) {
        // Lowered before the message is shown, so row changes are no longer ignored while the user
        // reads it.
        m_abrindo = false;
        const QString erro = QString::fromUtf8(e.what());
        core::GravaLog({}, {}, erro);
        ui::warning(s("Ocorreu alguma falha ao abrir os workflows.") + QLatin1Char('\r') + erro);
    }
    m_abrindo = false;
    // These calls make up for the row changes ignored during the opening. They are needed for an
    // empty list too, where no row becomes current.
    if (qryWorkFlow->isActive() && !qryWorkFlow->isEmpty()) qryWorkFlow->first();
    aoMudarLinha();
    UsaRoletaClick();
    mostraDados(true);
    // Called again because aoMudarLinha returns before adjusting anything when the list is not
    // active. In that case Inserir and Apagar end up disabled.
    ajustaEstado();
}

void TFrm_WorkFlow_Contrato::reabreLista(const QVariant& localizar, bool ultimo)
{
    // Reopening would lose the row being edited, so the request is ignored until it is saved or
    // cancelled.
    if (qryWorkFlow->isEditing()) return;
    abreLista(m_modo == 0 ? contrato() : QString(), edtMovimentacao->text().trimmed());
    if (!qryWorkFlow->isActive() || qryWorkFlow->isEmpty()) return;
    // Asking for the last row takes precedence over a key. An invalid or non-positive key leaves
    // the list on the first row, where abreLista put it.
    if (ultimo) qryWorkFlow->last();
    else if (localizar.isValid() && localizar.toInt() > 0) qryWorkFlow->locate(s("ident"), localizar);
}

// --- list state ---

void TFrm_WorkFlow_Contrato::ajustaEstado()
{
    // Editing allows only save and cancel; browsing allows insert and, if there are rows, delete.
    // An open list without rows therefore has Inserir enabled and the other three disabled, so the
    // first rule can still be created.
    const bool editando = qryWorkFlow->isEditing();
    const bool comLinhas = qryWorkFlow->isActive() && !qryWorkFlow->isEmpty();
    btnInserir->setEnabled(!editando && qryWorkFlow->isActive());
    btnGravar->setEnabled(editando);
    btnCancelar->setEnabled(editando);
    btnApagar->setEnabled(!editando && comLinhas);
    const int aba = PageControl1->indexOf(m_dependencias);
    // The dependencies tab is hidden during an edit, because aoMudarLinha loads dependencies only
    // for a row in the Browse state.
    PageControl1->setTabVisible(aba, !editando);
    m_dependencias->ajustaEstado();
    m_regra->ajustaGruposExecucao();
}

void TFrm_WorkFlow_Contrato::aoMudarLinha()
{
    if (!qryWorkFlow->isActive()) return;
    // A row being inserted counts as a row even when the list had none, so the panel shows it.
    const bool comLinha = !qryWorkFlow->isEmpty() || qryWorkFlow->isEditing();
    const QVariant ident = comLinha ? qryWorkFlow->value(s("ident")) : QVariant();
    // The dependencies are reopened only when the current rule differs from the one they were
    // opened for. This method also runs after saves and cancels, and a reload each time would lose
    // the place in the dependencies grid. For example, moving from rule 10 to 11 reloads, while
    // saving rule 11 does not.
    if (!ident.isNull() && qryWorkFlow->state() == db::DataSetState::Browse &&
        !(qryDependencia->isActive() && qryDependencia->param(s("workflow")) == ident)) {
        qryDependencia->close();
        qryDependencia->setParam(s("workflow"), ident);
        qryDependencia->open();
    } else if (ident.isNull() && qryDependencia->isActive() && !qryDependencia->isEditing()) {
        // Without a rule key the old dependencies must not stay on view, but a dependency being
        // edited is not closed.
        qryDependencia->close();
    }
    // The accounts offered are those of the client in the top edit. They are loaded before the
    // panel shows the row; movement mode has no client and skips them.
    if (m_modo == 0) {
        qryConta->close();
        qryConta->setParam(s("pCliente"), edtCliente->text().trimmed());
        qryConta->open();
    }
    m_regra->mostraLinha(comLinha);
    ajustaEstado();
}

// The rule panel holds the controls and their logic; these four only forward to it.
QStringList TFrm_WorkFlow_Contrato::itensDono() const { return m_regra->itensDono(); }
void TFrm_WorkFlow_Contrato::HabilitaDestinatarios(bool alteraAdvogado) { m_regra->HabilitaDestinatarios(alteraAdvogado); }
void TFrm_WorkFlow_Contrato::HabilitaResponsaveis(bool dispararPrazo) { m_regra->HabilitaResponsaveis(dispararPrazo); }
void TFrm_WorkFlow_Contrato::UsaRoletaClick() { m_regra->UsaRoletaClick(); }

void TFrm_WorkFlow_Contrato::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Inside the main window the frame is maximised whenever the screen is shown; a free-standing
    // window keeps its size.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()); sub && !sub->isMaximized()) sub->showMaximized();
    // Qt sends a show event at every showing, so the flag limits the stored layout to one restore
    // per grid. A second restore would undo column changes made since.
    for (ui_common::Grid* g : {grdWorkFlow, m_dependencias->grade()})
        if (!g->restored()) {
            ui_common::RestauraLayoutGrid(this, g);
            g->setRestored(true);
        }
}

// --- editing ---

void TFrm_WorkFlow_Contrato::BtnInserirClick()
{
    if (!qryWorkFlow->isActive()) return;
    // Appending runs onNewRecord, so the defaults are in place before the panel prepares itself
    // for the new row.
    qryWorkFlow->append();
    m_regra->preparaInsercao();
    PageControl1->setCurrentIndex(0);
    m_regra->focaPrimeiro(m_modo == 1);
}

void TFrm_WorkFlow_Contrato::BtnCancelarClick()
{
    if (qryWorkFlow->isEditing()) qryWorkFlow->cancel();
    // The dependencies are not loaded during an edit, so the row that is current after the cancel
    // is processed again.
    aoMudarLinha();
}

// Stops at the first broken rule with a warning and returns false. Besides checking, it tidies
// columns of the row being edited, so it must run before the write and while the record set is in
// edit or insert.
bool TFrm_WorkFlow_Contrato::ValidaGravacao()
{
    db::RecordSet& q = *qryWorkFlow;
    db::Database base = core::database();
    // An earlier attempt may have been confirmed and then failed to write; its permission to
    // replicate must not carry over to this one.
    ReplicarAoGravar = false;
    const auto recusa = [](const QString& msg) {
        ui::warning(msg);
        return false;
    };
    if (marcado(q.value(s("disparar_prazo"))) && vazio(q.value(s("movimentacao_resultante"))))
        return recusa(s("É necessário selecionar um \"Prazo Resultante\" quando a opção \"Disparar Prazo\" está marcada."));
    // Only NULL is refused; a deadline of 0 is accepted.
    if (q.value(s("prazo")).isNull()) return recusa(s("O prazo é obrigatório. Favor verificar!"));
    if (q.value(s("tratamento_dependencia")).isNull()) return recusa(s("O tratamento da dependência é obrigatório. Favor verificar!"));

    const bool roleta = marcado(q.value(s("UsaRoleta")));
    const bool disparar = marcado(q.value(s("disparar_prazo")));
    const QVariant donoCampo = q.value(s("dono_prazo"));
    // NULL becomes -1, which never equals kDonoGrupo.
    const int dono = donoCampo.isNull() ? -1 : donoCampo.toInt();
    const QVariant grupo = q.value(s("grupo_usuario"));
    const bool donoGrupo = dono == kDonoGrupo && grupoEscolhido(q.value(s("SecG_Id_Dono")));
    const auto leGrupo = [&base](const QVariant& id, bool& participa, bool& inativo) {
        const SituacaoGrupoSeg g = LeGrupoSeguranca(base, id);
        participa = g.participaRoleta;
        inativo = g.inativo;
    };
    if (roleta) {
        if (disparar && grupoEscolhido(grupo)) {
            bool participa = false, inativo = false;
            leGrupo(grupo, participa, inativo);
            // A recipient group that is active and takes part in the roulette must be the only
            // recipient: a user, lawyer group, cost sector or any of the four folder and inclusion
            // marks is refused beside it.
            if (participa && !inativo) {
                bool outro = !vazio(q.value(s("advogado"))) || !vazio(q.value(s("grupoadv"))) || !vazio(q.value(s("setor_disparo")));
                for (const char* f : {"prazo_advogadosocio_pasta", "prazo_correspondente_pasta", "prazo_resp_pasta", "prazo_criador_mov"})
                    outro = outro || marcado(q.value(QString::fromLatin1(f)));
                if (outro)
                    return recusa(s("O grupo de segurança selecionado utiliza a Roleta.\rAssim sendo, os Destinatários \"Usuário\", "
                                    "\"Grupo de Advogados\" ou \"Setor de Custo\", não podem ser selecionados \rcomo também não podem "
                                    "estar marcados os campos \"Prazo p/ Advogado Sócio\", \"Prazo p/ Correspondente\",\r\"Prazo p/ "
                                    "Responsável da pasta\" ou \"Prazo p/ Resp. pela inclusão (da movimentação)\"\rFavor verificar!"));
            }
            // The recipient group may stay out of the roulette only when an owner group is chosen.
            // With dono_prazo 5 and SecG_Id_Dono 12, an active group outside the roulette passes;
            // with dono_prazo 3 it is refused. An inactive group fails in either case, at the
            // later check if not here.
            if (!donoGrupo) {
                leGrupo(grupo, participa, inativo);
                if (!participa)
                    return recusa(s("A opção \"Utiliza Roleta de Prazos\" foi marcada, mas o \rgrupo de segurança do Destinatário não "
                                    "participa da roleta. \rFavor verificar!"));
                if (inativo)
                    return recusa(s("A opção \"Utiliza Roleta de Prazos\" foi marcada, mas o grupo de segurança do Destinatário está "
                                    "inativo.\r\rFavor verificar!"));
            }
        }
        // With no recipient group, the roulette needs the owner to be a security group, and that
        // group to be chosen.
        if (disparar && !grupoEscolhido(grupo)) {
            if (dono != kDonoGrupo)
                return recusa(s("A opção \"Utiliza Roleta de Prazos\" foi marcada, mas não foi selecionado \rgrupo de segurança no "
                                "Destinatário ou Dono do Prazo.\r Favor verificar!"));
            if (!grupoEscolhido(q.value(s("SecG_Id_Dono"))))
                return recusa(s("A opção \"Utiliza Roleta de Prazos\" foi marcada, mas não foi selecionado \rgrupo de segurança no "
                                "Destinatário ou Dono do Prazo. \rFavor verificar!"));
        }
        // Reached with a recipient group chosen: an owner of type group still needs its own group.
        // The case without a recipient group was refused above.
        if (disparar && dono == kDonoGrupo && !grupoEscolhido(q.value(s("SecG_Id_Dono"))))
            return recusa(s("Não foi selecionado um grupo de segurança no Dono do Prazo. Favor verificar!"));
        // When the rule changes the folder's lawyers, one group out of the three is enough. This
        // applies even when the rule triggers no deadline.
        if (marcado(q.value(s("AlteraAdvogado"))) && !grupoEscolhido(q.value(s("SecG_IDResp"))) &&
            !grupoEscolhido(q.value(s("SecG_IDSocio"))) && !grupoEscolhido(q.value(s("SecG_IDCorresp"))))
            return recusa(s("A opção \"Utiliza Roleta de Prazos\" foi marcada, mas não foi selecionado \rgrupo de segurança do "
                            "Responsável, Sócio ou Correspondente.\rFavor verificar!"));
    } else if (dono == kDonoGrupo) {
        return recusa(s("A opção de utilizar roleta de prazos não foi marcada, portanto, não é permitido \rselecionar Grupo de "
                        "Segurança no Dono do Prazo.\rFavor verificar!"));
    }
    // Changing the owner from 5 to another type can leave the former group in the row, so it is
    // set to NULL. The test for NULL avoids touching a column that is already clear.
    if (dono != kDonoGrupo && !q.value(s("SecG_Id_Dono")).isNull()) q.setValue(s("SecG_Id_Dono"), QVariant());
    // Applies with or without the roulette: an inactive recipient group is never accepted.
    if (grupoEscolhido(grupo)) {
        bool participa = false, inativo = false;
        leGrupo(grupo, participa, inativo);
        if (inativo) return recusa(s("O grupo de segurança do Destinatário está inativo.\rFavor verificar!"));
    }
    // The panel counts the deadline types from 0 and the column from 1, so choice 0 is stored as
    // 1. A negative choice keeps the stored value.
    if (m_regra->tipoPrazo() >= 0) q.setValue(s("prazo_tipo"), m_regra->tipoPrazo() + 1);
    // Days of a fatal deadline make no sense without the mark: a row left with 5 days and
    // prazo_fatal unmarked is stored with 0.
    if (!marcado(q.value(s("prazo_fatal")))) q.setValue(s("prazo_fatal_dias"), 0);
    // Comes last because it may ask the user a question and raise ReplicarAoGravar, which is worth
    // doing only for a row that passed everything else.
    return ValidaAssociacaoRegraWorkFlow();
}

bool TFrm_WorkFlow_Contrato::ValidaAssociacaoRegraWorkFlow()
{
    // Without a current row the ident is 0, as it is for a new rule that has no key yet.
    const int ident = qryWorkFlow->isActive() && !qryWorkFlow->isEmpty() ? qryWorkFlow->value(s("ident")).toInt() : 0;
    bool principal = false;
    if (!regras.ExisteRegraWorkflowContrato(ident, principal)) return true;
    if (!principal) {
        ui::warning(s("Este Workflow está associado a uma regra, favor alterar a regra PADRÃO ou exclui-lo da regra antes de continuar !"));
        // Opens the groups dialog so the user can take the rule out of its group. On return
        // reabreLista does nothing if the rule is being edited, so the typed changes survive; the
        // save itself is still refused and must be repeated.
        BtnRegrasClick();
        return false;
    }
    if (!ui::confirm(s("Este WorkFlow é o principal de uma regra, todas as regras associadas serão também alteradas !\rDeseja continuar ?"),
                     s("** ATENÇÃO **"), ui::PromptKind::Warning))
        return false;
    // The only place that raises the flag. The afterWrite hook reads it during the write.
    ReplicarAoGravar = true;
    return true;
}

void TFrm_WorkFlow_Contrato::BtnGravarClick()
{
    db::RecordSet& q = *qryWorkFlow;
    if (!q.isEditing()) return;
    if (!ui_common::VerificaCamposObrigatorios(this, qryWorkFlow, s("o workflow de contrato"))) return;
    if (!ValidaGravacao()) return;
    // The state and the old group are taken before the write, since afterwards the row is no
    // longer in edit and its old value is no longer the one to compare with.
    const bool alteracao = q.state() == db::DataSetState::Edit;
    const QVariant grupoAntes = q.findField(s("grupo_usuario"))->oldValue();
    const QVariant grupoDepois = q.value(s("grupo_usuario"));
    core::GravaDataSet(q, kTabelaContrato);
    // Only a changed group on an existing rule is audited, not an insert. A NULL group is passed
    // on as 0, so going from no group to group 7 looks up the descriptions of 0 and 7.
    if (alteracao && texto(grupoAntes) != texto(grupoDepois)) {
        db::Database base = core::database();
        const auto d = DescricoesGruposSeguranca(base, grupoAntes.isNull() ? 0 : grupoAntes.toInt(),
                                                 grupoDepois.isNull() ? 0 : grupoDepois.toInt());
        if (d) core::GravaSeg(s("TRirod_Workflow_MVT"), s("Alterar"), d->first, d->second, s("Grupo Segur."), 0.0);
    }
    // Lowered once the write is done, so that a later write does not replicate without a new
    // confirmation.
    ReplicarAoGravar = false;
    // The row is back in Browse, so a newly inserted rule gets its dependencies loaded now.
    aoMudarLinha();
}

void TFrm_WorkFlow_Contrato::BtnApagarClick()
{
    if (!qryWorkFlow->isActive() || qryWorkFlow->isEditing()) return;
    const QList<int> linhas = ui_common::linhasSelecionadas(grdWorkFlow);
    if (linhas.isEmpty()) {
        ui::error(s("Nenhum registro foi selecionado para exclusão."));
        return;
    }
    // The principals are collected apart from the full list, because deleting one also releases
    // its group. With rows 10 and 11 selected and only 10 a principal, idents holds 10 and 11 and
    // principais holds 10.
    QList<int> idents, principais;
    QStringList descricoes;
    for (int l : linhas) {
        // The values are read by row index, so the current row does not have to move through the
        // selection.
        const int ident = qryWorkFlow->valueAt(l, s("ident")).toInt();
        idents << ident;
        bool principal = false;
        if (regras.ExisteRegraWorkflowContrato(ident, principal) && principal) {
            principais << ident;
            descricoes << QString::number(ident) + s(" - ") + texto(qryWorkFlow->valueAt(l, s("Decisao")));
        }
    }
    // Any principal in the selection changes the question: it lists each one by number and
    // decision and warns that its group will be dissolved.
    const QString pergunta = principais.isEmpty()
                                 ? s("Confirma a exclusão dos registros selecionados?")
                                 : s("Alguns registros selecionados são regra principal.") + QLatin1Char('\r') + descricoes.join(QLatin1Char('\r')) +
                                       s("\r\rTodos os workflows associados a eles serão desassociados !\rDeseja continuar?");
    if (!ui::confirm(pergunta)) return;
    regras.ExcluirWorkflows(idents, principais);
    // No key is passed because the former row may be gone; the list comes back on its first row.
    reabreLista(QVariant());
}

// --- groups and clones ---

void TFrm_WorkFlow_Contrato::abreDialogoRegras(bool novo)
{
    // The dialog is created at first use and kept as a child of the screen. Carregar therefore
    // runs at each opening, to replace what the previous one loaded.
    if (!m_dialogoRegras) m_dialogoRegras = new TFrm_WorkFlow_Contrato_Cad_Regras(this);
    TFrm_WorkFlow_Contrato_Cad_Regras& d = *m_dialogoRegras;
    const bool comLinha = qryWorkFlow->isActive() && !qryWorkFlow->isEmpty();
    QVariant lembrado;
    // An existing rule is loaded by its ident, which is also remembered for the return. A request
    // for a new rule, or a list without rows, loads ident 0 with the contract in the top edit.
    if (!novo && comLinha) {
        const int ident = qryWorkFlow->value(s("ident")).toInt();
        lembrado = ident;
        bool principal = false;
        if (!regras.ExisteRegraWorkflowContrato(ident, principal)) d.ContratoAtual = contrato();
        d.defineContratoPadrao(QString::number(ident) + s(" - ") + texto(qryWorkFlow->value(s("contrato"))));
        d.IdWorkflowAberto = ident;
        d.Carregar(ident);
    } else {
        d.ContratoAtual = contrato();
        d.IdWorkflowAberto = 0;
        d.defineContratoPadrao(QString());
        d.Carregar(0);
    }
    d.exec();
    // Runs however the dialog was closed. A new rule is looked for on the last row; otherwise the
    // list returns to the rule it was on.
    reabreLista(lembrado, novo);
}

void TFrm_WorkFlow_Contrato::BtnRegrasClick() { abreDialogoRegras(false); }

void TFrm_WorkFlow_Contrato::BtnNovaRegraClick()
{
    if (!ui::confirm(s("Deseja criar um novo Workflow associado ?"), s("WorkFlow"), ui::PromptKind::Warning)) return;
    abreDialogoRegras(true);
}

void TFrm_WorkFlow_Contrato::BtnClonarClick()
{
    auto* d = new TFrm_WorkFlow_Contrato_Clone(this);
    // The rules are cloned into the contract currently in the top edit.
    d->ContratoDestino = contrato();
    d->exec();
    // The list is read again whatever the dialog returned, and starts on its first row.
    reabreLista(QVariant());
}

// --- dependencies ---

void TFrm_WorkFlow_Contrato::ListaDecisaoVinculo() { m_dependencias->ListaDecisaoVinculo(); }
// The dependencies panel does the work; these names only forward to it.
void TFrm_WorkFlow_Contrato::BtnNovaDependenciaClick() { m_dependencias->nova(); }
void TFrm_WorkFlow_Contrato::BtnGravarDependenciaClick() { m_dependencias->grava(); }
void TFrm_WorkFlow_Contrato::BtnCancelarDependenciaClick() { m_dependencias->cancela(); }
void TFrm_WorkFlow_Contrato::BtnApagarDependenciaClick() { m_dependencias->apaga(); }

// --- opening from the movement-code registry ---

void AbreWorkflowDaMovimentacao(const QString& codigo, const QString& descricao)
{
    shell::TMain_Form* principal = shell::TMain_Form::instancia();
    if (principal) {
        // Only one such screen is kept in the main window. If it is already open it is brought to
        // the front with the list it has, and the code passed in is not applied.
        if (QWidget* aberta = principal->filhas->filha(kTela)) {
            // A screen in an MDI frame is raised through that frame; one without a frame is shown
            // and raised itself.
            if (auto* sub = qobject_cast<QMdiSubWindow*>(aberta->parentWidget())) {
                sub->showNormal();
                if (auto* area = sub->mdiArea()) area->setActiveSubWindow(sub);
            } else {
                aberta->show();
                aberta->raise();
            }
            return;
        }
        auto* item = principal->findChild<QAction*>(s("N4WorkFlowdeContrato1"));
        principal->filhas->abreFilha(
            kTela, item,
            [codigo, descricao] {
                // The code and description are captured by value, so the factory does not depend
                // on the caller's strings.
                auto* tela = new TFrm_WorkFlow_Contrato;
                tela->IniciaMovimentacao(codigo, descricao);
                return tela;
            },
            QString::fromLatin1(core::access::ContratoWorkflow));
        return;
    }
    // Without the main window the access check is made here; in the other path the access code is
    // handed to abreFilha.
    if (!ui_common::acessoPermitido(QString::fromLatin1(core::access::ContratoWorkflow))) return;
    auto* tela = new TFrm_WorkFlow_Contrato;
    // No parent owns this window, so closing it must delete it. Inicia shows it, as a widget
    // without a parent is a window of its own.
    tela->setAttribute(Qt::WA_DeleteOnClose);
    tela->IniciaMovimentacao(codigo, descricao);
}

} // namespace lavrix::catalogues
