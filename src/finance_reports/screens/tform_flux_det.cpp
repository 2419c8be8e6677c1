/*
 * Shows the records behind a cash flow figure in a modal dialog, either open payables and
 * receivables (kind 1) or settled ones (other kinds). The caller first loads rows with
 * setDetalheCpr or setBaixas, then calls Inicia, which arranges the widgets for the kind and
 * blocks until the dialog is closed. Each loader fills a record set bound to the grids and also
 * keeps the source rows, which the totals panel and the report read instead of the grid. The kind
 * held in m_tipo decides which record set the navigator and the double click act on.
 */
#include "finance_reports/screens/tform_flux_det.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "core/routines/numeros.h"
#include "finance_reports/reports/repdetalhefluxo.h"
#include "finance_reports/rules/detalhefluxo.h"
#include "finance_reports/screens/tform_obs.h"
#include "platform/dataset/recordset.h"
#include "platform/ui/handlerguard.h"
#include "ui_common/comunicaerro.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/grid.h"
#include "ui_common/janelascompartilhadas.h"
#include "ui_common/regrastela.h"
#include "ui_common/reports/relatorios.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace lavrix::finance_reports {

namespace {

QLineEdit* caixaDetalheFluxo(QWidget* pai, const char* nome)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
    return e;
}

QString valorPainelFluxo(Currency v) { return core::FormataValor(7, 2, v.toDouble()).trimmed(); }

} // namespace

TForm_flux_det::TForm_flux_det(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_flux_det"));
    setWindowTitle(QStringLiteral("Detalhe de Contas a Pagar e receber"));
    setModal(true);
    resize(980, 460);
    // These record sets have no query behind them; their rows come from setDetalheCpr and
    // setBaixas. The order of the addField calls matters, because those methods append values by
    // position.
    m_cprs = new db::RecordSet(this);
    m_cprs->setObjectName(QStringLiteral("TCprDeta"));
    m_cprs->addField(QStringLiteral("Cpr_Ident"), db::ColumnType::Integer);
    for (const char* n : {"Tipodoc", "Numdoc", "Cliente", "CliFOr", "moeda", "Tipolan", "TipolanO", "lk_centro", "Status_ext"})
        m_cprs->addField(QString::fromLatin1(n), db::ColumnType::Text);
    for (const char* n : {"Vatual", "Desconto", "Valor", "Valor_pg"})
        m_cprs->addField(QString::fromLatin1(n), db::ColumnType::Numeric).setDisplayFormat(QStringLiteral("##,#####0.00"));
    // The discount is a percentage, so it drops the money format that the loop gave it.
    m_cprs->fieldByName(QStringLiteral("Desconto")).setDisplayFormat(QString());
    for (const char* n : {"Dt_aceite", "Dt_Vencim"}) m_cprs->addField(QString::fromLatin1(n), db::ColumnType::Date);
    m_cprs->open();
    m_baixas = new db::RecordSet(this);
    m_baixas->setObjectName(QStringLiteral("TbaixaDeta"));
    for (const char* n : {"Tipodoc", "Numdoc", "CliFor", "TipodocOr", "NumDocOr", "Portador", "Obs", "lk_centro",
                          "lk_unidade", "moedaRel", "Tipolan"})
        m_baixas->addField(QString::fromLatin1(n), db::ColumnType::Text);
    m_baixas->addField(QStringLiteral("Dt_baixa"), db::ColumnType::Date);
    m_baixas->addField(QStringLiteral("Valor"), db::ColumnType::Numeric).setDisplayFormat(QStringLiteral("###,###,##0.00"));
    m_baixas->open();

    const auto grade = [this](const char* nome) {
        auto* g = new ui_common::Grid(this);
        g->setObjectName(QString::fromLatin1(nome));
        return g;
    };
    DBGrid1 = grade("DBGrid1");
    ui_common::bindGrid(DBGrid1, m_cprs,
                        {{QStringLiteral("Tipodoc"), QStringLiteral("Tipo"), 40}, {QStringLiteral("Numdoc"), QStringLiteral("Numero"), 80},
                         {QStringLiteral("CliFOr"), QStringLiteral("Cliente/Fornec"), 200}, {QStringLiteral("moeda"), QStringLiteral("Moeda"), 50},
                         {QStringLiteral("Vatual"), QStringLiteral("Valor (Com desconto)"), 110},
                         {QStringLiteral("Desconto"), QStringLiteral("Desc %"), 50}, {QStringLiteral("Dt_aceite"), QStringLiteral("Aceite"), 80},
                         {QStringLiteral("Dt_Vencim"), QStringLiteral("Vencimento"), 80}, {QStringLiteral("Tipolan"), QStringLiteral("Tipo"), 150},
                         {QStringLiteral("lk_centro"), QStringLiteral("Setor de Custo"), 150}});
    const QList<ui_common::ColunaGrid> colunasBaixa{
        {QStringLiteral("Tipodoc"), QStringLiteral("Tipo"), 40},      {QStringLiteral("Numdoc"), QStringLiteral("Numero"), 80},
        {QStringLiteral("Dt_baixa"), QStringLiteral("Data"), 80},     {QStringLiteral("CliFor"), QStringLiteral("Cliente/Fornec"), 200},
        {QStringLiteral("Valor"), QStringLiteral("Valor"), 100},      {QStringLiteral("TipodocOr"), QStringLiteral("Origem"), 50},
        {QStringLiteral("NumDocOr"), QStringLiteral("Numero"), 80},   {QStringLiteral("Portador"), QStringLiteral("Banco"), 80},
        {QStringLiteral("Obs"), QStringLiteral("Observação"), 200},   {QStringLiteral("lk_centro"), QStringLiteral("Setor de Custo"), 150}};
    // DBGrid2 and dbgOrc are two views of m_baixas and share its current record. prepara shows one
    // of them at most.
    DBGrid2 = grade("DBGrid2");
    ui_common::bindGrid(DBGrid2, m_baixas, colunasBaixa);
    dbgOrc = grade("dbgOrc");
    ui_common::bindGrid(dbgOrc, m_baixas,
                        {{QStringLiteral("Tipodoc"), QStringLiteral("Tipo"), 40}, {QStringLiteral("Numdoc"), QStringLiteral("Número"), 80},
                         {QStringLiteral("Dt_baixa"), QStringLiteral("Data"), 80},
                         {QStringLiteral("CliFor"), QStringLiteral("Cliente/Fornecedor"), 200},
                         {QStringLiteral("Valor"), QStringLiteral("Valor"), 110}, {QStringLiteral("TipodocOr"), QStringLiteral("Origem"), 50},
                         {QStringLiteral("NumDocOr"), QStringLiteral("Número"), 80}, {QStringLiteral("Portador"), QStringLiteral("Banco"), 80},
                         {QStringLiteral("lk_unidade"), QStringLiteral("Unidade"), 150}});
    // Not every grid has all three fields: Vatual and Desconto exist in DBGrid1, Valor in the
    // other two. A negative index skips the missing ones.
    for (ui_common::Grid* g : {DBGrid1, DBGrid2, dbgOrc})
        for (const char* campo : {"Vatual", "Valor", "Desconto"})
            if (const int c = g->columnByField(QString::fromLatin1(campo)); c >= 0)
                g->updateColumn(c, [](ui_common::GridColumn& col) { col.alignment = QStringLiteral("D"); });
    dbgOrc->setGroupBoxVisible(true);
    dbgOrc->setFooterVisible(true);
    if (const int c = dbgOrc->columnByField(QStringLiteral("Valor")); c >= 0)
        dbgOrc->updateColumn(c, [](ui_common::GridColumn& col) {
            col.footerSum = true;
            // Values may arrive as text or as typed amounts, and both are summed as Currency. Text
            // "10,50" and an amount of 2 give a total of 12,50; text that cannot be parsed counts
            // as zero.
            col.summary = [](const QVariantList& valores) {
                Currency s;
                for (const QVariant& v : valores)
                    s += v.metaType().id() == QMetaType::QString ? Currency::parseBr(v.toString()).value_or(Currency())
                                                                 : Currency::fromVariant(v);
                return QStringLiteral("Valor Total = R$ ") + s.toBr(2);
            };
        });
    // The latest settlements come first.
    if (const int c = dbgOrc->columnByField(QStringLiteral("Dt_baixa")); c >= 0) dbgOrc->setSort(c, Qt::DescendingOrder);

    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Edit1 = caixaDetalheFluxo(Panel2, "Edit1");
    DBEdit1 = caixaDetalheFluxo(Panel2, "DBEdit1");
    DBEdit2 = caixaDetalheFluxo(Panel2, "DBEdit2");
    Edit2 = caixaDetalheFluxo(Panel2, "Edit2");
    auto* lp = new QHBoxLayout(Panel2);
    const std::pair<const char*, QLineEdit*> caixas[] = {
        {"Valor no Dia", Edit1}, {"Valor no Fluxo", DBEdit1}, {"Inserido no Fluxo", DBEdit2}, {"Inserido no CPR", Edit2}};
    for (const auto& [rotulo, caixa] : caixas) {
        lp->addWidget(new QLabel(QString::fromUtf8(rotulo), Panel2));
        lp->addWidget(caixa);
    }

    DBNavigator1 = new QWidget(this);
    DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
    auto* ln = new QHBoxLayout(DBNavigator1);
    ln->setContentsMargins(0, 0, 0, 0);
    // The navigator moves on the kind's rows.
    const auto rs = [this] { return m_tipo == 1 ? m_cprs : m_baixas; };
    // Each action calls rs at the moment of the click, so it follows the m_tipo set by prepara
    // long after this constructor has run. The last button goes back to the first row and does not
    // load anything again.
    const std::pair<const char*, std::function<void()>> nav[] = {
        {"|<", [rs] { rs()->first(); }}, {"<", [rs] { rs()->prior(); }}, {">", [rs] { rs()->next(); }},
        {">|", [rs] { rs()->last(); }}, {"↻", [rs] { rs()->first(); }}};
    for (const auto& [texto, acao] : nav) {
        auto* b = new QToolButton(DBNavigator1);
        b->setText(QString::fromUtf8(texto));
        ui::conecta(b, &QToolButton::clicked, this, acao);
        ln->addWidget(b);
    }
    btnGED = new QPushButton(QStringLiteral("GED"), this);
    btnGED->setObjectName(QStringLiteral("btnGED"));
    SB_Imprimir = new QToolButton(this);
    SB_Imprimir->setObjectName(QStringLiteral("SB_Imprimir"));
    SB_Imprimir->setText(QStringLiteral("Imprimir"));
    auto* topo = new QHBoxLayout;
    topo->addWidget(DBNavigator1);
    topo->addStretch();
    topo->addWidget(btnGED);
    topo->addWidget(SB_Imprimir);
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(topo);
    raiz->addWidget(DBGrid1, 1);
    raiz->addWidget(DBGrid2, 1);
    raiz->addWidget(dbgOrc, 1);
    raiz->addWidget(Panel2);

    ui::conecta(btnGED, &QPushButton::clicked, this, [this] { btnGEDClick(); });
    ui::conecta(SB_Imprimir, &QToolButton::clicked, this, [this] { SB_ImprimirClick(); });
    // Double click opens the notes from these two grids; dbgOrc has no such connection.
    ui::conecta(DBGrid1->view(), &QTreeView::doubleClicked, this, [this] { Show_Hist(); });
    ui::conecta(DBGrid2->view(), &QTreeView::doubleClicked, this, [this] { Show_Hist(); });
    // Runs last, when all the widgets exist and carry their object names.
    ui_common::AplicaRegrasTela(this);
}

TForm_flux_det::~TForm_flux_det() = default;

// Replaces the rows of kind 1. The plain rows, the day and the side are kept for Valores, which
// computes the panel from them, so this must run before prepara.
void TForm_flux_det::setDetalheCpr(const std::vector<DetalheCprFluxo>& linhas, const DiaFluxo& dia, bool pagar)
{
    m_linhasCpr = linhas;
    m_dia = dia;
    m_pagar = pagar;
    db::Database& db = core::database();
    m_cprs->emptyDataSet();
    // The values must follow the field order of the constructor: the id, nine texts, four amounts,
    // two dates. Client, launch type and sector are turned into descriptions row by row.
    for (const DetalheCprFluxo& d : linhas)
        m_cprs->appendRecord({d.Cpr_Ident, d.Tipodoc, d.Numdoc, d.Cliente, CliFOr(db, d.Cliente), d.moeda,
                              DescricaoTipoLanFluxo(db, d.TipolanO), d.TipolanO, DescricaoSetorFluxo(db, d.Centro),
                              Status_ext(d.Status), QVariant::fromValue(Vatual(d)), QVariant::fromValue(d.Desconto),
                              QVariant::fromValue(d.Valor), QVariant::fromValue(d.Valor_pg), d.Dt_aceite, d.Dt_Vencim});
    m_cprs->first();
}

// Replaces the settled rows. The copy in m_linhasBaixa feeds the report, while the record set
// feeds both settlement grids and the default title.
void TForm_flux_det::setBaixas(const std::vector<BaixaDetalheFluxo>& linhas)
{
    m_linhasBaixa = linhas;
    m_baixas->emptyDataSet();
    for (const BaixaDetalheFluxo& b : linhas)
        m_baixas->appendRecord({b.Tipodoc, b.Numdoc, b.CliFor, b.TipodocOr, b.NumDocOr, b.Portador, b.Obs, b.lk_centro,
                                b.lk_unidade, b.moedaRel, b.Tipolan, b.Dt_baixa, QVariant::fromValue(b.Valor)});
    m_baixas->first();
    dbgOrc->setFooterVisible(true); // the sum of the rows now posted
}

// Just stores the choice; FormShow applies it, so a call made while the dialog is open has no
// effect until it is shown again.
void TForm_flux_det::setColunaMoedaFluxo(bool multiplasMoedas, bool visivelNoFluxo)
{
    m_multiplas = multiplasMoedas;
    m_moedaNoFluxo = visivelNoFluxo;
}

// Sets the visibility of every grid, the panel and the GED button for the kind, so nothing remains
// from an earlier call. Rows must already be loaded, as the titles and totals are taken from them.
void TForm_flux_det::prepara(int tipo, const QString& descricao)
{
    m_tipo = tipo;
    btnGED->setVisible(false);
    if (tipo == 1) {
        btnGED->setVisible(true);
        DBGrid1->setVisible(true);
        Panel2->setVisible(true);
        DBGrid2->setVisible(false);
        dbgOrc->setVisible(false);
        Valores();
        return;
    }
    // A blank description falls back to the launch type of the current settled row, the first one
    // after setBaixas. With "  " and a first row of type "Frete", the title ends in "Frete"; with
    // no rows it ends after "tipo".
    const QString texto = descricao.trimmed().isEmpty()
                              ? (m_baixas->isEmpty() ? QString() : m_baixas->value(QStringLiteral("Tipolan")).toString())
                              : descricao;
    setWindowTitle(QStringLiteral("Detalhe das contas baixadas tipo ") + texto);
    DBGrid1->setVisible(false);
    Panel2->setVisible(false);
    // The grid with grouping and a footer total replaces the plain one when both hold: kind 4 and
    // an installation named Orvane.
    const bool orvane = tipo == 4 && core::datamGer().instalacao().compare(QLatin1String("Orvane"), Qt::CaseInsensitive) == 0;
    DBGrid2->setVisible(!orvane);
    dbgOrc->setVisible(orvane);
}

// The preparation has to come before exec, which returns only once the dialog is closed. The
// result is the dialog's own accept or reject code.
int TForm_flux_det::Inicia(int tipo, const QString& descricao)
{
    prepara(tipo, descricao);
    ui_common::DesabilitaMinimizar(this);
    return exec();
}

// Fills the title and the four boxes from the stored rows and day, so moving or sorting in the
// grid does not change the figures.
void TForm_flux_det::Valores()
{
    setWindowTitle(QStringLiteral("Detalhe de Contas a Pagar e receber em ") + m_dia.Data.toString(QStringLiteral("dd/MM/yyyy")));
    const PainelDetalheFluxo p = PainelDetalhe(m_linhasCpr, m_dia, m_pagar);
    Edit1->setText(valorPainelFluxo(p.valorNoDia));
    DBEdit1->setText(valorPainelFluxo(p.valorNoFluxo));
    DBEdit2->setText(valorPainelFluxo(p.inseridoNoFluxo));
    Edit2->setText(valorPainelFluxo(p.inseridoNoCpr));
    // FormShow later tests the currency of the current row, which is thereby the first one.
    m_cprs->first();
}

// The currency column is decided at each showing, after the rows and settings are in place.
void TForm_flux_det::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    FormShow();
}

void TForm_flux_det::FormShow()
{
    const int coluna = DBGrid1->columnByField(QStringLiteral("moeda"));
    if (coluna < 0) return;
    // With a single currency the column is always shown, and m_moedaNoFluxo plays no part.
    if (!m_multiplas) {
        DBGrid1->setColumnVisible(coluna, true);
        return;
    }
    // Any failure of the test leaves the column as it was.
    try {
        const QString moeda = m_cprs->isEmpty() ? QString() : m_cprs->value(QStringLiteral("moeda")).toString().trimmed();
        // One row decides for the whole grid. With m_moedaNoFluxo set, a first row in "US$" hides
        // the column, while "R$", a blank currency or an empty list keeps it visible.
        const bool estrangeira = !moeda.isEmpty() && moeda != QLatin1String("R$");
        DBGrid1->setColumnVisible(coluna, !(m_moedaNoFluxo && estrangeira));
    } catch (...) {
    }
}

// Shows the notes of the current row. For kind 1 they are read from the database by Cpr_Ident,
// together with the history; a settled row carries its own note and has no history to pass.
void TForm_flux_det::Show_Hist()
{
    TForm_obs obs(this);
    obs.DBMemo1->setVisible(true);
    obs.DBEdit1->setVisible(false);
    if (m_tipo == 1) {
        // Leaving here destroys the local dialog before it was ever shown.
        if (m_cprs->isEmpty()) return;
        const ObsHistoricoCpr o = LeObsHistoricoCpr(core::database(), m_cprs->value(QStringLiteral("Cpr_Ident")).toInt());
        obs.inicia(m_tipo, o.Obs, o.Historico);
    } else {
        if (m_baixas->isEmpty()) return;
        obs.inicia(m_tipo, m_baixas->value(QStringLiteral("Obs")).toString(), QString());
    }
}

// Does nothing without a row or when the document number is blank.
void TForm_flux_det::btnGEDClick()
{
    if (m_cprs->isEmpty() || m_cprs->value(QStringLiteral("Numdoc")).toString().trimmed().isEmpty()) return;
    // Taken while the row is at hand, before the dialog is closed.
    const QString id = QString::number(m_cprs->value(QStringLiteral("Cpr_Ident")).toInt());
    // This dialog is modal and would block input to the GED window, so it closes first.
    close();
    ui_common::AbreGED(QStringLiteral("CPR"), id);
}

void TForm_flux_det::SB_ImprimirClick()
{
    // The report builder gets its own copy, so whatever it does to the list, m_linhasBaixa stays
    // as setBaixas left it. Rows of kind 1 are not part of this report.
    std::vector<BaixaDetalheFluxo> linhas = m_linhasBaixa;
    auto rep = MontaRepDetalhe(windowTitle(), linhas);
    ui_common::ExibeRelatorio(*rep, windowTitle());
}

} // namespace lavrix::finance_reports
