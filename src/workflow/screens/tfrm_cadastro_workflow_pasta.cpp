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
#include "workflow/screens/grupoopcoes.h"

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

namespace {

const QString kP6 = QString::fromLatin1(core::access::CadastroWorkflowPasta);
const QString kAtencao = QStringLiteral("** ATENÇÃO **");

QPushButton* botao(QWidget* pai, const char* nome, const QString& texto) { return ui_common::botao(pai, nome, texto); }

QLineEdit* edita(QWidget* pai, const char* nome, RecordSet* rs, const QString& campo)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    if (rs) db::bindEdit(e, rs, campo);
    return e;
}

QComboBox* caixa(QWidget* pai, const char* nome)
{
    auto* c = new QComboBox(pai);
    c->setObjectName(QString::fromLatin1(nome));
    return c;
}

QComboBox* consulta(QWidget* pai, const char* nome, RecordSet* rs, const QString& campo, RecordSet* fonte, const QString& chave,
                    const QString& lista)
{
    QComboBox* c = caixa(pai, nome);
    db::bindLookupCombo(c, rs, campo, fonte, chave, lista);
    return c;
}

// A lookup whose list offers, while dropped down, only the rows the filter
// keeps (the value a record holds keeps its caption).
ui_common::ListaRestrita* restrita(QWidget* pai, const char* nome, RecordSet* rs, const QString& campo, RecordSet* fonte,
                                   const QString& chave, const QString& lista, ui_common::ListaRestrita::Filtro filtro)
{
    auto* c = new ui_common::ListaRestrita(pai);
    c->setObjectName(QString::fromLatin1(nome));
    db::bindLookupCombo(c, rs, campo, fonte, chave, lista);
    c->setFiltro(std::move(filtro));
    return c;
}

bool textoValor(const RecordSet* rs, int linha, const char* campo, const QStringList& aceitos)
{
    return aceitos.contains(rs->valueAt(linha, QLatin1String(campo)).toString().trimmed(), Qt::CaseInsensitive);
}

QComboBox* fixa(QWidget* pai, const char* nome, RecordSet* rs, const QString& campo, const QStringList& itens)
{
    QComboBox* c = caixa(pai, nome);
    c->addItems(itens);
    db::bindComboBox(c, rs, campo);
    return c;
}

QCheckBox* marca(QWidget* pai, const char* nome, const QString& texto, RecordSet* rs, const QString& campo)
{
    auto* c = new QCheckBox(texto, pai);
    c->setObjectName(QString::fromLatin1(nome));
    if (rs) db::bindCheckBox(c, rs, campo, 1, 0);
    return c;
}

RecordSet* fonte(QObject* pai, const char* nome, const QString& sql)
{
    auto* rs = new RecordSet(pai);
    rs->setObjectName(QString::fromLatin1(nome));
    rs->setDatabase(core::database());
    rs->setSql(sql);
    rs->setReadOnly(true);
    return rs;
}

QWidget* linha(QWidget* pai, std::initializer_list<QWidget*> itens)
{
    auto* w = new QWidget(pai);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    for (QWidget* i : itens) l->addWidget(i, qobject_cast<QPushButton*>(i) ? 0 : 1);
    return w;
}

bool editavel(const RecordSet* rs) { return rs->isActive() && rs->isEditing(); }

// A record list of the designer on the grid tools (layouts, popup, export).
ui_common::Grid* grade(QWidget* pai, const char* nome, RecordSet* rs, const QList<ui_common::ColunaGrid>& colunas)
{
    auto* g = new ui_common::Grid(pai);
    g->setObjectName(QString::fromLatin1(nome));
    ui_common::bindGrid(g, rs, colunas);
    return g;
}

const QString kSelectPadrao = QStringLiteral(
    "-- Pesquisa\n"
    "SELECT Rirod_Pastas_workflow.*,\n"
    " (SELECT S.Descricao FROM Rirod_Setor S WHERE S.Codigo = Rirod_Pastas_workflow.PW_Setor) AS Setor_Ext,\n"
    " (SELECT V.PW_Descricao FROM Rirod_Pastas_workflow V WHERE V.PW_ID = Rirod_Pastas_workflow.PW_VaiPara) AS VaiParaExt,\n"
    " (SELECT T.Descricao FROM Rirod_TipoP T WHERE T.Codigo = Rirod_Pastas_workflow.PW_TipoP_Codigo) AS TipoP_Ext,\n"
    " (SELECT F.Descricao FROM Rirod_FaseP F WHERE F.Codigo = Rirod_Pastas_workflow.PW_Fase_Codigo) AS Fase_Ext,\n"
    " (SELECT C.Nome FROM Rirod_CliFor C WHERE C.Codigo = Rirod_Pastas_workflow.PW_Cliente_Codigo) AS CliFor_Ext,\n"
    " CASE WHEN PW_PRAZO_HORA_UTIL = 1 THEN 'Sim' ELSE 'Não' END AS PW_Prazo_Hora_Util_Ext,\n"
    " CASE WHEN PW_TipoHoraCad = 0 THEN 'Corridas' WHEN PW_TipoHoraCad = 1 THEN 'Úteis' END AS PW_TipoHoraCad_Ext\n"
    "FROM Rirod_Pastas_workflow\n"
    "WHERE 1 = 1 ");

const QStringList kExt{"Setor_Ext", "VaiParaExt", "TipoP_Ext", "Fase_Ext", "CliFor_Ext", "PW_Prazo_Hora_Util_Ext",
                       "PW_TipoHoraCad_Ext"};

// A tab's editing fields under the fixed top panel: they scroll where the
// window is too short for them instead of being squeezed out of sight.
QScrollArea* rolavel(QWidget* campos)
{
    auto* area = new QScrollArea(campos->parentWidget());
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidget(campos);
    return area;
}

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

    const QString folha = QStringLiteral(" WHERE COALESCE(Codigo, '') NOT LIKE '%.' ");
    qryListaWorkFlowPasta = fonte(this, "qryListaWorkFlowPasta",
                                  QStringLiteral("SELECT PW_ID, PW_Descricao FROM Rirod_Pastas_workflow ORDER BY PW_Descricao"));
    m_rito = fonte(this, "qryRito", QStringLiteral("SELECT Codigo, Descricao FROM Rirod_Rito ORDER BY Codigo"));
    m_tipoP = fonte(this, "qryTipoP",
                    QStringLiteral("SELECT Codigo, Descricao FROM Rirod_TipoP") + folha + QStringLiteral("ORDER BY Descricao"));
    m_unidades = fonte(this, "qryUnidade",
                       QStringLiteral("SELECT Codigo, Descricao FROM Rirod_Unidade") + folha + QStringLiteral("ORDER BY Descricao"));
    m_fases = fonte(this, "qryFase", QStringLiteral("SELECT Codigo, Descricao FROM Rirod_FaseP ORDER BY Descricao"));
    m_statusCliente = fonte(this, "qryTipoDema", QStringLiteral("SELECT Codigo, Descricao FROM Rirod_TipoDema ORDER BY Codigo"));
    m_esferas = fonte(this, "qryEsfera", QStringLiteral("SELECT Descricao FROM Rirod_Esfera ORDER BY Descricao"));
    m_advogados = fonte(this, "qryAdvogados",
                        QStringLiteral("SELECT Codigo, Nome FROM Rirod_Advogado WHERE Status = 'Ativo' ORDER BY Nome"));
    m_socios = fonte(this, "qryAdvSocios",
                     QStringLiteral("SELECT A.Codigo, A.Nome FROM Rirod_Advogado A JOIN Rirod_GrupoAdvogado G ON G.Codigo = A.GrupoAdv "
                                    "WHERE A.Status = 'Ativo' AND COALESCE(G.Socio, 0) <> 0 ORDER BY A.Nome"));
    m_escritorios = fonte(this, "qryEscritorios",
                          QStringLiteral("SELECT Codigo, Nome, Status, GrupoAdv, COALESCE(Correspondente, 0) AS Correspondente "
                                         "FROM Rirod_Advogado ORDER BY Nome"));
    m_gruposSeg = fonte(this, "qryGruposSeg",
                        QStringLiteral("SELECT SecG_id, SecG_descricao FROM Rirod_Sec_Grupos ORDER BY SecG_descricao"));
    m_gruposAdv = fonte(this, "qryGrupoAdv", QStringLiteral("SELECT Codigo, Descricao FROM Rirod_GrupoAdvogado ORDER BY Descricao"));
    m_setores = fonte(this, "qrySetorAdv", QStringLiteral("SELECT Codigo, Descricao FROM Rirod_Setor ORDER BY Descricao"));
    m_codMov = fonte(this, "qryCodMovAviso",
                     QStringLiteral("SELECT Codigo, Descricao, Status, COALESCE(SomentePastas, 0) AS SomentePastas FROM Rirod_CodMov "
                                    "ORDER BY Descricao"));
    // Every user and "Todos os usuários"; the lookup narrows it by the kind of rule while dropped down.
    m_usuarios = fonte(this, "qryUsuarios",
                       QStringLiteral("SELECT * FROM (SELECT 'Todos' AS Codigo, 'Todos os usuários' AS Nome, "
                                      "'Permissão usuários' AS Ac_area, 0 AS Ordem UNION ALL "
                                      "SELECT Codigo, Nome, COALESCE(Ac_area, '') AS Ac_area, 1 AS Ordem FROM Rirod_Sistema) U "
                                      "ORDER BY Ordem, Nome"));

    qrySubStatus = new RecordSet(this);
    qrySubStatus->setObjectName(QStringLiteral("qrySubStatus"));
    qrySubStatus->setDatabase(core::database());
    qrySubStatus->setSql(QStringLiteral("SELECT ID, WSub_descricao FROM Rirod_pastas_Workflow_subStatus ORDER BY WSub_descricao"));
    qrySubStatus->setUpdateTable(QStringLiteral("Rirod_pastas_Workflow_subStatus"), {QStringLiteral("ID")});

    qryPadrao->setSql(kSelectPadrao + QStringLiteral("ORDER BY PW_Descricao"));
    for (const QString& e : kExt) qryPadrao->addField(e, db::ColumnType::Text).setReadOnly(true).setInUpdate(false);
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

    TPrazoRef = new RecordSet(this);
    TPrazoRef->setObjectName(QStringLiteral("TPrazoRef"));
    TPrazoRef->setDatabase(core::database());
    TPrazoRef->setSql(QStringLiteral("SELECT A.id, A.codmov, C.Descricao FROM Rirod_MovPrazoRef_Assoc A "
                                     "LEFT JOIN Rirod_CodMov C ON C.Codigo = A.codmov WHERE A.id_workflow = :id ORDER BY A.id"));
    TPrazoRef->setReadOnly(true);

    pgcPadrao->setTabText(pgcPadrao->indexOf(tbsDados), QStringLiteral("Cadastro"));
    criaPesquisa();
    criaCadastro();
    criaUsuarios();
    criaAcoes();
    criaChecagens();
    criaCondicoes();
    criaExecucoes();
    criaSubStatus();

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
    ajustaUsuarios();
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
    const auto estado = [rs, navegando, editando, depois] {
        const bool ed = rs->isEditing();
        for (QWidget* b : navegando) b->setEnabled(rs->isActive() && !ed);
        for (QWidget* b : editando) b->setEnabled(ed);
        if (depois) depois();
    };
    connect(rs, &RecordSet::stateChanged, this, estado);
    estado();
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
    qryPadrao->setSql(kSelectPadrao);
    const auto texto = [this](const char* nome) { return tbsPesquisa->findChild<QLineEdit*>(QString::fromLatin1(nome))->text().trimmed(); };
    if (!texto("edtPesqID").isEmpty()) filtraIgual(QStringLiteral("PW_ID"), texto("edtPesqID").toInt());
    if (!texto("edtPesqDescricao").isEmpty()) filtraContendo(QStringLiteral("PW_Descricao"), texto("edtPesqDescricao"));
    if (cbxExibidoStatus->currentData().toInt() > 0)
        filtra(QStringLiteral("AND PW_ID IN (SELECT PWM_PW_ID_mostra FROM Rirod_pastas_workflow_Mostrar WHERE PWM_PW_ID = :exibido)"),
               QStringLiteral("exibido"), cbxExibidoStatus->currentData().toInt());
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
    if (editando() && rgOpcaoResp->indice() == 0 && qryPadrao->value(QStringLiteral("PW_Advogado_Responsavel")).toString().trimmed().isEmpty()) {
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
    for (QWidget* t : {tbsUsuarios, tbsAcoes, tbsChecagens}) pgcPadrao->setTabVisible(pgcPadrao->indexOf(t), !ed);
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
                                CodigosPrazoRef);
    while (CodigosPrazoRef.size() > 5000) CodigosPrazoRef.removeLast();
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
            d.exec(QStringLiteral("INSERT INTO Rirod_MovPrazoRef_Assoc (codmov, id_workflow) VALUES (:c, :w)"), {{"c", codigo}, {"w", id}});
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
    db::Transaction tr(d);
    for (const QVariant& v : ids) d.exec(QStringLiteral("DELETE FROM Rirod_MovPrazoRef_Assoc WHERE id = :id"), {{"id", v}});
    tr.commit();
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

// ---------------------------------------------------------------- executions

void TFrm_Cadastro_WorkFlow_Pasta::criaExecucoes()
{
    tbsExecucoes = new QWidget;
    tbsExecucoes->setObjectName(QStringLiteral("tbsExecucoes"));
    auto* fora = new QVBoxLayout(tbsExecucoes);
    auto* sub = new QTabWidget(tbsExecucoes);
    sub->setObjectName(QStringLiteral("pgcExecucoes"));
    fora->addWidget(sub);
    auto* pastas = new QWidget;
    pastas->setObjectName(QStringLiteral("tbsExecPastas"));
    auto* g = new QGridLayout(pastas);
    int r = 0;
    // Clears put the record into edit themselves (emEdicao) or act only while editing.
    const auto limpa = [this](QWidget* pai, const char* nome, const QStringList& campos, bool poeEmEdicao) {
        QPushButton* b = botao(pai, nome, QStringLiteral("Limpar"));
        ui::conecta(b, &QPushButton::clicked, this, [this, campos, poeEmEdicao] {
            if (poeEmEdicao && qryPadrao->isActive() && !qryPadrao->isEmpty() && !editando()) qryPadrao->edit();
            if (!editando()) return;
            for (const QString& c : campos) qryPadrao->setValue(c, QVariant());
        });
        return b;
    };
    const auto item = [&](const QString& rotulo, QWidget* w, QPushButton* b) {
        g->addWidget(new QLabel(rotulo, pastas), r, 0);
        g->addWidget(w, r, 1);
        if (b) g->addWidget(b, r, 2);
        ++r;
    };
    item(QStringLiteral("Alterar Status da Pasta para"),
         fixa(pastas, "cbxPW_Pasta_Status", qryPadrao, QStringLiteral("PW_Pasta_Status"),
              {"", "Ativa", "Desaparecida", "Devolvida Cli.", "Documentos", "Emprestada", "Especial", "Inativa"}),
         limpa(pastas, "btnLimpaPastaStatus", {"PW_Pasta_Status"}, true));
    item(QStringLiteral("Alterar Fase da Pasta para"),
         consulta(pastas, "cbxPW_Fase_Codigo", qryPadrao, QStringLiteral("PW_Fase_Codigo"), m_fases, QStringLiteral("Codigo"),
                  QStringLiteral("Descricao")),
         limpa(pastas, "btnLimpaFase", {"PW_Fase_Codigo"}, true));
    item(QStringLiteral("Alterar Sub Status da Pasta para"),
         consulta(pastas, "cbxPW_WSub_Descricao", qryPadrao, QStringLiteral("PW_WSub_Descricao"), qrySubStatus,
                  QStringLiteral("WSub_descricao"), QStringLiteral("WSub_descricao")),
         limpa(pastas, "btnLimpaSubStatus", {"PW_WSub_Descricao"}, true));
    QLineEdit* conta = edita(pastas, "edtPW_PrConta", qryPadrao, QStringLiteral("PW_PrConta"));
    QPushButton* lupaConta = botao(pastas, "btnConsultaPrConta", QStringLiteral("..."));
    ui::conecta(lupaConta, &QPushButton::clicked, this, [this] {
        const QString cliente = qryPadrao->isActive() ? qryPadrao->value(QStringLiteral("PW_Cliente_Codigo")).toString().trimmed() : QString();
        if (cliente.isEmpty()) {
            ui::information(QStringLiteral("É necessário informar o Cliente na aba Condições para selecionar a conta identificadora a ser "
                                           "alterada."),
                            QStringLiteral("Campos obrigatório..."));
            return;
        }
        if (!editando()) return;
        const QString atual = qryPadrao->value(QStringLiteral("PW_PrConta")).toString();
        const QString nova = ui_common::escolheCodigo(QStringLiteral("IniciaProjetoConta"), atual, cliente);
        if (nova != atual) qryPadrao->setValue(QStringLiteral("PW_PrConta"), nova);
    });
    item(QStringLiteral("Alterar conta/ident. cliente para"), linha(pastas, {conta, lupaConta}),
         limpa(pastas, "btnLimpaPrConta", {"PW_PrConta"}, false));
    const auto comSeletor = [&](const char* nome, const char* lupa, const QString& campo, const QString& operacao) {
        QLineEdit* e = edita(pastas, nome, qryPadrao, campo);
        QPushButton* b = botao(pastas, lupa, QStringLiteral("..."));
        ui::conecta(b, &QPushButton::clicked, this, [this, e, campo, operacao] {
            if (!editando()) return;
            const QString atual = qryPadrao->value(campo).toString();
            const QString novo = ui_common::escolheCodigo(operacao, atual);
            if (novo != atual) qryPadrao->setValue(campo, novo);
            if (e->isEnabled()) e->setFocus();
        });
        return linha(pastas, {e, b});
    };
    item(QStringLiteral("Alterar setor da pasta para"),
         comSeletor("edtPW_Setor_Exec", "btnConsultaSetorExec", QStringLiteral("PW_Setor_Exec"), QStringLiteral("IniciaSet")),
         limpa(pastas, "btnLimpaSetorExec", {"PW_Setor_Exec"}, false));
    // A typed sector is checked when the edit is left; a refused code keeps
    // the focus there.
    if (auto* setorExec = pastas->findChild<QLineEdit*>(QStringLiteral("edtPW_Setor_Exec"))) {
        ui::conecta(setorExec, &QLineEdit::editingFinished, this, [this, setorExec] {
            if (!editando()) return;
            const QString codigo = setorExec->text().trimmed();
            if (codigo.isEmpty() || !ui_common::Form_entrFin().askSet(codigo, true).isEmpty()) return;
            QTimer::singleShot(0, setorExec, [setorExec] { setorExec->setFocus(); });
        });
    }
    item(QStringLiteral("Alterar unidade da pasta para"),
         comSeletor("edtPW_Unidade", "btnConsultaUnidadeExec", QStringLiteral("PW_Unidade"), QStringLiteral("IniciaUnidade")),
         limpa(pastas, "btnLimpaUnidadeExec", {"PW_Unidade"}, false));
    item(QStringLiteral("Alterar status do cliente para"),
         consulta(pastas, "cbxPW_Status_Cliente", qryPadrao, QStringLiteral("PW_Status_Cliente"), m_statusCliente,
                  QStringLiteral("Codigo"), QStringLiteral("Codigo")),
         limpa(pastas, "btnLimpaStatusCliente", {"PW_Status_Cliente"}, false));
    auto* polo = new GrupoOpcoes(QStringLiteral("rgPW_Polo"), QString(),
                                 {{"rbPoloAutor", "Autor"}, {"rbPoloReu", "Réu"}, {"rbPoloInteressada", "Parte Interessada"},
                                  {"rbPoloAutorReu", "Autor/Réu"}},
                                 {0, 1, 2, 3}, pastas);
    polo->liga(qryPadrao, QStringLiteral("PW_Polo"));
    QPushButton* limpaPolo = limpa(pastas, "btnLimpaPolo", {"PW_Polo"}, false);
    limpaPolo->setText(QStringLiteral("Limpar Pólo"));
    item(QStringLiteral("Alterar Pólo para"), polo, limpaPolo);
    item(QStringLiteral("Alterar status arquivo na pasta para"),
         fixa(pastas, "cbxPW_Status_Arquivo", qryPadrao, QStringLiteral("PW_Status_Arquivo"),
              {"", "Devolução", "Inclusão", "Renumeração", "Retirada"}),
         limpa(pastas, "btnLimpaStatusArquivo", {"PW_Status_Arquivo"}, false));
    item(QStringLiteral("Alterar Esfera da pasta para"),
         consulta(pastas, "cbxPW_Esfera", qryPadrao, QStringLiteral("PW_Esfera"), m_esferas, QStringLiteral("Descricao"),
                  QStringLiteral("Descricao")),
         limpa(pastas, "btnLimpaEsfera", {"PW_Esfera"}, false));
    item(QStringLiteral("Alterar Rito da pasta para"),
         consulta(pastas, "cbxPW_Rito", qryPadrao, QStringLiteral("PW_Rito"), m_rito, QStringLiteral("Codigo"), QStringLiteral("Codigo")),
         limpa(pastas, "btnLimpaRitoExec", {"PW_Rito"}, false));

    // The three lawyer pages.
    auto* advs = new QTabWidget(pastas);
    advs->setObjectName(QStringLiteral("pgcAdvogados"));
    struct Pagina {
        const char* titulo;
        const char* rotulo;
        const char* campoAdv;
        const char* campoOpcao;
        const char* nomeCbx;
        const char* nomeRg;
        RecordSet* fonte;
        QList<QPair<QString, QString>> opcoes;
        QComboBox** cbx;
        GrupoOpcoes** rg;
    };
    const QList<Pagina> paginas{
        {"Alterar responsável da pasta para:", "Advogado Responsável", "PW_Advogado_Responsavel", "PW_Alterar_Responsavel_Para",
         "cbxPW_Advogado_Responsavel", "rgPW_Alterar_Responsavel_Para", m_advogados,
         {{"rbRespEspecifico", "Advogado específico"}, {"rbRespUltimo", "Último advogado inserido"}, {"rbRespSocio", "Advogado Sócio"},
          {"rbRespEscritorio", "Escrit. Resp. / Correspondente"}},
         &cbxAdvResp, &rgOpcaoResp},
        {"Alterar advogado sócio para:", "Advogado Sócio", "PW_Advogado_Socio", "PW_Alterar_AdvogadoSocio_Para",
         "cbxPW_Advogado_Socio", "rgPW_Alterar_AdvogadoSocio_Para", m_socios,
         {{"rbSocioEspecifico", "Advogado específico"}, {"rbSocioUltimo", "Último advogado inserido (caso seja sócio)"}},
         &cbxAdvSocio, &rgOpcaoSocio},
        {"Alterar escritório responsável / corresp. para:", "Escritório Responsável", "PW_Escritorio_Responsavel",
         "PW_Alterar_EscritorioResp_Para", "cbxPW_Escritorio_Responsavel", "rgPW_Alterar_EscritorioResp_Para", m_escritorios,
         {{"rbEscrEspecifico", "Advogado específico"}, {"rbEscrUltimo", "Último advogado inserido"}, {"rbEscrSocio", "Advogado Sócio"}},
         &cbxEscritorio, &rgOpcaoEscritorio},
    };
    for (int p = 0; p < paginas.size(); ++p) {
        const Pagina& pg = paginas.at(p);
        auto* w = new QWidget;
        auto* l = new QGridLayout(w);
        const QString campoAdv = QLatin1String(pg.campoAdv);
        const QString campoOpcao = QLatin1String(pg.campoOpcao);
        QComboBox* cbx = p == 2 ? listaEscritorios(w, pg.nomeCbx, campoAdv)
                                : consulta(w, pg.nomeCbx, qryPadrao, campoAdv, pg.fonte, QStringLiteral("Codigo"), QStringLiteral("Nome"));
        QPushButton* limpaAdv = botao(w, (QByteArray("btnLimpa") + QByteArray(pg.nomeCbx + 3)).constData(), QStringLiteral("Limpar"));
        QVariantList valores;
        for (int i = 0; i < pg.opcoes.size(); ++i) valores << i;
        auto* rg = new GrupoOpcoes(QLatin1String(pg.nomeRg), QStringLiteral("Opção:"), pg.opcoes, valores, w);
        rg->liga(qryPadrao, campoOpcao);
        QPushButton* limpaOpcao = botao(w, (QByteArray("btnLimpaOpcao") + QByteArray(pg.nomeCbx + 3)).constData(),
                                        QStringLiteral("Limpar opção "));
        *pg.cbx = cbx;
        *pg.rg = rg;
        const bool responsavel = p == 0;
        ui::conecta(limpaAdv, &QPushButton::clicked, this, [this, campoAdv] {
            if (editando()) qryPadrao->setValue(campoAdv, QVariant());
        });
        ui::conecta(rg, &GrupoOpcoes::escolhido, this, [this, cbx, limpaAdv, campoAdv](int i) {
            const bool especifico = i == 0;
            if (!especifico && editando()) qryPadrao->setValue(campoAdv, QVariant());
            cbx->setEnabled(especifico);
            limpaAdv->setEnabled(especifico);
        });
        ui::conecta(limpaOpcao, &QPushButton::clicked, this, [this, rg, cbx, limpaAdv, campoAdv, campoOpcao, responsavel] {
            if (!editando()) return;
            qryPadrao->setValue(campoAdv, QVariant());
            qryPadrao->setValue(campoOpcao, -1);
            rg->limpa();
            if (responsavel) {
                cbx->setEnabled(true);
                limpaAdv->setEnabled(true);
            }
        });
        if (p == 2) {
            rg->setToolTip(QStringLiteral("Último advogado inserido = Se o parâmetro \"Filtrar Correspondente\" estiver ativado, o sistema "
                                          "irá alterar o \"Escritório resp. / Correspondente\" na última movimentação somente se o "
                                          "mesmo estiver marcado como Correspondente."));
        }
        l->addWidget(new QLabel(QString::fromUtf8(pg.rotulo), w), 0, 0);
        l->addWidget(cbx, 0, 1);
        l->addWidget(limpaAdv, 0, 2);
        l->addWidget(rg, 1, 0, 1, 2);
        l->addWidget(limpaOpcao, 1, 2);
        if (p == 2) {
            QPushButton* ajuda = botao(w, "btnAjudaEscritorio", QStringLiteral("?"));
            ui::conecta(ajuda, &QPushButton::clicked, this, [] { ui::information(AjudaGrupos()); });
            l->addWidget(ajuda, 2, 2, Qt::AlignTop);
        }
        l->setRowStretch(2, 1);
        advs->addTab(w, QString::fromUtf8(pg.titulo));
    }
    g->addWidget(advs, 0, 3, r, 1);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    sub->addTab(pastas, QStringLiteral("Pastas"));

    auto* processos = new QWidget;
    processos->setObjectName(QStringLiteral("tbsExecProcessos"));
    auto* lp = new QGridLayout(processos);
    QComboBox* prc = caixa(processos, "cbxPW_Processo_Status");
    prc->addItem(QString(), QString());
    prc->addItem(QStringLiteral("Não aplicável"), QStringLiteral("ND"));
    for (const char* s : {"Ativo", "Suspenso", "Encerrado"}) prc->addItem(QLatin1String(s), QLatin1String(s));
    db::bindComboBox(prc, qryPadrao, QStringLiteral("PW_Processo_Status"));
    lp->addWidget(new QLabel(QStringLiteral("Altera Status do Processo para:"), processos), 0, 0);
    lp->addWidget(prc, 0, 1);
    lp->addWidget(limpa(processos, "btnLimpaProcessoStatus", {"PW_Processo_Status"}, true), 0, 2);
    lp->setRowStretch(1, 1);
    lp->setColumnStretch(1, 1);
    sub->addTab(processos, QStringLiteral("Processos"));
    pgcPadrao->addTab(tbsExecucoes, QStringLiteral("Execuções"));

    // The lawyer lookups follow the option shown.
    connect(qryPadrao, &RecordSet::currentChanged, this, [this] {
        const std::pair<GrupoOpcoes*, QComboBox*> paginas[] = {
            {rgOpcaoResp, cbxAdvResp}, {rgOpcaoSocio, cbxAdvSocio}, {rgOpcaoEscritorio, cbxEscritorio}};
        for (const auto& [rg, cbx] : paginas) cbx->setEnabled(rg->indice() <= 0);
    });
}

// ---------------------------------------------------------------- users and notices

void TFrm_Cadastro_WorkFlow_Pasta::criaUsuarios()
{
    tbsUsuarios = new QWidget;
    tbsUsuarios->setObjectName(QStringLiteral("tbsUsuarios"));
    qryListarUsuarios = new RecordSet(this);
    qryListarUsuarios->setObjectName(QStringLiteral("qryListarUsuarios"));
    qryListarUsuarios->setDatabase(core::database());
    qryListarUsuarios->setSql(QStringLiteral(
        "-- qryListarUsuarios\n"
        "SELECT P.PWP_ID, P.PWP_PW_ID, P.PWP_Tipo,\n"
        " CASE WHEN COALESCE(P.PWP_Usuarios, '') = '' AND P.TipoAcesso = 99 THEN 'Todos' ELSE P.PWP_Usuarios END AS PWP_Usuarios,\n"
        " P.PWP_Grupo, P.PWP_TipoMov, P.PWP_AvisoDias, P.emails, P.email_responsavel, P.PWP_TipoHora, P.PWP_AvisoHoras,\n"
        " P.GrupoAdv, P.Setor, P.AdvogadoSocio, P.EscritorioCorresp, P.UsuarioEntradaWorkflow, P.TipoAcesso, P.Obs,\n"
        " CASE P.PWP_Tipo WHEN 0 THEN 'Acesso' WHEN 1 THEN 'Aviso' WHEN 2 THEN 'Aviso Resp.' WHEN 3 THEN 'Envio Email' END AS PWP_Tipo_ext,\n"
        " CASE WHEN COALESCE(P.PWP_Usuarios, '') = '' AND P.TipoAcesso = 99 THEN 'Todos Usuários'\n"
        "      ELSE (SELECT S.Nome FROM Rirod_Sistema S WHERE S.Codigo = P.PWP_Usuarios) END AS NomeUsuario,\n"
        " (SELECT G.Descricao FROM Rirod_GrupoAdvogado G WHERE G.Codigo = P.GrupoAdv) AS GrupoAdv_ext,\n"
        " (SELECT SG.SecG_descricao FROM Rirod_Sec_Grupos SG WHERE SG.SecG_id = P.PWP_Grupo) AS NomeGrupo,\n"
        " CASE WHEN P.PWP_TipoHora IS NULL THEN NULL WHEN P.PWP_TipoHora = 0 THEN 'Corridas' ELSE 'Úteis' END AS TipoHora_ext,\n"
        " (SELECT ST.Descricao FROM Rirod_Setor ST WHERE ST.Codigo = P.Setor) AS Setor_ext\n"
        "FROM Rirod_Pastas_workflow_Perm P WHERE P.PWP_PW_ID = :PWP_PW_ID ORDER BY P.PWP_Usuarios"));
    qryListarUsuarios->setUpdateTable(QStringLiteral("Rirod_Pastas_workflow_Perm"), {QStringLiteral("PWP_ID")});
    for (const char* e : {"PWP_Tipo_ext", "NomeUsuario", "GrupoAdv_ext", "NomeGrupo", "TipoHora_ext", "Setor_ext"})
        qryListarUsuarios->addField(QLatin1String(e), db::ColumnType::Text).setReadOnly(true).setInUpdate(false);
    qryListarUsuarios->onNewRecord = [this](RecordSet& ds) {
        ds.setValue(QStringLiteral("email_responsavel"), 0);
        ds.setValue(QStringLiteral("PWP_PW_ID"), pwIdAtual());
        ds.setValue(QStringLiteral("PWP_Tipo"), 0);
    };
    qryListarUsuarios->beforePost = [](RecordSet& ds) {
        if (ds.value(QStringLiteral("PWP_Usuarios")).toString().toUpper() == QLatin1String("TODOS")) {
            ds.setValue(QStringLiteral("PWP_Usuarios"), QVariant());
            ds.setValue(QStringLiteral("TipoAcesso"), 99);
        } else {
            ds.setValue(QStringLiteral("TipoAcesso"), QVariant());
        }
    };

    auto* g = new QGridLayout(tbsUsuarios);
    ui_common::Grid* grdUsuarios = grade(tbsUsuarios, "grdUsuarios", qryListarUsuarios,
                                         {{"PWP_Tipo_ext", "Tipo Ação", 90},
                                          {"NomeUsuario", "Usuário", 160},
                                          {"NomeGrupo", "Grupo de Usuários", 140},
                                          {"PWP_AvisoDias", "Qtde. Dias", 70},
                                          {"emails", "Emails", 160},
                                          {"TipoHora_ext", "Tipo Hora", 70},
                                          {"PWP_AvisoHoras", "Qtde. Horas", 70},
                                          {"GrupoAdv_ext", "Grupo de Advogados", 130},
                                          {"Setor_ext", "Setor Custo Adv.", 130}});
    g->addWidget(grdUsuarios, 0, 0, 1, 2);

    auto* ed = new QWidget(tbsUsuarios);
    auto* f = new QGridLayout(ed);
    rgTipoUsuario = new GrupoOpcoes(QStringLiteral("rgPWP_Tipo"), QStringLiteral("Tipo Ação "),
                                    {{"rbAcesso", "Acesso"}, {"rbAviso", "Aviso"}, {"rbAvisoResp", "Aviso Resp."}, {"rbEnvioEmail", "Envio Email"}},
                                    {0, 1, 2, 3}, ed);
    rgTipoUsuario->liga(qryListarUsuarios, QStringLiteral("PWP_Tipo"));
    f->addWidget(rgTipoUsuario, 0, 0, 1, 3);
    // "Acesso" offers the users with an access area ("Todos" among them),
    // any other kind every user but "Todos"; only while dropped down.
    cbxUsuario = restrita(ed, "cbxPWP_Usuarios", qryListarUsuarios, QStringLiteral("PWP_Usuarios"), m_usuarios, QStringLiteral("Codigo"),
                          QStringLiteral("Nome"), [this](int linha) {
                              if (rgTipoUsuario->indice() == 0)
                                  return !m_usuarios->valueAt(linha, QStringLiteral("Ac_area")).toString().trimmed().isEmpty();
                              return m_usuarios->valueAt(linha, QStringLiteral("Codigo")).toString() != QLatin1String("Todos");
                          });
    const auto limpaUsu = [this](QWidget* pai, const char* nome, const QString& campo) {
        QPushButton* b = botao(pai, nome, QStringLiteral("Limpar"));
        ui::conecta(b, &QPushButton::clicked, this, [this, campo] {
            if (editavel(qryListarUsuarios)) qryListarUsuarios->setValue(campo, QVariant());
        });
        return b;
    };
    int r = 1;
    const auto item = [&](const QString& rotulo, QWidget* w, QWidget* b) {
        f->addWidget(new QLabel(rotulo, ed), r, 0);
        f->addWidget(w, r, 1);
        if (b) f->addWidget(b, r, 2);
        ++r;
    };
    item(QStringLiteral("Usuário "), cbxUsuario, limpaUsu(ed, "btnLimpaUsuario", QStringLiteral("PWP_Usuarios")));
    item(QStringLiteral("Grupo de Usuários"),
         consulta(ed, "cbxPWP_Grupo", qryListarUsuarios, QStringLiteral("PWP_Grupo"), m_gruposSeg, QStringLiteral("SecG_id"),
                  QStringLiteral("SecG_descricao")),
         limpaUsu(ed, "btnLimpaGrupo", QStringLiteral("PWP_Grupo")));
    item(QStringLiteral("Grupo de Advogados"),
         consulta(ed, "cbxGrupoAdv", qryListarUsuarios, QStringLiteral("GrupoAdv"), m_gruposAdv, QStringLiteral("Codigo"),
                  QStringLiteral("Descricao")),
         limpaUsu(ed, "btnLimpaGrupoAdv", QStringLiteral("GrupoAdv")));
    item(QStringLiteral("Setor de custo dos advogados"),
         consulta(ed, "cbxSetor", qryListarUsuarios, QStringLiteral("Setor"), m_setores, QStringLiteral("Codigo"), QStringLiteral("Descricao")),
         limpaUsu(ed, "btnLimpaSetorAdv", QStringLiteral("Setor")));

    pnlAviso = new QWidget(ed);
    pnlAviso->setObjectName(QStringLiteral("pnlAviso"));
    auto* la = new QGridLayout(pnlAviso);
    la->setContentsMargins(0, 0, 0, 0);
    QLineEdit* diasAviso = edita(pnlAviso, "edtPWP_AvisoDias", qryListarUsuarios, QStringLiteral("PWP_AvisoDias"));
    la->addWidget(new QLabel(QStringLiteral("Aviso(Dias):"), pnlAviso), 0, 0);
    la->addWidget(diasAviso, 0, 1);
    // While dropped down: active codes that are not for folders only.
    la->addWidget(restrita(pnlAviso, "cbxPWP_TipoMov", qryListarUsuarios, QStringLiteral("PWP_TipoMov"), m_codMov, QStringLiteral("Codigo"),
                           QStringLiteral("Descricao"),
                           [this](int linha) {
                               return textoValor(m_codMov, linha, "Status", {QStringLiteral("Ativo"), QStringLiteral("A")})
                                      && m_codMov->valueAt(linha, QStringLiteral("SomentePastas")).toInt() == 0;
                           }),
                  0, 2);
    la->addWidget(new QLabel(QStringLiteral("Aviso Horas:"), pnlAviso), 1, 0);
    la->addWidget(edita(pnlAviso, "edtPWP_AvisoHoras", qryListarUsuarios, QStringLiteral("PWP_AvisoHoras")), 1, 1);
    auto* tipoHora = new GrupoOpcoes(QStringLiteral("rgPWP_TipoHora"), QStringLiteral("Tipo de Horas"),
                                     {{"rbAvisoCorridas", "Corridas"}, {"rbAvisoUteis", "Úteis"}}, {0, 1}, pnlAviso);
    tipoHora->liga(qryListarUsuarios, QStringLiteral("PWP_TipoHora"));
    la->addWidget(tipoHora, 1, 2);
    la->addWidget(marca(pnlAviso, "chkAdvogadoSocio", QStringLiteral("Advogado sócio"), qryListarUsuarios, QStringLiteral("AdvogadoSocio")), 2, 0);
    la->addWidget(marca(pnlAviso, "chkEscritorioCorresp", QStringLiteral("Escritório correspondente"), qryListarUsuarios,
                        QStringLiteral("EscritorioCorresp")),
                  2, 1);
    la->addWidget(marca(pnlAviso, "chkUsuarioEntradaWorkflow", QStringLiteral("Usuário de entrada do workflow"), qryListarUsuarios,
                        QStringLiteral("UsuarioEntradaWorkflow")),
                  2, 2);
    f->addWidget(pnlAviso, r++, 0, 1, 3);
    // Days or hours: the last one given stays.
    ui::conecta(diasAviso, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (!editavel(qryListarUsuarios) || t.trimmed().isEmpty()) return;
        qryListarUsuarios->setValue(QStringLiteral("PWP_TipoHora"), QVariant());
        qryListarUsuarios->setValue(QStringLiteral("PWP_AvisoHoras"), QVariant());
    });
    ui::conecta(tipoHora, &GrupoOpcoes::escolhido, this, [this] {
        if (editavel(qryListarUsuarios)) qryListarUsuarios->setValue(QStringLiteral("PWP_AvisoDias"), QVariant());
    });

    pnlEmail = new QWidget(ed);
    pnlEmail->setObjectName(QStringLiteral("pnlEmail"));
    auto* le = new QGridLayout(pnlEmail);
    le->setContentsMargins(0, 0, 0, 0);
    le->addWidget(new QLabel(QStringLiteral("Emails Específicos (separar emails por ponto e vírgula(;) )"), pnlEmail), 0, 0);
    le->addWidget(edita(pnlEmail, "edtEmails", qryListarUsuarios, QStringLiteral("emails")), 1, 0);
    le->addWidget(marca(pnlEmail, "chkEmail_Responsavel", QStringLiteral("Email Responsável"), qryListarUsuarios,
                        QStringLiteral("email_responsavel")),
                  1, 1);
    f->addWidget(pnlEmail, r++, 0, 1, 3);
    pnlObs = new QWidget(ed);
    pnlObs->setObjectName(QStringLiteral("pnlObs"));
    auto* lo = new QVBoxLayout(pnlObs);
    lo->setContentsMargins(0, 0, 0, 0);
    lo->addWidget(new QLabel(QStringLiteral("Observação"), pnlObs));
    auto* obs = new QPlainTextEdit(pnlObs);
    obs->setObjectName(QStringLiteral("memObs"));
    obs->setMaximumHeight(60);
    db::bindMemo(obs, qryListarUsuarios, QStringLiteral("Obs"));
    lo->addWidget(obs);
    f->addWidget(pnlObs, r++, 0, 1, 3);
    g->addWidget(rolavel(ed), 1, 0);

    auto* bts = new QWidget(tbsUsuarios);
    bts->setMaximumWidth(140);
    auto* lb = new QVBoxLayout(bts);
    QPushButton* inserir = botao(bts, "btnInserirUsuario", QStringLiteral("Inserir"));
    QPushButton* editar = botao(bts, "btnEditarUsuario", QStringLiteral("&Editar"));
    QPushButton* gravar = botao(bts, "btnGravarUsuario", QStringLiteral("Gravar"));
    QPushButton* cancelar = botao(bts, "btnCancelarUsuario", QStringLiteral("Cancelar"));
    QPushButton* apagar = botao(bts, "btnApagarUsuario", QStringLiteral("Apagar"));
    for (QPushButton* b : {inserir, editar, gravar, cancelar, apagar}) lb->addWidget(b);
    lb->addStretch();
    g->addWidget(bts, 1, 1);
    g->setRowStretch(0, 1);
    ui::conecta(inserir, &QPushButton::clicked, this, [this] {
        if (qryListarUsuarios->isActive() && pwIdAtual() > 0) qryListarUsuarios->append();
    });
    ui::conecta(editar, &QPushButton::clicked, this, [this] {
        if (qryListarUsuarios->isActive() && !qryListarUsuarios->isEmpty()) qryListarUsuarios->edit();
    });
    ui::conecta(gravar, &QPushButton::clicked, this, [this] { btnGravarUsuarioClick(); });
    ui::conecta(cancelar, &QPushButton::clicked, this, [this] {
        try {
            qryListarUsuarios->cancel();
        } catch (const std::exception&) {
        }
    });
    ui::conecta(apagar, &QPushButton::clicked, this, [this] {
        if (!qryListarUsuarios->isActive() || qryListarUsuarios->isEmpty()) return;
        if (!ui::confirm(QStringLiteral("Deseja realmente excluir o usuário ?"), kAtencao, ui::PromptKind::Warning)) return;
        core::ApagaDataSet(*qryListarUsuarios, false);
        qryListarUsuarios->close();
        qryListarUsuarios->open();
    });
    ligaBotoes(qryListarUsuarios, {inserir, editar, apagar}, {gravar, cancelar}, [this] { ajustaUsuarios(); });
    connect(qryListarUsuarios, &RecordSet::currentChanged, this, [this] { ajustaUsuarios(); });
    ui::conecta(rgTipoUsuario, &GrupoOpcoes::escolhido, this, [this](int i) {
        // "Aviso" offers no "Todos os usuários".
        if (i == 1 && editavel(qryListarUsuarios)
            && qryListarUsuarios->value(QStringLiteral("PWP_Usuarios")).toString().toUpper() == QLatin1String("TODOS"))
            qryListarUsuarios->setValue(QStringLiteral("PWP_Usuarios"), QVariant());
        ajustaUsuarios();
    });
    pgcPadrao->addTab(tbsUsuarios, QStringLiteral("Usuários e Avisos"));
}

QComboBox* TFrm_Cadastro_WorkFlow_Pasta::listaEscritorios(QWidget* pai, const char* nome, const QString& campo)
{
    // While dropped down: active lawyers and, when the settings row filters
    // correspondents, only those (group "05" under Merrow).
    auto filtraCorrespondente = std::make_shared<bool>(false);
    auto* c = restrita(pai, nome, qryPadrao, campo, m_escritorios, QStringLiteral("Codigo"), QStringLiteral("Nome"),
                       [this, filtraCorrespondente](int linha) {
                           if (!textoValor(m_escritorios, linha, "Status", {QStringLiteral("Ativo")})) return false;
                           if (!*filtraCorrespondente) return true;
                           if (const QString grupo = GrupoCorrespondentesWorkflow(core::datamGer().instalacao()); !grupo.isEmpty())
                               return m_escritorios->valueAt(linha, QStringLiteral("GrupoAdv")).toString().trimmed() == grupo;
                           return m_escritorios->valueAt(linha, QStringLiteral("Correspondente")).toInt() != 0;
                       });
    c->setPreparo([filtraCorrespondente] {
        *filtraCorrespondente = core::database()
                                    .scalar(QStringLiteral("SELECT COALESCE(MAX(filtra_correspondente), 0) FROM Rirod_Default_"))
                                    .toInt() != 0;
    });
    return c;
}

void TFrm_Cadastro_WorkFlow_Pasta::ajustaUsuarios()
{
    const int tipo = rgTipoUsuario->indice();
    const bool pessoa = tipo == 0 || tipo == 1;
    for (const char* n : {"cbxPWP_Usuarios", "btnLimpaUsuario", "cbxPWP_Grupo", "btnLimpaGrupo", "cbxGrupoAdv", "btnLimpaGrupoAdv",
                          "cbxSetor", "btnLimpaSetorAdv"})
        if (QWidget* w = tbsUsuarios->findChild<QWidget*>(QLatin1String(n))) w->setEnabled(pessoa && qryListarUsuarios->isEditing());
    pnlAviso->setVisible(tipo == 1 || tipo == 2);
    pnlEmail->setVisible(tipo == 3);
    pnlObs->setVisible(tipo == 1);
}

void TFrm_Cadastro_WorkFlow_Pasta::btnGravarUsuarioClick()
{
    RecordSet& ds = *qryListarUsuarios;
    if (!ds.isEditing()) return;
    const bool usuario = !ds.value(QStringLiteral("PWP_Usuarios")).toString().trimmed().isEmpty();
    const bool grupo = !ds.fieldByName(QStringLiteral("PWP_Grupo")).isNull() && ds.value(QStringLiteral("PWP_Grupo")).toString() != QString();
    if (usuario && grupo) {
        ui::warning(QStringLiteral("Favor selecionar o usuário ou o grupo de usuário !"));
        return;
    }
    const int tipo = ds.value(QStringLiteral("PWP_Tipo")).toInt();
    if (tipo == 2 || tipo == 3) {
        ds.setValue(QStringLiteral("PWP_Usuarios"), QVariant());
        ds.setValue(QStringLiteral("PWP_Grupo"), QVariant());
    }
    ds.setValue(QStringLiteral("PWP_PW_ID"), pwIdAtual());
    core::DefineChaveGravacao(ds, QStringLiteral("PWP_ID"));
    core::GravaDataSet(ds, QStringLiteral("Rirod_Pastas_workflow_Perm"), true);
}

// ---------------------------------------------------------------- offered actions

void TFrm_Cadastro_WorkFlow_Pasta::criaAcoes()
{
    tbsAcoes = new QWidget;
    tbsAcoes->setObjectName(QStringLiteral("tbsAcoes"));
    qryMostrar = new RecordSet(this);
    qryMostrar->setObjectName(QStringLiteral("qryMostrar"));
    qryMostrar->setDatabase(core::database());
    qryMostrar->setSql(QStringLiteral("SELECT * FROM Rirod_pastas_workflow_Mostrar WHERE PWM_PW_ID = :PWM_PW_ID"));
    qryMostrar->setUpdateTable(QStringLiteral("Rirod_pastas_workflow_Mostrar"), {QStringLiteral("PWM_Id")});
    qryMostrar->addLookupField(QStringLiteral("Acao_ext"), db::ColumnType::Text, QStringLiteral("PWM_PW_ID_mostra"),
                               [this](const QVariant& k) -> QVariant {
                                   for (int r = 0; r < qryListaWorkFlowPasta->recordCount(); ++r)
                                       if (qryListaWorkFlowPasta->valueAt(r, QStringLiteral("PW_ID")) == k)
                                           return qryListaWorkFlowPasta->valueAt(r, QStringLiteral("PW_Descricao"));
                                   return {};
                               });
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

// ---------------------------------------------------------------- sub-statuses

void TFrm_Cadastro_WorkFlow_Pasta::criaSubStatus()
{
    tbsSubStatus = new QWidget;
    tbsSubStatus->setObjectName(QStringLiteral("tbsSubStatus"));
    qrySubStatus->addField(QStringLiteral("WSub_descricao"), db::ColumnType::Text, 30).setRequired().setDisplayLabel(QStringLiteral("Nome"));
    qrySubStatus->beforePost = [this](RecordSet& ds) {
        const QString novo = ds.value(QStringLiteral("WSub_descricao")).toString().trimmed();
        if (novo.isEmpty()) {
            ui::warning(QStringLiteral("Favor preencher a descrição !"));
            throw ui::Abort();
        }
        m_subAntigo.clear();
        m_subNovo.clear();
        if (ds.state() != db::DataSetState::Edit) return;
        const QString antigo = ds.fieldByName(QStringLiteral("WSub_descricao")).oldValue().toString();
        if (antigo == novo) return;
        db::Database d = core::database();
        if (d.scalar(QStringLiteral("SELECT COUNT(0) AS QTD FROM Rirod_pastas_Workflow_subStatus WHERE WSub_descricao = :subs"),
                     {{"subs", novo}})
                .toInt() > 0) {
            ui::warning(QStringLiteral("Já existe um substatus com esta descrição !"));
            throw ui::Abort();
        }
        if (usoSubStatusRenomear(d, antigo) > 0) {
            ui::warning(QStringLiteral("Esta descrição já está associada a um workflow de pastas ou em alguma configuração do workflow "
                                       "!\rNão é possível realizar esta alteração !"));
            throw ui::Abort();
        }
        m_subAntigo = antigo;
        m_subNovo = novo;
    };
    // The new name reaches the offered actions with the row, in its transaction.
    qrySubStatus->afterWrite = [this](RecordSet&) {
        if (m_subAntigo.isEmpty()) return;
        // Rewriting the folders and rules that carry the name may take a while.
        m_esperaSubStatus = true;
        ui::MostraMensagem(QStringLiteral("REALIZANDO MANUTENÇÃO NO STATUS, AGUARDE...."));
        db::Database d = core::database();
        propagaNomeSubStatus(d, m_subAntigo, m_subNovo);
    };

    auto* g = new QGridLayout(tbsSubStatus);
    ui_common::Grid* grdSubStatus = grade(tbsSubStatus, "grdSubStatus", qrySubStatus, {{"WSub_descricao", "Sub Status", 300}});
    g->addWidget(grdSubStatus, 0, 0, 2, 1);
    auto* f = new QWidget(tbsSubStatus);
    auto* lf = new QHBoxLayout(f);
    lf->addWidget(new QLabel(QStringLiteral("Sub Status"), f));
    QLineEdit* nome = edita(f, "edtWSub_descricao", qrySubStatus, QStringLiteral("WSub_descricao"));
    nome->setMaxLength(30);
    lf->addWidget(nome);
    g->addWidget(f, 0, 1, Qt::AlignTop);
    auto* bts = new QWidget(tbsSubStatus);
    auto* lb = new QHBoxLayout(bts);
    QPushButton* inserir = botao(bts, "btnInserirSubStatus", QStringLiteral("Inserir"));
    QPushButton* gravar = botao(bts, "btnGravarSubStatus", QStringLiteral("Gravar"));
    QPushButton* cancelar = botao(bts, "btnCancelarSubStatus", QStringLiteral("Cancelar"));
    QPushButton* apagar = botao(bts, "btnApagarSubStatus", QStringLiteral("Apagar"));
    for (QPushButton* b : {inserir, gravar, cancelar, apagar}) lb->addWidget(b);
    g->addWidget(bts, 1, 1, Qt::AlignTop);
    g->setColumnStretch(0, 1);
    g->setRowStretch(1, 1);
    ui::conecta(inserir, &QPushButton::clicked, this, [this] {
        if (qrySubStatus->isActive()) qrySubStatus->append();
    });
    ui::conecta(gravar, &QPushButton::clicked, this, [this] { gravarSubStatus(); });
    ui::conecta(cancelar, &QPushButton::clicked, this, [this] { qrySubStatus->cancel(); });
    ui::conecta(apagar, &QPushButton::clicked, this, [this] { apagarSubStatus(); });
    ligaBotoes(qrySubStatus, {inserir, apagar}, {gravar, cancelar});
    pgcPadrao->addTab(tbsSubStatus, QStringLiteral("Lista de Sub Status"));
}

void TFrm_Cadastro_WorkFlow_Pasta::gravarSubStatus()
{
    if (!qrySubStatus->isActive()) return;
    if (qrySubStatus->value(QStringLiteral("WSub_descricao")).toString().trimmed().isEmpty()) {
        ui::warning(QStringLiteral("Favor preencher a Descrição."));
        return;
    }
    if (!qrySubStatus->isEditing()) return;
    core::DefineChaveGravacao(*qrySubStatus, QStringLiteral("ID"));
    // The wait window a rename opened closes in every case.
    const auto fechaEspera = [this] {
        if (!m_esperaSubStatus) return;
        m_esperaSubStatus = false;
        ui::FechaMensagem(QStringLiteral("Fechando..."));
    };
    const bool ok = core::SalvaDataSet(*qrySubStatus, QStringLiteral("Rirod_pastas_Workflow_subStatus"), true,
                                       [this, fechaEspera](const std::exception& e) {
                                           fechaEspera();
                                           if (!m_subAntigo.isEmpty())
                                               ui::error(QStringLiteral("Erro ao alterar o substatus !\r") + ui::exceptionText(e));
                                           else
                                               ui::reportException(this, e);
                                       });
    fechaEspera();
    m_subAntigo.clear();
    m_subNovo.clear();
    if (!ok) throw ui::Abort();
    if (qryMostrar->isActive()) qryMostrar->refresh();
}

void TFrm_Cadastro_WorkFlow_Pasta::apagarSubStatus()
{
    if (!qrySubStatus->isActive() || qrySubStatus->isEmpty()) return;
    db::Database d = core::database();
    const QString aviso = avisoExclusaoSubStatus(d, qrySubStatus->value(QStringLiteral("WSub_descricao")).toString());
    if (!aviso.isEmpty()) {
        ui::warning(aviso);
        return;
    }
    if (!ui::confirm(QStringLiteral("Deseja realmente excluir o Sub_status ?"), kAtencao, ui::PromptKind::Warning)) return;
    core::ApagaDataSet(*qrySubStatus, false);
    qrySubStatus->close();
    qrySubStatus->open();
}

} // namespace lavrix::workflow
