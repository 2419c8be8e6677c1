#include "folders/objects/tfrm_objeto_valores.h"

#include "core/access/accesscodes.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/safesave.h"
#include "core/session.h"
#include "folders/parties/regraspastas.h"
#include "platform/dataset/fieldlink.h"
#include "platform/db/query.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/acesso.h"
#include "ui_common/decoracao.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/listarestrita.h"
#include "ui_common/regrastela.h"
#include "ui_common/screenregistry.h"
#include "platform/text/texthelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

namespace lavrix::folders {

namespace {

using ::lavrix::text::s;
using ::lavrix::text::texto;
// A number of a record: amounts come as Currency.
double numeroDe(const QVariant& v)
{
    return v.userType() == qMetaTypeId<Currency>() ? v.value<Currency>().toDouble() : v.toDouble();
}

TFrm_Objeto_Valores::Abertura& abertura()
{
    static TFrm_Objeto_Valores::Abertura a;
    return a;
}

// A kind that is a value column of the object takes its principal from it.
bool colunaDoObjeto(const QString& campo) { return !ColunaTipoValor(campo).isEmpty(); }

// Captions of the object's kinds the installation has not listed in
// Rirod_Objetos_Valores_Display (a detail button may still open them).
QString legendaPadrao(const QString& campo)
{
    static const struct {
        const char* campo;
        const char* legenda;
    } legendas[] = {{"ValorObj", "Valor"},
                    {"ValorPObj", "Valor Provável"},
                    {"ValorPObj_Atual", "Valor Provável Atual"},
                    {"ValorCond_O", "Valor arbitrado"},
                    {"ValorFinal_O", "Valor final"},
                    {"ValorSetencaObj", "Valor Sentença"},
                    {"ValorAcordaoObj", "Valor Acórdão"}};
    for (const auto& l : legendas)
        if (campo.compare(QLatin1String(l.campo), Qt::CaseInsensitive) == 0) return s(l.legenda);
    return campo;
}

// Amounts and percentages a new entry starts at 0.
const char* const kZeradosNovo[] = {"valor",         "perc_juros",     "valor_juros",    "valor_correcao",
                                    "valor_corrigido", "perc_multa",   "valor_multa",    "perc_inss",
                                    "perc_honorario", "valor_livre_1", "valor_livre_2",  "PercJurosMulta",
                                    "ValorJurosMulta", "PercMesJurosMulta"};

// Amounts and percentages an entry cannot be saved without.
const char* const kObrigatorios[] = {"valor",      "perc_juros",  "valor_juros",    "valor_correcao", "valor_corrigido",
                                     "perc_multa", "valor_multa", "perc_mes_juros", "perc_inss",      "perc_honorario"};

// Columns of the principal's ValorObj entry a new entry copies.
const char* const kCopiados[] = {"moeda_correcao", "perc_mes_juros", "PercMesJurosMulta", "perc_multa",   "perc_inss",
                                 "perc_honorario", "valor_livre_1",  "valor_livre_2",     "juros_manual"};

const QColor kTeal(0, 128, 128);

const TFrm_Objeto_Valores::CamposJuros kJurosPrincipal{"valor_correcao", "dt_juros", "perc_mes_juros", "valor_juros",
                                                      "perc_juros"};
const TFrm_Objeto_Valores::CamposJuros kJurosMulta{"valor_multa", "DtJurosMulta", "PercMesJurosMulta",
                                                   "ValorJurosMulta", "PercJurosMulta"};

} // namespace

// ------------------------------------------------------------------ opening

TFrm_Objeto_Valores::TFrm_Objeto_Valores(int idObjetoMov, const QString& descricaoObjeto, const QString& campo,
                                         QWidget* parent)
    : QDialog(parent), m_idObjetoMov(idObjetoMov), m_descricaoObjeto(descricaoObjeto), m_campo(campo.trimmed())
{
    setObjectName(s("Frm_Objeto_Valores"));
    setWindowTitle(s("Valores do Objeto"));
    montaListas();
    monta();
    conectaEventos();
    preencheListas();
    ui_common::AplicaRegrasTela(this);
}

TFrm_Objeto_Valores::~TFrm_Objeto_Valores() = default;

void TFrm_Objeto_Valores::Abre(QWidget* parent, int idObjetoMov, const QString& descricaoObjeto, const QString& campo)
{
    if (abertura()) {
        abertura()(parent, idObjetoMov, descricaoObjeto, campo);
        return;
    }
    ui_common::showModal(new TFrm_Objeto_Valores(idObjetoMov, descricaoObjeto, campo, parent));
}

void TFrm_Objeto_Valores::defineAbertura(Abertura a) { abertura() = std::move(a); }

void TFrm_Objeto_Valores::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (m_aberto) return;
    m_aberto = true;
    ui::executa(this, [this] { FormShow(); });
}

void TFrm_Objeto_Valores::FormShow()
{
    pgcValores->setCurrentWidget(tbsDetalhes);
    const bool configura =
        ui_common::acessoPermitido(QString::fromLatin1(core::access::ObjetoValorConfiguracao), false);
    pgcValores->setTabVisible(pgcValores->indexOf(tbsConfiguracao), configura);
    db::Database db = core::database();
    // The stored amounts are brought up to date first.
    AjustaValores(db);
    m_ajustes = LeAjustesCalculoObjeto(db);
    m_indices.reset();
    for (db::RecordSet* rs : {&m_campos, &m_moedas}) {
        if (rs->isActive()) rs->close();
        rs->open();
    }
    leConfiguracao();
    abreValores();
    leTerminoCorrecao();
    ui_common::RestauraLayoutGrid(this, grdValores);
    aoMudarEstado();
}

void TFrm_Objeto_Valores::montaListas()
{
    db::Database db = core::database();
    // The kinds an entry can take; a kind a detail button passes is offered
    // even when the installation has not listed it.
    m_campos.setParent(this);
    m_campos.setDatabase(db);
    m_campos.setSql(s("SELECT campo_objeto, campo_display FROM Rirod_Objetos_Valores_Display "
                      "WHERE campo_objeto NOT LIKE '%#%' "
                      "UNION ALL SELECT CAST(:campo AS VARCHAR(70)), CAST(:legenda AS VARCHAR(50)) WHERE :campo <> '' AND NOT EXISTS "
                      "(SELECT 1 FROM Rirod_Objetos_Valores_Display WHERE campo_objeto = :campo) "
                      "ORDER BY 2"));
    m_campos.setParam(s("campo"), m_campo);
    m_campos.setParam(s("legenda"), legendaPadrao(m_campo));
    m_campos.setReadOnly(true);
    m_moedas.setParent(this);
    m_moedas.setDatabase(db);
    m_moedas.setSql(s("SELECT Simbolo, Descricao, Moeda_Indice, Juros, Correcao, Periodo_correcao, calc_automatico "
                      "FROM Rirod_Moeda WHERE Simbolo IS NOT NULL ORDER BY Descricao"));
    m_moedas.setReadOnly(true);

    m_valores.setParent(this);
    m_valores.setDatabase(db);
    m_valores.setUpdateTable(s("Rirod_Objetos_Valores"), {s("OV_Id")});
    m_valores.setAutoEdit(false);
    criaCamposCalculados();
    m_valores.onNewRecord = [this](db::RecordSet& ds) { novoRegistro(ds); };
    m_valores.afterInsert = [this](db::RecordSet& ds) { aposInserirOuEditar(ds); };
    m_valores.afterEdit = [this](db::RecordSet& ds) { aposInserirOuEditar(ds); };
    // The stored amounts are the recompute's, in the save's own transaction.
    m_valores.afterWrite = [this](db::RecordSet& ds) { AjustaValores(ds.database()); };
}

// After the bound controls: the dialog's own states go over theirs.
void TFrm_Objeto_Valores::conectaEventos()
{
    connect(&m_valores, &db::RecordSet::stateChanged, this, [this](db::DataSetState) { aoMudarEstado(); });
    connect(&m_valores, &db::RecordSet::currentChanged, this, [this](int) { aoMudarMoeda(); });
    connect(&m_valores, &db::RecordSet::rowsReset, this, [this] { aoMudarMoeda(); });
    connect(&m_valores, &db::RecordSet::fieldChanged, this, [this](db::Field* f) {
        ui::executa(this, [&] { aoMudarCampo(f); });
        aplicaSomenteLeitura();
    });
}

// ------------------------------------------------------------------ layout

void TFrm_Objeto_Valores::monta()
{
    auto* v = new QVBoxLayout(this);
    lblObjeto = new QLabel(this);
    lblObjeto->setObjectName(s("lblObjeto"));
    lblObjeto->setText(s("Objeto: ") + m_descricaoObjeto);
    QFont negrito = lblObjeto->font();
    negrito.setBold(true);
    lblObjeto->setFont(negrito);
    v->addWidget(lblObjeto);
    pgcValores = new QTabWidget(this);
    pgcValores->setObjectName(s("pgcValores"));
    tbsDetalhes = new QWidget;
    tbsDetalhes->setObjectName(s("tbsDetalhes"));
    tbsConfiguracao = new QWidget;
    tbsConfiguracao->setObjectName(s("tbsConfiguracao"));
    pgcValores->addTab(tbsDetalhes, s("Detalhes"));
    pgcValores->addTab(tbsConfiguracao, s("Configuração"));
    v->addWidget(pgcValores, 1);
    montaDetalhes(tbsDetalhes);
    montaConfiguracao(tbsConfiguracao);
    resize(900, 720);
}

void TFrm_Objeto_Valores::montaDetalhes(QWidget* pagina)
{
    auto* v = new QVBoxLayout(pagina);
    grdValores = new ui_common::Grid(pagina);
    grdValores->setObjectName(s("grdValores"));
    ui_common::bindGrid(grdValores, &m_valores,
                        {{s("campo_display"), s("Campo"), 180},
                         {s("valor_correcao"), s("Valor Correção"), 120},
                         {s("valor_juros"), s("Valor Juros"), 110},
                         {s("valor_multa"), s("Valor Multa"), 110},
                         {s("valor_corrigido"), s("Valor Corrigido"), 120}});
    grdValores->setStateProvider([this] { return m_valores.state(); });
    grdValores->setMinimumHeight(110);
    v->addWidget(grdValores, 1);

    auto* barra = new QHBoxLayout;
    const auto botao = [&](const char* nome, const char* legenda) {
        auto* b = new QPushButton(s(legenda), pagina);
        b->setObjectName(QString::fromLatin1(nome));
        barra->addWidget(b);
        return b;
    };
    btnInserir = botao("btnInserir", "Inserir");
    btnEditar = botao("btnEditar", "Editar");
    btnApagar = botao("btnApagar", "Apagar");
    btnGravar = botao("btnGravar", "Gravar");
    btnCancelar = botao("btnCancelar", "Cancelar");
    barra->addStretch(1);
    barra->addWidget(new QLabel(s("Data Término da Correção :"), pagina));
    edtDtTerminoCorrecao = new QLineEdit(pagina);
    edtDtTerminoCorrecao->setObjectName(s("edtDtTerminoCorrecao"));
    edtDtTerminoCorrecao->setInputMask(ui_common::mascaraQt(ui_common::mascaraDoTipo(ui_common::MascaraData, false)));
    edtDtTerminoCorrecao->setFixedWidth(90);
    barra->addWidget(edtDtTerminoCorrecao);
    btnTerminoCorrecao = new QPushButton(s("Salvar"), pagina);
    btnTerminoCorrecao->setObjectName(s("btnTerminoCorrecao"));
    btnTerminoCorrecao->setToolTip(s("Salvar data término da correção"));
    barra->addWidget(btnTerminoCorrecao);
    v->addLayout(barra);
    ui::conecta(btnInserir, &QPushButton::clicked, this, [this] { btnInserirClick(); });
    ui::conecta(btnEditar, &QPushButton::clicked, this, [this] { btnEditarClick(); });
    ui::conecta(btnApagar, &QPushButton::clicked, this, [this] { btnApagarClick(); });
    ui::conecta(btnGravar, &QPushButton::clicked, this, [this] { btnGravarClick(); });
    ui::conecta(btnCancelar, &QPushButton::clicked, this, [this] { btnCancelarClick(); });
    ui::conecta(btnTerminoCorrecao, &QPushButton::clicked, this, [this] { btnTerminoCorrecaoClick(); });

    pnlEdicao = new QWidget(pagina);
    pnlEdicao->setObjectName(s("pnlEdicao"));
    auto* pv = new QVBoxLayout(pnlEdicao);
    pv->setContentsMargins(0, 0, 0, 0);
    v->addWidget(pnlEdicao);

    const auto edit = [this](QWidget* pai, const char* nome, const char* campo, bool somenteLeitura = false) {
        auto* e = new QLineEdit(pai);
        e->setObjectName(QString::fromLatin1(nome));
        e->setAlignment(Qt::AlignRight);
        db::bindEdit(e, &m_valores, QString::fromLatin1(campo));
        if (somenteLeitura) {
            e->setProperty("somenteLeitura", true);
            e->setReadOnly(true);
            ui_common::pintaControle(e, ui_common::corSomenteLeitura());
        }
        return e;
    };
    const auto data = [this](QWidget* pai, const char* nome, const char* campo) {
        auto* d = new QDateTimeEdit(pai);
        d->setObjectName(QString::fromLatin1(nome));
        d->setDisplayFormat(s("dd/MM/yyyy"));
        d->setCalendarPopup(true);
        db::bindDateEdit(d, &m_valores, QString::fromLatin1(campo));
        return d;
    };
    // A group of labelled controls, two pairs a line.
    struct Grupo {
        QGridLayout* g;
        QWidget* w;
        int n = 0;
        void add(const QString& rotulo, QWidget* campo)
        {
            const int linha = n / 2, coluna = (n % 2) * 2;
            g->addWidget(new QLabel(rotulo, w), linha, coluna);
            g->addWidget(campo, linha, coluna + 1);
            ++n;
        }
    };
    const auto grupo = [&](QWidget* pai, const char* titulo) {
        auto* box = new QGroupBox(s(titulo), pai);
        auto* g = new QGridLayout(box);
        g->setColumnStretch(1, 1);
        g->setColumnStretch(3, 1);
        return Grupo{g, box};
    };

    // Kind and principal.
    auto* topo = new QHBoxLayout;
    topo->addWidget(new QLabel(s("Campo:"), pnlEdicao));
    cbxCampo = new ui_common::ListaRestrita(pnlEdicao);
    cbxCampo->setObjectName(s("cbxCampo"));
    cbxCampo->setMinimumContentsLength(18);
    db::bindLookupCombo(cbxCampo, &m_valores, s("objeto_campo"), &m_campos, s("campo_objeto"), s("campo_display"));
    ui_common::pintaControle(cbxCampo, ui_common::corObrigatoria());
    topo->addWidget(cbxCampo, 1);
    topo->addWidget(new QLabel(s("Valor:"), pnlEdicao));
    edtValor = edit(pnlEdicao, "edtValor", "valor", true);
    topo->addWidget(edtValor, 1);
    topo->addWidget(new QLabel(s("Descrição:"), pnlEdicao));
    edtDescricao = new QLineEdit(pnlEdicao);
    edtDescricao->setObjectName(s("edtDescricao"));
    edtDescricao->setMaxLength(200);
    db::bindEdit(edtDescricao, &m_valores, s("descricao"));
    topo->addWidget(edtDescricao, 2);
    pv->addLayout(topo);

    auto* colunas = new QHBoxLayout;
    auto* esquerda = new QVBoxLayout;
    auto* direita = new QVBoxLayout;
    colunas->addLayout(esquerda, 1);
    colunas->addLayout(direita, 1);
    pv->addLayout(colunas);

    Grupo correcao = grupo(pnlEdicao, "Correção");
    cbxMoeda = new ui_common::ListaRestrita(correcao.w);
    cbxMoeda->setObjectName(s("cbxMoeda"));
    cbxMoeda->setMinimumContentsLength(14);
    db::bindLookupCombo(cbxMoeda, &m_valores, s("moeda_correcao"), &m_moedas, s("Simbolo"), s("Descricao"));
    ui_common::pintaControle(cbxMoeda, ui_common::corObrigatoria());
    correcao.add(s("Índice:"), cbxMoeda);
    edtDtCorrecao = data(correcao.w, "edtDtCorrecao", "dt_correcao");
    correcao.add(s("Data Correção:"), edtDtCorrecao);
    edtValorCorrecao = edit(correcao.w, "edtValorCorrecao", "valor_correcao");
    correcao.add(s("Valor Correção:"), edtValorCorrecao);
    esquerda->addWidget(correcao.w);

    Grupo juros = grupo(pnlEdicao, "Juros");
    chkJurosManual = new QCheckBox(s("Juros Manual"), juros.w);
    chkJurosManual->setObjectName(s("chkJurosManual"));
    db::bindCheckBox(chkJurosManual, &m_valores, s("juros_manual"), 1, 0);
    lblRegraJuros = new QLabel(juros.w);
    lblRegraJuros->setObjectName(s("lblRegraJuros"));
    juros.g->addWidget(chkJurosManual, 0, 0, 1, 2);
    juros.g->addWidget(lblRegraJuros, 0, 2, 1, 2);
    juros.n = 2;
    edtDtJuros = data(juros.w, "edtDtJuros", "dt_juros");
    juros.add(s("Data Juros:"), edtDtJuros);
    edtPercMesJuros = edit(juros.w, "edtPercMesJuros", "perc_mes_juros");
    juros.add(s("% Juros Mês:"), edtPercMesJuros);
    edtPercJuros = edit(juros.w, "edtPercJuros", "perc_juros", true);
    juros.add(s("% Juros:"), edtPercJuros);
    edtValorJuros = edit(juros.w, "edtValorJuros", "valor_juros");
    juros.add(s("Valor Juros:"), edtValorJuros);
    esquerda->addWidget(juros.w);

    Grupo multa = grupo(pnlEdicao, "Multa");
    edtDtMulta = data(multa.w, "edtDtMulta", "Dt_Multa");
    multa.add(s("Data Multa:"), edtDtMulta);
    edtPercMulta = edit(multa.w, "edtPercMulta", "perc_multa");
    multa.add(s("% Multa:"), edtPercMulta);
    edtValorMulta = edit(multa.w, "edtValorMulta", "valor_multa");
    multa.add(s("Valor Multa:"), edtValorMulta);
    edtDtJurosMulta = data(multa.w, "edtDtJurosMulta", "DtJurosMulta");
    multa.add(s("Data Juros (Multa):"), edtDtJurosMulta);
    edtPercMesJurosMulta = edit(multa.w, "edtPercMesJurosMulta", "PercMesJurosMulta");
    multa.add(s("% Juros Mês (Multa):"), edtPercMesJurosMulta);
    edtPercJurosMulta = edit(multa.w, "edtPercJurosMulta", "PercJurosMulta", true);
    multa.add(s("% Juros (Multa):"), edtPercJurosMulta);
    edtValorJurosMulta = edit(multa.w, "edtValorJurosMulta", "ValorJurosMulta");
    edtValorJurosMulta->setToolTip(s("Valor dos juros sobre a multa"));
    multa.add(s("Valor Juros (Multa):"), edtValorJurosMulta);
    direita->addWidget(multa.w);

    Grupo outros = grupo(pnlEdicao, "INSS, honorários e valores livres");
    edtPercInss = edit(outros.w, "edtPercInss", "perc_inss");
    outros.add(s("% INSS:"), edtPercInss);
    edtValorInss = edit(outros.w, "edtValorInss", "valor_inss", true);
    outros.add(s("Valor INSS:"), edtValorInss);
    edtPercHonorario = edit(outros.w, "edtPercHonorario", "perc_honorario");
    outros.add(s("% Honorários:"), edtPercHonorario);
    edtValorHonorario = edit(outros.w, "edtValorHonorario", "valor_honorario", true);
    outros.add(s("Valor Honorário:"), edtValorHonorario);
    edtValorLivre1 = edit(outros.w, "edtValorLivre1", "valor_livre_1");
    outros.add(s("Valor Livre 1:"), edtValorLivre1);
    edtValorLivre2 = edit(outros.w, "edtValorLivre2", "valor_livre_2");
    outros.add(s("Valor Livre 2:"), edtValorLivre2);
    direita->addWidget(outros.w);

    Grupo resultados = grupo(pnlEdicao, "Resultados");
    for (int n = 1; n <= 4; ++n) {
        const QByteArray nome = "edtFormulaCal" + QByteArray::number(n);
        const QByteArray campo = "formula_cal_" + QByteArray::number(n);
        QLineEdit* e = edit(resultados.w, nome.constData(), campo.constData(), true);
        edtResultados << e;
        resultados.add(s("Fórmula ") + QString::number(n) + s(":"), e);
    }
    edtValorCorrigido = edit(resultados.w, "edtValorCorrigido", "valor_corrigido", true);
    // While editing these two show "*" in place of each character.
    for (QLineEdit* e : {edtValorCorrecao, edtValorCorrigido})
        e->setStyleSheet(e->styleSheet() + s(" QLineEdit { lineedit-password-character: 42; }"));
    QFont f = edtValorCorrigido->font();
    f.setBold(true);
    edtValorCorrigido->setFont(f);
    resultados.add(s("Valor Corrigido:"), edtValorCorrigido);
    esquerda->addWidget(resultados.w);
    esquerda->addStretch(1);
    direita->addStretch(1);
}

void TFrm_Objeto_Valores::montaConfiguracao(QWidget* pagina)
{
    auto* v = new QVBoxLayout(pagina);
    auto* bases = new QGroupBox(s("Bases de cálculo"), pagina);
    auto* gb = new QGridLayout(bases);
    cbxBaseInss = new QComboBox(bases);
    cbxBaseInss->setObjectName(s("cbxBaseInss"));
    cbxBaseHonorario = new QComboBox(bases);
    cbxBaseHonorario->setObjectName(s("cbxBaseHonorario"));
    gb->addWidget(new QLabel(s("Base de cálculo do INSS:"), bases), 0, 0);
    gb->addWidget(cbxBaseInss, 0, 1);
    gb->addWidget(new QLabel(s("Base de cálculo dos honorários:"), bases), 1, 0);
    gb->addWidget(cbxBaseHonorario, 1, 1);
    gb->setColumnStretch(1, 1);
    v->addWidget(bases);

    auto* formulas = new QGroupBox(s("Fórmulas (digite \"=\" na fórmula para editá-la)"), pagina);
    auto* gf = new QGridLayout(formulas);
    for (int n = 1; n <= 4; ++n) {
        auto* l = new QLabel(s("Fórmula ") + QString::number(n) + s(":"), formulas);
        l->setObjectName(s("lblFormula") + QString::number(n));
        auto* e = new QLineEdit(formulas);
        e->setObjectName(s("edtFormula") + QString::number(n));
        e->setMaxLength(255);
        e->setContextMenuPolicy(Qt::NoContextMenu);
        e->setAcceptDrops(false);
        e->installEventFilter(this);
        gf->addWidget(l, n - 1, 0);
        gf->addWidget(e, n - 1, 1);
        lblFormulas << l;
        edtFormulas << e;
    }
    // The field combo and "Limpar" stand beside the formula being edited.
    pnlCamposFormula = new QWidget(formulas);
    pnlCamposFormula->setObjectName(s("pnlCamposFormula"));
    cbxCamposFormula = new QComboBox(pnlCamposFormula);
    cbxCamposFormula->setObjectName(s("cbxCamposFormula"));
    cbxCamposFormula->setToolTip(s("Campo a inserir na fórmula"));
    cbxCamposFormula->setMinimumContentsLength(18);
    cbxCamposFormula->setPlaceholderText(s("Inserir campo na fórmula"));
    btnLimpar = new QPushButton(s("Limpar"), pnlCamposFormula);
    btnLimpar->setObjectName(s("btnLimpar"));
    auto* h = new QHBoxLayout(pnlCamposFormula);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(cbxCamposFormula, 1);
    h->addWidget(btnLimpar);
    m_gradeFormulas = gf;
    gf->addWidget(pnlCamposFormula, 4, 1);
    gf->setColumnStretch(1, 3);
    gf->setColumnStretch(2, 2);
    v->addWidget(formulas);
    v->addStretch(1);

    auto* barra = new QHBoxLayout;
    barra->addStretch(1);
    btnSalvar = new QPushButton(s("Salvar"), pagina);
    btnSalvar->setObjectName(s("btnSalvar"));
    barra->addWidget(btnSalvar);
    v->addLayout(barra);

    ui::conecta(cbxCamposFormula, &QComboBox::activated, this, [this](int i) { cbxCamposFormulaSelect(i); });
    ui::conecta(btnLimpar, &QPushButton::clicked, this, [this] { btnLimparClick(); });
    ui::conecta(btnSalvar, &QPushButton::clicked, this, [this] { btnSalvarClick(); });
    encerraEdicaoFormulas();
}

// ------------------------------------------------------------------ lists and configuration

void TFrm_Objeto_Valores::preencheListas()
{
    cbxCamposFormula->clear();
    for (const core::CampoFormula& c : core::CamposFormula()) cbxCamposFormula->addItem(c.legenda, c.coluna);
    cbxCamposFormula->setCurrentIndex(-1);
    for (QComboBox* base : {cbxBaseInss, cbxBaseHonorario}) {
        base->clear();
        for (const QString& coluna : core::ColunasBaseFormula()) {
            const QString legenda = core::LegendaCampoFormula(coluna);
            base->addItem(legenda.isEmpty() ? coluna : legenda, coluna);
        }
    }
}

void TFrm_Objeto_Valores::AjustaValores(db::Database db)
{
    AjustaValorObjetosComFuncoes(db, m_idObjetoMov, QString());
}

void TFrm_Objeto_Valores::leConfiguracao()
{
    db::Database db = core::database();
    if (db.scalar(s("SELECT COUNT(*) FROM Rirod_Objetos_Valores_Config")).toInt() == 0)
        GravaConfigValoresObjeto(db, ConfigValoresObjeto());
    m_config = LeConfigValoresObjeto(db);
    for (int n = 0; n < 4; ++n) edtFormulas[n]->setText(m_config.formulas[n]);
    // A stored formula that does not parse is never evaluated: its results
    // stay empty and the user is told once.
    m_formulas = FormulasObjeto(m_config);
    for (int n : m_formulas.recusadas()) ui::error(TextoErroFormula(n, m_formulas.motivo(n)));
    const auto seleciona = [](QComboBox* c, const QString& coluna) {
        const int i = c->findData(core::ColunaBase(coluna).isEmpty() ? core::ColunaBasePadrao() : core::ColunaBase(coluna));
        c->setCurrentIndex(i);
    };
    seleciona(cbxBaseInss, m_config.campoCalcInss);
    seleciona(cbxBaseHonorario, m_config.campoCalcHonorario);
}

void TFrm_Objeto_Valores::abreValores()
{
    QString sql = s("SELECT V.*, "
                    "COALESCE((SELECT MIN(D.campo_display) FROM Rirod_Objetos_Valores_Display D "
                    "WHERE D.campo_objeto = V.objeto_campo), V.objeto_campo) AS campo_display, "
                    "M.dt_termino_correcao, O.Descricao AS DescObjeto, R.Moeda_Indice, R.Correcao AS CorrecaoMoeda, "
                    "R.Periodo_correcao "
                    "FROM Rirod_Objetos_Valores V "
                    "JOIN Rirod_ObjetosMov M ON M.Id_ObjetoMov = V.ObjetoMov_Id "
                    "LEFT JOIN Rirod_Objetos O ON O.Codigo = M.Objeto "
                    "JOIN Rirod_Moeda R ON R.Simbolo = V.moeda_correcao "
                    "WHERE V.ObjetoMov_Id = :objeto");
    m_valores.clearParams();
    m_valores.setParam(s("objeto"), m_idObjetoMov);
    if (!m_campo.isEmpty()) {
        sql += s(" AND V.objeto_campo = :campo");
        m_valores.setParam(s("campo"), m_campo);
    }
    m_valores.setSql(sql + s(" ORDER BY V.OV_Id"));
    if (m_valores.isActive()) m_valores.close();
    m_valores.open();
    for (const char* c : {"campo_display", "dt_termino_correcao", "DescObjeto", "Moeda_Indice", "CorrecaoMoeda",
                          "Periodo_correcao"})
        if (db::Field* f = m_valores.findField(s(c))) f->setInUpdate(false);
    if (db::Field* f = m_valores.findField(s("OV_Id"))) f->setAutoIncrement(true);
    for (const core::CampoFormula& c : core::CamposFormula()) {
        if (db::Field* f = m_valores.findField(c.coluna)) {
            f->setDisplayLabel(c.legenda);
            if (f->isData() && c.tipo == QLatin1String("money")) f->setDisplayFormat(s("#,##0.00"));
        }
    }
    aoMudarEstado();
    aoMudarMoeda();
}

void TFrm_Objeto_Valores::leTerminoCorrecao()
{
    const QVariant v = core::database().scalar(
        s("SELECT dt_termino_correcao FROM Rirod_ObjetosMov WHERE Id_ObjetoMov = :id"), {{s("id"), m_idObjetoMov}});
    const QDate d = v.isNull() ? QDate() : v.toDateTime().date();
    edtDtTerminoCorrecao->setText(d.isValid() ? d.toString(s("dd/MM/yyyy")) : QString());
}

// The computed columns of an entry: INSS and fees on their configured base
// and the four formula results (0.00 while a configuration row holds the
// formula empty; empty for a stored formula that does not parse).
void TFrm_Objeto_Valores::criaCamposCalculados()
{
    const auto coluna = [this](const char* nome) {
        return [this, nome](const db::RecordView& r) -> QVariant { return linhaFormula(r).value(s(nome)); };
    };
    m_valores.addCalculatedField(s("valor_inss"), db::ColumnType::Real, coluna("valor_inss"));
    m_valores.addCalculatedField(s("valor_honorario"), db::ColumnType::Real, coluna("valor_honorario"));
    for (int n = 1; n <= 4; ++n) {
        m_valores.addCalculatedField(s("formula_cal_") + QString::number(n), db::ColumnType::Real,
                                     [this, n](const db::RecordView& r) -> QVariant {
                                         const std::optional<double> v = m_formulas.avalia(n, linhaFormula(r));
                                         return v ? QVariant(*v) : QVariant();
                                     });
    }
    for (const char* c : {"valor_inss", "valor_honorario", "formula_cal_1", "formula_cal_2", "formula_cal_3",
                          "formula_cal_4"})
        m_valores.fieldByName(s(c)).setDecimals(2);
}

// The row the formulas read: the entry's formula fields with INSS and fees
// on their configured bases.
QVariantHash TFrm_Objeto_Valores::linhaFormula(const db::RecordView& r) const
{
    QVariantHash colunas;
    for (const core::CampoFormula& c : core::CamposFormula()) {
        const db::Field* f = m_valores.findField(c.coluna);
        if (f && f->isData()) colunas.insert(c.coluna, r.value(c.coluna));
    }
    return LinhaFormulaObjeto(colunas, m_config);
}

// ------------------------------------------------------------------ states

void TFrm_Objeto_Valores::aoMudarEstado()
{
    if (!btnInserir) return;
    const bool ativo = m_valores.isActive();
    const bool editando = m_valores.isEditing();
    const bool navegando = m_valores.state() == db::DataSetState::Browse;
    const bool comLinha = navegando && !m_valores.isEmpty();
    btnInserir->setEnabled(navegando);
    btnEditar->setEnabled(comLinha);
    btnApagar->setEnabled(comLinha);
    btnGravar->setEnabled(editando);
    btnCancelar->setEnabled(editando);
    btnTerminoCorrecao->setEnabled(!editando);
    edtDtTerminoCorrecao->setEnabled(!editando);
    pnlEdicao->setEnabled(editando || ui_common::administradorEmEdicao());
    grdValores->setEnabled(ativo && !editando);
    // The amounts being edited are not shown in the open.
    for (QLineEdit* e : {edtValorCorrecao, edtValorCorrigido})
        e->setEchoMode(editando ? QLineEdit::Password : QLineEdit::Normal);
    aplicaSomenteLeitura();
}

void TFrm_Objeto_Valores::aplicaSomenteLeitura()
{
    if (!pnlEdicao) return;
    const bool editando = m_valores.isEditing();
    for (QLineEdit* e : pnlEdicao->findChildren<QLineEdit*>())
        if (e->property("somenteLeitura").toBool()) e->setReadOnly(true);
    // A kind that is no column of the object keeps its own principal.
    const QString campo = m_valores.isActive() ? texto(m_valores.value(s("objeto_campo"))) : QString();
    edtValor->setReadOnly(!editando || campo.isEmpty() || colunaDoObjeto(campo));
    // The correction is typed only while no index is chosen.
    const bool semIndice = !m_valores.isActive() || texto(m_valores.value(s("moeda_correcao"))).trimmed().isEmpty();
    edtValorCorrecao->setReadOnly(!editando || !semIndice);
    const bool manual = m_valores.isActive() && m_valores.value(s("juros_manual")).toInt() != 0;
    edtValorJuros->setReadOnly(!editando || !manual);
    edtValorJuros->setToolTip(manual ? s("Valor dos juros") : QString());
    ui_common::pintaControle(edtValorJuros, manual ? QColor(Qt::white) : ui_common::corSomenteLeitura());
}

// The index of the current entry: its interest rule in the label.
void TFrm_Objeto_Valores::aoMudarMoeda()
{
    if (!lblRegraJuros) return;
    QString regra;
    const QString indice = m_valores.isActive() && !(m_valores.isEmpty() && !m_valores.isEditing())
                               ? texto(m_valores.value(s("moeda_correcao"))).trimmed()
                               : QString();
    if (!indice.isEmpty() && m_moedas.isActive()) {
        const int correcao = m_moedas.lookup(s("Simbolo"), {indice}, s("Correcao")).toInt();
        if (correcao != 0) {
            regra = correcao == 1 ? s("Simples") : s("Composto");
            switch (m_moedas.lookup(s("Simbolo"), {indice}, s("Periodo_correcao")).toInt()) {
            case 0: regra += s(" ( Diário )"); break;
            case 1: regra += s(" ( Mensal )"); break;
            case 2: regra += s(" ( Anual )"); break;
            case 3: regra += s(" ( Pró-rata )"); break;
            default: break;
            }
        }
    }
    lblRegraJuros->setText(regra);
    aplicaSomenteLeitura();
}

// ------------------------------------------------------------------ new entry and previews

namespace {

QDate dataDe(const QVariant& v)
{
    if (v.isNull() || !v.isValid()) return {};
    if (v.typeId() == QMetaType::QDate) return v.toDate();
    return v.toDateTime().date();
}

std::optional<double> percentualDe(const QVariant& v)
{
    if (v.isNull() || !v.isValid()) return std::nullopt;
    return numeroDe(v);
}

bool acima(const QVariant& v) { return !v.isNull() && v.isValid() && numeroDe(v) > 0; }

} // namespace

QDate TFrm_Objeto_Valores::terminoCorrecao() const
{
    const QDate d = QDate::fromString(edtDtTerminoCorrecao->text(), s("dd/MM/yyyy"));
    return d.isValid() ? d : QDate();
}

DadosValorObjeto TFrm_Objeto_Valores::dadosEntrada()
{
    DadosValorObjeto d;
    d.principal = Currency::fromVariant(m_valores.value(s("valor")));
    d.indice = texto(m_valores.value(s("moeda_correcao"))).trimmed();
    d.dtCorrecao = dataDe(m_valores.value(s("dt_correcao")));
    d.dtJuros = dataDe(m_valores.value(s("dt_juros")));
    d.dtMulta = dataDe(m_valores.value(s("Dt_Multa")));
    d.dtJurosMulta = dataDe(m_valores.value(s("DtJurosMulta")));
    d.terminoCorrecao = terminoCorrecao();
    d.dataCalculo = QDate::currentDate();
    d.percMulta = percentualDe(m_valores.value(s("perc_multa")));
    d.percMesJuros = percentualDe(m_valores.value(s("perc_mes_juros")));
    d.percMesJurosMulta = percentualDe(m_valores.value(s("PercMesJurosMulta")));
    d.jurosManual = m_valores.value(s("juros_manual")).toInt() != 0;
    if (!d.indice.isEmpty()) d.regra = fonteIndices().regra(d.indice);
    d.ajustes = m_ajustes;
    return d;
}

FonteIndices& TFrm_Objeto_Valores::fonteIndices()
{
    if (!m_indices) m_indices = std::make_unique<FonteIndicesBanco>(core::database());
    return *m_indices;
}

double TFrm_Objeto_Valores::periodosJuros(const QVariant& inicio)
{
    const QString indice = texto(m_valores.value(s("moeda_correcao"))).trimmed();
    return ContaMesesJuros(dataDe(inicio), DataFinalCalculo(terminoCorrecao(), QDate::currentDate()), indice,
                           m_ajustes.igpmCalcCid);
}

void TFrm_Objeto_Valores::novoRegistro(db::RecordSet& ds)
{
    const QScopedValueRollback<bool> guarda(m_calculando, true);
    for (const char* c : kZeradosNovo) ds.setValue(s(c), 0);
    ds.setValue(s("ObjetoMov_Id"), m_idObjetoMov);
    ds.setValue(s("juros_manual"), 0);
    ds.setValue(s("descricao"), QString());
    ds.setValue(s("usuario"), core::session().userCode);
    db::Database db = core::database();
    db::Query objeto = db.select(s("SELECT * FROM Rirod_ObjetosMov WHERE Id_ObjetoMov = :id"), {{s("id"), m_idObjetoMov}});
    const bool temObjeto = objeto.next();
    QString pasta;
    if (temObjeto) {
        pasta = objeto.text(s("Codigo_Comp"));
        const QVariant termino = objeto.value(s("dt_termino_correcao"));
        if (!termino.isNull()) ds.setValue(s("dt_termino_correcao"), termino);
        const QString moeda = objeto.text(s("moeda_correcao")).trimmed();
        if (!moeda.isEmpty()) ds.setValue(s("moeda_correcao"), moeda);
        const QDate referencia = dataDe(objeto.value(s("Dt_RefValor")));
        if (referencia.isValid()) {
            const QDateTime dia(referencia, QTime(0, 0));
            for (const char* c : {"dt_correcao", "dt_juros", "DtJurosMulta"}) ds.setValue(s(c), dia);
            ds.setValue(s("Dt_Multa"), ds.value(s("dt_correcao")));
        }
    }
    if (!m_campo.isEmpty()) {
        ds.setValue(s("objeto_campo"), m_campo);
        cbxCampo->setEnabled(false);
        m_campoTravado = true;
        const QString coluna = ColunaTipoValor(m_campo);
        if (temObjeto && !coluna.isEmpty()) ds.setValue(s("valor"), Currency::fromVariant(objeto.value(coluna)).toVariant());
    } else {
        cbxCampo->setEnabled(true);
    }
    if (!core::datamGer().LeParametroLogico(s("CarregarDadosObjetoPrincipal")) && !pasta.isEmpty())
        copiaValorObjPrincipal(ds, pasta);
}

// The defaults of a new entry from the ValorObj entry of the folder's most
// recent object that has one.
void TFrm_Objeto_Valores::copiaValorObjPrincipal(db::RecordSet& ds, const QString& pasta)
{
    db::Query q = core::database().select(
        s("SELECT V.* FROM Rirod_Objetos_Valores V "
          "WHERE V.objeto_campo = 'ValorObj' AND V.ObjetoMov_Id = (SELECT MAX(O.Id_ObjetoMov) "
          "FROM Rirod_ObjetosMov O JOIN Rirod_Objetos_Valores X ON X.ObjetoMov_Id = O.Id_ObjetoMov "
          "AND X.objeto_campo = 'ValorObj' WHERE O.Codigo_Comp = :pasta) ORDER BY V.OV_Id"),
        {{s("pasta"), pasta}});
    if (!q.next()) return;
    for (const char* c : kCopiados) ds.setValue(s(c), q.value(s(c)));
    if (!q.value(s("dt_correcao")).isNull()) ds.setValue(s("dt_correcao"), q.value(s("dt_correcao")));
    // The other dates only replace a date the new entry already holds; the
    // interest on the fine starts empty when the source has none.
    for (const char* c : {"dt_juros", "Dt_Multa"})
        if (!ds.value(s(c)).isNull() && !q.value(s(c)).isNull()) ds.setValue(s(c), q.value(s(c)));
    if (!ds.value(s("DtJurosMulta")).isNull()) ds.setValue(s("DtJurosMulta"), q.value(s("DtJurosMulta")));
}

void TFrm_Objeto_Valores::aposInserirOuEditar(db::RecordSet& ds)
{
    const bool inserindo = ds.state() == db::DataSetState::Insert;
    if (!inserindo) cbxCampo->setEnabled(m_campo.isEmpty());
    {
        const QScopedValueRollback<bool> guarda(m_calculando, true);
        if (inserindo) aplicaJurosIndice();
        recalculaTudo();
    }
    if (inserindo) {
        edtValor->setFocus();
        // The default index of the folder's process type and cost sector for
        // this kind.
        const QString campo = texto(ds.value(s("objeto_campo")));
        if (!campo.isEmpty()) {
            const QVariant indice = BuscaIndiceObjeto(core::database(), m_idObjetoMov, campo);
            if (!indice.isNull() && indice.isValid()) ds.setValue(s("moeda_correcao"), indice);
        }
    } else {
        cbxCampo->setFocus();
    }
    aoMudarMoeda();
}

// A new entry whose monthly interest is not above 0 takes the index's own.
void TFrm_Objeto_Valores::aplicaJurosIndice()
{
    if (m_valores.state() != db::DataSetState::Insert || acima(m_valores.value(s("perc_mes_juros")))) return;
    const QString indice = texto(m_valores.value(s("moeda_correcao"))).trimmed();
    if (indice.isEmpty() || !m_moedas.isActive()) return;
    const QVariant juros = m_moedas.lookup(s("Simbolo"), {indice}, s("Juros"));
    if (!juros.isNull() && juros.isValid()) m_valores.setValue(s("perc_mes_juros"), numeroDe(juros));
}

// Every amount of the entry as the recompute will store it.
void TFrm_Objeto_Valores::recalculaTudo()
{
    const ValoresCalculadosObjeto v = CalculaValoresObjeto(dadosEntrada(), fonteIndices());
    m_valores.setValue(s("valor_correcao"), v.correcao.toVariant());
    m_valores.setValue(s("valor_juros"), v.juros.toVariant());
    m_valores.setValue(s("perc_juros"), v.percJuros);
    m_valores.setValue(s("valor_multa"), v.multa.toVariant());
    m_valores.setValue(s("ValorJurosMulta"), v.jurosMulta.toVariant());
    m_valores.setValue(s("PercJurosMulta"), v.percJurosMulta);
    calculaTotal();
}

// Interest from the monthly % over its base (the correction of a manual
// interest, or the fine), and back from a typed amount.
void TFrm_Objeto_Valores::jurosPorPeriodos(const CamposJuros& c, bool percSobreArredondado)
{
    const Currency base = Currency::fromVariant(m_valores.value(s(c.base)));
    if (!(base > Currency())) return;
    const long double periodos = periodosJuros(m_valores.value(s(c.data)));
    const long double mes = numeroDe(m_valores.value(s(c.percMes)));
    const long double juros = mes * periodos * base.toDouble() / 100.0L;
    const Currency valor = Arredonda2(juros);
    m_valores.setValue(s(c.valor), valor.toVariant());
    m_valores.setValue(s(c.perc), ArredondaPercentual2((percSobreArredondado ? valor.toDouble() : juros) /
                                                       base.toDouble() * 100.0L));
}

void TFrm_Objeto_Valores::percentuaisDosJuros(const CamposJuros& c)
{
    const double base = Currency::fromVariant(m_valores.value(s(c.base))).toDouble();
    double perc = 0, mes = 0;
    if (base != 0) {
        perc = Currency::fromVariant(m_valores.value(s(c.valor))).toDouble() / base * 100.0;
        const double periodos = periodosJuros(m_valores.value(s(c.data)));
        mes = periodos != 0 ? perc / periodos : 0;
    }
    m_valores.setValue(s(c.perc), perc);
    m_valores.setValue(s(c.percMes), mes);
}

// The fine % from a typed fine: over the principal corrected from the fine
// date when there is one and an index, else over the principal.
void TFrm_Objeto_Valores::calculaPercMulta()
{
    const Currency multa = Currency::fromVariant(m_valores.value(s("valor_multa")));
    const Currency principal = Currency::fromVariant(m_valores.value(s("valor")));
    if (!(multa > Currency()) || !(principal > Currency())) return;
    DadosValorObjeto d = dadosEntrada();
    Currency base = principal;
    if (d.dtMulta.isValid() && !d.indice.isEmpty()) {
        d.dtCorrecao = d.dtMulta;
        base = ApuraVlrCorrecaoObj(d, fonteIndices());
    }
    m_valores.setValue(s("perc_multa"), base.isZero() ? 0.0 : multa.toDouble() * 100.0 / base.toDouble());
}

void TFrm_Objeto_Valores::calculaTotal()
{
    if (!(Currency::fromVariant(m_valores.value(s("valor"))) > Currency())) return;
    Currency total;
    for (const char* c : {"valor_correcao", "valor_juros", "valor_multa", "ValorJurosMulta"})
        total += Currency::fromVariant(m_valores.value(s(c)));
    m_valores.setValue(s("valor_corrigido"), total.toVariant());
}

// The principal of a kind that is a column of the object.
void TFrm_Objeto_Valores::valorDoCampo()
{
    const QString campo = texto(m_valores.value(s("objeto_campo")));
    const QString coluna = ColunaTipoValor(campo);
    if (coluna.isEmpty()) return;
    const QVariant v = core::database().scalar(s("SELECT ") + coluna + s(" FROM Rirod_ObjetosMov WHERE Id_ObjetoMov = :id"),
                                               {{s("id"), m_idObjetoMov}});
    m_valores.setValue(s("valor"), Currency::fromVariant(v).toVariant());
}

void TFrm_Objeto_Valores::aoMudarCampo(db::Field* f)
{
    if (!f || m_calculando || !m_valores.isEditing()) return;
    const QString nome = f->name().toLower();
    const QScopedValueRollback<bool> guarda(m_calculando, true);
    const bool manual = m_valores.value(s("juros_manual")).toInt() != 0;
    if (nome == QLatin1String("valor_correcao")) {
        if (manual) jurosPorPeriodos(kJurosPrincipal, true);
        calculaTotal();
    } else if (nome == QLatin1String("valor_juros")) {
        if (manual) percentuaisDosJuros(kJurosPrincipal);
        calculaTotal();
    } else if (nome == QLatin1String("valor_multa")) {
        calculaPercMulta();
        jurosPorPeriodos(kJurosMulta, false);
        calculaTotal();
    } else if (nome == QLatin1String("valorjurosmulta")) {
        percentuaisDosJuros(kJurosMulta);
        calculaTotal();
    } else if (nome == QLatin1String("objeto_campo")) {
        valorDoCampo();
        recalculaTudo();
    } else if (nome == QLatin1String("moeda_correcao")) {
        aplicaJurosIndice();
        recalculaTudo();
        aoMudarMoeda();
    } else if (nome == QLatin1String("valor") || nome == QLatin1String("dt_correcao") || nome == QLatin1String("dt_juros")
               || nome == QLatin1String("dt_multa") || nome == QLatin1String("dtjurosmulta")
               || nome == QLatin1String("perc_multa") || nome == QLatin1String("perc_mes_juros")
               || nome == QLatin1String("percmesjurosmulta") || nome == QLatin1String("juros_manual")) {
        recalculaTudo();
    }
    if (nome == QLatin1String("juros_manual")) aplicaSomenteLeitura();
    atualizaCalculados();
}

// The edits of the computed columns follow every change of the entry.
void TFrm_Objeto_Valores::atualizaCalculados()
{
    for (QLineEdit* e : {edtValorInss, edtValorHonorario})
        if (db::FieldLink* l = db::FieldLink::of(e)) l->refresh();
    for (QLineEdit* e : std::as_const(edtResultados))
        if (db::FieldLink* l = db::FieldLink::of(e)) l->refresh();
}

// ------------------------------------------------------------------ commands of the entries

void TFrm_Objeto_Valores::btnInserirClick()
{
    // With the kind of a detail button the entry of that kind is inserted
    // once; the kind combo stays locked until it is cancelled or deleted.
    if (!m_valores.isActive() || m_valores.isEditing() || m_campoTravado) return;
    m_valores.append();
}

void TFrm_Objeto_Valores::btnEditarClick()
{
    if (!m_valores.isActive() || m_valores.isEmpty() || m_valores.isEditing()) return;
    m_valores.edit();
}

bool TFrm_Objeto_Valores::verificaGravacao()
{
    const QString campo = texto(m_valores.value(s("objeto_campo"))).trimmed();
    if (campo.isEmpty()) {
        ui::warning(s("Não é permitido inserir sem o (Campo) informado! Verifique."));
        return false;
    }
    for (const char* c : kObrigatorios) {
        if (m_valores.value(s(c)).isNull()) {
            ui::warning(s("Existe(m) campo(s) de valor(es) vazios! Favor informá-los."));
            return false;
        }
    }
    const QVariant id = m_valores.value(s("OV_Id"));
    const int outros = core::database()
                           .scalar(s("SELECT COUNT(*) FROM Rirod_Objetos_Valores WHERE ObjetoMov_Id = :objeto "
                                     "AND objeto_campo = :campo AND OV_Id <> :id"),
                                   {{s("objeto"), m_idObjetoMov}, {s("campo"), campo}, {s("id"), id.isNull() ? 0 : id.toInt()}})
                           .toInt();
    if (outros > 0) {
        ui::warning(s("Não é permitido inserir dois tipos de valor(Campo) iguais no mesmo objeto !"));
        if (cbxCampo->isEnabled()) cbxCampo->setFocus();
        return false;
    }
    if (texto(m_valores.value(s("moeda_correcao"))).trimmed().isEmpty()) {
        ui::warning(s("Índice obrigatório ! !"));
        cbxMoeda->setFocus();
        return false;
    }
    const QVariant multa = m_valores.value(s("Dt_Multa"));
    if (!multa.isNull() && !dataDe(multa).isValid()) {
        ui::warning(s("Data da multa inválida!"));
        return false;
    }
    return ui_common::VerificaCamposObrigatorios(this, &m_valores, s("o valor do objeto"));
}

void TFrm_Objeto_Valores::btnGravarClick()
{
    if (!m_valores.isEditing()) return;
    if (!verificaGravacao()) return;
    if (m_valores.state() == db::DataSetState::Insert) m_valores.setValue(s("data_criacao"), QDateTime::currentDateTime());
    core::DefineChaveGravacao(m_valores, s("OV_Id"));
    if (!core::SalvaDataSet(m_valores, s("Rirod_Objetos_Valores"))) return;
    aoMudarEstado();
}

void TFrm_Objeto_Valores::btnCancelarClick()
{
    if (!m_valores.isEditing()) return;
    if (!ui::confirm(s("Deseja realmente cancelar ?"), s("Cancelar"))) return;
    const bool inserindo = m_valores.state() == db::DataSetState::Insert;
    m_valores.cancel();
    if (inserindo) m_campoTravado = false;
    cbxCampo->setEnabled(true);
}

void TFrm_Objeto_Valores::btnApagarClick()
{
    if (!m_valores.isActive() || m_valores.isEmpty() || m_valores.isEditing()) return;
    if (!ui::confirm(s("Deseja realmente apagar o registro selecionado ?"), s("Apagar"))) return;
    if (!core::ApagaDataSet(m_valores)) return;
    m_campoTravado = false;
    cbxCampo->setEnabled(true);
    aoMudarEstado();
}

void TFrm_Objeto_Valores::btnTerminoCorrecaoClick()
{
    if (m_valores.isEditing()) return;
    const QString digitado = edtDtTerminoCorrecao->text();
    const QDate data = QDate::fromString(digitado, s("dd/MM/yyyy"));
    QVariant valor;
    if (data.isValid()) {
        if (!ui::confirm(s("Deseja realmente salvar a data de término da correção ?\n"
                           "Isso vai congelar os valores de acordo com os lançamentos dos índices."),
                         s("Confirma")))
            return;
        valor = QDateTime(data, QTime(0, 0));
    } else {
        for (const QChar c : digitado) {
            if (c.isDigit()) {
                ui::warning(s("Data do término da correção inválida !"));
                return;
            }
        }
        if (!ui::confirm(s("Deseja apagar a data de término da correção ?"), s("Data"))) return;
        valor = QVariant(QMetaType(QMetaType::QDateTime));
    }
    db::Database db = core::database();
    {
        // The end date and the amounts it freezes (or frees) go together.
        db::Transaction t(db);
        db.exec(s("UPDATE Rirod_ObjetosMov SET dt_termino_correcao = :d WHERE Id_ObjetoMov = :id"),
                {{s("d"), valor}, {s("id"), m_idObjetoMov}});
        AjustaValores(db);
        t.commit();
    }
    abreValores();
    leTerminoCorrecao();
}

// ------------------------------------------------------------------ formulas

bool TFrm_Objeto_Valores::eventFilter(QObject* watched, QEvent* event)
{
    const int n = edtFormulas.indexOf(qobject_cast<QLineEdit*>(watched));
    if (n < 0 || event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    const auto* tecla = static_cast<QKeyEvent*>(event);
    const QString t = tecla->text();
    if (m_formulaAtiva != n + 1) {
        // "=" starts editing the formula; nothing else is typed into it.
        if (t == QLatin1String("=")) {
            ui::executa(this, [&] { ativaFormula(n + 1); });
            return true;
        }
        return !t.isEmpty();
    }
    // Pasting would bring in what the keys cannot.
    if (tecla->matches(QKeySequence::Paste)) return true;
    if (t.isEmpty()) return false; // caret movement and the like
    static const QString permitidos = s(" ()*+-./0123456789\b\x7f");
    return !(t.size() == 1 && permitidos.contains(t.at(0)));
}

void TFrm_Objeto_Valores::ativaFormula(int numero)
{
    m_formulaAtiva = numero;
    for (int i = 0; i < edtFormulas.size(); ++i) {
        const bool ativa = i + 1 == numero;
        QLineEdit* e = edtFormulas[i];
        e->setReadOnly(!ativa);
        ui_common::pintaControle(e, ativa ? QColor(Qt::white) : ui_common::corSomenteLeitura());
        QPalette p = lblFormulas[i]->palette();
        p.setColor(QPalette::WindowText, ativa ? QColor(Qt::black) : kTeal);
        lblFormulas[i]->setPalette(p);
    }
    if (m_gradeFormulas) {
        if (numero > 0) m_gradeFormulas->addWidget(pnlCamposFormula, numero - 1, 2);
        else m_gradeFormulas->addWidget(pnlCamposFormula, 4, 1);
    }
    if (numero > 0) {
        QLineEdit* e = edtFormulas[numero - 1];
        e->setFocus();
        e->setCursorPosition(e->text().size());
    }
}

void TFrm_Objeto_Valores::encerraEdicaoFormulas() { ativaFormula(0); }

void TFrm_Objeto_Valores::cbxCamposFormulaSelect(int indice)
{
    if (m_formulaAtiva == 0) {
        ui::information(s("Nenhuma fórmula iniciada !"));
        return;
    }
    const QString coluna = cbxCamposFormula->itemData(indice).toString();
    if (coluna.isEmpty()) return;
    QLineEdit* e = edtFormulas[m_formulaAtiva - 1];
    const QString token = s(" $") + coluna + s(" ");
    QString atual = e->text();
    int pos = e->cursorPosition();
    if (pos <= 0) pos = atual.size();
    atual.insert(pos, token);
    e->setText(atual);
    e->setCursorPosition(pos + token.size());
    e->setFocus();
}

void TFrm_Objeto_Valores::btnLimparClick()
{
    if (m_formulaAtiva == 0) {
        ui::information(s("Nenhuma fórmula iniciada !"));
        return;
    }
    edtFormulas[m_formulaAtiva - 1]->clear();
}

// Each formula is parsed against the formula fields before anything is
// stored; the first refused one is named with the reason.
bool TFrm_Objeto_Valores::testaFormulas()
{
    for (int n = 0; n < edtFormulas.size(); ++n) {
        const QString formula = edtFormulas[n]->text();
        if (formula.trimmed().isEmpty()) continue;
        const core::FormulaAnalisada a = core::parseFormula(formula);
        if (!a.ok()) {
            ui::error(TextoErroFormula(n + 1, a.erro));
            return false;
        }
    }
    return true;
}

void TFrm_Objeto_Valores::btnSalvarClick()
{
    if (!testaFormulas()) return;
    ConfigValoresObjeto config;
    config.campoCalcInss = cbxBaseInss->currentData().toString();
    config.campoCalcHonorario = cbxBaseHonorario->currentData().toString();
    if (config.campoCalcInss.isEmpty()) config.campoCalcInss = core::ColunaBasePadrao();
    if (config.campoCalcHonorario.isEmpty()) config.campoCalcHonorario = core::ColunaBasePadrao();
    for (int n = 0; n < 4; ++n) config.formulas[n] = edtFormulas[n]->text();
    GravaConfigValoresObjeto(core::database(), config);
    leConfiguracao();
    encerraEdicaoFormulas();
    abreValores();
    ui::information(s("Configurações salva com sucesso !"));
    pgcValores->setCurrentWidget(tbsDetalhes);
}

} // namespace lavrix::folders
