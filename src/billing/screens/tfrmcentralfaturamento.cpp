/*
 * Searches the contracts due for billing in a period, lists them and opens the billing screen that
 * fits the chosen row. The search result itself is not shown: AtualizaGrade reads the rows back
 * from the database by user code into m_linhas, and mostraLinhas copies them to the grid, where
 * row i is always m_linhas[i]. linhaMudou then decides whether the next step is available, and
 * btnProxPasso1Click turns the row into the data handed to the opened screen. That data carries a
 * callback to AtualizaGrade, so the screen can have the list read again.
 */
#include "billing/screens/tfrmcentralfaturamento.h"

#include "billing/data/consultasfatcont.h"
#include "billing/rules/datascentralfat.h"
#include "billing/rules/pesquisacentralfat.h"
#include "billing/screens/panels/painelcancelacentral.h"
#include "billing/screens/proximopassocentral.h"
#include "core/access/accesscodes.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/contadores.h"
#include "core/routines/numeros.h"
#include "core/session.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/progressocancelavel.h"
#include "platform/ui/prompt.h"
#include "ui_common/acesso.h"
#include "ui_common/pickers/listafinanceira.h"
#include "ui_common/screenregistry.h"
#include "ui_common/seletores.h"

#include <QCheckBox>
#include <algorithm>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace lavrix::billing {

using ::lavrix::text::s;

namespace centraltela {

// The order is shared with the header labels in montaPesquisa and the text array in mostraLinhas;
// a new column must go into all three at the same position, before NColunas, which serves as the
// count.
enum Coluna { ColDia, ColCliente, ColContrato, ColTipo, ColConta, ColDescConta, ColMoeda, ColSaldo, ColFaturado, NColunas };

QLineEdit* campoCentral(QWidget* pai, const char* nome, bool data = false)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    if (data) {
        // With this mask an untouched field returns "//" from text(), not an empty string, so code
        // that reads a date field cannot use isEmpty to find it blank.
        e->setInputMask(s("99/99/9999;_"));
        e->setMaximumWidth(100);
    }
    return e;
}

QToolButton* botaoCentral(QWidget* pai, const char* nome, const QString& dica)
{
    auto* b = new QToolButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(s("..."));
    b->setToolTip(dica);
    return b;
}

// An invalid date gives an empty string.
QString textoData(const QDate& d) { return d.toString(s("dd/MM/yyyy")); }

} // namespace centraltela

TfrmCentralFaturamento::TfrmCentralFaturamento(db::Database db, QWidget* parent) : QWidget(parent), m_db(std::move(db))
{
    setObjectName(s("frmCentralFaturamento"));
    setWindowTitle(s("Central de Faturamento"));
    // close(), which "Cancela" calls, therefore also destroys the screen.
    setAttribute(Qt::WA_DeleteOnClose);
    // Read once, when the screen opens. It decides whether the account box and columns show, and
    // whether type "D" rows are billed against the account balance.
    m_transConta = core::datamGer().sistemaLogico(s("TransConta"));
    const core::Session& sessao = core::session();
    // Filled only for a user tied to one unit; for a user with access to all units it keeps its
    // initial value.
    if (!sessao.allUnits) UnidadeUsuario = sessao.unit;

    auto* v = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(s("PageControl1"));
    // montaPesquisa creates the filter fields, the buttons and the grid, so it must run before the
    // visibility, default and signal code below uses them.
    PageControl1->addTab(montaPesquisa(), s("Pesquisa"));
    cancela = new PainelCancelaCentral(m_db, PageControl1);
    // Built anew at each call, so the panel gets the current values. Only the unit and the refresh
    // callback are set, as no row of the grid is involved on that page.
    cancela->contexto = [this] {
        ui_common::DadosPassoCentral d;
        d.unidadeCentral = UnidadeUsuario;
        d.atualizaCentral = [this] { AtualizaGrade(); };
        return d;
    };
    PageControl1->addTab(cancela, s("Cancela/Reimprime fatura"));
    v->addWidget(PageControl1);

    Gconta->setVisible(m_transConta);
    lblConta->setVisible(m_transConta);
    for (int c : {centraltela::ColConta, centraltela::ColDescConta, centraltela::ColMoeda, centraltela::ColSaldo})
        grdCentralFaturamento->setColumnHidden(c, !m_transConta);
    const QDate hoje = QDate::currentDate();
    // The default period runs from the first of the current month to today: opened on 17 March, it
    // shows 01/03 to 17/03.
    edtDataI->setText(centraltela::textoData(QDate(hoje.year(), hoje.month(), 1)));
    edtDataF->setText(centraltela::textoData(hoje));
    btnProxPasso1->setEnabled(false);

    ui::conecta(btnProcura, &QPushButton::clicked, this, [this] { btnProcuraClick(); });
    ui::conecta(btnProxPasso1, &QPushButton::clicked, this, [this] { btnProxPasso1Click(); });
    ui::conecta(btnCancelaPasso1, &QPushButton::clicked, this, [this] { close(); });
    ui::conecta(btnCli, &QToolButton::clicked, this, [this] {
        // The picker returns no value when nothing is chosen, and the typed client then stays.
        if (const auto c = ui_common::escolheCliente(edtCliente->text(), false)) edtCliente->setText(*c);
    });
    ui::conecta(btnContrato, &QToolButton::clicked, this, [this] {
        if (const auto c = ui_common::escolheContrato(edtCliente->text(), edtContrato->text(), false))
            edtContrato->setText(*c);
    });
    ui::conecta(SpeedButton1, &QToolButton::clicked, this, [this] {
        Econta->setText(ui_common::escolheCodigo(s("IniciaBan"), Econta->text()));
        Econta->setFocus();
    });
    ui::conecta(splUnidade, &QToolButton::clicked, this, [this] { DblUnidade->setCurrentIndex(0); });
    ui::conecta(grdCentralFaturamento, &QTableWidget::currentCellChanged, this,
                [this](int linha, int, int anterior, int) {
                    // Moving between cells of the same row must not count as a change, because
                    // linhaMudou also discards the reserved grouped invoice number.
                    if (linha != anterior) linhaMudou();
                });
    resize(980, 620);
}

QWidget* TfrmCentralFaturamento::montaPesquisa()
{
    auto* pagina = new QWidget;
    pagina->setObjectName(s("tsPesquisa"));
    auto* v = new QVBoxLayout(pagina);

    auto* filtros = new QGridLayout;
    edtCliente = centraltela::campoCentral(pagina, "edtCliente");
    btnCli = centraltela::botaoCentral(pagina, "btnCli", s("Pesquisar Cliente"));
    DblUnidade = new QComboBox(pagina);
    DblUnidade->setObjectName(s("DblUnidade"));
    // The blank entry with an empty code stands for no unit chosen. It must stay first: splUnidade
    // clears the filter by selecting index 0.
    DblUnidade->addItem(QString(), QString());
    for (const auto& [codigo, descricao] : dados::unidadesFatCont(m_db)) DblUnidade->addItem(descricao, codigo);
    splUnidade = centraltela::botaoCentral(pagina, "splUnidade", s("Limpar Unidade"));
    splUnidade->setText(s("X"));
    edtContrato = centraltela::campoCentral(pagina, "edtContrato");
    btnContrato = centraltela::botaoCentral(pagina, "btnContrato", s("Pesquisar Contrato"));
    const auto linha = [&](int l, const QString& rotulo, QWidget* campo, QWidget* botao) {
        filtros->addWidget(new QLabel(rotulo, pagina), l, 0);
        filtros->addWidget(campo, l, 1);
        filtros->addWidget(botao, l, 2);
    };
    linha(0, s("Cliente"), edtCliente, btnCli);
    linha(1, s("Unidade"), DblUnidade, splUnidade);
    linha(2, s("Contrato"), edtContrato, btnContrato);

    Gconta = new QGroupBox(s("Conta Bancária a ser usada para saldo  debites "), pagina);
    Gconta->setObjectName(s("Gconta"));
    auto* gc = new QHBoxLayout(Gconta);
    Econta = centraltela::campoCentral(Gconta, "Econta");
    SpeedButton1 = centraltela::botaoCentral(Gconta, "SpeedButton1", s("Procura no Arquivo"));
    gc->addWidget(Econta);
    gc->addWidget(SpeedButton1);
    filtros->addWidget(Gconta, 3, 0, 1, 3);

    auto* periodo = new QGroupBox(s("Informe o período dentro de 1 mês dos contratos"), pagina);
    auto* gp = new QGridLayout(periodo);
    edtDataI = centraltela::campoCentral(periodo, "edtDataI", true);
    edtDataF = centraltela::campoCentral(periodo, "edtDataF", true);
    gp->addWidget(new QLabel(s("Período inicial"), periodo), 0, 0);
    gp->addWidget(edtDataI, 0, 1);
    gp->addWidget(new QLabel(s("Período Final"), periodo), 1, 0);
    gp->addWidget(edtDataF, 1, 1);
    auto* dadosFat = new QGroupBox(s("Dados do faturamento "), pagina);
    auto* gd = new QGridLayout(dadosFat);
    PFini = centraltela::campoCentral(dadosFat, "PFini", true);
    PFfim = centraltela::campoCentral(dadosFat, "PFfim", true);
    gd->addWidget(new QLabel(s("Data do vencimento"), dadosFat), 0, 0);
    gd->addWidget(PFini, 0, 1);
    gd->addWidget(new QLabel(s("Data  de Competencia"), dadosFat), 1, 0);
    gd->addWidget(PFfim, 1, 1);
    CBAgrupa = new QCheckBox(s("Agrupar faturas por numero "), pagina);
    CBAgrupa->setObjectName(s("CBAgrupa"));
    btnProcura = new QPushButton(s("&Procura"), pagina);
    btnProcura->setObjectName(s("btnProcura"));

    auto* topo = new QHBoxLayout;
    topo->addLayout(filtros, 2);
    auto* datas = new QVBoxLayout;
    datas->addWidget(periodo);
    datas->addWidget(dadosFat);
    topo->addLayout(datas, 1);
    auto* acoes = new QVBoxLayout;
    acoes->addWidget(CBAgrupa);
    acoes->addStretch();
    acoes->addWidget(btnProcura);
    topo->addLayout(acoes);
    v->addLayout(topo);

    lblConta = new QLabel(s("A conta bancária e o saldo se referem ao faturamento de debites por saldo."), pagina);
    lblConta->setObjectName(s("lblConta"));
    v->addWidget(lblConta);
    v->addWidget(new QLabel(s("Selecione abaixo o item a ser faturado."), pagina));
    grdCentralFaturamento = new QTableWidget(0, centraltela::NColunas, pagina);
    grdCentralFaturamento->setObjectName(s("grdCentralFaturamento"));
    grdCentralFaturamento->setHorizontalHeaderLabels({s("Dia"), s("Cliente"), s("Contrato"), s("Tipo de Faturamento"),
                                                      s("Conta"), s("Descrição da Conta"), s("Moeda"),
                                                      s("Saldo de Debites"), s("Faturado")});
    grdCentralFaturamento->setSelectionBehavior(QAbstractItemView::SelectRows);
    // One row at a time, because linhaAtual and the next step work on the current row alone.
    grdCentralFaturamento->setSelectionMode(QAbstractItemView::SingleSelection);
    grdCentralFaturamento->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdCentralFaturamento->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grdCentralFaturamento->horizontalHeader()->setSectionResizeMode(centraltela::ColCliente, QHeaderView::Stretch);
    grdCentralFaturamento->verticalHeader()->hide();
    v->addWidget(grdCentralFaturamento, 1);

    auto* rodape = new QHBoxLayout;
    rodape->addStretch();
    btnCancelaPasso1 = new QPushButton(s("Cancela"), pagina);
    btnCancelaPasso1->setObjectName(s("btnCancelaPasso1"));
    btnProxPasso1 = new QPushButton(s("Próximo passo"), pagina);
    btnProxPasso1->setObjectName(s("btnProxPasso1"));
    rodape->addWidget(btnCancelaPasso1);
    rodape->addWidget(btnProxPasso1);
    v->addLayout(rodape);
    return pagina;
}

// Gathers the filters, runs the search under a cancellable progress window and refreshes the grid
// only when the result is ready. Each other outcome returns early, leaving the listed rows and the
// current row untouched.
void TfrmCentralFaturamento::btnProcuraClick()
{
    PedidoPesquisaCentral p;
    p.cliente = edtCliente->text().trimmed();
    p.contrato = edtContrato->text().trimmed();
    p.conta = Econta->text().trimmed();
    p.unidade = DblUnidade->currentData().toString();
    // The dates go to the search as typed, with no check here; what the search objects to comes
    // back in r.mensagem.
    p.dataInicial = edtDataI->text();
    p.dataFinal = edtDataF->text();
    p.unidadeUsuario = UnidadeUsuario;
    p.usuario = core::session().userCode;
    // The firm's month takes a while: its steps show, and "Cancelar" leaves
    // the rows as they were.
    ui::ProgressoCancelavel progresso(this, s("Central de Faturamento"), s("Pesquisando: passo"));
    const ResultadoPesquisaCentral r = PesquisaCentralFat(m_db, p, LeAmbienteCentral(m_db), progresso.avanco());
    if (r.situacao == ResultadoPesquisaCentral::Situacao::Cancelada) return;
    if (r.situacao == ResultadoPesquisaCentral::Situacao::SemDiaUtil) {
        ui::error(r.mensagem);
        return;
    }
    if (!r.pronta()) {
        ui::showMessage(r.mensagem);
        return;
    }
    // The rows are loaded under the same user code the request carried in p.usuario.
    AtualizaGrade();
}

// Also the callback given to the billing steps, so it tries to keep the user's place in the list.
void TfrmCentralFaturamento::AtualizaGrade()
{
    const int atual = grdCentralFaturamento->currentRow();
    m_linhas = dados::linhasCentral(m_db, core::session().userCode);
    mostraLinhas();
    // The old position is limited to the new list: row 7 of a list now holding 5 rows becomes row
    // 4, and no current row (-1) becomes row 0. The check for an empty list is required, since
    // clamp needs an upper bound that is not below the lower one.
    if (!m_linhas.empty()) grdCentralFaturamento->setCurrentCell(std::clamp(atual, 0, int(m_linhas.size()) - 1), 0);
    // Called directly because an empty list gives no cell change signal, and the next-step button
    // would otherwise stay enabled.
    linhaMudou();
}

void TfrmCentralFaturamento::mostraLinhas()
{
    QTableWidget* g = grdCentralFaturamento;
    // Emptying the table changes the current cell, which would run linhaMudou halfway through the
    // refill. The block ends with this method, so setCurrentCell in AtualizaGrade signals again.
    const QSignalBlocker bloqueio(g);
    g->setRowCount(0);
    g->setRowCount(int(m_linhas.size()));
    for (int i = 0; i < int(m_linhas.size()); ++i) {
        const dados::LinhaCentralFat& l = m_linhas[size_t(i)];
        // In the order of Coluna. The balance is left blank for a row without an account, to tell
        // it apart from an account whose balance is 0,00.
        const QString textos[centraltela::NColunas] = {
            TextoDiaCentral(l), l.nomeCliente, l.contrato, TextoTipoCentral(l.tipo), l.conta, l.descConta, l.moeda,
            l.conta.isEmpty() ? QString() : l.saldo.toBr(2), TextoFaturadoCentral(l)};
        for (int c = 0; c < centraltela::NColunas; ++c) {
            auto* item = new QTableWidgetItem(textos[c]);
            if (c == centraltela::ColSaldo) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            g->setItem(i, c, item);
        }
    }
}

// Returns a copy, so the caller's row stays valid when a billing step calls AtualizaGrade and
// m_linhas is replaced. Empty when the grid has no current row. Looking up by grid index holds
// only while the grid is not sorted on its own.
std::optional<dados::LinhaCentralFat> TfrmCentralFaturamento::linhaAtual() const
{
    const int i = grdCentralFaturamento->currentRow();
    if (i < 0 || i >= int(m_linhas.size())) return std::nullopt;
    return m_linhas[size_t(i)];
}

void TfrmCentralFaturamento::linhaMudou()
{
    // A number reserved for grouping lasts only until the row changes or the list is refreshed;
    // the next grouped step then asks again.
    NumeroFaturaAgrupada = 0;
    const std::optional<dados::LinhaCentralFat> l = linhaAtual();
    // A row without a contract can be selected but not billed.
    btnProxPasso1->setEnabled(l && !l->contrato.isEmpty());
}

// Turns the current row into the data of the next billing step and opens its screen. Answering no
// to the grouping question stops before anything is opened or a number is taken.
void TfrmCentralFaturamento::btnProxPasso1Click()
{
    const std::optional<dados::LinhaCentralFat> l = linhaAtual();
    if (!l || l->contrato.isEmpty()) return;
    FechaTelasFaturamentoDoMenu();
    core::datamGer().RefreshSistema();
    if (CBAgrupa->isChecked() && NumeroFaturaAgrupada == 0) {
        // Only for the question: a stored 1500 asks about 1501, and an empty or non-numeric value
        // counts as 0 and asks about 1. The number used is the one ProximoNumero returns after the
        // user agrees.
        const qint64 proximo = core::datamGer().sistemaTexto(s("NotaF")).toLongLong() + 1;
        if (!ui::confirm(s("Deseja efetuar todo o faturamento marcado usando somente o número de fatura %1 ?").arg(proximo)))
            return;
        NumeroFaturaAgrupada = core::ProximoNumero(m_db, s("FAT"));
    }

    const QDate fim = QDate::fromString(edtDataF->text(), s("dd/MM/yyyy"));
    const QDate mesAnterior = UltimoDiaMesAnterior(fim);
    ui_common::DadosPassoCentral d;
    d.dataCentral = l->data;
    d.contratoCentral = l->contrato;
    d.clienteCentral = l->cliente;
    d.unidadeCentral = UnidadeUsuario;
    d.cliente = l->cliente;
    d.contrato = l->contrato;
    // The default range, from a fixed early date to mesAnterior; the type branches below narrow or
    // extend it.
    d.periodoInicial = s("01/01/2000");
    d.periodoFinal = centraltela::textoData(mesAnterior);
    d.vencimento = PFini->text();
    d.competencia = PFfim->text();
    // The screen opened must go by agrupa, not by the number: unticking the box after a number was
    // reserved leaves numeroAgrupado filled.
    d.agrupa = CBAgrupa->isChecked() && NumeroFaturaAgrupada > 0;
    d.numeroAgrupado = NumeroFaturaAgrupada;
    d.atualizaCentral = [this] { AtualizaGrade(); };
    // With a final date of 20/05 and mesAnterior at 30/04, type "P" covers 01/04 to 30/04, type
    // "D" without account control 01/01/2000 to 20/05, and all other cases 01/01/2000 to 30/04.
    if (l->tipo == QLatin1String("P")) {
        d.periodoInicial = centraltela::textoData(QDate(mesAnterior.year(), mesAnterior.month(), 1));
    } else if (l->tipo == QLatin1String("D") && !m_transConta) {
        d.periodoFinal = centraltela::textoData(fim);
    } else if (l->tipo == QLatin1String("D")) {
        // The statement comes up before the reimbursement screen, for the user to consult; nothing
        // from it enters d, and billing goes on even when it cannot be shown.
        extratoAntesDoReembolso(*l);
        const Currency aberto = l->valorSaldoFaturaDebiteAberto;
        d.faturaPorSaldo = true;
        // Open expense invoices already claim part of the balance: 1.000,00 with 300,00 open
        // leaves 700,00 available, and the notice below quotes the 300,00.
        d.saldoDisponivel = l->valorSaldoDebite - aberto;
        d.valorFaturasAbertas = aberto;
        d.contaSaldo = l->conta;
        d.moeda = l->moeda;
        // With nothing open the notice keeps its default. Otherwise its language follows the
        // client's, not the user's.
        if (aberto > Currency()) {
            const QString valor = core::FormataValor(7, 2, aberto.toDouble());
            d.avisoFaturasAbertas = dados::clienteIngles(m_db, l->cliente)
                                        ? s("There are open Expenses invoices in the total amount of :") + valor
                                        : s("Existem faturas de despesas em aberto no total de :") + valor;
        }
    }
    AbreTelaCentral(this, TelaDoTipoCentral(l->tipo), d);
}

// Shows the account statement of one month for the row's client. It returns quietly when the user
// lacks the permission or the screen cannot be created, so the caller carries on either way.
void TfrmCentralFaturamento::extratoAntesDoReembolso(const dados::LinhaCentralFat& l)
{
    if (!ui_common::acessoPermitido(QString::fromLatin1(core::access::ExtratoContas), true)) return;
    ui_common::TelaExtratoCentral* extrato = nullptr;
    QWidget* w = ui_common::createScreenWith(s("TRel_ban"), this, extrato, ui_common::entradaCentral());
    if (!w) return;
    const QDate ate = UltimoDiaMesAnterior(QDate::fromString(edtDataF->text(), s("dd/MM/yyyy")));
    // The period is the whole month that ends at ate, whatever the initial date on the page: 30/04
    // gives 01/04 to 30/04. Account and unit come from the filters, the client from the row.
    extrato->iniciaExtratoCentral(Econta->text().trimmed(), QDate(ate.year(), ate.month(), 1), ate, l.cliente,
                                  DblUnidade->currentData().toString(), QString());
    // Where the installation restricts it, the statement's account picker
    // offers the client's accounts (all of them when the client has none).
    QStringList contas;
    for (const dados::ContaBanco& c : dados::contasCliente(m_db, l.cliente, {})) contas << c.codigo;
    // Set before the statement opens and cleared after it closes, because the list is held outside
    // this screen and would go on limiting account pickers opened later.
    ui_common::DefineBancosPermitidosCentral(contas);
    ui_common::showModal(w);
    ui_common::DefineBancosPermitidosCentral({});
}

} // namespace lavrix::billing
