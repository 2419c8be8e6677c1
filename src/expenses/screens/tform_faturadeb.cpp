/*
 * Runs the screen that searches a client's expenses, groups them into a reimbursement invoice and
 * hands the result to the generation and printing functions, which receive the whole form as
 * *this. A search fills m_debites from the filters; BitBtn1Click then reads the chosen expenses
 * again, builds m_grupos and m_capa from them and enables BitBtn2, the button that generates. A
 * change in the filters or in the discount throws away the derived data, so the user has to repeat
 * those steps. NumerosRestritos, when not empty, narrows each search to those expenses, and
 * MontaPesquisa also takes it as the sign to keep the totals already shown. The constructor builds
 * and connects the widgets, inicia or iniciaCentral prepares the session, and the first show fills
 * the currency lists.
 */
#include "expenses/screens/tform_faturadeb.h"
#include "expenses/screens/opcoesfaturadebtela.h"

#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/money/valormoeda.h"
#include "core/routines/personalizatela.h"
#include "core/serviceregistry.h"
#include "core/session.h"
#include "expenses/data/listagemdebites.h"
#include "billing/screens/panels/painelexportafichas.h"
#include "billing/screens/panels/pecastelafatura.h"
#include "expenses/screens/geracaofaturadebtela.h"
#include "expenses/screens/impressaofaturadebtela.h"
#include "expenses/screens/paginasfaturadebtela.h"
#include "expenses/screens/selecaofaturadebtela.h"
#include "expenses/screens/panels/painelcancelafaturadeb.h"
#include "expenses/screens/painelfiltrosfaturadeb.h"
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
#include "ui_common/grids/gridlayout.h"
#include "ui_common/regrastela.h"
#include "ui_common/seletores.h"

#include <QCheckBox>
#include <QSignalBlocker>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace lavrix::expenses {

using ::lavrix::text::s;

namespace {

// One column of the expense listing. The field name is decoded as Latin-1 and the title as UTF-8,
// so only the title may carry accents.
struct ColunaFaturaDeb {
    const char* campo;
    const char* titulo;
    int largura;
};

// mostraDebites builds its rows by position in this same order. A column added, removed or moved
// here needs the same change there, or values appear under the wrong title.
const ColunaFaturaDeb kColunasFaturaDeb[] = {
    {"Numero", "Número", 70}, {"Cli_Ext", "Cliente", 240}, {"Data", "Data", 80}, {"Status_Ext", "Status", 130},
    {"ValorT", "Valor", 100},
};

// Read-only fields on this screen show computed amounts, which is why that flag also aligns the
// text to the right.
QLineEdit* campoTelaFaturaDeb(QWidget* pai, const char* nome, bool somenteLeitura = false)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setReadOnly(somenteLeitura);
    if (somenteLeitura) e->setAlignment(Qt::AlignRight);
    return e;
}

// The "Desconto" text as an amount (0 when empty or invalid).
Currency descontoDigitado(const QString& texto)
{
    // The Brazilian reading goes first and wins whenever it accepts the text; the plain reading
    // only serves as its fallback. Text that neither accepts counts as zero, so a half-typed
    // discount never raises an error.
    return Currency::parseBr(texto.trimmed()).value_or(Currency::parse(texto.trimmed()).value_or(Currency()));
}

} // namespace

// The three calls depend on their order: ligaTela connects widgets that montaTela creates, and
// FormCreate then sets initial states with the connections already live. The two models exist
// before montaTela because the grids are built on them. WA_DeleteOnClose destroys the form after
// it closes, so no pointer to it may be kept past that.
TForm_FaturaDeb::TForm_FaturaDeb(QWidget* parent)
    : QWidget(parent), m_modelo(new QStandardItemModel(this)), m_modeloGrupos(new QStandardItemModel(0, 3, this)),
      m_unificacao(new UnificacaoPDF(this))
{
    setObjectName(s("Form_FaturaDeb"));
    setWindowTitle(s("Fatura Reembolso de Despesas"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(1180, 740);
    montaTela();
    ligaTela();
    FormCreate();
}

void TForm_FaturaDeb::montaTela()
{
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(s("PageControl1"));
    PageControl1->addTab(montaPaginaFatura(), s("Fatura"));
    cancela = new PainelCancelaFaturaDeb(PageControl1);
    // An alias to the check box owned by the cancel panel, so that code holding the form can reach
    // it directly. It must not be deleted or given another parent here.
    cbTextosOriginais = cancela->cbTextosOriginais;
    PageControl1->addTab(cancela, s("Cancela/Reimprime Fatura"));
    exporta = new billing::PainelExportaFichas(PageControl1);
    PageControl1->addTab(exporta, s("Exportar debites"));

    const billing::RodapeFatura rodape = billing::CriaRodapeFatura(this, PageControl1, false);
    BtOk = rodape.ok;
    StatusBar1Panel1 = rodape.painel1;
    StatusBar1Panel2 = rodape.painel2;
}

QWidget* TForm_FaturaDeb::montaPaginaFatura()
{
    auto* pagina = new QWidget(this);
    pagina->setObjectName(s("tsFatura"));
    filtros = new PainelFiltrosFaturaDeb(pagina);
    auto* rolagem = new QScrollArea(pagina);
    rolagem->setWidgetResizable(true);
    rolagem->setWidget(filtros);

    SpeedButton3 = ui_common::botaoFiltro(pagina, "SpeedButton3", s("&Procurar"));
    BitBtn1 = ui_common::botaoAcaoFiltro(pagina, s("&Ver Fatura"), "BitBtn1");
    BitBtn2 = ui_common::botaoAcaoFiltro(pagina, s("&Gerar CPR"), "BitBtn2");
    SpeedButton4 = ui_common::botaoFiltro(pagina, "SpeedButton4", s("R"), s("Recibo"));
    SpeedButton5 = ui_common::botaoFiltro(pagina, "SpeedButton5", s("F"), s("Fatura"));
    BtAbrir = ui_common::botaoAcaoFiltro(pagina, s("&Abrir"), "BtAbrir");
    BTimpged = ui_common::botaoFiltro(pagina, "BTimpged", s("GED"),
                                      s("Imprime para a impressora padrao os arquivos anexados aos debites no GED."));
    Btemailged = ui_common::botaoFiltro(pagina, "Btemailged", s("GED"),
                                        s("Cria e anexa a um email os arquivos anexados aos debites no GED."));
    BtGed = ui_common::botaoFiltro(pagina, "BtGed", s("GED "), s("Documentos do debite no GED"));
    SB_Visualizacao_GED = ui_common::botaoFiltro(pagina, "SB_Visualizacao_GED", s("Ver"), s("Visualização dos arquivos GED"));
    BtMultiSelecao = ui_common::botaoAcaoFiltro(pagina, s("Selecionar Debites"), "BtMultiSelecao");
    BtAguardDocumentos = ui_common::botaoAcaoFiltro(pagina, s("Selecionar Debites \\ Aguardando Documentos"), "BtAguardDocumentos");

    QList<ui_common::ColunaGrid> colunas;
    for (const auto& c : kColunasFaturaDeb)
        colunas.append({QString::fromLatin1(c.campo), QString::fromUtf8(c.titulo), c.largura});
    DBGrid1 = billing::CriaGradeFaturaveis(pagina, m_modelo, colunas);
    DBGrid2 = billing::CriaGradeGrupos(pagina, m_modeloGrupos);

    auto* botoes = new QHBoxLayout;
    // BtGed and SB_Visualizacao_GED are left out of this row because they act on the current line
    // of the grid and go into their own row right below it.
    for (QWidget* w : std::initializer_list<QWidget*>{SpeedButton3, BitBtn1, BitBtn2, SpeedButton4, SpeedButton5, BtAbrir,
                                                      BTimpged, Btemailged, BtMultiSelecao, BtAguardDocumentos})
        botoes->addWidget(w);
    botoes->addStretch();
    auto* direita = new QVBoxLayout;
    direita->addLayout(botoes);
    direita->addWidget(DBGrid1, 3);
    auto* botoesGrade = new QHBoxLayout;
    botoesGrade->addWidget(BtGed);
    botoesGrade->addWidget(SB_Visualizacao_GED);
    botoesGrade->addStretch();
    direita->addLayout(botoesGrade);
    // Tab order is chained pair by pair: from the grid to BtGed, then to SB_Visualizacao_GED. The
    // second call relies on the first having placed BtGed.
    setTabOrder(DBGrid1->view(), BtGed);
    setTabOrder(BtGed, SB_Visualizacao_GED);
    direita->addWidget(DBGrid2, 1);
    direita->addWidget(montaFatura(pagina));
    auto* h = new QHBoxLayout(pagina);
    h->addWidget(rolagem, 2);
    h->addLayout(direita, 3);
    return pagina;
}

QWidget* TForm_FaturaDeb::montaFatura(QWidget* pai)
{
    auto* bloco = new QWidget(pai);
    bloco->setObjectName(s("pnlFatura"));
    DBLookupComboBox15 = new QComboBox(bloco);
    DBLookupComboBox15->setObjectName(s("DBLookupComboBox15"));
    Conv = new QCheckBox(s("Converter Valores para (somente na fatura impressa em inglês):"), bloco);
    Conv->setObjectName(s("Conv"));
    ConvTbCpr = new QCheckBox(s("Converter também Valor que será lançado no Contas a Receber."), bloco);
    ConvTbCpr->setObjectName(s("ConvTbCpr"));
    // Starts disabled because it only has a meaning together with Conv, whose toggle handler in
    // ligaTela switches it on and off.
    ConvTbCpr->setEnabled(false);
    GroupBox4 = new QWidget(bloco);
    GroupBox4->setObjectName(s("GroupBox4"));
    dblMoeda = new QComboBox(GroupBox4);
    dblMoeda->setObjectName(s("dblMoeda"));
    edtDataCambio = campoTelaFaturaDeb(GroupBox4, "edtDataCambio");
    // With this mask an untouched field still returns its separators, "//", and not an empty
    // string. Readers therefore go through DataCompletaDeb and supply a value for an incomplete
    // date instead of testing isEmpty.
    edtDataCambio->setInputMask(s("99/99/9999;_"));
    auto* g4 = new QHBoxLayout(GroupBox4);
    g4->setContentsMargins(0, 0, 0, 0);
    g4->addWidget(new QLabel(s("Moeda a faturar"), GroupBox4));
    g4->addWidget(dblMoeda);
    g4->addWidget(new QLabel(s("Data câmbio"), GroupBox4));
    g4->addWidget(edtDataCambio);
    // Stays hidden unless FormShow finds the multi-currency parameter on; it then takes the place
    // of Conv, ConvTbCpr and DBLookupComboBox15.
    GroupBox4->hide();
    Edit3 = campoTelaFaturaDeb(bloco, "Edit3");
    Edit3->setText(s("referente a reembolso de despesas."));
    Edit4 = campoTelaFaturaDeb(bloco, "Edit4");
    Edit1 = campoTelaFaturaDeb(bloco, "Edit1");
    Edit6 = campoTelaFaturaDeb(bloco, "Edit6");
    Edit5 = campoTelaFaturaDeb(bloco, "Edit5", true);
    Edit8 = campoTelaFaturaDeb(bloco, "Edit8", true);
    edtNossoNumero = campoTelaFaturaDeb(bloco, "edtNossoNumero");
    CBTipoFatura = new QComboBox(bloco);
    CBTipoFatura->setObjectName(s("CBTipoFatura"));
    // The position matters, not only the text: FormShow selects index 2, "Despesa 2", or index 0,
    // "Simples". Insert new kinds at the end or adjust those indexes.
    CBTipoFatura->addItems({s("Simples"), s("Despesa 1"), s("Despesa 2")});
    cbExibeNumero = new QCheckBox(s("Exibir número Debite/FT"), bloco);
    cbExibeNumero->setObjectName(s("cbExibeNumero"));
    cbIdentCliente = new QCheckBox(s("Exibir ident. do cliente (nº próprio)"), bloco);
    cbIdentCliente->setObjectName(s("cbIdentCliente"));
    chkFrenteVerso = new QCheckBox(s("Imprime Frente/Verso?"), bloco);
    chkFrenteVerso->setObjectName(s("chkFrenteVerso"));

    auto* moeda = new QHBoxLayout;
    moeda->addWidget(new QLabel(s("Moeda"), bloco));
    moeda->addWidget(DBLookupComboBox15);
    moeda->addWidget(Conv);
    moeda->addStretch();
    auto* totais = new QHBoxLayout;
    for (const auto& [rotulo, campo] : std::initializer_list<std::pair<QString, QLineEdit*>>{
             {s("Desconto"), Edit6}, {s("Total Bruto"), Edit5}, {s("Valor Liq."), Edit8}, {s("Nosso número"), edtNossoNumero}}) {
        totais->addWidget(new QLabel(rotulo, bloco));
        totais->addWidget(campo);
    }
    auto* f = new QFormLayout(bloco);
    f->setContentsMargins(0, 0, 0, 0);
    f->addRow(moeda);
    f->addRow(ConvTbCpr);
    f->addRow(GroupBox4);
    f->addRow(s("Texto do recibo :"), Edit3);
    f->addRow(s("Texto da fatura :"), Edit4);
    f->addRow(s("Texto Desconto :"), Edit1);
    f->addRow(totais);
    f->addRow(s("Visualização da Fatura"), CBTipoFatura);
    f->addRow(cbExibeNumero);
    f->addRow(cbIdentCliente);
    f->addRow(chkFrenteVerso);
    return bloco;
}

// Connects the widgets to their handlers. The handlers that invalidate data come first: they keep
// the grids and buttons from offering an invoice computed under settings that have since changed.
void TForm_FaturaDeb::ligaTela()
{
    connect(filtros, &PainelFiltrosFaturaDeb::mudou, this, [this] { FechaTabelas(); });
    // The discount does not affect which expenses are listed, so the listing stays and only the
    // groups, the cover and the totals go. BitBtn2 is disabled until BitBtn1Click recomputes them;
    // Zeratotais picks up the newly typed discount.
    ui::conecta(Edit6, &QLineEdit::textChanged, this, [this] {
        m_grupos.clear();
        m_capa.clear();
        mostraGrupos();
        BitBtn2->setEnabled(false);
        Zeratotais();
    });
    // The listed values were read with the conversion rate of the last search, so switching
    // conversion on or off invalidates the listing itself and not just the totals.
    ui::conecta(Conv, &QCheckBox::toggled, this, [this](bool marcado) {
        FechaTabelas();
        ConvTbCpr->setEnabled(marcado);
    });
    // While Conv is off the rate is 1 whatever currency is selected, so the listing remains valid
    // and is kept.
    ui::conecta(DBLookupComboBox15, &QComboBox::currentIndexChanged, this, [this] {
        if (Conv->isChecked()) FechaTabelas();
    });
    ui::conecta(SpeedButton3, &QToolButton::clicked, this, [this] { SpeedButton3Click(); });
    ui::conecta(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    ui::conecta(BitBtn2, &QPushButton::clicked, this, [this] { GeraFaturaDebDaTela(*this); });
    ui::conecta(SpeedButton4, &QToolButton::clicked, this, [this] { ImprimeReciboDeb(*this); });
    ui::conecta(SpeedButton5, &QToolButton::clicked, this, [this] { ImprimeFaturaDeb(*this); });
    ui::conecta(BtMultiSelecao, &QPushButton::clicked, this, [this] { SelecionaDebitesDaTela(*this); });
    ui::conecta(BtAguardDocumentos, &QPushButton::clicked, this, [this] { AguardandoDocumentosDaTela(*this); });
    // The document opening comes with its own screen.
    ui::conecta(BtAbrir, &QAbstractButton::clicked, this, [] { ui::information(core::notAvailableMessage()); });
    ui::conecta(BTimpged, &QToolButton::clicked, this, [this] { BTimpgedClick(); });
    ui::conecta(Btemailged, &QToolButton::clicked, this, [this] { BtemailgedClick(); });
    ui::conecta(BtGed, &QToolButton::clicked, this, [this] { BtGedClick(); });
    ui::conecta(SB_Visualizacao_GED, &QToolButton::clicked, this, [this] { SB_Visualizacao_GEDClick(); });
    ui::conecta(filtros->CkUsaged, &QCheckBox::toggled, this, [this] { CkUsagedClick(); });
    ui::conecta(filtros->chkUnificaPDFs, &QCheckBox::toggled, this, [this] { chkUnificaPDFsClick(); });
    // Qt gives a view a new selection model whenever setModel is called on it. Replacing the
    // grid's model later would silently lose this connection and leave the GED button out of step
    // with the current row.
    ui::conecta(DBGrid1->view()->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                [this] { AtualizaBotaoGED(); });
    ligaPaginas();
    LigaOpcoesFaturaDeb(*this);
    ui::conecta(BtOk, &QPushButton::clicked, this, [this] {
        // The callback runs before close() because closing schedules the form for deletion. It is
        // optional and may be empty, hence the test.
        if (ModoCentral && m_atualizaCentral) m_atualizaCentral();
        close();
    });
}

void TForm_FaturaDeb::ligaPaginas()
{
    ui::conecta(cancela->SpeedButton2, &QToolButton::clicked, this, [this] { ProcuraFaturaEmitidaDeb(*this); });
    ui::conecta(cancela->SpeedButton12, &QToolButton::clicked, this, [this] { ReimprimeFaturaDeb(*this, false); });
    ui::conecta(cancela->SpeedButton13, &QToolButton::clicked, this, [this] { ReimprimeFaturaDeb(*this, true); });
    ui::conecta(cancela->BitBtn3, &QPushButton::clicked, this, [this] { CancelaFaturaDebDaTela(*this); });
    ui::conecta(cancela->SB_BuscaCliente, &QToolButton::clicked, this, [this] {
        // Without a choice the optional is empty and the panel stays exactly as it was.
        if (const auto c = ui_common::escolheCliente(cancela->edtClienteCanc->text(), false)) {
            cancela->edtClienteCanc->setText(*c);
            // A chosen client is no longer ignored; the search runs again.
            const QSignalBlocker b(cancela->Chq_IgnorarCliente);
            cancela->Chq_IgnorarCliente->setChecked(false);
            // The search is repeated only when Edit2 holds more than blanks; otherwise choosing a
            // client just fills the field.
            if (!cancela->Edit2->text().trimmed().isEmpty()) ProcuraFaturaEmitidaDeb(*this);
        }
    });
    ui::conecta(exporta->SpeedButton8, &QToolButton::clicked, this, [this] { EscolheArquivoTransferenciaDeb(*this); });
    ui::conecta(exporta->Button2, &QPushButton::clicked, this, [this] { AbreArquivoTransferenciaDeb(*this); });
    ui::conecta(exporta->Button1, &QPushButton::clicked, this, [this] { TransfereDebites(*this); });
}

// Applies the installation's settings and the system parameters before the form is shown. m_ajuste
// has to be loaded first, since the lines below and later inicia, FormShow and ambiente read it.
void TForm_FaturaDeb::FormCreate()
{
    core::TDatam_Ger& dm = core::datamGer();
    m_ajuste = ajusteFaturaDeb(dm.instalacao());
    FaturaPorSaldo = false;
    ContaSaldo.clear();
    m_transConta = dm.sistemaLogico(s("TransConta"));
    const bool pagosCaixa = dm.sistemaLogico(s("Fat_Deb_Pg_cx"));
    // With the parameter on, the box is ticked and locked; with it off, it starts unticked and the
    // user may change it.
    filtros->CkJapago->setChecked(pagosCaixa);
    filtros->CkJapago->setEnabled(!pagosCaixa);
    cbExibeNumero->setChecked(m_ajuste.exibeNumeroDebite);
    chkFrenteVerso->setVisible(m_ajuste.frenteVerso);
    // The two grouping options exclude each other: an installation shows either cbAgrupaTipo or
    // cbAgrupaPasta, never both.
    filtros->cbAgrupaTipo->setVisible(m_ajuste.agrupaTipo);
    filtros->cbAgrupaPasta->setVisible(!m_ajuste.agrupaTipo);
    filtros->cbOrdemPasta->setVisible(m_ajuste.ordemPasta);
    filtros->contaSoDescricao = m_ajuste.contaSoDescricao;
    filtros->carregaListas();
    PageControl1->setCurrentIndex(0);
    billing::UnidadeDaSessaoFatura(filtros);
    billing::ConcluiTelaFatura(*this);
    // Nothing has been searched yet, so the actions that need expenses start disabled, as does
    // generation.
    habilitaAcoes(false);
    BitBtn2->setEnabled(false);
    filtros->chkUnificaPDFs->setEnabled(filtros->CkUsaged->isChecked());
}

// Entry point when the form runs as a step of a larger sequence. The received data must be stored
// before inicia, which reads ContaSaldo and ModoCentral to decide whether to load the expenses
// paid from that account. The result is inicia's own: false means the form could not be prepared.
bool TForm_FaturaDeb::iniciaCentral(const ui_common::DadosPassoCentral& d)
{
    billing::RecebePassoCentral(*this, d);
    FaturaPorSaldo = d.faturaPorSaldo;
    SaldoDisponivel = d.saldoDisponivel;
    ValorFaturasAbertas = d.valorFaturasAbertas;
    ContaSaldo = d.contaSaldo;
    AvisoFaturasAbertas = d.avisoFaturasAbertas;
    AgrupaCentral = d.agrupa;
    NumeroFaturaAgrupada = d.numeroAgrupado;
    if (!d.moeda.isEmpty()) {
        const int i = dblMoeda->findText(d.moeda);
        if (i >= 0) dblMoeda->setCurrentIndex(i);
    }
    defineAtualizaCentral(d.atualizaCentral);
    return inicia(9);
}

bool TForm_FaturaDeb::inicia(int modo)
{
    if (!billing::IniciaTelaFatura(filtros, m_ajuste.acessoProprio, modo, UnidadeCentral, ModoCentral)) return false;
    if (ModoCentral) BtOk->setText(s("Próximo passo"));
    MultiMoeda = core::datamGer().LeParametroLogico(s("MultiplasMoedas"));
    DebitesPagosConta.clear();
    // The list is needed only when all three conditions hold; in other cases it stays empty,
    // having been cleared just above so that nothing survives from an earlier call. An incomplete
    // date is passed on as a null QDate.
    if (MultiMoeda && ModoCentral && !ContaSaldo.isEmpty())
        DebitesPagosConta = ListaDebitesPagosConta(core::database(), ContaSaldo,
                                                   DataCompletaDeb(filtros->MaskEdit2->text()).value_or(QDate()),
                                                   filtros->EdtContrato->text());
    return true;
}

// Qt sends a show event each time the window appears again, but FormShow would reset the tab, the
// currencies and the restriction. The flag is set before the call, so a failure or a nested show
// event does not run it a second time.
void TForm_FaturaDeb::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (m_mostrada) return;
    m_mostrada = true;
    ui::executa(this, [this] { FormShow(); });
}

void TForm_FaturaDeb::FormShow()
{
    core::TDatam_Ger& dm = core::datamGer();
    MultiMoeda = dm.LeParametroLogico(s("MultiplasMoedas"));
    GEDViaServico = dm.LeParametroLogico(s("GEDWebService"));
    {
        // Clearing and filling the combo changes its current index several times. The blocker
        // keeps each of those changes from reaching the handler that closes the tables.
        const QSignalBlocker b(DBLookupComboBox15);
        DBLookupComboBox15->clear();
        for (const ItemListaDebites& m : MoedasDebitePagamento(core::database())) DBLookupComboBox15->addItem(m.codigo);
        // The local currency must exist in the list, because it is selected next and MontaPesquisa
        // compares against this exact text to decide that no conversion is needed.
        if (DBLookupComboBox15->findText(s("R$")) < 0) DBLookupComboBox15->insertItem(0, s("R$"));
        DBLookupComboBox15->setCurrentText(s("R$"));
        dblMoeda->clear();
        // The blank first entry lets the user leave the target currency unselected; opcoesValores
        // then passes an empty moedaDestino.
        dblMoeda->addItem(QString());
        for (int i = 0; i < DBLookupComboBox15->count(); ++i) dblMoeda->addItem(DBLookupComboBox15->itemText(i));
    }
    PageControl1->setCurrentIndex(0);
    CBTipoFatura->setCurrentIndex(m_ajuste.despesa2 ? 2 : 0);
    core::PersonalizaTelaInstalacao(this, dm.instalacao());
    cbIdentCliente->setChecked(m_ajuste.identCliente);
    // Where outroClienteDireto is set, the field for the other client is always shown and its
    // check box is hidden. The hidden box also makes paraOutroCliente return false for such
    // installations.
    const bool outroVisivel = m_ajuste.outroClienteDireto || filtros->Ck_fatOutrocli->isChecked();
    filtros->lblOutroCliente->setVisible(outroVisivel);
    filtros->Edit7->setVisible(outroVisivel);
    filtros->Ck_fatOutrocli->setVisible(!m_ajuste.outroClienteDireto);
    if (MultiMoeda) {
        GroupBox4->show();
        filtros->lblPesMoeda->show();
        filtros->dblPesMoeda->show();
        Conv->hide();
        ConvTbCpr->hide();
        DBLookupComboBox15->hide();
        edtDataCambio->setText(QDate::currentDate().toString(s("dd/MM/yyyy")));
    }
    NumerosRestritos.clear();
}

// Gathers the filter panel's values and adds the two lists that live in the form. An empty
// NumerosRestritos means no restriction, not an empty result.
CriteriosFaturaDeb TForm_FaturaDeb::criterios() const
{
    CriteriosFaturaDeb c;
    filtros->preenche(c);
    c.debitesPagosConta = DebitesPagosConta;
    c.numerosRestritos = NumerosRestritos;
    return c;
}

AmbienteFaturaDeb TForm_FaturaDeb::ambiente() const
{
    AmbienteFaturaDeb a;
    a.clienteVinculado = core::session().clientCode;
    a.multiMoeda = MultiMoeda;
    a.aceitaGrupoTrabalho = m_ajuste.grupoTrabalho;
    return a;
}

// A new search drops the restriction before criterios() is called. Cleared later, it would still
// narrow this search, and MontaPesquisa would keep the old rate and totals.
void TForm_FaturaDeb::SpeedButton3Click()
{
    NumeroFatura.clear();
    NumerosRestritos.clear();
    UnidadeRodape.clear();
    const CriteriosFaturaDeb c = criterios();
    // Both kinds of failure stop the search and leave the previous listing untouched; aviso only
    // decides whether the message is a warning or an error.
    if (const auto falha = ValidaPesquisaFaturaDeb(c, ambiente())) {
        if (falha->aviso) ui::warning(falha->mensagem);
        else ui::error(falha->mensagem);
        if (falha->campo == CampoFalhaDeb::Inicio) filtros->MaskEdit1->setFocus();
        return;
    }
    if (m_ajuste.outroClienteDireto) filtros->Edit7->setText(filtros->cliente());
    MontaPesquisa();
    habilitaAcoes(!m_debites.empty());
    BitBtn2->setEnabled(false);
    m_grupos.clear();
    m_capa.clear();
    mostraGrupos();
    if (!m_documentos.empty() && filtros->chkUnificaPDFs->isChecked()) unificaPDFs();
}

// Reads the expenses and refreshes everything that depends on them. It does not touch the buttons
// or the groups, so each caller sets those itself. Under a restriction the rate and the totals are
// kept, because BitBtn1Click narrows the listing after it has already shown the totals of the
// invoice.
void TForm_FaturaDeb::MontaPesquisa()
{
    if (NumerosRestritos.isEmpty()) {
        const QString moeda = DBLookupComboBox15->currentText();
        // The rate is fetched only if Conv is ticked and a currency other than R$ is chosen; with
        // R$ or Conv off it is 1 and values stay as they are. It has to be set before the read
        // below, which receives it through opcoesValores.
        TaxaConversao = Conv->isChecked() && !moeda.isEmpty() && moeda != s("R$") ? core::GetValorMoeda(moeda, false)
                                                                                   : Currency(1);
        Zeratotais();
    }
    m_debites = LeDebitesFatura(core::database(), criterios(), ambiente(), opcoesValores());
    m_listaAberta = true;
    mostraDebites();
    StatusBar1Panel2->setText(QString::number(m_debites.size()));
    // Both are cleared before the early return, so an empty search does not leave numbers or
    // documents of the previous one behind.
    NumerosListados.clear();
    m_documentos.clear();
    if (m_debites.empty()) return;
    NumerosListados = NumerosListadosDeb(m_debites);
    if (filtros->CkUsaged->isChecked()) {
        QList<int> numeros;
        for (const DebiteFatura& d : m_debites) numeros << d.numero;
        m_documentos = DocumentosDebites(core::database(), numeros);
    }
}

OpcoesValoresDeb TForm_FaturaDeb::opcoesValores() const
{
    core::TDatam_Ger& dm = core::datamGer();
    OpcoesValoresDeb o;
    o.taxaConversao = TaxaConversao;
    o.modoRetencao = dm.LeParametroInteiro(s("TruncRetencoesImpostos"));
    o.transConta = m_transConta;
    o.multiMoeda = MultiMoeda;
    o.moedaBusca = filtros->dblPesMoeda->currentText();
    o.moedaDestino = dblMoeda->currentText();
    // An incomplete exchange date falls back to today, so the read always gets a valid date.
    o.dataCambio = DataCompletaDeb(edtDataCambio->text()).value_or(QDate::currentDate());
    o.status = dm.statusDebite();
    return o;
}

// Lists the expenses of an invoice already issued. The criteria start from scratch, ignoring the
// filter panel, with an exact client match and no date range. Generation stays disabled because
// these expenses are already invoiced.
void TForm_FaturaDeb::ListaFaturaEmitida(const QString& numero, const QString& cliente)
{
    CriteriosFaturaDeb c;
    c.faturaEmitida = numero;
    c.cliente = cliente;
    c.casamento = CasamentoClienteDeb::Igual;
    c.usarDatas = false;
    m_debites = LeDebitesFatura(core::database(), c, ambiente(), opcoesValores());
    m_listaAberta = true;
    mostraDebites();
    m_documentos.clear();
    if (!m_debites.empty() && filtros->CkUsaged->isChecked()) {
        QList<int> numeros;
        for (const DebiteFatura& d : m_debites) numeros << d.numero;
        m_documentos = DocumentosDebites(core::database(), numeros);
    }
    habilitaAcoes(!m_debites.empty());
    BitBtn2->setEnabled(false);
}

void TForm_FaturaDeb::RefazPesquisa()
{
    NumerosRestritos.clear();
    MontaPesquisa();
    habilitaAcoes(!m_debites.empty());
    BitBtn2->setEnabled(false);
}

// Unlike RefazPesquisa, this leaves BitBtn2 alone: BitBtn1Click calls it as its last step, right
// after enabling that button. An empty list would count as no restriction and bring back the full
// listing.
void TForm_FaturaDeb::RestringeDebitesSelecionados(const QList<int>& numeros)
{
    NumerosRestritos = numeros;
    MontaPesquisa();
    habilitaAcoes(!m_debites.empty());
}

void TForm_FaturaDeb::unificaPDFs()
{
    core::TDatam_Ger& dm = core::datamGer();
    // A merge left running (one that timed out) stops before this one
    // replaces its output.
    m_unificacao->cancela();
    m_pdf = GerarPDFUnificado(m_documentos, dm.sistemaTexto(s("GED_PathWorkPlace")), GEDViaServico, *m_unificacao);
    // Stored before the error test, so the count reflects the latest attempt even when the merge
    // fails.
    QtdPDFs = m_pdf.qtdPDFs;
    if (!m_pdf.erro.isEmpty()) {
        ui::error(m_pdf.erro);
        return;
    }
    // Waits for the merge, with the time limit taken from a system parameter. m_unificacao
    // outlives this call, which is why a merge that ran past the limit can still be cancelled at
    // the next one.
    EsperaPDFUnificado(m_pdf, *m_unificacao, dm.LeParametroInteiro(s("TempoLimiteUnificacaoPDF")));
}

// Computes the invoice without issuing it. The refusals at the top return before any group is
// changed; after that come the fresh read, the grouping, the optional scaling to the balance, the
// client confirmation, the cover and the totals. BitBtn2 is enabled only if at least one group
// results.
void TForm_FaturaDeb::BitBtn1Click()
{
    cbTextosOriginais->setChecked(false);
    if (paraOutroCliente()) {
        if (const auto recusa = ValidaOutroClienteDeb(filtros->Edit7->text(), filtros->cliente(),
                                                      ClienteExisteDeb(core::database(), filtros->Edit7->text().trimmed()),
                                                      filtros->Ck_fatOutrocli->text())) {
            ui::error(*recusa);
            return;
        }
    }
    CriteriosFaturaDeb c = criterios();
    if (MultiMoeda && c.moeda.isEmpty()) {
        ui::error(s("Selecione a moeda."));
        return;
    }
    const QList<int> marcados = NumerosSelecionados();
    // Combines the restriction already in force with the rows the user marked. It goes into the
    // local criteria only; the form's own NumerosRestritos changes at the very end, once the
    // invoice has been accepted.
    c.numerosRestritos = RestricaoFaturaDeb(NumerosRestritos, marcados);
    OpcoesValoresDeb o;
    o.transConta = m_transConta;
    const std::vector<DebiteFatura> faturados = LeDebitesFatura(core::database(), c, ambiente(), o);
    m_grupos = AgrupaFaturaDeb(LinhasGrupoDeb(faturados, m_transConta), clienteConstante());
    // The scaling must come before the totals are calculated, since CalculaFigurasDeb works on the
    // amounts in m_grupos.
    if (m_transConta && ModoCentral && FaturaPorSaldo) {
        Currency soma;
        for (const DebiteFatura& d : m_debites) soma += d.valorT;
        EscalaPorSaldoDeb(m_grupos, SaldoDisponivel, soma);
    }
    // m_debites is tested here because debiteAtual returns null on an empty listing and its result
    // is dereferenced next. The question appears only if the current expense's client differs from
    // that of the first group; a refusal closes the listing, so the user has to search again.
    if ((paraOutroCliente() || filtros->chbAgrupaClientes->isChecked()) && !m_grupos.empty() && !m_debites.empty()) {
        const QString clienteAtual = debiteAtual()->cliente;
        if (clienteAtual != m_grupos.front().cliente &&
            !ui::confirm(s("Você optou por emitir a fatura para um cliente diferente dos debites, confirma?"))) {
            FechaTabelas();
            return;
        }
    }
    m_capa = TotaisCapaFaturaDeb(core::database(), c, ambiente(), m_transConta);
    // Has to run before the figures are calculated: it blanks Edit5 and Edit8, which are filled
    // below, and reads ValorDesconto again from the typed text.
    Zeratotais();
    mostraGrupos();
    BitBtn2->setEnabled(!m_grupos.empty());
    if (!m_grupos.empty()) {
        const FigurasFaturaDeb f = CalculaFigurasDeb(m_grupos, ValorDesconto);
        TotalBruto = f.totalBruto;
        Edit5->setText(f.textoBruto);
        Edit8->setText(f.textoLiquido);
        ValorLiquidoMoeda = f.valorLiquido;
    }
    // Narrows the listing to what was invoiced, once the totals are in place. If 10 expenses are
    // listed and the restriction holds 2 numbers, the search runs again for those 2 and, being
    // restricted, leaves the totals alone. With a restriction already in force the listing is not
    // read again.
    if (NumerosRestritos.isEmpty() && !c.numerosRestritos.isEmpty()) RestringeDebitesSelecionados(c.numerosRestritos);
}

bool TForm_FaturaDeb::paraOutroCliente() const
{
    // isVisibleTo ignores whether the form itself is on screen, but it does see a hidden box or a
    // hidden tab page. The answer is therefore false while another tab is current, even with the
    // box ticked.
    return filtros->Ck_fatOutrocli->isVisibleTo(this) && filtros->Ck_fatOutrocli->isChecked();
}

// The single client under which all groups are put. The explicitly chosen other client takes
// precedence over grouping by the filter's client; an empty result means no client is imposed.
QString TForm_FaturaDeb::clienteConstante() const
{
    if (paraOutroCliente()) return filtros->Edit7->text().trimmed();
    if (filtros->chbAgrupaClientes->isChecked()) return filtros->cliente();
    return {};
}

// Returns the form to the state before a search. The lists are emptied before the display calls,
// which redraw from them. Afterwards debiteAtual returns null, and pointers obtained from it
// earlier are invalid.
void TForm_FaturaDeb::FechaTabelas()
{
    m_debites.clear();
    m_listaAberta = false;
    m_documentos.clear();
    mostraDebites();
    m_grupos.clear();
    m_capa.clear();
    mostraGrupos();
    habilitaAcoes(false);
    BitBtn2->setEnabled(false);
}

// Clears the computed totals but does not zero the discount: ValorDesconto is read again from
// Edit6, so with "10,00" typed it remains 10 after the call.
void TForm_FaturaDeb::Zeratotais()
{
    Edit5->clear();
    Edit8->clear();
    TotalBruto = Currency();
    ValorDesconto = descontoDigitado(Edit6->text());
}

void TForm_FaturaDeb::FechaGeracao()
{
    m_grupos.clear();
    m_capa.clear();
    mostraGrupos();
    // Must precede MontaPesquisa: without the restriction the search covers the whole filter
    // again, and the totals and the rate of the finished invoice are reset.
    NumerosRestritos.clear();
    MontaPesquisa();
    habilitaAcoes(!m_debites.empty());
    BitBtn2->setEnabled(false);
    SpeedButton3->setEnabled(true);
    NumeroFatura.clear();
}

// The returned pointer goes into m_debites and is valid only until the listing is read again or
// cleared. The grid row is used directly as the index, so both must keep the same order. With no
// current row the first expense is taken; with 3 expenses, row 5 would be limited to index 2.
const DebiteFatura* TForm_FaturaDeb::debiteAtual() const
{
    if (m_debites.empty()) return nullptr;
    const QModelIndex atual = DBGrid1->currentIndex();
    const int linha = std::clamp(atual.isValid() ? atual.row() : 0, 0, int(m_debites.size()) - 1);
    return &m_debites[std::size_t(linha)];
}

// Compares every unit with the first one: units 1, 1, 2 give true. front() is reached only inside
// the comparison, so an empty list is harmless and gives false.
bool TForm_FaturaDeb::UnidadesDiferentes() const
{
    return std::any_of(m_debites.begin(), m_debites.end(),
                       [&](const DebiteFatura& d) { return d.unidade != m_debites.front().unidade; });
}

QList<int> TForm_FaturaDeb::NumerosSelecionados() const
{
    return NumerosSelecionadosDeb(billing::NumerosMarcados(DBGrid1));
}

void TForm_FaturaDeb::mostraDebites()
{
    QList<QVariantList> linhas;
    for (const DebiteFatura& d : m_debites) linhas.append({d.numero, d.cliExt, d.data.date(), d.statusExt, d.valorT.toDouble()});
    billing::MostraFaturaveis(DBGrid1, m_modelo, linhas);
    // Called explicitly because a selection model that is reset emits no currentRowChanged, and
    // the button would keep the state of the former row.
    AtualizaBotaoGED();
}

void TForm_FaturaDeb::mostraGrupos()
{
    billing::MostraGruposFatura(m_modeloGrupos, m_grupos, s("#,##0.00"));
}

// BitBtn2 is deliberately absent: it depends on computed groups, not on listed expenses, so
// callers set it separately. The two GED buttons also require CkUsaged, without which a search
// loads no documents for them.
void TForm_FaturaDeb::habilitaAcoes(bool comDebites)
{
    for (QWidget* w : std::initializer_list<QWidget*>{BitBtn1, SpeedButton4, SpeedButton5, BtAbrir, BtMultiSelecao, BtAguardDocumentos,
                                                      exporta->Button2})
        w->setEnabled(comDebites);
    const bool ged = comDebites && filtros->CkUsaged->isChecked();
    BTimpged->setEnabled(ged);
    Btemailged->setEnabled(ged);
}

void TForm_FaturaDeb::closeEvent(QCloseEvent* e)
{
    FechaTabelas();
    QWidget::closeEvent(e);
}

} // namespace lavrix::expenses
