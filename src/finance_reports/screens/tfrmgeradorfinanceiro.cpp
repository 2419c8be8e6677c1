/*
 * Builds a dialog with one tab and one grid per dataset, backed by in-memory models that hold a
 * table plus a list of its visible rows. AbreDados turns the filter state into three SQL reads,
 * computes the values of the first two tables and hands all three to carregaDados, which fills the
 * models and ties the second grid to the current row of the first. AtualizaRotulos then switches
 * captions to labels and restores stored layouts, which done() writes back on closing.
 * MoedaConversao has to be set before AbreDados, because the calculation options copy it there.
 * Printing, exporting and layout buttons act on the grid of the current tab.
 */
#include "finance_reports/screens/tfrmgeradorfinanceiro.h"

#include "core/access/access.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "finance_reports/data/dadosfinanceiros.h"
#include "finance_reports/reports/impressaogerador.h"
#include "finance_reports/rules/valoresgerador.h"
#include "platform/report/format.h"
#include "platform/report/render.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridexport.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/grids/gridmodel.h"
#include "ui_common/grids/tfrm_personalizar_grid.h"
#include "ui_common/regrastela.h"
#include "ui_common/reports/relatorios.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

namespace lavrix::finance_reports {

namespace {

const QString kMascaraGerador = QStringLiteral("##,#####0.00");

// Numero and Moeda both map to Currency, so configuraGrade gives both of them the mask, the
// alignment and a footer sum. A field type without a case here is shown as plain text.
ui_common::ValueType tipoGradeGerador(TipoCampoGerador t)
{
    switch (t) {
    case TipoCampoGerador::Numero:
    case TipoCampoGerador::Moeda: return ui_common::ValueType::Currency;
    case TipoCampoGerador::DataHora: return ui_common::ValueType::DateTime;
    case TipoCampoGerador::Inteiro: return ui_common::ValueType::Integer;
    case TipoCampoGerador::Logico: return ui_common::ValueType::Boolean;
    case TipoCampoGerador::Memo: return ui_common::ValueType::Memo;
    default: return ui_common::ValueType::Text;
    }
}

// The enum values double as indexes into m_grades and m_modelos, and paginaAtual casts a tab index
// back to the enum. The values therefore have to stay 0, 1 and 2 in this order, matching the tab
// order and the fixed slots carregaDados fills.
constexpr DatasetGerador kDatasetsGerador[] = {DatasetGerador::CPR, DatasetGerador::Baixas, DatasetGerador::Baixas2};

} // namespace

// --- the datasets' model ---------------------------------------------------

void ModeloGeradorFinanceiro::defineTabela(TabelaGerador t)
{
    beginResetModel();
    // The new table also brings its dataset, from which columnCount and headerData derive the
    // columns, so the swap has to happen inside a model reset.
    m_tabela = std::move(t);
    m_linhas.clear();
    // m_linhas maps a visible row to a row of m_tabela. It starts as the identity, so a table of 3
    // rows gives 0, 1, 2, and a master filter narrows it later.
    for (int r = 0; r < m_tabela.rowCount(); ++r) m_linhas << r;
    m_filtrado = false;
    endResetModel();
}

// The row list is rebuilt from the whole table on each call, so successive masters replace one
// another instead of narrowing further. Keys are compared as 64-bit integers: with keys 5, 7, 7
// and a master value of 7, m_linhas becomes 1, 2.
void ModeloGeradorFinanceiro::filtraPorMestre(const QString& campo, const QVariant& valor)
{
    beginResetModel();
    m_campoMestre = campo;
    m_filtrado = true;
    m_linhas.clear();
    // A null value would convert to 0 and match rows whose key is 0 or null, so it is stopped here
    // and leaves the list empty.
    if (valor.isValid() && !valor.isNull())
        for (int r = 0; r < m_tabela.rowCount(); ++r)
            if (m_tabela.valor(r, campo).toLongLong() == valor.toLongLong()) m_linhas << r;
    endResetModel();
}

int ModeloGeradorFinanceiro::columnCount(const QModelIndex&) const { return int(camposGerador(m_tabela.dataset).size()); }

QVariant ModeloGeradorFinanceiro::data(const QModelIndex& i, int role) const
{
    if (!i.isValid() || i.row() >= m_linhas.size() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
    // The row goes through m_linhas first; indexing the table with the view's row directly would
    // show the wrong record while a filter is on.
    const QVariant v = m_tabela.linhas.at(m_linhas.at(i.row())).value(i.column());
    // Formatting applies to the display text alone. EditRole returns the raw value, which
    // acompanhaCpr relies on when it reads the key of the current record.
    if (role == Qt::DisplayRole && v.isValid()) {
        if (v.metaType() == QMetaType::fromType<Currency>()) return report::formatValue(v, QStringLiteral("#,##0.00"));
        if (v.typeId() == QMetaType::QDateTime) return report::formatValue(v, QStringLiteral("dd/MM/yyyy"));
    }
    return v;
}

QVariant ModeloGeradorFinanceiro::headerData(int section, Qt::Orientation o, int role) const
{
    const QList<CampoGerador>& c = camposGerador(m_tabela.dataset);
    if (o != Qt::Horizontal || section < 0 || section >= c.size()) return {};
    // The caption switches from field name to label once m_rotulos is set, while UserRole keeps
    // giving the field name, so a column can be identified whatever its caption.
    if (role == Qt::DisplayRole) return m_rotulos ? tituloCampoGerador(c.at(section)) : QString::fromUtf8(c.at(section).nome);
    if (role == Qt::UserRole) return QString::fromUtf8(c.at(section).nome);
    return {};
}

void ModeloGeradorFinanceiro::atualizaRotulos()
{
    // The switch is one-way: nothing sets the flag back, so tables loaded afterwards also get
    // labels as headers.
    m_rotulos = true;
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

// --- the window ------------------------------------------------------------

TfrmGeradorFinanceiro::TfrmGeradorFinanceiro(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmGeradorFinanceiro"));
    setWindowTitle(QStringLiteral("Gerador de Relatórios Financeiros"));
    setWindowFlags(windowFlags() & ~Qt::WindowMinimizeButtonHint);
    resize(1100, 620);
    auto* topo = new QHBoxLayout;
    // Creates a button, stores it in the member passed by reference and appends it to the top row.
    // A null action leaves the button unconnected, as is done for btnFechar, whose click needs a
    // call to accept() instead of a member of this class.
    auto botao = [&](QPushButton*& b, const char* nome, const QString& texto, void (TfrmGeradorFinanceiro::*acao)()) {
        b = new QPushButton(texto, this);
        b->setObjectName(QLatin1String(nome));
        if (acao) ui::conecta(b, &QPushButton::clicked, this, [this, acao] { (this->*acao)(); });
        topo->addWidget(b);
    };
    botao(btnVisualizar, "btnVisualizar", QStringLiteral("&Visualizar"), &TfrmGeradorFinanceiro::btnVisualizarClick);
    botao(btnImprimir, "btnImprimir", QStringLiteral("&Imprimir"), &TfrmGeradorFinanceiro::btnImprimirClick);
    botao(btnPDF, "btnPDF", QStringLiteral("PD&F"), &TfrmGeradorFinanceiro::btnPDFClick);
    botao(btnExportar, "btnExportar", QStringLiteral("&Exportar"), &TfrmGeradorFinanceiro::btnExportarClick);
    botao(btnPersonalizar, "btnPersonalizar", QStringLiteral("&Personalizar"), &TfrmGeradorFinanceiro::btnPersonalizarClick);
    botao(btnGravarLayout, "btnGravarLayout", QStringLiteral("&Gravar layout"), &TfrmGeradorFinanceiro::btnGravarLayoutClick);
    botao(btnLayoutPadrao, "btnLayoutPadrao", QStringLiteral("Layout pa&drão"), &TfrmGeradorFinanceiro::btnLayoutPadraoClick);
    topo->addStretch();
    botao(btnFechar, "btnFechar", QStringLiteral("F&echar"), nullptr);
    // accept() ends in done(), so closing with this button also saves the layouts.
    ui::conecta(btnFechar, &QPushButton::clicked, this, [this] { accept(); });
    pcDatasets = new QTabWidget(this);
    pcDatasets->setObjectName(QStringLiteral("pcDatasets"));
    for (DatasetGerador d : kDatasetsGerador) {
        const int i = int(d);
        auto* pagina = new QWidget(pcDatasets);
        pagina->setObjectName(QStringLiteral("ts") + nomeDatasetGerador(d));
        auto* l = new QVBoxLayout(pagina);
        l->setContentsMargins(2, 2, 2, 2);
        m_modelos[i] = new ModeloGeradorFinanceiro(this);
        // An empty table tagged with its dataset is set before the grid sees the model. The
        // columns come from the dataset and not from the rows, so configuraGrade can already set
        // them up although nothing has been read.
        m_modelos[i]->defineTabela(TabelaGerador{d, {}});
        m_grades[i] = new ui_common::Grid(pagina);
        m_grades[i]->setObjectName(QStringLiteral("grid") + nomeDatasetGerador(d));
        l->addWidget(m_grades[i]);
        pcDatasets->addTab(pagina, nomeDatasetGerador(d));
        configuraGrade(d);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(topo);
    layout->addWidget(pcDatasets, 1);
    ui_common::AplicaRegrasTela(this);
}

TfrmGeradorFinanceiro::~TfrmGeradorFinanceiro() = default;

// Gives the columns of one page their type, width and totals from the field list, before there is
// data and with the field names as captions. AtualizaRotulos replaces the captions later.
void TfrmGeradorFinanceiro::configuraGrade(DatasetGerador d)
{
    ui_common::Grid* g = m_grades[int(d)];
    ui_common::ConfiguraGrid(g);
    g->setGroupBoxVisible(true);
    g->setGroupFootersAlways(true);
    g->setSourceModel(m_modelos[int(d)]);
    const QList<CampoGerador>& campos = camposGerador(d);
    for (int c = 0; c < g->columnCount(); ++c) {
        // The field is looked up by the column's field name and not by its position, and a column
        // without a matching field keeps its defaults.
        const int i = indiceCampoGerador(d, g->column(c).field);
        if (i < 0) continue;
        const CampoGerador& campo = campos.at(i);
        g->updateColumn(c, [&](ui_common::GridColumn& col) {
            col.type = tipoGradeGerador(campo.tipo);
            col.typeSet = true;
            col.caption = QString::fromUtf8(campo.nome);
            // Seven pixels per character, held between 70 and 300: size 5 gives 35 and becomes 70,
            // size 20 gives 140, size 50 gives 350 and becomes 300. A field without a size gets
            // 90.
            col.width = std::clamp(campo.tamanho > 0 ? campo.tamanho * 7 : 90, 70, 300);
            if (col.type == ui_common::ValueType::Currency) {
                col.mask = kMascaraGerador;
                col.alignment = QStringLiteral("D");
                col.footerSum = true;
            }
        });
    }
    g->setFooterVisible(true);
    // Records the design that restoreDesign goes back to, so it comes after the last column
    // change.
    g->rememberDesign();
}

// Reads the three datasets with one filter and one environment, so the pages agree on the
// permitted accounts and the access rights. The tables stay local until the calculation is
// finished, and the grids never show half-computed values.
void TfrmGeradorFinanceiro::AbreDados(const FiltroFinanceiro& f)
{
    db::Database& db = core::database();
    core::TDatam_Ger& dm = core::datamGer();
    AmbienteGerador a;
    a.contas = LeContasPermitidas(db, dm.LeParametroLogico(QStringLiteral("RestringeUsuarioUnidadeBanco")), f.unidadeUsuario,
                                  f.todasUnidades);
    a.acessoD6 = core::acessoPermitido(QStringLiteral("D6"), false);
    a.baseDados = dm.NomeBanco();
    a.motor = db.engine();
    OpcoesValoresGerador o;
    o.multiplasMoedas = dm.LeParametroLogico(QStringLiteral("MultiplasMoedas"));
    // Taken from the public member, which the caller must have filled by now; a later change has
    // no effect on the data already loaded.
    o.moedaConversao = MoedaConversao;
    o.rgTipoCotacao = f.rgTipoCotacao;
    o.cbBaixaParcial = f.cbBaixaParcial;
    o.hoje = QDate::currentDate();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The destructor puts the cursor back on every way out of this method, including an exception
    // from a read or a calculation.
    struct Cursor {
        ~Cursor() { QApplication::restoreOverrideCursor(); }
    } cursor;
    TabelaGerador cpr = LeDadosGerador(db, DatasetGerador::CPR, MontaSQLCPR(f, a), f, a);
    TabelaGerador bx = LeDadosGerador(db, DatasetGerador::Baixas, MontaSQLBaixas(f, a), f, a);
    TabelaGerador bx2 = LeDadosGerador(db, DatasetGerador::Baixas2, MontaSQLBaixasPeriodo(f, a), f, a);
    ConversorMoedas conversor(db);
    QList<int> ids;
    // The payments' currencies are looked up when multiple currencies are on, a conversion
    // currency is chosen and partial payments are requested. Otherwise ids stays empty. Rows whose
    // IdBx is null or 0 have no payment to look up and are skipped by the test for id >= 1.
    if (o.multiplasMoedas && !o.moedaConversao.isEmpty() && f.cbBaixaParcial)
        for (int r = 0; r < cpr.rowCount(); ++r)
            if (const int id = cpr.valor(r, QStringLiteral("IdBx")).toInt(); id >= 1) ids << id;
    CalculaValoresCpr(cpr, o, conversor, LeMoedasBaixasGerador(db, ids));
    CalculaValoresBx(bx, o, conversor);
    // The tables are moved, so cpr, bx and bx2 must not be used after this call.
    carregaDados(std::move(cpr), std::move(bx), std::move(bx2));
}

// Can be called again with new tables: the models are reset, the footers recomputed and the link
// between the first two pages made anew.
void TfrmGeradorFinanceiro::carregaDados(TabelaGerador cpr, TabelaGerador baixas, TabelaGerador baixas2)
{
    m_modelos[0]->defineTabela(std::move(cpr));
    m_modelos[1]->defineTabela(std::move(baixas));
    m_modelos[2]->defineTabela(std::move(baixas2));
    for (auto* g : m_grades) g->refreshFooter();
    // "Baixas" follows the current "CPR" row.
    QTreeView* v = m_grades[0]->view();
    // Drops the link of an earlier load. Without this a second load would leave two connections,
    // and each row change would filter the payments twice.
    disconnect(m_acompanha);
    m_acompanha = connect(v->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { acompanhaCpr(); });
    // With no records r would be empty and r.first() invalid, so the selection is skipped.
    if (m_grades[0]->gridModel()->recordCount() > 0) {
        const QModelIndexList r = m_grades[0]->gridModel()->recordIndexes();
        m_grades[0]->setCurrent(m_grades[0]->gridModel()->indexOfSource(r.first()));
    }
    // Called directly as well, because no currentChanged signal comes when the grid is empty or
    // the current row stays the same. The second page would then keep the unfiltered rows that
    // defineTabela set.
    acompanhaCpr();
}

// Follows the current cell of the first grid back to its row in the source model, reads CPR_IDENT
// there and filters the second model on IDENT_CPR. The way through sourceIndex is needed because
// sorting, grouping or filtering makes grid rows differ from model rows.
void TfrmGeradorFinanceiro::acompanhaCpr()
{
    ui_common::GridModel* m = m_grades[0]->gridModel();
    const QModelIndex atual = m_grades[0]->currentIndex();
    const QModelIndex fonte = atual.isValid() ? m->sourceIndex(atual.siblingAtColumn(0)) : QModelIndex();
    QVariant id;
    // When there is no current cell, or it has no source row, id stays invalid and the filter
    // below leaves the second page empty.
    if (fonte.isValid()) id = m_modelos[0]->index(fonte.row(), indiceCampoGerador(DatasetGerador::CPR, QStringLiteral("CPR_IDENT"))).data(Qt::EditRole);
    m_modelos[1]->filtraPorMestre(QStringLiteral("IDENT_CPR"), id);
    // The visible rows have just changed, so the totals have to be computed again.
    m_grades[1]->refreshFooter();
}

// Runs after the data is loaded. Captions change first, then the design is recorded, and the
// users' layouts are restored last, so the recorded design holds the labels but none of the users'
// changes.
void TfrmGeradorFinanceiro::AtualizaRotulos()
{
    for (DatasetGerador d : kDatasetsGerador) {
        m_modelos[int(d)]->atualizaRotulos();
        ui_common::Grid* g = m_grades[int(d)];
        const QList<CampoGerador>& campos = camposGerador(d);
        for (int c = 0; c < g->columnCount(); ++c) {
            const int i = indiceCampoGerador(d, g->column(c).field);
            if (i >= 0) g->updateColumn(c, [&](ui_common::GridColumn& col) { col.caption = tituloCampoGerador(campos.at(i)); });
        }
        g->rememberDesign();
    }
    // Stored layouts are applied once per window and need a connected database. The flag also
    // tells done() that the grids carry the users' layouts and may be written back.
    if (!m_layoutsRestaurados && core::database().isValid()) {
        for (auto* g : m_grades) {
            ui_common::RestauraLayoutGrid(this, g);
            g->refreshFooter();
        }
        m_layoutsRestaurados = true;
    }
}

ui_common::Grid* TfrmGeradorFinanceiro::grade(DatasetGerador d) const { return m_grades[int(d)]; }
ModeloGeradorFinanceiro* TfrmGeradorFinanceiro::modelo(DatasetGerador d) const { return m_modelos[int(d)]; }
// currentIndex() is -1 when no tab is current; the clamp turns that into page 0, so the cast and
// the array accesses built on it stay in range.
DatasetGerador TfrmGeradorFinanceiro::paginaAtual() const { return DatasetGerador(std::clamp(pcDatasets->currentIndex(), 0, 2)); }
void TfrmGeradorFinanceiro::mostraPagina(DatasetGerador d) { pcDatasets->setCurrentIndex(int(d)); }

std::unique_ptr<report::BandedReport> TfrmGeradorFinanceiro::relatorio() const
{
    const DatasetGerador d = paginaAtual();
    return ImpressaoGeradorFinanceiro(m_grades[int(d)], QStringLiteral("Gerador de Relatórios Financeiros - ") + nomeDatasetGerador(d));
}

void TfrmGeradorFinanceiro::btnExportarClick()
{
    try {
        ui_common::ExportaCxGrid(m_grades[int(paginaAtual())]);
    } catch (const std::exception&) {
        ui::information(QStringLiteral("Erro ao gerar o arquivo!"));
    }
}

void TfrmGeradorFinanceiro::btnPersonalizarClick()
{
    ui_common::TFrm_Personalizar_Grid janela(this);
    janela.CarregaCxGrid(m_grades[int(paginaAtual())], this);
    janela.exec();
}

void TfrmGeradorFinanceiro::btnGravarLayoutClick()
{
    ui_common::Grid* g = m_grades[int(paginaAtual())];
    // The confirmation appears only if the layout was really written.
    if (ui_common::GravaLayoutGrid(this, g))
        ui::information(QStringLiteral("Layout da página \"%1\" gravado.").arg(nomeDatasetGerador(paginaAtual())));
}

// Drops the stored layout of the current page, then puts the grid back to the state rememberDesign
// last took. After AtualizaRotulos that state includes the label captions.
void TfrmGeradorFinanceiro::btnLayoutPadraoClick()
{
    ui_common::Grid* g = m_grades[int(paginaAtual())];
    ui_common::LimpaLayoutGrid(this, g);
    g->restoreDesign();
    g->refreshFooter();
}

void TfrmGeradorFinanceiro::btnVisualizarClick()
{
    std::unique_ptr<report::BandedReport> r = relatorio();
    ui_common::ExibeRelatorio(*r, r->title());
}

void TfrmGeradorFinanceiro::btnImprimirClick()
{
    std::unique_ptr<report::BandedReport> r = relatorio();
    const report::Document doc = r->prepare();
    // Only printer errors become a message here. A failure while building or preparing the report
    // happens before this block and goes on to the caller.
    try {
        report::printDocument(doc, QString());
    } catch (const report::PrinterError& e) {
        ui::error(QString::fromStdString(e.what()));
    }
}

void TfrmGeradorFinanceiro::btnPDFClick()
{
    std::unique_ptr<report::BandedReport> r = relatorio();
    ui_common::ExportaPDF(*r, {}, true);
}

// Both accept and reject pass through here, so the layouts are saved however the dialog is closed.
// Grids that never had their layouts restored are not saved, since their initial state would
// overwrite what the user had stored.
void TfrmGeradorFinanceiro::done(int r)
{
    // Each page's layout is kept for the user when the generator closes.
    if (m_layoutsRestaurados && core::database().isValid())
        for (auto* g : m_grades) ui_common::GravaLayoutGrid(this, g);
    QDialog::done(r);
}

void RelatorioGeradorFinanceiro::preview(QWidget* tela, const FiltroFinanceiro& filtro)
{
    TfrmGeradorFinanceiro janela(tela);
    // The symbol counts only when a currency is selected in the filter; a leftover symbol without
    // a selection means no conversion.
    janela.MoedaConversao = filtro.DBLookMoeda.trimmed().isEmpty() ? QString() : filtro.DBLookMoedaSimbolo.trimmed();
    janela.AbreDados(filtro);
    // Needs the grids filled and configured, and has to run before exec() so that the window opens
    // with labels and stored layouts.
    janela.AtualizaRotulos();
    janela.exec();
}

} // namespace lavrix::finance_reports
