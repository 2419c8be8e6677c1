/*
 * Runs the invoice register around one shared record set, m_notas, which the grid and most panels
 * read and edit directly. Moving to another row or changing the edit state raises signals that
 * refresh the panels and buttons. Abre is the usual way to reload the list: handlers first store
 * the current number in m_ultimoNumero, so that the same invoice can be found again afterwards.
 * inicia must follow construction, since it fills the lists, applies the profile and opens the
 * first rows. NFS-e work goes to separate modal screens, after which the list is reopened.
 */
#include "invoices/screens/tform_notaf.h"

#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/audit/audit.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/datas.h"
#include "core/routines/localsettings.h"
#include "core/services/boletos.h"
#include "core/services/transmissaonfse.h"
#include "invoices/screens/painelitensnotaf.h"
#include "invoices/screens/painellotenotaf.h"
#include "invoices/screens/painelnfsenotaf.h"
#include "ui_common/telasnfse.h"
#include <QAction>
#include <QLineEdit>
#include "core/session.h"
#include "invoices/data/pesquisanotaf.h"
#include "invoices/rules/ajusteregistronotaf.h"
#include "invoices/rules/exclusaonotaf.h"
#include "core/routines/nossonumero.h"
#include "invoices/rules/cancelamentonotaf.h"
#include "invoices/screens/painelacoesnotaf.h"
#include "invoices/screens/painelnotaf.h"
#include "invoices/screens/painelpesquisanotaf.h"
#include "invoices/screens/painelsituacaonotaf.h"
#include "invoices/screens/painelxmlnotaf.h"
#include "invoices/screens/registronfsenotaf.h"
#include "registries/screens/tform_cliente.h"
#include "platform/money/currency.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/janelascompartilhadas.h"
#include "ui_common/regrastela.h"
#include "ui_common/screenregistry.h"
#include "ui_common/seletores.h"
#include "ui_common/telacliente.h"
#include "ui_common/telasnfse.h"

#include <QMdiSubWindow>
#include <QPointer>
#include <QShowEvent>
#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace lavrix::invoices {

using ::lavrix::text::s;
using ::lavrix::text::texto;

namespace {

// Section of the local settings where Abre stores the simplified-grid choice and inicia reads it
// back.
const QString kSecaoGridSimplificado = QStringLiteral("ConsultaSimplificadaGrid");

// Rows the transmission marked with a connection error and left without
// NFS-e number: white on red.
class PintorNotaF : public QStyledItemDelegate {
public:
    PintorNotaF(QAbstractItemView* vista, const db::RecordSet* notas) : QStyledItemDelegate(vista), m_notas(notas) {}

protected:
    // Runs for each cell as the view draws it, so the colours follow the record set's current
    // values and no state is kept per row.
    void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& i) const override
    {
        QStyledItemDelegate::initStyleOption(o, i);
        // The view may ask about a row when the set is closed or has fewer rows, and reading a
        // value there has no record behind it.
        if (!m_notas->isActive() || i.row() >= m_notas->recordCount()) return;
        // Both conditions are needed: Erro_Conexao 1 with a blank Numero_NFSE is painted, while
        // Erro_Conexao 1 with number 123 keeps the normal colours.
        const bool erro = m_notas->valueAt(i.row(), s("Erro_Conexao")).toInt() == 1 &&
                          texto(m_notas->valueAt(i.row(), s("Numero_NFSE"))).trimmed().isEmpty();
        if (!erro) return;
        o->backgroundBrush = QColor(Qt::red);
        // Only the normal text colour is changed; Qt draws the text of selected cells with the
        // palette's HighlightedText instead.
        o->palette.setColor(QPalette::Text, Qt::white);
    }

private:
    const db::RecordSet* m_notas;
};

QPushButton* botaoNotaF(QWidget* pai, const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(s(nome));
    b->setAutoDefault(false);
    return b;
}

QWidget* paginaVaziaNotaF(QWidget* pai, const char* nome)
{
    auto* w = new QWidget(pai);
    w->setObjectName(s(nome));
    return w;
}

} // namespace

// Creation order matters here. The search panel has to exist before montaGrade, which reads its
// order box, and the grid has to exist before montaBotoes, which hands it to the actions panel and
// adds an action to its view. The signals are connected once these parts are in place.
TForm_Notaf::TForm_Notaf(QWidget* parent) : QWidget(parent)
{
    setObjectName(s("Form_Notaf"));
    setWindowTitle(s("Notas Fiscais"));
    // Closing the register also deletes it, so code that may call back later must hold it weakly,
    // as cadastroClienteClick does with a QPointer.
    setAttribute(Qt::WA_DeleteOnClose);

    auto* v = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(s("PageControl1"));
    pesquisa = new PainelPesquisaNotaF(PageControl1);
    PageControl1->addTab(pesquisa, s("Pesquisa"));
    nota = new PainelNotaF(&m_notas, PageControl1);
    PageControl1->addTab(nota, s("Nota"));
    // The items panel receives salvaTotalizada as a callback, so a save it asks for takes the
    // register's own path, with the list reopened and the row found again.
    itens = new PainelItensNotaF(&m_notas, [this] { return salvaTotalizada(); }, PageControl1);
    PageControl1->addTab(itens, s("Itens"));
    m_paginaConta = paginaVaziaNotaF(PageControl1, "tbsContaCliente");
    PageControl1->addTab(m_paginaConta, s("Conta Cliente"));
    painelNFSe = new PainelNFSeNotaF(&m_notas, PageControl1);
    PageControl1->addTab(painelNFSe, s("NFSe- Nota fiscal eletrônica"));
    painelXml = new PainelXMLNotaF(&m_notas, PageControl1);
    PageControl1->addTab(painelXml, s("XML"));
    painelLote = new PainelLoteNotaF(&m_notas, PageControl1);
    PageControl1->addTab(painelLote, s("Lote \\ Retorno Prefeitura"));
    painelNotazz = new PainelNotazzNotaF(&m_notas, PageControl1);
    PageControl1->addTab(painelNotazz, s("Integração Notazz"));
    PageControl1->setTabVisible(PageControl1->indexOf(m_paginaConta), false);
    montaGrade();
    connect(itens, &PainelItensNotaF::itensInseridos, this, [this] { ui::executa(this, [this] { itensInseridos(); }); });
    topo->addWidget(PageControl1, 1);
    topo->addWidget(montaBotoes());
    v->addLayout(topo, 3);
    situacao = new PainelSituacaoNotaF(&m_notas, this);
    v->addWidget(situacao);
    v->addWidget(DBGrid1, 2);
    lblContagem = new QLabel(this);
    lblContagem->setObjectName(s("lblContagem"));
    v->addWidget(lblContagem);

    // The settings are passed as a function rather than a value, so each use sees the lawyers,
    // municipalities and user of that moment and not those present at construction.
    LigaGravacaoNotaF(m_notas, [this] { return contexto(); });
    m_notas.setAutoEdit(true);
    // Writes an audit entry with the values the row holds when this callback runs, which
    // identifies the invoice by number, Dup, client and amount.
    m_notas.afterEdit = [](db::RecordSet& r) {
        core::GravaSeg(s("TNF"), s("Alterar"), texto(r.value(s("Numero"))), texto(r.value(s("Dup"))),
                       texto(r.value(s("Cliente"))), Currency::fromVariant(r.value(s("Valor"))));
    };
    // These two connections keep the screen in step: a change of row reloads the details, and a
    // change of edit state switches the buttons through muda.
    connect(&m_notas, &db::RecordSet::currentChanged, this, [this] { AtualizarInformacoesNota(); });
    connect(&m_notas, &db::RecordSet::stateChanged, this, [this] { muda(); });
    // A search started by the user drops the city left behind by the NFS-e wizard. Other calls to
    // Abre keep it, so reopening after an action shows the same narrowed list.
    ui::conecta(pesquisa->SpeedButton3, &QPushButton::clicked, this, [this] {
        m_cidadeNFSe.reset();
        Abre();
    });
    ui::conecta(nota->btnProximoNumero, &QPushButton::clicked, this, [this] { proximoNumeroClick(); });
    ui::conecta(nota->btnSelecionarCliente, &QPushButton::clicked, this, [this] { selecionarClienteClick(); });
    ui::conecta(nota->btnCadastroCliente, &QPushButton::clicked, this, [this] { cadastroClienteClick(); });
    ui::conecta(nota->btnLimpaUnidade, &QToolButton::clicked, this, [this] { limpaUnidadeClick(); });
    ui::conecta(nota->btnUnidade, &QToolButton::clicked, this, [this] { unidadeClick(); });
    ui::conecta(nota->btnNossoNumero, &QPushButton::clicked, this, [this] { nossoNumeroClick(); });
    ui::conecta(nota, &PainelNotaF::descontoDeixado, this, [this] { descontoDeixado(); });
    // The unit's NFS-e settings are fetched only during an edit, so passing through the field
    // while browsing changes nothing.
    ui::conecta(nota->edtUnidade, &QLineEdit::editingFinished, this, [this] {
        const QString unidade = nota->edtUnidade->text().trimmed();
        if (!unidade.isEmpty() && m_notas.isEditing() && usaNFSePorUnidade()) painelNFSe->RetInfoUnidade(unidade);
    });
    // The number is taken before Abre, because reloading the set loses the current row.
    ui::conecta(painelLote, &PainelLoteNotaF::loteAlterado, this, [this] {
        m_ultimoNumero = numeroAtual();
        Abre();
    });
    ui::conecta(painelLote, &PainelLoteNotaF::reenvioPedido, this, [this](const QString& lote) { abreTelaLote(lote); });
    // Ctrl+S stores the column layout here, not the invoice; the invoice is saved through BtGravar
    // or BtOK.
    auto* salvar = new QShortcut(QKeySequence(s("Ctrl+S")), this);
    ui::conecta(salvar, &QShortcut::activated, this, [this] {
        if (ui::confirm(s("Deseja salvar a ordem das colunas do grid de notas ?"), s("ATENÇÃO")))
            ui_common::GravaLayoutGrid(this, DBGrid1);
    });
    // This removes the stored layout but leaves the columns on screen as they are. inicia reads
    // the layout, hence the message asking to open the form again.
    auto* restaurar = new QShortcut(QKeySequence(s("Ctrl+R")), this);
    ui::conecta(restaurar, &QShortcut::activated, this, [this] {
        if (!ui::confirm(s("Deseja realmente restaurar as colunas por padrão ? \rSuas configurações serão apagadas !")))
            return;
        ui_common::LimpaLayoutGrid(this, DBGrid1);
        ui::information(s("Favor fechar o formulário e abrir novamente para que as novas configurações sejam aplicadas !"));
    });

    PageControl1->setCurrentIndex(0);
    resize(1100, 720);
}

// Defined where RegistroNFSeNotaF is a complete type, which a unique_ptr to it needs in order to
// delete it.
TForm_Notaf::~TForm_Notaf() = default;

// Builds the side column of buttons. It needs DBGrid1 to exist already, and it must run before
// muda, which enables and hides these buttons.
QWidget* TForm_Notaf::montaBotoes()
{
    auto* w = new QWidget(this);
    auto* v = new QVBoxLayout(w);
    BtOK = botaoNotaF(w, "BtOK", s("&OK"));
    BtCancela = botaoNotaF(w, "BtCancela", s("&Cancela"));
    BtGravar = botaoNotaF(w, "BtGravar", s("&Gravar"));
    BtInserir = botaoNotaF(w, "BtInserir", s("&Inserir"));
    BtApagar = botaoNotaF(w, "BtApagar", s("&Apagar"));
    acoes = new PainelAcoesNotaF(&m_notas, DBGrid1, w);
    // These pointers are shortcuts to buttons created by the actions panel, so they must not be
    // placed in another layout here.
    BtListagem = acoes->BtListagem;
    BtCancelaNF = acoes->BtCancelaNF;
    BtBoletos = acoes->BtBoletos;
    // The panel names the invoice to return to, which may differ from the row that is current when
    // the signal arrives.
    ui::conecta(acoes, &PainelAcoesNotaF::reabre, this, [this](const QString& numero) {
        m_ultimoNumero = numero;
        Abre();
    });
    ui::conecta(acoes, &PainelAcoesNotaF::acaoNFSe, this, [this](const QString& acao) { executaNFSe(acao); });
    BtGED = botaoNotaF(w, "BtGED", s("GED"));
    BtNFSe = botaoNotaF(w, "BtNFSe", s("Nota Fiscal  - NFSe"));
    BtNotazz = botaoNotaF(w, "BtNotazz", s("NFSe integrada Notazz"));
    BtNFSeLegado = botaoNotaF(w, "BtNFSeLegado", s("NFS-e"));
    BtNFSeLegado->setVisible(false);  // as designed; the screen rules may show it
    v->addWidget(BtNFSeLegado);
    for (QPushButton* b : {BtOK, BtCancela, BtGravar, BtInserir, BtApagar}) v->addWidget(b);
    v->addSpacing(12);
    v->addWidget(acoes);
    for (QPushButton* b : {BtGED, BtNFSe, BtNotazz}) v->addWidget(b);
    v->addSpacing(12);
    lblAdvogados = new QLabel(s("Lista de advogados envolvidos na NF"), w);
    lblAdvogados->setObjectName(s("lblAdvogados"));
    lblAdvogados->setWordWrap(true);
    BtAdvogados = botaoNotaF(w, "BtAdvogados", s("Advogados"));
    v->addWidget(lblAdvogados);
    v->addWidget(BtAdvogados);
    lblAdvogados->setVisible(false);
    BtAdvogados->setVisible(false);
    // The picker works on m_advogados, and contexto() passes that same list on when the invoice is
    // saved.
    ui::conecta(BtAdvogados, &QPushButton::clicked, this, [this] {
        ui_common::abreMultiSelecao(this, s("rirod_advogado"), s("Codigo"), s("Nome"), {}, m_advogados,
                                    {s("Advogados"), false});
    });
    v->addStretch(1);
    ui::conecta(BtOK, &QPushButton::clicked, this, [this] { okClick(); });
    ui::conecta(BtCancela, &QPushButton::clicked, this, [this] { cancelaClick(); });
    ui::conecta(BtGravar, &QPushButton::clicked, this, [this] { gravarClick(); });
    ui::conecta(BtInserir, &QPushButton::clicked, this, [this] { inserirClick(); });
    ui::conecta(BtApagar, &QPushButton::clicked, this, [this] { apagarClick(); });
    ui::conecta(BtGED, &QPushButton::clicked, this, [this] { gedClick(); });
    ui::conecta(BtNFSe, &QPushButton::clicked, this, [this] { nfseClick(); });
    ui::conecta(BtNotazz, &QPushButton::clicked, this, [this] { notazzClick(); });
    auto* abrirWS = new QAction(s("Abrir NFSe WS"), this);
    abrirWS->setObjectName(s("AbrirNFSeWS1"));
    // With ActionsContextMenu the view builds its right-click menu from its own actions, so adding
    // the action is enough to show it.
    DBGrid1->view()->addAction(abrirWS);
    DBGrid1->view()->setContextMenuPolicy(Qt::ActionsContextMenu);
    ui::conecta(abrirWS, &QAction::triggered, this, [this] { nfseClick(); });
    // The empty argument means no batch is being resent, so abreTelaLote keeps the current list.
    ui::conecta(BtNFSeLegado, &QPushButton::clicked, this, [this] { abreTelaLote({}); });
    return w;
}

void TForm_Notaf::montaGrade()
{
    DBGrid1 = new ui_common::Grid(this);
    DBGrid1->setObjectName(s("DBGrid1"));
    ui_common::bindGrid(DBGrid1, &m_notas,
                        {{s("Numero"), s("Número"), 80},
                         {s("Numero_NFSE"), s("Número NFSe"), 90},
                         {s("Data"), s("Data"), 80},
                         {s("Valor"), s("Valor"), 90},
                         {s("Nome"), s("Nome"), 240},
                         {s("protocolo_numero"), s("Procotolo"), 110},
                         {s("rps_numero"), s("Lote"), 80},
                         {s("Status_ext"), s("Status"), 110},
                         {s("nossonumero"), s("Nosso Número"), 100},
                         {s("id_nf"), s("ID Nf"), 60}});
    DBGrid1->setFooterVisible(true);
    // The footer counts the invoices under the number and, just below, adds up the amounts under
    // the value.
    DBGrid1->updateColumn(DBGrid1->columnByField(s("Numero")), [](ui_common::GridColumn& c) { c.footerCount = s("Notas"); });
    DBGrid1->updateColumn(DBGrid1->columnByField(s("Valor")), [](ui_common::GridColumn& c) {
        c.footerSum = true;
        c.mask = s("##,#####0.00");
    });
    // A view does not own its delegate; giving the view as parent is what gets the delegate
    // deleted with it.
    DBGrid1->view()->setItemDelegate(new PintorNotaF(DBGrid1->view(), &m_notas));
    // The flag makes closeEvent offer to save the new order. The signal also fires when code moves
    // a column, which is why inicia clears the flag after restoring the layout.
    connect(DBGrid1->view()->header(), &QHeaderView::sectionMoved, this, [this] { m_layoutAlterado = true; });
    // The city NFS-e wizard shares these rows, the current one and the selection.
    DBGrid1->setMultiSelect(true);
    const auto reabre = [this] {
        m_ultimoNumero = numeroAtual();
        Abre();
    };
    // The wizard sees the register through this object. Its city search stores the city in
    // m_cidadeNFSe and reopens, so later reloads stay narrowed to that city until the user
    // searches again. Its plain refresh repeats the search as it stands. Both keep the current
    // invoice by number.
    m_registroNFSe = std::make_unique<RegistroNFSeNotaF>(&m_notas, DBGrid1, pesquisa->rgOrdem,
                                                          [this, reabre](int cidade) {
                                                              m_cidadeNFSe = cidade;
                                                              reabre();
                                                          },
                                                          reabre);
}

// Prepares the register after construction: profile labels and visibility first, then the first
// list, then the grid layout. The first list is not a user search but the invoices with processing
// errors, and the message appears only if there are some.
void TForm_Notaf::inicia()
{
    core::TDatam_Ger& dm = core::datamGer();
    const AjusteRegistroNotaF ajuste = AjusteRegistroNotaFDoPerfil(dm.instalacao());
    pesquisa->defineStatusCprVisivel(ajuste.statusCpr);
    pesquisa->defineContaClienteVisivel(dm.LeParametroLogico(s("UtilizaImportacaoWendal")));
    const core::Session& sessao = core::session();
    db::Database db = core::database();
    m_prefeituras = ListaPrefeituras(db);
    pesquisa->preencheListas(db, m_prefeituras);
    pesquisa->defineUnidade(sessao.allUnits, sessao.unit);
    // Only a stored "1" ticks the box; a missing or different value leaves it clear.
    pesquisa->chkGridSimplificado->setChecked(core::LeConfigLocal(kSecaoGridSimplificado, s("CPR")) == QLatin1String("1"));
    const bool advNF = dm.LeParametroLogico(s("AdvNF"));
    lblAdvogados->setVisible(advNF);
    BtAdvogados->setVisible(advNF);
    if (ajuste.classificacao) pesquisa->defineRotuloEmpreendimento(s("Classificação"));
    if (ajuste.pedido) nota->defineRotuloFatura(s("No. Pedido"));
    ui_common::AplicaRegrasTela(this);
    // Hidden after the screen rules have run, so they cannot leave it showing. CarregarDetalheNF
    // brings it back for a row that has an rps_numero.
    PageControl1->setTabVisible(PageControl1->indexOf(painelLote), false);
    if (core::ExisteBancoGeraBoleto()) {
        nota->edtNossoNumero->setReadOnly(true);
        nota->btnNossoNumero->setVisible(false);
    }
    acoes->carregaEmitirVarios();

    AbreNotasComErroProcessamento(m_notas, db, dm.instalacao());
    lblContagem->setText(QString::number(m_notas.recordCount()));
    if (!m_notas.isEmpty()) {
        m_notas.first();
        ui::information(s("Existem notas que não foram corretamente processadas."));
    }
    ui_common::ConfiguraGrid(DBGrid1);
    // Set again after ConfiguraGrid, so the totals are visible whatever that call did to the
    // footer.
    DBGrid1->setFooterVisible(true);
    ui_common::RestauraLayoutGrid(this, DBGrid1);
    // Restoring the layout may move columns and set the flag. Clearing it here means only later
    // moves count as a change to save.
    m_layoutAlterado = false;
    muda();
}

void TForm_Notaf::ProcuraNota(const QString& numero)
{
    pesquisa->defineNumero(numero);
    Abre();
}

// Brings the register to the front, locks the number field, and then runs the search again so the
// row shows the data now stored.
void TForm_Notaf::boletoAssociado(const QString& numeroNota)
{
    if (QWidget* w = window()) {
        w->raise();
        w->activateWindow();
    }
    nota->btnNossoNumero->hide();
    nota->edtNossoNumero->setReadOnly(true);
    ProcuraNota(numeroNota);
}

bool TForm_Notaf::usaNFSePorUnidade() const { return core::datamGer().LeParametroLogico(s("UsaNFSePorUnidade")); }

// Builds a fresh set of saving options on each call, reading the parameters and the user again and
// copying the lists.
ContextoGravacaoNotaF TForm_Notaf::contexto() const
{
    ContextoGravacaoNotaF c;
    c.usaNFSePorUnidade = usaNFSePorUnidade();
    c.advNF = core::datamGer().LeParametroLogico(s("AdvNF"));
    c.advogados = m_advogados;
    c.prefeituras = m_prefeituras;
    c.usuario = core::session().userCode;
    return c;
}

// Gives an empty string when the set is closed or has no rows. Callers use that both as the test
// for "no invoice" and as a harmless position key.
QString TForm_Notaf::numeroAtual() const
{
    if (!m_notas.isActive() || m_notas.isEmpty()) return {};
    return texto(m_notas.value(s("Numero"))).trimmed();
}

// Runs the search and brings the whole screen up to date. The row is located before the details
// are refreshed, so the panels show the invoice the user was on and not the first of the list.
void TForm_Notaf::Abre()
{
    const bool simplificado = pesquisa->chkGridSimplificado->isChecked();
    // The choice is stored with each search, so the next opening of the register starts with it.
    core::GravaConfigLocal(kSecaoGridSimplificado, s("CPR"), simplificado ? s("1") : s("0"));
    DBGrid1->setFooterVisible(!simplificado);
    FiltroNotaF f = pesquisa->filtro(usaNFSePorUnidade());
    f.cidadeNFSe = m_cidadeNFSe;
    AbrePesquisaNotaF(m_notas, core::database(), f, core::datamGer().instalacao());
    posicionaNaUltima();
    lblContagem->setText(QString::number(m_notas.recordCount()));
    AtualizarInformacoesNota();
    muda();
}

void TForm_Notaf::posicionaNaUltima()
{
    if (m_notas.isEmpty()) return;
    // The number is tried first and the id next. If an invoice was renumbered from 120 to 121 and
    // the list no longer finds the remembered number, id_nf can still lead to it. When neither
    // matches, the row stays where the search left it.
    if (!m_ultimoNumero.isEmpty() && m_notas.locate(s("Numero"), m_ultimoNumero)) return;
    if (m_ultimoId.isValid()) m_notas.locate(s("id_nf"), m_ultimoId);
}

// Refreshes what depends on the current row. It can run with an empty list, so each read of a
// field is guarded; a closed set ends it at once.
void TForm_Notaf::AtualizarInformacoesNota()
{
    if (!m_notas.isActive()) return;
    CarregarDetalheNF();
    itens->atualiza();
    const bool vazio = m_notas.isEmpty();
    const bool temRps = !texto(vazio ? QVariant() : m_notas.value(s("rps_numero"))).trimmed().isEmpty();
    nota->atualizaEstado(m_notas.isEditing(), temRps, ehSaoPaulo());
    const bool semTomador = !m_notas.isEmpty() && m_notas.value(s("nfse_semtomador")).toInt() == 1;
    // The flag is passed as false during an edit, even for an invoice with nfse_semtomador 1, so
    // the mask applies only while browsing.
    nota->mascaraTomador(semTomador && !m_notas.isEditing());
}

void TForm_Notaf::CarregarDetalheNF()
{
    const bool vazio = m_notas.isEmpty();
    const QString nfse = vazio ? QString() : texto(m_notas.value(s("Numero_NFSE"))).trimmed();
    const int status = vazio ? 0 : m_notas.value(s("Status")).toInt();
    // An invoice can be edited while it is being inserted, or while it has no NFS-e number and its
    // Status is not 3. Status 0 with a blank number gives true; Status 0 with number 45 gives
    // false. The result controls both the invoice tab and the actions panel.
    const bool editavel = m_notas.state() == db::DataSetState::Insert || (!vazio && nfse.isEmpty() && status != 3);
    PageControl1->setTabEnabled(PageControl1->indexOf(nota), editavel);
    acoes->atualiza(editavel);
    situacao->atualiza();
    // The batch tab belongs to invoices that carry an rps_numero, so it appears and disappears as
    // the user moves along the grid.
    PageControl1->setTabVisible(PageControl1->indexOf(painelLote),
                                !vazio && !texto(m_notas.value(s("rps_numero"))).trimmed().isEmpty());
    painelNFSe->atualiza();
    InformacaoLote();
}

void TForm_Notaf::InformacaoLote()
{
    QWidget* cidade = painelNFSe->cbxCidadeNFSe->parentWidget();
    // Shown first so that a previous row's hiding does not linger; without the per-unit setting
    // the method stops here and the city stays visible.
    cidade->setVisible(true);
    if (!usaNFSePorUnidade()) return;
    const bool vazio = m_notas.isEmpty();
    const bool temLote = painelLote->InformacaoLote(vazio ? QString() : numeroAtual(),
                                                    vazio ? QString() : texto(m_notas.value(s("rps_numero"))).trimmed());
    const bool semCodigo = vazio || texto(m_notas.value(s("rps_CodVerificacao"))).trimmed().isEmpty();
    // The city remains visible only when the row has a verification code and the batch panel
    // returned false. A missing code, a true result or an empty list hides it.
    cidade->setVisible(!(semCodigo || temLote));
}

// Splits the buttons into two modes: saving and cancelling while editing, the rest while browsing.
// It also runs on each state change, and calling it again does no harm because it derives
// everything from the record set.
void TForm_Notaf::muda()
{
    const bool editando = m_notas.isEditing();
    BtOK->setEnabled(!editando);
    BtApagar->setEnabled(!editando);
    BtInserir->setEnabled(!editando);
    BtGravar->setEnabled(editando);
    BtCancela->setEnabled(editando);
    acoes->setVisible(!editando);
    for (QPushButton* b : {BtGED, BtNFSe, BtNotazz}) b->setVisible(!editando);
    const bool temRps = m_notas.isActive() && !m_notas.isEmpty() &&
                        !texto(m_notas.value(s("rps_numero"))).trimmed().isEmpty();
    nota->atualizaEstado(editando, temRps, ehSaoPaulo());
    // The tab may still be disabled from the row shown before, for example one with an NFS-e
    // number, so a new invoice enables it again.
    if (m_notas.state() == db::DataSetState::Insert) PageControl1->setTabEnabled(PageControl1->indexOf(nota), true);
}

void TForm_Notaf::inserirClick()
{
    if (!core::acessoPermitido(QString::fromLatin1(core::access::NotaFInserir), false)) return;
    // A new row needs an open, writable set without the CPR status option. Otherwise the option is
    // cleared and the search repeated before appending.
    if (pesquisa->chkStatusCpr->isChecked() || !m_notas.isActive() || m_notas.isReadOnly()) {
        pesquisa->chkStatusCpr->setChecked(false);
        Abre();
    }
    // The defaults below are written into this new row, so append has to come first.
    m_notas.append();
    m_notas.setValue(s("Status"), 0);
    const QString unidade = core::session().unit;
    if (!unidade.isEmpty()) m_notas.setValue(s("Unidade"), unidade);
    m_notas.setValue(s("nfse_semtomador"), 0);
    painelNFSe->aplicaPadraoGeral();
    m_notas.setValue(s("Data"), QDate::currentDate().startOfDay());
    db::Database db = core::database();
    // An empty proposal leaves the number blank for the user to type.
    const QString numero = NumeroPropostoNotaF(db);
    if (!numero.isEmpty()) m_notas.setValue(s("Numero"), numero);
    // Enables the invoice tab, which must happen before it is selected and its unit field takes
    // the focus.
    muda();
    PageControl1->setCurrentWidget(nota);
    nota->edtUnidade->setFocus();
}

// Also serves as the callback for the questions asked before saving, which can request a new
// number during gravarClick.
void TForm_Notaf::proximoNumeroClick()
{
    if (!m_notas.isEditing()) return;
    db::Database db = core::database();
    const QString numero = NumeroPropostoNotaF(db);
    if (!numero.isEmpty()) m_notas.setValue(s("Numero"), numero);
}

void TForm_Notaf::gravarClick()
{
    if (!m_notas.isEditing()) return;
    db::Database db = core::database();
    // The questions come before any writing. If they return false, nothing is saved and the edit
    // remains open.
    if (!PerguntasGravacaoNotaF(db, m_notas, [this] { proximoNumeroClick(); }, core::LeRegrasDataPassada())) return;
    gravaEReabre();
}

// Saves without the questions of gravarClick. The result is false both when there is no edit open
// and when the save does not succeed.
bool TForm_Notaf::salvaTotalizada() { return m_notas.isEditing() && gravaEReabre(); }

// Remembers the invoice before saving, because Abre replaces the rows. If the save returns false
// the list is not reopened, so the screen stays on the same row.
bool TForm_Notaf::gravaEReabre()
{
    m_ultimoNumero = numeroAtual();
    // A row being inserted has no id to return to yet, so an invalid value is kept and
    // posicionaNaUltima relies on the number alone.
    m_ultimoId = m_notas.state() == db::DataSetState::Insert ? QVariant() : m_notas.value(s("id_nf"));
    if (!GravaNotaF(m_notas)) return false;
    Abre();
    return true;
}

// Runs after the items panel adds items. An invoice with a unit gets that unit's service applied
// and is then saved through salvaTotalizada.
void TForm_Notaf::itensInseridos()
{
    const QString unidade = texto(m_notas.value(s("Unidade"))).trimmed();
    if (!unidade.isEmpty()) {
        if (!m_notas.isEditing()) m_notas.edit();
        painelNFSe->AplicaServicoUnidade(unidade, numeroAtual());
        salvaTotalizada();
    }
    // Read after the save because reopening may have moved to a freshly loaded row; the city code
    // has to come from the row that is current now.
    painelNFSe->AtualizarNatOperacao(texto(m_notas.value(s("codigo_municipio_IBGE"))).trimmed());
}

void TForm_Notaf::okClick()
{
    // Saves while editing; while browsing it closes the register.
    if (m_notas.isEditing()) gravarClick();
    else close();
}

void TForm_Notaf::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Inside an MDI area the register is maximised whenever it is shown. Elsewhere the cast gives
    // null and nothing happens.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()); sub && !sub->isMaximized()) sub->showMaximized();
}

void TForm_Notaf::cancelaClick()
{
    if (!m_notas.isEditing()) return;
    m_notas.cancel();
    // The panels may still show the abandoned values, so they are reloaded from the row as it is
    // after the cancel.
    AtualizarInformacoesNota();
    muda();
}

void TForm_Notaf::apagarClick()
{
    const QString numero = numeroAtual();
    if (numero.isEmpty()) return;
    db::Database db = core::database();
    // The list is reopened only when the deletion reports success; a refusal leaves the row and
    // position untouched.
    if (ApagaNotaF(db, numero, core::session().userCode)) Abre();
}

void TForm_Notaf::selecionarClienteClick()
{
    const std::optional<QString> codigo = ui_common::escolheCliente(texto(m_notas.value(s("Cliente"))), false);
    // No value means the picker returned no choice. An empty code is ignored as well, so this path
    // cannot clear the client.
    if (!codigo || codigo->isEmpty()) return;
    if (!m_notas.isEditing()) m_notas.edit();
    m_notas.setValue(s("Cliente"), *codigo);
    AtualizarDadosCliente();
}

void TForm_Notaf::cadastroClienteClick()
{
    const QString cliente = texto(m_notas.isActive() && !m_notas.isEmpty() ? m_notas.value(s("Cliente")) : QVariant()).trimmed();
    if (cliente.isEmpty()) {
        ui::warning(s("Favor selecionar o cliente !"));
        return;
    }
    const bool mervot = AjusteRegistroNotaFDoPerfil(core::datamGer().instalacao()).clienteMervot;
    // The access code required depends on the profile, so a user may open the client from here
    // under one installation and not under another.
    if (!core::acessoPermitido(QString::fromLatin1(mervot ? core::access::NotaFClienteMervot : core::access::Clientes)))
        return;
    ui_common::TelaCliente* tela = nullptr;
    QWidget* w = ui_common::createScreenWith(s("TForm_cliente"), parentWidget(), tela);
    if (!w) return;
    // The registry, once it saves this client, hands it back here and closes.
    if (auto* cadastro = qobject_cast<registries::TForm_cliente*>(w)) {
        // The client screen may outlive the register, which deletes itself on closing. The
        // QPointer then turns null and the callback does nothing. It is registered before the
        // client is opened, so a save there finds it in place.
        registries::defineRetornoRegistroFaturas([registro = QPointer<TForm_Notaf>(this)](const QString&) {
            if (registro) registro->AtualizarDadosCliente();
        });
        cadastro->abertoPeloRegistroFaturas(true);
    }
    tela->AbreCliente(cliente, false, {});
    w->show();
}

// Clears the unit and saves at once, without the questions of gravarClick. Choosing a unit in
// unidadeClick instead leaves the edit open for the user to save.
void TForm_Notaf::limpaUnidadeClick()
{
    if (!m_notas.isActive() || m_notas.isEmpty() || texto(m_notas.value(s("Unidade"))).trimmed().isEmpty()) return;
    if (!m_notas.isEditing()) m_notas.edit();
    m_notas.setValue(s("Unidade"), QVariant());
    m_ultimoNumero = numeroAtual();
    if (GravaNotaF(m_notas)) Abre();
}

void TForm_Notaf::unidadeClick()
{
    if (!m_notas.isActive()) {
        ui::warning(s("Tabela não está ativa para edição\\inserção !"));
        return;
    }
    const QString atual = texto(m_notas.isEmpty() ? QVariant() : m_notas.value(s("Unidade"))).trimmed();
    const std::optional<QString> unidade = ui_common::escolheCodigos({s("IniciaUnidadeAtiva"), atual});
    // Picking the unit the invoice already has returns here, so the row is not put into edit mode
    // for nothing.
    if (!unidade || unidade->trimmed().isEmpty() || unidade->trimmed() == atual) return;
    if (!m_notas.isEditing()) m_notas.edit();
    m_notas.setValue(s("Unidade"), unidade->trimmed());
    // A unit chosen in the picker brings its NFS-e settings as a typed one does.
    if (usaNFSePorUnidade()) painelNFSe->RetInfoUnidade(unidade->trimmed());
}

void TForm_Notaf::nossoNumeroClick()
{
    if (!m_notas.isActive() || m_notas.isEmpty()) {
        ui::warning(s("Nenhuma nota encontrada."));
        return;
    }
    if (!m_notas.isEditing()) m_notas.edit();
    m_notas.setValue(s("nossonumero"), core::NossoNumeroUlmo());
}

// Routes an action asked for by the actions panel. It goes through a screen in city mode, or in
// per-unit mode when that screen is registered; the rest of the method covers per-unit mode
// without it.
void TForm_Notaf::executaNFSe(const QString& acao)
{
    if (!usaNFSePorUnidade() || ui_common::screenFactory(s("TFrm_NFSe_Envio"))) {
        // The NFS-e button: the city wizard receives the pending action; the
        // per-unit screen gets the listed invoices and the action stays pending.
        m_acaoNFSe = acao;
        nfseClick();
        return;
    }
    // Without the per-unit screen the register prints or cancels itself.
    if (acao == QLatin1String("imprimir")) {
        painelXml->imprimirNFSeClick();
        return;
    }
    if (acao != QLatin1String("cancelar")) return;
    const QString numero = numeroAtual();
    if (numero.isEmpty()) return;
    const std::optional<QString> motivo =
        ui::prompts().input(s("Cancelar NFSe"), s("Informe o motivo do cancelamento da NFSe"), {});
    // No value means the prompt was dismissed, and the cancellation is not sent.
    if (!motivo) return;
    // Only a successful cancellation reloads the list, returning to the same invoice.
    if (core::requireService<core::TransmissaoNFSe>().CancelaNFSe({numero}, *motivo, false)) {
        m_ultimoNumero = numero;
        Abre();
    }
}

// Returns the numbers of the rows in the current list, in list order, whatever is selected in the
// grid. The NFS-e screens therefore work on what the last search found.
QStringList TForm_Notaf::notasListadas() const
{
    QStringList listadas;
    for (int r = 0; r < m_notas.recordCount(); ++r) listadas << texto(m_notas.valueAt(r, s("Numero"))).trimmed();
    return listadas;
}

// Opens the per-unit or the city NFS-e screen and reloads the list when it closes. The reload also
// runs when the screen could not be created.
void TForm_Notaf::nfseClick()
{
    if (!m_notas.isActive() || m_notas.isEmpty()) {
        ui::warning(s("Nenhuma nota para consultar !"));
        return;
    }
    if (usaNFSePorUnidade()) {
        const QStringList listadas = notasListadas();
        ui_common::TelaNotasNFSe* envio = nullptr;
        if (QWidget* t = ui_common::createScreenWith(s("TFrm_NFSe_Envio"), this, envio)) {
            // The screen can call this while it is still open, so the register behind it follows
            // its changes.
            envio->defineNotas(listadas, [this] {
                m_ultimoNumero = numeroAtual();
                Abre();
            });
            ui_common::showModal(t);
        }
    } else {
        const QString cidade = texto(m_notas.value(s("Cidade_NFSe"))).trimmed();
        // The pending action is taken and cleared before the wizard opens, so it is used once and
        // a later plain click starts with none.
        const QString acao = m_acaoNFSe;
        m_acaoNFSe.clear();
        ui_common::TelaWizardNFSe* tela = nullptr;
        if (QWidget* t = ui_common::createScreenWith(s("TForm_NFSe_Wizard"), this, tela)) {
            // The wizard borrows the pointer; the register keeps ownership and stays alive while
            // the modal screen runs.
            tela->defineRegistro(m_registroNFSe.get());
            tela->inicia(cidade, acao);
            ui_common::showModal(t);
        }
    }
    m_ultimoNumero = numeroAtual();
    Abre();
    db::Database db = core::database();
    // Runs each time the NFS-e work ends, after the list is reloaded, because invoices may have
    // been cancelled on that screen.
    CancelaBoletoNFCanceladas(db);
}

void TForm_Notaf::notazzClick()
{
    if (!m_notas.isActive() || m_notas.isEmpty()) {
        ui::warning(s("Nenhuma nota selecionada."));
        return;
    }
    // This integration needs the per-unit settings, so without that parameter the user is told
    // what to enable.
    if (!usaNFSePorUnidade()) {
        ui::warning(s("Para utilizar a integração com a Notazz é necessário que o parâmetro \"Utiliza as configurações "
                      "das NFSe pelo cadastro de unidade\" esteja habilitado."));
        return;
    }
    ui_common::TelaNotasNFSe* tela = nullptr;
    if (QWidget* t = ui_common::createScreenWith(s("TfrmIntegracaoNotaZZ"), this, tela)) {
        // The callback is left empty because the register reloads by itself once the screen
        // closes.
        tela->defineNotas(notasListadas(), {});
        ui_common::showModal(t);
    }
    m_ultimoNumero = numeroAtual();
    Abre();
    db::Database db = core::database();
    CancelaBoletoNFCanceladas(db);
}

// Opens the batch screen, either for a new batch from the current list or to resend an existing
// one. For a resend the list is first narrowed to that batch, so notasListadas hands over its
// invoices rather than those of the previous search.
void TForm_Notaf::abreTelaLote(const QString& loteReenvio)
{
    if (!loteReenvio.isEmpty()) {
        m_ultimoNumero = numeroAtual();
        // Follows Abre with the batch number added, but leaves out the wizard's city and does not
        // store the grid choice.
        FiltroNotaF f = pesquisa->filtro(usaNFSePorUnidade());
        f.numeroLote = loteReenvio;
        AbrePesquisaNotaF(m_notas, core::database(), f, core::datamGer().instalacao());
        posicionaNaUltima();
        lblContagem->setText(QString::number(m_notas.recordCount()));
        AtualizarInformacoesNota();
        muda();
    }
    ui_common::TelaLoteNFSe* tela = nullptr;
    if (QWidget* t = ui_common::createScreenWith(s("Tform_nfe"), this, tela)) {
        // When the screen calls back, Abre repeats the normal search and the narrowing to the
        // batch ends.
        tela->inicia(loteReenvio, notasListadas(), [this] {
            m_ultimoNumero = numeroAtual();
            Abre();
        });
        ui_common::showModal(t);
    }
}

// Compares the invoice's IBGE municipality code with that of São Paulo; a closed or empty set
// counts as another city.
bool TForm_Notaf::ehSaoPaulo() const
{
    return m_notas.isActive() && !m_notas.isEmpty() &&
           texto(m_notas.value(s("codigo_municipio_IBGE"))).trimmed() == QLatin1String("3550308");
}

void TForm_Notaf::gedClick()
{
    const QString numero = numeroAtual();
    if (!numero.isEmpty()) ui_common::AbreGED(s("NotaF"), numero);
}

// Recalculates the ISS after the discount field is left. With items of 1000.00, a discount of
// 100.00 and a rate of 5, the base is 900.00 and Valor_ISS becomes 45.00. A discount, rate or item
// total of zero or less leaves the value as it was.
void TForm_Notaf::descontoDeixado()
{
    if (!m_notas.isEditing()) return;
    const Currency desconto = Currency::fromVariant(m_notas.value(s("Desconto")));
    const Currency aliquota = Currency::fromVariant(m_notas.value(s("nfse_aliquota_iss")));
    if (desconto <= Currency() || aliquota <= Currency()) return;
    db::Database db = core::database();
    // This local amount hides the items panel of the same name until the end of the method.
    const Currency itens = TotalItensNotaF(db, numeroAtual());
    if (itens <= Currency()) return;
    m_notas.setValue(s("Valor_ISS"), ((itens - desconto) * aliquota / 100).toVariant());
}

// Refreshes the invoice's client data from the registry, both after a client is picked and when
// the client screen hands one back. It opens an edit if needed and does not save, so the user
// still has to confirm the change.
void TForm_Notaf::AtualizarDadosCliente()
{
    if (!m_notas.isActive() || m_notas.isEmpty()) return;
    if (!m_notas.isEditing()) m_notas.edit();
    db::Database db = core::database();
    AtualizaTomadorNotaF(db, m_notas, true);
}

void TForm_Notaf::closeEvent(QCloseEvent* e)
{
    // Asked only if a column moved since the layout was restored; declining keeps the stored
    // layout.
    if (m_layoutAlterado &&
        ui::confirm(s("O sistema identificou que as ordens das colunas do grid foi alterada, deseja salvar esta ordem ?"),
                    s("** ATENÇÃO **"), ui::PromptKind::Warning))
        ui_common::GravaLayoutGrid(this, DBGrid1);
    // An open edit is cancelled without a question, so unsaved changes are lost on closing. The
    // set is then closed while the panels that read it still exist.
    if (m_notas.isEditing()) m_notas.cancel();
    m_notas.close();
    QWidget::closeEvent(e);
}

} // namespace lavrix::invoices
