/*
 * Builds a two-column search form and turns its contents into a FiltroRegistroDebites; the search
 * itself is run elsewhere. The constructor creates the widgets, sets the neutral choices and
 * connects the pickers and the date switches. After that the preenche methods load the combo
 * boxes, the define methods preset single criteria, and filtro() takes a snapshot on demand.
 * Several combos carry meaning by position or by item data, so the code that fills them and
 * filtro() must change together. Optional fields count in the filter only while they are shown.
 */
#include "expenses/screens/painelpesquisadebite.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/routines/numeros.h"
#include "ui_common/camposfiltro.h"
#include "ui_common/seletores.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QToolButton>

namespace lavrix::expenses {

using ::lavrix::text::s;

namespace {

// A row of radio buttons of one choice.
QWidget* escolhaPesquisaDebite(QWidget* pai, std::initializer_list<std::pair<QRadioButton**, const char*>> opcoes,
                               std::initializer_list<const char*> nomes)
{
    // The two lists are walked in step, the buttons written through the pointers in opcoes and the
    // object names taken from nomes, so nomes needs at least as many entries as opcoes.
    auto* w = new QWidget(pai);
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    // Each row gets a group of its own, owned by the row, so a choice under "Pago" leaves the one
    // under "GED" alone.
    auto* grupo = new QButtonGroup(w);
    auto nome = nomes.begin();
    for (const auto& o : opcoes) {
        *o.first = new QRadioButton(s(o.second), w);
        (*o.first)->setObjectName(s(*nome++));
        grupo->addButton(*o.first);
        h->addWidget(*o.first);
    }
    h->addStretch();
    return w;
}

// Number fields take digits only.
void soDigitosPesquisaDebite(QLineEdit* e)
{
    // The pattern also matches empty text, so the field can be cleared. It sets no length limit,
    // and a validator checks typing, not setText. The field owns it as parent.
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(s("[0-9]*")), e));
}

// A lookup's chosen code; empty for the empty first item.
QString codigoPesquisaDebite(const QComboBox* c) { return c->currentIndex() < 0 ? QString() : c->currentData().toString().trimmed(); }

// The codigo ends up as the combo's item data, which is what findData searches and currentData
// returns.
struct ItemPesquisaDebite {
    QString codigo;
    QString descricao;
};

// The rows of one of the data module's cached lists.
QList<ItemPesquisaDebite> itensCachePesquisaDebite(const char* lista, const char* codigo, const char* descricao)
{
    QList<ItemPesquisaDebite> l;
    const db::RecordSet* rs = core::datamGer().lookup(s(lista));
    // A cached list that is missing or not open yields no rows, so its combo simply has nothing to
    // offer.
    if (!rs || !rs->isActive()) return l;
    // Codes are trimmed here, as they are again in codigoPesquisaDebite, so that padding does not
    // get into comparisons; descriptions stay as stored.
    for (int i = 0; i < rs->recordCount(); ++i)
        l << ItemPesquisaDebite{rs->valueAt(i, s(codigo)).toString().trimmed(), rs->valueAt(i, s(descricao)).toString()};
    return l;
}

// Blank text means no criterion at all, which is different from a typed zero: "0,00" still goes to
// TextoParaMoeda.
std::optional<Currency> valorPesquisaDebite(const QLineEdit* e)
{
    if (e->text().trimmed().isEmpty()) return std::nullopt;
    return core::TextoParaMoeda(e->text());
}

} // namespace

PainelPesquisaDebite::PainelPesquisaDebite(QWidget* parent) : QWidget(parent)
{
    setObjectName(s("tbsPesquisa"));
    auto* g = new QGridLayout(this);
    // The next free cell pair of the grid; poe captures both by reference and moves them on, and
    // the button row further down starts from where they end.
    int linha = 0, coluna = 0;
    // Puts a label and its widget in the next cell pair and wraps after two: the first call fills
    // grid columns 0 and 1 of row 0, the second columns 2 and 3, the third starts row 1. The call
    // order is therefore the screen order. Passing label keeps the pointer for captions that are
    // renamed or hidden later.
    const auto poe = [&](const QString& rotulo, QWidget* w, QLabel** label = nullptr) {
        auto* l = new QLabel(rotulo, this);
        if (label) *label = l;
        g->addWidget(l, linha, coluna * 2);
        g->addWidget(w, linha, coluna * 2 + 1);
        if (++coluna == 2) {
            coluna = 0;
            ++linha;
        }
    };
    const auto campo = [this](const char* nome) {
        auto* e = new QLineEdit(this);
        e->setObjectName(s(nome));
        return e;
    };
    const auto botao = [this](const char* nome, const char* texto) {
        auto* b = new QToolButton(this);
        b->setObjectName(s(nome));
        b->setText(s(texto));
        return b;
    };
    // The first widget takes the spare width and the others keep their natural size, so put the
    // text field or list first and its buttons after it.
    const auto linhaCom = [this](std::initializer_list<QWidget*> ws) {
        auto* w = new QWidget(this);
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        for (QWidget* x : ws) h->addWidget(x, x == *ws.begin() ? 1 : 0);
        return w;
    };

    cbListarPor = new QComboBox(this);
    cbListarPor->setObjectName(s("indiceB"));
    // filtro() casts the position of the chosen entry to OrdemDebites, so this order has to follow
    // that enum; "Tipo de Serviço", for instance, is 4.
    cbListarPor->addItems({s("Numero"), s("Advogado"), s("Cliente"), s("Data"), s("Tipo de Serviço"), s("Cliente/Tipo"),
                           s("C. Identif")});
    poe(s("Listar por:"), cbListarPor);
    edtNumero = campo("edtNumero");
    soDigitosPesquisaDebite(edtNumero);
    poe(s("Número"), edtNumero);
    cbStatus = new QComboBox(this);
    cbStatus->setObjectName(s("cbStatus"));
    poe(s("Status"), cbStatus);
    edtDepende = campo("edtDepende");
    poe(s("Depende do adiantamento"), edtDepende);
    cbAdvogado = ui_common::listaFiltro(this, "cbAdvogadoPesquisa");
    poe(s("Advogado"), cbAdvogado);
    cbAdvServ = ui_common::listaFiltro(this, "cbAdvServPesquisa");
    poe(s("Advogado  (se diferente do a creditar)"), cbAdvServ);
    edtCliente = campo("edtClientePesquisa");
    spCliente = new QToolButton(this);
    spCliente->setObjectName(s("spClientePesquisa"));
    spCliente->setText(s("..."));
    cbFiltroCliente = new QComboBox(this);
    cbFiltroCliente->setObjectName(s("Cb_Filtro_Cliente"));
    // Position 1, "Igual", is what both filtro() and escolheConta() test for an exact match.
    cbFiltroCliente->addItems({s("Inicia com"), s("Igual")});
    poe(s("Cliente"), linhaCom({edtCliente, spCliente, cbFiltroCliente}), &lblCliente);
    edtConta = campo("edtContaPesquisa");
    spConta = botao("spContaPesquisa", "...");
    btnLimpaConta = botao("btnLimpaContaPesquisa", "X");
    poe(s("Conta identificadora"), linhaCom({edtConta, spConta, btnLimpaConta}), &lblConta);
    cbTipoDeb = ui_common::listaFiltro(this, "cbTipoDebPesquisa");
    chkTipoEspecifico = new QCheckBox(s("Usar tipo de Debite específico"), this);
    chkTipoEspecifico->setObjectName(s("cmbDebiteEspecifico"));
    poe(s("Tipo de debites"), linhaCom({cbTipoDeb, chkTipoEspecifico}), &lblTipoDeb);
    poe(s("Tipo"), escolhaPesquisaDebite(this, {{&rbTipoDebite, "Debite"}, {&rbTipoAdiantamento, "Adiantamento"}, {&rbTipoTodos, "Todos"}},
                                         {"rbTipoDebite", "rbTipoAdiantamento", "rbTipoTodos"}));
    edtDescricao = campo("edtDescricaoPesquisa");
    poe(s("Descrição que contenha..."), edtDescricao);
    edtPastas = campo("edtPastas");
    spPastas = botao("spPastasPesquisa", "...");
    poe(s("Pasta / processo"), linhaCom({edtPastas, spPastas}));
    cbSolicitante = new QComboBox(this);
    cbSolicitante->setObjectName(s("cmbSolicitante"));
    poe(s("Solicitante"), cbSolicitante);
    cbUnidade = ui_common::listaFiltro(this, "cbUnidadePesquisa");
    poe(s("Unidade"), cbUnidade);
    edtSetor = campo("edtSetorPesquisa");
    spSetor = botao("spSetorPesquisa", "...");
    poe(s("Setor de custo"), linhaCom({edtSetor, spSetor}));
    edtFatura = campo("edtFaturaPesquisa");
    poe(s("Fatura"), edtFatura);
    edtValor = campo("edtValorPesquisa");
    poe(s("Valor"), edtValor);
    edtValorCliente = campo("edtValorClientePesquisa");
    poe(s("Valor cliente"), edtValorCliente, &lblValorCliente);
    edtNumeroOS = campo("eNumeroOS");
    soDigitosPesquisaDebite(edtNumeroOS);
    poe(s("Número OS"), edtNumeroOS);

    auto* periodo = new QWidget(this);
    auto* hp = new QHBoxLayout(periodo);
    hp->setContentsMargins(0, 0, 0, 0);
    chkUsarDatas = new QCheckBox(s("Usar Datas"), periodo);
    chkUsarDatas->setObjectName(s("chkUsarDatas"));
    dtInicial = new QDateEdit(periodo);
    dtInicial->setObjectName(s("dtInicial"));
    dtFinal = new QDateEdit(periodo);
    dtFinal->setObjectName(s("dtFinal"));
    for (QDateEdit* d : {dtInicial, dtFinal}) {
        d->setDisplayFormat(s("dd/MM/yyyy"));
        d->setCalendarPopup(true);
    }
    hp->addWidget(chkUsarDatas);
    hp->addWidget(new QLabel(s("Início"), periodo));
    hp->addWidget(dtInicial);
    hp->addWidget(new QLabel(s("Fim"), periodo));
    hp->addWidget(dtFinal);
    hp->addStretch();
    poe(s("Período"), periodo);
    auto* baixa = new QWidget(this);
    auto* hb = new QHBoxLayout(baixa);
    hb->setContentsMargins(0, 0, 0, 0);
    chkUsarDatasBaixa = new QCheckBox(s("Usar Datas de Baixa"), baixa);
    chkUsarDatasBaixa->setObjectName(s("Chk_Pesquisa_DtBaixa"));
    dtBaixaInicial = new QDateEdit(baixa);
    dtBaixaInicial->setObjectName(s("dtBaixaInicial"));
    dtBaixaFinal = new QDateEdit(baixa);
    dtBaixaFinal->setObjectName(s("dtBaixaFinal"));
    hb->addWidget(chkUsarDatasBaixa);
    // Today is preset so that ticking the box gives a usable period at once. The edits are
    // disabled by hand because the box starts unticked and its handler runs only on a change.
    for (QDateEdit* d : {dtBaixaInicial, dtBaixaFinal}) {
        d->setDisplayFormat(s("dd/MM/yyyy"));
        d->setCalendarPopup(true);
        d->setDate(QDate::currentDate());
        d->setEnabled(false);
        hb->addWidget(d);
    }
    hb->addStretch();
    poe(QString(), baixa);
    cbGrupoEconomico = ui_common::listaFiltro(this, "dblGrupoEconomico");
    poe(s("Grupo Econômico"), cbGrupoEconomico);
    cbGrupoFinanceiro = ui_common::listaFiltro(this, "dblGrupoFinPesq");
    poe(s("Grupo Financeiro"), cbGrupoFinanceiro);
    cbEmpreendimento = ui_common::listaFiltro(this, "dblEmpPesq");
    poe(s("Empreendimento"), cbEmpreendimento, &lblEmpreendimento);
    // "Filtros de Pagamento".
    edtTipoDocPag = campo("dbedtTipo");
    edtNumDocPag = campo("edtNumDoc");
    edtDataPag = campo("edtDataPag");
    edtDataPag2 = campo("edtDataPag2");
    // Masked line edits can stay blank, which a date edit cannot, so these two dates need no check
    // box to switch them off.
    for (QLineEdit* d : {edtDataPag, edtDataPag2}) d->setInputMask(s("99/99/9999;_"));
    edtBancoPag = campo("dbedtBanco");
    auto* pagamento = new QWidget(this);
    auto* hpg = new QHBoxLayout(pagamento);
    hpg->setContentsMargins(0, 0, 0, 0);
    for (const auto& [rotulo, w] : std::initializer_list<std::pair<const char*, QLineEdit*>>{
             {"Tipo doc.:", edtTipoDocPag}, {"Núm. doc.:", edtNumDocPag}, {"De:", edtDataPag}, {"a", edtDataPag2}, {"Banco:", edtBancoPag}}) {
        hpg->addWidget(new QLabel(s(rotulo), pagamento));
        hpg->addWidget(w);
    }
    poe(s("Filtros de Pagamento"), pagamento);
    poe(s("Pago"), escolhaPesquisaDebite(this, {{&rbPagos, "Debites pagos"}, {&rbNaoPagos, "Debites não pagos"}, {&rbPagoTodos, "Todos"}},
                                         {"rbPagos", "rbNaoPagos", "rbPagoTodos"}));
    poe(s("GED"), escolhaPesquisaDebite(this, {{&rbComGED, "Debites com GED"}, {&rbSemGED, "Debites sem GED"}, {&rbGEDTodos, "Todos"}},
                                        {"rbComGED", "rbSemGED", "rbGEDTodos"}));
    chkGridSimplificado = new QCheckBox(s("Grid simplificado"), this);
    chkGridSimplificado->setObjectName(s("Chq_Pesquisa_Rapida"));
    btnAjudaGrid = new QToolButton(this);
    btnAjudaGrid->setObjectName(s("btnAjudaGrid"));
    btnAjudaGrid->setText(s("?"));
    poe(QString(), linhaCom({chkGridSimplificado, btnAjudaGrid}));
    // The optional filters last, so that hidden ones leave no hole.
    edtCPF = campo("Le_CPF");
    poe(s("CPF"), edtCPF, &lblCPF);
    cbMoeda = new QComboBox(this);
    cbMoeda->setObjectName(s("DBLookMoeda"));
    poe(s("Moeda"), cbMoeda, &lblMoeda);

    // After an odd number of fields the last row is half full, and the button must not land on it.
    // The 30 fields placed above leave coluna at 0 and linha already at 15, so nothing is added; a
    // 31st would make this step necessary.
    if (coluna) ++linha;
    BtProcura = new QPushButton(s("&Procurar"), this);
    BtProcura->setObjectName(s("BtProcura"));
    // In a dialog, an auto-default button can be pressed by Enter typed in a line edit; this one
    // waits for a click or its shortcut.
    BtProcura->setAutoDefault(false);
    lblRegistros = new QLabel(this);
    lblRegistros->setObjectName(s("lblRegistros"));
    g->addWidget(BtProcura, linha, 1);
    g->addWidget(lblRegistros, linha, 3);
    // The empty row below the button absorbs the spare height and keeps the fields together at the
    // top.
    g->setRowStretch(linha + 1, 1);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);

    for (QRadioButton* r : {rbTipoTodos, rbPagoTodos, rbGEDTodos}) r->setChecked(true);
    preencheStatus({});
    mostraFiltrosOpcionais(false, false, {});
    // editingFinished comes on Enter or on leaving the field, not on each keystroke, so
    // clienteSaiu sees a finished text. A setText by a picker does not raise it by itself.
    connect(edtCliente, &QLineEdit::editingFinished, this, &PainelPesquisaDebite::clienteSaiu);
    ui::conecta(btnAjudaGrid, &QToolButton::clicked, this, [] {
        ui::information(s("Ao ativar esta opção, a pesquisa será realizada de forma mais rápida, porém o grid perderá todas "
                          "suas funcionalidades como : \\r1 - Ordenação\\r2 - Filtros\\r3 - Personalização"));
    });
    // The pickers beside the criteria.
    ui::conecta(spCliente, &QToolButton::clicked, this, [this] {
        edtCliente->setText(ui_common::escolheCodigo(s("Iniciacli"), edtCliente->text().trimmed()));
    });
    ui::conecta(spSetor, &QToolButton::clicked, this, [this] {
        edtSetor->setText(ui_common::escolheCodigo(s("IniciaSet"), edtSetor->text().trimmed()));
    });
    ui::conecta(spPastas, &QToolButton::clicked, this, [this] {
        // The typed client goes along as the picker's argument. A blank answer leaves the folder
        // as it was.
        const QString pasta = ui_common::escolheCodigo(s("IniciaPasta"), edtPastas->text().trimmed(), edtCliente->text().trimmed());
        if (!pasta.trimmed().isEmpty()) edtPastas->setText(pasta.trimmed());
    });
    ui::conecta(spConta, &QToolButton::clicked, this, [this] { escolheConta(); });
    // The client is emptied too, since escolheConta can fill both texts in one pick.
    ui::conecta(btnLimpaConta, &QToolButton::clicked, this, [this] {
        edtCliente->clear();
        edtConta->clear();
    });
    // An enabled date edit always holds a date.
    ui::conecta(chkUsarDatas, &QCheckBox::toggled, this, [this](bool on) {
        dtInicial->setEnabled(on);
        dtFinal->setEnabled(on);
    });
    ui::conecta(chkUsarDatasBaixa, &QCheckBox::toggled, this, [this](bool on) {
        dtBaixaInicial->setEnabled(on);
        dtBaixaFinal->setEnabled(on);
    });
}

// The account of the typed client, or, with PesquisaContaIdentSemCliente,
// an account of any client, which fills both texts.
void PainelPesquisaDebite::escolheConta()
{
    // Without the parameter, the typed client is handed to the picker and only the account text is
    // replaced; a blank answer keeps the old one.
    if (!core::datamGer().LeParametroLogico(s("PesquisaContaIdentSemCliente"))) {
        const QString conta = ui_common::escolheCodigo(s("IniciaCon"), edtConta->text().trimmed(), edtCliente->text().trimmed());
        if (!conta.trimmed().isEmpty()) edtConta->setText(conta.trimmed());
        return;
    }
    ui_common::PedidoSeletor p;
    p.operacao = s("IniciaConSemCli");
    p.atual = edtConta->text().trimmed();
    p.argumento = edtCliente->text().trimmed();
    // No client means no comparison. Otherwise the match mode beside the client decides: "Igual"
    // gives "=", "Inicia com" gives "LIKE".
    p.comparacao = p.argumento.isEmpty() ? QString() : cbFiltroCliente->currentIndex() == 1 ? s("=") : s("LIKE");
    const std::optional<QString> r = ui_common::escolheCodigos(p);
    // The answer has the form client;account. A cancelled pick or one without the separator
    // changes neither text.
    if (!r || !r->contains(QLatin1Char(';'))) return;
    edtCliente->setText(r->section(QLatin1Char(';'), 0, 0));
    // Takes everything after the first separator, so "15;3;B" gives client "15" and account "3;B".
    edtConta->setText(r->section(QLatin1Char(';'), 1));
}

void PainelPesquisaDebite::preencheStatus(const QList<QPair<int, QString>>& visiveis)
{
    cbStatus->clear();
    for (const auto& v : visiveis) cbStatus->addItem(v.second, v.first);
    cbStatus->addItem(s("Todos"), -1);
}

void PainelPesquisaDebite::definePeriodo(const QDate& de, const QDate& ate)
{
    // Ticking the box enables both date edits through its toggled handler and makes filtro()
    // report the period as in use.
    chkUsarDatas->setChecked(true);
    dtInicial->setDate(de);
    dtFinal->setDate(ate);
}

void PainelPesquisaDebite::preencheSolicitantes(const QString& cliente, const QStringList& contatos)
{
    // A repeated call for the same client returns early, so the requester already chosen survives,
    // and a changed contatos is not taken over. An empty client is never treated as a repeat and
    // refills the list.
    if (!m_clienteSolicitantes.isEmpty() && m_clienteSolicitantes == cliente) return;
    m_clienteSolicitantes = cliente;
    cbSolicitante->clear();
    // filtro() depends on these positions: 0 is no criterion, 1 asks for expenses without a
    // requester, and from 2 on the entry's own text is the requester.
    cbSolicitante->addItem(QString());
    cbSolicitante->addItem(s("Debites sem solicitante"));
    cbSolicitante->addItems(contatos);
}

void PainelPesquisaDebite::definePago(PagoDebite p)
{
    (p == PagoDebite::Pagos ? rbPagos : p == PagoDebite::NaoPagos ? rbNaoPagos : rbPagoTodos)->setChecked(true);
}

// Label and field are switched together so that no lone caption remains, and filtro() skips a
// field hidden here. Each call also reloads the currencies behind a blank first entry, which
// resets the chosen one.
void PainelPesquisaDebite::mostraFiltrosOpcionais(bool cpf, bool moeda, const QStringList& moedas)
{
    lblCPF->setVisible(cpf);
    edtCPF->setVisible(cpf);
    lblMoeda->setVisible(moeda);
    cbMoeda->setVisible(moeda);
    cbMoeda->clear();
    cbMoeda->addItem(QString());
    cbMoeda->addItems(moedas);
}

// Only the captions change; these are three of the labels whose pointers poe kept for this
// purpose.
void PainelPesquisaDebite::aplicaLegendas(const QString& cliente, const QString& conta, const QString& tipo)
{
    lblCliente->setText(cliente);
    lblConta->setText(conta);
    lblTipoDeb->setText(tipo);
}

void PainelPesquisaDebite::preencheListas(const QList<AdvogadoDebite>& advogados, const QList<TipoDebite>& tipos,
                                          const QList<QPair<QString, QString>>& unidades)
{
    QList<ItemPesquisaDebite> l;
    // A lawyer without a name is listed by code, so the entry is not blank. The same rows serve
    // both lawyer combos.
    for (const AdvogadoDebite& a : advogados) l << ItemPesquisaDebite{a.codigo, a.nome.isEmpty() ? a.codigo : a.nome};
    ui_common::encheListaCodigos(cbAdvogado, l, false);
    ui_common::encheListaCodigos(cbAdvServ, l, false);
    l.clear();
    for (const TipoDebite& t : tipos) l << ItemPesquisaDebite{t.codigo, t.descricao};
    ui_common::encheListaCodigos(cbTipoDeb, l, true);
    l.clear();
    for (const auto& u : unidades) l << ItemPesquisaDebite{u.first, u.second};
    ui_common::encheListaCodigos(cbUnidade, l, true);
    // The last three lists come from the data module's cache rather than from the arguments, so
    // those lists must be open before this call; otherwise the combos get no rows.
    ui_common::encheListaCodigos(cbGrupoEconomico, itensCachePesquisaDebite("TGrupoCliente", "Codigo", "Descricao"), false);
    ui_common::encheListaCodigos(cbGrupoFinanceiro,
                                 itensCachePesquisaDebite("qryGrupoFin", "codigo_grupofinanceiro", "nome_grupofinanceiro"), false);
    ui_common::encheListaCodigos(cbEmpreendimento,
                                 itensCachePesquisaDebite("qryEmpreendimento", "codigo_empreendimento", "nome_empreendimento"), false);
}

// Selects the lawyer by code, and adds a code that is not listed as an entry of its own, so the
// filter can still search by it. With 10 entries and an unlisted "77", the new entry goes to
// position 10 and is selected. A blank code ends at entry 0. Call it after preencheListas, so that
// a listed lawyer is found under the name.
void PainelPesquisaDebite::defineAdvogado(const QString& codigo)
{
    int i = cbAdvogado->findData(codigo.trimmed());
    if (i < 0 && !codigo.trimmed().isEmpty()) {
        cbAdvogado->addItem(codigo.trimmed(), codigo.trimmed());
        i = cbAdvogado->count() - 1;
    }
    cbAdvogado->setCurrentIndex(qMax(0, i));
}

void PainelPesquisaDebite::defineContagem(int linhas) { lblRegistros->setText(QString::number(linhas) + s(" registro(s)")); }

FiltroRegistroDebites PainelPesquisaDebite::filtro() const
{
    // Reads the widgets as they stand and changes nothing; a default-constructed filter supplies
    // the values of the criteria skipped below.
    FiltroRegistroDebites f;
    // An index of -1, for no selection, is lifted to the first order.
    f.ordem = OrdemDebites(qMax(0, cbListarPor->currentIndex()));
    f.numero = edtNumero->text().trimmed();
    f.status = cbStatus->currentIndex() >= 0 ? cbStatus->currentData().toInt() : -1;
    f.depende = edtDepende->text().trimmed();
    f.advogado = codigoPesquisaDebite(cbAdvogado);
    f.advServ = codigoPesquisaDebite(cbAdvServ);
    f.cliente = edtCliente->text().trimmed();
    f.clienteIgual = cbFiltroCliente->currentIndex() == 1;
    f.conta = edtConta->text().trimmed();
    f.tipoDeb = codigoPesquisaDebite(cbTipoDeb);
    f.tipoEspecifico = chkTipoEspecifico->isChecked();
    f.tipo = rbTipoDebite->isChecked() ? s("D") : rbTipoAdiantamento->isChecked() ? s("A") : QString();
    f.descricao = edtDescricao->text().trimmed();
    f.pasta = edtPastas->text().trimmed();
    // Position 0 or no selection sets neither field, so the requester does not restrict the
    // search.
    if (cbSolicitante->currentIndex() == 1)
        f.semSolicitante = true;
    else if (cbSolicitante->currentIndex() > 1)
        f.solicitante = cbSolicitante->currentText();
    f.unidade = codigoPesquisaDebite(cbUnidade);
    f.setor = edtSetor->text().trimmed();
    f.fatura = edtFatura->text().trimmed();
    f.valor = valorPesquisaDebite(edtValor);
    // isVisibleTo asks whether the field would show if the panel did, so the criterion still
    // counts while the panel sits on a tab that is not in front. isVisible would drop it there.
    if (edtValorCliente->isVisibleTo(this)) f.valorCliente = valorPesquisaDebite(edtValorCliente);
    if (edtCPF->isVisibleTo(this)) f.cpf = edtCPF->text().trimmed();
    // toInt gives 0 for blank text and also for a number beyond the int range, such as 3000000000.
    f.numeroOS = edtNumeroOS->text().trimmed().toInt();
    if (cbMoeda->isVisibleTo(this)) f.moeda = cbMoeda->currentText().trimmed();
    f.pago = rbPagos->isChecked() ? PagoDebite::Pagos : rbNaoPagos->isChecked() ? PagoDebite::NaoPagos : PagoDebite::Todos;
    f.ged = rbComGED->isChecked() ? GedDebite::Com : rbSemGED->isChecked() ? GedDebite::Sem : GedDebite::Todos;
    // The edits hold dates even while disabled, so baixaDe and baixaAte are filled in either way
    // and apply only when this flag is true.
    f.usarDatasBaixa = chkUsarDatasBaixa->isChecked();
    f.baixaDe = dtBaixaInicial->date();
    f.baixaAte = dtBaixaFinal->date();
    f.grupoEconomico = codigoPesquisaDebite(cbGrupoEconomico);
    f.grupoFinanceiro = codigoPesquisaDebite(cbGrupoFinanceiro);
    f.empreendimento = codigoPesquisaDebite(cbEmpreendimento);
    f.tipoDocPag = edtTipoDocPag->text().trimmed();
    f.numDocPag = edtNumDocPag->text().trimmed();
    f.banco = edtBancoPag->text().trimmed();
    // A blank field reads as two slashes and parses to an invalid date. The two ends are read
    // separately, so one can be valid without the other.
    f.pagDe = QDate::fromString(edtDataPag->text(), s("dd/MM/yyyy"));
    f.pagAte = QDate::fromString(edtDataPag2->text(), s("dd/MM/yyyy"));
    // As with the settlement dates, de and ate have values in any case, and this flag tells
    // whether they were asked for.
    f.usarDatas = chkUsarDatas->isChecked();
    f.de = dtInicial->date();
    f.ate = dtFinal->date();
    return f;
}

} // namespace lavrix::expenses
