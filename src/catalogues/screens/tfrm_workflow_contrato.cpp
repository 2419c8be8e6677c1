#include "catalogues/screens/tfrm_workflow_contrato.h"
#include "catalogues/rules/ajustecatalogos.h"

#include "catalogues/screens/listasworkflow.h"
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
constexpr int kDonoGrupo = 5;

bool marcado(const QVariant& v) { return !v.isNull() && v.toInt() != 0; }
// A security group column: NULL or -1 is none.
bool grupoEscolhido(const QVariant& v) { return !v.isNull() && !v.toString().isEmpty() && v.toInt() != -1; }
bool vazio(const QVariant& v) { return v.isNull() || v.toString().trimmed().isEmpty(); }

// The 0/1 columns the screen shows as check boxes.
const char* const kFlags[] = {"prazo_dia_util", "calc_prazo_data_mov", "prazo_fatal", "disparar_prazo", "prazo_resp_pasta",
                              "prazo_criador_mov", "prazo_advogadosocio_pasta", "prazo_correspondente_pasta", "disparar_email",
                              "disparar_email_responsavel", "disparar_email_cliente", "UsaRoleta", "AlteraAdvogado",
                              "UsaGrupoResp", "UsaGrupoSocio", "UsaGrupoCorresp"};

const char* const kDonos[] = {"Usuário", "Advogado Sócio", "Correspondente", "Resp.da Pasta",
                              "Resp.Pela Inclusão ( da movimentação )", "Grupo de Segurança"};

QComboBox* combo(QWidget* parent, const char* nome)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(nome));
    c->setMinimumWidth(120);
    return c;
}

ui_common::ListaRestrita* comboFiltrado(QWidget* parent, const char* nome)
{
    auto* c = new ui_common::ListaRestrita(parent);
    c->setObjectName(QString::fromLatin1(nome));
    c->setMinimumWidth(120);
    return c;
}

QCheckBox* caixa(QWidget* parent, const char* nome, const char* texto)
{
    auto* c = new QCheckBox(s(texto), parent);
    c->setObjectName(QString::fromLatin1(nome));
    return c;
}

QPushButton* botaoLimpa(QWidget* parent, const char* nome)
{
    QPushButton* b = botao(parent, nome, s("X"));
    b->setToolTip(s("Limpar"));
    b->setFixedWidth(26);
    return b;
}

QPushButton* botaoAjuda(QWidget* parent, const char* nome)
{
    QPushButton* b = botao(parent, nome, s("?"));
    b->setFixedWidth(26);
    return b;
}

void fixos(QComboBox* c, std::initializer_list<std::pair<const char*, int>> itens)
{
    for (const auto& [texto, valor] : itens) c->addItem(s(texto), valor);
}

QString texto(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

} // namespace

TFrm_WorkFlow_Contrato::TFrm_WorkFlow_Contrato(QWidget* parent) : QWidget(parent), regras(core::database())
{
    setObjectName(s("Frm_WorkFlow_Contrato"));
    setWindowTitle(s("WorkFlow de Contrato"));
    resize(1180, 760);

    db::Database base = core::database();
    listas = new ListasWorkflow(this);
    qryWorkFlow = new db::RecordSet(base, QString(), this);
    qryWorkFlow->setObjectName(s("qryWorkFlow"));
    qryDependencia = new db::RecordSet(base, s("SELECT * from rirod_workflow_dependencia where workflow = :workflow ORDER BY ident"), this);
    qryDependencia->setObjectName(s("qryDependencia"));
    // The shared security-group list of the data module; its own copy when
    // the module has none (a screen opened outside the main program).
    qryGrupoUsuario = core::datamGer().lookup(s("qryListaGrupoUsuario"));
    if (!qryGrupoUsuario) {
        qryGrupoUsuario = new db::RecordSet(base, s("SELECT SecG_id, SecG_descricao, ParticipaRoleta, Inativo FROM Rirod_Sec_Grupos "
                                                    "ORDER BY SecG_descricao"),
                                            this);
        qryGrupoUsuario->setReadOnly(true);
    }
    qrySecGrupoRoleta = new db::RecordSet(base, s("Select * from Rirod_Sec_Grupos Where Inativo = 0 and ParticipaRoleta = 1 "
                                                  "ORDER BY SecG_descricao"),
                                          this);
    qrySecGrupoRoleta->setObjectName(s("qrySecGrupoRoleta"));
    qryAdvResp = new db::RecordSet(base, s("SELECT id_advogado, Codigo, Nome FROM Rirod_Advogado WHERE Status = 'Ativo' ORDER BY Nome"), this);
    qryAdvSocio = new db::RecordSet(base, s("SELECT A.id_advogado, A.Codigo, A.Nome FROM Rirod_Advogado A "
                                            "JOIN Rirod_GrupoAdvogado G ON G.Codigo = A.GrupoAdv "
                                            "WHERE A.Status = 'Ativo' AND COALESCE(G.Socio, 0) <> 0 ORDER BY A.Nome"),
                                    this);
    qryAdvCorresp = new db::RecordSet(base, s("SELECT id_advogado, Codigo, Nome FROM Rirod_Advogado WHERE Status = 'Ativo' "
                                              "AND VisualizarCorrespPasta = 1 ORDER BY Nome"),
                                      this);
    qryConta = new db::RecordSet(base, s("SELECT Codigo, Descricao FROM Rirod_ProjetoConta WHERE Cliente = :pCliente AND Ativo = 'S' "
                                         "ORDER BY Descricao"),
                                 this);
    for (db::RecordSet* rs : {qrySecGrupoRoleta, qryAdvResp, qryAdvSocio, qryAdvCorresp, qryConta}) rs->setReadOnly(true);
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
    grdWorkFlow->setMultiSelect(true);
    grdWorkFlow->rememberDesign();
    PageControl1 = new QTabWidget(divisor);
    PageControl1->setObjectName(s("PageControl1"));
    PageControl1->addTab(montaDados(), s("Dados"));
    tsDependencias = montaDependencias();
    PageControl1->addTab(tsDependencias, s("Dependências"));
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
    ui::conecta(qryWorkFlow, &db::RecordSet::currentChanged, this, [this] {
        if (!m_abrindo) aoMudarLinha();
    });
    ui::conecta(qryDependencia, &db::RecordSet::currentChanged, this, [this] { ListaDecisaoVinculo(); });

    mostraDados(false);
    ajustaEstado();
    ui_common::AplicaRegrasTela(this);
}

TFrm_WorkFlow_Contrato::~TFrm_WorkFlow_Contrato()
{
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
         if (const auto it = m_estadoRegra.constFind(ident); it != m_estadoRegra.cend()) return *it;
         bool principal = false;
         const QString estado = !regras.ExisteRegraWorkflowContrato(ident, principal) ? s("Não")
                                : principal                                             ? s("Sim - Principal")
                                                                                        : s("Sim");
         if (ident > 0) m_estadoRegra.insert(ident, estado);
         return estado;
     }).setDisplayLabel(s("Possui Regra?"));
    q.setUpdateTable(kTabelaContrato, {s("ident")});
    core::DefineChaveGravacao(q, s("ident"));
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
        if (m_modo == 1) rs.setValue(s("movimentacao_disparo"), edtMovimentacao->text().trimmed());
        else rs.setValue(s("contrato"), edtContrato->text().trimmed());
    };
    // A principal's changes reach its members with the row, in its transaction.
    q.afterWrite = [this](db::RecordSet& rs) {
        if (ReplicarAoGravar) regras.ReplicaRegraWorkflowContrato(rs.value(s("ident")).toInt());
    };

    db::RecordSet& d = *qryDependencia;
    d.addField(s("ident"), ColumnType::Integer).setDisplayLabel(s("Ident.")).setReadOnly();
    d.addField(s("workflow"), ColumnType::Integer);
    d.addField(s("movimentacao"), ColumnType::Text, 15).setDisplayLabel(s("Movimentação"));
    d.addField(s("Decisao"), ColumnType::Text, 15).setDisplayLabel(s("Decisão"));
    d.addLookupField(s("MovimentacaoDesc"), ColumnType::Text, s("movimentacao"), [this](const QVariant& c) -> QVariant {
         return ListasWorkflow::descricao(listas->qryCodMov, c);
     }).setDisplayLabel(s("Movimentação"));
    d.addLookupField(s("DecisaoDesc"), ColumnType::Text, s("Decisao"), [this](const QVariant& c) -> QVariant {
         return ListasWorkflow::descricao(listas->qryDecisoes, c);
     }).setDisplayLabel(s("Decisão"));
    d.setUpdateTable(s("rirod_workflow_dependencia"), {s("ident")});
    core::DefineChaveGravacao(d, s("ident"));
    // The group check runs again just before the row is written.
    d.beforePost = [this](db::RecordSet& rs) {
        if (!ValidaAssociacaoRegraWorkFlow()) throw ui::Abort();
        rs.setValue(s("workflow"), qryWorkFlow->value(s("ident")));
    };
    d.afterWrite = [this](db::RecordSet&) { regras.ReplicaRegraWorkflowContrato(qryWorkFlow->value(s("ident")).toInt()); };
    ui::conecta(&d, &db::RecordSet::fieldChanged, this, [this](db::Field* f) {
        if (!f || f->name() != s("movimentacao") || !qryDependencia->isEditing()) return;
        if (texto(f->value()) != texto(f->oldValue())) qryDependencia->setValue(s("Decisao"), QVariant());
        ListaDecisaoVinculo();
    });
}

QWidget* TFrm_WorkFlow_Contrato::montaTopo()
{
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
    ui::conecta(edtContrato, &QLineEdit::editingFinished, this, [this] {
        if (m_modo == 0 && !pnlDados->isVisible() && !edtContrato->text().trimmed().isEmpty()) BuscarWorkFlow();
    });
    for (QLineEdit* e : {edtCliente, edtContrato})
        connect(e, &QLineEdit::textEdited, this, [this] { mostraDados(false); });
    return pnlTopo;
}

QWidget* TFrm_WorkFlow_Contrato::montaDados()
{
    auto* area = new QScrollArea;
    area->setObjectName(s("tsDados"));
    area->setWidgetResizable(true);
    auto* corpo = new QWidget;
    corpo->setObjectName(s("pnlRegra"));
    auto* colunas = new QHBoxLayout(corpo);
    db::RecordSet* q = qryWorkFlow;

    // Builds "label, control, clear button" rows; the clear button empties
    // the given fields.
    const auto linha = [this](QGridLayout* g, int r, const QString& rotulo, QWidget* controle, const char* limpa = nullptr,
                              QStringList campos = {}) -> QPushButton* {
        auto* l = new QLabel(rotulo, controle->parentWidget());
        l->setBuddy(controle);
        g->addWidget(l, r, 0);
        g->addWidget(controle, r, 1);
        if (!limpa) return nullptr;
        QPushButton* b = botaoLimpa(controle->parentWidget(), limpa);
        g->addWidget(b, r, 2);
        if (!campos.isEmpty()) ui::conecta(b, &QPushButton::clicked, this, [this, campos] { limpaCampos(campos); });
        return b;
    };
    const auto codMov = [this, q](QWidget* pai, const char* nome, const char* campo) {
        ui_common::ListaRestrita* c = comboFiltrado(pai, nome);
        db::bindLookupCombo(c, q, QString::fromLatin1(campo), listas->qryCodMov, s("Codigo"), s("Descricao"));
        return c;
    };
    const auto lookup = [q](QWidget* pai, const char* nome, const char* campo, db::RecordSet* lista, const char* chave,
                            const char* exibido) {
        QComboBox* c = combo(pai, nome);
        db::bindLookupCombo(c, q, QString::fromLatin1(campo), lista, QString::fromLatin1(chave), QString::fromLatin1(exibido));
        return c;
    };

    // --- the rule ---
    auto* esquerda = new QVBoxLayout;
    auto* gbRegra = new QGroupBox(s("Regra"), corpo);
    gbRegra->setObjectName(s("gbRegra"));
    auto* gr = new QGridLayout(gbRegra);
    int r = 0;
    cbDisparo = codMov(gbRegra, "cbDisparo", "movimentacao_disparo");
    linha(gr, r++, s("Movimentação \"Disparo\""), cbDisparo);
    cbResultante = codMov(gbRegra, "cbResultante", "movimentacao_resultante");
    linha(gr, r++, s("Prazo \"Resultante\""), cbResultante, "btnLimpaResultante",
          {s("movimentacao_resultante"), s("movimentacao_gerada")});
    ui_common::ListaRestrita* cbGerada = codMov(gbRegra, "cbGerada", "movimentacao_gerada");
    linha(gr, r++, s("Movimentação 'resultante'"), cbGerada);
    cbReferencia = codMov(gbRegra, "cbReferencia", "movimentacao_referencia");
    linha(gr, r++, s("Prazo \"referência\""), cbReferencia, "btnLimpaReferencia", {s("movimentacao_referencia")});
    QComboBox* cbConsiderar = combo(gbRegra, "cbConsiderarReferencia");
    fixos(cbConsiderar, {{"Não Considerar", 0}, {"Considerar gerando Prazo Posterior", 1}, {"Considerar gerando Prazo Anterior", 2}});
    db::bindComboBox(cbConsiderar, q, s("considerar_referencia"));
    linha(gr, r++, s("Tratamento da referência"), cbConsiderar);
    auto* prazo = new QWidget(gbRegra);
    auto* lp = new QHBoxLayout(prazo);
    lp->setContentsMargins(0, 0, 0, 0);
    auto* edtPrazo = new QLineEdit(prazo);
    edtPrazo->setObjectName(s("edtPrazo"));
    edtPrazo->setMaximumWidth(70);
    db::bindEdit(edtPrazo, q, s("prazo"));
    cbTipoPrazo = combo(prazo, "cbTipoPrazo");
    cbTipoPrazo->addItems({s("Dias Úteis"), s("Dias Corridos"), s("Meses"), s("Anos"), s("Dias Mistos")});
    lp->addWidget(edtPrazo);
    lp->addWidget(cbTipoPrazo, 1);
    linha(gr, r++, s("Prazo(Qtd)"), prazo);
    QComboBox* cbTratamento = combo(gbRegra, "cbTratamento");
    fixos(cbTratamento, {{"Bloquear Movimentação", 1}, {"Não Disparar/Executar", 2}, {"Ignorar Dependência", 3}});
    db::bindComboBox(cbTratamento, q, s("tratamento_dependencia"));
    linha(gr, r++, s("Tratamento da dependência"), cbTratamento);
    auto* avisar = new QWidget(gbRegra);
    auto* la = new QHBoxLayout(avisar);
    la->setContentsMargins(0, 0, 0, 0);
    edtAvisarAntes = new QLineEdit(avisar);
    edtAvisarAntes->setObjectName(s("edtAvisarAntes"));
    edtAvisarAntes->setMaximumWidth(70);
    db::bindEdit(edtAvisarAntes, q, s("AvisarAntes"));
    QCheckBox* chkFatal = caixa(avisar, "chkPrazoFatal", "Prazo fatal");
    db::bindCheckBox(chkFatal, q, s("prazo_fatal"), 1, 0);
    auto* edtFatalDias = new QLineEdit(avisar);
    edtFatalDias->setObjectName(s("edtPrazoFatalDias"));
    edtFatalDias->setMaximumWidth(60);
    db::bindEdit(edtFatalDias, q, s("prazo_fatal_dias"));
    la->addWidget(edtAvisarAntes);
    la->addSpacing(12);
    la->addWidget(chkFatal);
    la->addWidget(new QLabel(s("Dias ( - )"), avisar));
    la->addWidget(edtFatalDias);
    la->addStretch();
    linha(gr, r++, s("Dias - avisar antes"), avisar);
    auto* calc = new QWidget(gbRegra);
    auto* lc = new QHBoxLayout(calc);
    lc->setContentsMargins(0, 0, 0, 0);
    QCheckBox* chkCalc = caixa(calc, "chkCalcPrazoDataMov", "Calcula prazo pela data de movimentação");
    db::bindCheckBox(chkCalc, q, s("calc_prazo_data_mov"), 1, 0);
    QPushButton* ajudaCalc = botaoAjuda(calc, "btnAjudaCalcPrazo");
    lc->addWidget(chkCalc);
    lc->addWidget(ajudaCalc);
    lc->addStretch();
    gr->addWidget(calc, r++, 1, 1, 2);
    auto* opcoes = new QWidget(gbRegra);
    auto* lo = new QHBoxLayout(opcoes);
    lo->setContentsMargins(0, 0, 0, 0);
    chkDispararPrazo = caixa(opcoes, "chkDispararPrazo", "Disparar Prazo");
    db::bindCheckBox(chkDispararPrazo, q, s("disparar_prazo"), 1, 0);
    chkAlteraAdvogado = caixa(opcoes, "chkAlteraAdvogado", "Altera Advogado");
    db::bindCheckBox(chkAlteraAdvogado, q, s("AlteraAdvogado"), 1, 0);
    QPushButton* ajudaAltera = botaoAjuda(opcoes, "btnAjudaAlteraAdvogado");
    lo->addWidget(chkDispararPrazo);
    lo->addSpacing(12);
    lo->addWidget(chkAlteraAdvogado);
    lo->addWidget(ajudaAltera);
    lo->addStretch();
    gr->addWidget(opcoes, r++, 1, 1, 2);
    auto* roleta = new QWidget(gbRegra);
    auto* lr = new QHBoxLayout(roleta);
    lr->setContentsMargins(0, 0, 0, 0);
    chkUsaRoleta = caixa(roleta, "chkUsaRoleta", "Utiliza Roleta de Prazos");
    db::bindCheckBox(chkUsaRoleta, q, s("UsaRoleta"), 1, 0);
    QPushButton* ajudaRoleta = botaoAjuda(roleta, "btnAjudaRoleta");
    lr->addWidget(chkUsaRoleta);
    lr->addWidget(ajudaRoleta);
    lr->addStretch();
    gr->addWidget(roleta, r++, 1, 1, 2);
    QComboBox* cbEstrategico = combo(gbRegra, "cbEstrategico");
    fixos(cbEstrategico, {{"Todos os processos", 0}, {"Apenas os processos Estratégicos", 1}, {"Apenas os processos Não Estratégicos", 2}});
    db::bindComboBox(cbEstrategico, q, s("GerarPrazoParaProcEstrategico"));
    linha(gr, r++, s("Gerar prazo para"), cbEstrategico);
    auto* edtObs = new QPlainTextEdit(gbRegra);
    edtObs->setObjectName(s("edtObservacao"));
    edtObs->setMaximumHeight(70);
    db::bindMemo(edtObs, q, s("observacao"));
    linha(gr, r++, s("Observação"), edtObs);
    esquerda->addWidget(gbRegra);

    // --- the owner ---
    gbDono = new QGroupBox(s("Dono do Prazo"), corpo);
    gbDono->setObjectName(s("gbDono"));
    auto* gd = new QGridLayout(gbDono);
    cbDonoPrazo = combo(gbDono, "cbDonoPrazo");
    gd->addWidget(cbDonoPrazo, 0, 0);
    cbDonoUsuario = lookup(gbDono, "cbDonoUsuario", "dono_prazo_usuario", listas->qryAdvogados, "Codigo", "Nome");
    cbDonoGrupo = lookup(gbDono, "cbDonoGrupo", "SecG_Id_Dono", qrySecGrupoRoleta, "SecG_id", "SecG_descricao");
    gd->addWidget(cbDonoUsuario, 0, 1);
    gd->addWidget(cbDonoGrupo, 0, 1);
    btnLimpaDono = botaoLimpa(gbDono, "btnLimpaDono");
    gd->addWidget(btnLimpaDono, 0, 2);
    gd->setColumnStretch(1, 1);
    esquerda->addWidget(gbDono);
    esquerda->addStretch();
    colunas->addLayout(esquerda, 1);

    // --- the recipients ---
    auto* meio = new QVBoxLayout;
    gbDestinatarios = new QGroupBox(s("Destinatários"), corpo);
    gbDestinatarios->setObjectName(s("gbDestinatarios"));
    auto* gdest = new QGridLayout(gbDestinatarios);
    r = 0;
    linha(gdest, r++, s("Usuário"), lookup(gbDestinatarios, "cbAdvogado", "advogado", listas->qryAdvogados, "Codigo", "Nome"),
          "btnLimpaAdvogado", {s("advogado")});
    linha(gdest, r++, s("Grupos de Advogados"),
          lookup(gbDestinatarios, "cbGrupoAdv", "grupoadv", listas->qryGrupoAdv, "codigo", "descricao"), "btnLimpaGrupoAdv",
          {s("grupoadv")});
    linha(gdest, r++, s("Setor de Custo"),
          lookup(gbDestinatarios, "cbSetorDisparo", "setor_disparo", listas->qrySetor, "Codigo", "Descricao"),
          "btnLimpaSetorDisparo", {s("setor_disparo")});
    cbGrupoUsuario = comboFiltrado(gbDestinatarios, "cbGrupoUsuario");
    db::bindLookupCombo(cbGrupoUsuario, q, s("grupo_usuario"), qryGrupoUsuario, s("SecG_id"), s("SecG_descricao"));
    linha(gdest, r++, s("Grupo de Segurança"), cbGrupoUsuario, "btnLimpaGrupoUsuario", {s("grupo_usuario")});
    chkMostrarSoRoleta = caixa(gbDestinatarios, "chkMostrarSoRoleta", "Mostrar só grupos de roleta");
    gdest->addWidget(chkMostrarSoRoleta, r++, 1, 1, 2);
    const std::pair<const char*, const char*> prazos[] = {{"chkPrazoRespPasta", "Prazo p/ Responsável da pasta"},
                                                          {"chkPrazoCriadorMov", "Prazo p/ Resp. pela inclusão (da movimentação)"},
                                                          {"chkPrazoSocio", "Prazo p/ Advogado Sócio"},
                                                          {"chkPrazoCorresp", "Prazo p/ Correspondente"},
                                                          {"chkDispararEmail", "Disparar e-mail para o destinatário"},
                                                          {"chkEmailResponsavel", "Disparar e-mail para o responsável da pasta"},
                                                          {"chkEmailCliente", "Disparar e-mail para o cliente"}};
    const char* const campos[] = {"prazo_resp_pasta", "prazo_criador_mov", "prazo_advogadosocio_pasta", "prazo_correspondente_pasta",
                                  "disparar_email", "disparar_email_responsavel", "disparar_email_cliente"};
    for (int i = 0; i < 7; ++i) {
        QCheckBox* c = caixa(gbDestinatarios, prazos[i].first, prazos[i].second);
        db::bindCheckBox(c, q, QString::fromLatin1(campos[i]), 1, 0);
        gdest->addWidget(c, r++, 0, 1, 3);
        m_emailsPrazos << c;
    }
    gdest->setColumnStretch(1, 1);
    meio->addWidget(gbDestinatarios);

    // --- the conditions ---
    auto* gbCond = new QGroupBox(s("Condições"), corpo);
    gbCond->setObjectName(s("gbCondicoes"));
    auto* gc = new QGridLayout(gbCond);
    r = 0;
    cbUnidade = comboFiltrado(gbCond, "cbUnidade");
    db::bindLookupCombo(cbUnidade, q, s("Unidade"), listas->qryUnidade, s("Codigo"), s("Descricao"));
    linha(gc, r++, s("Unidade"), cbUnidade, "btnLimpaUnidade", {s("Unidade")});
    linha(gc, r++, s("Tipo de Projeto"), lookup(gbCond, "cbTipoProjeto", "TipoProjeto", listas->qryTipoP, "Codigo", "Descricao"),
          "btnLimpaTipoProjeto", {s("TipoProjeto")});
    linha(gc, r++, s("Decisão"), lookup(gbCond, "cbDecisao", "Decisao", listas->qryDecisoes, "Codigo", "Descricao"),
          "btnLimpaDecisao", {s("Decisao")});
    linha(gc, r++, s("Local"), lookup(gbCond, "cbLocal", "local_condicao", listas->qryTribunais, "Codigo", "Descricao"),
          "btnLimpaLocal", {s("local_condicao")});
    linha(gc, r++, s("Setor de Custo"), lookup(gbCond, "cbSetorCondicao", "setor_condicao", listas->qrySetor, "Codigo", "Descricao"),
          "btnLimpaSetorCondicao", {s("setor_condicao")});
    linha(gc, r++, s("Fase do Projeto"), lookup(gbCond, "cbFaseCondicao", "fase_condicao", listas->qryFaseP, "Codigo", "Descricao"),
          "btnLimpaFaseCondicao", {s("fase_condicao")});
    cbConta = lookup(gbCond, "cbContaIdentificadora", "ContaIdentificadora", qryConta, "Codigo", "Descricao");
    btnLimpaConta = linha(gc, r, s("Conta Identificadora"), cbConta, "btnLimpaConta", {s("ContaIdentificadora")});
    lblConta = qobject_cast<QLabel*>(gc->itemAtPosition(r++, 0)->widget());
    gbPolo = new QGroupBox(s(" Polo "), gbCond);
    gbPolo->setObjectName(s("gbPolo"));
    auto* lpolo = new QHBoxLayout(gbPolo);
    cbPolo = combo(gbPolo, "cbPolo");
    lpolo->addWidget(cbPolo, 1);
    QPushButton* limpaPolo = botaoLimpa(gbPolo, "btnLimpaPolo");
    lpolo->addWidget(limpaPolo);
    ui::conecta(limpaPolo, &QPushButton::clicked, this, [this] { limpaCampos({s("Polo")}); });
    aplicaPolo();
    db::bindComboBox(cbPolo, q, s("Polo"));
    gc->addWidget(gbPolo, r++, 0, 1, 3);
    gc->setColumnStretch(1, 1);
    meio->addWidget(gbCond);
    meio->addStretch();
    colunas->addLayout(meio, 1);

    // --- the executions ---
    auto* direita = new QVBoxLayout;
    auto* gbExec = new QGroupBox(s("Execuções"), corpo);
    gbExec->setObjectName(s("gbExecucoes"));
    auto* ge = new QGridLayout(gbExec);
    r = 0;
    linha(ge, r++, s("Fase do Projeto"), lookup(gbExec, "cbFaseProjeto", "fase_projeto", listas->qryFaseP, "Codigo", "Descricao"),
          "btnLimpaFaseProjeto", {s("fase_projeto")});
    linha(ge, r++, s("Status Pasta"), lookup(gbExec, "cbStatusPasta", "status_pasta", listas->qryStatusPasta, "Status", "Status"),
          "btnLimpaStatusPasta", {s("status_pasta")});
    QComboBox* cbStatusProcesso = combo(gbExec, "cbStatusProcesso");
    cbStatusProcesso->addItems({s("Não aplicável"), s("Ativo"), s("Suspenso"), s("Encerrado")});
    db::bindComboBox(cbStatusProcesso, q, s("status_processo"));
    linha(ge, r++, s("Status Processo"), cbStatusProcesso, "btnLimpaStatusProcesso", {s("status_processo")});
    struct Responsavel {
        const char* rotulo;
        const char* combo;
        const char* grupo;
        const char* caixa;
        const char* limpa;
        const char* campoAdv;
        const char* campoGrupo;
        const char* usa;
        db::RecordSet* lista;
        QComboBox** cAdv;
        QComboBox** cGrupo;
        QCheckBox** cUsa;
    };
    const Responsavel resp[] = {
        {"Advogado Responsável", "cbAdvResp", "cbGrupoResp", "chkUsaGrupoResp", "btnLimpaResp", "Id_AdvogadoResp", "SecG_IDResp",
         "UsaGrupoResp", qryAdvResp, &cbAdvResp, &cbGrupoResp, &chkUsaGrupoResp},
        {"Advogado Sócio", "cbAdvSocio", "cbGrupoSocio", "chkUsaGrupoSocio", "btnLimpaSocio", "Id_AdvogadoSocio", "SecG_IDSocio",
         "UsaGrupoSocio", qryAdvSocio, &cbAdvSocio, &cbGrupoSocio, &chkUsaGrupoSocio},
        {"Advogado Correspondente", "cbAdvCorresp", "cbGrupoCorresp", "chkUsaGrupoCorresp", "btnLimpaCorresp", "Id_AdvogadoCorresp",
         "SecG_IDCorresp", "UsaGrupoCorresp", qryAdvCorresp, &cbAdvCorresp, &cbGrupoCorresp, &chkUsaGrupoCorresp}};
    for (const Responsavel& x : resp) {
        auto* rotulo = new QLabel(s(x.rotulo), gbExec);
        *x.cAdv = lookup(gbExec, x.combo, x.campoAdv, x.lista, "id_advogado", "Nome");
        *x.cGrupo = lookup(gbExec, x.grupo, x.campoGrupo, qrySecGrupoRoleta, "SecG_id", "SecG_descricao");
        (*x.cGrupo)->setVisible(false);
        *x.cUsa = caixa(gbExec, x.caixa, "Grupo de Segurança");
        (*x.cUsa)->setEnabled(false);
        db::bindCheckBox(*x.cUsa, q, QString::fromLatin1(x.usa), 1, 0);
        QPushButton* limpa = botaoLimpa(gbExec, x.limpa);
        ge->addWidget(rotulo, r, 0);
        ge->addWidget(*x.cAdv, r, 1);
        ge->addWidget(*x.cGrupo, r, 1);
        ge->addWidget(limpa, r++, 2);
        ge->addWidget(*x.cUsa, r++, 1);
        m_responsaveis << rotulo << *x.cAdv << *x.cGrupo << limpa;
        const QString usa = QString::fromLatin1(x.usa), campoAdv = QString::fromLatin1(x.campoAdv),
                      campoGrupo = QString::fromLatin1(x.campoGrupo);
        ui::conecta(limpa, &QPushButton::clicked, this, [this, usa, campoAdv, campoGrupo] {
            limpaCampos({marcado(qryWorkFlow->value(usa)) ? campoGrupo : campoAdv});
        });
        ui::conecta(*x.cUsa, &QCheckBox::clicked, this, [this] { ajustaGruposExecucao(); });
    }
    ge->setColumnStretch(1, 1);
    direita->addWidget(gbExec);
    direita->addStretch();
    colunas->addLayout(direita, 1);
    area->setWidget(corpo);

    // The unit choice and the owner choice write their fields.
    ui::conecta(cbTipoPrazo, &QComboBox::activated, this, [this](int i) {
        if (!qryWorkFlow->isActive() || (qryWorkFlow->isEmpty() && !qryWorkFlow->isEditing())) return;
        if (!qryWorkFlow->isEditing()) qryWorkFlow->edit();
        qryWorkFlow->setValue(s("prazo_tipo"), i + 1);
    });
    ui::conecta(cbDonoPrazo, &QComboBox::activated, this, [this](int i) {
        if (!qryWorkFlow->isActive() || (qryWorkFlow->isEmpty() && !qryWorkFlow->isEditing())) return;
        if (!qryWorkFlow->isEditing()) qryWorkFlow->edit();
        qryWorkFlow->setValue(s("dono_prazo"), i);
        ajustaDono();
    });
    ui::conecta(btnLimpaDono, &QPushButton::clicked, this, [this] { limpaDono(); });
    ui::conecta(chkUsaRoleta, &QCheckBox::clicked, this, [this] { UsaRoletaClick(); });
    ui::conecta(chkMostrarSoRoleta, &QCheckBox::clicked, this, [this] { filtraGrupos(); });
    ui::conecta(chkAlteraAdvogado, &QCheckBox::clicked, this, [this](bool marcada) {
        if (qryWorkFlow->isEditing()) qryWorkFlow->setValue(s("disparar_prazo"), marcada ? 0 : 1);
        if (marcada && qryWorkFlow->isEditing()) {
            for (const char* f : {"movimentacao_resultante", "advogado", "grupoadv", "setor_disparo"})
                qryWorkFlow->setValue(QString::fromLatin1(f), QVariant());
            qryWorkFlow->setValue(s("SecG_Id_Dono"), -1);
            qryWorkFlow->setValue(s("grupo_usuario"), -1);
            for (const char* f : {"disparar_email", "disparar_email_responsavel", "disparar_email_cliente", "prazo_resp_pasta",
                                  "prazo_criador_mov", "prazo_advogadosocio_pasta", "prazo_correspondente_pasta"})
                qryWorkFlow->setValue(QString::fromLatin1(f), 0);
            qryWorkFlow->setValue(s("dono_prazo"), 3);
            cbDonoPrazo->setCurrentIndex(3);
            ajustaDono();
        }
        HabilitaDestinatarios(marcada);
        HabilitaResponsaveis(!marcada);
        ajustaGruposExecucao();
    });
    ui::conecta(chkDispararPrazo, &QCheckBox::clicked, this, [this](bool marcada) {
        if (qryWorkFlow->isEditing()) qryWorkFlow->setValue(s("AlteraAdvogado"), marcada ? 0 : 1);
        HabilitaResponsaveis(marcada);
        HabilitaDestinatarios(!marcada);
        ajustaGruposExecucao();
    });
    ui::conecta(edtAvisarAntes, &QLineEdit::editingFinished, this, [this] { avisarAntesSaiu(); });
    ui::conecta(ajudaRoleta, &QPushButton::clicked, this, [] {
        ui::information(s("Essa opção permite informar um grupo de segurança como destinatário do prazo, dono do prazo ou "
                          "responsáveis da pasta.\rA cada acionamento de prazos, um usuário do grupo de segurança será selecionado "
                          "como destinatário ou dono do prazo.\rNo próximo acionamento, outro usuário será selecionado, até que "
                          "todos os usuários do grupo tenham recebido prazos."));
    });
    ui::conecta(ajudaCalc, &QPushButton::clicked, this, [] {
        ui::information(s("Atenção! \rPara prazos automáticos gerados a partir de movimentações, cuja data seja baseada na \rdata "
                          "da movimentação, a data de inserção do prazo será igual à data da movimentação."));
    });
    ui::conecta(ajudaAltera, &QPushButton::clicked, this, [] {
        ui::information(s("Ao utilizar este tipo de regra, não será possível disparar prazo nela. \rPois caso haja disparo de prazos "
                          "para os responsáveis da pasta poderá haver conflito."));
    });

    // Only active codes are offered (stored inactive ones still show).
    const auto ativo = [this](int i) {
        const QString st = texto(listas->qryCodMov->valueAt(i, s("Status")));
        return st == QLatin1String("Ativo") || st == QLatin1String("A");
    };
    cbDisparo->setFiltro(ativo);
    const auto ativoPasta = [this, ativo](int i) {
        return ativo(i) && listas->qryCodMov->valueAt(i, s("SomentePastas")).toInt() == 0;
    };
    cbResultante->setFiltro(ativoPasta);
    cbReferencia->setFiltro(ativoPasta);
    cbUnidade->setFiltro([this](int i) { return listas->qryUnidade->valueAt(i, s("inativo")).toInt() == 0; });
    cbGrupoUsuario->setFiltro([this](int i) {
        if (qryGrupoUsuario->valueAt(i, s("Inativo")).toInt() != 0) return false;
        return !chkMostrarSoRoleta->isChecked() || qryGrupoUsuario->valueAt(i, s("ParticipaRoleta")).toInt() == 1;
    });
    return area;
}

QWidget* TFrm_WorkFlow_Contrato::montaDependencias()
{
    auto* aba = new QWidget;
    aba->setObjectName(s("tsDependencias"));
    auto* l = new QVBoxLayout(aba);
    auto* barra = new QHBoxLayout;
    btnNovaDependencia = botao(aba, "btnNovaDependencia", s("Nova Dependência"));
    btnGravarDependencia = botao(aba, "btnGravarDependencia", s("Gravar Dependência"));
    btnCancelarDependencia = botao(aba, "btnCancelarDependencia", s("Cancelar"));
    btnApagarDependencia = botao(aba, "btnApagarDependencia", s("Apagar"));
    for (QPushButton* b : {btnNovaDependencia, btnGravarDependencia, btnCancelarDependencia, btnApagarDependencia}) barra->addWidget(b);
    barra->addStretch();
    l->addLayout(barra);
    auto* campos = new QGridLayout;
    auto* edtIdent = new QLineEdit(aba);
    edtIdent->setObjectName(s("edtIdentDependencia"));
    edtIdent->setReadOnly(true);
    edtIdent->setMaximumWidth(90);
    db::bindEdit(edtIdent, qryDependencia, s("ident"));
    cbDepMovimentacao = combo(aba, "cbDepMovimentacao");
    db::bindLookupCombo(cbDepMovimentacao, qryDependencia, s("movimentacao"), listas->qryCodMov, s("Codigo"), s("Descricao"));
    cbDepDecisao = comboFiltrado(aba, "cbDepDecisao");
    db::bindLookupCombo(cbDepDecisao, qryDependencia, s("Decisao"), listas->qryDecisoes, s("Codigo"), s("Descricao"));
    cbDepDecisao->setPreparo([this] { ListaDecisaoVinculo(); });
    cbDepDecisao->setFiltro([this](int i) {
        return m_decisoesVinculadas.isEmpty() || m_decisoesVinculadas.contains(texto(listas->qryDecisoes->valueAt(i, s("Codigo"))));
    });
    campos->addWidget(new QLabel(s("Ident."), aba), 0, 0);
    campos->addWidget(edtIdent, 0, 1);
    campos->addWidget(new QLabel(s("Movimentação"), aba), 0, 2);
    campos->addWidget(cbDepMovimentacao, 0, 3);
    campos->addWidget(new QLabel(s("Decisão"), aba), 0, 4);
    campos->addWidget(cbDepDecisao, 0, 5);
    campos->setColumnStretch(3, 1);
    campos->setColumnStretch(5, 1);
    l->addLayout(campos);
    grdDependencia = new ui_common::Grid(aba);
    grdDependencia->setObjectName(s("grdDependencia"));
    ui_common::bindGrid(grdDependencia, qryDependencia,
                        {{s("ident"), s("Ident."), 80}, {s("MovimentacaoDesc"), s("Movimentação"), 320}, {s("DecisaoDesc"), s("Decisão"), 260}});
    l->addWidget(grdDependencia, 1);

    ui::conecta(btnNovaDependencia, &QPushButton::clicked, this, [this] { BtnNovaDependenciaClick(); });
    ui::conecta(btnGravarDependencia, &QPushButton::clicked, this, [this] { BtnGravarDependenciaClick(); });
    ui::conecta(btnCancelarDependencia, &QPushButton::clicked, this, [this] { BtnCancelarDependenciaClick(); });
    ui::conecta(btnApagarDependencia, &QPushButton::clicked, this, [this] { BtnApagarDependenciaClick(); });
    return aba;
}

// --- entries ---

void TFrm_WorkFlow_Contrato::Inicia(int modo)
{
    m_modo = modo;
    const bool geral = modo == 1;
    for (QWidget* w : std::initializer_list<QWidget*>{lblCliente, edtCliente, btnCliente, lblContrato, edtContrato, btnContrato})
        w->setVisible(!geral);
    for (QWidget* w : std::initializer_list<QWidget*>{lblMovimentacao, edtMovimentacao}) w->setVisible(geral);
    for (QWidget* w : std::initializer_list<QWidget*>{btnRegras, btnNovaRegra, btnClonar, lblConta, cbConta, btnLimpaConta})
        w->setVisible(!geral);
    edtMovimentacao->setEnabled(!geral);
    cbDisparo->setEnabled(!geral);
    pnlTopo->setFixedHeight(geral ? 45 : 85);
    if (geral) {
        qryWorkFlow->setSql(s("SELECT * FROM rirod_workflow WHERE contrato is null and movimentacao_disparo = :CodMov ORDER BY ident"));
        BuscarWorkFlow();
    } else {
        qryWorkFlow->setSql(s("SELECT * FROM rirod_workflow WHERE contrato = :contrato ORDER BY ident"));
        // The correspondents offered: those shown in folders, and where the
        // settings ask it, only the firm's correspondents.
        QString sql = s("SELECT id_advogado, Codigo, Nome FROM Rirod_Advogado WHERE Status = 'Ativo' AND VisualizarCorrespPasta = 1");
        if (marcado(core::database().scalar(s("SELECT filtra_correspondente FROM Rirod_Default_")))) {
            sql += AjusteCatalogosDe(core::datamGer().instalacao()).correspondentesGrupo05 ? s(" AND GrupoAdv = '05'")
                                                                                          : s(" AND Correspondente = 1");
        }
        qryAdvCorresp->close();
        qryAdvCorresp->setSql(sql + s(" ORDER BY Nome"));
    }
    // A screen still waiting for its frame in the main window is shown by it.
    if (isWindow() || qobject_cast<QMdiSubWindow*>(parentWidget())) show();
}

void TFrm_WorkFlow_Contrato::IniciaMovimentacao(const QString& codigo, const QString& descricao)
{
    setWindowTitle(s("Workflow de Movimentação"));
    edtMovimentacao->setText(codigo);
    p_nome_cliente->setText(descricao);
    Inicia(1);
}

void TFrm_WorkFlow_Contrato::IniciaContrato(const QString& cliente, const QString& contratoNumero)
{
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
        if (edtCliente->text().trimmed().isEmpty()) {
            ui::warning(s("Favor selecionar o cliente !"));
            return;
        }
        const std::optional<QString> c = escolheContratoWorkflow(edtCliente->text().trimmed(), edtContrato->text());
        if (c) edtContrato->setText(c->trimmed());
    }
    abreLista(m_modo == 0 ? contrato() : QString(), edtMovimentacao->text().trimmed());
}

void TFrm_WorkFlow_Contrato::abreLista(const QString& numero, const QString& movimentacao)
{
    if (numero.isEmpty() && movimentacao.isEmpty()) {
        mostraDados(false);
        return;
    }
    listas->abre();
    for (db::RecordSet* rs : {qrySecGrupoRoleta, qryAdvResp, qryAdvSocio, qryAdvCorresp}) {
        rs->close();
        rs->open();
    }
    if (!qryGrupoUsuario->isActive()) {
        qryGrupoUsuario->setDatabase(core::database());
        qryGrupoUsuario->open();
    }
    if (!numero.isEmpty()) {
        if (m_modo == 1) qryWorkFlow->setSql(s("SELECT * FROM rirod_workflow WHERE contrato = :contrato ORDER BY ident"));
        qryWorkFlow->clearParams();
        qryWorkFlow->setParam(s("contrato"), numero);
    } else {
        qryWorkFlow->setSql(s("SELECT * FROM rirod_workflow WHERE contrato is null and movimentacao_disparo = :CodMov ORDER BY ident"));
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
        m_abrindo = false;
        const QString erro = QString::fromUtf8(e.what());
        core::GravaLog({}, {}, erro);
        ui::warning(s("Ocorreu alguma falha ao abrir os workflows.") + QLatin1Char('\r') + erro);
    }
    m_abrindo = false;
    if (qryWorkFlow->isActive() && !qryWorkFlow->isEmpty()) qryWorkFlow->first();
    aoMudarLinha();
    UsaRoletaClick();
    mostraDados(true);
    ajustaEstado();
}

void TFrm_WorkFlow_Contrato::reabreLista(const QVariant& localizar, bool ultimo)
{
    if (qryWorkFlow->isEditing()) return;
    abreLista(m_modo == 0 ? contrato() : QString(), edtMovimentacao->text().trimmed());
    if (!qryWorkFlow->isActive() || qryWorkFlow->isEmpty()) return;
    if (ultimo) qryWorkFlow->last();
    else if (localizar.isValid() && localizar.toInt() > 0) qryWorkFlow->locate(s("ident"), localizar);
}

// --- list state ---

void TFrm_WorkFlow_Contrato::ajustaEstado()
{
    const bool editando = qryWorkFlow->isEditing();
    const bool comLinhas = qryWorkFlow->isActive() && !qryWorkFlow->isEmpty();
    btnInserir->setEnabled(!editando && qryWorkFlow->isActive());
    btnGravar->setEnabled(editando);
    btnCancelar->setEnabled(editando);
    btnApagar->setEnabled(!editando && comLinhas);
    const int aba = PageControl1->indexOf(tsDependencias);
    PageControl1->setTabVisible(aba, !editando);
    const bool depEditando = qryDependencia->isEditing();
    btnNovaDependencia->setEnabled(!depEditando);
    btnGravarDependencia->setEnabled(depEditando);
    btnCancelarDependencia->setEnabled(depEditando);
    btnApagarDependencia->setEnabled(!depEditando && qryDependencia->isActive() && !qryDependencia->isEmpty());
    ajustaGruposExecucao();
}

void TFrm_WorkFlow_Contrato::aoMudarLinha()
{
    if (!qryWorkFlow->isActive()) return;
    const bool comLinha = !qryWorkFlow->isEmpty() || qryWorkFlow->isEditing();
    const QVariant ident = comLinha ? qryWorkFlow->value(s("ident")) : QVariant();
    if (!ident.isNull() && qryWorkFlow->state() == db::DataSetState::Browse &&
        !(qryDependencia->isActive() && qryDependencia->param(s("workflow")) == ident)) {
        qryDependencia->close();
        qryDependencia->setParam(s("workflow"), ident);
        qryDependencia->open();
    } else if (ident.isNull() && qryDependencia->isActive() && !qryDependencia->isEditing()) {
        qryDependencia->close();
    }
    if (m_modo == 0) {
        qryConta->close();
        qryConta->setParam(s("pCliente"), edtCliente->text().trimmed());
        qryConta->open();
    }
    const bool roleta = comLinha && marcado(qryWorkFlow->value(s("UsaRoleta")));
    if (!roleta) chkMostrarSoRoleta->setChecked(false);
    chkMostrarSoRoleta->setVisible(roleta && gbDestinatarios->isVisible());
    if (!qryWorkFlow->isEditing()) preencheDono(roleta);
    if (comLinha) {
        const int tipo = qryWorkFlow->value(s("prazo_tipo")).toInt();
        cbTipoPrazo->setCurrentIndex(tipo >= 1 && tipo <= 5 ? tipo - 1 : -1);
        const QVariant dono = qryWorkFlow->value(s("dono_prazo"));
        cbDonoPrazo->setCurrentIndex(dono.isNull() ? -1 : dono.toInt());
        const bool altera = marcado(qryWorkFlow->value(s("AlteraAdvogado")));
        HabilitaDestinatarios(altera);
        HabilitaResponsaveis(marcado(qryWorkFlow->value(s("disparar_prazo"))));
    }
    ajustaDono();
    ajustaEstado();
}

void TFrm_WorkFlow_Contrato::preencheDono(bool comGrupo)
{
    const int atual = cbDonoPrazo->currentIndex();
    const QSignalBlocker b(cbDonoPrazo);
    cbDonoPrazo->clear();
    for (int i = 0; i < (comGrupo ? 6 : 5); ++i) cbDonoPrazo->addItem(s(kDonos[i]));
    cbDonoPrazo->setCurrentIndex(atual < cbDonoPrazo->count() ? atual : -1);
}

QStringList TFrm_WorkFlow_Contrato::itensDono() const
{
    QStringList itens;
    for (int i = 0; i < cbDonoPrazo->count(); ++i) itens << cbDonoPrazo->itemText(i);
    return itens;
}

void TFrm_WorkFlow_Contrato::ajustaDono()
{
    const int dono = cbDonoPrazo->currentIndex();
    cbDonoUsuario->setVisible(dono == 0);
    cbDonoGrupo->setVisible(dono == kDonoGrupo);
    btnLimpaDono->setVisible(dono == 0 || dono == kDonoGrupo);
}

void TFrm_WorkFlow_Contrato::ajustaGruposExecucao()
{
    const bool ativa = qryWorkFlow->isActive() && (!qryWorkFlow->isEmpty() || qryWorkFlow->isEditing());
    const bool roleta = ativa && marcado(qryWorkFlow->value(s("UsaRoleta")));
    const bool altera = ativa && marcado(qryWorkFlow->value(s("AlteraAdvogado")));
    const struct {
        QCheckBox* usa;
        QComboBox* adv;
        QComboBox* grupo;
    } trios[] = {{chkUsaGrupoResp, cbAdvResp, cbGrupoResp},
                 {chkUsaGrupoSocio, cbAdvSocio, cbGrupoSocio},
                 {chkUsaGrupoCorresp, cbAdvCorresp, cbGrupoCorresp}};
    const char* const flags[] = {"UsaGrupoResp", "UsaGrupoSocio", "UsaGrupoCorresp"};
    for (int i = 0; i < 3; ++i) {
        trios[i].usa->setEnabled(roleta && altera);
        const bool grupo = ativa && marcado(qryWorkFlow->value(QString::fromLatin1(flags[i])));
        trios[i].adv->setVisible(!grupo);
        trios[i].grupo->setVisible(grupo);
    }
}

void TFrm_WorkFlow_Contrato::HabilitaDestinatarios(bool alteraAdvogado)
{
    const bool on = !alteraAdvogado;
    cbResultante->setEnabled(on);
    gbDestinatarios->setEnabled(on);
    chkMostrarSoRoleta->setEnabled(on);
    for (QWidget* w : m_emailsPrazos) w->setEnabled(on);
    gbDono->setEnabled(on);
}

void TFrm_WorkFlow_Contrato::HabilitaResponsaveis(bool dispararPrazo)
{
    for (QWidget* w : m_responsaveis) w->setEnabled(!dispararPrazo);
    ajustaGruposExecucao();
}

void TFrm_WorkFlow_Contrato::UsaRoletaClick()
{
    if (!qryWorkFlow->isActive()) return;
    if (qryWorkFlow->isEditing()) {
        const bool roleta = chkUsaRoleta->isChecked();
        chkMostrarSoRoleta->setChecked(false);
        chkMostrarSoRoleta->setVisible(roleta);
        filtraGrupos();
        const int anterior = cbDonoPrazo->currentIndex();
        preencheDono(roleta);
        if (!roleta && anterior == kDonoGrupo) {
            cbDonoPrazo->setCurrentIndex(3);
            qryWorkFlow->setValue(s("dono_prazo"), 3);
        } else {
            cbDonoPrazo->setCurrentIndex(anterior);
        }
        if (!roleta) {
            qryWorkFlow->setValue(s("SecG_Id_Dono"), QVariant());
            for (const char* f : {"UsaGrupoResp", "UsaGrupoSocio", "UsaGrupoCorresp"}) qryWorkFlow->setValue(QString::fromLatin1(f), 0);
        }
        ajustaDono();
    }
    ajustaGruposExecucao();
}

void TFrm_WorkFlow_Contrato::filtraGrupos()
{
    // The recipient group's list offers the active groups, and only those of
    // the roulette while "Mostrar só grupos de roleta" is checked; the
    // predicate is read when the list drops down.
    cbGrupoUsuario->update();
}

void TFrm_WorkFlow_Contrato::limpaCampos(const QStringList& campos)
{
    if (!qryWorkFlow->isActive() || (qryWorkFlow->isEmpty() && !qryWorkFlow->isEditing())) return;
    if (qryWorkFlow->state() == db::DataSetState::Browse) qryWorkFlow->edit();
    for (const QString& c : campos) qryWorkFlow->setValue(c, QVariant());
    ajustaGruposExecucao();
}

void TFrm_WorkFlow_Contrato::limpaDono()
{
    QStringList campos;
    if (cbDonoUsuario->isVisible()) campos << s("dono_prazo_usuario");
    if (cbDonoGrupo->isVisible()) campos << s("SecG_Id_Dono");
    if (!campos.isEmpty()) limpaCampos(campos);
}

void TFrm_WorkFlow_Contrato::avisarAntesSaiu()
{
    if (m_validandoAvisar) return;
    const QString t = edtAvisarAntes->text().trimmed();
    if (t.isEmpty()) return;
    bool ok = false;
    const int v = t.toInt(&ok);
    if (ok && v >= 0 && v <= 250) return;
    m_validandoAvisar = true;
    ui::warning(s("Valor inválido!"));
    edtAvisarAntes->setFocus();
    m_validandoAvisar = false;
}

void TFrm_WorkFlow_Contrato::aplicaPolo()
{
    const AjusteCatalogos ajuste = AjusteCatalogosDe(core::datamGer().instalacao());
    cbPolo->clear();
    if (ajuste.poloAtivoPassivo) {
        fixos(cbPolo, {{"Ativo", 0}, {"Passivo", 1}, {"Parte Interessada", 2}});
        if (!ajuste.tituloPolo.isEmpty()) gbPolo->setTitle(ajuste.tituloPolo);
        if (!ajuste.quartoPolo.isEmpty()) cbPolo->addItem(ajuste.quartoPolo, 3);
    } else {
        fixos(cbPolo, {{"Autor", 0}, {"Réu", 1}, {"Parte Interessada", 2}, {"Autor/Réu", 3}});
    }
}

void TFrm_WorkFlow_Contrato::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()); sub && !sub->isMaximized()) sub->showMaximized();
    for (ui_common::Grid* g : {grdWorkFlow, grdDependencia})
        if (!g->restored()) {
            ui_common::RestauraLayoutGrid(this, g);
            g->setRestored(true);
        }
}

// --- editing ---

void TFrm_WorkFlow_Contrato::BtnInserirClick()
{
    if (!qryWorkFlow->isActive()) return;
    qryWorkFlow->append();
    preencheDono(false);
    cbTipoPrazo->setCurrentIndex(0);
    cbDonoPrazo->setCurrentIndex(3);
    ajustaDono();
    HabilitaDestinatarios(false);
    HabilitaResponsaveis(true);
    PageControl1->setCurrentIndex(0);
    if (m_modo == 1) cbResultante->setFocus();
    else cbDisparo->setFocus();
}

void TFrm_WorkFlow_Contrato::BtnCancelarClick()
{
    if (qryWorkFlow->isEditing()) qryWorkFlow->cancel();
    aoMudarLinha();
}

bool TFrm_WorkFlow_Contrato::ValidaGravacao()
{
    db::RecordSet& q = *qryWorkFlow;
    db::Database base = core::database();
    ReplicarAoGravar = false;
    const auto recusa = [](const QString& msg) {
        ui::warning(msg);
        return false;
    };
    if (marcado(q.value(s("disparar_prazo"))) && vazio(q.value(s("movimentacao_resultante"))))
        return recusa(s("É necessário selecionar um \"Prazo Resultante\" quando a opção \"Disparar Prazo\" está marcada."));
    if (q.value(s("prazo")).isNull()) return recusa(s("O prazo é obrigatório. Favor verificar!"));
    if (q.value(s("tratamento_dependencia")).isNull()) return recusa(s("O tratamento da dependência é obrigatório. Favor verificar!"));

    const bool roleta = marcado(q.value(s("UsaRoleta")));
    const bool disparar = marcado(q.value(s("disparar_prazo")));
    const QVariant donoCampo = q.value(s("dono_prazo"));
    const int dono = donoCampo.isNull() ? -1 : donoCampo.toInt();
    const QVariant grupo = q.value(s("grupo_usuario"));
    const bool donoGrupo = dono == kDonoGrupo && grupoEscolhido(q.value(s("SecG_Id_Dono")));
    const auto leGrupo = [&base](const QVariant& id, bool& participa, bool& inativo) {
        db::Query g = base.select(s("SELECT ParticipaRoleta, Inativo FROM Rirod_Sec_Grupos WHERE SecG_Id = :id"), {{s("id"), id}});
        participa = false;
        inativo = false;
        if (!g.next()) return;
        participa = g.toInt(s("ParticipaRoleta")) != 0;
        inativo = g.toInt(s("Inativo")) != 0;
    };
    if (roleta) {
        if (disparar && grupoEscolhido(grupo)) {
            bool participa = false, inativo = false;
            leGrupo(grupo, participa, inativo);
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
        if (disparar && !grupoEscolhido(grupo)) {
            if (dono != kDonoGrupo)
                return recusa(s("A opção \"Utiliza Roleta de Prazos\" foi marcada, mas não foi selecionado \rgrupo de segurança no "
                                "Destinatário ou Dono do Prazo.\r Favor verificar!"));
            if (!grupoEscolhido(q.value(s("SecG_Id_Dono"))))
                return recusa(s("A opção \"Utiliza Roleta de Prazos\" foi marcada, mas não foi selecionado \rgrupo de segurança no "
                                "Destinatário ou Dono do Prazo. \rFavor verificar!"));
        }
        if (disparar && dono == kDonoGrupo && !grupoEscolhido(q.value(s("SecG_Id_Dono"))))
            return recusa(s("Não foi selecionado um grupo de segurança no Dono do Prazo. Favor verificar!"));
        if (marcado(q.value(s("AlteraAdvogado"))) && !grupoEscolhido(q.value(s("SecG_IDResp"))) &&
            !grupoEscolhido(q.value(s("SecG_IDSocio"))) && !grupoEscolhido(q.value(s("SecG_IDCorresp"))))
            return recusa(s("A opção \"Utiliza Roleta de Prazos\" foi marcada, mas não foi selecionado \rgrupo de segurança do "
                            "Responsável, Sócio ou Correspondente.\rFavor verificar!"));
    } else if (dono == kDonoGrupo) {
        return recusa(s("A opção de utilizar roleta de prazos não foi marcada, portanto, não é permitido \rselecionar Grupo de "
                        "Segurança no Dono do Prazo.\rFavor verificar!"));
    }
    if (dono != kDonoGrupo && !q.value(s("SecG_Id_Dono")).isNull()) q.setValue(s("SecG_Id_Dono"), QVariant());
    if (grupoEscolhido(grupo)) {
        bool participa = false, inativo = false;
        leGrupo(grupo, participa, inativo);
        if (inativo) return recusa(s("O grupo de segurança do Destinatário está inativo.\rFavor verificar!"));
    }
    if (cbTipoPrazo->currentIndex() >= 0) q.setValue(s("prazo_tipo"), cbTipoPrazo->currentIndex() + 1);
    if (!marcado(q.value(s("prazo_fatal")))) q.setValue(s("prazo_fatal_dias"), 0);
    return ValidaAssociacaoRegraWorkFlow();
}

bool TFrm_WorkFlow_Contrato::ValidaAssociacaoRegraWorkFlow()
{
    const int ident = qryWorkFlow->isActive() && !qryWorkFlow->isEmpty() ? qryWorkFlow->value(s("ident")).toInt() : 0;
    bool principal = false;
    if (!regras.ExisteRegraWorkflowContrato(ident, principal)) return true;
    if (!principal) {
        ui::warning(s("Este Workflow está associado a uma regra, favor alterar a regra PADRÃO ou exclui-lo da regra antes de continuar !"));
        BtnRegrasClick();
        return false;
    }
    if (!ui::confirm(s("Este WorkFlow é o principal de uma regra, todas as regras associadas serão também alteradas !\rDeseja continuar ?"),
                     s("** ATENÇÃO **"), ui::PromptKind::Warning))
        return false;
    ReplicarAoGravar = true;
    return true;
}

void TFrm_WorkFlow_Contrato::BtnGravarClick()
{
    db::RecordSet& q = *qryWorkFlow;
    if (!q.isEditing()) return;
    if (!ui_common::VerificaCamposObrigatorios(this, qryWorkFlow, s("o workflow de contrato"))) return;
    if (!ValidaGravacao()) return;
    const bool alteracao = q.state() == db::DataSetState::Edit;
    const QVariant grupoAntes = q.findField(s("grupo_usuario"))->oldValue();
    const QVariant grupoDepois = q.value(s("grupo_usuario"));
    core::GravaDataSet(q, kTabelaContrato);
    if (alteracao && texto(grupoAntes) != texto(grupoDepois)) {
        db::Query d = core::database().select(
            s("SELECT (SELECT SecG_descricao FROM Rirod_Sec_grupos WHERE SecG_id = :Id1) AS ValorAntigo,"
              "       (SELECT SecG_descricao FROM Rirod_Sec_grupos WHERE SecG_id = :Id2) AS ValorAtual"),
            {{s("Id1"), grupoAntes.isNull() ? 0 : grupoAntes.toInt()}, {s("Id2"), grupoDepois.isNull() ? 0 : grupoDepois.toInt()}});
        if (d.next()) core::GravaSeg(s("TRirod_Workflow_MVT"), s("Alterar"), d.text(s("ValorAntigo")), d.text(s("ValorAtual")), s("Grupo Segur."), 0.0);
    }
    ReplicarAoGravar = false;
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
    QList<int> idents, principais;
    QStringList descricoes;
    for (int l : linhas) {
        const int ident = qryWorkFlow->valueAt(l, s("ident")).toInt();
        idents << ident;
        bool principal = false;
        if (regras.ExisteRegraWorkflowContrato(ident, principal) && principal) {
            principais << ident;
            descricoes << QString::number(ident) + s(" - ") + texto(qryWorkFlow->valueAt(l, s("Decisao")));
        }
    }
    const QString pergunta = principais.isEmpty()
                                 ? s("Confirma a exclusão dos registros selecionados?")
                                 : s("Alguns registros selecionados são regra principal.") + QLatin1Char('\r') + descricoes.join(QLatin1Char('\r')) +
                                       s("\r\rTodos os workflows associados a eles serão desassociados !\rDeseja continuar?");
    if (!ui::confirm(pergunta)) return;
    regras.ExcluirWorkflows(idents, principais);
    reabreLista(QVariant());
}

// --- groups and clones ---

void TFrm_WorkFlow_Contrato::abreDialogoRegras(bool novo)
{
    if (!m_dialogoRegras) m_dialogoRegras = new TFrm_WorkFlow_Contrato_Cad_Regras(this);
    TFrm_WorkFlow_Contrato_Cad_Regras& d = *m_dialogoRegras;
    const bool comLinha = qryWorkFlow->isActive() && !qryWorkFlow->isEmpty();
    QVariant lembrado;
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
    d->ContratoDestino = contrato();
    d->exec();
    reabreLista(QVariant());
}

// --- dependencies ---

void TFrm_WorkFlow_Contrato::ListaDecisaoVinculo()
{
    if (!listas->qryDecisoes->isActive()) listas->qryDecisoes->open();
    m_decisoesVinculadas.clear();
    if (!qryDependencia->isActive() || (qryDependencia->isEmpty() && !qryDependencia->isEditing())) return;
    const QString mov = texto(qryDependencia->value(s("movimentacao")));
    if (mov.isEmpty()) return;
    db::Query q = core::database().select(s("SELECT D.Codigo, D.Descricao FROM Rirod_Decisoes D "
                                           "LEFT OUTER JOIN Rirod_Mov_Decisao MD ON MD.cod_decisao = D.Codigo "
                                           "WHERE MD.cod_movimentacao = :mov ORDER BY D.Descricao"),
                                         {{s("mov"), mov}});
    while (q.next()) m_decisoesVinculadas << q.text(s("Codigo"));
}

void TFrm_WorkFlow_Contrato::BtnNovaDependenciaClick()
{
    if (!qryWorkFlow->isActive() || qryWorkFlow->isEmpty()) return;
    if (!ValidaAssociacaoRegraWorkFlow()) return;
    if (!qryDependencia->isActive()) {
        qryDependencia->setParam(s("workflow"), qryWorkFlow->value(s("ident")));
        qryDependencia->open();
    }
    qryDependencia->append();
    cbDepMovimentacao->setFocus();
}

void TFrm_WorkFlow_Contrato::BtnGravarDependenciaClick()
{
    if (!qryWorkFlow->isActive() || qryWorkFlow->isEmpty() || !qryDependencia->isEditing()) return;
    if (vazio(qryDependencia->value(s("movimentacao")))) {
        ui::warning(s("É necessário preencher uma movimentação."));
        return;
    }
    core::GravaDataSet(*qryDependencia, s("rirod_workflow_dependencia"));
    ReplicarAoGravar = false;
}

void TFrm_WorkFlow_Contrato::BtnCancelarDependenciaClick()
{
    if (!qryWorkFlow->isActive() || qryWorkFlow->isEmpty()) return;
    if (qryDependencia->isEditing()) qryDependencia->cancel();
}

void TFrm_WorkFlow_Contrato::BtnApagarDependenciaClick()
{
    if (!qryWorkFlow->isActive() || qryWorkFlow->isEmpty()) return;
    if (!qryDependencia->isActive() || qryDependencia->isEmpty()) return;
    if (!ui::confirm(s("Deseja apagar esta dependência?"))) return;
    if (!ValidaAssociacaoRegraWorkFlow()) return;
    db::Database base = core::database();
    db::Transaction t(base);
    if (!core::ApagaDataSet(*qryDependencia)) return;
    regras.ReplicaRegraWorkflowContrato(qryWorkFlow->value(s("ident")).toInt());
    t.commit();
    ReplicarAoGravar = false;
}

// --- opening from the movement-code registry ---

void AbreWorkflowDaMovimentacao(const QString& codigo, const QString& descricao)
{
    shell::TMain_Form* principal = shell::TMain_Form::instancia();
    if (principal) {
        if (QWidget* aberta = principal->filhas->filha(kTela)) {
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
                auto* tela = new TFrm_WorkFlow_Contrato;
                tela->IniciaMovimentacao(codigo, descricao);
                return tela;
            },
            QString::fromLatin1(core::access::ContratoWorkflow));
        return;
    }
    if (!ui_common::acessoPermitido(QString::fromLatin1(core::access::ContratoWorkflow))) return;
    auto* tela = new TFrm_WorkFlow_Contrato;
    tela->setAttribute(Qt::WA_DeleteOnClose);
    tela->IniciaMovimentacao(codigo, descricao);
}

} // namespace lavrix::catalogues
