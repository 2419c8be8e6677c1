#include "folders/objects/tfrm_objeto_valores.h"

#include "core/access/accesscodes.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/safesave.h"
#include "core/session.h"
#include "folders/data/valoresobjetodados.h"
#include "folders/objects/painelconfiguracaoobjetovalores.h"
#include "folders/objects/paineledicaoobjetovalores.h"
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

// Columns of the principal's ValorObj entry a new entry copies.
const char* const kCopiados[] = {"moeda_correcao", "perc_mes_juros", "PercMesJurosMulta", "perc_multa",   "perc_inss",
                                 "perc_honorario", "valor_livre_1",  "valor_livre_2",     "juros_manual"};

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
    tbsConfiguracao->preencheListas();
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
    PreparaTiposValorObjeto(m_campos, m_campo, legendaPadrao(m_campo));
    m_moedas.setParent(this);
    PreparaMoedasObjeto(m_moedas);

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
    pgcValores->addTab(tbsDetalhes, s("Detalhes"));
    v->addWidget(pgcValores, 1);
    montaDetalhes(tbsDetalhes);
    tbsConfiguracao = new PainelConfiguracaoObjetoValores;
    pgcValores->addTab(tbsConfiguracao, s("Configuração"));
    connect(tbsConfiguracao, &PainelConfiguracaoObjetoValores::salvar, this, [this] { btnSalvarClick(); });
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

    m_edicao = new PainelEdicaoObjetoValores(&m_valores, &m_campos, &m_moedas, pagina);
    pnlEdicao = m_edicao;
    v->addWidget(pnlEdicao);
}

// ------------------------------------------------------------------ lists and configuration

void TFrm_Objeto_Valores::AjustaValores(db::Database db)
{
    AjustaValorObjetosComFuncoes(db, m_idObjetoMov, QString());
}

void TFrm_Objeto_Valores::leConfiguracao()
{
    db::Database db = core::database();
    if (ConfigValoresObjetoVazia(db)) GravaConfigValoresObjeto(db, ConfigValoresObjeto());
    m_config = LeConfigValoresObjeto(db);
    tbsConfiguracao->mostra(m_config);
    // A stored formula that does not parse is never evaluated: its results
    // stay empty and the user is told once.
    m_formulas = FormulasObjeto(m_config);
    for (int n : m_formulas.recusadas()) ui::error(TextoErroFormula(n, m_formulas.motivo(n)));
}

void TFrm_Objeto_Valores::abreValores()
{
    m_valores.clearParams();
    m_valores.setParam(s("objeto"), m_idObjetoMov);
    if (!m_campo.isEmpty()) m_valores.setParam(s("campo"), m_campo);
    m_valores.setSql(SqlValoresObjeto(!m_campo.isEmpty()));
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
    const QVariant v = TerminoCorrecaoObjeto(core::database(), m_idObjetoMov);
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
    if (!btnInserir || !m_edicao) return;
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
    for (QLineEdit* e : {m_edicao->edtValorCorrecao, m_edicao->edtValorCorrigido})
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
    m_edicao->edtValor->setReadOnly(!editando || campo.isEmpty() || colunaDoObjeto(campo));
    // The correction is typed only while no index is chosen.
    const bool semIndice = !m_valores.isActive() || texto(m_valores.value(s("moeda_correcao"))).trimmed().isEmpty();
    m_edicao->edtValorCorrecao->setReadOnly(!editando || !semIndice);
    const bool manual = m_valores.isActive() && m_valores.value(s("juros_manual")).toInt() != 0;
    m_edicao->edtValorJuros->setReadOnly(!editando || !manual);
    m_edicao->edtValorJuros->setToolTip(manual ? s("Valor dos juros") : QString());
    ui_common::pintaControle(m_edicao->edtValorJuros, manual ? QColor(Qt::white) : ui_common::corSomenteLeitura());
}

// The index of the current entry: its interest rule in the label.
void TFrm_Objeto_Valores::aoMudarMoeda()
{
    if (!m_edicao) return;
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
    m_edicao->lblRegraJuros->setText(regra);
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
    const QString coluna = m_campo.isEmpty() ? QString() : ColunaTipoValor(m_campo);
    const std::optional<ObjetoDoValor> objeto = LeObjetoDoValor(core::database(), m_idObjetoMov, coluna);
    QString pasta;
    if (objeto) {
        pasta = objeto->pasta;
        if (!objeto->termino.isNull()) ds.setValue(s("dt_termino_correcao"), objeto->termino);
        if (!objeto->moeda.isEmpty()) ds.setValue(s("moeda_correcao"), objeto->moeda);
        const QDate referencia = dataDe(objeto->referencia);
        if (referencia.isValid()) {
            const QDateTime dia(referencia, QTime(0, 0));
            for (const char* c : {"dt_correcao", "dt_juros", "DtJurosMulta"}) ds.setValue(s(c), dia);
            ds.setValue(s("Dt_Multa"), ds.value(s("dt_correcao")));
        }
    }
    if (!m_campo.isEmpty()) {
        ds.setValue(s("objeto_campo"), m_campo);
        m_edicao->cbxCampo->setEnabled(false);
        m_campoTravado = true;
        if (objeto && !coluna.isEmpty()) ds.setValue(s("valor"), Currency::fromVariant(objeto->valorDoTipo).toVariant());
    } else {
        m_edicao->cbxCampo->setEnabled(true);
    }
    if (!core::datamGer().LeParametroLogico(s("CarregarDadosObjetoPrincipal")) && !pasta.isEmpty())
        copiaValorObjPrincipal(ds, pasta);
}

// The defaults of a new entry from the ValorObj entry of the folder's most
// recent object that has one.
void TFrm_Objeto_Valores::copiaValorObjPrincipal(db::RecordSet& ds, const QString& pasta)
{
    QStringList colunas{s("dt_correcao"), s("dt_juros"), s("Dt_Multa"), s("DtJurosMulta")};
    for (const char* c : kCopiados) colunas << s(c);
    const std::optional<QVariantHash> q = EntradaValorObjDaPasta(core::database(), pasta, colunas);
    if (!q) return;
    for (const char* c : kCopiados) ds.setValue(s(c), q->value(s(c)));
    if (!q->value(s("dt_correcao")).isNull()) ds.setValue(s("dt_correcao"), q->value(s("dt_correcao")));
    // The other dates only replace a date the new entry already holds; the
    // interest on the fine starts empty when the source has none.
    for (const char* c : {"dt_juros", "Dt_Multa"})
        if (!ds.value(s(c)).isNull() && !q->value(s(c)).isNull()) ds.setValue(s(c), q->value(s(c)));
    if (!ds.value(s("DtJurosMulta")).isNull()) ds.setValue(s("DtJurosMulta"), q->value(s("DtJurosMulta")));
}

void TFrm_Objeto_Valores::aposInserirOuEditar(db::RecordSet& ds)
{
    const bool inserindo = ds.state() == db::DataSetState::Insert;
    if (!inserindo) m_edicao->cbxCampo->setEnabled(m_campo.isEmpty());
    {
        const QScopedValueRollback<bool> guarda(m_calculando, true);
        if (inserindo) aplicaJurosIndice();
        recalculaTudo();
    }
    if (inserindo) {
        m_edicao->edtValor->setFocus();
        // The default index of the folder's process type and cost sector for
        // this kind.
        const QString campo = texto(ds.value(s("objeto_campo")));
        if (!campo.isEmpty()) {
            const QVariant indice = BuscaIndiceObjeto(core::database(), m_idObjetoMov, campo);
            if (!indice.isNull() && indice.isValid()) ds.setValue(s("moeda_correcao"), indice);
        }
    } else {
        m_edicao->cbxCampo->setFocus();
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
    const QVariant v = ValorDaColunaObjeto(core::database(), m_idObjetoMov, coluna);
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
    for (QLineEdit* e : {m_edicao->edtValorInss, m_edicao->edtValorHonorario})
        if (db::FieldLink* l = db::FieldLink::of(e)) l->refresh();
    for (QLineEdit* e : std::as_const(m_edicao->edtResultados))
        if (db::FieldLink* l = db::FieldLink::of(e)) l->refresh();
}

// ------------------------------------------------------------------ formulas

int TFrm_Objeto_Valores::formulaAtiva() const { return tbsConfiguracao->formulaAtiva(); }

void TFrm_Objeto_Valores::cbxCamposFormulaSelect(int indice) { tbsConfiguracao->cbxCamposFormulaSelect(indice); }

void TFrm_Objeto_Valores::btnLimparClick() { tbsConfiguracao->btnLimparClick(); }

void TFrm_Objeto_Valores::btnSalvarClick()
{
    if (!tbsConfiguracao->testaFormulas()) return;
    GravaConfigValoresObjeto(core::database(), tbsConfiguracao->configuracao());
    leConfiguracao();
    tbsConfiguracao->encerraEdicaoFormulas();
    abreValores();
    ui::information(s("Configurações salva com sucesso !"));
    pgcValores->setCurrentWidget(tbsDetalhes);
}

} // namespace lavrix::folders
