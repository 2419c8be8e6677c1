/*
 * Builds and runs the expense payment screen, with a search tab, a read-only data tab and a
 * reversal tab. A search turns the filter panel into SQL and opens m_lista, which feeds the grid,
 * and the data fields are copied from its current row. The chosen rows are kept as row indexes in
 * m_ordemSelecao, in the order they were chosen, and are valid only for the list now open, so a
 * new search or a closed list clears them. The payment operations and the printed report work on
 * those rows, while the document buttons use the current row. The constructor builds the widgets;
 * inicia then fills them.
 */
#include "expenses/screens/tform_debitep.h"

#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/ajustecore.h"
#include "core/routines/documentosged.h"
#include "core/routines/localsettings.h"
#include "core/session.h"
#include "expenses/data/listagemdebites.h"
#include "expenses/reports/relacaodebites.h"
#include "expenses/screens/painelestornodebites.h"
#include "expenses/screens/painelfiltrosdebitep.h"
#include "expenses/screens/teladadosdebite.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/comunicaerro.h"
#include "ui_common/decoracao.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/gridexport.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/janelascompartilhadas.h"
#include "ui_common/regrastela.h"
#include "ui_common/reports/cabecalhoempresa.h"
#include "ui_common/reports/relatorios.h"
#include "ui_common/screenregistry.h"
#include "ui_common/telagedvisualizaarquivo.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace lavrix::expenses {

using ::lavrix::text::s;
using ::lavrix::text::texto;

// Colours for one grid row. The focused row is bold white on blue, except while the list is being
// edited, when it looks like the others. The rest alternate by index: row 0 gets the grey
// background, row 1 white, row 2 grey again.
CoresLinhaDebiteP CoresListagemDebiteP(int linha, bool focada, bool editando)
{
    if (focada && !editando) return {QColor(Qt::white), QColor(0x75, 0x75, 0xFF), true};
    return {QColor(0x57, 0x57, 0x57), linha % 2 ? QColor(Qt::white) : QColor(0xED, 0xE9, 0xED), false};
}

namespace {

const QString kTabelaGedDebite = QStringLiteral("Debite");
const QString kSecaoRelDebite = QStringLiteral("RelPagtoDebite");
const QString kChaveValorAdvogado = QStringLiteral("ValorAdvogado");

// Paints the listing with the colours above. It keeps a plain pointer to the list and does not own
// it, so the list must live as long as the view.
class PintorDebiteP : public QStyledItemDelegate {
public:
    PintorDebiteP(QAbstractItemView* vista, const db::RecordSet* lista) : QStyledItemDelegate(vista), m_lista(lista) {}

protected:
    void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& i) const override
    {
        // The base call fills the font and palette from the model, so it has to come first or it
        // would overwrite the colours set below.
        QStyledItemDelegate::initStyleOption(o, i);
        const auto* vista = qobject_cast<const QAbstractItemView*>(o->widget);
        // Rows are compared, not cells, so the whole line of the current cell is marked.
        const bool focada = vista && vista->currentIndex().row() == i.row();
        const CoresLinhaDebiteP c = CoresListagemDebiteP(i.row(), focada, m_lista->isEditing());
        o->backgroundBrush = c.fundo;
        o->palette.setColor(QPalette::Text, c.texto);
        o->palette.setColor(QPalette::HighlightedText, c.texto);
        // Highlight takes the row's own background, so being selected does not recolour a row; the
        // current row is the one that stands out.
        o->palette.setColor(QPalette::Highlight, c.fundo);
        o->font.setBold(c.negrito);
    }

private:
    const db::RecordSet* m_lista;
};

QPushButton* botaoDebiteP(QWidget* pai, const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(s(nome));
    // In a dialog, Qt lets Enter press an auto-default button. Turning that off keeps Enter in a
    // field from starting an operation.
    b->setAutoDefault(false);
    return b;
}

QLineEdit* campoDadosDebiteP(QWidget* pai, const char* nome)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(s(nome));
    e->setReadOnly(true);
    e->setMaximumWidth(320);
    return e;
}

} // namespace

// The pages are built first, because the settings at the end act on widgets that montaPesquisa and
// montaDados create, such as filtros, BtEstornarSaldo and m_spUnidade. The form deletes itself on
// close, so a plain pointer to it is not valid after that.
TForm_DebiteP::TForm_DebiteP(QWidget* parent) : QWidget(parent)
{
    setObjectName(s("Form_DebiteP"));
    setWindowTitle(s("Pagamentos Debites"));
    setAttribute(Qt::WA_DeleteOnClose);
    m_lista.setReadOnly(true);

    auto* v = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(s("PageControl1"));
    PageControl1->addTab(montaPesquisa(), s("Pesquisa"));
    PageControl1->addTab(montaDados(), s("Dados"));
    estorno = new PainelEstornoDebites(PageControl1);
    PageControl1->addTab(estorno, s("Estorno"));
    v->addWidget(PageControl1, 1);

    auto* rodape = new QHBoxLayout;
    auto* titulo = new QLabel(s("Quantidade de Debites"), this);
    titulo->setObjectName(s("lblQuantidadeTitulo"));
    rodape->addWidget(titulo);
    lblQuantidade = new QLabel(this);
    lblQuantidade->setObjectName(s("lblQuantidade"));
    rodape->addWidget(lblQuantidade, 1);
    // montaPesquisa creates this button on the search page. Placing it in a layout of the form
    // moves it to the form, which keeps it in view on the other tabs.
    rodape->addWidget(BtSair); // below every tab
    v->addLayout(rodape);

    // Creation: the search tab, "Listar por" at "Cliente", the unit lookups
    // for users of every unit, the transfer box from the settings, the
    // glosa box and "Estornar Saldo" disabled, the currency for several
    // currencies.
    PageControl1->setCurrentIndex(0);
    const core::Session& sessao = core::session();
    m_spUnidade->setEnabled(sessao.allUnits);
    filtros->defineTransferencia(core::datamGer().sistemaLogico(s("TransConta")));
    BtEstornarSaldo->setEnabled(false);
    filtros->defineMoedaVisivel(core::datamGer().LeParametroLogico(s("MultiplasMoedas")));
    ui_common::AplicaRegrasTela(this);
    resize(980, 640);
}

TForm_DebiteP::~TForm_DebiteP() = default;

// Creates the filter panel, the buttons and the grid, and connects them. The constructor relies on
// the members set here, so this runs before it touches any of them.
QWidget* TForm_DebiteP::montaPesquisa()
{
    auto* pagina = new QWidget(this);
    pagina->setObjectName(s("tbsPesquisa"));
    auto* v = new QVBoxLayout(pagina);
    filtros = new PainelFiltrosDebiteP(pagina);
    v->addWidget(filtros);

    auto* botoes = new QHBoxLayout;
    BtProcura = botaoDebiteP(pagina, "BtProcura", s("&Procurar"));
    BtGerarCPR = botaoDebiteP(pagina, "BtGerarCPR", s("Gerar CPR"));
    BtGerarBaixas = botaoDebiteP(pagina, "BtGerarBaixas", s("Gerar Baixas"));
    BtEstornarSaldo = botaoDebiteP(pagina, "BtEstornarSaldo", s("Estornar Saldo"));
    BtImprimir = botaoDebiteP(pagina, "BtImprimir", s("Imprimir"));
    BtGED = botaoDebiteP(pagina, "BtGED", s("GED "));
    BtVisualiza = new QToolButton(pagina);
    BtVisualiza->setObjectName(s("BtVisualiza"));
    BtVisualiza->setText(s("Ver"));
    BtVisualiza->setToolTip(s("Visualização dos arquivos GED"));
    BtExcel = new QToolButton(pagina);
    BtExcel->setObjectName(s("BtExcel"));
    BtExcel->setText(s("Excel"));
    BtExcel->setToolTip(s("Exportar para Excel"));
    BtSair = botaoDebiteP(pagina, "BtSair", s("&Sair"));
    // BtSair is left out of this row because the constructor places it in the footer.
    for (QWidget* b : std::initializer_list<QWidget*>{BtProcura, BtGerarCPR, BtGerarBaixas, BtEstornarSaldo, BtImprimir,
                                                      BtGED, BtVisualiza, BtExcel})
        botoes->addWidget(b);
    botoes->addStretch(1);
    v->addLayout(botoes);

    grdDebites = new ui_common::Grid(pagina);
    grdDebites->setObjectName(s("grdDebites"));
    // The binding comes before the selection connections further down, since a Qt view gets a new
    // selection model when its model is set and connections to the earlier one would no longer
    // fire.
    ui_common::bindGrid(grdDebites, &m_lista,
                        {{s("Numero"), s("Número"), 70},
                         {s("NomeCliente"), s("Cliente"), 220},
                         {s("Data"), s("Data"), 80},
                         {s("DescricaoStatus"), s("Status"), 110},
                         {s("moeda"), s("Moeda"), 50},
                         {s("Valor_Adv"), s("Valor"), 90},
                         {s("DescricaoTipo"), s("Tipo de Debite"), 160},
                         {s("NomeSetor"), s("Setor"), 140}});
    grdDebites->setMultiSelect(true);
    // The view is the delegate's parent and deletes it; setItemDelegate itself takes no ownership.
    grdDebites->view()->setItemDelegate(new PintorDebiteP(grdDebites->view(), &m_lista));
    v->addWidget(grdDebites, 1);

    ui::conecta(BtProcura, &QPushButton::clicked, this, [this] { procuraClick(); });
    ui::conecta(BtGerarCPR, &QPushButton::clicked, this, [this] { gerarCPRClick(); });
    ui::conecta(BtGerarBaixas, &QPushButton::clicked, this, [this] { gerarBaixasClick(); });
    ui::conecta(BtEstornarSaldo, &QPushButton::clicked, this, [this] { estornarSaldoClick(); });
    ui::conecta(BtImprimir, &QPushButton::clicked, this, [this] { imprimirClick(); });
    ui::conecta(BtGED, &QPushButton::clicked, this, [this] { gedClick(); });
    ui::conecta(BtVisualiza, &QToolButton::clicked, this, [this] { visualizaClick(); });
    ui::conecta(BtExcel, &QToolButton::clicked, this, [this] { exportaClick(); });
    ui::conecta(BtSair, &QPushButton::clicked, this, [this] { close(); });
    ui::conecta(filtros, &PainelFiltrosDebiteP::glosaMudou, this, [this](bool marcada) { glosaMudou(marcada); });
    // The choice is stored in the local settings as soon as the box changes, under the same
    // section and key that inicia reads back.
    ui::conecta(filtros, &PainelFiltrosDebiteP::valorAdvogadoMudou, this, [](bool marcado) {
        core::GravaConfigLocal(kSecaoRelDebite, kChaveValorAdvogado, GravaValorAdvogado(marcado));
    });
    connect(grdDebites->view()->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { selecaoMudou(); });
    // The colours cover a whole row, so moving the focus must repaint both the row left and the
    // row entered. Updating the full viewport does that.
    connect(grdDebites->view()->selectionModel(), &QItemSelectionModel::currentRowChanged, grdDebites->view()->viewport(),
            [this] { grdDebites->view()->viewport()->update(); });
    // Moving to another row and entering or leaving edit both end in muda, which decides whether
    // the data tab is enabled and refills its fields.
    connect(&m_lista, &db::RecordSet::currentChanged, this, [this] { muda(); });
    connect(&m_lista, &db::RecordSet::stateChanged, this, [this] { muda(); });
    return pagina;
}

// The data fields are read-only and not bound to the list; mostraDados copies the current row into
// them. A field added here therefore needs its line there too.
QWidget* TForm_DebiteP::montaDados()
{
    tbsDados = new QWidget(this);
    tbsDados->setObjectName(s("tbsDados"));
    auto* externo = new QVBoxLayout(tbsDados);
    auto* f = new QFormLayout;
    externo->addLayout(f);
    externo->addStretch(1);
    m_dNumero = campoDadosDebiteP(tbsDados, "edtDNumero");
    f->addRow(s("Número"), m_dNumero);
    m_dData = campoDadosDebiteP(tbsDados, "edtDData");
    f->addRow(s("Data"), m_dData);
    m_dAdvogado = campoDadosDebiteP(tbsDados, "edtDAdvogado");
    f->addRow(s("Advogado"), m_dAdvogado);
    m_dDescricao = new QPlainTextEdit(tbsDados);
    m_dDescricao->setObjectName(s("memDescricao"));
    m_dDescricao->setReadOnly(true);
    m_dDescricao->setMaximumHeight(70);
    f->addRow(s("Descrição"), m_dDescricao);
    auto* cliente = new QHBoxLayout;
    m_dCliente = campoDadosDebiteP(tbsDados, "edtDCliente");
    m_dCliente->setMaximumWidth(140);
    cliente->addWidget(m_dCliente);
    m_dNomeCliente = new QLabel(tbsDados);
    m_dNomeCliente->setObjectName(s("lblNomeCliente"));
    cliente->addWidget(m_dNomeCliente, 1);
    f->addRow(s("Cliente"), cliente);
    m_dValorT = campoDadosDebiteP(tbsDados, "edtDValorT");
    f->addRow(s("Valor do cliente"), m_dValorT);
    m_dValorAdv = campoDadosDebiteP(tbsDados, "edtDValorAdv");
    f->addRow(s("Valor do advogado"), m_dValorAdv);
    m_dDepende = campoDadosDebiteP(tbsDados, "edtDDepende");
    f->addRow(s("Depende do Adiant."), m_dDepende);
    auto* unidade = new QHBoxLayout;
    m_dUnidade = campoDadosDebiteP(tbsDados, "edtDUnidade");
    unidade->addWidget(m_dUnidade);
    m_spUnidade = new QToolButton(tbsDados);
    m_spUnidade->setObjectName(s("spUnidade"));
    m_spUnidade->setText(s("X"));
    m_spUnidade->setToolTip(s("Limpar a unidade do debite"));
    unidade->addWidget(m_spUnidade);
    f->addRow(s("Unidade"), unidade);
    m_dSetor = campoDadosDebiteP(tbsDados, "edtDSetor");
    f->addRow(s("Setor"), m_dSetor);
    m_dAdvServ = campoDadosDebiteP(tbsDados, "edtDAdvServ");
    f->addRow(s("Advogado  (se diferente do a creditar)"), m_dAdvServ);
    ui::conecta(m_spUnidade, &QToolButton::clicked, this, [this] { spUnidadeClick(); });
    return tbsDados;
}

// Second stage after construction: fills the panel's lists, applies rights and saved settings, and
// prepares the grid. The calls at the end bring the date fields and the data tab in line with the
// starting state.
void TForm_DebiteP::inicia()
{
    filtros->preencheListas(core::database());
    filtros->defineUnidades(core::session().allUnits, core::session().unit);
    ui_common::ConfiguraComponentes(this);
    filtros->defineValorAdvogado(LeValorAdvogado(core::LeConfigLocal(kSecaoRelDebite, kChaveValorAdvogado)));
    core::TDatam_Ger& dm = core::datamGer();
    // The free status choice needs the right to all statuses, or the restricted right at an
    // installation that has the matching adjustment. A user holding only StatusDebiteRestrito gets
    // false at an installation without it. Both questions pass false as the second argument.
    const bool statusLivre = core::VerificaAcesso(core::access::StatusDebiteTodos, false) ||
                             (core::TemAjusteCore(dm.instalacao(), core::DiferencaCore::StatusDebiteRestrito) &&
                              core::VerificaAcesso(core::access::StatusDebiteRestrito, false));
    filtros->defineStatus(dm.ListaStatusDebite(), statusLivre);
    ui_common::ConfiguraGrid(grdDebites);
    // Whole rows are chosen, several at a time.
    grdDebites->setCellSelect(false);
    grdDebites->setMultiSelect(true);
    // The listing's own pop-up: the export ("Customizar Grid" does nothing).
    auto* popup = new QMenu(this);
    popup->setObjectName(s("PopupMenuDebites"));
    QAction* exportar = popup->addAction(s("Exportar para Excel"));
    exportar->setObjectName(s("ExportarparaExcel1"));
    ui::conecta(exportar, &QAction::triggered, this, [this] { exportaClick(); });
    popup->addAction(s("Customizar Grid"))->setObjectName(s("CustomizarGrid1"));
    grdDebites->setPopupMenu(popup);
    // The saved layout is restored after the general setup, so the user's own arrangement is what
    // remains.
    ui_common::RestauraLayoutGrid(this, grdDebites);
    filtros->usarDatasMudou();
    muda();
}

// Checks the filter before searching. An invalid date also puts the cursor back on the start date,
// while the other refusals only show their message; in both cases the list on show stays as it
// was.
void TForm_DebiteP::procuraClick()
{
    const FiltroPagamentoDebites f = filtros->filtro();
    const RecusaPesquisaDebites recusa = ValidaPesquisaDebites(f);
    if (recusa == RecusaPesquisaDebites::DataInvalida) {
        ui::warning(MensagemRecusaPesquisaDebites(recusa));
        filtros->focaInicio();
        return;
    }
    if (recusa != RecusaPesquisaDebites::Nenhuma) {
        ui::warning(MensagemRecusaPesquisaDebites(recusa));
        return;
    }
    abreDeb();
}

// Opens the listing for the filter as it stands now. It serves the search button and also relists
// after a payment operation, so that changed rows show their new values.
void TForm_DebiteP::abreDeb()
{
    FiltroPagamentoDebites f = filtros->filtro();
    // "Todos" (code 999) adds no status condition.
    const QString status = core::datamGer().CodigoStatusDebite(filtros->cbStatus->currentIndex());
    // An empty code, like 999, leaves f.status unset.
    if (!status.isEmpty() && status != QLatin1String("999")) f.status = status.toInt();
    const ConsultaDebites c = MontaListagemDebites(f);
    // The old listing is closed before its database, SQL and parameters are replaced. Clearing the
    // parameters matters because the new SQL may lack a condition the last one had.
    if (m_lista.isActive()) m_lista.close();
    m_lista.setDatabase(core::database());
    m_lista.setSql(c.sql);
    m_lista.clearParams();
    for (auto it = c.params.cbegin(); it != c.params.cend(); ++it) m_lista.setParam(it.key(), it.value());
    // The calculated column is added at the first search. The test keeps later searches from
    // adding it again.
    if (!m_lista.findField(s("DescricaoStatus")))
        m_lista.addCalculatedField(s("DescricaoStatus"), db::ColumnType::Text, [](const db::RecordView& r) -> QVariant {
            return core::datamGer().DescricaoStatusDebite(texto(r.value(s("Status"))));
        });
    m_lista.open();
    // The indexes belong to the previous result. Kept, index 3 would now point at whatever expense
    // stands in the new fourth row, and an operation would act on that one.
    m_ordemSelecao.clear();
    m_lista.first();
    lblQuantidade->setText(QString::number(m_lista.recordCount()));
    if (!m_lista.isEmpty()) atualizaGED();
    muda();
}

// Reads number, currency and unit of each chosen row, in the order of choosing, without moving the
// list's current row.
QList<DebiteSelecionado> TForm_DebiteP::selecionados() const
{
    QList<DebiteSelecionado> r;
    for (int linha : m_ordemSelecao)
        r << DebiteSelecionado{m_lista.valueAt(linha, s("Numero")).toInt(), texto(m_lista.valueAt(linha, s("moeda"))),
                               texto(m_lista.valueAt(linha, s("Unidade")))};
    return r;
}

// Keeps the order in which rows were chosen, which the grid's selection alone does not give. Rows
// still selected keep their place and new ones go to the end: with 4 and 1 remembered and 1, 2, 4
// now selected, the order becomes 4, 1, 2; dropping row 4 then leaves 1, 2.
void TForm_DebiteP::selecaoMudou()
{
    const QList<int> agora = ui_common::linhasSelecionadas(grdDebites);
    QList<int> ordem;
    for (int l : m_ordemSelecao)
        if (agora.contains(l)) ordem << l;
    for (int l : agora)
        if (!ordem.contains(l)) ordem << l;
    m_ordemSelecao = ordem;
    atualizaGED();
}

// Number of the current row, which need not be among the selected ones. With no open list or no
// rows it returns empty text, and the callers test for that.
QString TForm_DebiteP::numeroAtual() const
{
    if (!m_lista.isActive() || m_lista.isEmpty()) return {};
    return texto(m_lista.value(s("Numero")));
}

// Puts the document count of the current expense in the button's caption; without a current
// expense only "GED " is left.
void TForm_DebiteP::atualizaGED()
{
    const QString numero = numeroAtual();
    BtGED->setText(s("GED ") + (numero.isEmpty() ? QString() : core::QtdDocsGEDTexto(0, numero, kTabelaGedDebite)));
}

// The glosa box separates reversal from generation: when marked, only "Estornar Saldo" is enabled,
// otherwise only the two generating buttons.
void TForm_DebiteP::glosaMudou(bool marcada)
{
    BtGerarCPR->setEnabled(!marcada);
    BtGerarBaixas->setEnabled(!marcada);
    BtEstornarSaldo->setEnabled(marcada);
    // The rows on show were searched under the other setting of the box, so the list is closed and
    // its selection dropped. The user must search again before any operation.
    if (m_lista.isActive()) m_lista.close();
    m_ordemSelecao.clear();
    lblQuantidade->clear();
}

void TForm_DebiteP::gerarCPRClick() { operacao(OperacaoPagamentoDebites::GerarCPR); }
void TForm_DebiteP::gerarBaixasClick() { operacao(OperacaoPagamentoDebites::GerarBaixas); }
void TForm_DebiteP::estornarSaldoClick() { operacao(OperacaoPagamentoDebites::EstornarSaldo); }

// Shared path of the three payment buttons: check the selection, check the filter for transfers,
// confirm, check the currencies, then open the data window with its starting values. Each failed
// check returns before that window is created.
void TForm_DebiteP::operacao(OperacaoPagamentoDebites op)
{
    const QList<DebiteSelecionado> sel = selecionados();
    if (sel.isEmpty()) {
        ui::error(s("Nenhum debite foi selecionado."));
        return;
    }
    const bool geracao = op != OperacaoPagamentoDebites::EstornarSaldo;
    if (geracao && filtros->transferencia()) {
        FiltroPagamentoDebites f = filtros->filtro();
        // The dates are switched off in this copy alone, so the check looks at the rest of the
        // filter; the panel keeps its own setting.
        f.usarDatas = false;
        const RecusaPesquisaDebites recusa = ValidaPesquisaDebites(f);
        if (recusa != RecusaPesquisaDebites::Nenhuma) {
            ui::warning(MensagemRecusaPesquisaDebites(recusa));
            return;
        }
    }
    const QString pergunta =
        op == OperacaoPagamentoDebites::GerarCPR      ? s("Deseja realmente gerar CPR para o(s) Debite(s) selecionados?")
        : op == OperacaoPagamentoDebites::GerarBaixas ? s("Deseja realmente gerar Baixas para o(s) Debite(s) selecionados?")
                                                      : s("Deseja realmente estornar o saldo desse cliente, referente "
                                                          "ao(s) debite(s) selecionado(s)?");
    if (!ui::confirm(pergunta)) return;
    // Only generation requires a single currency, and only where several are in use. One expense
    // in R$ and one in US$ are turned back here, while a reversal of the two goes on.
    if (geracao && core::datamGer().LeParametroLogico(s("MultiplasMoedas")) && !MesmaMoedaDebites(sel)) {
        ui::warning(s("Atenção! Todos os debites selecionados devem estar na mesma moeda."));
        return;
    }
    core::TDatam_Ger& dm = core::datamGer();
    // These values come from the current row, while sel holds the chosen rows. PreencheDadosDebite
    // receives both.
    DebiteCorrente atual;
    atual.numero = m_lista.value(s("Numero")).toInt();
    atual.cliente = texto(m_lista.value(s("Cliente")));
    atual.advogado = texto(m_lista.value(s("Advogado")));
    atual.unidade = texto(m_lista.value(s("Unidade")));
    atual.dataDados = m_lista.value(s("Data")).toDate();
    const PagamentoFixoDebites fixo{dm.sistemaLogico(s("Fixa_PagDeb")), dm.sistemaTexto(s("Lan_PagDeb"))};
    InicioDadosDebite inicio = PreencheDadosDebite(op, atual, sel, fixo, AjustePagamentoDoPerfil(dm.instalacao()),
                                                   QDate::currentDate());
    inicio.clienteFiltro = filtros->cliente();
    inicio.transferencia = filtros->transferencia();
    TelaDadosDebite* tela = nullptr;
    // tela gives typed access to the window that w shows. When no window could be created the
    // operation ends here, with the list and selection untouched.
    QWidget* w = ui_common::createScreenWith(s("TFrmDados_Debite"), this, tela);
    if (!w) return;
    tela->prcDefineDados(inicio);
    ui_common::DesabilitaMinimizar(w);
    ui_common::showModal(w);
    // The result of the window is not examined, so the list is read again even if the user gave
    // up. This also clears the selection, and a further operation needs the rows chosen anew.
    abreDeb();
}

// Prints the chosen rows in the order they were chosen, not in grid order. Values are copied from
// the list first, so the report does not depend on its current row.
void TForm_DebiteP::imprimirClick()
{
    QList<LinhaRelacaoDebites> linhas;
    for (int l : m_ordemSelecao)
        linhas << LinhaRelacaoDebites{m_lista.valueAt(l, s("Numero")).toInt(), texto(m_lista.valueAt(l, s("NomeCliente"))),
                                      m_lista.valueAt(l, s("Data")).toDate(),
                                      Currency::fromVariant(m_lista.valueAt(l, s("Valor_Adv"))),
                                      Currency::fromVariant(m_lista.valueAt(l, s("ValorT"))),
                                      texto(m_lista.valueAt(l, s("DescricaoTipo")))};
    if (linhas.isEmpty()) {
        ui::information(s("Favor selecionar ao menos um debite para ser impresso."));
        return;
    }
    auto rel = RelacaoDebites(linhas, {filtros->valorAdvogado(), filtros->frenteVerso()}, ui_common::cabecalhoEmpresa());
    ui_common::ExibeRelatorio(*rel, rel->title());
    // Returns the list to the first row chosen. Each chosen row gave one line above, so the check
    // for no lines also guarantees that first() has an element.
    m_lista.setRow(m_ordemSelecao.first());
}

void TForm_DebiteP::gedClick()
{
    const QString numero = numeroAtual();
    if (!numero.isEmpty()) ui_common::AbreGED(kTabelaGedDebite, numero);
}

// Opens the file viewer for the current expense. The viewer is told the table and number before it
// is shown, because showModal keeps control until it closes.
void TForm_DebiteP::visualizaClick()
{
    const QString numero = numeroAtual();
    if (numero.isEmpty()) return;
    ui_common::TelaGedVisualizaArquivo* tela = nullptr;
    QWidget* w = ui_common::createScreenWith(s("TFrm_GED_Visualiza_Arquivo"), this, tela);
    if (!w) return;
    tela->inicia(kTabelaGedDebite, numero);
    ui_common::showModal(w);
}

void TForm_DebiteP::exportaClick()
{
    if (m_lista.isActive() && !m_lista.isEmpty()) ui_common::ExportaCxGrid(grdDebites);
}

// With no open list the fields are only blanked and the tab's enabled state is left alone. With
// one, the tab is enabled during an edit, or when DadosDebiteLiberados agrees for the current
// row's creator and status. An open list without rows disables it, and the row's values are not
// read for the test.
void TForm_DebiteP::muda()
{
    if (!m_lista.isActive()) {
        mostraDados();
        return;
    }
    const bool liberado =
        m_lista.isEditing() ||
        (!m_lista.isEmpty() &&
         DadosDebiteLiberados(core::VerificaAcesso(core::access::DebitePagamentoDados, false), texto(m_lista.value(s("Usuario"))),
                              core::session().userCode, m_lista.value(s("Status")).toInt()));
    tbsDados->setEnabled(liberado);
    mostraDados();
}

// Copies the current row into the data fields. Without a row each helper returns empty text, so
// nothing of the previously shown expense stays behind.
void TForm_DebiteP::mostraDados()
{
    const bool linha = m_lista.isActive() && !m_lista.isEmpty();
    auto valor = [&](const char* campo) { return linha ? texto(m_lista.value(s(campo))) : QString(); };
    auto dinheiro = [&](const char* campo) {
        return linha ? Currency::fromVariant(m_lista.value(s(campo))).toBr(2) : QString();
    };
    m_dNumero->setText(valor("Numero"));
    // A null date becomes an invalid QDate, whose text is empty, so the field is blank.
    m_dData->setText(linha ? m_lista.value(s("Data")).toDate().toString(s("dd/MM/yyyy")) : QString());
    m_dAdvogado->setText(valor("Advogado"));
    m_dDescricao->setPlainText(valor("Obs"));
    m_dCliente->setText(valor("Cliente"));
    m_dNomeCliente->setText(valor("NomeCliente"));
    m_dValorT->setText(dinheiro("ValorT"));
    m_dValorAdv->setText(dinheiro("Valor_Adv"));
    m_dDepende->setText(valor("Depende"));
    m_dUnidade->setText(valor("Unidade"));
    m_dSetor->setText(valor("Setor"));
    m_dAdvServ->setText(valor("AdvServ"));
}

// Clears the unit of the current expense directly in the database, as m_lista is read-only. It
// does nothing when the unit is already blank or no row is current. The refresh must come before
// mostraDados, which would otherwise copy the old unit back into the field.
void TForm_DebiteP::spUnidadeClick()
{
    if (m_dUnidade->text().isEmpty() || numeroAtual().isEmpty()) return;
    LimpaUnidadeDebite(core::database(), numeroAtual().toInt());
    m_lista.refresh();
    mostraDados();
}

} // namespace lavrix::expenses
