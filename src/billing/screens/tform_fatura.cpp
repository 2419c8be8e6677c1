/*
 * Bills time sheets: filters and options become a search, the rows found fill a grid, and preview,
 * receivable and print actions work on them. RefazPesquisa is the centre: it validates the
 * criteria, loads m_fichas and enables the buttons; a change in either panel calls FechaTabelas,
 * which drops the list so that no preview runs on rows that no longer match the filters.
 * VerFatura, GerarCPR and Imprime belong to the AcoesFaturaFicha service, which gets the screen
 * itself and shares its state. The cancel/reprint and export pages hand over to free functions in
 * the same way. Construction builds, connects and then loads the lists; the first show finishes
 * the set-up in FormShow.
 */
#include "billing/screens/tform_fatura.h"

#include "billing/data/fichasfaturamento.h"
#include "billing/rules/opcoesfatura.h"
#include "billing/screens/acoesfaturaficha.h"
#include "billing/screens/cancelafaturatela.h"
#include "billing/screens/exportacaofichastela.h"
#include "billing/screens/impressaofaturaficha.h"
#include "billing/screens/panels/painelcancelafatura.h"
#include "billing/screens/panels/painelexportafichas.h"
#include "billing/screens/panels/painelfiltrosfatura.h"
#include "billing/screens/panels/painelopcoesfatura.h"
#include "billing/screens/panels/pecastelafatura.h"
#include "billing/screens/tfrm_faturamento_ft_selecionar.h"
#include "core/routines/clienteexterior.h"
#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/personalizatela.h"
#include "core/serviceregistry.h"
#include "core/session.h"
#include "platform/report/format.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "platform/ui/tfrm_nfse_mensagem.h"
#include "ui_common/acesso.h"
#include "ui_common/camposfiltro.h"
#include "ui_common/decoracao.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridexport.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/regrastela.h"
#include "ui_common/seletores.h"

#include <QCheckBox>
#include <algorithm>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace lavrix::billing {

using ::lavrix::text::s;

namespace {

// `campo` is decoded as Latin-1 and `titulo` as UTF-8, so accents belong in the title alone.
struct ColunaFatura {
    const char* campo;
    const char* titulo;
    int largura;
};

// The order is relied on elsewhere: fichaAtual reads the number from column 0, mascaraValores
// formats the last column as the value, and mostraFichas appends its cells in this sequence. A new
// column has to go between the two and into mostraFichas as well.
const ColunaFatura kColunasFatura[] = {
    {"Numero", "Número", 70},   {"Cli_Ext", "Cliente", 220}, {"DescPrConta", "Conta/Ident.", 160}, {"Data", "Data", 80},
    {"TipoF_Ext", "Tipo", 90}, {"Status_ext", "Status", 120}, {"ValorT", "Valor", 100},
};

QLineEdit* totalFatura(QWidget* pai, const char* nome)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
    e->setMaximumWidth(120);
    return e;
}

} // namespace

// The order of the three calls matters: ligaTela connects widgets made by montaTela, and signals
// raised while FormCreate fills the lists already reach their handlers. Closing frees the screen,
// so nothing may use it after close().
TForm_Fatura::TForm_Fatura(QWidget* parent)
    : QWidget(parent), m_modelo(new QStandardItemModel(this)), m_grupos(new QStandardItemModel(0, 3, this))
{
    setObjectName(s("Form_Fatura"));
    setWindowTitle(s("Fatura Ficha Tempo"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(1180, 720);
    montaTela();
    ligaTela();
    FormCreate();
}

// The invoice page must stay the first tab, because FormCreate and FormShow select it by index 0.
void TForm_Fatura::montaTela()
{
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(s("PageControl1"));
    PageControl1->addTab(montaPaginaFatura(), s("Fatura"));
    // Issued-invoice reprint and cancellation, and the transfer file.
    cancela = new PainelCancelaFatura(PageControl1);
    PageControl1->addTab(cancela, s("Cancela/Reimprime Fatura"));
    exporta = new PainelExportaFichas(PageControl1);
    PageControl1->addTab(exporta, s("Exportar Fichas"));

    const RodapeFatura rodape = CriaRodapeFatura(this, PageControl1, true);
    BtOk = rodape.ok;
    BtOk->setToolTip(s("Grava e Sai"));
    StatusBar1Panel1 = rodape.painel1;
    StatusBar1Panel2 = rodape.painel2;
    Gauge1 = rodape.progresso;
}

QWidget* TForm_Fatura::montaPaginaFatura()
{
    auto* pagina = new QWidget(this);
    pagina->setObjectName(s("tsFatura"));
    filtros = new PainelFiltrosFatura(pagina);
    opcoes = new PainelOpcoesFatura(pagina);
    auto* rolagem = new QScrollArea(pagina);
    rolagem->setWidgetResizable(true);
    // The scroll area takes ownership of the options panel, which becomes its child instead of the
    // page's.
    rolagem->setWidget(opcoes);

    SpeedButton3 = ui_common::botaoFiltro(pagina, "SpeedButton3", s("&Procurar"));
    SpeedButton3->setToolButtonStyle(Qt::ToolButtonTextOnly);
    BitBtn1 = ui_common::botaoAcaoFiltro(pagina, s("&Ver Fatura"), "BitBtn1");
    BitBtn2 = ui_common::botaoAcaoFiltro(pagina, s("Gerar CPR"), "BitBtn2");
    SpeedButton4 = ui_common::botaoFiltro(pagina, "SpeedButton4", s("F"), s("Fatura"));
    SpeedButton6 = ui_common::botaoFiltro(pagina, "SpeedButton6", s("FI"), s("Imprimir fatura"));
    SpeedButton5 = ui_common::botaoFiltro(pagina, "SpeedButton5", s("R"), s("Recibo"));
    SpeedButton7 = ui_common::botaoFiltro(pagina, "SpeedButton7", s("RI"), s("Imprimir recibo"));
    Btn_MultiFT = ui_common::botaoAcaoFiltro(pagina, s("Selecionar Fichas T."), "Btn_MultiFT");
    SB_Exportar_Excel = ui_common::botaoFiltro(pagina, "SB_Exportar_Excel", s("Exportar para Excel"), s("Exportar para Excel"));

    QList<ui_common::ColunaGrid> colunas;
    for (const auto& c : kColunasFatura)
        colunas.append({QString::fromLatin1(c.campo), QString::fromUtf8(c.titulo), c.largura});
    DBGrid1 = CriaGradeFaturaveis(pagina, m_modelo, colunas);
    auto* popup = new QMenu(DBGrid1);
    popup->setObjectName(s("PopupMenu1"));
    ExportarparaExcel1 = popup->addAction(s("Exportar para Excel"));
    ExportarparaExcel1->setObjectName(s("ExportarparaExcel1"));
    // The menu entry and the SB_Exportar_Excel button lead to the same export handler.
    DBGrid1->setPopupMenu(popup);

    DBGrid2 = CriaGradeGrupos(pagina, m_grupos);

    edtTotalBruto = totalFatura(pagina, "edtTotalBruto");
    edtDesconto = totalFatura(pagina, "edtDesconto");
    edtRetencaoTotal = totalFatura(pagina, "edtRetencaoTotal");
    edtValorLiquido = totalFatura(pagina, "edtValorLiquido");
    auto* totais = new QGridLayout;
    int col = 0;
    // Each total takes one grid column with four rows: label, value, converted label, converted
    // value. `col` grows at the last addWidget, so the four share a column.
    for (const auto& [rotulo, campo] : std::initializer_list<std::pair<QString, QLineEdit*>>{
             {s("Total Bruto"), edtTotalBruto}, {s("Desconto"), edtDesconto}, {s("Retenção Total"), edtRetencaoTotal},
             {s("Valor Líquido"), edtValorLiquido}}) {
        totais->addWidget(new QLabel(rotulo, pagina), 0, col);
        totais->addWidget(campo, 1, col);
        auto* rotuloConv = new QLabel(rotulo + s(" (convertido)"), pagina);
        auto* conv = totalFatura(pagina, "edtConvertido");
        // The name is derived from the plain total: edtTotalBruto gets the partner
        // edtTotalBrutoConv. This replaces the provisional name given on creation, which would
        // otherwise be the same for the four fields.
        conv->setObjectName(campo->objectName() + s("Conv"));
        totais->addWidget(rotuloConv, 2, col);
        totais->addWidget(conv, 3, col++);
        // Labels and fields go into one list, so that hiding the converted totals is a single loop
        // over eight widgets.
        totaisConvertidos << rotuloConv << conv;
    }

    auto* botoes = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{SpeedButton3, BitBtn1, BitBtn2, SpeedButton4, SpeedButton6, SpeedButton5,
                                                      SpeedButton7, Btn_MultiFT, SB_Exportar_Excel})
        botoes->addWidget(w);
    botoes->addStretch();
    auto* direita = new QVBoxLayout;
    direita->addLayout(botoes);
    direita->addWidget(DBGrid1, 3);
    direita->addWidget(DBGrid2, 1);
    direita->addLayout(totais);
    auto* esquerda = new QVBoxLayout;
    esquerda->addWidget(filtros);
    esquerda->addWidget(rolagem, 1);
    auto* h = new QHBoxLayout(pagina);
    h->addLayout(esquerda, 2);
    h->addLayout(direita, 3);
    return pagina;
}

// Connects the three pages and the grid. Both panels' `mudou` ends in FechaTabelas, so after a
// change the user has to search again.
void TForm_Fatura::ligaTela()
{
    connect(filtros, &PainelFiltrosFatura::mudou, this, [this] { FechaTabelas(); });
    connect(opcoes, &PainelOpcoesFatura::mudou, this, [this] { FechaTabelas(); });
    // Both signals lead to the same currency handling; the flag decides whether an unknown
    // contract is reported. A change clears it silently, leaving the field gives the warning.
    connect(filtros, &PainelFiltrosFatura::contratoMudou, this, [this] { TrataMoedaContrato(filtros->contrato(), false); });
    connect(filtros, &PainelFiltrosFatura::contratoSaiu, this, [this] { TrataMoedaContrato(filtros->contrato(), true); });
    ui::conecta(filtros->Editraz, &QLineEdit::textChanged, this, [this] { AjustaMoedaCliente(); });
    // Panel signals use plain connect, so the handler is wrapped in ui::executa, which reports a
    // failure instead of letting it escape into Qt's event handling.
    connect(filtros, &PainelFiltrosFatura::multiPastasPedida, this, [this] { ui::executa(this, [this] { sbtnMultiPastasClick(); }); });
    connect(opcoes, &PainelOpcoesFatura::descontoManualSaiu, this, [this] { ui::executa(this, [this] { VerFatura(); }); });
    ui::conecta(filtros->SpeedButton1, &QToolButton::clicked, this, [this] {
        // No value means that no client was picked and the fields stay as they are.
        // AjustaMoedaCliente is called even though textChanged leads to it, since setText with the
        // same text emits nothing.
        if (const auto c = ui_common::escolheCliente(filtros->Editraz->text(), false)) {
            filtros->Editraz->setText(*c);
            filtros->Editraz->setFocus();
            filtros->AbreContasCliente();
            AjustaMoedaCliente();
        }
    });
    ui::conecta(SpeedButton3, &QToolButton::clicked, this, [this] { SpeedButton3Click(); });
    ui::conecta(BitBtn1, &QPushButton::clicked, this, [this] { VerFatura(); });
    ui::conecta(BitBtn2, &QPushButton::clicked, this, [this] { core::requireService<AcoesFaturaFicha>().GerarCPR(*this); });
    ui::conecta(SpeedButton4, &QToolButton::clicked, this, [this] { imprime(s("F")); });
    ui::conecta(SpeedButton6, &QToolButton::clicked, this, [this] { imprime(s("FI")); });
    ui::conecta(SpeedButton5, &QToolButton::clicked, this, [this] { imprime(s("R")); });
    ui::conecta(SpeedButton7, &QToolButton::clicked, this, [this] { imprime(s("RI")); });
    ui::conecta(Btn_MultiFT, &QPushButton::clicked, this, [this] { Btn_MultiFTClick(); });
    ui::conecta(SB_Exportar_Excel, &QToolButton::clicked, this, [this] { ExportarparaExcel(); });
    ui::conecta(ExportarparaExcel1, &QAction::triggered, this, [this] { ExportarparaExcel(); });
    ui::conecta(BtOk, &QPushButton::clicked, this, [this] {
        // The central's refresh runs before close(), which frees this screen. The callback is
        // tested because it may not have been set.
        if (ModoCentral && m_atualizaCentral) m_atualizaCentral();
        close();
    });
    ui::conecta(exporta->SpeedButton8, &QToolButton::clicked, this, [this] { EscolheArquivoTransferencia(*this); });
    ui::conecta(exporta->Button2, &QPushButton::clicked, this, [this] { AbreArquivoTransferencia(*this); });
    ui::conecta(exporta->Button1, &QPushButton::clicked, this, [this] { TransfereFichas(*this); });
    ui::conecta(cancela->SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    ui::conecta(cancela->SpeedButton12, &QToolButton::clicked, this, [this] { SpeedButton12Click(); });
    ui::conecta(cancela->SpeedButton13, &QToolButton::clicked, this, [this] { SpeedButton13Click(); });
    ui::conecta(cancela->BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    ui::conecta(cancela->SB_BuscaCliente, &QToolButton::clicked, this, [this] {
        if (const auto c = ui_common::escolheCliente(cancela->edtClienteCanc->text(), false)) {
            cancela->edtClienteCanc->setText(*c);
            cancela->edtClienteCanc->setFocus();
            // The search must follow setText: the text change disables the reprint and cancel
            // buttons, and doing it afterwards would undo what the search had enabled.
            if (!c->isEmpty()) SpeedButton2Click();
        }
    });
    // A changed number, type or client leaves nothing to reprint or cancel until the next search.
    const auto desabilita = [this] {
        for (QWidget* w : std::initializer_list<QWidget*>{cancela->SpeedButton12, cancela->SpeedButton13, cancela->BitBtn3})
            w->setEnabled(false);
    };
    connect(cancela->Edit2, &QLineEdit::textChanged, this, desabilita);
    connect(cancela->Edt_TipoFat, &QLineEdit::textChanged, this, desabilita);
    // A new client here also closes the billing list on the first page, not just the actions of
    // this one.
    connect(cancela->edtClienteCanc, &QLineEdit::textChanged, this, [this, desabilita] {
        FechaTabelas();
        desabilita();
    });
    ui::conecta(cancela->edtClienteCanc, &QLineEdit::editingFinished, this, [this] { filtros->AbreContasCliente(); });
    // The selection model belongs to the view's current model. If the grid were given another
    // model later, Qt would create a new selection model and this connection would no longer see
    // the user's selection.
    connect(DBGrid1->view()->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { ui::executa(this, [this] { selecaoDaGrade(); }); });
}

// m_ajuste is read first because the list loading, the account display and the options panel
// depend on it.
void TForm_Fatura::FormCreate()
{
    m_ajuste = ajusteFatura(core::datamGer().instalacao());
    m_multiplasMoedas = core::datamGer().LeParametroLogico(s("MultiplasMoedas"));
    filtros->carregaListas(m_ajuste.filtroTipoContrato);
    filtros->contaSoDescricao = m_ajuste.contaSoDescricao;
    PageControl1->setCurrentIndex(0);
    UnidadeDaSessaoFatura(filtros);
    opcoes->ajusta(m_ajuste);
    core::PersonalizaTelaInstalacao(this, core::datamGer().instalacao());
    opcoes->carregaGrupos();
    ConcluiTelaFatura(*this);
    habilitaAcoes(false);
    // Set separately, because habilitaAcoes does not touch the button that generates the
    // receivable.
    BitBtn2->setEnabled(false);
}

bool TForm_Fatura::inicia(int modo)
{
    return IniciaTelaFatura(filtros, m_ajuste.acessoProprio, modo, UnidadeCentral, ModoCentral);
}

// Has to run before the first show: FormShow reads m_faturaCancelamento to decide which page
// opens. RecebePassoCentral comes before inicia, which passes the screen's UnidadeCentral and
// ModoCentral on.
bool TForm_Fatura::iniciaCentral(const ui_common::DadosPassoCentral& d)
{
    RecebePassoCentral(*this, d);
    BtOk->setText(s("Próximo passo"));
    defineAtualizaCentral(d.atualizaCentral);
    m_faturaCancelamento = d.faturaCancelamento;
    return inicia(9);
}

void TForm_Fatura::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (m_mostrada) return;
    // Set before FormShow runs, so a failure there or a later show event does not repeat the
    // set-up over the user's input.
    m_mostrada = true;
    ui::executa(this, [this] { FormShow(); });
}

// With multiple currencies the contract decides the currency, otherwise the client does. The
// contract is checked without a warning, as the user has not typed anything yet.
void TForm_Fatura::FormShow()
{
    if (m_multiplasMoedas) TrataMoedaContrato(filtros->contrato(), false);
    else AjustaMoedaCliente();
    filtros->cbConverteMoeda->setVisible(m_multiplasMoedas);
    // RefazPesquisa parses this text back with dataCompleta, so the two must agree on the date
    // format.
    if (m_multiplasMoedas) filtros->edtDataCambio->setText(QDate::currentDate().toString(s("dd/MM/yyyy")));
    // The central hands an invoice number: its cancel and reprint page, searched.
    if (!m_faturaCancelamento.isEmpty()) abreCancelamento(m_faturaCancelamento);
    else PageControl1->setCurrentIndex(0);
    opcoes->Edit4->setText(m_ajuste.textoIss ? textoFaturaIss() : QString());
    for (QWidget* w : totaisConvertidos) w->hide();
    if (m_ajuste.clienteIgual) filtros->Cb_Filtro_Cliente->setCurrentIndex(1);
}

// A snapshot of the filters, the grouping options and the two selections kept on the screen. Taken
// once per search, it gives the validation and the query the same values.
CriteriosFaturamento TForm_Fatura::criterios() const
{
    CriteriosFaturamento c;
    filtros->preenche(c);
    c.porGrupo = opcoes->chbAgrupaClientes->isChecked();
    c.grupo = opcoes->grupo();
    c.selecaoPastas = SelecaoPastas;
    c.agrupaPasta = opcoes->cbAgrupaPasta->isChecked();
    c.agrupaConta = opcoes->cbAgrupaCaso->isChecked();
    c.selecaoFichas = SelecaoFichas;
    return c;
}

// What comes from the session and the installation rather than from the user's filters: the client
// tied to the login, the parameters and the firm's adjustments.
AmbienteFaturamento TForm_Fatura::ambiente() const
{
    AmbienteFaturamento a;
    a.clienteVinculado = core::session().clientCode;
    a.multiplasMoedas = m_multiplasMoedas;
    a.semRevisar = core::datamGer().LeParametroLogico(s("FaturaFichaTempoSemRevisar"));
    a.listaNaoRevisadas = m_ajuste.listaNaoRevisadas;
    a.filtroTipoContrato = m_ajuste.filtroTipoContrato;
    return a;
}

// A search asked for by the user starts without chosen sheets. RefazPesquisa itself leaves
// SelecaoFichas alone, so code that calls it directly repeats the search within that selection.
// SelecaoPastas also stays, as it acts as a filter.
void TForm_Fatura::SpeedButton3Click()
{
    SelecaoFichas.clear();
    SelecaoFichasDialogo.clear();
    RefazPesquisa();
}

void TForm_Fatura::SpeedButton2Click() { ProcuraFaturaEmitida(*this); }
// The two reprint buttons share one function and differ just in its flag.
void TForm_Fatura::SpeedButton12Click() { ReimprimeFaturaFicha(*this, false); }
void TForm_Fatura::SpeedButton13Click() { ReimprimeFaturaFicha(*this, true); }
void TForm_Fatura::BitBtn3Click() { CancelaFaturaDaTela(*this); }

// The number goes in before the search, because changing the text disables the page's actions; the
// search then decides on them.
void TForm_Fatura::abreCancelamento(const QString& numero)
{
    PageControl1->setCurrentWidget(cancela);
    cancela->Edit2->setText(numero);
    SpeedButton2Click();
}

// Shows a list obtained elsewhere, without validation or query. The value mask, the buttons and
// ClienteIngles keep their state, as RefazPesquisa is what sets them. m_listaAberta has to be true
// for the sheet selection to react.
void TForm_Fatura::defineFichas(std::vector<FichaFaturamento> fichas)
{
    m_fichas = std::move(fichas);
    m_listaAberta = true;
    mostraFichas();
    StatusBar1Panel2->setText(QString::number(m_fichas.size()));
}

void TForm_Fatura::mascaraValores(const QString& mascara)
{
    // The table has seven columns, so this gives 6, the index of ValorT.
    const int colunaValor = int(std::size(kColunasFatura)) - 1;
    DBGrid1->updateColumn(colunaValor, [&](ui_common::GridColumn& col) { col.mask = mascara; });
}

// Validates before touching the results, so a refused search leaves the previous rows on screen.
// After that it clears the old groups and headers, reads the sheets and derives the button states
// and the client's language from them.
void TForm_Fatura::RefazPesquisa()
{
    EmReimpressao = false;
    const CriteriosFaturamento c = criterios();
    const AmbienteFaturamento a = ambiente();
    if (const auto falha = ValidaPesquisaFaturamento(c, a)) {
        if (falha->aviso) ui::warning(falha->mensagem);
        else ui::error(falha->mensagem);
        // A failure on the start date puts the cursor there; other failures just show their
        // message.
        if (falha->campo == CampoFalha::Inicio) filtros->MaskEdit1->setFocus();
        return;
    }
    for (QWidget* w : totaisConvertidos) w->hide();
    UnidadeFatura.clear();
    UnidadeRodape.clear();
    m_grupos->removeRows(0, m_grupos->rowCount());
    filtros->AbreContasCliente();

    OpcoesValoresFicha o;
    o.selecaoPastas = !SelecaoPastas.isEmpty();
    o.contratoTela = c.contrato;
    o.contaEscolhida = c.conta;
    o.pastaDigitada = c.pasta;
    o.inglesSempre = m_ajuste.inglesRetencaoReais && opcoes->cbInglesRetencaoReais->isChecked();
    // Conversion needs three things together: the installation works with several currencies, the
    // box is ticked and a target currency is chosen. A ticked box with an empty target leaves the
    // values unconverted.
    o.converte = m_multiplasMoedas && filtros->cbConverteMoeda->isChecked() && !filtros->lkMoeda->currentText().isEmpty();
    o.moedaFatura = c.moeda;
    o.moedaDestino = filtros->lkMoeda->currentText();
    // A missing or incomplete exchange date falls back on today's.
    o.dataCambio = dataCompleta(filtros->edtDataCambio->text()).value_or(QDate::currentDate());
    m_fichas = LeFichasFaturamento(core::database(), MontaPesquisaFaturamento(c, a), o);
    m_listaAberta = true;
    mascaraValores(mascaraValorFicha(m_multiplasMoedas, c.moeda));
    mostraFichas();

    StatusBar1Panel2->setText(QString::number(m_fichas.size()));
    // An empty list counts as reviewed, because all_of returns true when there is nothing to test.
    // Where the adjustment is off, FichasRevisadas keeps its former value.
    if (m_ajuste.listaNaoRevisadas)
        FichasRevisadas = std::all_of(m_fichas.begin(), m_fichas.end(), [](const FichaFaturamento& f) { return f.revisado; });
    habilitaAcoes(!m_fichas.empty());
    exporta->Button2->setEnabled(!m_fichas.empty());
    ClienteIngles = false;
    const QString outro = opcoes->EditOutro_cli->text().trimmed();
    // The other client's language wins if the box is ticked, a client is entered and the lookup
    // gives an answer. Otherwise the first sheet's client decides, and with no sheets it stays
    // false. An English-speaking other client thus makes the invoice English even if the first
    // sheet says otherwise.
    const auto ingOutro = opcoes->Ck_fatOutrocli->isChecked() && !outro.isEmpty()
                              ? core::ClienteIngles(core::database(), outro) : std::nullopt;
    if (ingOutro) ClienteIngles = *ingOutro;
    else if (!m_fichas.empty()) ClienteIngles = m_fichas.front().clienteIngles;
    Figura.ClienteIngles = ClienteIngles;
    // Must come after habilitaAcoes, which enables Btn_MultiFT for a list with rows. When several
    // are grouped, picking single sheets is blocked by disabling both the button and the grid.
    const bool varios = opcoes->cbAgrupaVarios->isChecked();
    Btn_MultiFT->setEnabled(!varios && !m_fichas.empty());
    DBGrid1->setEnabled(!varios);
}

// The cells follow the order of kColunasFatura. The value becomes a double for display alone; sums
// are made in Currency by SomaValorFichas.
void TForm_Fatura::mostraFichas()
{
    QList<QVariantList> linhas;
    for (const FichaFaturamento& f : m_fichas)
        linhas.append({f.numero, f.cliExt, f.descPrConta, f.data.date(), f.tipoFExt, f.statusExt, f.valorT.toDouble()});
    MostraFaturaveis(DBGrid1, m_modelo, linhas);
}

QList<int> TForm_Fatura::fichasMarcadas() const
{
    return NumerosMarcados(DBGrid1);
}

// Finds the sheet by its number, not by row position, so the result holds even if the view orders
// its rows differently from m_fichas. With no current row or an unknown number the first sheet is
// returned; null means that the list is empty. The pointer leads into m_fichas and dies with the
// next search or FechaTabelas.
const FichaFaturamento* TForm_Fatura::fichaAtual() const
{
    if (m_fichas.empty()) return nullptr;
    const QModelIndex i = DBGrid1->currentIndex();
    if (i.isValid()) {
        const int numero = DBGrid1->view()->model()->index(i.row(), 0).data(Qt::EditRole).toInt();
        for (const FichaFaturamento& f : m_fichas)
            if (f.numero == numero) return &f;
    }
    return &m_fichas.front();
}

// Keeps a copy in GruposPrevia beside the displayed rows; FechaTabelas empties both together.
void TForm_Fatura::mostraGrupos(const std::vector<GrupoFatura>& grupos, const QString& mascara)
{
    GruposPrevia = grupos;
    MostraGruposFatura(m_grupos, grupos, mascara);
}

// With sheets it enables preview and sheet selection and leaves the four print buttons as they
// are; without sheets it disables those too.
void TForm_Fatura::habilitaAcoes(bool comFichas)
{
    BitBtn1->setEnabled(comFichas);
    Btn_MultiFT->setEnabled(comFichas);
    if (!comFichas)
        for (QWidget* w : std::initializer_list<QWidget*>{SpeedButton4, SpeedButton6, SpeedButton5, SpeedButton7}) w->setEnabled(false);
}

// Returns the page to the state before a search. m_listaAberta goes false first, so handlers that
// run meanwhile see a closed list. The chosen folders are dropped as well, because they were
// picked under the former filters, and the multi-selection mark goes with them.
void TForm_Fatura::FechaTabelas()
{
    m_listaAberta = false;
    m_fichas.clear();
    {
        // Removing rows can change the selection, and blocking the model keeps that from reaching
        // selecaoDaGrade. The inner braces end the block right after the rows are gone.
        const QSignalBlocker b(DBGrid1->view()->selectionModel());
        m_modelo->removeRows(0, m_modelo->rowCount());
    }
    m_grupos->removeRows(0, m_grupos->rowCount());
    GruposPrevia.clear();
    for (QLineEdit* e : {edtTotalBruto, edtDesconto, edtRetencaoTotal, edtValorLiquido}) e->clear();
    BitBtn2->setEnabled(false);
    BitBtn1->setEnabled(false);
    Btn_MultiFT->setEnabled(false);
    exporta->Button2->setEnabled(false);
    SelecaoPastas.clear();
    filtros->mostraMultiSelecao(false);
}

// Emptying the client field raises textChanged, so the currency is worked out again for no client
// where a single currency is in use.
void TForm_Fatura::LimpaCamposFatura()
{
    opcoes->edtDescManual->clear();
    filtros->EdtContrato->clear();
    filtros->MaskEdit3->clear();
    filtros->MaskEdit4->clear();
    filtros->Editraz->clear();
}

// Compares each sheet with the first: units 1, 1, 2 give true. An empty list gives false, and
// front() is not reached because the loop has no pass.
bool TForm_Fatura::FichasDeVariasUnidades() const
{
    for (const FichaFaturamento& f : m_fichas)
        if (f.unidade != m_fichas.front().unidade) return true;
    return false;
}

// Adds in Currency rather than in the doubles shown by the grid, so the sum picks up no binary
// rounding.
Currency TForm_Fatura::SomaValorFichas() const
{
    Currency total;
    for (const FichaFaturamento& f : m_fichas) total += f.valorT;
    return total;
}

// Applies where the installation has a single currency; otherwise TrataMoedaContrato decides. A
// currency that is empty or not in the list leaves the present choice untouched.
void TForm_Fatura::AjustaMoedaCliente()
{
    if (m_multiplasMoedas) return;
    filtros->lblMoeda->setText(s("Moeda"));
    const QString moeda = MoedaDoCliente(core::database(), filtros->cliente());
    if (!moeda.isEmpty() && filtros->DBLookupComboBox15->findText(moeda) >= 0) filtros->DBLookupComboBox15->setCurrentText(moeda);
}

// Starts by resetting the field to R$ and unlocking it, so removing a contract also removes its
// lock. A known contract with a currency then sets and locks it; one without a currency leaves R$
// open to change; an unknown one has its number cleared.
void TForm_Fatura::TrataMoedaContrato(const QString& contrato, bool aviso)
{
    filtros->lblMoeda->setText(s("Moeda atual"));
    filtros->DBLookupComboBox15->setCurrentText(s("R$"));
    filtros->DBLookupComboBox15->setEnabled(true);
    if (!m_multiplasMoedas || contrato.isEmpty()) return;
    // The contract whose number is exactly the one given (a typed "%" is no contract).
    const std::optional<QString> moeda = MoedaDoContrato(core::database(), contrato);
    // No value means that the contract does not exist, while an empty text means that it exists
    // without a currency; the two must not be merged.
    if (!moeda) {
        if (aviso) ui::warning(s("Número de contrato não encontrado !"));
        filtros->EdtContrato->clear();
        return;
    }
    if (!moeda->isEmpty()) {
        // Added first because a combo that is not editable ignores setCurrentText for a text
        // missing from its list, and the field would be locked on R$.
        if (filtros->DBLookupComboBox15->findText(*moeda) < 0) filtros->DBLookupComboBox15->addItem(*moeda);
        filtros->DBLookupComboBox15->setCurrentText(*moeda);
        filtros->DBLookupComboBox15->setEnabled(false);
    }
}

// The folder list depends on a contract, so without one the user is sent back to that field. The
// choice takes effect at the next search, through criterios().
void TForm_Fatura::sbtnMultiPastasClick()
{
    const QString contrato = filtros->contrato();
    if (contrato.isEmpty()) {
        ui::warning(s("Não é permitido faturamento em vários contratos diferentes. \rPortanto, deve ser informado um Contrato "
                      "antes de selecionar várias pastas."));
        filtros->EdtContrato->setFocus();
        return;
    }
    // The dialog edits a copy, so leaving it without confirming keeps the former selection.
    QStringList escolhidas = SelecaoPastas;
    const db::SqlCondition condicao = CondicaoMultiPastas(filtros->cliente(), contrato, filtros->conta(),
                                                          filtros->Edit10->text().trimmed(), filtros->unidade());
    if (!ui_common::abreMultiSelecao(this, s("Rirod_Pastas"), s("Codigo_Comp"), s("Descricao"), condicao, escolhidas,
                                     ui_common::ApresentacaoMultiSelecao{QString(), true}))
        return;
    // Blank entries are removed, so a result holding nothing else counts as no selection and
    // switches the mark off.
    escolhidas.removeAll(QString());
    SelecaoPastas = escolhidas;
    filtros->mostraMultiSelecao(!SelecaoPastas.isEmpty());
}

// The former choice is cleared before the dialog opens, so giving up leaves none behind. The
// callback stores the numbers before VerFatura, because the service finds them on the screen and
// not in an argument.
void TForm_Fatura::Btn_MultiFTClick()
{
    if (!m_listaAberta || m_fichas.empty()) return;
    SelecaoFichasDialogo.clear();
    TFrm_Faturamento_FT_Selecionar dialogo(
        m_fichas,
        [this](const QList<int>& numeros) {
            SelecaoFichasDialogo = numeros;
            VerFatura();
        },
        this);
    dialogo.exec();
}

// One selected row is normal use; from two on, the user is sent to the selection button and the
// selection is undone.
void TForm_Fatura::selecaoDaGrade()
{
    QItemSelectionModel* sel = DBGrid1->view()->selectionModel();
    if (!m_listaAberta || sel->selectedRows().size() < 2) return;
    ui::warning(s("Para multi-seleção, favor utilizar o botão 'Selecionar Fichas T.' ao lado direito desta tela."));
    // Blocked so that clearing does not call this handler again.
    const QSignalBlocker b(sel);
    sel->clearSelection();
}

void TForm_Fatura::ExportarparaExcel()
{
    Gauge1->show();
    ui::MostraMensagem(s("Aguarde exportação para Excel..."), 99);
    // The guard closes the message and hides the progress bar on each way out, including an
    // exception in the export.
    const auto esconde = qScopeGuard([this] {
        ui::FechaMensagem();
        Gauge1->hide();
    });
    ui_common::ExportaGridExcel(DBGrid1, int(m_fichas.size()), Gauge1);
}

// Reached from the button, on leaving the manual discount and from the sheet selection dialog. The
// service is looked up at each call and receives the whole screen.
void TForm_Fatura::VerFatura() { core::requireService<AcoesFaturaFicha>().VerFatura(*this); }

// The code tells the service what to produce: F and R for invoice and receipt, FI and RI for
// printing them, as the buttons' hints say.
void TForm_Fatura::imprime(const QString& layout) { core::requireService<AcoesFaturaFicha>().Imprime(*this, layout); }

// Enter moves to the next field, like Tab. A multi-line text is left out, so that Enter still
// breaks the line there.
void TForm_Fatura::keyPressEvent(QKeyEvent* e)
{
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !qobject_cast<QPlainTextEdit*>(focusWidget())) {
        focusNextChild();
        e->accept();
        return;
    }
    QWidget::keyPressEvent(e);
}

// With no user in the session there is no layout to keep. The layout is saved first, while the
// grid is still as the user left it, and then the list is closed.
void TForm_Fatura::closeEvent(QCloseEvent* e)
{
    // The user's grid layout is kept for the next opening (a failure is told, never thrown out of the event).
    if (!core::session().userCode.isEmpty()) ui::executa(this, [this] { ui_common::GravaLayoutGrid(this, DBGrid1); });
    FechaTabelas();
    QWidget::closeEvent(e);
}

} // namespace lavrix::billing
