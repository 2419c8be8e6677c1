/*
 * Shows a statistics result in a grid, either complete or as a listing read page by page, and
 * exports it. ModeloResultadoEstatistica holds the rows and fetches further pages; the panel binds
 * it to the grid, decides which columns are visible and summed, and restores the saved layout.
 * mostra and mostraListagem both detach the old model, load the new data and end in apresenta.
 * m_aberto and m_listagem record what is on display, and a double click on a listing row emits
 * abrePasta with its folder.
 */
#include "reports/screens/painelresultadoestatistica.h"

#include "core/routines/workstation.h"
#include "core/session.h"
#include "platform/money/currency.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "platform/ui/tfrm_nfse_mensagem.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridexport.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/grids/gridpopup.h"

#include <QHBoxLayout>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace lavrix::reports {

ModeloResultadoEstatistica::~ModeloResultadoEstatistica() = default;

// Takes a complete result. Dropping the listing makes canFetchMore false, so no page of an earlier
// listing can be appended to these rows.
void ModeloResultadoEstatistica::define(ResultadoEstatistica r)
{
    beginResetModel();
    m_listagem.reset();
    m_r = std::move(r);
    endResetModel();
}

void ModeloResultadoEstatistica::defineListagem(std::unique_ptr<ListagemEstatistica> listagem)
{
    beginResetModel();
    // The first rows are taken before the pointer is moved on the next line, which leaves
    // `listagem` null. A null listing gives an empty result.
    m_r = listagem ? listagem->inicio() : ResultadoEstatistica{};
    m_listagem = std::move(listagem);
    endResetModel();
}

bool ModeloResultadoEstatistica::canFetchMore(const QModelIndex& parent) const
{
    // The model is flat, so only the invisible root can have more rows.
    return !parent.isValid() && m_listagem && m_listagem->temMais();
}

void ModeloResultadoEstatistica::fetchMore(const QModelIndex& parent)
{
    if (!canFetchMore(parent)) return;
    std::vector<QVariantList> pagina;
    try {
        // The page is read before beginInsertRows, so an exception leaves the model's rows and its
        // views consistent.
        pagina = m_listagem->proximaPagina(core::database());
    } catch (const std::exception& e) {
        // Giving up the listing makes canFetchMore false, which stops views from asking again and
        // ends the loop in mostraListagem. The rows already read stay.
        m_listagem.reset();
        ui::error(QStringLiteral("Não foi possível carregar os dados na tela.\nCausa: ") + QString::fromUtf8(e.what()));
        return;
    }
    // An empty page must not reach beginInsertRows, whose last row would then come before its
    // first.
    if (pagina.empty()) return;
    const int primeira = int(m_r.linhas.size());
    // With 200 rows loaded and a page of 50, rows 200 to 249 are announced.
    beginInsertRows({}, primeira, primeira + int(pagina.size()) - 1);
    for (QVariantList& l : pagina) m_r.linhas.push_back(std::move(l));
    endInsertRows();
}

QVariant ModeloResultadoEstatistica::data(const QModelIndex& i, int role) const
{
    if (!i.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
    const QVariantList& l = m_r.linhas[std::size_t(i.row())];
    // A row may have fewer values than there are columns; the missing ones are shown empty.
    return i.column() < l.size() ? l[i.column()] : QVariant();
}

QVariant ModeloResultadoEstatistica::headerData(int section, Qt::Orientation o, int role) const
{
    if (o != Qt::Horizontal || section < 0 || section >= m_r.colunas.size()) return {};
    if (role == Qt::DisplayRole || role == Qt::UserRole) return m_r.colunas[section];
    return {};
}

namespace {

struct DadosExportacaoEstatistica {
    const char* extensao;
    const char* filtro;
    const char* espera;
    const char* palavra;
    ui_common::ExportFormat formato;
};

DadosExportacaoEstatistica dadosExportacao(FormatoExportacaoEstatistica f)
{
    switch (f) {
    case FormatoExportacaoEstatistica::Excel:
        return {"xlsx", "Planilha Excel|*.xlsx", "Aguarde, carregando dados na planilha...", "Excel", ui_common::ExportFormat::Xlsx};
    case FormatoExportacaoEstatistica::Html:
        return {"html", "Página HTML|*.html", "Aguarde, carregando dados em HTML...", "HTML", ui_common::ExportFormat::Html};
    case FormatoExportacaoEstatistica::Xml:
        // XML leaves the switch for the return below, which also gives every path through the
        // function a result.
        break;
    }
    return {"xml", "Arquivo XML|*.xml", "Aguarde, carregando dados em XML...", "XML", ui_common::ExportFormat::Xml};
}

// "Descrição|*.ext" as the file dialog reads it.
QString filtroDialogoEstatistica(const QString& filtro)
{
    // "Planilha Excel|*.xlsx" becomes "Planilha Excel (*.xlsx)"; a text without a bar passes
    // unchanged.
    const int barra = filtro.indexOf(QLatin1Char('|'));
    return barra < 0 ? filtro : filtro.left(barra) + QStringLiteral(" (") + filtro.mid(barra + 1) + QLatin1Char(')');
}

} // namespace

PainelResultadoEstatistica::PainelResultadoEstatistica(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PanelDisplay"));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    auto* barra = new QHBoxLayout;
    Button1 = new QPushButton(QStringLiteral("&Procurar"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    barra->addWidget(Button1);
    auto* rotulo = new QLabel(QStringLiteral("Exportar para: "), this);
    rotulo->setObjectName(QStringLiteral("Label50"));
    barra->addWidget(rotulo);
    const auto ferramenta = [this, barra](const char* nome, const char* texto, const char* dica) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(nome));
        b->setText(QString::fromUtf8(texto));
        b->setToolTip(QString::fromUtf8(dica));
        barra->addWidget(b);
        return b;
    };
    Spexcel = ferramenta("Spexcel", "Excel", "Exportar para Excel");
    Shtml = ferramenta("Shtml", "HTML", "Exportar para HTML");
    Spxml = ferramenta("Spxml", "XML", "Exportar para XML");
    SpeedButton5 = ferramenta("SpeedButton5", "Expandir Observação", "Expandir Observação");
    SpExpandColapse = ferramenta("SpExpandColapse", "Expandir/Recolher Todos Registros", "Expandir/Recolher Todos Registros");
    // Has a use only when rows are grouped, so it stays hidden until apresenta or a layout change
    // finds a grouping.
    SpExpandColapse->hide();
    barra->addStretch();
    v->addLayout(barra);

    cxGrid1 = new ui_common::Grid(this, ui_common::Grid::Kind::Banded);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    ui_common::ConfiguraGridBanded(cxGrid1);
    cxGrid1->setMultiSelect(true);
    cxGrid1->setCellSelect(false);
    cxGrid1->setFooterVisible(true);
    cxGrid1->setGroupBoxVisible(true);
    // PopupMenuEstatisticas: "Copiar" and "Customizar" on this grid.
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("PopupMenuEstatisticas"));
    QAction* copiar = menu->addAction(QStringLiteral("Copiar"));
    copiar->setObjectName(QStringLiteral("Copiar1"));
    ui::conecta(copiar, &QAction::triggered, this, [this] { ui_common::Copiar1Click(cxGrid1); });
    QAction* customizar = menu->addAction(QStringLiteral("Customizar"));
    customizar->setObjectName(QStringLiteral("Customizar1"));
    ui::conecta(customizar, &QAction::triggered, this, [this] { ui_common::Customizar1Click(cxGrid1); });
    cxGrid1->setPopupMenu(menu);
    m_modelo = new ModeloResultadoEstatistica(this);
    auto* banda = new QLabel(QStringLiteral("Dados Gerais"), this);
    banda->setObjectName(QStringLiteral("bandDadosGerais"));
    banda->setAlignment(Qt::AlignCenter);
    banda->setFrameShape(QFrame::StyledPanel);
    v->addWidget(banda);
    v->addWidget(cxGrid1, 1);

    ui::conecta(Spexcel, &QToolButton::clicked, this, [this] { exporta(FormatoExportacaoEstatistica::Excel); });
    ui::conecta(Shtml, &QToolButton::clicked, this, [this] { exporta(FormatoExportacaoEstatistica::Html); });
    ui::conecta(Spxml, &QToolButton::clicked, this, [this] { exporta(FormatoExportacaoEstatistica::Xml); });
    ui::conecta(SpExpandColapse, &QToolButton::clicked, this, [this] { expandeRecolhe(); });
    ui::conecta(cxGrid1->view(), &QTreeView::doubleClicked, this, [this] { duploClique(); });
    // The expand button follows the grouping the user makes in the grid.
    connect(cxGrid1, &ui_common::Grid::layoutChangedByUser, this,
            [this] { SpExpandColapse->setVisible(m_aberto && !cxGrid1->gridModel()->grouping().isEmpty()); });
}

int PainelResultadoEstatistica::colunasDaVisao() const { return cxGrid1->columnCount(); }

// Grouping goes first, then the model, then the columns, so the grid is already detached when the
// model is reset. Clearing m_aberto keeps duploClique and the layout handler from acting on an
// empty panel.
void PainelResultadoEstatistica::limpa()
{
    m_aberto = false;
    cxGrid1->setGrouping({});
    cxGrid1->setSourceModel(nullptr, false);
    // Runs backwards because each removal shifts the columns after it.
    for (int i = cxGrid1->columnCount() - 1; i >= 0; --i) cxGrid1->removeColumn(i);
    m_modelo->define({});
    SpExpandColapse->hide();
}

void PainelResultadoEstatistica::mostra(ResultadoEstatistica r, bool listagem, const QString& chaveLayout)
{
    cxGrid1->setGrouping({});
    cxGrid1->setSourceModel(nullptr, false);
    for (int i = cxGrid1->columnCount() - 1; i >= 0; --i) cxGrid1->removeColumn(i);
    m_modelo->define(std::move(r));
    apresenta(listagem, chaveLayout);
}

void PainelResultadoEstatistica::mostraListagem(std::unique_ptr<ListagemEstatistica> listagem, const QString& chaveLayout)
{
    cxGrid1->setGrouping({});
    cxGrid1->setSourceModel(nullptr, false);
    for (int i = cxGrid1->columnCount() - 1; i >= 0; --i) cxGrid1->removeColumn(i);
    m_modelo->defineListagem(std::move(listagem));
    // A column that may hold amounts is summed in the footer: over the
    // whole listing, so every page is read first.
    for (const QString& c : m_modelo->resultado().colunas)
        if (c.contains(QLatin1String("valor"), Qt::CaseInsensitive)) {
            while (m_modelo->canFetchMore({})) m_modelo->fetchMore({});
            // One match is enough, as the loop above has already read the remaining pages. It runs
            // before apresenta, which looks through the loaded rows for amounts.
            break;
        }
    apresenta(true, chaveLayout);
}

// Expects the model to be loaded and the grid's old columns gone. Column settings come before the
// restored layout, and the button and footer are updated last because they depend on both.
void PainelResultadoEstatistica::apresenta(bool listagem, const QString& chaveLayout)
{
    cxGrid1->setSourceModel(m_modelo, true);
    m_aberto = true;
    m_listagem = listagem;
    const ResultadoEstatistica& res = m_modelo->resultado();
    for (int i = 0; i < cxGrid1->columnCount(); ++i) {
        const QString campo = cxGrid1->column(i).field;
        // A listing hides its count column and a statistic hides its folder column.
        const bool oculta = campo.compare(listagem ? QLatin1String("quantidade") : QLatin1String("PASTAS"), Qt::CaseInsensitive) == 0;
        const int c = res.coluna(campo);
        bool soma = false;
        // Looks down the column until a Currency value turns up, so empty cells at the top do not
        // prevent the sum. If the first two rows are empty and the third holds an amount, the
        // column is summed. A field missing from the result gives c < 0 and skips the search.
        for (std::size_t k = 0; c >= 0 && k < res.linhas.size() && !soma; ++k) {
            const QVariant v = res.linhas[k].value(c);
            soma = v.metaType() == QMetaType::fromType<Currency>();
        }
        // Counts are not Currency values, so the search above misses them and a statistic switches
        // their sum on by name.
        if (!listagem && campo.compare(QLatin1String("quantidade"), Qt::CaseInsensitive) == 0) soma = true;
        cxGrid1->updateColumn(i, [&](ui_common::GridColumn& g) {
            g.visible = !oculta;
            g.footerSum = soma;
            g.groupSum = soma;
            if (g.caption.isEmpty()) g.caption = campo;
        });
    }
    // Without a saved layout the grid starts ungrouped.
    if (!ui_common::RestauraLayoutGrid(window(), cxGrid1, chaveLayout)) cxGrid1->setGrouping({});
    // Columns still without a caption after the field name was tried are dropped, backwards so
    // that the remaining indexes stay valid.
    for (int i = cxGrid1->columnCount() - 1; i >= 0; --i)
        if (cxGrid1->column(i).caption.trimmed().isEmpty()) cxGrid1->removeColumn(i);
    SpExpandColapse->setVisible(!cxGrid1->gridModel()->grouping().isEmpty());
    cxGrid1->refreshFooter();
}

void PainelResultadoEstatistica::exporta(FormatoExportacaoEstatistica formato)
{
    const DadosExportacaoEstatistica d = dadosExportacao(formato);
    QString arquivo = ui::prompts().saveFile(QString(), QString(), filtroDialogoEstatistica(QString::fromUtf8(d.filtro)));
    // An empty name means that the dialog was cancelled.
    if (arquivo.isEmpty()) return;
    const QString ext = QLatin1Char('.') + QString::fromLatin1(d.extensao);
    // "dados" becomes "dados.xlsx" and "Dados.XLSX" is kept, while "dados.xls" ends up as
    // "dados.xls.xlsx".
    if (!arquivo.endsWith(ext, Qt::CaseInsensitive)) arquivo += ext;
    if (formato == FormatoExportacaoEstatistica::Excel) core::LiberaMemoria();
    ui::MostraMensagem(QString::fromUtf8(d.espera));
    try {
        cxGrid1->gridModel()->fetchAll();  // the whole listing, not the pages read so far
        ui_common::exportGrid(cxGrid1, arquivo, d.formato);
    } catch (const std::exception& e) {
        // The waiting message is closed on both paths before the next dialog opens.
        ui::FechaMensagem();
        ui::error(QStringLiteral("Não foi possível exportar os dados para ") + QString::fromLatin1(d.palavra) +
                  QStringLiteral(".\nCausa: ") + QString::fromUtf8(e.what()));
        return;
    }
    ui::FechaMensagem();
    ui::information(QStringLiteral("Exportação finalizada!"));
}

void PainelResultadoEstatistica::expandeRecolhe()
{
    QTreeView* v = cxGrid1->view();
    const QModelIndex i = v->currentIndex();
    // The current row decides for the whole tree: on an open group everything is collapsed; on a
    // closed group, a data row or no row at all everything is expanded. Column 0 is used because
    // the tree view keeps the expanded state there.
    const bool grupoAberto = i.isValid() && cxGrid1->gridModel()->isGroup(i.siblingAtColumn(0)) && v->isExpanded(i.siblingAtColumn(0));
    if (grupoAberto) v->collapseAll();
    else v->expandAll();
}

QString PainelResultadoEstatistica::pastaAtual() const
{
    const QModelIndex i = cxGrid1->currentIndex();
    if (!i.isValid() || cxGrid1->gridModel()->isGroup(i)) return {};
    // Sorting and grouping move rows in the grid, so the position shown must be translated to the
    // model's row before `linhas` is indexed. Group rows have no such row and were ruled out
    // above.
    const QModelIndex fonte = cxGrid1->gridModel()->sourceIndex(i);
    const int c = m_modelo->resultado().coluna(QStringLiteral("Pastas"));
    if (!fonte.isValid() || c < 0) return {};
    return m_modelo->resultado().linhas[std::size_t(fonte.row())].value(c).toString();
}

void PainelResultadoEstatistica::duploClique()
{
    cxGrid1->setEnabled(false);
    // Re-enables the grid on every way out, including the early return and an exception. With
    // directly connected slots, the grid stays disabled while they open the folder, so a further
    // double click cannot start a second one.
    const auto reabilita = qScopeGuard([this] { cxGrid1->setEnabled(true); });
    if (!m_aberto || !m_listagem || m_modelo->rowCount() == 0) return;
    const QString pasta = pastaAtual();
    // Group rows, results without a "Pastas" column and empty cells all give an empty text and
    // open nothing.
    if (!pasta.isEmpty()) emit abrePasta(pasta);
}

} // namespace lavrix::reports
