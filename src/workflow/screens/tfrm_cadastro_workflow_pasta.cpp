#include "workflow/screens/tfrm_cadastro_workflow_pasta.h"

#include "core/access/accesscodes.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/safesave.h"
#include "core/session.h"
#include "platform/dataset/fieldlink.h"
#include "platform/dataset/recordsetmodel.h"
#include "platform/db/query.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "platform/ui/tfrm_nfse_mensagem.h"
#include "ui_common/acesso.h"
#include "ui_common/cadastro/botoesregistro.h"
#include "ui_common/caixaselecao.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/gridexport.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/grids/gridpopup.h"
#include "ui_common/janelastexto.h"
#include "ui_common/listarestrita.h"
#include "ui_common/pickers/tform_entrfin.h"
#include "ui_common/regrastela.h"
#include "ui_common/seletores.h"
#include "workflow/rules/ajusteworkflow.h"
#include "workflow/data/cadastroworkflowdados.h"
#include "workflow/screens/formularioworkflow.h"
#include "workflow/screens/grupoopcoes.h"
#include "workflow/screens/painelexecucoesworkflow.h"
#include "workflow/screens/painelsubstatusworkflow.h"
#include "workflow/screens/painelusuariosworkflow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QTableView>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace lavrix::workflow {

using db::RecordSet;

using namespace formulario;

namespace {

const QString kP6 = QString::fromLatin1(core::access::CadastroWorkflowPasta);

} // namespace

TFrm_Cadastro_WorkFlow_Pasta::TFrm_Cadastro_WorkFlow_Pasta(QWidget* parent)
    : TfrmCadastroPadraoDX(parent), m_regras(core::database())
{
    setObjectName(QStringLiteral("Frm_Cadastro_WorkFlow_Pasta"));
    Tabela = QStringLiteral("Rirod_Pastas_workflow");
    Chave = {QStringLiteral("PW_ID")};
    Titulo = QStringLiteral("Cadastro WorkFlow de Pastas");
    AcessoGravar = AcessoInserir = AcessoApagar = AcessoEditar = AcessoOk = kP6;
    pnlTopo->setFixedHeight(409);
    resize(1180, 760);

    const ConsultasCadastroWorkflow c = CriaConsultasCadastroWorkflow(this);
    qryListaWorkFlowPasta = c.listaWorkFlowPasta;
    m_rito = c.rito;
    m_tipoP = c.tipoP;
    m_unidades = c.unidades;
    m_fases = c.fases;
    m_statusCliente = c.statusCliente;
    m_esferas = c.esferas;
    m_advogados = c.advogados;
    m_socios = c.socios;
    m_escritorios = c.escritorios;
    m_gruposSeg = c.gruposSeg;
    m_gruposAdv = c.gruposAdv;
    m_setores = c.setores;
    m_codMov = c.codMov;
    m_usuarios = c.usuarios;
    qrySubStatus = c.subStatus;
    TPrazoRef = c.prazoRef;

    qryPadrao->setSql(SqlPesquisaWorkflow() + QStringLiteral("ORDER BY PW_Descricao"));
    for (const QString& e : CamposExtrasWorkflow()) qryPadrao->addField(e, db::ColumnType::Text).setReadOnly(true).setInUpdate(false);
    qryPadrao->addCalculatedField(QStringLiteral("Tipo_ext"), db::ColumnType::Text, [](const db::RecordView& r) -> QVariant {
        return r.value(QStringLiteral("PW_Tipo")).toInt() != 0 ? QStringLiteral("Ação") : QStringLiteral("Status");
    });
    qryPadrao->addField(QStringLiteral("PW_Descricao"), db::ColumnType::Text, 100).setRequired().setDisplayLabel(QStringLiteral("Descrição"));
    qryPadrao->afterWrite = [this](RecordSet& ds) {
        // The scope lists are written with the row, in its transaction.
        const int id = ds.value(QStringLiteral("PW_ID")).toInt();
        db::Database d = core::database();
        for (Escopo e : todosEscopos) gravaEscopo(d, e, id, m_pendente.value(int(e)));
    };

    pgcPadrao->setTabText(pgcPadrao->indexOf(tbsDados), QStringLiteral("Cadastro"));
    criaPesquisa();
    criaCadastro();
    qryListarUsuarios = CriaUsuariosWorkflow(this);
    tbsUsuarios = new PainelUsuariosWorkflow(qryPadrao, qryListarUsuarios, {m_usuarios, m_gruposSeg, m_gruposAdv, m_setores, m_codMov});
    pgcPadrao->addTab(tbsUsuarios, QStringLiteral("Usuários e Avisos"));
    criaAcoes();
    criaChecagens();
    criaCondicoes();
    tbsExecucoes = new PainelExecucoesWorkflow(
        qryPadrao, {m_fases, qrySubStatus, m_statusCliente, m_esferas, m_rito, m_advogados, m_socios, m_escritorios});
    pgcPadrao->addTab(tbsExecucoes, QStringLiteral("Execuções"));
    tbsSubStatus = new PainelSubStatusWorkflow(qrySubStatus, qryMostrar);
    pgcPadrao->addTab(tbsSubStatus, QStringLiteral("Lista de Sub Status"));

    // The advanced filters are for users at level 8.
    btnFiltrosAvancados->setVisible(ui_common::acessoPermitido(QString::fromLatin1(core::access::Nivel8), false));

    criaGradeStatus();
    FormCreate();
    core::DefineChaveGravacao(*qryPadrao, QStringLiteral("PW_ID"));
    for (RecordSet* rs : {qryListaWorkFlowPasta, m_rito, m_tipoP, m_unidades, m_fases, m_statusCliente, m_advogados, m_socios,
                          m_escritorios, m_gruposSeg, m_gruposAdv, m_setores, m_codMov, m_usuarios, qrySubStatus}) {
        try {
            rs->open();
        } catch (const std::exception&) {
            // A registry this installation lacks leaves its list empty.
        }
    }
    try {
        m_esferas->open();
    } catch (const std::exception&) {
    }
    tbsUsuarios->ajusta();
    preencheListas();
    connect(qryPadrao, &RecordSet::currentChanged, this, [this] { carregaDetalhes(); });
    connect(qryPadrao, &RecordSet::rowsReset, this, [this] { carregaDetalhes(); });
    carregaDetalhes();
    atualizaAbas();
    ui_common::AplicaRegrasTela(this);
}

TFrm_Cadastro_WorkFlow_Pasta::~TFrm_Cadastro_WorkFlow_Pasta() = default;

int TFrm_Cadastro_WorkFlow_Pasta::pwIdAtual() const
{
    if (!qryPadrao->isActive() || qryPadrao->isEmpty()) return 0;
    return qryPadrao->value(QStringLiteral("PW_ID")).toInt();
}

bool TFrm_Cadastro_WorkFlow_Pasta::editando() const { return qryPadrao->isEditing(); }

void TFrm_Cadastro_WorkFlow_Pasta::ligaBotoes(RecordSet* rs, const QList<QWidget*>& navegando, const QList<QWidget*>& editando,
                                              const std::function<void()>& depois)
{
    formulario::ligaBotoes(this, rs, navegando, editando, depois);
}

// ---------------------------------------------------------------- lists

void TFrm_Cadastro_WorkFlow_Pasta::preencheListas()
{
    db::Database d = core::database();
    for (int i = 0; i < 10; ++i) {
        try {
            m_listas[i] = leListaEscolha(d, Escolha(i));
        } catch (const std::exception&) {
            m_listas[i] = {};
        }
    }
    // The status choices of the search follow the status list.
    for (QComboBox* c : {cbxExibidoStatus, cbxVaiParaPesq}) {
        const QVariant atual = c->currentData();
        c->clear();
        c->addItem(QString(), 0);
        for (int r = 0; r < qryListaWorkFlowPasta->recordCount(); ++r)
            c->addItem(qryListaWorkFlowPasta->valueAt(r, QStringLiteral("PW_Descricao")).toString(),
                       qryListaWorkFlowPasta->valueAt(r, QStringLiteral("PW_ID")));
        c->setCurrentIndex(std::max(0, c->findData(atual)));
    }
}

// ---------------------------------------------------------------- search

void TFrm_Cadastro_WorkFlow_Pasta::criaPesquisa()
{
    auto* g = new QGridLayout(tbsPesquisa);
    int r = 0;
    const auto item = [&](const QString& rotulo, QWidget* w, const char* limpa, const std::function<void()>& aoLimpar) {
        g->addWidget(new QLabel(rotulo, tbsPesquisa), r, 0);
        g->addWidget(w, r, 1);
        QPushButton* b = botao(tbsPesquisa, limpa, QStringLiteral("Limpar"));
        ui::conecta(b, &QPushButton::clicked, this, aoLimpar);
        g->addWidget(b, r, 2);
        ++r;
    };
    auto* id = edita(tbsPesquisa, "edtPesqID", nullptr, {});
    item(QStringLiteral("ID"), id, "btnLimpaPesqID", [id] { id->clear(); });
    auto* desc = edita(tbsPesquisa, "edtPesqDescricao", nullptr, {});
    item(QStringLiteral("Descrição"), desc, "btnLimpaPesqDescricao", [desc] { desc->clear(); });
    cbxExibidoStatus = caixa(tbsPesquisa, "cbxExibidoStatus");
    item(QStringLiteral("Exibido para Status"), cbxExibidoStatus, "btnLimpaExibidoStatus", [this] { cbxExibidoStatus->setCurrentIndex(0); });
    auto* inicial = new QCheckBox(QStringLiteral("Somente Status Inicial"), tbsPesquisa);
    inicial->setObjectName(QStringLiteral("chkSomenteInicial"));
    item(QString(), inicial, "btnLimpaSomenteInicial", [inicial] { inicial->setChecked(false); });
    rgTipoPesq = new GrupoOpcoes(QStringLiteral("rgTipoPesq"), QStringLiteral("Tipo "),
                                 {{"rbPesqStatus", "Status"}, {"rbPesqAcao", "Ação"}, {"rbPesqTodos", "Todos"}}, {0, 1, 2}, tbsPesquisa);
    rgTipoPesq->botao(2)->setChecked(true);
    item(QString(), rgTipoPesq, "btnLimpaTipoPesq", [this] { rgTipoPesq->botao(2)->setChecked(true); });
    cbxVaiParaPesq = caixa(tbsPesquisa, "cbxVaiParaPesq");
    item(QStringLiteral("Vai Para"), cbxVaiParaPesq, "btnLimpaVaiParaPesq", [this] { cbxVaiParaPesq->setCurrentIndex(0); });
    auto* cli = edita(tbsPesquisa, "edtPesqCliente", nullptr, {});
    QPushButton* lupaCli = botao(tbsPesquisa, "btnPesqCliente", QStringLiteral("..."));
    ui::conecta(lupaCli, &QPushButton::clicked, this, [cli] { cli->setText(ui_common::escolheCodigo(QStringLiteral("Iniciacli"), cli->text())); });
    item(QStringLiteral("Cliente "), linha(tbsPesquisa, {cli, lupaCli}), "btnLimpaPesqCliente", [cli] { cli->clear(); });
    auto* rito = edita(tbsPesquisa, "edtPesqRito", nullptr, {});
    item(QStringLiteral("Rito"), rito, "btnLimpaPesqRito", [rito] { rito->clear(); });
    auto* setor = edita(tbsPesquisa, "edtPesqSetor", nullptr, {});
    QPushButton* lupaSet = botao(tbsPesquisa, "btnPesqSetor", QStringLiteral("..."));
    ui::conecta(lupaSet, &QPushButton::clicked, this,
                [setor] { setor->setText(ui_common::escolheCodigo(QStringLiteral("IniciaSet"), setor->text())); });
    item(QStringLiteral("Setor "), linha(tbsPesquisa, {setor, lupaSet}), "btnLimpaPesqSetor", [setor] { setor->clear(); });
    auto* tipoP = edita(tbsPesquisa, "edtPesqTipoP", nullptr, {});
    item(QStringLiteral("Tipo do projeto / processo"), tipoP, "btnLimpaPesqTipoP", [tipoP] { tipoP->clear(); });
    QPushButton* excel = botao(tbsPesquisa, "btnExportarExcel", QStringLiteral("Exportar para Excel"));
    ui::conecta(excel, &QPushButton::clicked, this, [this] { btnExportarExcelClick(); });
    QPushButton* customizar = botao(tbsPesquisa, "btnCustomizarGrid", QStringLiteral("Customizar Grid"));
    ui::conecta(customizar, &QPushButton::clicked, this, [this] { btnCustomizarGridClick(); });
    g->addWidget(linha(tbsPesquisa, {btnProcura, excel, customizar}), r, 1, Qt::AlignLeft);
    g->setRowStretch(r + 1, 1);
}

void TFrm_Cadastro_WorkFlow_Pasta::criaGradeStatus()
{
    // The status list on the grid tools, in the base's place; the base's
    // plain table stays bound (hidden) so its record keeping is unchanged.
    cxGridStatus = new ui_common::Grid(this);
    cxGridStatus->setObjectName(QStringLiteral("cxGridStatus"));
    ui_common::bindGrid(cxGridStatus, qryPadrao,
                        {{"PW_ID", "ID", 50},
                         {"PW_Descricao", "Descrição", 260},
                         {"Tipo_ext", "Tipo", 60},
                         {"VaiParaExt", "Vai Para", 160},
                         {"Setor_Ext", "Setor", 140},
                         {"CliFor_Ext", "Cliente", 160},
                         {"TipoP_Ext", "Tipo do projeto / processo", 160},
                         {"Fase_Ext", "Fase", 120}});
    if (QLayout* l = grid->parentWidget()->layout()) delete l->replaceWidget(grid, cxGridStatus);
    grid->hide();
    auto* menu = new QMenu(cxGridStatus);
    menu->setObjectName(QStringLiteral("PopupMenuStatus"));
    ui::conecta(menu->addAction(QStringLiteral("Exportar para o Excel")), &QAction::triggered, this,
                [this] { btnExportarExcelClick(); });
    ui::conecta(menu->addAction(QStringLiteral("Customizar Grid")), &QAction::triggered, this, [this] { btnCustomizarGridClick(); });
    cxGridStatus->setPopupMenu(menu);
}

void TFrm_Cadastro_WorkFlow_Pasta::btnExportarExcelClick() { ui_common::ExportaCxGrid(cxGridStatus); }

void TFrm_Cadastro_WorkFlow_Pasta::btnCustomizarGridClick()
{
    // The customisation window may change the selection mode: put it back.
    const bool varios = cxGridStatus->multiSelect();
    ui_common::Customizar1Click(cxGridStatus);
    cxGridStatus->setMultiSelect(varios);
}

void TFrm_Cadastro_WorkFlow_Pasta::showEvent(QShowEvent* e)
{
    TfrmCadastroPadraoDX::showEvent(e);
    if (m_layoutsRestaurados) return;
    m_layoutsRestaurados = true;
    // Each list returns to the layout the user saved for it.
    for (ui_common::Grid* g : findChildren<ui_common::Grid*>()) {
        try {
            ui_common::RestauraLayoutGrid(this, g);
        } catch (const std::exception&) {
            // a layout that cannot be read leaves the designed columns
        }
    }
}

void TFrm_Cadastro_WorkFlow_Pasta::btnProcuraClick()
{
    TfrmCadastroPadraoDX::btnProcuraClick();
    qryPadrao->setSql(SqlPesquisaWorkflow());
    const auto texto = [this](const char* nome) { return tbsPesquisa->findChild<QLineEdit*>(QString::fromLatin1(nome))->text().trimmed(); };
    if (!texto("edtPesqID").isEmpty()) filtraIgual(QStringLiteral("PW_ID"), texto("edtPesqID").toInt());
    if (!texto("edtPesqDescricao").isEmpty()) filtraContendo(QStringLiteral("PW_Descricao"), texto("edtPesqDescricao"));
    if (cbxExibidoStatus->currentData().toInt() > 0)
        filtra(CondicaoExibidoParaStatus(), QStringLiteral("exibido"), cbxExibidoStatus->currentData().toInt());
    if (tbsPesquisa->findChild<QCheckBox*>(QStringLiteral("chkSomenteInicial"))->isChecked())
        filtra(QStringLiteral("AND PW_EInicio = 1"), {}, {});
    const int tipo = rgTipoPesq->indice();
    if (tipo == 0 || tipo == 1) filtraIgual(QStringLiteral("PW_Tipo"), tipo);
    if (cbxVaiParaPesq->currentData().toInt() > 0) filtraIgual(QStringLiteral("PW_VaiPara"), cbxVaiParaPesq->currentData().toInt());
    if (!texto("edtPesqCliente").isEmpty()) filtraIgual(QStringLiteral("PW_Cliente_Codigo"), texto("edtPesqCliente"));
    if (!texto("edtPesqRito").isEmpty()) filtraIgual(QStringLiteral("PW_Rito_Codigo"), texto("edtPesqRito"));
    if (!texto("edtPesqSetor").isEmpty()) filtraIgual(QStringLiteral("PW_Setor"), texto("edtPesqSetor"));
    if (!texto("edtPesqTipoP").isEmpty()) filtraIgual(QStringLiteral("PW_TipoP_Codigo"), texto("edtPesqTipoP"));
    filtra(QStringLiteral("ORDER BY PW_Descricao"), {}, {});
    abrePesquisa();
}

// ---------------------------------------------------------------- record tab

void TFrm_Cadastro_WorkFlow_Pasta::criaCadastro()
{
    auto* pnl = new QWidget(tbsDados);
    pnl->setObjectName(QStringLiteral("pnlCadastro"));
    auto* fora = new QVBoxLayout(tbsDados);
    fora->setContentsMargins(0, 0, 0, 0);
    fora->addWidget(pnl);
    auto* g = new QGridLayout(pnl);

    auto* id = new QLabel(pnl);
    id->setObjectName(QStringLiteral("lblPW_ID"));
    db::bindLabel(id, qryPadrao, QStringLiteral("PW_ID"));
    g->addWidget(new QLabel(QStringLiteral("ID"), pnl), 0, 0);
    g->addWidget(id, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Descrição"), pnl), 1, 0);
    g->addWidget(edita(pnl, "edtPW_Descricao", qryPadrao, QStringLiteral("PW_Descricao")), 1, 1, 1, 3);
    g->addWidget(marca(pnl, "chkPW_EInicio", QStringLiteral("É o Status Inicial"), qryPadrao, QStringLiteral("PW_EInicio")), 0, 2);
    auto* tipo = new GrupoOpcoes(QStringLiteral("rgPW_Tipo"), QStringLiteral("Tipo"), {{"rbTipoStatus", "Status"}, {"rbTipoAcao", "Ação"}},
                                 {0, 1}, pnl);
    tipo->liga(qryPadrao, QStringLiteral("PW_Tipo"));
    g->addWidget(tipo, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Vai Para"), pnl), 2, 0);
    QComboBox* vaiPara = consulta(pnl, "cbxPW_VaiPara", qryPadrao, QStringLiteral("PW_VaiPara"), qryListaWorkFlowPasta,
                                  QStringLiteral("PW_ID"), QStringLiteral("PW_Descricao"));
    QPushButton* limpaVai = botao(pnl, "btnLimpaVaiPara", QStringLiteral("Limpar"));
    ui::conecta(limpaVai, &QPushButton::clicked, this, [this] {
        if (editando()) qryPadrao->setValue(QStringLiteral("PW_VaiPara"), QVariant());
    });
    g->addWidget(linha(pnl, {vaiPara, limpaVai}), 2, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Mensagem"), pnl), 3, 0);
    g->addWidget(edita(pnl, "edtPW_Mensagem", qryPadrao, QStringLiteral("PW_Mensagem")), 3, 1, 1, 3);

    // Deadline in days.
    auto* dias = new QGroupBox(QStringLiteral("Prazo limite em dias "), pnl);
    dias->setObjectName(QStringLiteral("gbPrazoDias"));
    auto* ld = new QHBoxLayout(dias);
    QLineEdit* edtPrazo = edita(dias, "edtPW_Prazo", qryPadrao, QStringLiteral("PW_Prazo"));
    edtPrazo->setMaximumWidth(80);
    ld->addWidget(edtPrazo);
    QCheckBox* util = marca(dias, "chkPW_prazo_dia_util", QStringLiteral("Dias úteis"), qryPadrao, QStringLiteral("PW_prazo_dia_util"));
    QCheckBox* misto =
        marca(dias, "chkPW_Prazo_Dia_Misto", QStringLiteral("Dias mistos"), qryPadrao, QStringLiteral("PW_Prazo_Dia_Misto"));
    ld->addWidget(util);
    ld->addWidget(misto);
    const auto diaMarcado = [this](const QString& este, const QString& outro, bool marcado) {
        if (!editando()) return;
        qryPadrao->setValue(este, marcado ? 1 : 0);
        if (marcado) qryPadrao->setValue(outro, 0);
        else if (qryPadrao->value(outro).toInt() == 0) qryPadrao->setValue(QStringLiteral("PW_Prazo"), QVariant());
    };
    ui::conecta(util, &QCheckBox::clicked, this,
                [diaMarcado](bool m) { diaMarcado(QStringLiteral("PW_prazo_dia_util"), QStringLiteral("PW_Prazo_Dia_Misto"), m); });
    ui::conecta(misto, &QCheckBox::clicked, this,
                [diaMarcado](bool m) { diaMarcado(QStringLiteral("PW_Prazo_Dia_Misto"), QStringLiteral("PW_prazo_dia_util"), m); });
    g->addWidget(dias, 4, 0, 1, 2);

    // Deadline in hours.
    auto* horas = new QGroupBox(pnl);
    horas->setObjectName(QStringLiteral("gbPrazoHoras"));
    auto* lh = new QHBoxLayout(horas);
    QCheckBox* emHoras =
        marca(horas, "chkPW_PRAZO_HORA_UTIL", QStringLiteral("Prazo limite em horas"), qryPadrao, QStringLiteral("PW_PRAZO_HORA_UTIL"));
    lh->addWidget(emHoras);
    lh->addWidget(new QLabel(QStringLiteral("Aviso horas"), horas));
    QLineEdit* edtHoras = edita(horas, "edtPW_AvisoHorasCad", qryPadrao, QStringLiteral("PW_AvisoHorasCad"));
    edtHoras->setMaximumWidth(80);
    lh->addWidget(edtHoras);
    auto* tipoHora = new GrupoOpcoes(QStringLiteral("rgPW_TipoHoraCad"), QString(),
                                     {{"rbHoraCorridas", "Corridas"}, {"rbHoraUteis", "Úteis"}}, {0, 1}, horas);
    tipoHora->liga(qryPadrao, QStringLiteral("PW_TipoHoraCad"));
    lh->addWidget(tipoHora);
    ui::conecta(emHoras, &QCheckBox::clicked, this, [this](bool m) {
        if (!editando() || m) return;
        qryPadrao->setValue(QStringLiteral("PW_AvisoHorasCad"), QVariant());
        qryPadrao->setValue(QStringLiteral("PW_PRAZO_HORA_UTIL"), 0);
        qryPadrao->setValue(QStringLiteral("PW_TipoHoraCad"), QVariant());
    });
    g->addWidget(horas, 4, 2, 1, 2);
    auto* ref = new GrupoOpcoes(QStringLiteral("rgPW_considerar_referencia"), QStringLiteral(" Tratamento Prazo Referência "),
                                {{"rbRefNaoConsiderar", "Não Considerar"},
                                 {"rbRefConsiderar", "Considerar"},
                                 {"rbRefSomente", "Considerar somente a referência"}},
                                {0, 1, 2}, pnl);
    ref->liga(qryPadrao, QStringLiteral("PW_considerar_referencia"));
    g->addWidget(ref, 5, 0, 1, 4);

    // Reference movements.
    grdPrazoRef = grade(pnl, "grdPrazoRef", TPrazoRef, {{"codmov", "Cód.", 80}, {"Descricao", "Descrição", 320}});
    grdPrazoRef->setMultiSelect(true);
    g->addWidget(grdPrazoRef, 6, 0, 1, 3);
    auto* bts = new QWidget(pnl);
    bts->setMaximumWidth(140);
    auto* lb = new QVBoxLayout(bts);
    QPushButton* incluir = botao(bts, "btnIncluirPrazoRef", QStringLiteral("Incluir"));
    btnGravarPrazoRef = botao(bts, "btnGravarPrazoRef", QStringLiteral("Gravar"));
    btnGravarPrazoRef->setEnabled(false);
    QPushButton* apagar = botao(bts, "btnApagarPrazoRef", QStringLiteral("&Apagar"));
    for (QWidget* w : {static_cast<QWidget*>(incluir), btnGravarPrazoRef, static_cast<QWidget*>(apagar)}) lb->addWidget(w);
    lb->addStretch();
    ui::conecta(incluir, &QPushButton::clicked, this, [this] { btnIncluirPrazoRefClick(); });
    ui::conecta(static_cast<QPushButton*>(btnGravarPrazoRef), &QPushButton::clicked, this, [this] { btnGravarPrazoRefClick(); });
    ui::conecta(apagar, &QPushButton::clicked, this, [this] { btnApagarPrazoRefClick(); });
    g->addWidget(bts, 6, 3);
}

void TFrm_Cadastro_WorkFlow_Pasta::btnInserirClick()
{
    TfrmCadastroPadraoDX::btnInserirClick();
    if (!qryPadrao->isEditing()) return;
    qryPadrao->setValue(QStringLiteral("PW_Tipo"), 0);
    qryPadrao->setValue(QStringLiteral("PW_considerar_referencia"), 0);
    TPrazoRef->close();
    for (Escopo e : todosEscopos) {
        m_pendente[int(e)].clear();
        mostraPainel(e);
    }
    for (const char* c : {"PW_EInicio", "PW_prazo_dia_util", "PW_Prazo_Dia_Misto", "PW_MostraInfoAd"})
        qryPadrao->setValue(QString::fromLatin1(c), 0);
}

void TFrm_Cadastro_WorkFlow_Pasta::btnGravarClick()
{
    if (editando() && tbsExecucoes->rgOpcaoResp->indice() == 0 && qryPadrao->value(QStringLiteral("PW_Advogado_Responsavel")).toString().trimmed().isEmpty()) {
        ui::information(QStringLiteral("Caso a opção \"Advogado específico\" esteja selecionada é necessário informar o nome do "
                                       "advogado responsável."),
                        QStringLiteral("Campos obrigatórios..."));
        return;
    }
    if (!ui_common::acessoPermitido(AcessoGravar)) return;
    if (!editando()) return;
    if (!ui_common::VerificaCamposObrigatorios(this, qryPadrao, QStringLiteral("gravar o status / ação"))) return;
    core::GravaDataSet(*qryPadrao, Tabela, true);
    qryListaWorkFlowPasta->refresh();
    preencheListas();
    carregaDetalhes();
}

void TFrm_Cadastro_WorkFlow_Pasta::qryPadraoBeforePost(RecordSet& ds)
{
    TfrmCadastroPadraoDX::qryPadraoBeforePost(ds);
    if (ds.value(QStringLiteral("PW_AvisoHorasCad")).toInt() > 8 && !ds.fieldByName(QStringLiteral("PW_TipoHoraCad")).isNull()
        && ds.value(QStringLiteral("PW_TipoHoraCad")).toInt() == 1) {
        ui::error(QStringLiteral("Qde. máxima de horas úteis excedida (8 horas).\r\nPara uma qtde. maior de horas, utilize a "
                                 "configuração juntamente com o \"Prazo limite dias úteis\"."));
        pgcPadrao->setCurrentWidget(tbsDados);
        if (auto* e = findChild<QLineEdit*>(QStringLiteral("edtPW_AvisoHorasCad"))) e->setFocus();
        throw ui::Abort();
    }
}

void TFrm_Cadastro_WorkFlow_Pasta::dsPadraoStateChange()
{
    TfrmCadastroPadraoDX::dsPadraoStateChange();
    atualizaAbas();
}

void TFrm_Cadastro_WorkFlow_Pasta::atualizaAbas()
{
    const bool ed = editando();
    for (QWidget* t : {static_cast<QWidget*>(tbsUsuarios), tbsAcoes, tbsChecagens}) pgcPadrao->setTabVisible(pgcPadrao->indexOf(t), !ed);
    if (cxGridStatus) cxGridStatus->setEnabled(!ed);
}

void TFrm_Cadastro_WorkFlow_Pasta::carregaDetalhes()
{
    if (m_carregando) return;
    const int id = pwIdAtual();
    db::Database d = core::database();
    const auto reabre = [id](RecordSet* rs, const char* param) {
        rs->close();
        rs->setParam(QString::fromLatin1(param), id);
        rs->open();
    };
    reabre(qryListarUsuarios, "PWP_PW_ID");
    reabre(qryMostrar, "PWM_PW_ID");
    reabre(qryChecklist, "pwID");
    if (!qryPadrao->isEditing()) {
        for (Escopo e : todosEscopos) {
            m_pendente[int(e)] = id > 0 ? leEscopo(d, e, id) : QString();
            mostraPainel(e);
        }
        reabre(TPrazoRef, "id");
    }
}

// ---------------------------------------------------------------- reference movements

void TFrm_Cadastro_WorkFlow_Pasta::btnIncluirPrazoRefClick()
{
    btnGravarPrazoRef->setEnabled(true);
    CodigosPrazoRef.clear();
    ui_common::abreMultiSelecao(this, QStringLiteral("Rirod_CodMov"), QStringLiteral("codigo"), QStringLiteral("Descricao"), {},
                                CodigosPrazoRef, ui_common::ApresentacaoMultiSelecao{QString(), false, true});
}

void TFrm_Cadastro_WorkFlow_Pasta::btnGravarPrazoRefClick()
{
    const int id = pwIdAtual();
    db::Database d = core::database();
    for (const QString& codigo : std::as_const(CodigosPrazoRef)) {
        if (codigo.trimmed().isEmpty()) continue;
        btnGravarPrazoRef->setEnabled(false);
        const QString aviso = avisoMovimentoReferencia(d, codigo, id);
        if (!aviso.isEmpty()) {
            ui::warning(aviso);
            break;
        }
        try {
            AssociaMovimentoReferencia(d, codigo, id);
        } catch (const std::exception& e) {
            ui::error(QStringLiteral("Erro interno no Sistema!\rErro: ") + ui::exceptionText(e));
        }
    }
    CodigosPrazoRef.clear();
    TPrazoRef->close();
    TPrazoRef->setParam(QStringLiteral("id"), id);
    TPrazoRef->open();
}

void TFrm_Cadastro_WorkFlow_Pasta::btnApagarPrazoRefClick()
{
    if (!TPrazoRef->isActive() || TPrazoRef->isEmpty()) return;
    QVariantList ids;
    for (int linha : ui_common::linhasSelecionadas(grdPrazoRef)) ids << TPrazoRef->valueAt(linha, QStringLiteral("id"));
    if (ids.isEmpty()) ids << TPrazoRef->value(QStringLiteral("id"));
    if (!ui::confirm(QStringLiteral("Deseja realmente excluir os registros selecionados ?"))) return;
    db::Database d = core::database();
    RemoveMovimentosReferencia(d, ids);
    TPrazoRef->refresh();
}

// ---------------------------------------------------------------- scope conditions

void TFrm_Cadastro_WorkFlow_Pasta::criaCondicoes()
{
    tbsCondicoes = new QWidget;
    tbsCondicoes->setObjectName(QStringLiteral("tbsCondicoes"));
    auto* g = new QGridLayout(tbsCondicoes);
    struct Def {
        Escopo escopo;
        const char* rotulo;
        const char* campo;
        const char* nome;
        const char* varios;
        const char* textoVarios;
        const char* limpa;
    };
    const Def defs[] = {
        {Escopo::Clientes, "Cliente ", "PW_Cliente_Codigo", "edtPW_Cliente_Codigo", "btnVariosClientes", "Selecionar vários Clientes",
         "btnLimpaCliente"},
        {Escopo::Setores, "Setor ", "PW_Setor", "edtPW_Setor", "btnVariosSetores", "Selecionar vários Setores", "btnLimpaSetor"},
        {Escopo::TiposProjeto, "Tipo do projeto / processo", "PW_TipoP_Codigo", "cbxPW_TipoP_Codigo", "btnVariosTiposP",
         "Selecionar vários Tipos de Processo", "btnLimpaTipoP"},
        {Escopo::Unidades, "Unidade", "PW_Unidade_Cond", "cbxPW_Unidade_Cond", "btnVariosUnidades", "Selecionar várias Unidades",
         "btnLimpaUnidade"},
    };
    int r = 0;
    for (const Def& d : defs) {
        QWidget* valor = nullptr;
        QPushButton* lupa = nullptr;
        if (d.escopo == Escopo::TiposProjeto)
            valor = consulta(tbsCondicoes, d.nome, qryPadrao, QLatin1String(d.campo), m_tipoP, QStringLiteral("Codigo"),
                             QStringLiteral("Descricao"));
        else if (d.escopo == Escopo::Unidades) {
            // While dropped down: the active units the user's rule allows.
            auto* unidades = restrita(tbsCondicoes, d.nome, qryPadrao, QLatin1String(d.campo), m_unidades, QStringLiteral("Codigo"),
                                      QStringLiteral("Descricao"), {});
            ui_common::restringeUnidadesAtivas(unidades);
            valor = unidades;
        }
        else {
            valor = edita(tbsCondicoes, d.nome, qryPadrao, QLatin1String(d.campo));
            lupa = botao(tbsCondicoes, d.escopo == Escopo::Clientes ? "btnConsultaCliente" : "btnConsultaSetor", QStringLiteral("..."));
            const QString op = d.escopo == Escopo::Clientes ? QStringLiteral("Iniciacli") : QStringLiteral("IniciaSet");
            const QString campo = QLatin1String(d.campo);
            ui::conecta(lupa, &QPushButton::clicked, this, [this, op, campo] {
                if (!qryPadrao->isActive()) return;
                if (!editando()) qryPadrao->edit();
                const QString atual = qryPadrao->value(campo).toString();
                const QString novo = ui_common::escolheCodigo(op, atual);
                if (novo != atual) qryPadrao->setValue(campo, novo);
            });
        }
        QPushButton* varios = botao(tbsCondicoes, d.varios, QString::fromUtf8(d.textoVarios));
        QPushButton* limpa = botao(tbsCondicoes, d.limpa, QStringLiteral("Limpar"));
        auto* painel = new QLabel(QStringLiteral("Vários itens selecionados..."), tbsCondicoes);
        painel->setObjectName(QStringLiteral("pnlVarios") + QLatin1String(d.nome).mid(3));
        painel->setFrameShape(QFrame::Panel);
        painel->hide();
        pnlVarios[int(d.escopo)] = painel;
        const Escopo e = d.escopo;
        ui::conecta(varios, &QPushButton::clicked, this, [this, e] { escolheVarios(e); });
        ui::conecta(limpa, &QPushButton::clicked, this, [this, e] { limpaEscopo(e); });
        g->addWidget(new QLabel(QString::fromUtf8(d.rotulo), tbsCondicoes), r, 0);
        g->addWidget(lupa ? linha(tbsCondicoes, {valor, lupa}) : valor, r, 1);
        g->addWidget(limpa, r, 2);
        g->addWidget(varios, r, 3);
        g->addWidget(painel, r, 4);
        ++r;
        if (d.escopo == Escopo::Clientes) {
            QComboBox* rito = consulta(tbsCondicoes, "cbxPW_Rito_Codigo", qryPadrao, QStringLiteral("PW_Rito_Codigo"), m_rito,
                                       QStringLiteral("Codigo"), QStringLiteral("Codigo"));
            QPushButton* limpaRito = botao(tbsCondicoes, "btnLimpaRito", QStringLiteral("Limpar"));
            ui::conecta(limpaRito, &QPushButton::clicked, this, [this] {
                if (!qryPadrao->isActive() || qryPadrao->isEmpty()) return;
                if (!editando()) qryPadrao->edit();
                qryPadrao->setValue(QStringLiteral("PW_Rito_Codigo"), QVariant());
            });
            g->addWidget(new QLabel(QStringLiteral("Rito"), tbsCondicoes), r, 0);
            g->addWidget(rito, r, 1);
            g->addWidget(limpaRito, r, 2);
            ++r;
        }
    }
    g->setColumnStretch(1, 1);
    g->setRowStretch(r, 1);
    pgcPadrao->addTab(tbsCondicoes, QStringLiteral("Condições"));
}

namespace {
const char* campoEscopo(Escopo e)
{
    switch (e) {
    case Escopo::Setores: return "PW_Setor";
    case Escopo::Clientes: return "PW_Cliente_Codigo";
    case Escopo::TiposProjeto: return "PW_TipoP_Codigo";
    case Escopo::Unidades: break;
    }
    return "PW_Unidade_Cond";
}
Escolha listaEscopo(Escopo e)
{
    switch (e) {
    case Escopo::Setores: return Escolha::Setores;
    case Escopo::Clientes: return Escolha::Clientes;
    case Escopo::TiposProjeto: return Escolha::TiposProjeto;
    case Escopo::Unidades: break;
    }
    return Escolha::Unidades;
}
} // namespace

void TFrm_Cadastro_WorkFlow_Pasta::escolheVarios(Escopo e)
{
    if (!qryPadrao->isActive()) return;
    if (!qryPadrao->isEmpty() && qryPadrao->state() != db::DataSetState::Insert && !editando()) qryPadrao->edit();
    const QString campo = QLatin1String(campoEscopo(e));
    QString& pendente = m_pendente[int(e)];
    const QString unico = qryPadrao->value(campo).toString().trimmed();
    if (pendente.isEmpty() && !unico.isEmpty()) pendente = unico;
    const ListaEscolha& l = m_listas[int(listaEscopo(e))];
    ui_common::defineSelecaoCaixaConfirmada(codigosParaPosicoes(pendente, l));
    const QString posicoes = ui_common::CaixaSelecao(l.exibicao, this);
    if (!posicoes.isEmpty()) {
        pendente = posicoesParaCodigos(posicoes, l);
        if (editando()) qryPadrao->setValue(campo, QVariant());
    }
    mostraPainel(e);
}

void TFrm_Cadastro_WorkFlow_Pasta::limpaEscopo(Escopo e)
{
    if (!qryPadrao->isActive() || qryPadrao->isEmpty()) return;
    if (!editando()) qryPadrao->edit();
    qryPadrao->setValue(QLatin1String(campoEscopo(e)), QVariant());
    if (e == Escopo::Clientes) qryPadrao->setValue(QStringLiteral("PW_PrConta"), QVariant());
    m_pendente[int(e)].clear();
    mostraPainel(e);
}

void TFrm_Cadastro_WorkFlow_Pasta::mostraPainel(Escopo e)
{
    QLabel* p = pnlVarios[int(e)];
    const QString& pendente = m_pendente[int(e)];
    p->setVisible(!pendente.isEmpty());
    p->setToolTip(codigosParaExibicao(pendente, m_listas[int(listaEscopo(e))]));
}

// ---------------------------------------------------------------- offered actions

void TFrm_Cadastro_WorkFlow_Pasta::criaAcoes()
{
    tbsAcoes = new QWidget;
    tbsAcoes->setObjectName(QStringLiteral("tbsAcoes"));
    qryMostrar = CriaAcoesMostradas(this, qryListaWorkFlowPasta);
    auto* g = new QGridLayout(tbsAcoes);
    ui_common::Grid* grdAcoes =
        grade(tbsAcoes, "grdAcoes", qryMostrar, {{"Acao_ext", "Ação deste Status", 260}, {"Pwm_WSub", "Disponível para Sub-status", 220}});
    g->addWidget(grdAcoes, 0, 0, 1, 2);
    auto* ed = new QWidget(tbsAcoes);
    auto* f = new QGridLayout(ed);
    QComboBox* acao = consulta(ed, "cbxPWM_PW_ID_mostra", qryMostrar, QStringLiteral("PWM_PW_ID_mostra"), qryListaWorkFlowPasta,
                               QStringLiteral("PW_ID"), QStringLiteral("PW_Descricao"));
    QComboBox* sub = consulta(ed, "cbxPwm_WSub", qryMostrar, QStringLiteral("Pwm_WSub"), qrySubStatus, QStringLiteral("WSub_descricao"),
                              QStringLiteral("WSub_descricao"));
    const auto limpa = [this](QWidget* pai, const char* nome, const QString& campo) {
        QPushButton* b = botao(pai, nome, QStringLiteral("Limpar"));
        ui::conecta(b, &QPushButton::clicked, this, [this, campo] {
            if (!qryMostrar->isActive()) return;
            if (!qryMostrar->isEditing()) {
                if (qryMostrar->isEmpty()) return;
                qryMostrar->edit();
            }
            qryMostrar->setValue(campo, QVariant());
        });
        return b;
    };
    f->addWidget(new QLabel(QStringLiteral("Mostrar as seguintes ações"), ed), 0, 0);
    f->addWidget(acao, 0, 1);
    f->addWidget(limpa(ed, "btnLimpaAcaoMostrar", QStringLiteral("PWM_PW_ID_mostra")), 0, 2);
    f->addWidget(new QLabel(QStringLiteral("por este sub-status (Opcional)"), ed), 1, 0);
    f->addWidget(sub, 1, 1);
    f->addWidget(limpa(ed, "btnLimpaSubMostrar", QStringLiteral("Pwm_WSub")), 1, 2);
    f->setColumnStretch(1, 1);
    g->addWidget(rolavel(ed), 1, 0);
    auto* bts = new QWidget(tbsAcoes);
    bts->setMaximumWidth(140);
    auto* lb = new QVBoxLayout(bts);
    QPushButton* inserir = botao(bts, "btnInserirAcao", QStringLiteral("Inserir"));
    QPushButton* gravar = botao(bts, "btnGravarAcao", QStringLiteral("Gravar"));
    QPushButton* cancelar = botao(bts, "btnCancelarAcao", QStringLiteral("Cancelar"));
    QPushButton* apagar = botao(bts, "btnApagarAcao", QStringLiteral("Apagar"));
    for (QPushButton* b : {inserir, gravar, cancelar, apagar}) lb->addWidget(b);
    lb->addStretch();
    g->addWidget(bts, 1, 1);
    g->setRowStretch(0, 1);
    ui::conecta(inserir, &QPushButton::clicked, this, [this] {
        if (qryMostrar->isActive() && pwIdAtual() > 0) qryMostrar->append();
    });
    ui::conecta(gravar, &QPushButton::clicked, this, [this] { gravarMostrar(); });
    ui::conecta(cancelar, &QPushButton::clicked, this, [this] { qryMostrar->cancel(); });
    ui::conecta(apagar, &QPushButton::clicked, this, [this] { apagarMostrar(); });
    ligaBotoes(qryMostrar, {inserir, apagar}, {gravar, cancelar});
    pgcPadrao->addTab(tbsAcoes, QStringLiteral("Ações"));
}

void TFrm_Cadastro_WorkFlow_Pasta::gravarMostrar()
{
    if (!qryMostrar->isEditing()) return;
    if (qryMostrar->fieldByName(QStringLiteral("PWM_PW_ID_mostra")).isNull()) {
        ui::warning(QStringLiteral("Favor selecionar o tipo de acão !"));
        if (auto* c = tbsAcoes->findChild<QComboBox*>(QStringLiteral("cbxPWM_PW_ID_mostra"))) c->setFocus();
        return;
    }
    qryMostrar->setValue(QStringLiteral("PWM_PW_ID"), pwIdAtual());
    core::DefineChaveGravacao(*qryMostrar, QStringLiteral("PWM_Id"));
    core::GravaDataSet(*qryMostrar, QStringLiteral("Rirod_pastas_workflow_Mostrar"), true);
}

void TFrm_Cadastro_WorkFlow_Pasta::apagarMostrar()
{
    if (!qryMostrar->isActive() || qryMostrar->isEmpty()) return;
    if (!ui::confirm(QStringLiteral("Deseja realmente excluir o registro ?"), kAtencao, ui::PromptKind::Warning)) return;
    core::ApagaDataSet(*qryMostrar, false);
    qryMostrar->close();
    qryMostrar->open();
}

} // namespace lavrix::workflow
