/*
 * Runs the client window around one record set, Tcliente, which the panels, grid and buttons
 * share. The constructor builds the panels, adds the tabs registered beforehand and applies the
 * installation's profile; inicia() then picks the mode and opens an empty set. A search refills
 * the set, and seguirClienteAtual announces the current client to the tabs through
 * clienteAtualMudou. m_carregando holds that announcement back while a set is being opened.
 * estadoMudou turns the record set's state into enabled and disabled controls, while aplicaModo
 * decides what each mode shows.
 */
#include "registries/screens/tform_cliente.h"

#include "registries/screens/abacontatoscliente.h"

#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/audit/audit.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/contadores.h"
#include "core/routines/documentosged.h"
#include "core/routines/localsettings.h"
#include "core/routines/personalizatela.h"
#include "core/routines/safesave.h"
#include "core/session.h"
#include "platform/dataset/fieldlink.h"
#include "platform/dataset/recordsetmodel.h"
#include "platform/db/query.h"
#include "platform/money/currency.h"
#include "platform/report/bandedreport.h"
#include "platform/report/datasource.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "registries/data/clientedados.h"
#include "registries/reports/relatoriosclientes.h"
#include "registries/rules/cliente_regras.h"
#include "registries/screens/painelcadastrocliente.h"
#include "registries/screens/painelcontrolecliente.h"
#include "registries/screens/painelfinanceirocliente.h"
#include "registries/screens/painelpesquisacliente.h"
#include "registries/screens/abadetalhecliente.h"
#include "ui_common/comunicaerro.h"
#include "ui_common/telaetiquetapadrao.h"
#include "ui_common/telapropostas.h"
#include "ui_common/telaslancamentopasta.h"
#include "registries/screens/coderegistryscreen.h"
#include "ui_common/campocpfcnpj.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridexport.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/grids/gridpopup.h"
#include "ui_common/janelascompartilhadas.h"
#include "ui_common/listarestrita.h"
#include "ui_common/regrastela.h"
#include "ui_common/reports/cabecalhoempresa.h"
#include "ui_common/reports/relatorios.h"
#include "ui_common/screenregistry.h"
#include "ui_common/telaslancamentocliente.h"
#include "ui_common/search/pesquisas.h"
#include "ui_common/seletores.h"

#include <QApplication>
#include <memory>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace lavrix::registries {

namespace {

// The list is a static inside the function, so it is created on first use and a registration made
// during program start finds it ready whatever the order of initialisation. The reference lets
// callers change the one shared list.
QList<AbaCliente>& abasRegistradas()
{
    static QList<AbaCliente> abas;
    return abas;
}

RetornoRegistroFaturas& retornoFaturas()
{
    static RetornoRegistroFaturas r;
    return r;
}

} // namespace

namespace {
// These captions are keys into m_abasRegistradas and must match the registered caption to the
// letter, or aplicaModo finds no tab to show or hide.
const QString kAbaRateio = QStringLiteral("Rateio entre Clientes");
const QString kAbaPosicaoFatura = QStringLiteral("Posição de Fatura");
const QString kAbaContas = QStringLiteral("Contas / Identificador");
constexpr int kTamanhoArqCapa = 250; // the column's size
const QString kTabelaGEDCliente = QStringLiteral("Clientes");
} // namespace

void registraAbaCliente(const AbaCliente& aba)
{
    // A registration under the same page and caption takes the place of the earlier one.
    QList<AbaCliente>& abas = abasRegistradas();
    for (AbaCliente& a : abas)
        if (a.pai == aba.pai && a.titulo == aba.titulo) {
            // Overwriting in place keeps the entry's position, and with it the order in which the
            // constructor adds the tabs.
            a = aba;
            return;
        }
    abas.append(aba);
}
// Windows already built keep their tabs, because the list is read while a window is being
// constructed.
void limpaAbasCliente() { abasRegistradas().clear(); }
void defineRetornoRegistroFaturas(RetornoRegistroFaturas retorno) { retornoFaturas() = std::move(retorno); }

TForm_cliente::TForm_cliente(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TForm_cliente"));
    setWindowTitle(QStringLiteral("Clientes"));
    resize(980, 680);
    m_perfil = core::datamGer().instalacao();
    m_variante = VarianteDoPerfil(m_perfil);
    // The right is read once here; podeAlterar and aplicaModo work from this stored answer.
    m_baseRight = core::VerificaAcesso(QString::fromLatin1(core::access::ClientesManter), false);

    Tcliente = new db::RecordSet(this);
    Tcliente->setObjectName(QStringLiteral("Tcliente"));
    Tcliente->setDatabase(core::database());
    // Rows are read through a view but written to the base table, so the table and its key have to
    // be named explicitly.
    Tcliente->setUpdateTable(QStringLiteral("Rirod_CliFor"), {QStringLiteral("id_cliente")});
    Tcliente->setAutoEdit(true);
    const ConsultasCliente consultas = CriaConsultasCliente(this);
    m_unidades = consultas.unidades;
    m_grupos = consultas.grupos;
    m_advogados = consultas.advogados;
    m_setores = consultas.setores;

    auto* raiz = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    auto* lTipo = new QLabel(QStringLiteral("Tipo"), this);
    Cbx_Tipo = new QComboBox(this);
    Cbx_Tipo->setObjectName(QStringLiteral("Cbx_Tipo"));
    Cbx_Tipo->addItems({QStringLiteral("Clientes"), QStringLiteral("Prospects"), QStringLiteral("Suspects")});
    lTipo->setBuddy(Cbx_Tipo);
    topo->addWidget(lTipo);
    topo->addWidget(Cbx_Tipo);
    topo->addStretch(1);
    raiz->addLayout(topo);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    raiz->addWidget(PageControl1, 1);
    // The object name matters: a registered tab names its parent page by it, and the findChild
    // call further down looks it up. The widget starts without a parent and gets one from the
    // layout or tab that receives it.
    auto sub = [](const char* nome) {
        auto* t = new QTabWidget;
        t->setObjectName(QLatin1String(nome));
        return t;
    };
    auto pagina = [](const char* nome) {
        auto* w = new QWidget;
        w->setObjectName(QLatin1String(nome));
        return w;
    };
    // The panels share Tcliente, so a value changed in one belongs to the same row the others
    // show. They get their parent when they are added as tabs, and from then on findChild on the
    // window reaches their controls.
    pesquisa = new PainelPesquisaCliente;
    cadastro = new PainelCadastroCliente(Tcliente, m_unidades, m_grupos, m_setores);
    complementos = new PainelComplementosCliente(Tcliente, m_advogados);
    controle = new PainelControleCliente(Tcliente);
    tbsPesquisa = pesquisa;
    tbsCliente = cadastro;
    tbsFinanceiro = pagina("tbsFinanceiro");
    tbsComplementos = complementos;
    tbsInfAdicionais = new PainelInfAdicionaisCliente(Tcliente);
    tbsDivisao = pagina("tbsDivisao");
    tbsCRM = pagina("tbsCRM");
    tbsControle = controle;
    tbsEmail = new PainelEmailCliente(Tcliente);
    pgcFinanceiro = sub("pgcFinanceiro");
    pgcDivisao = sub("pgcDivisao");
    pgcCRM = sub("pgcCRM");
    (new QVBoxLayout(tbsFinanceiro))->addWidget(pgcFinanceiro);
    (new QVBoxLayout(tbsDivisao))->addWidget(pgcDivisao);
    (new QVBoxLayout(tbsCRM))->addWidget(pgcCRM);
    PageControl1->addTab(tbsPesquisa, QStringLiteral("Pesquisa"));
    PageControl1->addTab(tbsCliente, QStringLiteral("Cliente"));
    PageControl1->addTab(tbsFinanceiro, QStringLiteral("Financeiro"));
    pgcFinanceiro->addTab(tbsComplementos, QStringLiteral("Complementos"));
    pgcFinanceiro->addTab(tbsInfAdicionais, QStringLiteral("Informações Adicionais"));
    PageControl1->addTab(tbsDivisao, QStringLiteral("Divisão"));
    PageControl1->addTab(tbsCRM, QStringLiteral("CRM"));
    pgcCRM->addTab(tbsControle, QStringLiteral("Controle"));
    PageControl1->addTab(tbsEmail, QStringLiteral("Envio de e-mail"));

    ligaPaineis();

    // The apportionment words: the settings may call the clients otherwise.
    db::Database base = core::database();
    const AjustesTelaCliente ajustes = LeAjustesTelaCliente(base);
    // An empty setting leaves the member's default word in place.
    if (!ajustes.rateioPlural.isEmpty()) m_rateioPlural = ajustes.rateioPlural;
    if (!ajustes.rateioSingular.isEmpty()) m_rateioSingular = ajustes.rateioSingular;
    m_exibePosFaturas = ajustes.exibePosFaturas;

    // The detail tabs other subsystems register, kept by their registered
    // caption for the modes.
    for (const AbaCliente& a : abasRegistradas()) {
        // An entry without a factory, or whose factory returns null, adds no tab and no map entry,
        // so lookups by its caption find nothing.
        QWidget* w = a.cria ? a.cria(this) : nullptr;
        if (!w) continue;
        // A parent name that matches no tab widget sends the tab to the main page control. The
        // nested tab widgets must already be in the window's tree here, or findChild would miss
        // them.
        auto* pc = a.pai == QLatin1String("PageControl1") ? PageControl1 : findChild<QTabWidget*>(a.pai);
        // The shown caption and the key can differ: with "Empresas" as the plural, the tab reads
        // "Rateio entre Empresas" but is still stored under "Rateio entre Clientes", which is what
        // aplicaModo asks for.
        const QString titulo = a.titulo == kAbaRateio ? QStringLiteral("Rateio entre ") + m_rateioPlural : a.titulo;
        (pc ? pc : PageControl1)->addTab(w, titulo);
        m_abasRegistradas.insert(a.titulo, w);
    }
    // "Divisão" holds only registered sub-tabs (see aplicaModo).
    PageControl1->setTabVisible(PageControl1->indexOf(tbsDivisao), pgcDivisao->count() > 0);

    // The buttons have to exist before aplicaPerfil renames one of them and estadoMudou enables or
    // disables them.
    criaBotoes(raiz);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    auto* lq = new QLabel(QStringLiteral("Quantidade"), StatusBar1);
    auto* lc = new QLabel(QStringLiteral("0"), StatusBar1);
    lc->setObjectName(QStringLiteral("lblContagem"));
    StatusBar1->addWidget(lq);
    StatusBar1->addWidget(lc, 1);
    raiz->addWidget(StatusBar1);

    // Record events.
    Tcliente->onNewRecord = [this](db::RecordSet& r) { novoRegistro(r); };
    // Throwing from this hook refuses the edit before it begins; the exception carries no text,
    // and podeAlterar(true) has shown its own warning by then. When the edit is allowed, the code
    // the record had before any change is kept in m_codigoInicial.
    Tcliente->beforeEdit = [this](db::RecordSet& r) {
        if (!podeAlterar(true) || !core::VerificaAcesso(QString::fromLatin1(AcessoEditarCliente(m_perfil, m_modo))))
            throw db::DataSetError(QString());
        m_codigoInicial = r.value(QStringLiteral("Codigo")).toString();
    };
    // The audit entry is written when editing starts, not when the record is posted, so an edit
    // that is later cancelled has its entry too.
    Tcliente->afterEdit = [](db::RecordSet& r) {
        core::GravaSeg(QStringLiteral("TCliFor"), QStringLiteral("Alterar"), r.value(QStringLiteral("Codigo")).toString(),
                       r.value(QStringLiteral("Nome")).toString(), r.value(QStringLiteral("Razao")).toString(),
                       Currency(r.value(QStringLiteral("Filial")).toInt()));
    };
    Tcliente->beforePost = [this](db::RecordSet& r) { antesDeGravar(r); };
    // Each move to another row leads to seguirClienteAtual, which itself decides whether the move
    // counts.
    Tcliente->afterScroll = [this](db::RecordSet&) { seguirClienteAtual(); };
    connect(Tcliente, &db::RecordSet::stateChanged, this, [this] { ui::executa(this, [this] { estadoMudou(); }); });

    // The default columns, then the rest of the record hidden for the
    // user's grid layout.
    QList<ui_common::ColunaGrid> colunas{{QStringLiteral("Codigo"), QStringLiteral("Código"), 110},
                                         {QStringLiteral("Nome"), QStringLiteral("Nome"), 220},
                                         {QStringLiteral("Razao"), QStringLiteral("Razão Social"), 240},
                                         {QStringLiteral("Status"), QStringLiteral("Status"), 80},
                                         {QStringLiteral("Unidade_Nome"), QStringLiteral("Unidade"), 120},
                                         {QStringLiteral("GrupoEco_Nome"), QStringLiteral("Grupo Econômico"), 140}};
    // The captions hold accented letters and are converted from UTF-8 below; the field names are
    // plain ASCII, so Latin-1 is enough for them.
    static const std::pair<const char*, const char*> ocultas[] = {
        {"Endereco", "Endereço"}, {"Numero", "Número"}, {"Complemento", "Complemento"}, {"Bairro", "Bairro"},
        {"Cidade", "Cidade"}, {"Cep", "CEP"}, {"UF", "UF"}, {"Pais", "País"},
        {"Cob_endereco", "Endereço de Cobrança"}, {"Cob_Numero", "Número de Cobrança"},
        {"Cob_Bairro", "Bairro de Cobrança"}, {"Cob_Cidade", "Cidade de Cobrança"}, {"Cob_CEP", "CEP de Cobrança"},
        {"Cob_UF", "UF de Cobrança"}, {"Fone1", "Telefone 1"}, {"Fone2", "Telefone 2"}, {"Fax", "Fax"},
        {"E_mail", "E-mail"}, {"email_nfse", "E-mail (Financeiro)"}, {"Site", "Site"},
        {"Inscricao", "Inscrição Estadual"}, {"InscricaoM", "Inscrição Municipal"}, {"Contato", "Contato"},
        {"Dt_cad", "Data cadastro"}, {"Cad_por", "Cadastrado por"}, {"Short_code", "Número (senha e pastas)"},
        {"Filial", "Local"}, {"Ing", "Cliente no exterior"}, {"pessoa_fisica", "Pessoa física"},
        {"Orgao_Publico", "Orgão Público"}, {"Unidade", "Código da Unidade"}, {"GrupoCli", "Código do Grupo"},
        {"setor", "Setor de Custo"}, {"AdvRespCli", "Responsável pelo atendimento"}, {"Moeda", "Moeda fatura"},
        {"Desconto", "Desconto na fat."}, {"DiaFat", "Dia de fat."}, {"cf_codcontabil", "Código Contábil"},
        {"TipoCF", "Tipo"}, {"id_cliente", "Id"}};
    // Remembers where the default columns end. Six are listed above, so indexes 0 to 5 stay
    // visible and hiding starts at 6; a new default column moves the limit by itself.
    const qsizetype padrao = colunas.size();
    for (const auto& [campo, titulo] : ocultas) colunas.append({QString::fromLatin1(campo), QString::fromUtf8(titulo), 120});
    ui_common::bindGrid(pesquisa->GridClientes, Tcliente, colunas);
    for (qsizetype i = padrao; i < colunas.size(); ++i) pesquisa->GridClientes->setColumnVisible(int(i), false);

    // Creation steps.
    const bool todasUnidades = core::session().allUnits;
    // A user bound to one unit cannot change it, neither in the record nor in the search. The
    // clear button is looked up by object name and used directly, so that name must stay the same
    // in the panel that creates it.
    for (QWidget* w : {static_cast<QWidget*>(cadastro->cbUnidade), static_cast<QWidget*>(pesquisa->DblUnidade),
                       static_cast<QWidget*>(pesquisa->btnLimpaUnidadePesq), findChild<QWidget*>(QStringLiteral("btnLimpaUnidade"))})
        w->setEnabled(todasUnidades);
    pesquisa->preencheListas();
    if (!m_variante.contaBancariaPropria && !core::session().unit.isEmpty()) {
        // findData gives -1 for a unit that is not in the list. Both -1 and 0 leave the selection
        // alone; an index such as 3 preselects the session's unit for the search.
        const int i = pesquisa->DblUnidade->findData(core::session().unit);
        if (i > 0) pesquisa->DblUnidade->setCurrentIndex(i);
    }
    // The check box has a meaning only with a unit chosen, which is any index above 0. This comes
    // after the preselection because it reads its result.
    pesquisa->chkUnidade->setEnabled(pesquisa->DblUnidade->currentIndex() > 0);
    for (db::RecordSet* l : {m_unidades, m_grupos, m_advogados}) AbreConsultaCliente(l);
    for (QWidget* w : {static_cast<QWidget*>(cadastro->lblSetor), static_cast<QWidget*>(cadastro->cbSetor),
                       findChild<QWidget*>(QStringLiteral("btnLimpaSetor"))})
        w->setVisible(ajustes.usaSetor);
    AbreSetoresCliente(m_setores);
    aplicaPerfil();
    core::PersonalizaTelaInstalacao(this, m_perfil);
    // Showing: the per-machine simplified grid.
    pesquisa->chkGridSimplificado->setChecked(core::LeConfigLocal(QStringLiteral("Clientes"), QStringLiteral("ConsultaSimplificadaGrid")) ==
                                    QLatin1String("-1"));
    // The right to change the accounting code is consulted only where codes are sequential;
    // otherwise the field keeps the state it has.
    if (core::datamGer().LeParametroLogico(QStringLiteral("CodigoContabilSequencial")))
        complementos->edtCodContabil->setEnabled(core::VerificaAcesso(QString::fromLatin1(core::access::ClientesCodContabil), false));
    ui_common::ConfiguraGrid(pesquisa->GridClientes);
    // The saved layout is restored after the columns are bound and the extra ones hidden, so the
    // user's own choice prevails over these defaults.
    ui_common::RestauraLayoutGrid(this, pesquisa->GridClientes);
    PageControl1->setCurrentWidget(tbsPesquisa);
    estadoMudou();
    // The screen rules come last, when the controls exist and the steps above have set their
    // states.
    ui_common::AplicaRegrasTela(this);
}

TForm_cliente::~TForm_cliente() = default;

// The handlers the window runs for its panels' controls.
void TForm_cliente::ligaPaineis()
{
    ui::conecta(pesquisa->SpeedButton3, &QPushButton::clicked, this, [this] { SpeedButton3Click(); });
    ui::conecta(pesquisa->SpeedButton2, &QPushButton::clicked, this, [this] { SpeedButton2Click(); });
    ui::conecta(Cbx_Tipo, &QComboBox::currentIndexChanged, this, [this] { tipoMudou(); });

    ui::conecta(cadastro->btnMunicipio, &QPushButton::clicked, this, [this] { escolheMunicipio(); });
    // editingFinished also fires when the field merely loses focus. Without the isModified test,
    // passing through the field would put the record into editing.
    ui::conecta(cadastro->edtAniversario, &QLineEdit::editingFinished, this, [this] {
        if (!Tcliente->isActive() || !cadastro->edtAniversario->isModified()) return;
        // Clearing the flag first makes one typed date count once: Enter followed by leaving the
        // field fires the signal twice, and the second call returns at the test above.
        cadastro->edtAniversario->setModified(false);
        if (!Tcliente->isEditing()) Tcliente->edit();
        m_aniversarioDigitado = DataNascDigitada(cadastro->edtAniversario->text());
        Tcliente->setValue(QStringLiteral("DATA_NASC"), m_aniversarioDigitado);
    });
    ui::conecta(cadastro->BtNumerar, &QPushButton::clicked, this, [this] { numera(); });

    ui::conecta(complementos->btnArqCapa, &QPushButton::clicked, this, [this] { escolheArquivoCapa(); });
}

void TForm_cliente::criaBotoes(QVBoxLayout* raiz)
{
    // Two rows: the record's operations, then prints, documents and closing,
    // so no caption is cut at the screen's usual width.
    auto* linha1 = new QHBoxLayout;
    auto* linha2 = new QHBoxLayout;
    QHBoxLayout* b = linha1;
    // The row pointer b is captured by reference, so assigning linha2 to it further down sends the
    // later buttons to the second row. The button is stored through alvo before it is connected,
    // which leaves the member ready for the other methods.
    auto botao = [this, &b](QPushButton*& alvo, const char* nome, const QString& texto, auto acao) {
        alvo = criaBotao(this, QLatin1String(nome), texto);
        b->addWidget(alvo);
        ui::conecta(alvo, &QPushButton::clicked, this, acao);
    };
    botao(BtInsere, "BtInsere", QStringLiteral("&Inserir"), [this] { insere(); });
    botao(BtGrava, "BtGrava", QStringLiteral("&Gravar"), [this] { grava(); });
    botao(BtCancela, "BtCancela", QStringLiteral("&Cancelar"), [this] { cancela(); });
    botao(BtApaga, "BtApaga", QStringLiteral("&Apagar"), [this] { apaga(); });
    botao(BtTrocaCodigo, "BtTrocaCodigo", QStringLiteral("Trocar Código Cli."), [this] { trocaCodigo(); });
    botao(BtCopiaFornec, "BtCopiaFornec", QStringLiteral("Copiar p/ fornec."), [this] { copiaFornecedor(); });
    botao(BtSomenteCliente, "BtSomenteCliente", QStringLiteral("Somente cliente"), [this] { somenteCliente(); });
    botao(BtAtivarCliente, "BtAtivarCliente", QStringLiteral("Ativar Cliente"), [this] { ativaCliente(); });
    botao(BtAtivarProspect, "BtAtivarProspect", QStringLiteral("Ativar Prospect"), [this] { ativaProspect(); });
    // The stretch after the buttons keeps this row to the left; the second row has its stretch in
    // front and so sits to the right.
    linha1->addStretch(1);
    b = linha2;
    b->addStretch(1);
    botao(BtEtiqueta, "BtEtiqueta", QStringLiteral("Etiqueta"), [this] { etiqueta(); });
    botao(BtExportarExcel, "BtExportarExcel", QStringLiteral("Exportar para Excel"), [this] { exportaExcel(); });
    chkFrenteVerso = new QCheckBox(QStringLiteral("Imprime Frente/Verso?"), this);
    chkFrenteVerso->setObjectName(QStringLiteral("chkFrenteVerso"));
    b->addWidget(chkFrenteVerso);
    botao(BtImprime, "BtImprime", QStringLiteral("Imprimir"), [this] { imprime(); });
    BtImprime->setToolTip(QStringLiteral("Imprime relatorio"));
    botao(BtGED, "BtGED", QStringLiteral("GED"), [this] { abreGED(); });
    botao(BtPropostas, "BtPropostas", QStringLiteral("Propostas"), [this] { abrePropostas(); });
    botao(BtNovaFicha, "BtNovaFicha", QStringLiteral("Nova Ficha T."), [this] { novaFichaTempo(); });
    botao(BtOk, "BtOk", QStringLiteral("&OK"), [this] { ok(); });
    botao(BtFechar, "BtFechar", QStringLiteral("Fechar"), [this] { close(); });
    raiz->addLayout(linha1);
    raiz->addLayout(linha2);
}

// Every profile variant comes from the one table of VarianteDoPerfil.
void TForm_cliente::aplicaPerfil()
{
    const VarianteCliente& v = m_variante;
    // Either source is enough: a profile without classification still shows it when the parameter
    // is on.
    const bool classif = v.classificacao || core::datamGer().LeParametroLogico(QStringLiteral("HabilitaClassificacaoCliente"));
    pesquisa->cbClassificacaoPesq->setVisible(classif);
    if (auto* l = findChild<QLabel*>(QStringLiteral("lblcbClassificacaoPesq"))) l->setVisible(classif);
    if (v.outraParte) {
        setWindowTitle(QStringLiteral("Outra Parte"));
        PageControl1->setTabText(PageControl1->indexOf(tbsCliente), QStringLiteral("Outra Parte"));
        cadastro->chkExterior->setText(QStringLiteral("O. Parte no exterior"));
        controle->lblStatusCliente->setText(QStringLiteral("Status da Outra Parte"));
        BtCopiaFornec->setText(QStringLiteral("Copiar Outra Parte"));
    }
    pesquisa->edtSenhaFonePesq->setVisible(v.velden);
    pesquisa->btnEmpreendimentos->setVisible(v.velden);
    if (auto* l = findChild<QLabel*>(QStringLiteral("lblSenhaFonePesq"))) l->setVisible(v.velden);
    cadastro->gbAcessoRestrito->setVisible(v.acessoRestrito);
    cadastro->gbNFSe->setVisible(v.nfse);
    const bool multiplasMoedas = core::datamGer().LeParametroLogico(QStringLiteral("MultiplasMoedas"));
    bool conta = v.contaBancariaPropria || v.contaBancariaSomenteLeitura;
    // The database is asked only when the profile has not already settled the matter. Several
    // currencies hide the box in any case: with contaBancariaPropria and MultiplasMoedas both
    // true, conta is true but the box stays hidden.
    if (!conta) {
        db::Database base = core::database();
        conta = TransfereContaCliente(base);
    }
    complementos->gbContaBancaria->setVisible(conta && !multiplasMoedas);
    complementos->edtContaBancaria->setReadOnly(v.contaBancariaSomenteLeitura);
    cadastro->edtShortCode->setReadOnly(v.shortCodeSomenteLeitura);
    // This has to run after the constructor enabled the unit controls for users with all units,
    // since it takes that permission back.
    if (v.unidadeTravada) {
        cadastro->cbUnidade->setEnabled(false);
        findChild<QWidget*>(QStringLiteral("btnLimpaUnidade"))->setEnabled(false);
    }
    // The responsible lawyer is edited in "Controle" unless the parameter
    // brings it to "Complementos".
    if (!core::datamGer().LeParametroLogico(QStringLiteral("HabilitaResponsavelAtendimento")))
        if (auto* g = qobject_cast<QGridLayout*>(tbsControle->layout())) {
            // Adding a widget to another layout moves it there, so the label, the list and its
            // clear button leave "Complementos" together and land in row 3 of "Controle". The
            // members and object names still lead to the same widgets.
            g->addWidget(findChild<QLabel*>(QStringLiteral("lblResponsavel")), 3, 0);
            g->addWidget(complementos->cbResponsavel, 3, 1);
            g->addWidget(findChild<QPushButton*>(QStringLiteral("btnLimpaResponsavel")), 3, 2, Qt::AlignLeft);
        }
    complementos->gbCapaFatura->setVisible(v.capaFatura);
    // The labels are found by their exact caption anywhere in the window, registered tabs
    // included, which works because those tabs were added before this method runs.
    if (v.capaFatura)
        for (QLabel* l : findChildren<QLabel*>())
            if (l->text() == QLatin1String("Empreendimento")) l->setText(QStringLiteral("Classificação"));
}

void TForm_cliente::inicia(int modo)
{
    // A mode other than CRM or prospects falls back to ModoClientes, so a caller's unknown number
    // still gives a usable window.
    m_modo = modo == ModoCRM || modo == ModoProspects ? modo : ModoClientes;
    {
        // Without the blocker a changed index would run tipoMudou, which derives the mode from the
        // list again. Coming from prospects into ModoCRM, the index goes from 1 to 0 and the mode
        // would end up as ModoClientes.
        const QSignalBlocker b(Cbx_Tipo);
        Cbx_Tipo->setCurrentIndex(m_modo == ModoProspects ? 1 : 0);
    }
    aplicaModo();
    abreVazio();
}

void TForm_cliente::aplicaModo()
{
    const bool crm = m_modo == ModoCRM;
    const bool prospects = m_modo == ModoProspects;
    // A page that is not in the given tab widget has index -1 and is skipped.
    auto aba = [](QTabWidget* pc, QWidget* w, bool on) {
        if (pc->indexOf(w) >= 0) pc->setTabVisible(pc->indexOf(w), on);
    };
    auto registrada = [this, &aba](const QString& titulo, bool on) {
        QWidget* w = m_abasRegistradas.value(titulo);
        if (!w) return;
        // QTabWidget keeps its pages in an inner stacked widget, so the tab widget is the page's
        // grandparent. Going up from the page also works for tabs that fell back to the main
        // control.
        if (auto* pc = qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr)) aba(pc, w, on);
    };
    // The CRM view keeps the billing position only, when the settings show it.
    const bool posicao = m_exibePosFaturas && m_abasRegistradas.contains(kAbaPosicaoFatura);
    aba(PageControl1, tbsCliente, !crm);
    // "Financeiro" stays visible in the CRM view when the billing position is shown, because a
    // sub-tab cannot be seen while its outer page is hidden.
    aba(PageControl1, tbsFinanceiro, !crm || posicao);
    aba(PageControl1, tbsEmail, !crm);
    // Outside the CRM view this page needs the right to maintain clients; inside it the page is
    // shown regardless.
    aba(PageControl1, tbsCRM, crm || m_baseRight);
    aba(PageControl1, tbsDivisao, !crm && pgcDivisao->count() > 0);
    aba(pgcFinanceiro, tbsComplementos, !crm);
    aba(pgcFinanceiro, tbsInfAdicionais, !crm && !prospects);
    aba(pgcCRM, tbsControle, !crm);
    registrada(kAbaRateio, !crm && !prospects);
    // The settings decide in the CRM view; elsewhere the tab shows for clients and hides for
    // prospects, whatever m_exibePosFaturas says.
    registrada(kAbaPosicaoFatura, crm ? posicao : !prospects);
    registrada(kAbaContas, !crm && !prospects);
    for (const char* t : {"Lista de contatos", "Plantas / Unidade", "Produtos", "Proposta"})
        if (crm) registrada(QString::fromUtf8(t), false);
    if (crm && posicao) pgcFinanceiro->setCurrentWidget(m_abasRegistradas.value(kAbaPosicaoFatura));
    for (QWidget* w : {static_cast<QWidget*>(BtOk), static_cast<QWidget*>(BtCancela), static_cast<QWidget*>(BtGrava),
                       static_cast<QWidget*>(BtInsere), static_cast<QWidget*>(BtApaga), static_cast<QWidget*>(BtEtiqueta),
                       static_cast<QWidget*>(BtImprime), static_cast<QWidget*>(chkFrenteVerso)})
        w->setVisible(!crm);
    BtGED->setVisible(!crm);
    BtNovaFicha->setVisible(crm);
    BtFechar->setVisible(crm);
    BtCopiaFornec->setVisible(!crm && !prospects);
    BtSomenteCliente->setVisible(!crm && !prospects);
    BtAtivarCliente->setVisible(prospects);
    BtAtivarProspect->setVisible(prospects);
    // The CRM view is for consulting, so it locks the record set even for a user who may maintain
    // clients.
    Tcliente->setReadOnly(!m_baseRight || crm);
    pesquisa->mostraSituacoes(prospects);
}

void TForm_cliente::abreVazio()
{
    // Opening the set can fire afterScroll; the flag makes seguirClienteAtual ignore it. The
    // rollback object restores the old value on leaving the method, also when the opening throws.
    const QScopedValueRollback<bool> carregando(m_carregando, true);
    Tcliente->close();
    Tcliente->setDatabase(core::database());
    // The condition is false for every row, yet the result still has all its columns. The panels
    // thus have fields to work with, and a new client can be inserted before any search.
    Tcliente->setSql(QStringLiteral("SELECT * FROM VW_Rirod_Clientes_GERAL WHERE 1 = 0"));
    // Parameters left over from an earlier search do not belong to this text, which has none.
    Tcliente->clearParams();
    Tcliente->open();
    mostraContagem();
    estadoMudou();
}

void TForm_cliente::tipoMudou()
{
    // The listed rows belong to the former type, so they are dropped and the user has to search
    // again.
    Tcliente->close();
    // The list has three entries but two modes follow from it: index 0 gives clients, while
    // "Prospects" and "Suspects" both give ModoProspects.
    m_modo = Cbx_Tipo->currentIndex() == 0 ? ModoClientes : ModoProspects;
    aplicaModo();
    estadoMudou();
}


void TForm_cliente::SpeedButton3Click()
{
    // The search replaces the whole set, so it is refused while a record has unsaved changes.
    if (Tcliente->isEditing()) return;
    const FiltroClientes f = pesquisa->filtro(m_modo, m_variante.velden);
    // The SQL text and its parameters come from this same condition, which keeps each placeholder
    // matched with its value. The values travel as parameters and are not written into the text.
    const db::SqlCondition c = CondicaoPesquisaClientes(f);
    {
        // The inner block matters: the flag must be back to its former value before
        // seguirClienteAtual is called below, or that call would return at once and the tabs would
        // keep the previous client.
        const QScopedValueRollback<bool> carregando(m_carregando, true);
        Tcliente->close();
        Tcliente->setDatabase(core::database());
        Tcliente->setSql(ComandoPesquisaClientes(f, c));
        Tcliente->clearParams();
        const db::Params p = c.params();
        for (auto it = p.cbegin(); it != p.cend(); ++it) Tcliente->setParam(it.key(), it.value());
        Tcliente->open();
    }
    // The lookup lists go through their opening routine again with every search, not just when the
    // window is built.
    for (db::RecordSet* l : {m_unidades, m_grupos, m_advogados}) AbreConsultaCliente(l);
    AbreSetoresCliente(m_setores);
    mostraContagem();
    seguirClienteAtual();
    estadoMudou();
}


// The municipality of the service invoices, from the municipality picker.
void TForm_cliente::escolheMunicipio()
{
    if (!Tcliente->isActive() || Tcliente->isEmpty()) return;
    const QString atual = Tcliente->value(QStringLiteral("codigo_municipio")).toString();
    const QString escolhido = ui_common::escolheCodigo(QStringLiteral("IniciaMun"), atual);
    // Choosing the same code again ends here, so the record is not put into editing for nothing.
    if (escolhido == atual) return;
    if (!Tcliente->isEditing()) Tcliente->edit();
    Tcliente->setValue(QStringLiteral("codigo_municipio"), escolhido);
}

// The Word template of the client's own invoice cover: a chosen file that
// exists, kept by its full path.
void TForm_cliente::escolheArquivoCapa()
{
    if (!Tcliente->isActive() || Tcliente->isEmpty()) return;
    const QString atual = Tcliente->value(QStringLiteral("ArqCapa")).toString();
    // The dialog starts in the folder of the present template; with none recorded it gets an empty
    // folder.
    const QString arquivo = ui::prompts().openFile(QStringLiteral("Arquivo do Word modelo da capa de fatura"),
                                                   atual.isEmpty() ? QString() : QFileInfo(atual).absolutePath(),
                                                   QStringLiteral("Documentos do Word (*.doc *.docx *.dot *.dotx)"));
    if (arquivo.isEmpty()) return;
    const QFileInfo info(arquivo);
    const QString caminho = QDir::toNativeSeparators(info.absoluteFilePath());
    // isFile() is false for a folder as well as for a missing path, so both get the warning.
    if (!info.isFile()) {
        ui::warning(QStringLiteral("Arquivo não encontrado: ") + caminho);
        return;
    }
    // The length is measured on the very text that will be stored: a path of 250 characters is
    // accepted, one of 251 is refused.
    if (caminho.size() > kTamanhoArqCapa) {
        ui::warning(QStringLiteral("O caminho do arquivo tem mais de %1 caracteres. Escolha um arquivo em uma pasta de nome menor.")
                        .arg(kTamanhoArqCapa));
        return;
    }
    // Editing begins after the checks, so a refused file leaves the record untouched.
    if (!Tcliente->isEditing()) Tcliente->edit();
    Tcliente->setValue(QStringLiteral("ArqCapa"), caminho);
}

void TForm_cliente::escolheEmpreendimentos() { pesquisa->escolheEmpreendimentos(); }

void TForm_cliente::SpeedButton2Click() { pesquisa->limpa(); }

void TForm_cliente::abreCliente(const QString& codigo, int modo, const QString& pagina)
{
    // The order counts: inicia() sets the mode the filter reads, and the clearing must come before
    // the code is filled in, or it would wipe it.
    inicia(modo);
    SpeedButton2Click();
    // The unit is taken out of the search, since a client of another unit would otherwise not be
    // found by its code.
    pesquisa->DblUnidade->setCurrentIndex(0);
    pesquisa->chkUnidade->setChecked(false);
    pesquisa->proc->setText(codigo);
    SpeedButton3Click();
    if (!pagina.isEmpty())
        for (QTabWidget* pc : findChildren<QTabWidget*>())
            for (int i = 0; i < pc->count(); ++i)
                if (pc->tabText(i) == pagina) {
                    // A tab inside a nested control is visible only when its outer page is in
                    // front. The parent of the nested control is that page, so it is selected
                    // first and the tab afterwards.
                    if (pc != PageControl1) PageControl1->setCurrentWidget(pc->parentWidget());
                    pc->setCurrentIndex(i);
                }
}

bool TForm_cliente::AbreClienteAgenda(const QString& codigo, const QString& contato)
{
    // Without a contact the record page is opened; with one, the contact list, where the contact
    // is looked up below.
    abreCliente(codigo, ModoClientes, contato.isEmpty() ? QStringLiteral("Cliente") : QStringLiteral("Lista de contatos"));
    if (core::session().allUnits) {
        pesquisa->chkUnidade->setChecked(false);
        pesquisa->chkUnidade->setEnabled(false);
    }
    // False tells the caller that the search by code brought no client.
    if (!Tcliente->isActive() || Tcliente->isEmpty()) return false;
    // If the contact tab is not registered, the cast gives null and the client alone is shown,
    // still with true as the result. The contact key is compared as a number; text that is not one
    // becomes 0.
    if (!contato.isEmpty())
        if (auto* aba = dynamic_cast<AbaContatosCliente*>(m_abasRegistradas.value(QStringLiteral("Lista de contatos"))))
            if (aba->qryContatos->isActive()) aba->qryContatos->locate(QStringLiteral("I_Cod"), contato.toInt());
    return true;
}

void TForm_cliente::mostraContagem()
{
    if (auto* l = findChild<QLabel*>(QStringLiteral("lblContagem")))
        l->setText(QString::number(Tcliente->isActive() ? Tcliente->recordCount() : 0));
}

void TForm_cliente::seguirClienteAtual()
{
    // Ignored while loading, when the current row is still provisional, and while editing, so that
    // the birthday being typed is not overwritten and the tabs stay with their client.
    if (m_carregando || Tcliente->isEditing()) return;
    const bool tem = Tcliente->isActive() && !Tcliente->isEmpty();
    const QString codigo = tem ? Tcliente->value(QStringLiteral("Codigo")).toString() : QString();
    const QVariant id = tem ? Tcliente->value(QStringLiteral("id_cliente")) : QVariant();
    {
        const QSignalBlocker b(cadastro->edtAniversario);
        // setText also clears the field's modified flag, so the editingFinished handler does not
        // take this filling for typing.
        cadastro->edtAniversario->setText(tem ? DataNascParaTela(Tcliente->value(QStringLiteral("DATA_NASC"))) : QString());
    }
    mostraGED();
    // With no current row the tabs receive an empty code and a null id, which is their cue that
    // there is no client to show.
    emit clienteAtualMudou(codigo, id);
}

// "GED Cliente ( n )" while the current client has documents.
void TForm_cliente::mostraGED()
{
    const bool tem = Tcliente->isActive() && !Tcliente->isEmpty();
    const QString codigo = tem ? Tcliente->value(QStringLiteral("Codigo")).toString().trimmed() : QString();
    // An empty code skips the count, so no query is made when there is no client.
    const QString qtd = codigo.isEmpty() ? QString() : core::QtdDocsGEDTexto(0, codigo, kTabelaGEDCliente);
    BtGED->setText(TextoBotaoGED(qtd, QStringLiteral("GED Cliente")));
}

void TForm_cliente::abreGED()
{
    if (!Tcliente->isActive() || Tcliente->isEmpty()) return;
    const QString codigo = Tcliente->value(QStringLiteral("Codigo")).toString().trimmed();
    if (codigo.isEmpty()) return;
    ui_common::AbreGED(kTabelaGEDCliente, codigo);
    // The count on the button is taken again, as documents may have been added or removed
    // meanwhile.
    mostraGED();
}

void TForm_cliente::abrePropostas()
{
    if (!Tcliente->isActive() || Tcliente->isEmpty()) return;
    const QString codigo = Tcliente->value(QStringLiteral("Codigo")).toString().trimmed();
    if (codigo.isEmpty()) return;
    ui_common::TelaPropostas* tela = nullptr;
    // The screen is created by name and handed back twice: w is the widget to show, tela the
    // interface that takes the client. It has no parent, so it opens as a window of its own, and
    // it receives the code before it is shown.
    QWidget* w = ui_common::createScreenWith(QStringLiteral("TForm_Propostas"), nullptr, tela);
    if (!w) return;
    tela->Inicia(codigo);
    w->show();
    w->raise();
}

// A new time sheet for the current client: no folder, today, the session's
// lawyer when it is a registered lawyer.
void TForm_cliente::novaFichaTempo()
{
    if (!Tcliente->isActive() || Tcliente->isEmpty()) return;
    const QString codigo = Tcliente->value(QStringLiteral("Codigo")).toString().trimmed();
    if (codigo.isEmpty()) return;
    QString advogado = core::session().lawyerCode;
    db::Database base = core::database();
    if (!advogado.isEmpty()
        && !EhAdvogadoCadastrado(base, advogado))
        advogado.clear();
    ui_common::EntradaFichaPasta e;
    e.data = QDate::currentDate();
    e.advogado = advogado;
    e.cliente = codigo;
    // A new time-sheet screen only while its menu item is enabled; else the
    // open one takes the same entry.
    abreTelaDoMenu<ui_common::TelaFichaPasta>(QStringLiteral("FichasTempo1"), QStringLiteral("TForm_ficha"),
                                              [&e](ui_common::TelaFichaPasta& t) { t.iniciaPasta(e); });
}

// The one place that maps the record state to the controls. It uses no previous state, so it can
// be called at any time, and it is called after opening, searching, changing type and on every
// state change.
void TForm_cliente::estadoMudou()
{
    const db::DataSetState s = Tcliente->state();
    const bool editando = Tcliente->isEditing();
    const bool navega = s == db::DataSetState::Browse;
    const bool temLinhas = Tcliente->isActive() && !Tcliente->isEmpty();
    BtOk->setEnabled(true);
    BtGrava->setEnabled(editando);
    BtCancela->setEnabled(editando);
    // Deleting needs a settled current row: an empty list or a record in insert or edit disables
    // it.
    BtApaga->setEnabled(navega && temLinhas);
    BtInsere->setEnabled(!editando);
    // An existing client's code is not typed over here; the field opens for typing during an
    // insert alone.
    cadastro->edtCodigo->setReadOnly(s != db::DataSetState::Insert);
    // White and mandatory only while a new row is typed; grey otherwise.
    ui_common::pintaControle(cadastro->edtCodigo, s == db::DataSetState::Insert ? ui_common::corObrigatoria() : ui_common::corSomenteLeitura());
    // A disabled grid keeps the user from moving to another row while the current one has pending
    // changes.
    pesquisa->GridClientes->setEnabled(!editando);
    for (QWidget* w : {static_cast<QWidget*>(BtTrocaCodigo), static_cast<QWidget*>(BtCopiaFornec),
                       static_cast<QWidget*>(BtSomenteCliente), static_cast<QWidget*>(BtAtivarCliente),
                       static_cast<QWidget*>(BtAtivarProspect), static_cast<QWidget*>(BtEtiqueta),
                       static_cast<QWidget*>(BtExportarExcel)})
        w->setEnabled(navega && temLinhas);
    cadastro->BtNumerar->setEnabled(Tcliente->isActive());
}

bool TForm_cliente::podeAlterar(bool comMensagem) const
{
    if (m_baseRight) return true;
    if (comMensagem)
        ui::warning(QStringLiteral("O usuário não tem permissão para realizar esta ação."), QStringLiteral("Atenção"));
    return false;
}

void TForm_cliente::imprime()
{
    // An open but empty list passes this test and still goes to the report.
    if (!Tcliente->isActive()) return;
    auto rel = ListagemClientes(*Tcliente, ui_common::cabecalhoEmpresa());
    rel->setDuplex(chkFrenteVerso->isChecked());
    ui_common::ExibeRelatorio(*rel, QStringLiteral("Relatório de Clientes"));
}

void TForm_cliente::etiqueta()
{
    if (!Tcliente->isActive() || Tcliente->isEmpty()) return;
    // The listed clients with the label columns the list holds.
    ui_common::PedidoEtiquetas pedido;
    pedido.nomeTabela = QStringLiteral("Clientes");
    pedido.campoChave = QStringLiteral("Codigo");
    pedido.modal = true;
    QList<db::Field*> campos;
    // A label column the list does not have is left out. campos and pedido.colunas grow together,
    // so value i of each row belongs to column i.
    for (const auto& r : ui_common::rotulosEtiquetaClientes())
        if (db::Field* f = Tcliente->findField(r.first)) {
            campos << f;
            pedido.colunas << r.first;
            pedido.rotulos << r;
        }
    // The walk moves the record set's own current row, so the starting position is kept and put
    // back afterwards. With three clients and row 1 current, it visits 0, 1 and 2 and returns to
    // 1.
    const int atual = Tcliente->row();
    for (int i = 0; i < Tcliente->recordCount(); ++i) {
        Tcliente->setRow(i);
        QVariantList v;
        for (db::Field* f : campos) v << f->value();
        pedido.linhas << v;
    }
    Tcliente->setRow(atual);
    ui_common::TelaEtiquetaPadrao* tela = nullptr;
    QWidget* w = ui_common::createScreenWith(QStringLiteral("TFrmEtiquetaPadrao"), this, tela);
    if (!w) return;
    // The window is destroyed when this method ends, so the label screen must finish its work
    // inside IniciaEtiquetas; the modal request set above goes with that.
    std::unique_ptr<QWidget> dono(w);
    ui_common::DesabilitaMinimizar(w);
    tela->IniciaEtiquetas(pedido);
}

void TForm_cliente::exportaExcel()
{
    if (!Tcliente->isActive() || Tcliente->isEmpty()) return;
    ui_common::ExportarInformaes1Click(pesquisa->GridClientes);
}

void TForm_cliente::closeEvent(QCloseEvent* event)
{
    // Closing the window discards a pending edit without asking; cancelling first means the set is
    // no longer in an editing state when it is closed.
    if (Tcliente->isEditing()) Tcliente->cancel();
    Tcliente->close();
    QWidget::closeEvent(event);
}

} // namespace lavrix::registries
