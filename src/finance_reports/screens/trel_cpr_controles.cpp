// The controls of TRel_CPR: the filter panel, the options panel and the
// bottom panel with the buttons, and the reactions between them.
#include "finance_reports/data/listasfiltro.h"
#include "finance_reports/rules/condicoesfinanceiras.h"
#include "finance_reports/screens/trel_cpr.h"

#include "core/session.h"
#include "platform/ui/handlerguard.h"
#include "ui_common/decoracao.h"
#include "ui_common/filtrosrelatorio.h"
#include "ui_common/screenregistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace lavrix::finance_reports {

namespace {

QString u8(const char* t) { return QString::fromUtf8(t); }

// Makes Enter move to the next control. It is installed as an event filter on the line edits,
// combo boxes and check boxes, and sees their key presses before they do.
class EnterProximoCPR : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(e)->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter) {
                if (auto* w = qobject_cast<QWidget*>(o)) w->nextInFocusChain()->setFocus();
                // Returning true swallows the key, so neither the control nor its parents see it;
                // otherwise Enter could also press a default button of the dialog.
                return true;
            }
        }
        return false;
    }
};

// Sets the object name and hands the same pointer back with its own type, so a widget can be
// created, named and stored in one expression. The names matter: conectaReacoes finds buttons by
// them, the maps use them as keys and saved filters are restored by them.
template <class W>
W* nomeado(W* w, const char* nome)
{
    w->setObjectName(QString::fromLatin1(nome));
    return w;
}

QLineEdit* dataEdit(const char* nome)
{
    auto* e = nomeado(new QLineEdit, nome);
    // With this mask, text() leaves out the blank positions but keeps the separators, so an
    // untouched date reads back as "//" and not as an empty string. Test for a valid date, not for
    // empty text.
    e->setInputMask(QStringLiteral("99/99/9999;_"));
    e->setText(QStringLiteral("  /  /    "));
    e->setProperty("tag", ui_common::TagData);
    e->setMaximumWidth(100);
    return e;
}

QComboBox* itens(const char* nome, const QStringList& lista)
{
    auto* c = nomeado(new QComboBox, nome);
    c->addItems(lista);
    return c;
}

QToolButton* botao(const char* nome, const char* texto)
{
    auto* b = nomeado(new QToolButton, nome);
    b->setText(QString::fromUtf8(texto));
    return b;
}

// Refills a combo box from key and text pairs: the text is shown and the key goes into the item
// data. Entry 0 is a blank one with an empty key, meaning no choice, and the clear buttons rely on
// it being at index 0.
void encheLookup(QComboBox* c, const ListaChaves& l)
{
    c->clear();
    c->addItem(QString(), QString());
    for (const auto& [chave, texto] : l) c->addItem(texto, chave);
}

} // namespace

// The order matters. The panels come first because preencheListas uses the combo boxes they
// create, and conectaReacoes looks up buttons, edits and checks by name. Those lookups also need
// the panels to be children of this screen, which happens when they join the layout installed on
// it.
void TRel_CPR::monta()
{
    auto* raiz = new QVBoxLayout(this);
    auto* corpo = new QHBoxLayout;
    corpo->addWidget(montaFiltros(), 3);
    corpo->addWidget(montaOpcoes(), 2);
    raiz->addLayout(corpo);
    raiz->addWidget(montaRodape());
    preencheListas();
    conectaReacoes();
    auto* enter = new EnterProximoCPR(this);
    // Covers the controls that exist at this moment; one created later needs the filter installed
    // separately. The filter object is a child of the screen and is destroyed with it.
    for (QWidget* w : findChildren<QWidget*>())
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QCheckBox*>(w)) w->installEventFilter(enter);
}

QWidget* TRel_CPR::montaFiltros()
{
    auto* g = new QGroupBox;
    g->setObjectName(QStringLiteral("PanelFiltros"));
    auto* l = new QGridLayout(g);
    int linha = 0;
    // Lays out one row: caption, main control and up to two extras in columns 0 to 3, then moves
    // linha on. Rows placed without it have to advance linha themselves, or the next row lands on
    // top of them.
    auto rotulo = [&](const char* texto, QWidget* w, QWidget* extra = nullptr, QWidget* extra2 = nullptr) {
        auto* r = new QLabel(u8(texto));
        r->setBuddy(w);
        l->addWidget(r, linha, 0);
        l->addWidget(w, linha, 1);
        if (extra) l->addWidget(extra, linha, 2);
        if (extra2) l->addWidget(extra2, linha, 3);
        ++linha;
    };
    // Creates an edit and registers it in m_edits under its object name, which is how
    // conectaReacoes gets at it later, since these edits have no member of their own.
    auto edit = [&](const char* nome) {
        auto* e = nomeado(new QLineEdit, nome);
        m_edits.insert(e->objectName(), e);
        return e;
    };
    // Same scheme for combo boxes, with m_lookups as the register. They start empty here and are
    // filled from the database in preencheListas.
    auto lookup = [&](const char* nome) {
        auto* c = nomeado(new QComboBox, nome);
        m_lookups.insert(c->objectName(), c);
        return c;
    };
    DataI = dataEdit("DataI");
    DataF = dataEdit("DataF");
    auto* datas = new QWidget;
    auto* ld = new QHBoxLayout(datas);
    ld->setContentsMargins(0, 0, 0, 0);
    ld->addWidget(new QLabel(u8("Inicio")));
    ld->addWidget(DataI);
    ld->addWidget(new QLabel(u8("Fim")));
    ld->addWidget(DataF);
    rotulo("Datas : ", datas);
    dataUse = itens("dataUse", {});
    rotulo("Usar data de : ", dataUse);
    tipobox = itens("tipobox", {u8("Todos"), u8("Debitos"), u8("Creditos")});
    rotulo("Tipo", tipobox);
    Custobox = itens("Custobox", {u8("Todos"), u8("Fixo"), u8("Variável")});
    rotulo("Custo", Custobox);
    StatusBox = itens("StatusBox", itensStatusBox());
    rotulo("Status", StatusBox);
    Lbl_SubStatus = nomeado(new QLabel(u8("Substatus")), "Lbl_SubStatus");
    DBLookupSubStatus = lookup("DBLookupSubStatus");
    SB_LimparSubStatus = botao("SB_LimparSubStatus", "X");
    // This row is placed by hand because its caption is kept in a member, which rotulo does not
    // offer. linha advances in the last of the three calls, so all three share one row.
    l->addWidget(Lbl_SubStatus, linha, 0);
    l->addWidget(DBLookupSubStatus, linha, 1);
    l->addWidget(SB_LimparSubStatus, linha++, 2);
    OrdemBox = itens("OrdemBox", {});
    rotulo("Ordem", OrdemBox);
    Cb_Filtro_Cliente = itens("Cb_Filtro_Cliente", {u8("Inicia com"), u8("Igual")});
    rotulo("Cliente / Fornecedor", edit("Editcli"), Cb_Filtro_Cliente);
    auto* cli = new QWidget;
    auto* lc = new QHBoxLayout(cli);
    lc->setContentsMargins(0, 0, 0, 0);
    // The first entry spells out std::pair because the element type of the list is deduced from
    // it; the other entries are plain braces and could not be deduced alone.
    for (auto [n, t] : {std::pair{"procbuton", "Cli"}, {"SpeedButton5", "For"}, {"SpeedButton12", "X"}, {"SpeedButton20", "Clientes..."},
                        {"SpeedButton21", "Fornecedores..."}})
        lc->addWidget(botao(n, t));
    // The button strip has no caption, so it starts in column 1 and spans three columns, sitting
    // below the customer edit and its extras.
    l->addWidget(cli, linha++, 1, 1, 3);
    rotulo("Excluir Fornecedor:", edit("Edit3"), botao("SpeedButton11", "..."));
    rotulo("Conta Cliente", edit("Edit11"), botao("SpeedButton6", "..."));
    rotulo("Estado", edit("EditEst"));
    rotulo("Tipo Lançamento", edit("EditLan"), botao("SpeedButton4", "..."), botao("SpeedButton19", "Tipos..."));
    rotulo("Excluir Tipo Lançamento", edit("Edit2"), botao("SpeedButton7", "..."));
    rotulo("Centro de Custo", edit("EditCusto"), botao("SpeedButton3", "..."));
    rotulo("Banco", edit("EditBan"), botao("SpeedButton2", "..."));
    rotulo("Banco 2", edit("Edit1"), botao("SpeedButton1", "..."));
    EditDoc = lookup("EditDoc");
    rotulo("Tipo de Documento", EditDoc, botao("SpeedButton8", "X"));
    excludoc = lookup("excludoc");
    rotulo("Excluir Docum.", excludoc);
    DBLookupComboBox1 = lookup("DBLookupComboBox1");
    rotulo("Grupo Economico", DBLookupComboBox1, botao("SpeedButton13", "X"));
    DBLookupComboBox6 = lookup("DBLookupComboBox6");
    rotulo("Grupo financeiro", DBLookupComboBox6, botao("SpeedButton18", "X"));
    dblEmpPesq = lookup("dblEmpPesq");
    Label77 = nomeado(new QLabel(u8("Empreendimento")), "Label77");
    l->addWidget(Label77, linha, 0);
    l->addWidget(dblEmpPesq, linha, 1);
    l->addWidget(botao("SpeedButton15", "X"), linha++, 2);
    DblUnidade = lookup("DblUnidade");
    splUnidade = botao("splUnidade", "X");
    rotulo("Unidade", DblUnidade, splUnidade);
    Label20 = nomeado(new QLabel(u8("Processo")), "Label20");
    // Edit4 and edtObs below are held as members and not entered in m_edits, so a lookup there by
    // their names finds nothing.
    Edit4 = nomeado(new QLineEdit, "Edit4");
    l->addWidget(Label20, linha, 0);
    l->addWidget(Edit4, linha++, 1);
    lblObs = nomeado(new QLabel(u8("Observação que contenha:")), "lblObs");
    edtObs = nomeado(new QLineEdit, "edtObs");
    l->addWidget(lblObs, linha, 0);
    l->addWidget(edtObs, linha++, 1);
    return g;
}

QWidget* TRel_CPR::montaOpcoes()
{
    auto* g = new QGroupBox;
    g->setObjectName(QStringLiteral("PanelOpcoes"));
    auto* l = new QGridLayout(g);
    int linha = 0;
    // Two-column counterpart of the caption helper in montaFiltros: caption in column 0, control
    // in column 1, then the next row.
    auto par = [&](const char* texto, QWidget* w) {
        auto* r = new QLabel(u8(texto));
        r->setBuddy(w);
        l->addWidget(r, linha, 0);
        l->addWidget(w, linha++, 1);
    };
    localgroup = itens("localgroup", {u8("Matriz"), u8("Filial"), u8("Todos")});
    par("Local  ", localgroup);
    nacionalgroup = itens("nacionalgroup", {u8("Locais"), u8("Internacionais"), u8("Todos")});
    par("Clientes", nacionalgroup);
    detalhes = itens("detalhes", {u8("Sem"), u8("Com")});
    par("Detalhes", detalhes);
    Subgroup = itens("Subgroup", {u8("Sem"), u8("Com")});
    par("Sub Totais", Subgroup);
    // Creates a check box across both columns and registers it in m_checks by name. It returns the
    // box so that the caller can adjust it further, as is done for cbMostraDesconto.
    auto check = [&](const char* nome, const char* texto) {
        auto* c = nomeado(new QCheckBox(u8(texto)), nome);
        m_checks.insert(c->objectName(), c);
        l->addWidget(c, linha++, 0, 1, 2, Qt::AlignLeft);
        return c;
    };
    check("Checkirrf", "Mostrar Valores sem Retenções");
    check("cbRateio", "Usar rateio");
    check("cbConsolidado", "CONSOLIDADO");
    check("cbDescricaoSetor", "Imprimir descrição do Setor de Custo");
    check("cbBaixaParcial", "Imprimir Baixas Parciais do Período");
    check("cbNaoMostraDesconto", "Não exibir Desconto no Valor Atual");
    // Hidden explicitly, so showing the screen does not bring it up. It still sits in m_checks and
    // has its reaction connected, so it works as soon as something makes it visible.
    check("cbMostraDesconto", "Exibe valores calculados e descontos")->setVisible(false);
    chbValores = nomeado(new QCheckBox(u8("Converte Valores em Reais")), "chbValores");
    l->addWidget(chbValores, linha++, 0, 1, 2, Qt::AlignLeft);
    lblDataCotacao = nomeado(new QLabel(u8("Data da cotação")), "lblDataCotacao");
    edtDataCotacao = dataEdit("edtDataCotacao");
    l->addWidget(lblDataCotacao, linha, 0);
    l->addWidget(edtDataCotacao, linha++, 1);
    p_conversao_moeda = nomeado(new QGroupBox, "p_conversao_moeda");
    auto* lm = new QGridLayout(p_conversao_moeda);
    DBLookMoeda = nomeado(new QComboBox, "DBLookMoeda");
    DBLookMoedaFiltro = nomeado(new QComboBox, "DBLookMoedaFiltro");
    // Both currency boxes are members and also go into m_lookups by hand, because the helper that
    // registers lookups is local to montaFiltros.
    m_lookups.insert(DBLookMoeda->objectName(), DBLookMoeda);
    m_lookups.insert(DBLookMoedaFiltro->objectName(), DBLookMoedaFiltro);
    lm->addWidget(new QLabel(u8("Converter para moeda : ")), 0, 0);
    lm->addWidget(DBLookMoeda, 0, 1);
    lm->addWidget(botao("SB_LimpaMoeda", "X"), 0, 2);
    lm->addWidget(new QLabel(u8("Moeda : ")), 1, 0);
    lm->addWidget(DBLookMoedaFiltro, 1, 1);
    lm->addWidget(botao("SB_LimpaMoedaFiltro", "X"), 1, 2);
    l->addWidget(p_conversao_moeda, linha++, 0, 1, 2);
    rgTipoCotacao = itens("rgTipoCotacao", {u8("Mais atual"), u8("Da data da baixa")});
    par("Usar cotação: ", rgTipoCotacao);
    check("chkBoxFrenteVerso", "Imprime frente - verso?");
    check("cbExcel", "Exportar o relatório para Excel");
    lbltitulo = nomeado(new QLabel(u8("Título do relatório")), "lbltitulo");
    edtTitulo = nomeado(new QLineEdit, "edtTitulo");
    l->addWidget(lbltitulo, linha, 0);
    l->addWidget(edtTitulo, linha++, 1);
    // linha is now the first free row. Giving it the stretch lets it take the spare height, which
    // keeps the options packed at the top.
    l->setRowStretch(linha, 1);
    return g;
}

QWidget* TRel_CPR::montaRodape()
{
    auto* p = new QWidget;
    p->setObjectName(QStringLiteral("Panel3"));
    auto* l = new QVBoxLayout(p);
    pnlFiltro = nomeado(new QGroupBox, "pnlFiltro");
    auto* lf = new QHBoxLayout(pnlFiltro);
    // The buttons get names but no action here; conectaReacoes finds them by those names, so a
    // rename has to be made in both places.
    for (auto [n, t] : {std::pair{"btnSalvaFiltro", "Salvar filtro"}, {"btnLimpaFiltro", "Limpar filtro"},
                        {"btnSelecionarFiltro", "Selecionar filtro"}, {"btnRemoverFiltro", "Remover filtro"}}) {
        auto* b = nomeado(new QPushButton(u8(t)), n);
        lf->addWidget(b);
    }
    lblPesquisa = nomeado(new QLabel, "lblPesquisa");
    // The stretch gives this label the rest of the row. It stays blank until Busca writes the name
    // of the restored filter into it.
    lf->addWidget(lblPesquisa, 1);
    l->addWidget(pnlFiltro);
    auto* lb = new QHBoxLayout;
    rdbRetrato = nomeado(new QRadioButton(u8("Retrato")), "rdbRetrato");
    rdbPaisagem = nomeado(new QRadioButton(u8("Paisagem")), "rdbPaisagem");
    lb->addWidget(rdbRetrato);
    lb->addWidget(rdbPaisagem);
    lb->addStretch(1);
    for (auto [n, t] : {std::pair{"BitBtn4", "&Preview"}, {"BitBtn1", "&Imprime"}, {"BitBtn3", "&Configura"}, {"BitBtn2", "&Cancela"}}) {
        auto* b = nomeado(new QPushButton(u8(t)), n);
        // Push buttons in a dialog are auto-default unless told otherwise, and Enter could then
        // click them. This turns that off for the four action buttons.
        b->setAutoDefault(false);
        lb->addWidget(b);
        // n is a plain char pointer, so comparing it with a literal directly would compare
        // addresses. BitBtn1 is the one button of this row that is kept as a member.
        if (QLatin1String(n) == QLatin1String("BitBtn1")) BitBtn1 = b;
    }
    l->addLayout(lb);
    return p;
}

void TRel_CPR::preencheListas()
{
    db::Database& db = core::database();
    encheLookup(DBLookupComboBox1, LeGruposCliente(db));
    encheLookup(DBLookupComboBox6, LeGruposFinanceiros(db));
    encheLookup(dblEmpPesq, LeEmpreendimentos(db));
    encheLookup(DblUnidade, LeUnidades(db));
    encheLookup(DBLookupSubStatus, LeSubStatus(db));
    // Currencies, like the document types below, are read once and put into two combo boxes, which
    // saves a second query and gives both the same entries in the same order.
    const ListaChaves moedas = LeMoedas(db);
    encheLookup(DBLookMoeda, moedas);
    encheLookup(DBLookMoedaFiltro, moedas);
    const ListaChaves docs = LeTiposDocumento(db);
    encheLookup(EditDoc, docs);
    encheLookup(excludoc, docs);
}

void TRel_CPR::conectaReacoes()
{
    // Finds a button by object name and connects its click. QAbstractButton covers both the push
    // buttons and the tool buttons. An unknown name is skipped without an error, so a mistyped one
    // shows up as a button that does nothing.
    auto clique = [this](const char* nome, auto acao) {
        if (auto* b = findChild<QAbstractButton*>(QString::fromLatin1(nome))) ui::conecta(b, &QAbstractButton::clicked, this, acao);
    };
    // Looks up an edit when the click happens, not when the connection is made. It yields null for
    // a name that montaFiltros did not register.
    auto e = [this](const char* n) { return m_edits.value(QString::fromLatin1(n)); };
    clique("BitBtn4", [this] { BitBtn4Click(); });
    clique("BitBtn1", [this] { BitBtn1Click(); });
    clique("BitBtn3", [this] { configuraImpressora(); });
    clique("BitBtn2", [this] { reject(); });
    clique("btnLimpaFiltro", [this] { btnLimpaFiltroClick(); });
    // The saved-filter dialogs, with this screen as their owner.
    clique("btnSalvaFiltro", [this] { abreFiltrosSalvos(0); });
    clique("btnSelecionarFiltro", [this] { abreFiltrosSalvos(1); });
    clique("btnRemoverFiltro", [this] { abreFiltrosSalvos(2); });
    clique("procbuton", [this, e] { escolhe(QStringLiteral("Iniciacli"), e("Editcli"), e("Editcli")); });
    clique("SpeedButton5", [this, e] { escolhe(QStringLiteral("Iniciafor"), e("Editcli"), e("Editcli")); });
    clique("SpeedButton11", [this, e] { escolhe(QStringLiteral("Iniciafor"), e("Edit3"), e("Edit3")); });
    // Two different edits take part here: Editcli is the second argument and Edit11 the third. The
    // text of Editcli is read at click time, so it reflects what the user has typed by then.
    clique("SpeedButton6", [this, e] { escolhe(QStringLiteral("IniciaCon"), e("Editcli"), e("Edit11"), e("Editcli")->text()); });
    clique("SpeedButton4", [this, e] { escolhe(QStringLiteral("IniciaLan"), e("EditLan"), e("EditLan")); });
    clique("SpeedButton7", [this, e] { escolhe(QStringLiteral("IniciaLan"), e("EditLan"), e("Edit2")); });
    clique("SpeedButton3", [this, e] { escolhe(QStringLiteral("IniciaSet"), e("EditCusto"), e("EditCusto")); });
    clique("SpeedButton2", [this, e] { escolhe(QStringLiteral("IniciaBan"), e("EditBan"), e("EditBan")); });
    clique("SpeedButton1", [this, e] { escolhe(QStringLiteral("IniciaBan"), e("Edit1"), e("Edit1")); });
    // The three multiple selections are given separate list members, so entry types, customers and
    // suppliers do not mix.
    clique("SpeedButton19", [this] { multiSelecao(QStringLiteral("rirod_tipolan"), QStringLiteral("descricao"), true, m_listaTipoLan); });
    clique("SpeedButton20", [this] { multiSelecao(QStringLiteral("vw_rirod_clientes"), QStringLiteral("nome"), false, m_listaClientes); });
    clique("SpeedButton21", [this] { multiSelecao(QStringLiteral("vw_rirod_fornec"), QStringLiteral("nome"), false, m_listaFornecedores); });
    clique("SpeedButton12", [e] { e("Editcli")->clear(); });
    // Index 0 is the blank entry that encheLookup puts first, so this and the similar handlers
    // below clear the choice without emptying the list.
    clique("SpeedButton8", [this] { EditDoc->setCurrentIndex(0); });
    clique("SpeedButton13", [this] { DBLookupComboBox1->setCurrentIndex(0); });
    clique("splUnidade", [this] { DblUnidade->setCurrentIndex(0); });
    clique("SpeedButton18", [this] { DBLookupComboBox6->setCurrentIndex(0); });
    clique("SpeedButton15", [this] { dblEmpPesq->setCurrentIndex(0); });
    clique("SB_LimparSubStatus", [this] { DBLookupSubStatus->setCurrentIndex(0); });
    clique("SB_LimpaMoedaFiltro", [this] { DBLookMoedaFiltro->setCurrentIndex(0); });
    // The reaction to DBLookMoeda hangs on activated, which Qt emits for a choice made by the user
    // and not for setCurrentIndex. The reset is therefore followed by a direct call.
    clique("SB_LimpaMoeda", [this] {
        DBLookMoeda->setCurrentIndex(0);
        reacaoMoeda();
    });
    // toggled fires when code changes the box too, not just on a click, so the dependent controls
    // also react when the state is set by the program. The same holds for currentIndexChanged on
    // StatusBox.
    ui::conecta(m_checks.value(QStringLiteral("cbConsolidado")), &QCheckBox::toggled, this, [this](bool b) { reacaoConsolidado(b); });
    ui::conecta(m_checks.value(QStringLiteral("cbMostraDesconto")), &QCheckBox::toggled, this,
                [this](bool b) { reacaoMostraDesconto(b); });
    ui::conecta(chbValores, &QCheckBox::toggled, this, [this](bool b) { reacaoValores(b); });
    ui::conecta(StatusBox, &QComboBox::currentIndexChanged, this, [this] { reacaoStatus(); });
    ui::conecta(DBLookMoeda, &QComboBox::activated, this, [this] { reacaoMoeda(); });
    ui::conecta(DBLookMoedaFiltro, &QComboBox::activated, this, [this] { reacaoMoeda(); });
}

// The financial family's owner of the saved filters: the controls are the
// screen's own, restored by name and class.
class DonoFiltroCpr final : public ui_common::DonoFiltroRelatorio {
public:
    // Keeps a reference and does not own the screen, so this object must not be used after the
    // screen is gone.
    explicit DonoFiltroCpr(TRel_CPR& tela) : m_tela(tela) {}
    QWidget* telaFiltros() override { return &m_tela; }
    ui_common::FamiliaFiltro familiaFiltro() const override { return ui_common::FamiliaFiltro::Financeiro; }
    // Goes through the screen's Busca, so a filter loaded this way also updates m_idFiltro and the
    // caption in the bottom panel.
    void Busca(int numero) override { m_tela.Busca(numero); }
    void LimpaFiltro() override { m_tela.btnLimpaFiltroClick(); }

private:
    TRel_CPR& m_tela;
};

// acao selects the dialog: 0 saves, passing m_idFiltro along; 1 opens the list to select; 2 opens
// the same list with its last argument true, for removal. The owner object is created on first use
// and kept for later calls.
void TRel_CPR::abreFiltrosSalvos(int acao)
{
    if (!m_donoFiltro) m_donoFiltro = std::make_shared<DonoFiltroCpr>(*this);
    if (acao == 0) ui_common::abreSalvarFiltro(this, *m_donoFiltro, m_idFiltro);
    else ui_common::abreListaFiltros(this, *m_donoFiltro, acao == 2);
}

void TRel_CPR::Busca(int numero)
{
    if (!m_donoFiltro) m_donoFiltro = std::make_shared<DonoFiltroCpr>(*this);
    const QString nome = ui_common::RestauraFiltroRelatorio(*m_donoFiltro, numero);
    // An empty name means nothing was restored: the previous id and caption stay. Otherwise, for
    // numero 12 and the name "Mensal", m_idFiltro becomes 12 and the label reads "Filtro
    // utilizado: Mensal".
    if (nome.isEmpty()) return;
    m_idFiltro = numero;
    lblPesquisa->setText(QStringLiteral("Filtro utilizado: ") + nome);
}

} // namespace lavrix::finance_reports
