/*
 * Runs the dialog that invoices service orders of a correspondent and cancels or reprints invoices
 * already issued. A search fills m_ordens and the grid, the preview narrows them to the marked
 * rows and computes m_previa, and generation turns both into a request for the billing rules.
 * Printing, storing and reprinting all read the same members through dadosImpressao(), so those
 * must be filled before a print and reset only after it. Zeratotais() is the common reset: it
 * discards the preview and disables generating and printing until a new one is computed. The
 * cancel page loads an issued invoice into this same state.
 */
#include "expenses/screens/tform_faturaos.h"

#include "core/audit/audit.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/datas.h"
#include "core/routines/localsettings.h"
#include "core/routines/verificacoes.h"
#include "core/session.h"
#include "expenses/reports/faturaos/empresafaturaos.h"
#include "expenses/rules/cancelamentofaturaos.h"
#include "expenses/screens/painelfiltrosfaturaos.h"
#include "expenses/screens/panels/painelcancelafaturaos.h"
#include "platform/report/format.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "platform/ui/tfrm_nfse_mensagem.h"
#include "ui_common/camposfiltro.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridexport.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/decoracao.h"
#include "ui_common/regrastela.h"
#include "ui_common/reports/relatorios.h"
#include "ui_common/search/pesquisas.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QShortcut>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace lavrix::expenses {

using ::lavrix::text::s;

namespace {

// One grid column: model field, heading, width in the grid and whether it starts visible.
struct ColunaFaturaOS {
    const char* campo;
    const char* titulo;
    int largura;
    bool visivel;
};

// The order is a contract with mostraOrdens(), which fills cells by position, and with
// ListaOSSelecionadas(), which expects the order number in column 0. A column added or moved here
// has to be added or moved there too. Hidden columns are still filled.
const ColunaFaturaOS kColunasFaturaOS[] = {
    {"Ident", "Ident", 70, true},          {"Razao", "Destinatário", 220, true}, {"TipoServico", "Descrição", 220, true},
    {"Data_Fech", "Data Fech.", 90, true}, {"valor_agenda", "Valor", 100, true}, {"Pasta", "Pasta", 100, false},
    {"AG_Setor", "Setor", 80, false},      {"Obs", "Obs", 200, false},
};

// The machine-local setting of "Grid simplificado".
const char* const kSecaoGridOS = "ConsultaSimplificadaGrid";
// Written by each search as "-1" for checked and "0" for unchecked, and read back once in
// FormShow().
const char* const kChaveGridOS = "FaturaOS";

// Turns a listed order into the record the reports print. Dates lose their time part and the
// number becomes text.
OrdemFaturaOS ordemImpressaOS(const OrdemListadaOS& o)
{
    OrdemFaturaOS r;
    r.pasta = o.pasta;
    r.advogado = o.razao;
    r.numero = QString::number(o.ident);
    r.tipoServico = o.tipoServico;
    r.solicitante = o.solicitante;
    r.dataPrazo = o.dataPrazo.date();
    r.valor = o.valor;
    r.obs = o.obs;
    r.unidade = o.unidade;
    r.outraParte = o.outraParte;
    r.setor = o.nomeSetor;
    r.nomeUnidade = o.nomeUnidade;
    // The account's name is printed, or its code when the name is empty: code "12" without a name
    // prints "12".
    r.conta = o.nomeConta.isEmpty() ? o.conta : o.nomeConta;
    r.numProcesso = o.numProcesso;
    r.tribunal = o.tribunal;
    r.vara = o.vara;
    r.instancia = o.instancia;
    r.comarca = o.comarca;
    r.uf = o.uf;
    return r;
}

} // namespace

// The model is created in the initializer list because montaTela() already binds the grid to it.
// The widgets must exist before ligaTela() connects them, and the lists are loaded last, into
// finished combos.
TForm_FaturaOS::TForm_FaturaOS(QWidget* parent) : QDialog(parent), m_modelo(new QStandardItemModel(this))
{
    setObjectName(s("Form_FaturaOS"));
    setWindowTitle(s("Faturamento de Providências/OS"));
    setModal(true);
    resize(1180, 740);
    montaTela();
    ligaTela();
    ui::executa(this, [this] {
        filtros->carregaListas();
        filtros->AbreCorresp();
        const core::Session& u = core::session();
        filtros->defineUnidade(u.unit, u.allUnits);
    });
}

// Creates both pages, and with them filtros and cancela, which the other methods use without a
// null test.
void TForm_FaturaOS::montaTela()
{
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(s("PageControl1"));
    PageControl1->addTab(montaPaginaFatura(), s("Fatura"));
    cancela = new PainelCancelaFaturaOS(PageControl1);
    PageControl1->addTab(cancela, s("Cancela/Reimprime Fatura"));
    StatusBar1Panel1 = new QLabel(s("Quantidade de OS: 0"), this);
    StatusBar1Panel1->setObjectName(s("StatusBar1Panel1"));
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(PageControl1);
    raiz->addWidget(StatusBar1Panel1);
}

QWidget* TForm_FaturaOS::montaPaginaFatura()
{
    auto* pagina = new QWidget(this);
    pagina->setObjectName(s("tsFatura"));
    filtros = new PainelFiltrosFaturaOS(pagina);
    auto* rolagem = new QScrollArea(pagina);
    rolagem->setWidgetResizable(true);
    rolagem->setWidget(filtros);
    rolagem->setMinimumWidth(filtros->sizeHint().width() + 24);

    SpeedButton3 = ui_common::botaoFiltro(pagina, "SpeedButton3", s("&Procurar"));
    BitBtn1 = ui_common::botaoAcaoFiltro(pagina, s("&Ver Fatura"), "BitBtn1");
    BitBtn2 = ui_common::botaoAcaoFiltro(pagina, s("&Gerar CPR"), "BitBtn2");
    SpeedButton6 = ui_common::botaoFiltro(pagina, "SpeedButton6", s("F"), s("Imprimir a fatura"));
    btExportar = ui_common::botaoFiltro(pagina, "btExportar", s("Excel"), s("Exportar para Excel"));
    // There is nothing to preview, generate or print yet. The search enables the preview, and the
    // preview enables the other two.
    for (QWidget* w : std::initializer_list<QWidget*>{BitBtn1, BitBtn2, SpeedButton6}) w->setEnabled(false);

    DBGrid1 = new ui_common::Grid(pagina);
    DBGrid1->setObjectName(s("DBGrid1"));
    QList<ui_common::ColunaGrid> colunas;
    for (const auto& c : kColunasFaturaOS) colunas.append({QString::fromLatin1(c.campo), QString::fromUtf8(c.titulo), c.largura});
    ui_common::montaGridModelo(DBGrid1, m_modelo, colunas, s("valor_agenda"));
    // Hiding goes by position in kColunasFaturaOS, which works because the grid columns were
    // appended in that same order.
    for (int c = 0; c < int(std::size(kColunasFaturaOS)); ++c)
        if (!kColunasFaturaOS[c].visivel) DBGrid1->view()->setColumnHidden(c, true);

    auto* botoes = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{SpeedButton3, BitBtn1, BitBtn2, SpeedButton6, btExportar})
        botoes->addWidget(w);
    botoes->addStretch();
    auto* direita = new QVBoxLayout;
    direita->addLayout(botoes);
    direita->addWidget(DBGrid1);
    auto* h = new QHBoxLayout(pagina);
    h->addWidget(rolagem, 2);
    h->addLayout(direita, 3);
    return pagina;
}

void TForm_FaturaOS::ligaTela()
{
    ui::conecta(SpeedButton3, &QToolButton::clicked, this, [this] { SpeedButton3Click(); });
    ui::conecta(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    ui::conecta(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    ui::conecta(SpeedButton6, &QToolButton::clicked, this, [this] { SpeedButton6Click(); });
    ui::conecta(btExportar, &QToolButton::clicked, this, [this] { exporta(); });
    ui::conecta(cancela->SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    ui::conecta(cancela->BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    ui::conecta(cancela->SpeedButton12, &QToolButton::clicked, this, [this] { SpeedButton12Click(); });
    ui::conecta(cancela->SpeedButton13, &QToolButton::clicked, this, [this] { SpeedButton13Click(); });
    // The listed orders belong to the previous correspondent, so the preview stays disabled until
    // a new search, and any computed totals are dropped.
    ui::conecta(filtros, &PainelFiltrosFaturaOS::correspondenteMudou, this, [this] {
        BitBtn1->setEnabled(false);
        Zeratotais();
    });
    // A new discount only makes the figures stale. The list is still valid, so the preview button
    // stays as it is and can compute them again.
    ui::conecta(filtros, &PainelFiltrosFaturaOS::descontoMudou, this, [this] { Zeratotais(); });
    auto* salvar = new QShortcut(QKeySequence(s("Ctrl+S")), this);
    ui::conecta(salvar, &QShortcut::activated, this, [this] {
        if (ui::confirm(s("Deseja salvar a ordem das colunas do grid de Faturamento de OS ?"), s("ATENÇÃO")))
            ui_common::GravaLayoutGrid(this, DBGrid1);
    });
    auto* restaurar = new QShortcut(QKeySequence(s("Ctrl+R")), this);
    ui::conecta(restaurar, &QShortcut::activated, this, [this] {
        if (!ui::confirm(s("Deseja realmente restaurar as colunas por padrão ? \r\nSuas configurações serão apagadas !")))
            return;
        ui_common::LimpaLayoutGrid(this, DBGrid1);
        ui::information(s("Favor fechar o formulário e abrir novamente para que as novas configurações sejam aplicadas !"));
    });
}

// Qt can deliver the show event more than once, for instance after the window is hidden and shown
// again. The flag keeps FormShow() to the first time, so the user's filters are not overwritten
// later.
void TForm_FaturaOS::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (m_mostrada) return;
    m_mostrada = true;
    ui::executa(this, [this] { FormShow(); });
}

void TForm_FaturaOS::FormShow()
{
    ui_common::AplicaRegrasTela(this);
    ui_common::ConfiguraComponentes(this);
    const QString grid = core::LeConfigLocal(s(kSecaoGridOS), s(kChaveGridOS));
    // An empty setting means no search has stored one yet and leaves the box as it was; any text
    // other than "0" counts as checked.
    if (!grid.isEmpty()) filtros->ckGridSimplificado->setChecked(grid != QLatin1String("0"));
    aplicaGridSimplificado();
    ui_common::CarregaFiltrosPesquisa(this);
    // Read after the saved filters are loaded, since loading may change the box. The date fields
    // are then set explicitly to agree with it.
    const bool usar = filtros->ckUsarDatas->isChecked();
    filtros->edInicio->setEnabled(usar);
    filtros->edFim->setEnabled(usar);
    filtros->cbCorrespondente->setFocus();
    ui_common::RestauraLayoutGrid(this, DBGrid1);
}

// Accepting, rejecting and closing the window all end in done(), so the filters are saved
// whichever way the dialog is left. The save comes before the base call, while the dialog is still
// open.
void TForm_FaturaOS::done(int r)
{
    ui::executa(this, [this] { ui_common::GravaFiltrosPesquisa(this, s("gbOpcoesDebite")); });
    QDialog::done(r);
}

// The simplified grid is the same grid without its footer; columns and rows do not change.
void TForm_FaturaOS::aplicaGridSimplificado()
{
    DBGrid1->setFooterVisible(!filtros->ckGridSimplificado->isChecked());
}

// Clears m_previa as well as the fields, so a caller that has new totals must assign them after
// this call, and one that still has to print must do so before it. The preview button, m_pagaveis
// and m_numeroFatura are left alone.
void TForm_FaturaOS::Zeratotais()
{
    m_previa = {};
    BitBtn2->setEnabled(false);
    SpeedButton6->setEnabled(false);
    filtros->edTotalBruto->setText(s("0,00"));
    filtros->edValorLiquido->setText(s("0,00"));
}

// Gives the marked orders' numbers as comma-separated text in ascending order: marked rows 12, 3
// and 7 give "3,7,12", and no marked row gives an empty text.
QString TForm_FaturaOS::ListaOSSelecionadas() const
{
    QList<int> chaves;
    // The view's own model is used because the selected rows are numbered as displayed, which can
    // differ from the order in m_ordens.
    const QAbstractItemModel* linhas = DBGrid1->view()->model();
    for (const QModelIndex& i : DBGrid1->view()->selectionModel()->selectedRows())
        chaves << linhas->index(i.row(), 0).data(Qt::EditRole).toInt();
    // Sorted as numbers; as text, "12" would come before "3".
    std::sort(chaves.begin(), chaves.end());
    QStringList t;
    for (int c : chaves) t << QString::number(c);
    return t.join(QLatin1Char(','));
}

// Replaces m_ordens without the checks of PesquisaFaturaOS(), for callers that list again with
// filters already on screen.
void TForm_FaturaOS::listaOrdens(const FiltroFaturaOS& f)
{
    m_ordens = ListaOrdensOS(core::database(), f);
    mostraOrdens();
}

void TForm_FaturaOS::mostraOrdens()
{
    // Keeps the selection model's signals silent while the rows are replaced, so nothing reacts to
    // a half-filled grid.
    const QSignalBlocker b(DBGrid1->view()->selectionModel());
    m_modelo->removeRows(0, m_modelo->rowCount());
    m_modelo->setRowCount(int(m_ordens.size()));
    int r = 0;
    for (const OrdemListadaOS& o : m_ordens) {
        // Same order as kColunasFaturaOS. The values keep their types, number, date or text,
        // instead of being formatted here.
        const QVariantList valores{o.ident, o.razao, o.tipoServico, o.dataFech.date(), o.valor.toDouble(),
                                   o.pasta, o.setor, o.obs};
        for (int c = 0; c < valores.size(); ++c) m_modelo->setData(m_modelo->index(r, c), valores[c], Qt::EditRole);
        ++r;
    }
    DBGrid1->refreshFooter();
    StatusBar1Panel1->setText(s("Quantidade de OS: %1").arg(m_ordens.size()));
}

void TForm_FaturaOS::SpeedButton3Click()
{
    core::GravaConfigLocal(s(kSecaoGridOS), s(kChaveGridOS), filtros->ckGridSimplificado->isChecked() ? s("-1") : s("0"));
    aplicaGridSimplificado();
    // A new search starts a new choice: without this, the next preview would still be limited to
    // rows marked in the previous list.
    m_selecao.clear();
    m_selecaoLembrada = false;
    const FiltroFaturaOS f = filtros->filtro();
    const ResultadoPesquisaOS r = PesquisaFaturaOS(core::database(), f, {filtros->inicioLegivel(), filtros->fimLegivel()});
    // On refusal the rows and totals on screen stay as they were, and the focus goes to the field
    // the rule names, if it is one of these two.
    if (!r.ok) {
        ui::warning(r.mensagem);
        if (r.foco == FocoPesquisaOS::Correspondente) filtros->cbCorrespondente->setFocus();
        if (r.foco == FocoPesquisaOS::Inicio) filtros->edInicio->setFocus();
        return;
    }
    m_ordens = r.ordens;
    mostraOrdens();
    BitBtn1->setEnabled(!m_ordens.empty());
    // The old totals were computed for the previous list, so they may not be generated or printed
    // with the new one.
    Zeratotais();
    // Text that does not match dd/MM/yyyy gives an invalid date. VencimentoPadraoOS() receives it
    // with today's date, and its answer replaces the field's text.
    const QDate venc = QDate::fromString(filtros->edVencimento->text().trimmed(), s("dd/MM/yyyy"));
    filtros->edVencimento->setText(VencimentoPadraoOS(venc, QDate::currentDate()).toString(s("dd/MM/yyyy")));
}

void TForm_FaturaOS::BitBtn1Click()
{
    // The marked rows are read only on the first preview after a search, because listing again
    // refills the grid and the marks are lost. With orders 3 and 7 marked, the first press lists
    // those two; a second press, say after a new discount, finds no marks but still uses 3 and 7.
    // Having marked nothing is remembered too.
    if (!m_selecaoLembrada) {
        m_selecao.clear();
        const QString lista = ListaOSSelecionadas();
        for (const QString& k : lista.split(QLatin1Char(','), Qt::SkipEmptyParts)) m_selecao << k.toInt();
        m_selecaoLembrada = true;
    }
    // One filter feeds both the list and the sector totals, so the figures cover the same orders
    // the grid shows.
    FiltroFaturaOS f = filtros->filtro();
    f.restritas = m_selecao;
    listaOrdens(f);
    const PreviaFaturaOS p = CalculaPreviaOS(TotaisSetorOS(core::database(), f), filtros->desconto());
    // Must come before m_previa is assigned, since it empties that member. The payables of an
    // earlier invoice are dropped too, so they cannot be printed with this preview.
    Zeratotais();
    m_previa = p;
    m_pagaveis.clear();
    // The preview is kept, but the fields stay at 0,00 and generating and printing stay disabled.
    if (!p.habilitaGeracao) return;
    BitBtn2->setEnabled(true);
    SpeedButton6->setEnabled(true);
    filtros->edTotalBruto->setText(p.total.toBr(2));
    filtros->edValorLiquido->setText(p.liquido.toBr(2));
}

// Gathers the whole request from the filters, the system settings and the last preview. The
// amounts come from m_previa and not from the text fields, so it is valid only after a preview.
PedidoFaturaOS TForm_FaturaOS::pedido(const QDate& vencimento, const QDate& competencia, const QString& unidade) const
{
    core::TDatam_Ger& dm = core::datamGer();
    PedidoFaturaOS p;
    p.correspondente = filtros->correspondente();
    p.ordens = m_ordens;
    p.setores = m_previa.setores;
    p.total = m_previa.total;
    p.desconto = m_previa.desconto;
    p.vencimento = vencimento;
    p.competencia = competencia;
    // The payable takes the unit chosen during the checks, or the user's own when none was chosen.
    // The filter's unit travels separately in the next field.
    p.unidadePagavel = unidade.isEmpty() ? core::session().unit : unidade;
    p.unidadeFiltro = filtros->cbUnidade->currentData().toString();
    p.conta = filtros->cbConta->currentData().toString();
    p.retencao = filtros->ckRetencao->isChecked();
    p.comRateio = dm.sistemaLogico(s("Gerar_Fat_Com_Rateio"));
    p.centroPadrao = dm.sistemaTexto(s("Centro"));
    p.lanDiligencia = dm.sistemaTexto(s("LanDiligencia"));
    p.usaDtBaixaRetencao = dm.sistemaLogico(s("UsaDtBaixaRetencao"));
    p.retemCPDtVencim = dm.sistemaLogico(s("RetemCPDtVencim"));
    p.arredondamento = dm.LeParametroInteiro(s("TruncRetencoesImpostos"));
    p.tipoDebite = dm.LeParametroTexto(s("TipoDebiteFaturamentoOS")).trimmed();
    p.advogadoUnico = filtros->cbAdvogadoUnico->currentData().toString();
    p.gravaTipoOS = filtros->ckTipoOSNaDescricao->isChecked();
    p.gravaDescricaoInicial = filtros->ckDescricaoInicial->isChecked();
    p.forcaContrato = dm.sistemaLogico(s("Forca_cumprimento_Contr"));
    p.usuario = core::session().userCode;
    p.agora = QDateTime::currentDateTime();
    return p;
}

void TForm_FaturaOS::BitBtn2Click()
{
    // Forgotten even when the checks below stop the generation, so the next preview reads the
    // marks from the grid again.
    m_selecao.clear();
    m_selecaoLembrada = false;
    core::TDatam_Ger& dm = core::datamGer();
    ChecagemFaturaOS c;
    c.vencimento = filtros->edVencimento->text();
    c.competencia = filtros->edCompetencia->text();
    c.obrigaUnidade = dm.sistemaLogico(s("obriga_unidade"));
    c.lanDiligencia = dm.sistemaTexto(s("LanDiligencia"));
    // The rules ask the user through these two callbacks, which keeps the dialogs on the screen's
    // side of the call.
    c.escolheUnidade = [] { return core::EscolheUnidade(); };
    c.verificaData = [](const QString& rotulo, const QDate& d) {
        return core::VerificaDataPassada(rotulo, true, true, d.startOfDay(), true);
    };
    QDate vencimento, competencia;
    QString unidade;
    // Fills the two dates and the unit. A false result returns before any button is disabled or
    // anything is generated.
    if (!ChecaGeracaoFaturaOS(c, vencimento, competencia, unidade)) return;
    // Comes before pedido(), which reads several of the system settings.
    dm.RefreshSistema();
    // Disabled for the whole run so that a second click cannot start another generation of the
    // same orders.
    for (QWidget* w : std::initializer_list<QWidget*>{SpeedButton3, SpeedButton6, BitBtn1, BitBtn2}) w->setEnabled(false);
    // Search is enabled again on every way out, an exception included. The other buttons depend on
    // the outcome and are handled below.
    const auto reabre = qScopeGuard([this] { SpeedButton3->setEnabled(true); });
    const ResultadoFaturaOS r = GeraFaturaOS(core::database(), pedido(vencimento, competencia, unidade));
    // Nothing was generated, so list and preview still hold and the buttons return to the state
    // those two justify, ready for another try.
    if (!r.gerada) {
        BitBtn1->setEnabled(!m_ordens.empty());
        BitBtn2->setEnabled(m_previa.habilitaGeracao);
        SpeedButton6->setEnabled(m_previa.habilitaGeracao);
        return;
    }
    aposGeracao(r);
}

// After the commit: the print questions, the PDFs stored with the payables,
// the success, the list again and the correspondents refreshed.
void TForm_FaturaOS::aposGeracao(const ResultadoFaturaOS& r)
{
    // Set before the questions, because dadosImpressao() reads the number and the payables from
    // these members.
    m_numeroFatura = r.numero;
    m_pagaveis = r.pagaveis;
    if (ui::confirm(s("Deseja Imprimir a Fatura?"))) ImprimeFaturaOS(AcaoImpressaoOS::Fatura, dadosImpressao(), m_unidadeRodape);
    if (ui::confirm(s("Imprimir Recibo?")))
        ImprimeFaturaOS(AcaoImpressaoOS::ReciboAposGeracao, dadosImpressao(), m_unidadeRodape);
    if (core::datamGer().LeParametroLogico(s("GravarFaturaNoGed"))) gravaNoGed(r);
    // Only now, after printing and storing, since both take their totals from m_previa.
    Zeratotais();
    ui::information(s("Fatura Numero ") + r.numero + s(" gerada com sucesso"));
    core::GravaSeg(s("FaturaOS"), s("Sucesso"), r.numero, {}, {});
    core::GravaSeg(s("FaturaOS"), s("Final"), r.numero, {}, {});
    // This filter does not carry m_selecao, so the list widens from the invoiced rows to what the
    // filters find now.
    FiltroFaturaOS f = filtros->filtro();
    listaOrdens(f);
    BitBtn1->setEnabled(!m_ordens.empty());
    filtros->AbreCorresp();
}

void TForm_FaturaOS::gravaNoGed(const ResultadoFaturaOS& r)
{
    DadosImpressaoOS d = dadosImpressao();
    const EmpresaFaturaOS e = LeEmpresaFaturaOS(m_unidadeRodape);
    // The audit row tells what the store kept, so it follows the store.
    for (const PagavelFaturaOS& p : r.pagaveis) {
        // Each payable gets its own copy of the same invoice; only the key it is stored under
        // differs. When no report comes back, that payable is skipped without an audit row.
        const auto relatorio = FaturaOSSimples(d.ordens, d.valores, d.pagaveis, e);
        if (!relatorio) continue;
        if (ui_common::GravaPDFGED(this, *relatorio, s("Fatura_") + r.numero, s("CPR"), QString::number(p.cpr),
                                   s("Fatura de OS ") + r.numero))
            core::GravaSeg(s("SalvaGED/FatOS"), s("SalvaGED"), r.numero, {}, QString::number(p.cpr));
    }
}

// Takes a snapshot of the members at the moment of the call, for a new invoice as well as a
// reprint. After Zeratotais() the totals in it are empty, so callers print first and reset later.
DadosImpressaoOS TForm_FaturaOS::dadosImpressao() const
{
    DadosImpressaoOS d;
    for (const OrdemListadaOS& o : m_ordens) d.ordens.push_back(ordemImpressaOS(o));
    d.pagaveis = m_pagaveis;
    d.valores.total = m_previa.total;
    d.valores.desconto = m_previa.desconto;
    d.valores.numeroFatura = m_numeroFatura;
    d.valores.inicio = filtros->filtro().inicio;
    d.valores.fim = filtros->filtro().fim;
    d.opcoes.umaPaginaPorPasta = filtros->ckUmaPaginaPorPasta->isChecked();
    d.opcoes.apresentarObservacao = filtros->ckApresentarObservacao->isChecked();
    d.agrupadaPorPasta = filtros->ckAgrupadaPorPasta->isChecked();
    return d;
}

void TForm_FaturaOS::SpeedButton6Click() { ImprimeFaturaOS(AcaoImpressaoOS::Fatura, dadosImpressao(), m_unidadeRodape); }

void TForm_FaturaOS::SpeedButton2Click()
{
    const ResultadoBuscaFaturaOS r = BuscaFaturaOS(core::database(), cancela->Edit2->text());
    // Cancelling and reprinting are enabled only for an invoice that was found. After a failed
    // search the listed orders stay untouched.
    cancela->habilitaAcoes(r.ok);
    if (!r.ok) return;
    m_ordens = r.ordens;
    mostraOrdens();
    // Resets before the found invoice's total and discount are assigned, as it would erase them
    // otherwise. It also leaves generating disabled, so an issued invoice is not generated again
    // from here.
    Zeratotais();
    m_numeroFatura = cancela->Edit2->text().trimmed();
    m_pagaveis = r.pagaveis;
    m_previa.total = r.total;
    m_previa.desconto = filtros->desconto();
}

void TForm_FaturaOS::BitBtn3Click()
{
    // The audit's lawyer: the current order row's, else the first's.
    const QModelIndex atual = DBGrid1->view()->currentIndex();
    const int linha = atual.isValid() ? atual.row() : 0;
    PedidoCancelamentoFaturaOS p;
    p.numero = cancela->Edit2->text();
    // The bounds test also covers an empty list: row 0 is not below size 0, and the lawyer stays
    // empty.
    if (linha < int(m_ordens.size())) p.advogado = m_ordens[size_t(linha)].advogado;
    p.usuario = core::session().userCode;
    p.agora = QDateTime::currentDateTime();
    // Any other outcome leaves the invoice on screen with its buttons enabled, so the user can try
    // again.
    if (CancelaFaturaOS(core::database(), p) != DesfechoCancelamentoOS::Cancelada) return;
    // The cancelled invoice must not be reprinted or cancelled twice, so its buttons, orders,
    // payables and totals all go.
    cancela->habilitaAcoes(false);
    m_ordens.clear();
    m_pagaveis.clear();
    mostraOrdens();
    Zeratotais();
    filtros->AbreCorresp(); // the correspondent has billable orders again
}

void TForm_FaturaOS::SpeedButton12Click()
{
    // Prints what SpeedButton2Click() loaded into the members, without reading the invoice again.
    ImprimeFaturaOS(AcaoImpressaoOS::FaturaReimpressao, dadosImpressao(), m_unidadeRodape);
}

void TForm_FaturaOS::SpeedButton13Click()
{
    ImprimeFaturaOS(AcaoImpressaoOS::ReciboReimpressao, dadosImpressao(), m_unidadeRodape);
}

void TForm_FaturaOS::exporta()
{
    ui::MostraMensagem(s("Aguarde exportação para Excel..."), 99);
    // Closes the waiting message however the export ends, an exception included.
    const auto esconde = qScopeGuard([] { ui::FechaMensagem(); });
    ui_common::ExportaCxGrid(DBGrid1);
}

} // namespace lavrix::expenses
