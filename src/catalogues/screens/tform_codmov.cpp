#include "catalogues/screens/tform_codmov.h"
#include "catalogues/rules/ajustecatalogos.h"

#include "catalogues/screens/abavinculo.h"
#include "catalogues/screens/tfrm_workflow_contrato.h"
#include "catalogues/screens/tfrm_workflow_contrato_cad_regras.h"
#include "catalogues/screens/tfrm_vinculo_movimentacao_decisao.h"
#include "catalogues/rules/codmov_regras.h"
#include "catalogues/screens/tfrm_vinculo_movimentacao_setor.h"
#include "core/access/accesscodes.h"
#include "core/audit/audit.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/serviceregistry.h"
#include "core/services/modulotrabalhista.h"
#include "core/routines/safesave.h"
#include "core/routines/texto.h"
#include "core/routines/trocacodigo.h"
#include "core/session.h"
#include "platform/dataset/fieldlink.h"
#include "platform/db/dberror.h"
#include "platform/report/datasource.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "shell/reports/listagemcadastro.h"
#include "ui_common/acesso.h"
#include "ui_common/cadastro/botoesregistro.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/codetreemodel.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridexport.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/listarestrita.h"
#include "ui_common/pickers/tform_entrfin.h"
#include "ui_common/regrastela.h"
#include "ui_common/reports/relatorios.h"
#include "ui_common/screenregistry.h"
#include "platform/text/texthelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace lavrix::catalogues {

namespace {

using ::lavrix::text::s;

const QString kCodigoCodMov = QStringLiteral("Codigo");
constexpr int kTamanhoCodigo = 15;

// The columns the registry writes, text or number (the old-value comparison
// counts a NULL text as empty and a NULL number as 0).
struct ColunaCodMov {
    const char* nome;
    bool texto;
    bool comparada;
};
const ColunaCodMov kColunas[] = {
    {"Codigo", true, true},           {"Descricao", true, true},         {"Descricao_Ingles", true, true},
    {"TIPOMOV", true, true},          {"CM_Setor", true, true},          {"Status", true, true},
    {"MostraCli", false, true},       {"SomentePastas", false, true},    {"CredDeb", true, true},
    {"Indice_Correcao", true, true},  {"obriga_vlr_mov", false, true},   {"obriga_decisao", false, true},
    {"Prazo", false, true},           {"MovPrazo", true, true},          {"Prazo_Dia_Util", false, true},
    {"Prazo_Dia_Misto", false, true}, {"DataPrazo", false, true},        {"Prazo_Email", true, true},
    {"aviso_dias_antes", false, true}, {"Alter_Status_pastas", true, true}, {"Alter_Fase", true, true},
    {"Alter_Status_Processo", true, true}, {"Codigo_Instancia", true, true},
    {"Atualiza_Distribuicao_Vigilo", false, true}, {"UsaDistribucao", false, true}, {"AlertaGed", false, true},
    {"AlertaFT", false, true},        {"AlertaDebite", false, true},     {"AlertaObjeto", false, true},
    {"AlertaWorkFlow", false, true},  {"exibi_aba_trabalhista", false, true},
    {"Justificativa_Dispensa_Prazo", false, true}, {"RestricaoCumprimento", false, false},
    {"RestricaoDataPrazo", false, false}, {"NivelAcessoDataPrazo", true, true}, {"UsarOS", false, true},
    {"Prazo_Aceitar_Corresp", false, true}, {"Prazo_Cumprir_Corresp", false, true},
    {"formulario_id", true, false},   {"Codigo_TipoServico", true, true}, {"chaveSync", true, false},
};

// The row as it was read: every compared column's old value.
QString condicaoValoresAntigos()
{
    QStringList termos;
    for (const ColunaCodMov& c : kColunas) {
        if (!c.comparada) continue;
        const QString n = QString::fromLatin1(c.nome);
        const QString vazio = c.texto ? QStringLiteral("''") : QStringLiteral("0");
        termos << QStringLiteral("COALESCE(%1, %2) = COALESCE(:old_%3, %2)").arg(n, vazio, n.toLower());
    }
    return termos.join(QStringLiteral(" AND "));
}

QString comandoAtualiza()
{
    QStringList sets;
    for (const ColunaCodMov& c : kColunas) {
        const QString n = QString::fromLatin1(c.nome);
        if (n == kCodigoCodMov) continue; // a code changes only through the code change
        sets << QStringLiteral("%1 = :%2").arg(n, n.toLower());
    }
    return QStringLiteral("UPDATE Rirod_CodMov SET ") + sets.join(QStringLiteral(", ")) +
           QStringLiteral(" WHERE CM_Id = :old_cm_id AND ") + condicaoValoresAntigos();
}

QString comandoApaga()
{
    return QStringLiteral("DELETE FROM Rirod_CodMov WHERE CM_Id = :old_cm_id AND ") + condicaoValoresAntigos();
}

// Whether the row still holds the values it was read with (the statements
// above would otherwise touch no row and the change would be lost unseen).
bool linhaInalterada(const db::RecordSet& t)
{
    db::Params p{{QStringLiteral("old_cm_id"), t.fieldByName(QStringLiteral("CM_Id")).oldValue()}};
    for (const ColunaCodMov& c : kColunas) {
        if (!c.comparada) continue;
        const QString n = QString::fromLatin1(c.nome);
        p.insert(QStringLiteral("old_") + n.toLower(), t.fieldByName(n).oldValue());
    }
    db::Database base = t.database();
    if (base.scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_CodMov WHERE CM_Id = :old_cm_id AND ") + condicaoValoresAntigos(), p)
            .toInt() > 0)
        return true;
    ui::warning(QString::fromUtf8("Este registro foi alterado ou excluído por outro usuário. Pesquise novamente antes de alterá-lo."));
    return false;
}

QToolButton* botaoLimpaCodMov(QWidget* parent, const char* nome)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(QStringLiteral("X"));
    b->setToolTip(s("Limpar"));
    return b;
}

QWidget* comExtra(QWidget* campo, QWidget* extra)
{
    auto* w = new QWidget;
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(campo, 1);
    h->addWidget(extra);
    return w;
}

QString textoAuditoria(const QVariant& v) { return QLatin1Char('\'') + v.toString().left(20) + QLatin1Char('\''); }

bool igualAntigo(const QVariant& antigo, const QVariant& novo)
{
    return antigo.toString().trimmed() == novo.toString().trimmed();
}

} // namespace

TForm_CodMov::TForm_CodMov(QWidget* parent) : QWidget(parent)
{
    setObjectName(s("Form_CodMov"));
    setWindowTitle(s("Movimentação"));
    resize(1120, 760);

    qryCodMov = new db::RecordSet(core::database(), QString(), this);
    qryCodMov->setObjectName(s("qryCodMov"));
    qryCodMov->setUpdateTable(s("Rirod_CodMov"), {s("CM_Id")});
    qryCodMov->setUpdateSql(comandoAtualiza());
    qryCodMov->setDeleteSql(comandoApaga());
    qryCodMov->addField(kCodigoCodMov, db::ColumnType::Text, kTamanhoCodigo);
    qryCodMov->addCalculatedField(s("Grupo"), db::ColumnType::Text, [](const db::RecordView& r) {
        return core::GrupoPai(r.value(kCodigoCodMov).toString());
    }).setSize(kTamanhoCodigo);
    qryCodMov->addCalculatedField(s("Descricao_Ext"), db::ColumnType::Text, [](const db::RecordView& r) {
        return core::IndentaPorNivel(r.value(kCodigoCodMov).toString(), r.value(s("Descricao")).toString());
    });
    qryCodMov->addLookupField(s("Setor_ext"), db::ColumnType::Text, s("CM_Setor"), [this](const QVariant& setor) {
        return QVariant(nomeSetor(setor));
    });

    m_vinculoSetor = core::datamGer().LeParametroLogico(s("VinculoMovimentacaoSetor"));
    m_backOffice = core::datamGer().LeParametroLogico(s("BackOfficeDeProvidencia"));
    m_correcao = core::datamGer().LeParametroLogico(s("CorrecaoAutomatica"));

    auto* principal = new QVBoxLayout(this);
    auto* corpo = new QHBoxLayout;
    Pg_Principal = new QTabWidget(this);
    Pg_Principal->setObjectName(s("Pg_Principal"));
    Pg_Principal->addTab(montaPesquisa(), s("Pesquisa"));
    // The record panel scrolls, so the tree keeps its room below.
    auto* rolagem = new QScrollArea;
    rolagem->setObjectName(s("Tbs_Movimentacao"));
    rolagem->setWidgetResizable(true);
    rolagem->setFrameShape(QFrame::NoFrame);
    rolagem->setWidget(montaRegistro());
    Pg_Principal->addTab(rolagem, s("Movimentação"));
    m_abaTrabalhista = core::datamGer().LeParametroLogico(s("AbaTrabalhistaPastas"));
    Tbs_Trabalhista = montaTrabalhista();
    Pg_Principal->addTab(Tbs_Trabalhista, s("Trabalhista"));
    db::Database base = core::database();
    qryDecisao = new db::RecordSet(base,
                                   s("SELECT MD.id_mov_decisao, MD.cod_decisao, D.Descricao FROM Rirod_Mov_Decisao MD "
                                     "LEFT JOIN Rirod_Decisoes D ON D.Codigo = MD.cod_decisao "
                                     "WHERE MD.cod_movimentacao = :codigo ORDER BY MD.cod_decisao"),
                                   this);
    qryDecisao->setObjectName(s("qryDecisao"));
    qrySetor = new db::RecordSet(base,
                                 s("SELECT MS.id_mov_setor, MS.cod_setor, S.Descricao FROM Rirod_Mov_Setor MS "
                                   "LEFT JOIN Rirod_Setor S ON S.Codigo = MS.cod_setor "
                                   "WHERE MS.cod_movimentacao = :codigo ORDER BY MS.cod_setor"),
                                 this);
    qrySetor->setObjectName(s("qrySetor"));
    for (db::RecordSet* rs : {qryDecisao, qrySetor}) rs->setReadOnly(true);
    Pg_Principal->addTab(montaAbaVinculo("Tbs_Decisao", "Btn_Vinculo_Decisao", s("Vincular Movimentação com Decisão"),
                                         "Btn_Excluir_Decisao", "cxGridDecisao", qryDecisao,
                                         {{s("cod_decisao"), s("Código")}, {s("Descricao"), s("Descrição")}},
                                         s("id_mov_decisao"), s("Rirod_Mov_Decisao"), s("Movimentacao_Decisao")),
                         s("Decisão"));
    m_abaSetor = Pg_Principal->addTab(montaAbaVinculo("Tbs_Setor", "Btn_Vinculo_Setor", s("Vincular Setor de Custo com Movimentação"),
                                                      "Btn_Excluir_Setor", "cxGridSetor", qrySetor,
                                                      {{s("cod_setor"), s("Cod. Setor")}, {s("Descricao"), s("Descrição")}},
                                                      s("id_mov_setor"), s("Rirod_Mov_Setor"), s("Movimentacao_Setor")),
                                      s("Setor de Custo"));
    Pg_Principal->addTab(montaTextos(), s("Texto Padrão"));
    Pg_Principal->addTab(montaBloqueio(bloqueios[0], "Cumprir", s("Rirod_CodMov_GrupoSeg_BloqueiaCumprir"), s("BC_Id"),
                                       s("Bloq_Cumprir_Prazo"),
                                       s("Vincule nesta aba todos os grupos de segurança que não terão permissão para cumprir os "
                                         "prazos com esta movimentação")),
                         s("Bloqueio de cumprimento"));
    Pg_Principal->addTab(montaBloqueio(bloqueios[1], "Alterar", s("Rirod_CodMov_GrupoSeg_BloqueiaAlterar"), s("BA_Id"),
                                       s("Bloq_Alterar_Prazo"),
                                       s("Vincule nesta aba todos os grupos de segurança que não terão permissão para alterar a "
                                         "data do prazo com esta movimentação")),
                         s("Bloqueio de Alteração"));
    ui::conecta(Pg_Principal, &QTabWidget::currentChanged, this, [this](int i) {
        for (const AbaBloqueio& a : bloqueios)
            if (Pg_Principal->widget(i) == a.aba) ListaBloqueios();
    });

    cxDBTreeList1 = new ui_common::Grid(this, ui_common::Grid::Kind::TreeList);
    cxDBTreeList1->setObjectName(s("cxDBTreeList1"));
    // Leaving a code with unsaved labour marks asks first.
    cxDBTreeList1->view()->installEventFilter(this);
    cxDBTreeList1->view()->viewport()->installEventFilter(this);
    auto* divisor = new QSplitter(Qt::Vertical, this);
    divisor->addWidget(Pg_Principal);
    divisor->addWidget(cxDBTreeList1);
    divisor->setStretchFactor(1, 1);
    divisor->setSizes({440, 300});
    corpo->addWidget(divisor, 1);

    auto* painel = new QVBoxLayout;
    QPushButton* btnRelatorio = ui_common::botao(this, "btnRelatorio", s("Imprimir"));
    btnRelatorio->setToolTip(s("Imprime relatório"));
    BtOk = ui_common::botao(this, "BtOk", s("&OK"));
    BtOk->setToolTip(s("Grava e Sai"));
    BTcancel = ui_common::botao(this, "BTcancel", s("&Cancelar"));
    BTgrava = ui_common::botao(this, "BTgrava", s("&Gravar"));
    QPushButton* BtInsere = ui_common::botao(this, "BtInsere", s("&Inserir"));
    Btapaga = ui_common::botao(this, "Btapaga", s("&Apagar"));
    chkFrenteVerso = new QCheckBox(s("Imprime Frente/Verso?"), this);
    chkFrenteVerso->setObjectName(s("chkFrenteVerso"));
    btnWorkflow = ui_common::botao(this, "btnWorkflow", s("&Workflow"));
    btnWorkflow->setToolTip(s("Workflow de Movimentação"));
    btnWorkflow->setEnabled(false);
    QPushButton* Btn_Trocar_Codigo = ui_common::botao(this, "Btn_Trocar_Codigo", s("Trocar Código Mov."));
    QPushButton* btnExportar = ui_common::botao(this, "btnExportar", s("Exportar para Excel"));
    for (QWidget* w : std::initializer_list<QWidget*>{btnRelatorio, BtOk, BTcancel, BTgrava, BtInsere, Btapaga, chkFrenteVerso,
                                                      btnWorkflow, Btn_Trocar_Codigo, btnExportar})
        painel->addWidget(w);
    painel->addStretch();
    for (QPushButton* b : {btnRelatorio, BtOk, BTcancel, BTgrava, BtInsere, Btapaga, btnWorkflow, Btn_Trocar_Codigo, btnExportar})
        b->setAutoDefault(false);
    corpo->addLayout(painel);
    principal->addLayout(corpo, 1);
    lblTotal = new QLabel(this);
    lblTotal->setObjectName(s("lblTotal"));
    principal->addWidget(lblTotal);

    ui::conecta(btnRelatorio, &QPushButton::clicked, this, [this] {
        std::unique_ptr<report::BandedReport> r = relatorio();
        if (r) ui_common::ExibeRelatorio(*r, s("RELATÓRIO DE CADASTRO DE MOVIMENTAÇÃO"));
    });
    ui::conecta(BtOk, &QPushButton::clicked, this, [this] { BtOkClick(); });
    ui::conecta(BTcancel, &QPushButton::clicked, this, [this] { BTcancelClick(); });
    ui::conecta(BTgrava, &QPushButton::clicked, this, [this] { BTgravaClick(); });
    ui::conecta(BtInsere, &QPushButton::clicked, this, [this] { BtInsereClick(); });
    ui::conecta(Btapaga, &QPushButton::clicked, this, [this] { BtapagaClick(); });
    ui::conecta(btnWorkflow, &QPushButton::clicked, this, [this] { btnWorkflowClick(); });
    ui::conecta(Btn_Trocar_Codigo, &QPushButton::clicked, this, [this] { Btn_Trocar_CodigoClick(); });
    ui::conecta(btnExportar, &QPushButton::clicked, this, [this] { btnExportarClick(); });
    ui::conecta(qryCodMov, &db::RecordSet::stateChanged, this, [this](db::DataSetState e) { ajustaEstado(e); });
    ui::conecta(qryCodMov, &db::RecordSet::currentChanged, this, [this] { AtualizarRegistros(); });

    // Where the installation locks the deadline, executions and sector parts.
    if (AjusteCatalogosDe(core::datamGer().instalacao()).travaRegrasCodigo)
        for (QWidget* w : QList<QWidget*>{gbPrazo, gbExecucoes} + m_setorRegistro) w->setEnabled(false);
    SpeedButton3Click();
    ui_common::AplicaRegrasTela(this);
}

TForm_CodMov::~TForm_CodMov()
{
    if (qryCodMov->isEditing()) qryCodMov->cancel();
    qryCodMov->close();
}

QString TForm_CodMov::nomeSetor(const QVariant& setor) const
{
    const db::RecordSet* setores = core::datamGer().lookup(s("TSetor"));
    return setores ? db::lookupValue(*setores, kCodigoCodMov, setor, s("Descricao")).toString() : QString();
}

QWidget* TForm_CodMov::montaPesquisa()
{
    auto* aba = new QWidget;
    aba->setObjectName(s("Tbs_Pesquisa"));
    auto* form = new QFormLayout(aba);
    edtPesqCodigo = new QLineEdit(aba);
    edtPesqCodigo->setObjectName(s("edtPesqCodigo"));
    edtPesqDescricao = new QLineEdit(aba);
    edtPesqDescricao->setObjectName(s("edtPesqDescricao"));
    edtPesqSetor = new QLineEdit(aba);
    edtPesqSetor->setObjectName(s("edtPesqSetor"));
    cbxPesqTipo = new QComboBox(aba);
    cbxPesqTipo->setObjectName(s("cbxPesqTipo"));
    cbxPesqTipo->addItems({s("Vazio"), s("Decisao"), s("Depósito"), s("Financeiro"), s("Garantia"), s("Penhora"),
                           s("Publicação"), s("Todas")});
    cbxPesqTipo->setCurrentIndex(cbxPesqTipo->count() - 1);
    chkFormulario = new QCheckBox(s("Listar somente movimentações com formulário de cumprimento vinculado"), aba);
    chkFormulario->setObjectName(s("chkFormulario"));
    cbxOrdena = new QComboBox(aba);
    cbxOrdena->setObjectName(s("cbxOrdena"));
    cbxOrdena->addItems({s("Código"), s("Descrição"), s("Setor")});
    auto* procura = ui_common::botao(aba, "SpeedButton3", s("&Procurar"));
    procura->setAutoDefault(false);
    form->addRow(s("Código:"), edtPesqCodigo);
    form->addRow(s("Descrição que contenha"), edtPesqDescricao);
    // The cost-sector picker fills the sector filter.
    auto* escolheSetor = new QToolButton(aba);
    escolheSetor->setObjectName(s("btnPesqSetor"));
    escolheSetor->setText(QStringLiteral("..."));
    escolheSetor->setToolTip(s("Escolher o setor de custo"));
    ui::conecta(escolheSetor, &QToolButton::clicked, this,
                [this] { edtPesqSetor->setText(ui_common::Form_entrFin().IniciaSet(edtPesqSetor->text())); });
    form->addRow(s("Setor de Custo"), comExtra(edtPesqSetor, escolheSetor));
    form->addRow(s(" Tipo de Movimentação "), cbxPesqTipo);
    form->addRow(QString(), chkFormulario);
    form->addRow(s("Listar por..."), cbxOrdena);
    form->addRow(QString(), procura);
    ui::conecta(procura, &QPushButton::clicked, this, [this] { SpeedButton3Click(); });
    return aba;
}

QWidget* TForm_CodMov::montaRegistro()
{
    db::RecordSet* t = qryCodMov;
    auto* aba = new QWidget;
    aba->setObjectName(s("pnlMovimentacao"));
    auto* v = new QVBoxLayout(aba);
    auto* topo = new QHBoxLayout;
    auto* f1 = new QFormLayout;
    auto* f2 = new QFormLayout;
    topo->addLayout(f1, 1);
    topo->addLayout(f2, 1);
    v->addLayout(topo);

    auto edit = [&](const char* nome, const QString& campo, int tamanho) {
        auto* e = new QLineEdit(aba);
        e->setObjectName(QString::fromLatin1(nome));
        e->setMaxLength(tamanho);
        db::bindEdit(e, t, campo);
        return e;
    };
    auto check = [&](QWidget* pai, const char* nome, const QString& texto, const QString& campo) {
        auto* c = new QCheckBox(texto, pai);
        c->setObjectName(QString::fromLatin1(nome));
        db::bindCheckBox(c, t, campo, 1, 0);
        return c;
    };
    auto combo = [&](QWidget* pai, const char* nome, const QStringList& itens, const QString& campo) {
        auto* c = new QComboBox(pai);
        c->setObjectName(QString::fromLatin1(nome));
        c->addItems(itens);
        db::bindComboBox(c, t, campo);
        return c;
    };
    auto limpar = [&](QWidget* pai, const char* nome, const QString& campo) {
        QToolButton* b = botaoLimpaCodMov(pai, nome);
        ui::conecta(b, &QToolButton::clicked, this, [this, campo] { limpa(campo); });
        return b;
    };

    edtCodigo = edit("edtCodigo", kCodigoCodMov, kTamanhoCodigo);
    f1->addRow(s("Código"), edtCodigo);
    f1->addRow(s("Descrição"), edit("edtDescricao", s("Descricao"), 70));
    f1->addRow(s("Tipo de Movimentação"),
               combo(aba, "cbxTipoMov", {QString(), s("Decisao"), s("Depósito"), s("Financeiro"), s("Garantia"), s("Penhora"),
                                         s("Publicação")},
                     s("TIPOMOV")));
    auto* cbSetor = new QComboBox(aba);
    cbSetor->setObjectName(s("cbSetor"));
    db::bindLookupCombo(cbSetor, t, s("CM_Setor"), core::datamGer().lookup(s("TSetor")), kCodigoCodMov, s("Descricao"));
    auto* rotuloSetor = new QLabel(s("Setor de Custo"));
    auto* linhaSetor = comExtra(cbSetor, limpar(aba, "btnLimpaSetor", s("CM_Setor")));
    f1->addRow(rotuloSetor, linhaSetor);
    m_setorRegistro = {rotuloSetor, linhaSetor};
    f1->addRow(s("Descrição Inglês"), edit("edtDescricaoIngles", s("Descricao_Ingles"), 100));
    f2->addRow(s("Status"), combo(aba, "cbxStatus", {s("Ativo"), s("Inativo")}, s("Status")));
    auto* rotuloIndice = new QLabel(s("Índice correção"));
    auto* linhaIndice = comExtra(edit("edtIndice", s("Indice_Correcao"), 5), limpar(aba, "btnLimpaIndice", s("Indice_Correcao")));
    f2->addRow(rotuloIndice, linhaIndice);
    m_indice = {rotuloIndice, linhaIndice};
    f2->addRow(QString(), check(aba, "chkMostraCli", s("Mostrar ao Cliente?"), s("MostraCli")));
    f2->addRow(QString(), check(aba, "chkSomentePastas", s("Exibir apenas em Pastas"), s("SomentePastas")));
    f2->addRow(QString(), check(aba, "chkObrigaValor", s("Obrigar o preenchimento do valor da movimentação"), s("obriga_vlr_mov")));
    f2->addRow(QString(), check(aba, "chkObrigaDecisao", s("Obrigar preenchimento da decisão"), s("obriga_decisao")));
    auto* cbNatureza = new QComboBox(aba);
    cbNatureza->setObjectName(s("cbxNatureza"));
    cbNatureza->addItem(QString(), QString());
    cbNatureza->addItem(s("Crédito"), s("C"));
    cbNatureza->addItem(s("Débito"), s("D"));
    db::bindComboBox(cbNatureza, t, s("CredDeb"));
    f2->addRow(s("Natureza dos valores "), cbNatureza);

    // The automatic deadline.
    auto* prazo = new QGroupBox(s("Prazo Automático"), aba);
    prazo->setObjectName(s("gbPrazo"));
    gbPrazo = prazo;
    auto* fp = new QFormLayout(prazo);
    auto* edtPrazo = new QLineEdit(prazo);
    edtPrazo->setObjectName(s("edtPrazo"));
    db::bindEdit(edtPrazo, t, s("Prazo"));
    fp->addRow(s("Prazo"), edtPrazo);
    // Lists behind the record: every code (by description), the phases and
    // the instances.
    auto lista = [this](const char* nome, const char* sql) {
        auto* rs = new db::RecordSet(core::database(), QString::fromUtf8(sql), this);
        rs->setObjectName(QString::fromLatin1(nome));
        rs->setReadOnly(true);
        rs->open();
        return rs;
    };
    db::RecordSet* qryMovPrazo = lista("qryMovPrazo", "SELECT Codigo, Descricao FROM Rirod_CodMov ORDER BY Descricao");
    db::RecordSet* qryFase = lista("qryFase", "SELECT Codigo, Descricao FROM Rirod_FaseP ORDER BY Descricao");
    db::RecordSet* qryInstancia = lista("qryInstancia", "SELECT Codigo, Descicao, nivel FROM Rirod_Instancia ORDER BY Descicao");
    m_listas = {qryMovPrazo, qryFase, qryInstancia};
    auto* edtMovPrazo = new QComboBox(prazo);
    edtMovPrazo->setObjectName(s("cbMovPrazo"));
    db::bindLookupCombo(edtMovPrazo, t, s("MovPrazo"), qryMovPrazo, kCodigoCodMov, s("Descricao"));
    fp->addRow(s("Movimentação"), comExtra(edtMovPrazo, limpar(prazo, "btnLimpaMovPrazo", s("MovPrazo"))));
    chkDiaUtil = check(prazo, "chkDiaUtil", s("Prazo (Dia útil)"), s("Prazo_Dia_Util"));
    chkDiaMisto = check(prazo, "chkDiaMisto", s("Prazo (Dia misto)"), s("Prazo_Dia_Misto"));
    auto* dias = new QHBoxLayout;
    dias->addWidget(chkDiaUtil);
    dias->addWidget(chkDiaMisto);
    fp->addRow(dias);
    auto* cbData = new QComboBox(prazo);
    cbData->setObjectName(s("cbxDataPrazo"));
    cbData->addItem(s("Data de Inserção"), 0);
    cbData->addItem(s("Data da Movimentação"), 1);
    db::bindComboBox(cbData, t, s("DataPrazo"));
    auto* ajudaData = new QToolButton(prazo);
    ajudaData->setObjectName(s("btnAjudaDataPrazo"));
    ajudaData->setText(QStringLiteral("?"));
    fp->addRow(s("Data do Prazo"), comExtra(cbData, ajudaData));
    // Dropped down, the lists offer only active lawyers and service types;
    // closed, they show whatever the code holds.
    auto* cbResp = new ui_common::ListaRestrita(prazo);
    cbResp->setObjectName(s("cbResponsavel"));
    db::RecordSet* advogados = core::datamGer().lookup(s("TAdvogado"));
    db::bindLookupCombo(cbResp, t, s("Prazo_Email"), advogados, kCodigoCodMov, s("Nome"));
    cbResp->setFiltro([cbResp, advogados](int i) {
        return db::lookupValue(*advogados, kCodigoCodMov, cbResp->itemData(i), s("Status")).toString() == QLatin1String("Ativo");
    });
    fp->addRow(s("Responsável (vazio para o responsável pela pasta)"),
               comExtra(cbResp, limpar(prazo, "btnLimpaResponsavel", s("Prazo_Email"))));
    auto* edtAviso = new QLineEdit(prazo);
    edtAviso->setObjectName(s("edtAvisoDias"));
    db::bindEdit(edtAviso, t, s("aviso_dias_antes"));
    fp->addRow(s("Aviso dias antes"), edtAviso);
    v->addWidget(prazo);

    auto* servico = new QGroupBox(s("Tipo de Serviço ( FT ) Padrão"), aba);
    auto* hs = new QHBoxLayout(servico);
    auto* cbServico = new ui_common::ListaRestrita(servico);
    cbServico->setObjectName(s("cbTipoServico"));
    db::RecordSet* servicos = core::datamGer().lookup(s("Tcodigo"));
    db::bindLookupCombo(cbServico, t, s("Codigo_TipoServico"), servicos, kCodigoCodMov, s("Descricao"));
    cbServico->setFiltro([cbServico, servicos](int i) {
        return db::lookupValue(*servicos, kCodigoCodMov, cbServico->itemData(i), s("Ativo")).toInt() == 1;
    });
    hs->addWidget(comExtra(cbServico, limpar(servico, "btnLimpaTipoServico", s("Codigo_TipoServico"))));
    v->addWidget(servico);

    auto* interno = new QTabWidget(aba);
    interno->setObjectName(s("pgcRegras"));
    auto* alertas = new QWidget;
    auto* va = new QVBoxLayout(alertas);
    va->addWidget(check(alertas, "chkAlertaGed", s("Lançamento de GED na inserção da movimentação"), s("AlertaGed")));
    va->addWidget(check(alertas, "chkAlertaFT", s("Lançamento de Ficha Tempo na inserção da movimentação"), s("AlertaFT")));
    va->addWidget(check(alertas, "chkAlertaDebite", s("Lançamento de Debite na inserção da movimentação"), s("AlertaDebite")));
    va->addWidget(check(alertas, "chkAlertaObjeto", s("Inserção de Objeto na inserção da movimentação"), s("AlertaObjeto")));
    va->addWidget(check(alertas, "chkAlertaWorkFlow", s("WorkFlow ao inserir movimentação"), s("AlertaWorkFlow")));
    va->addWidget(check(alertas, "chkUsaDistribuicao", s("Apresentar na distribuição"), s("UsaDistribucao")));
    va->addWidget(check(alertas, "chkJustificativa", s("Exige justificativa na Dispensa de Prazos"), s("Justificativa_Dispensa_Prazo")));
    va->addWidget(check(alertas, "chkRestricaoCumprimento", s("Usuários P4 ou inferiores não cumprem prazos com essa ação"),
                        s("RestricaoCumprimento")));
    chkRestricaoData = check(alertas, "chkRestricaoData",
                             s("Alguns usuários não alteram data de prazo com essa ação. Nível de acesso permitido: "),
                             s("RestricaoDataPrazo"));
    edtNivelAcesso = edit("edtNivelAcesso", s("NivelAcessoDataPrazo"), 50);
    edtNivelAcesso->setEnabled(false);
    va->addWidget(comExtra(chkRestricaoData, edtNivelAcesso));
    va->addStretch();
    interno->addTab(alertas, s("Alertas"));

    auto* execucoes = new QWidget;
    gbExecucoes = execucoes;
    auto* fe = new QFormLayout(execucoes);
    QStringList status{QString(), s("Ativa"), s("Inativa")};
    if (!(core::datamGer().sistemaAberto() && core::datamGer().sistemaLogico(s("Status"))))
        status << s("Desaparecida") << s("Emprestada") << s("Especial") << s("Devolvida Cli.") << s("Documentos");
    status << AjusteCatalogosDe(core::datamGer().instalacao()).statusPastaExtras;
    fe->addRow(s("Status da Pasta"), comExtra(combo(execucoes, "cbxStatusPasta", status, s("Alter_Status_pastas")),
                                             limpar(execucoes, "btnLimpaStatusPasta", s("Alter_Status_pastas"))));
    auto* edtFase = new QComboBox(execucoes);
    edtFase->setObjectName(s("cbFase"));
    db::bindLookupCombo(edtFase, t, s("Alter_Fase"), qryFase, kCodigoCodMov, s("Descricao"));
    fe->addRow(s("Fase"), comExtra(edtFase, limpar(execucoes, "btnLimpaFase", s("Alter_Fase"))));
    fe->addRow(s("Status Processo"),
               comExtra(combo(execucoes, "cbxStatusProcesso", {QString(), s("Não aplicável"), s("Ativo"), s("Suspenso"), s("Encerrado")},
                              s("Alter_Status_Processo")),
                        limpar(execucoes, "btnLimpaStatusProcesso", s("Alter_Status_Processo"))));
    interno->addTab(execucoes, s("Execuções"));

    auto* inserir = new QWidget;
    auto* fi = new QFormLayout(inserir);
    auto* edtInstancia = new QComboBox(inserir);
    edtInstancia->setObjectName(s("cbInstancia"));
    db::bindLookupCombo(edtInstancia, t, s("Codigo_Instancia"), qryInstancia, kCodigoCodMov, s("Descicao"));
    auto* ajudaInstancia = new QToolButton(inserir);
    ajudaInstancia->setObjectName(s("btnAjudaInstancia"));
    ajudaInstancia->setText(QStringLiteral("?"));
    fi->addRow(s("Instância"), comExtra(edtInstancia, ajudaInstancia));
    auto* ajudaVigilo = new QToolButton(inserir);
    ajudaVigilo->setObjectName(s("btnAjudaVigilo"));
    ajudaVigilo->setText(QStringLiteral("?"));
    fi->addRow(QString(), comExtra(check(inserir, "chkVigilo", s("Atualizar informações pelo Vigilo"), s("Atualiza_Distribuicao_Vigilo")),
                                   ajudaVigilo));
    interno->addTab(inserir, s("Inserir"));

    auto* providencia = new QWidget;
    auto* vp = new QVBoxLayout(providencia);
    vp->addWidget(check(providencia, "chkUsarOS", s("Usar no sistema de OS/Providência"), s("UsarOS")));
    auto* formulario = new QGroupBox(s("Formulário Cumprimento(Lavweb)"), providencia);
    gbFormulario = formulario;
    auto* hf = new QHBoxLayout(formulario);
    auto* edtFormulario = new QLineEdit(formulario);
    edtFormulario->setObjectName(s("edtFormulario"));
    edtFormulario->setMaxLength(40);
    db::bindEdit(edtFormulario, t, s("formulario_id"));
    hf->addWidget(comExtra(edtFormulario, limpar(formulario, "btnLimpaFormulario", s("formulario_id"))));
    formulario->setVisible(m_backOffice);
    vp->addWidget(formulario);
    auto* corresp = new QGroupBox(s("Prazos do Correspondente "), providencia);
    auto* fc = new QFormLayout(corresp);
    auto* edtAceitar = new QLineEdit(corresp);
    edtAceitar->setObjectName(s("edtAceitar"));
    db::bindEdit(edtAceitar, t, s("Prazo_Aceitar_Corresp"));
    fc->addRow(s("Aceitar em"), comExtra(edtAceitar, new QLabel(s("horas úteis"))));
    auto* edtCumprir = new QLineEdit(corresp);
    edtCumprir->setObjectName(s("edtCumprir"));
    db::bindEdit(edtCumprir, t, s("Prazo_Cumprir_Corresp"));
    fc->addRow(s("Cumprir em"), comExtra(edtCumprir, new QLabel(s("dias úteis"))));
    vp->addWidget(corresp);
    vp->addStretch();
    interno->addTab(providencia, s("Providência \\ Correspondente"));
    v->addWidget(interno, 1);

    // The two ways of counting the days exclude each other.
    ui::conecta(chkDiaUtil, &QCheckBox::toggled, this, [this](bool on) {
        if (on && chkDiaMisto->isChecked()) chkDiaMisto->setChecked(false);
        chkDiaMisto->setEnabled(!on);
    });
    ui::conecta(chkDiaMisto, &QCheckBox::toggled, this, [this](bool on) {
        if (on && chkDiaUtil->isChecked()) chkDiaUtil->setChecked(false);
        chkDiaUtil->setEnabled(!on);
    });
    ui::conecta(chkRestricaoData, &QCheckBox::toggled, this, [this](bool on) {
        edtNivelAcesso->setEnabled(on);
        if (!on && qryCodMov->isEditing() && !qryCodMov->value(s("NivelAcessoDataPrazo")).toString().isEmpty())
            qryCodMov->setValue(s("NivelAcessoDataPrazo"), QVariant());
    });
    ui::conecta(edtNivelAcesso, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (t != t.toUpper()) edtNivelAcesso->setText(t.toUpper());
    });
    ui::conecta(edtCodigo, &QLineEdit::editingFinished, this, [this] {
        if (qryCodMov->state() == db::DataSetState::Insert) grupoCadastrado();
    });
    ui::conecta(ajudaInstancia, &QToolButton::clicked, this, [] {
        ui::information(s("O sistema só vai inserir uma nova distribuição, se a instância não estiver cadastrada."));
    });
    ui::conecta(ajudaVigilo, &QToolButton::clicked, this, [] {
        ui::information(s("Se uma nova instância for inserida por essa regra e essa opção estiver selecionada,\r o Vigilo vai "
                          "consultar a capa do processo e atualizar na distribuição, essa atualização pode demorar até 72 "
                          "horas.\r\rObs: as configurações do Vigilo devem estar ativas."));
    });
    ui::conecta(ajudaData, &QToolButton::clicked, this, [] {
        ui::information(s("Atenção! \rPara prazos automáticos gerados a partir de movimentações, cuja data seja baseada na "
                          "\rdata da movimentação, a data de inserção do prazo será igual à data da movimentação."));
    });
    return aba;
}

void TForm_CodMov::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_preparado) return;
    m_preparado = true;
    // Inside the main window's area the sub-window tells when it is active again.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        ui::conecta(sub, &QMdiSubWindow::windowStateChanged, this, [this](Qt::WindowStates antes, Qt::WindowStates agora) {
            if (agora.testFlag(Qt::WindowActive) && !antes.testFlag(Qt::WindowActive)) Reativa();
        });
    ui::executa(this, [this] { FormShow(); });
}

void TForm_CodMov::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isWindow() && isActiveWindow() && m_preparado)
        ui::executa(this, [this] { Reativa(); });
}

void TForm_CodMov::Reativa()
{
    // Lawyers and codes may have changed elsewhere meanwhile.
    if (db::RecordSet* adv = core::datamGer().lookup(s("TAdvogado"))) adv->refresh();
    if (qryCodMov->state() != db::DataSetState::Browse || qryTextos->isEditing()) return;
    for (db::RecordSet* rs : std::as_const(m_listas)) {
        rs->close();
        rs->open();
    }
    if (qryCodMov->isActive()) qryCodMov->refresh();
}

void TForm_CodMov::FormShow()
{
    if (db::RecordSet* adv = core::datamGer().lookup(s("TAdvogado"))) adv->refresh();
    ui_common::Grid* arvore = cxDBTreeList1;
    // Bound once the search has given the record set its columns.
    ui_common::bindKeyParentTree(arvore, qryCodMov, kCodigoCodMov, s("Grupo"));
    const QList<ui_common::ColunaGrid> visiveis = {{kCodigoCodMov, s("Código"), 100},     {s("Descricao_Ext"), s("Descrição"), 300},
                                                   {s("TIPOMOV"), s("Tipo"), 100},  {s("Setor_ext"), s("Setor"), 150},
                                                   {s("UsarOS"), s("Usar OS"), 60}, {s("Status"), s("Status"), 70}};
    for (int i = 0; i < arvore->columnCount(); ++i) arvore->setColumnVisible(i, false);
    int pos = 0;
    for (const ui_common::ColunaGrid& c : visiveis) {
        // The field as the engine spells it (PostgreSQL answers in lower case).
        const db::Field* f = qryCodMov->findField(c.campo);
        const int i = f ? arvore->columnByField(f->name()) : -1;
        if (i < 0) continue;
        arvore->updateColumn(i, [&c](ui_common::GridColumn& g) {
            g.caption = c.titulo;
            g.width = c.largura;
            if (c.campo == QLatin1String("UsarOS")) {
                g.type = ui_common::ValueType::Boolean;
                g.typeSet = true;
                g.alignment = QStringLiteral("C");
            }
        });
        arvore->setColumnVisible(i, !(m_vinculoSetor && c.campo == s("Setor_ext")));
        arvore->setColumnWidth(i, c.largura);
        arvore->moveColumn(i, pos++);
    }
    if (m_vinculoSetor)
        for (QWidget* w : m_setorRegistro) w->setVisible(false);
    Pg_Principal->setTabVisible(m_abaSetor, m_vinculoSetor);
    for (QWidget* w : m_indice) w->setVisible(m_correcao);
    ui_common::ConfiguraTreeList(arvore);
    ui_common::RestauraLayoutTreeList(this, arvore);
    Pg_Principal->setCurrentIndex(0);
    ajustaEstado(qryCodMov->state());
}

void TForm_CodMov::closeEvent(QCloseEvent* event)
{
    ui_common::GravaLayoutTreeList(this, cxDBTreeList1);
    QWidget::closeEvent(event);
}

void TForm_CodMov::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !qobject_cast<QPlainTextEdit*>(focusWidget())) {
        focusNextChild();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TForm_CodMov::SpeedButton3Click()
{
    if (!PodeDeixarCodigo()) return;
    db::RecordSet& t = *qryCodMov;
    QString sql = s("SELECT MV.* FROM Rirod_CodMov MV WHERE 1 = 1 ");
    t.clearParams();
    if (!edtPesqCodigo->text().isEmpty()) {
        sql += s(" AND MV.Codigo LIKE :codigo");
        t.setParam(s("codigo"), edtPesqCodigo->text() + QLatin1Char('%'));
    }
    if (!edtPesqDescricao->text().isEmpty()) {
        sql += s(" AND MV.Descricao LIKE :descricao");
        t.setParam(s("descricao"), QLatin1Char('%') + edtPesqDescricao->text() + QLatin1Char('%'));
    }
    if (!edtPesqSetor->text().isEmpty()) {
        sql += m_vinculoSetor ? s(" AND MV.Codigo IN (SELECT DISTINCT cod_movimentacao FROM Rirod_Mov_Setor WHERE cod_setor LIKE :setor)")
                              : s(" AND MV.CM_Setor LIKE :setor");
        t.setParam(s("setor"), edtPesqSetor->text() + QLatin1Char('%'));
    }
    const int tipo = cbxPesqTipo->currentIndex();
    if (tipo == 0) {
        sql += s(" AND (MV.TIPOMOV = '' OR MV.TIPOMOV IS NULL)");
    } else if (tipo > 0 && tipo < cbxPesqTipo->count() - 1) {
        sql += s(" AND (MV.TIPOMOV = :tipo)");
        t.setParam(s("tipo"), cbxPesqTipo->currentText());
    }
    if (chkFormulario->isChecked()) sql += s(" AND MV.formulario_id IS NOT NULL");
    static const char* const ordens[] = {" ORDER BY MV.Codigo", " ORDER BY MV.Descricao", " ORDER BY MV.CM_Setor"};
    sql += s(ordens[std::clamp(cbxOrdena->currentIndex(), 0, 2)]);
    if (t.isEditing()) t.cancel();
    t.close();
    t.setSql(sql);
    t.open();
    lblTotal->setText(QString::number(t.recordCount()) + s(" registro(s)"));
    AtualizarRegistros();
}

QWidget* TForm_CodMov::montaAbaVinculo(const char* nomeAba, const char* vincular, const QString& textoVincular,
                                       const char* excluir, const char* grade, db::RecordSet* rs,
                                       const QList<QPair<QString, QString>>& colunas, const QString& chave,
                                       const QString& tabela, const QString& modo)
{
    QList<ui_common::ColunaGrid> cols;
    for (const auto& [campo, titulo] : colunas) cols.append({campo, titulo, campo == s("Descricao") ? 400 : 120});
    cols.append({chave, chave, 60}); // the key of the deletes, not shown
    const auto relista = [this, rs] {
        if (rs == qryDecisao) ListaDecisao(codigoAtual());
        else ListaSetor(codigoAtual());
    };
    const auto vincula = [this, modo, relista] {
        db::RecordSet& t = *qryCodMov;
        if (!t.isActive() || t.isEmpty() || t.isEditing()) return;
        TFrm_Vinculo_Movimentacao_Decisao::Abre(this, modo, t.value(kCodigoCodMov).toString(), {}, {}, relista);
    };
    const AbaVinculo aba = catalogues::montaAbaVinculo(
        this, {nomeAba, vincular, textoVincular, excluir, s("Excluir Vinculação"), grade, rs, cols, chave, tabela,
               vincula, relista});
    if (const int i = aba.grade->columnByField(chave); i >= 0) aba.grade->setColumnVisible(i, false);
    if (rs == qrySetor) {
        // Many codes with many sectors in one step.
        QPushButton* lote = ui_common::botao(aba.aba, "Btn_Setor_Em_Lote", s("Vincular Setores em Lote"));
        lote->setAutoDefault(false);
        aba.botoes->insertWidget(aba.botoes->count() - 1, lote);
        ui::conecta(lote, &QPushButton::clicked, this, [this] {
            TFrm_Vinculo_Movimentacao_Setor tela(this);
            tela.AtualizaOrigem = [this] { ListaSetor(codigoAtual()); };
            tela.exec();
        });
    }
    return aba.aba;
}

void TForm_CodMov::ListaDecisao(const QString& codigo)
{
    qryDecisao->close();
    qryDecisao->setParam(s("codigo"), codigo);
    qryDecisao->open();
}

void TForm_CodMov::ListaSetor(const QString& codigo)
{
    qrySetor->close();
    qrySetor->setParam(s("codigo"), codigo);
    qrySetor->open();
}

QString TForm_CodMov::codigoAtual() const
{
    const db::RecordSet& t = *qryCodMov;
    return t.isActive() && !t.isEmpty() ? t.value(kCodigoCodMov).toString() : QString();
}

QVariant TForm_CodMov::idAtual() const
{
    const db::RecordSet& t = *qryCodMov;
    if (!t.isActive() || t.isEmpty() || t.state() == db::DataSetState::Insert) return {};
    return t.value(s("CM_Id"));
}

void TForm_CodMov::AtualizarRegistros()
{
    const QString codigo = codigoAtual();
    ListaDecisao(codigo);
    if (m_vinculoSetor) ListaSetor(codigo);
    // Unsaved marks of the same code stay (a refresh of the row is no move).
    if (!(m_trabalhistaAlterado && codigo == m_codigoTrabalhista)) CarregarCamposTrabalhista(codigo.trimmed().isEmpty() ? QString() : codigo);
    ListaTextos(idAtual());
    ListaBloqueios();
    atualizaWorkflow();
}

bool TForm_CodMov::PodeDeixarCodigo()
{
    if (!m_trabalhistaAlterado) return true;
    if (!ui::confirm(s("Foram realizadas alterações na aba trabalhista, mas não foram salvas ! \rDeseja continuar ?"),
                     s("** ATENÇÃO **"), ui::PromptKind::Warning))
        return false;
    m_trabalhistaAlterado = false;
    return true;
}

bool TForm_CodMov::eventFilter(QObject* watched, QEvent* event)
{
    QTreeView* v = cxDBTreeList1 ? cxDBTreeList1->view() : nullptr;
    if (m_trabalhistaAlterado && v) {
        bool muda = false;
        if (watched == v->viewport() &&
            (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
            const QModelIndex i = v->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
            muda = i.isValid() && i.siblingAtColumn(0) != v->currentIndex().siblingAtColumn(0);
        } else if (watched == v && event->type() == QEvent::KeyPress) {
            switch (static_cast<QKeyEvent*>(event)->key()) {
            case Qt::Key_Up:
            case Qt::Key_Down:
            case Qt::Key_PageUp:
            case Qt::Key_PageDown:
            case Qt::Key_Home:
            case Qt::Key_End: muda = true; break;
            default: break;
            }
        }
        if (muda) {
            bool fica = false;
            ui::executa(this, [&] { fica = !PodeDeixarCodigo(); });
            if (fica) return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

QWidget* TForm_CodMov::montaTrabalhista()
{
    auto* aba = new QWidget;
    aba->setObjectName(s("Tbs_Trabalhista"));
    auto* v = new QVBoxLayout(aba);
    auto* exibe = new QCheckBox(s("Exibir Módulo Trabalhista"), aba);
    exibe->setObjectName(s("chkExibiAbaTrabalhista"));
    db::bindCheckBox(exibe, qryCodMov, s("exibi_aba_trabalhista"), 1, 0);
    v->addWidget(exibe);
    v->addWidget(new QLabel(s("Campos obrigatórios "), aba));
    chkListTrabalhista = new QListWidget(aba);
    chkListTrabalhista->setObjectName(s("chkListTrabalhista"));
    chkListTrabalhista->setToolTip(s("Estes são os campos obrigatórios a serem preenchido no módulo trabalhista ( Em pastas )"));
    // What the labour module lets a code demand, once per screen.
    if (core::ModuloTrabalhista* modulo = core::service<core::ModuloTrabalhista>())
        for (const auto& [chave, legenda] : modulo->CamposExigiveis()) {
            auto* item = new QListWidgetItem(legenda, chkListTrabalhista);
            item->setData(Qt::UserRole, chave);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
        }
    v->addWidget(chkListTrabalhista, 1);
    auto* h = new QHBoxLayout;
    QPushButton* grava = ui_common::botao(aba, "btnGravarTrabalhista", s("Gravar"));
    grava->setAutoDefault(false);
    h->addWidget(grava);
    h->addStretch();
    v->addLayout(h);
    ui::conecta(chkListTrabalhista, &QListWidget::itemChanged, this, [this](QListWidgetItem*) {
        m_trabalhistaAlterado = true;
        m_codigoTrabalhista = codigoAtual();
    });
    ui::conecta(grava, &QPushButton::clicked, this, [this] { btnGravarTrabalhistaClick(); });
    return aba;
}

QList<CampoTrabalhista> TForm_CodMov::camposTrabalhistas() const
{
    QList<CampoTrabalhista> campos;
    for (int i = 0; i < chkListTrabalhista->count(); ++i) {
        const QListWidgetItem* item = chkListTrabalhista->item(i);
        campos.append({item->data(Qt::UserRole).toString(), item->text(), item->checkState() == Qt::Checked});
    }
    return campos;
}

void TForm_CodMov::CarregarCamposTrabalhista(const QString& codigo)
{
    const QSignalBlocker bloqueio(chkListTrabalhista);
    for (int i = 0; i < chkListTrabalhista->count(); ++i) chkListTrabalhista->item(i)->setCheckState(Qt::Unchecked);
    if (!codigo.isEmpty()) {
        db::Database base = core::database();
        for (const QString& campo : CamposTrabalhistasDoCodigo(base, codigo))
            for (int i = 0; i < chkListTrabalhista->count(); ++i) {
                QListWidgetItem* item = chkListTrabalhista->item(i);
                if (item->data(Qt::UserRole).toString().compare(campo, Qt::CaseInsensitive) == 0) {
                    item->setCheckState(Qt::Checked);
                    break;
                }
            }
    }
    m_trabalhistaAlterado = false;
    m_codigoTrabalhista = codigo;
}

void TForm_CodMov::SalvarCamposTrabalhista(const QString& codigo)
{
    db::Database base = core::database();
    GravaCamposTrabalhistas(base, codigo, camposTrabalhistas());
    m_trabalhistaAlterado = false;
    m_codigoTrabalhista = codigo;
}

void TForm_CodMov::btnGravarTrabalhistaClick()
{
    const QString codigo = codigoAtual();
    if (codigo.trimmed().isEmpty()) return;
    if (codigo.trimmed().endsWith(QLatin1Char('.'))) {
        ui::warning(s("Não é possível salvar as regras quando o registro é um grupo !"));
        return;
    }
    if (!ui::confirm(s("Deseja realmente salvar as configurações ?"), s("Configuração"))) return;
    SalvarCamposTrabalhista(codigo);
}

QWidget* TForm_CodMov::montaTextos()
{
    qryTextos = new db::RecordSet(core::database(),
                                  s("SELECT * FROM Rirod_CodMov_Textos WHERE CM_Id = :cod ORDER BY CMT_Id DESC"), this);
    qryTextos->setObjectName(s("qryTextos"));
    qryTextos->setUpdateTable(s("Rirod_CodMov_Textos"), {s("CMT_Id")});
    auto* aba = new QWidget;
    aba->setObjectName(s("Tbs_TextoPadrao"));
    auto* v = new QVBoxLayout(aba);
    auto* g = new ui_common::Grid(aba);
    g->setObjectName(s("cxGridTextos"));
    ui_common::bindGrid(g, qryTextos,
                        {{s("CMT_Id"), s("ID"), 60}, {s("texto"), s("Texto"), 320}, {s("explicacao"), s("Explicação"), 320}});
    v->addWidget(g, 1);
    pnlTexto = new QWidget(aba);
    pnlTexto->setObjectName(s("pnlTexto"));
    auto* f = new QFormLayout(pnlTexto);
    f->setContentsMargins(0, 0, 0, 0);
    memTexto = new QPlainTextEdit(pnlTexto);
    memTexto->setObjectName(s("memTexto"));
    db::bindMemo(memTexto, qryTextos, s("texto"));
    auto* memExplicacao = new QPlainTextEdit(pnlTexto);
    memExplicacao->setObjectName(s("memExplicacao"));
    db::bindMemo(memExplicacao, qryTextos, s("explicacao"));
    for (QPlainTextEdit* m : {memTexto, memExplicacao}) m->setMaximumHeight(80);
    f->addRow(s("Texto"), memTexto);
    f->addRow(s("Explicação"), memExplicacao);
    v->addWidget(pnlTexto);
    auto* h = new QHBoxLayout;
    btnInserirTexto = ui_common::botao(aba, "btnInserirTexto", s("Inserir"));
    btnEditarTexto = ui_common::botao(aba, "btnEditarTexto", s("Editar"));
    btnGravarTexto = ui_common::botao(aba, "btnGravarTexto", s("Gravar"));
    btnCancelarTexto = ui_common::botao(aba, "btnCancelarTexto", s("Cancelar"));
    btnApagarTexto = ui_common::botao(aba, "btnApagarTexto", s("Apagar"));
    for (QPushButton* b : {btnInserirTexto, btnEditarTexto, btnGravarTexto, btnCancelarTexto, btnApagarTexto}) {
        b->setAutoDefault(false);
        h->addWidget(b);
    }
    h->addStretch();
    v->addLayout(h);
    ui::conecta(btnInserirTexto, &QPushButton::clicked, this, [this] { btnInserirTextoClick(); });
    ui::conecta(btnEditarTexto, &QPushButton::clicked, this, [this] { btnEditarTextoClick(); });
    ui::conecta(btnGravarTexto, &QPushButton::clicked, this, [this] { btnGravarTextoClick(); });
    ui::conecta(btnCancelarTexto, &QPushButton::clicked, this, [this] { btnCancelarTextoClick(); });
    ui::conecta(btnApagarTexto, &QPushButton::clicked, this, [this] { btnApagarTextoClick(); });
    ui::conecta(qryTextos, &db::RecordSet::stateChanged, this, [this](db::DataSetState) { ajustaTextos(); });
    ui::conecta(qryTextos, &db::RecordSet::currentChanged, this, [this] { ajustaTextos(); });
    return aba;
}

void TForm_CodMov::ajustaTextos()
{
    const db::RecordSet& t = *qryTextos;
    const bool editando = t.isEditing();
    btnInserirTexto->setEnabled(!editando);
    btnApagarTexto->setEnabled(!editando);
    btnEditarTexto->setEnabled(!editando && t.isActive() && !t.isEmpty());
    btnGravarTexto->setEnabled(editando);
    btnCancelarTexto->setEnabled(editando);
    pnlTexto->setEnabled(editando);
    // The code stays while one of its texts is open.
    cxDBTreeList1->setEnabled(!editando && !qryCodMov->isEditing());
}

void TForm_CodMov::ListaTextos(const QVariant& cmId)
{
    if (qryTextos->isEditing()) qryTextos->cancel();
    qryTextos->close();
    qryTextos->setParam(s("cod"), cmId);
    qryTextos->open();
    ajustaTextos();
}

void TForm_CodMov::btnInserirTextoClick()
{
    const QVariant cmId = idAtual();
    if (cmId.isNull() || cmId.toInt() <= 0) {
        ui::information(s("Conclua a alteração/inclusão no advogado atual antes de executar uma manutenção em Texto 'Padrão' "));
        return;
    }
    if (qryTextos->isEditing()) return;
    qryTextos->append();
    qryTextos->setValue(s("CM_Id"), cmId);
    memTexto->setFocus();
}

void TForm_CodMov::btnEditarTextoClick()
{
    db::RecordSet& t = *qryTextos;
    if (!t.isActive() || t.isEmpty() || t.isEditing()) return;
    t.edit();
    memTexto->setFocus();
}

void TForm_CodMov::btnGravarTextoClick()
{
    db::RecordSet& t = *qryTextos;
    if (!t.isEditing()) return;
    const QString texto = t.value(s("texto")).toString();
    const QString explicacao = t.value(s("explicacao")).toString();
    if (texto.trimmed().isEmpty() && explicacao.trimmed().isEmpty()) {
        ui::warning(s("Favor preencher o texto ou explicação!"));
        return;
    }
    // The audit row goes with the save, or not at all.
    db::Database base = t.database();
    db::Transaction tr(base);
    core::GravaSeg(s("TCodMov_Texto"), t.state() == db::DataSetState::Insert ? s("Inserção") : s("Alteração"), texto.left(20),
                   explicacao.left(20), QString());
    core::DefineChaveGravacao(t, s("CMT_Id"));
    core::GravaDataSet(t, s("Rirod_CodMov_Textos"));
    tr.commit();
}

void TForm_CodMov::btnCancelarTextoClick()
{
    if (qryTextos->isEditing()) qryTextos->cancel();
}

void TForm_CodMov::btnApagarTextoClick()
{
    db::RecordSet& t = *qryTextos;
    if (!t.isActive() || t.isEmpty() || t.isEditing()) return;
    if (!ui::confirm(s("Deseja realmente excluir o registro?"), s("Excluir"))) return;
    const QString id = t.value(s("CMT_Id")).toString();
    db::Database base = t.database();
    db::Transaction tr(base);
    core::GravaSeg(s("TCodMov_Texto"), s("Exclusão"), t.value(s("texto")).toString().left(20),
                   t.value(s("explicacao")).toString().left(20), QString());
    if (!core::ApagaDataSet(t)) return;
    core::GravaSeg(s("TCodMov_Texto"), s("Apagar"), codigoAtual(), id, QString());
    tr.commit();
    ajustaTextos();
}

QWidget* TForm_CodMov::montaBloqueio(AbaBloqueio& a, const char* sufixo, const QString& tabela, const QString& chave,
                                     const QString& arquivo, const QString& legenda)
{
    const QString suf = QString::fromLatin1(sufixo);
    a.tabela = tabela;
    a.chave = chave;
    a.arquivo = arquivo;
    db::Database base = core::database();
    a.grupos = new db::RecordSet(base, s("SELECT GS_Id, Nome FROM Rirod_GrupoSeguranca ORDER BY Nome"), this);
    a.grupos->setObjectName(s("qryGrupos") + suf);
    a.vinculos = new db::RecordSet(base,
                                   s("SELECT B.*, GS.Nome FROM %1 B JOIN Rirod_GrupoSeguranca GS ON B.GS_Id = GS.GS_Id "
                                     "WHERE B.CM_Id = :IdCodigoMov ORDER BY GS.Nome")
                                       .arg(tabela),
                                   this);
    a.vinculos->setObjectName(s("qryBloqueia") + suf);
    for (db::RecordSet* rs : {a.grupos, a.vinculos}) rs->setReadOnly(true);

    auto* aba = new QWidget;
    aba->setObjectName(s("Tbs_Bloqueio") + suf);
    a.aba = aba;
    auto* v = new QVBoxLayout(aba);
    auto* rotulo = new QLabel(legenda, aba);
    rotulo->setWordWrap(true);
    v->addWidget(rotulo);
    a.aviso = new QLabel(s("Este tipo de movimentação não permite vinculação"), aba);
    a.aviso->setObjectName(s("lblAviso") + suf);
    QFont negrito = a.aviso->font();
    negrito.setBold(true);
    a.aviso->setFont(negrito);
    a.aviso->setVisible(false);
    v->addWidget(a.aviso);
    auto* h = new QHBoxLayout;
    auto grade = [&](const QString& nome, const QString& titulo, db::RecordSet* rs) {
        auto* coluna = new QVBoxLayout;
        coluna->addWidget(new QLabel(titulo, aba));
        auto* g = new ui_common::Grid(aba);
        g->setObjectName(nome);
        ui_common::bindGrid(g, rs, {{s("Nome"), s("Nome"), 300}});
        coluna->addWidget(g, 1);
        h->addLayout(coluna, 1);
        return g;
    };
    a.gradeGrupos = grade(s("cxGridGrupos") + suf, s("Grupos de Segurança"), a.grupos);
    auto* botoes = new QVBoxLayout;
    botoes->addStretch();
    a.adiciona = ui_common::botao(aba, QString(s("btnAdiciona") + suf).toLatin1().constData(), s("Vincular >"));
    a.adiciona->setToolTip(s("Vincula o grupo de segurança selecionado"));
    a.remove = ui_common::botao(aba, QString(s("btnRemove") + suf).toLatin1().constData(), s("< Remover"));
    a.remove->setToolTip(s("Remove o vínculo selecionado"));
    for (QPushButton* b : {a.adiciona, a.remove}) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    botoes->addStretch();
    h->addLayout(botoes);
    a.gradeVinculos = grade(s("cxGridVinculos") + suf, s("Vínculos"), a.vinculos);
    v->addLayout(h, 1);
    AbaBloqueio* p = &a;
    ui::conecta(a.adiciona, &QPushButton::clicked, this, [this, p] { AdicionaBloqueio(*p); });
    ui::conecta(a.remove, &QPushButton::clicked, this, [this, p] { RemoveBloqueio(*p); });
    return aba;
}

void TForm_CodMov::ListaBloqueios()
{
    const QVariant cmId = idAtual();
    for (AbaBloqueio& a : bloqueios) {
        // The chosen group stays chosen.
        const QVariant grupo = a.grupos->isActive() && !a.grupos->isEmpty() ? a.grupos->value(s("GS_Id")) : QVariant();
        a.grupos->close();
        a.grupos->open();
        if (!grupo.isNull()) a.grupos->locate(s("GS_Id"), grupo);
        a.vinculos->close();
        a.vinculos->setParam(s("IdCodigoMov"), cmId);
        a.vinculos->open();
    }
    ajustaBloqueios();
}

void TForm_CodMov::ajustaBloqueios()
{
    const QString codigo = codigoAtual().trimmed();
    const bool grupo = codigo.endsWith(QLatin1Char('.'));
    const bool pode = !grupo && !idAtual().isNull();
    for (AbaBloqueio& a : bloqueios) {
        a.aviso->setVisible(grupo);
        a.adiciona->setEnabled(pode);
        a.remove->setEnabled(pode);
        for (ui_common::Grid* g : {a.gradeGrupos, a.gradeVinculos}) {
            // A group code: the grids greyed out, as nothing may be linked.
            QPalette cores = g->view()->palette();
            cores.setColor(QPalette::Base, grupo ? palette().color(QPalette::Button) : QColor(Qt::white));
            cores.setColor(QPalette::Text, grupo ? QColor(Qt::gray) : QColor(Qt::black));
            g->view()->setPalette(cores);
            g->setEnabled(!grupo);
        }
    }
}

void TForm_CodMov::AdicionaBloqueio(AbaBloqueio& a)
{
    const QVariant cmId = idAtual();
    if (!a.adiciona->isEnabled() || cmId.isNull() || !a.grupos->isActive() || a.grupos->isEmpty()) return;
    const int gsId = a.grupos->value(s("GS_Id")).toInt();
    const QString nome = a.grupos->value(s("Nome")).toString();
    db::Database base = core::database();
    try {
        db::Transaction tr(base);
        base.exec(s("INSERT INTO %1 (CM_Id, GS_Id) VALUES (:cm, :gs)").arg(a.tabela), {{s("cm"), cmId}, {s("gs"), gsId}});
        core::GravaSeg(a.arquivo, s("Inserir"), qryCodMov->value(s("Descricao")).toString(), nome, cmId.toString(),
                       double(gsId));
        tr.commit();
    } catch (const db::DbError& e) {
        // Refused by the database (the group is linked already): nothing added.
        if (!e.isConstraintViolation()) throw;
        return;
    }
    ListaBloqueios();
    a.vinculos->locate(s("GS_Id"), gsId);
}

void TForm_CodMov::RemoveBloqueio(AbaBloqueio& a)
{
    const QVariant cmId = idAtual();
    if (!a.remove->isEnabled() || cmId.isNull() || !a.vinculos->isActive() || a.vinculos->isEmpty()) return;
    db::Database base = core::database();
    db::Transaction tr(base);
    core::GravaSeg(a.arquivo, s("Excluir"), qryCodMov->value(s("Descricao")).toString(), a.vinculos->value(s("Nome")).toString(),
                   cmId.toString(), a.vinculos->value(s("GS_Id")).toDouble());
    base.exec(s("DELETE FROM %1 WHERE %2 = :id").arg(a.tabela, a.chave), {{s("id"), a.vinculos->value(a.chave)}});
    tr.commit();
    ListaBloqueios();
}

void TForm_CodMov::ajustaEstado(db::DataSetState estado)
{
    using db::DataSetState;
    const bool navegando = estado == DataSetState::Browse;
    const bool editando = estado == DataSetState::Edit || estado == DataSetState::Insert;
    BtOk->setEnabled(true);
    Btapaga->setEnabled(navegando);
    BTgrava->setEnabled(editando);
    BTcancel->setEnabled(editando);
    cxDBTreeList1->setEnabled(!editando && !qryTextos->isEditing());
    edtCodigo->setReadOnly(estado != DataSetState::Insert);
    Pg_Principal->setTabVisible(Pg_Principal->indexOf(Tbs_Trabalhista), m_abaTrabalhista && estado != DataSetState::Insert);
    edtNivelAcesso->setEnabled(chkRestricaoData->isChecked());
    atualizaWorkflow();
}

void TForm_CodMov::atualizaWorkflow()
{
    const db::RecordSet& t = *qryCodMov;
    bool pode = t.isActive() && !t.isEmpty() && t.state() == db::DataSetState::Browse;
    if (pode) {
        const QString codigo = t.value(kCodigoCodMov).toString().trimmed();
        pode = !codigo.endsWith(QLatin1Char('.')) && t.value(s("Status")).toString() == QLatin1String("Ativo");
    }
    btnWorkflow->setEnabled(pode);
}

bool TForm_CodMov::grupoCadastrado(bool mostraMensagem)
{
    db::Database base = qryCodMov->database();
    if (PaiMovimentacaoExiste(base, qryCodMov->value(kCodigoCodMov).toString())) return true;
    if (mostraMensagem) ui::error(s("Grupo ou Subgrupo não cadastrado"));
    cxDBTreeList1->setFocus();
    return false;
}

bool TForm_CodMov::grava()
{
    db::RecordSet& t = *qryCodMov;
    if (!t.isEditing()) return true;
    const bool inserindo = t.state() == db::DataSetState::Insert;
    // 1. Code and description.
    if (t.value(kCodigoCodMov).toString().trimmed().isEmpty()) {
        ui::warning(s("Código da movimentação inválido !"));
        return false;
    }
    if (t.value(s("Descricao")).toString().trimmed().isEmpty()) {
        ui::warning(s("Descrição inválida !"));
        return false;
    }
    // 2. The parent group.
    if (!grupoCadastrado()) return false;
    if (!inserindo && !linhaInalterada(t)) return false;
    if (t.value(s("formulario_id")).toString().trimmed() == QLatin1String("0")) t.setValue(s("formulario_id"), QVariant());
    if (!t.value(s("RestricaoDataPrazo")).toBool() && !t.value(s("NivelAcessoDataPrazo")).toString().isEmpty())
        t.setValue(s("NivelAcessoDataPrazo"), QVariant());
    const QString codigo = t.value(kCodigoCodMov).toString();
    // 3. The record's audit.
    core::GravaSeg(s("TCodMov"), inserindo ? s("Inserir") : s("Gravar"), codigo, t.value(s("TIPOMOV")).toString(),
                   nomeSetor(t.value(s("CM_Setor"))), 0.0);
    // 4. The correction index of the movements already posted.
    bool atualizaIndice = false;
    const QString indice = t.value(s("Indice_Correcao")).toString();
    if (m_correcao && indice != t.fieldByName(s("Indice_Correcao")).oldValue().toString())
        atualizaIndice = ui::confirm(s("O índice de correção desse tipo de movimentação foi alterado. \rDeseja atualizar todas "
                                       "as movimentações desse tipo já cadastradas, para esse novo índice?"));
    // 5. The field audits.
    m_auditorias.clear();
    for (const char* campo : {"RestricaoDataPrazo", "Justificativa_Dispensa_Prazo", "RestricaoCumprimento", "NivelAcessoDataPrazo"}) {
        const QString n = QString::fromLatin1(campo);
        const QVariant antigo = inserindo ? QVariant() : t.fieldByName(n).oldValue();
        const QVariant novo = t.value(n);
        if (igualAntigo(antigo, novo)) continue;
        m_auditorias << TAudit{inserindo ? s("Inserir") : s("Editar"), textoAuditoria(antigo), textoAuditoria(novo),
                               (s("TSDQry:") + t.objectName() + s(";Field:") + n + s("OldValue:") + antigo.toString()).left(100),
                               t.objectName()};
    }
    core::DefineChaveGravacao(t, s("CM_Id"));
    if (!core::GravaDataSet(t, s("Rirod_CodMov"))) return false;
    if (atualizaIndice)
        t.database().exec(s("UPDATE Rirod_ProcMov SET Moeda_Correcao = :indice WHERE CodMov = :CodMov"),
                          {{s("indice"), indice}, {s("CodMov"), codigo}});
    for (const TAudit& a : std::as_const(m_auditorias))
        core::GravaSegPar5(s("FieldsCodMov"), a.operacao, a.valorAntigo, a.valorNovo, a.descricao, a.dataSet);
    m_auditorias.clear();
    // A new or renamed code is offered at once as an automatic deadline's code.
    m_listas.first()->close();
    m_listas.first()->open();
    return true;
}

void TForm_CodMov::BtOkClick()
{
    if (!grava()) return;
    close();
}

void TForm_CodMov::BTgravaClick()
{
    if (!qryCodMov->isEditing()) return;
    grava();
    lblTotal->setText(QString::number(qryCodMov->recordCount()) + s(" registro(s)"));
}

void TForm_CodMov::BTcancelClick()
{
    if (!qryCodMov->isEditing()) return;
    try {
        qryCodMov->cancel();
    } catch (...) {
        cxDBTreeList1->setEnabled(true);
        SpeedButton3Click();
    }
}

void TForm_CodMov::BtInsereClick()
{
    db::RecordSet& t = *qryCodMov;
    if (!t.isActive()) return;
    if (t.isEditing() && !grava()) return;
    if (!PodeDeixarCodigo()) return;
    t.append();
    t.setValue(s("Status"), s("Ativo"));
    t.setValue(s("aviso_dias_antes"), 3);
    t.setValue(s("DataPrazo"), 0);
    for (const ColunaCodMov& c : kColunas) {
        const QString n = QString::fromLatin1(c.nome);
        if (!c.texto && n != s("aviso_dias_antes") && n != s("DataPrazo") && n != s("Prazo") && !n.startsWith(s("Prazo_")))
            t.setValue(n, 0);
    }
    t.setValue(s("Prazo_Dia_Util"), 0);
    t.setValue(s("Prazo_Dia_Misto"), 0);
    Pg_Principal->setCurrentIndex(1);
    edtCodigo->setFocus();
}

void TForm_CodMov::BtapagaClick()
{
    db::RecordSet& t = *qryCodMov;
    if (!t.isActive() || t.isEmpty() || t.isEditing()) return;
    // 1. The right to delete.
    if (!ui_common::acessoPermitido(QString::fromLatin1(core::access::Diretoria))) return;
    // 2. The links that keep the code.
    const QString codigo = t.value(kCodigoCodMov).toString();
    db::Database base = t.database();
    const db::Params p{{s("c"), codigo}};
    QStringList linhas;
    if (base.scalar(s("SELECT COUNT(*) FROM Rirod_Mov_Decisao WHERE cod_movimentacao = :c"), p).toInt() > 0)
        linhas << s("Este registro está vinculado com uma ou mais Decisões.");
    if (base.scalar(s("SELECT COUNT(*) FROM Rirod_Mov_Setor WHERE cod_movimentacao = :c"), p).toInt() > 0)
        linhas << s("Este registro está vinculado com um ou mais Setores de Custo.");
    if (base.scalar(s("SELECT COUNT(*) FROM Rirod_CodMov WHERE MovPrazo = :c AND Codigo <> :c"), p).toInt() > 0)
        linhas << s("Este registro está vinculado em um ou mais prazos automáticos.");
    if (!linhas.isEmpty()) {
        ui::warning(linhas.join(QLatin1Char('\n')) + s("\n\nFavor apagar os vínculos antes de fazer a exclusão do registro."));
        return;
    }
    // 3. and 4.
    if (!ui::confirm(s("Apagar este registro?"))) return;
    if (!linhaInalterada(t)) return;
    core::GravaSeg(s("TCodMov"), s("Apagar"), codigo, t.value(s("TIPOMOV")).toString(), nomeSetor(t.value(s("CM_Setor"))), 0.0);
    core::ApagaDataSet(t);
    lblTotal->setText(QString::number(t.recordCount()) + s(" registro(s)"));
}

void TForm_CodMov::limpa(const QString& campo)
{
    db::RecordSet& t = *qryCodMov;
    if (!t.isActive() || t.isEmpty()) return;
    if (t.state() == db::DataSetState::Browse) t.edit();
    t.setValue(campo, QVariant());
}

void TForm_CodMov::Btn_Trocar_CodigoClick()
{
    db::RecordSet& t = *qryCodMov;
    if (!t.isActive() || t.isEmpty() || t.isEditing()) return;
    const std::optional<QString> novo =
        core::TrocaCodigoCadastro(core::database(), {s("Rirod_CodMov"), s("SP_Rirod_troca_Codigo_Moviment"), kTamanhoCodigo},
                                  t.value(kCodigoCodMov).toString());
    if (!novo) return;
    ui::information(s("Código alterado com sucesso!"));
    SpeedButton3Click();
    t.locate(kCodigoCodMov, *novo, db::RecordSet::CaseInsensitive);
}

void TForm_CodMov::btnWorkflowClick()
{
    db::RecordSet& t = *qryCodMov;
    if (!btnWorkflow->isEnabled() || !t.isActive() || t.isEmpty()) return;
    AbreWorkflowDaMovimentacao(t.value(kCodigoCodMov).toString(), t.value(s("Descricao")).toString());
}

void TForm_CodMov::btnExportarClick()
{
    if (!qryCodMov->isActive() || qryCodMov->isEmpty()) return;
    ui_common::ExportaCxTreeList(cxDBTreeList1);
}

std::unique_ptr<report::BandedReport> TForm_CodMov::relatorio() const
{
    db::RecordSet& t = *qryCodMov;
    if (!t.isActive() || t.isEmpty()) return nullptr;
    const QStringList campos{kCodigoCodMov, s("Descricao"), s("TIPOMOV"), s("Setor")};
    auto dados = std::make_shared<report::TableData>(campos);
    for (int i = 0; i < t.recordCount(); ++i)
        dados->addRow({t.valueAt(i, kCodigoCodMov), t.valueAt(i, s("Descricao")), t.valueAt(i, s("TIPOMOV")),
                       t.valueAt(i, s("CM_Setor"))});
    std::unique_ptr<report::BandedReport> rel = shell::listagemCadastro(
        s("Listagem de Movimentações"),
        {{s("Código"), kCodigoCodMov, 30}, {s("Descrição"), s("Descricao"), 90}, {s("Tipo de Movimento"), s("TIPOMOV"), 35},
         {s("Setor"), s("Setor"), 30}},
        std::move(dados));
    rel->setDuplex(chkFrenteVerso->isChecked());
    return rel;
}

} // namespace lavrix::catalogues
