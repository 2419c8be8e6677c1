#include "registries/screens/tform_cliente.h"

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
#include "registries/rules/cliente_regras.h"
#include "registries/screens/abadetalhecliente.h"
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

const QString kTodos = QStringLiteral("Todos");

QLineEdit* campo(QGridLayout* g, QWidget* pai, db::RecordSet* rs, const QString& nome, const QString& rotulo,
                 const QString& coluna, int linha, int col, int span = 1, int tamanho = 0)
{
    return campoRotulado(g, pai, rs, nome, rotulo, coluna, linha, col, span, tamanho);
}

// The address fields with number and complement from row `linha` of g: the
// main columns or their billing twins. Answers the street edit.
QLineEdit* blocoEndereco(QGridLayout* g, QWidget* pai, db::RecordSet* r, bool cobranca, int linha)
{
    struct Campo {
        const char* nome;
        const char* rotulo;
        const char* coluna;
        const char* colunaCobranca;
        int linha, col, span, tamanho;
    };
    static const Campo campos[] = {
        {"Endereco", "Endereço", "Endereco", "Cob_endereco", 0, 0, 2, 0},
        {"Numero", "Número", "Numero", "Cob_Numero", 0, 3, 1, 0},
        {"Complemento", "Complemento", "Complemento", "Cob_Complemento", 1, 0, 2, 0},
        {"Bairro", "Bairro", "Bairro", "Cob_Bairro", 1, 3, 1, 0},
        {"Cidade", "Cidade", "Cidade", "Cob_Cidade", 2, 0, 2, 0},
        {"UF", "UF", "UF", "Cob_UF", 2, 3, 1, 2},
        {"Cep", "CEP", "Cep", "Cob_CEP", 3, 0, 1, 0},
        {"Pais", "País", "Pais", "Cob_pais", 3, 3, 1, 0},
    };
    QLineEdit* rua = nullptr;
    for (const Campo& c : campos) {
        QLineEdit* e = campo(g, pai, r, QStringLiteral("edt") + (cobranca ? QStringLiteral("Cob") : QString()) + QLatin1String(c.nome),
                             QString::fromUtf8(c.rotulo), QLatin1String(cobranca ? c.colunaCobranca : c.coluna), linha + c.linha,
                             c.col, c.span, c.tamanho);
        if (!rua) rua = e;
    }
    return rua;
}

QLineEdit* campoFiltro(QGridLayout* g, QWidget* pai, const QString& nome, const QString& rotulo, int linha, int col, int span = 1)
{
    return campo(g, pai, nullptr, nome, rotulo, {}, linha, col, span);
}

QComboBox* lista(QGridLayout* g, QWidget* pai, const QString& nome, const QString& rotulo, const QStringList& itens,
                 int linha, int col)
{
    auto* l = new QLabel(rotulo, pai);
    l->setObjectName(QStringLiteral("lbl") + nome);
    auto* c = new QComboBox(pai);
    c->setObjectName(nome);
    c->addItems(itens);
    l->setBuddy(c);
    g->addWidget(l, linha, col);
    g->addWidget(c, linha, col + 1);
    return c;
}

// A search drop-down over a lookup: an empty first item, then key and text.
void preenche(QComboBox* c, const QString& sql)
{
    c->clear();
    c->addItem(QString(), QVariant());
    db::Query q = core::database().query(sql);
    q.exec();
    while (q.next()) c->addItem(q.value(1).toString(), q.value(0));
}

QVariant escolhido(const QComboBox* c) { return c->currentIndex() > 0 ? c->currentData() : QVariant(); }

// The data module's client list follows every change of the clients.
void reabreListaClientes()
{
    db::RecordSet* l = core::datamGer().lookup(QStringLiteral("TClienteList"));
    if (!l || !l->isActive()) return;
    try {
        l->refresh();
    } catch (const std::exception&) {
        // Read again on its next opening.
        l->close();
    }
}

db::RecordSet* listaLookup(QObject* dono, const QString& sql)
{
    auto* rs = new db::RecordSet(dono);
    rs->setDatabase(core::database());
    rs->setSql(sql);
    return rs;
}

void abreLookup(db::RecordSet* rs)
{
    rs->close();
    rs->setDatabase(core::database());
    rs->open();
}

} // namespace

namespace {
const QString kAbaRateio = QStringLiteral("Rateio entre Clientes");
const QString kAbaPosicaoFatura = QStringLiteral("Posição de Fatura");
const QString kAbaContas = QStringLiteral("Contas / Identificador");
constexpr int kTamanhoArqCapa = 250; // the column's size
const QString kTabelaGED = QStringLiteral("Clientes");
} // namespace

void registraAbaCliente(const AbaCliente& aba)
{
    // A registration under the same page and caption takes the place of the earlier one.
    QList<AbaCliente>& abas = abasRegistradas();
    for (AbaCliente& a : abas)
        if (a.pai == aba.pai && a.titulo == aba.titulo) {
            a = aba;
            return;
        }
    abas.append(aba);
}
void limpaAbasCliente() { abasRegistradas().clear(); }
void defineRetornoRegistroFaturas(RetornoRegistroFaturas retorno) { retornoFaturas() = std::move(retorno); }

TForm_cliente::TForm_cliente(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TForm_cliente"));
    setWindowTitle(QStringLiteral("Clientes"));
    resize(980, 680);
    m_perfil = core::datamGer().instalacao();
    m_variante = VarianteDoPerfil(m_perfil);
    m_baseRight = core::VerificaAcesso(QString::fromLatin1(core::access::ClientesManter), false);

    Tcliente = new db::RecordSet(this);
    Tcliente->setObjectName(QStringLiteral("Tcliente"));
    Tcliente->setDatabase(core::database());
    Tcliente->setUpdateTable(QStringLiteral("Rirod_CliFor"), {QStringLiteral("id_cliente")});
    Tcliente->setAutoEdit(true);
    m_unidades = listaLookup(this, QStringLiteral("SELECT Codigo, Descricao FROM Rirod_Unidade ORDER BY Descricao"));
    m_grupos = listaLookup(this, QStringLiteral("SELECT Codigo, Descricao, Inativo FROM Rirod_GrupoCliente ORDER BY Descricao"));
    m_advogados = listaLookup(this, QStringLiteral("SELECT Codigo, Nome FROM Rirod_Advogado ORDER BY Nome"));
    m_setores = listaLookup(this, {});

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
    auto pagina = [](const char* nome) {
        auto* w = new QWidget;
        w->setObjectName(QLatin1String(nome));
        return w;
    };
    auto sub = [](const char* nome) {
        auto* t = new QTabWidget;
        t->setObjectName(QLatin1String(nome));
        return t;
    };
    tbsPesquisa = pagina("tbsPesquisa");
    tbsCliente = pagina("tbsCliente");
    tbsFinanceiro = pagina("tbsFinanceiro");
    tbsComplementos = pagina("tbsComplementos");
    tbsInfAdicionais = pagina("tbsInfAdicionais");
    tbsDivisao = pagina("tbsDivisao");
    tbsCRM = pagina("tbsCRM");
    tbsControle = pagina("tbsControle");
    tbsEmail = pagina("tbsEmail");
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

    criaPesquisa();
    criaCliente();
    criaComplementos();
    criaInfAdicionais();
    criaControle();
    criaEmail();

    // The apportionment words: the settings may call the clients otherwise.
    {
        db::Query q = core::database().query(QStringLiteral("SELECT label_rateio_plu, label_rateio_sing, ExibePosFaturas FROM Rirod_Default_"));
        q.exec();
        if (q.next()) {
            if (!q.value(0).toString().trimmed().isEmpty()) m_rateioPlural = q.value(0).toString().trimmed();
            if (!q.value(1).toString().trimmed().isEmpty()) m_rateioSingular = q.value(1).toString().trimmed();
            m_exibePosFaturas = q.value(2).toInt() != 0;
        }
    }

    // The detail tabs other subsystems register, kept by their registered
    // caption for the modes.
    for (const AbaCliente& a : abasRegistradas()) {
        QWidget* w = a.cria ? a.cria(this) : nullptr;
        if (!w) continue;
        auto* pc = a.pai == QLatin1String("PageControl1") ? PageControl1 : findChild<QTabWidget*>(a.pai);
        const QString titulo = a.titulo == kAbaRateio ? QStringLiteral("Rateio entre ") + m_rateioPlural : a.titulo;
        (pc ? pc : PageControl1)->addTab(w, titulo);
        m_abasRegistradas.insert(a.titulo, w);
    }
    // "Divisão" holds only registered sub-tabs (see aplicaModo).
    PageControl1->setTabVisible(PageControl1->indexOf(tbsDivisao), pgcDivisao->count() > 0);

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
    Tcliente->beforeEdit = [this](db::RecordSet& r) {
        if (!podeAlterar(true) || !core::VerificaAcesso(QString::fromLatin1(AcessoEditarCliente(m_perfil, m_modo))))
            throw db::DataSetError(QString());
        m_codigoInicial = r.value(QStringLiteral("Codigo")).toString();
    };
    Tcliente->afterEdit = [](db::RecordSet& r) {
        core::GravaSeg(QStringLiteral("TCliFor"), QStringLiteral("Alterar"), r.value(QStringLiteral("Codigo")).toString(),
                       r.value(QStringLiteral("Nome")).toString(), r.value(QStringLiteral("Razao")).toString(),
                       Currency(r.value(QStringLiteral("Filial")).toInt()));
    };
    Tcliente->beforePost = [this](db::RecordSet& r) { antesDeGravar(r); };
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
    const qsizetype padrao = colunas.size();
    for (const auto& [campo, titulo] : ocultas) colunas.append({QString::fromLatin1(campo), QString::fromUtf8(titulo), 120});
    ui_common::bindGrid(GridClientes, Tcliente, colunas);
    for (qsizetype i = padrao; i < colunas.size(); ++i) GridClientes->setColumnVisible(int(i), false);

    // Creation steps.
    const bool todasUnidades = core::session().allUnits;
    for (QWidget* w : {static_cast<QWidget*>(cbUnidade), static_cast<QWidget*>(DblUnidade),
                       static_cast<QWidget*>(btnLimpaUnidadePesq), findChild<QWidget*>(QStringLiteral("btnLimpaUnidade"))})
        w->setEnabled(todasUnidades);
    preenche(DblUnidade, QStringLiteral("SELECT Codigo, Codigo || ' - ' || COALESCE(Descricao, '') FROM Rirod_Unidade ORDER BY Codigo"));
    if (!m_variante.contaBancariaPropria && !core::session().unit.isEmpty()) {
        const int i = DblUnidade->findData(core::session().unit);
        if (i > 0) DblUnidade->setCurrentIndex(i);
    }
    chkUnidade->setEnabled(DblUnidade->currentIndex() > 0);
    preenche(cbResponsavelPesq, QStringLiteral("SELECT Codigo, Nome FROM Rirod_Advogado ORDER BY Nome"));
    preenche(cbClassificacaoPesq, QStringLiteral("SELECT Codigo, Descricao FROM rirod_class_cliente ORDER BY Descricao"));
    preenche(cbGrupoEcoPesq, QStringLiteral("SELECT Codigo, Descricao FROM Rirod_GrupoCliente ORDER BY Descricao"));
    preenche(cbEmpreendimentoPesq, QStringLiteral("SELECT codigo_empreendimento, nome_empreendimento FROM rirod_empreendimento ORDER BY nome_empreendimento"));
    preenche(cbGrupoFinPesq, QStringLiteral("SELECT codigo_grupofinanceiro, nome_grupofinanceiro FROM rirod_grupofinanceiro ORDER BY nome_grupofinanceiro"));
    for (db::RecordSet* l : {m_unidades, m_grupos, m_advogados}) abreLookup(l);
    const bool usaSetor = core::database().scalar(QStringLiteral("SELECT cliente_setor FROM Rirod_Default_")).toInt() != 0;
    for (QWidget* w : {static_cast<QWidget*>(lblSetor), static_cast<QWidget*>(cbSetor),
                       findChild<QWidget*>(QStringLiteral("btnLimpaSetor"))})
        w->setVisible(usaSetor);
    recarregaSetores();
    aplicaPerfil();
    core::PersonalizaTelaInstalacao(this, m_perfil);
    // Showing: the per-machine simplified grid.
    chkGridSimplificado->setChecked(core::LeConfigLocal(QStringLiteral("Clientes"), QStringLiteral("ConsultaSimplificadaGrid")) ==
                                    QLatin1String("-1"));
    if (core::datamGer().LeParametroLogico(QStringLiteral("CodigoContabilSequencial")))
        edtCodContabil->setEnabled(core::VerificaAcesso(QString::fromLatin1(core::access::ClientesCodContabil), false));
    ui_common::ConfiguraGrid(GridClientes);
    ui_common::RestauraLayoutGrid(this, GridClientes);
    PageControl1->setCurrentWidget(tbsPesquisa);
    estadoMudou();
    ui_common::AplicaRegrasTela(this);
}

TForm_cliente::~TForm_cliente() = default;

void TForm_cliente::criaPesquisa()
{
    auto* l = new QVBoxLayout(tbsPesquisa);
    auto* g = new QGridLayout;
    l->addLayout(g);
    edtNomePesq = campoFiltro(g, tbsPesquisa, QStringLiteral("edtNomePesq"), QStringLiteral("Nome"), 0, 0, 3);
    edtRazaoPesq = campoFiltro(g, tbsPesquisa, QStringLiteral("edtRazaoPesq"), QStringLiteral("Razão social"), 1, 0, 3);
    proc = campoFiltro(g, tbsPesquisa, QStringLiteral("proc"), QStringLiteral("Código"), 2, 0);
    edtUFPesq = campo(g, tbsPesquisa, nullptr, QStringLiteral("edtUFPesq"), QStringLiteral("UF"), {}, 2, 2, 1, 2);
    edtCidadePesq = campoFiltro(g, tbsPesquisa, QStringLiteral("edtCidadePesq"), QStringLiteral("Cidade"), 3, 0);
    edtContem = campoFiltro(g, tbsPesquisa, QStringLiteral("edtContem"), QStringLiteral("Nome ou razão social que contenha"), 3, 2);
    cbTipoCliente = lista(g, tbsPesquisa, QStringLiteral("cbTipoCliente"), QStringLiteral("Tipo cliente "),
                          {kTodos, QStringLiteral("Matriz"), QStringLiteral("Filial")}, 4, 0);
    cbFaturaEm = lista(g, tbsPesquisa, QStringLiteral("cbFaturaEm"), QStringLiteral("Fatura em "),
                       {kTodos, QStringLiteral("Português"), QStringLiteral("Inglês")}, 4, 2);
    cbSituacao = lista(g, tbsPesquisa, QStringLiteral("cbSituacao"), QStringLiteral("Situação"), {}, 5, 0);
    cbResponsavelPesq = lista(g, tbsPesquisa, QStringLiteral("cbResponsavelPesq"), QStringLiteral("Responsável pelo atendimento"), {}, 5, 2);
    cbClassificacaoPesq = lista(g, tbsPesquisa, QStringLiteral("cbClassificacaoPesq"), QStringLiteral("Classificação do cliente"), {}, 6, 0);
    cbGrupoEcoPesq = lista(g, tbsPesquisa, QStringLiteral("cbGrupoEcoPesq"), QStringLiteral("Grupo econômico"), {}, 6, 2);
    cbEmpreendimentoPesq = lista(g, tbsPesquisa, QStringLiteral("cbEmpreendimentoPesq"), QStringLiteral("Empreendimento"), {}, 7, 0);
    cbGrupoFinPesq = lista(g, tbsPesquisa, QStringLiteral("cbGrupoFinPesq"), QStringLiteral("Grupo financeiro"), {}, 7, 2);
    // Several ventures at once (Velden): the combo and the multi-selection.
    btnEmpreendimentos = criaBotao(tbsPesquisa, QStringLiteral("btnEmpreendimentos"), QStringLiteral("Vários..."));
    btnEmpreendimentos->setToolTip(QStringLiteral("Selecionar vários empreendimentos"));
    {
        g->removeWidget(cbEmpreendimentoPesq);
        auto* le = new QHBoxLayout;
        le->addWidget(cbEmpreendimentoPesq, 1);
        le->addWidget(btnEmpreendimentos);
        g->addLayout(le, 7, 1);
    }
    ui::conecta(btnEmpreendimentos, &QPushButton::clicked, this, [this] { escolheEmpreendimentos(); });

    auto* gu = new QHBoxLayout;
    auto* lu = new QLabel(QStringLiteral("Unidade"), tbsPesquisa);
    DblUnidade = new QComboBox(tbsPesquisa);
    DblUnidade->setObjectName(QStringLiteral("DblUnidade"));
    lu->setBuddy(DblUnidade);
    btnLimpaUnidadePesq = criaBotao(tbsPesquisa, QStringLiteral("btnLimpaUnidadePesq"), QStringLiteral("X"));
    btnLimpaUnidadePesq->setMaximumWidth(28);
    chkUnidade = new QCheckBox(QStringLiteral("Considerar clientes sem unidade cadastrada"), tbsPesquisa);
    chkUnidade->setObjectName(QStringLiteral("chkUnidade"));
    gu->addWidget(lu);
    gu->addWidget(DblUnidade, 1);
    gu->addWidget(btnLimpaUnidadePesq);
    gu->addWidget(chkUnidade);
    l->addLayout(gu);

    auto* gd = new QGroupBox(QStringLiteral("Datas de Cadastro"), tbsPesquisa);
    gd->setObjectName(QStringLiteral("gbDatas"));
    auto* ld = new QHBoxLayout(gd);
    chkUsarDatas = new QCheckBox(QStringLiteral("Usar Datas"), gd);
    chkUsarDatas->setObjectName(QStringLiteral("chkUsarDatas"));
    dtCadastroDe = new QDateEdit(QDate::currentDate(), gd);
    dtCadastroDe->setObjectName(QStringLiteral("dtCadastroDe"));
    dtCadastroAte = new QDateEdit(QDate::currentDate(), gd);
    dtCadastroAte->setObjectName(QStringLiteral("dtCadastroAte"));
    for (QDateEdit* d : {dtCadastroDe, dtCadastroAte}) d->setCalendarPopup(true);
    ld->addWidget(chkUsarDatas);
    ld->addWidget(dtCadastroDe);
    ld->addWidget(new QLabel(QStringLiteral("a"), gd));
    ld->addWidget(dtCadastroAte);
    ld->addSpacing(20);
    ld->addWidget(new QLabel(QStringLiteral("Período de Aniversário:"), gd));
    edtAniversarioDe = new QLineEdit(gd);
    edtAniversarioDe->setObjectName(QStringLiteral("edtAniversarioDe"));
    edtAniversarioAte = new QLineEdit(gd);
    edtAniversarioAte->setObjectName(QStringLiteral("edtAniversarioAte"));
    for (QLineEdit* e : {edtAniversarioDe, edtAniversarioAte}) {
        e->setPlaceholderText(QStringLiteral("DD/MM"));
        e->setMaximumWidth(70);
    }
    ld->addWidget(edtAniversarioDe);
    ld->addWidget(new QLabel(QStringLiteral("a"), gd));
    ld->addWidget(edtAniversarioAte);
    ld->addStretch(1);
    l->addWidget(gd);

    auto* gp = new QGroupBox(QStringLiteral("Proposta"), tbsPesquisa);
    gp->setObjectName(QStringLiteral("gbProposta"));
    auto* lp = new QHBoxLayout(gp);
    lp->addWidget(new QLabel(QStringLiteral("Status"), gp));
    cbPropostaStatus = new QComboBox(gp);
    cbPropostaStatus->setObjectName(QStringLiteral("cbPropostaStatus"));
    cbPropostaStatus->addItems({QStringLiteral("Em andamento"), QStringLiteral("Aprovada"), QStringLiteral("Reprovada"),
                                QStringLiteral("Cancelada"), kTodos});
    cbPropostaStatus->setCurrentText(kTodos);
    lp->addWidget(cbPropostaStatus);
    lp->addWidget(new QLabel(QStringLiteral("Número da Proposta"), gp));
    edtPropostaNumero = new QLineEdit(gp);
    edtPropostaNumero->setObjectName(QStringLiteral("edtPropostaNumero"));
    lp->addWidget(edtPropostaNumero);
    auto* lsf = new QLabel(QStringLiteral("Senha para ligações"), gp);
    lsf->setObjectName(QStringLiteral("lblSenhaFonePesq"));
    edtSenhaFonePesq = new QLineEdit(gp);
    edtSenhaFonePesq->setObjectName(QStringLiteral("edtSenhaFonePesq"));
    lp->addWidget(lsf);
    lp->addWidget(edtSenhaFonePesq);
    lp->addStretch(1);
    l->addWidget(gp);

    auto* linha = new QHBoxLayout;
    auto* rg = new QGroupBox(QStringLiteral("Listar por:"), tbsPesquisa);
    rg->setObjectName(QStringLiteral("rgListarPor"));
    auto* lr = new QHBoxLayout(rg);
    rbListarCodigo = new QRadioButton(QStringLiteral("Código"), rg);
    rbListarCodigo->setObjectName(QStringLiteral("rbListarCodigo"));
    rbListarNome = new QRadioButton(QStringLiteral("Nome"), rg);
    rbListarNome->setObjectName(QStringLiteral("rbListarNome"));
    rbListarRazao = new QRadioButton(QStringLiteral("Razão Social"), rg);
    rbListarRazao->setObjectName(QStringLiteral("rbListarRazao"));
    rbListarNome->setChecked(true);
    for (QRadioButton* r : {rbListarCodigo, rbListarNome, rbListarRazao}) lr->addWidget(r);
    linha->addWidget(rg);
    chkGridSimplificado = new QCheckBox(QStringLiteral("Grid simplificado"), tbsPesquisa);
    chkGridSimplificado->setObjectName(QStringLiteral("chkGridSimplificado"));
    chkGridSimplificado->setToolTip(QStringLiteral("Ao ativar esta opção, a pesquisa será realizada de forma mais rápida, porém o grid "
                                                   "perderá todas suas funcionalidades como : \n1 - Ordenação\n2 - Filtros\n3 - Personalização"));
    linha->addWidget(chkGridSimplificado);
    linha->addStretch(1);
    SpeedButton3 = criaBotao(tbsPesquisa, QStringLiteral("SpeedButton3"), QStringLiteral("&Procurar"));
    SpeedButton2 = criaBotao(tbsPesquisa, QStringLiteral("SpeedButton2"), QStringLiteral("&Limpar"));
    linha->addWidget(SpeedButton3);
    linha->addWidget(SpeedButton2);
    l->addLayout(linha);

    GridClientes = new ui_common::Grid(tbsPesquisa);
    GridClientes->setObjectName(QStringLiteral("GridClientes"));
    l->addWidget(GridClientes, 1);

    ui::conecta(SpeedButton3, &QPushButton::clicked, this, [this] { SpeedButton3Click(); });
    ui::conecta(SpeedButton2, &QPushButton::clicked, this, [this] { SpeedButton2Click(); });
    ui::conecta(Cbx_Tipo, &QComboBox::currentIndexChanged, this, [this] { tipoMudou(); });
    ui::conecta(DblUnidade, &QComboBox::currentIndexChanged, this, [this] { chkUnidade->setEnabled(DblUnidade->currentIndex() > 0); });
    ui::conecta(btnLimpaUnidadePesq, &QPushButton::clicked, this, [this] {
        DblUnidade->setCurrentIndex(0);
        chkUnidade->setChecked(false);
        chkUnidade->setEnabled(false);
    });
    ui::conecta(chkGridSimplificado, &QCheckBox::toggled, this, [this](bool on) {
        core::GravaConfigLocal(QStringLiteral("Clientes"), QStringLiteral("ConsultaSimplificadaGrid"), on ? QStringLiteral("-1") : QStringLiteral("0"));
        GridClientes->setFooterVisible(!on);
    });
}

void TForm_cliente::criaCliente()
{
    auto* g = new QGridLayout(tbsCliente);
    db::RecordSet* r = Tcliente;
    edtCodigo = campo(g, tbsCliente, r, QStringLiteral("edtCodigo"), QStringLiteral("Código"), QStringLiteral("Codigo"), 0, 0, 1,
                      TamanhoMaximoCodigoCliente);
    ui_common::aceitaCPFCNPJPontuado(edtCodigo);
    edtShortCode = campo(g, tbsCliente, r, QStringLiteral("edtShortCode"), QStringLiteral("Número (senha e pastas)"),
                         QStringLiteral("Short_code"), 0, 2);
    BtNumerar = criaBotao(tbsCliente, QStringLiteral("BtNumerar"), QStringLiteral("&Numerar"));
    g->addWidget(BtNumerar, 0, 4, Qt::AlignLeft);
    edtNome = campo(g, tbsCliente, r, QStringLiteral("edtNome"), QStringLiteral("Nome"), QStringLiteral("Nome"), 1, 0, 4);
    edtRazao = campo(g, tbsCliente, r, QStringLiteral("edtRazao"), QStringLiteral("Razão Social"), QStringLiteral("Razao"), 2, 0, 4);
    for (QLineEdit* e : {edtCodigo, edtNome, edtShortCode}) ui_common::pintaControle(e, ui_common::corObrigatoria());
    blocoEndereco(g, tbsCliente, r, false, 3);

    auto* gc = new QGroupBox(QStringLiteral("Endereço de Cobrança"), tbsCliente);
    gc->setObjectName(QStringLiteral("gbCobranca"));
    auto* lc = new QGridLayout(gc);
    QLineEdit* cob = blocoEndereco(lc, gc, r, true, 0);
    g->addWidget(gc, 7, 0, 1, 5);

    campo(g, tbsCliente, r, QStringLiteral("edtFone1"), QStringLiteral("Telefone 1"), QStringLiteral("Fone1"), 8, 0);
    campo(g, tbsCliente, r, QStringLiteral("edtFone2"), QStringLiteral("Telefone 2"), QStringLiteral("Fone2"), 8, 2);
    campo(g, tbsCliente, r, QStringLiteral("edtFax"), QStringLiteral("Fax"), QStringLiteral("Fax"), 9, 0);
    QLineEdit* email = campo(g, tbsCliente, r, QStringLiteral("edtEmail"), QStringLiteral("E-mail"), QStringLiteral("E_mail"), 9, 2, 2);
    campo(g, tbsCliente, r, QStringLiteral("edtContato"), QStringLiteral("Contato"), QStringLiteral("Contato"), 10, 0);
    campo(g, tbsCliente, r, QStringLiteral("edtInscricao"), QStringLiteral("Inscrição Estadual"), QStringLiteral("Inscricao"), 10, 2);
    campo(g, tbsCliente, r, QStringLiteral("edtInscricaoM"), QStringLiteral("Inscrição Municipal"), QStringLiteral("InscricaoM"), 11, 0);
    edtAniversario = campoFiltro(g, tbsCliente, QStringLiteral("edtAniversario"), QStringLiteral("Aniversário"), 11, 2);
    edtAniversario->setPlaceholderText(QStringLiteral("DD/MM"));

    auto* lu = new QLabel(QStringLiteral("Unidade"), tbsCliente);
    cbUnidade = new QComboBox(tbsCliente);
    cbUnidade->setObjectName(QStringLiteral("cbUnidade"));
    db::bindLookupCombo(cbUnidade, r, QStringLiteral("Unidade"), m_unidades, QStringLiteral("Codigo"), QStringLiteral("Descricao"));
    lu->setBuddy(cbUnidade);
    g->addWidget(lu, 12, 0);
    g->addLayout(comLimpa(cbUnidade, QStringLiteral("btnLimpaUnidade"), QStringLiteral("Unidade"), QVariant()), 12, 1);
    auto* lg = new QLabel(QStringLiteral("Grupo Econômico"), tbsCliente);
    // While open the list offers only active groups; closed, an inactive
    // group of an old client still shows its name.
    auto* grupos = new ui_common::ListaRestrita(tbsCliente);
    auto inativos = std::make_shared<QStringList>();
    grupos->setPreparo([this, inativos] {
        inativos->clear();
        if (!m_grupos->isActive()) return;
        for (int i = 0; i < m_grupos->recordCount(); ++i)
            if (m_grupos->valueAt(i, QStringLiteral("Inativo")).toInt() != 0)
                *inativos << m_grupos->valueAt(i, QStringLiteral("Codigo")).toString().trimmed();
    });
    grupos->setFiltro([grupos, inativos](int linha) {
        const QVariant chave = grupos->itemData(linha);
        return chave.isNull() || !inativos->contains(chave.toString().trimmed());
    });
    cbGrupoEco = grupos;
    cbGrupoEco->setObjectName(QStringLiteral("cbGrupoEco"));
    db::bindLookupCombo(cbGrupoEco, r, QStringLiteral("GrupoCli"), m_grupos, QStringLiteral("Codigo"), QStringLiteral("Descricao"));
    lg->setBuddy(cbGrupoEco);
    g->addWidget(lg, 12, 2);
    g->addLayout(comLimpa(cbGrupoEco, QStringLiteral("btnLimpaGrupoEco"), QStringLiteral("GrupoCli"), QString()), 12, 3);

    auto* caixas = new QHBoxLayout;
    auto* filial = new QCheckBox(QStringLiteral("Filial"), tbsCliente);
    filial->setObjectName(QStringLiteral("chkFilial"));
    db::bindCheckBox(filial, r, QStringLiteral("Filial"), 1, 0);
    chkExterior = new QCheckBox(QStringLiteral("Cliente no exterior"), tbsCliente);
    chkExterior->setObjectName(QStringLiteral("chkExterior"));
    db::bindCheckBox(chkExterior, r, QStringLiteral("Ing"), 1, 0);
    auto* pf = new QCheckBox(QStringLiteral("Pessoa física"), tbsCliente);
    pf->setObjectName(QStringLiteral("chkPessoaFisica"));
    db::bindCheckBox(pf, r, QStringLiteral("pessoa_fisica"), 1, 0);
    for (QCheckBox* c : {filial, chkExterior, pf}) caixas->addWidget(c);
    caixas->addStretch(1);
    g->addLayout(caixas, 13, 0, 1, 5);

    gbAcessoRestrito = new QGroupBox(QStringLiteral("Acesso a área restrita"), tbsCliente);
    gbAcessoRestrito->setObjectName(QStringLiteral("gbAcessoRestrito"));
    auto* la = new QGridLayout(gbAcessoRestrito);
    edtLogin = campo(la, gbAcessoRestrito, r, QStringLiteral("edtLogin"), QStringLiteral("Login"), QStringLiteral("Login"), 0, 0);
    edtSenhaLogin = campo(la, gbAcessoRestrito, r, QStringLiteral("edtSenhaLogin"), QStringLiteral("Senha"), QStringLiteral("SenhaLogin"), 0, 2);
    edtSenhaLogin->setEchoMode(QLineEdit::Password);
    g->addWidget(gbAcessoRestrito, 14, 0, 1, 2);
    gbNFSe = new QGroupBox(QStringLiteral("NFSe"), tbsCliente);
    gbNFSe->setObjectName(QStringLiteral("gbNFSe"));
    auto* ln = new QGridLayout(gbNFSe);
    campo(ln, gbNFSe, r, QStringLiteral("edtCodMunicipio"), QStringLiteral("Código do município"), QStringLiteral("codigo_municipio"), 0, 0);
    auto* mun = criaBotao(gbNFSe, QStringLiteral("btnMunicipio"), QStringLiteral("..."));
    mun->setMaximumWidth(28);
    ln->addWidget(mun, 0, 2);
    ui::conecta(mun, &QPushButton::clicked, this, [this] { escolheMunicipio(); });
    g->addWidget(gbNFSe, 14, 2, 1, 3);

    // The client's cost sector, shown only when the settings use it.
    lblSetor = new QLabel(QStringLiteral("Setor de Custo"), tbsCliente);
    lblSetor->setObjectName(QStringLiteral("lblSetor"));
    cbSetor = new QComboBox(tbsCliente);
    cbSetor->setObjectName(QStringLiteral("cbSetor"));
    db::bindLookupCombo(cbSetor, r, QStringLiteral("setor"), m_setores, QStringLiteral("Codigo"), QStringLiteral("Descricao"));
    lblSetor->setBuddy(cbSetor);
    g->addWidget(lblSetor, 15, 0);
    g->addLayout(comLimpa(cbSetor, QStringLiteral("btnLimpaSetor"), QStringLiteral("setor"), QString()), 15, 1);
    g->setRowStretch(16, 1);

    // While a new row is typed, entering the billing address or the e-mail
    // copies the main address into the billing columns.
    auto copiaAoEntrar = [this] {
        if (Tcliente->state() == db::DataSetState::Insert
            && Tcliente->value(QStringLiteral("Cob_endereco")).toString().trimmed().isEmpty())
            CopiaEnderecoCobranca(*Tcliente);
    };
    connect(qApp, &QApplication::focusChanged, this, [this, cob, email, copiaAoEntrar](QWidget*, QWidget* agora) {
        if (agora == cob || agora == email) ui::executa(this, copiaAoEntrar);
    });
    ui::conecta(edtAniversario, &QLineEdit::editingFinished, this, [this] {
        if (!Tcliente->isActive() || !edtAniversario->isModified()) return;
        edtAniversario->setModified(false);
        if (!Tcliente->isEditing()) Tcliente->edit();
        m_aniversarioDigitado = DataNascDigitada(edtAniversario->text());
        Tcliente->setValue(QStringLiteral("DATA_NASC"), m_aniversarioDigitado);
    });
    ui::conecta(edtShortCode, &QLineEdit::editingFinished, this, [this] {
        if (Tcliente->isEditing() && Tcliente->value(QStringLiteral("Short_code")).toString() != Tcliente->value(QStringLiteral("Short_code")).toString().trimmed())
            Tcliente->setValue(QStringLiteral("Short_code"), Tcliente->value(QStringLiteral("Short_code")).toString().trimmed());
    });
    ui::conecta(BtNumerar, &QPushButton::clicked, this, [this] { numera(); });
}

// A record lookup with its clear button: the record goes into edit (its
// rights checked) and the column takes the empty value; nothing when it is
// already empty.
QHBoxLayout* TForm_cliente::comLimpa(QComboBox* combo, const QString& nome, const QString& coluna, const QVariant& vazio)
{
    auto* l = new QHBoxLayout;
    auto* b = criaBotao(combo->parentWidget(), nome, QStringLiteral("X"));
    b->setMaximumWidth(28);
    l->addWidget(combo, 1);
    l->addWidget(b);
    ui::conecta(b, &QPushButton::clicked, this, [this, coluna, vazio] {
        if (!Tcliente->isActive() || Tcliente->isEmpty() || Tcliente->value(coluna).toString().isEmpty()) return;
        if (!Tcliente->isEditing()) Tcliente->edit();
        Tcliente->setValue(coluna, vazio);
    });
    return l;
}

void TForm_cliente::criaComplementos()
{
    auto* g = new QGridLayout(tbsComplementos);
    db::RecordSet* r = Tcliente;
    campo(g, tbsComplementos, r, QStringLiteral("edtMoeda"), QStringLiteral("Moeda"), QStringLiteral("Moeda"), 0, 0);
    campo(g, tbsComplementos, r, QStringLiteral("edtDiaFat"), QStringLiteral("Dia da Fatura"), QStringLiteral("DiaFat"), 0, 2);
    campo(g, tbsComplementos, r, QStringLiteral("edtDesconto"), QStringLiteral("Desconto"), QStringLiteral("Desconto"), 1, 0);
    edtCodContabil = campo(g, tbsComplementos, r, QStringLiteral("edtCodContabil"), QStringLiteral("Código Contábil"),
                           QStringLiteral("cf_codcontabil"), 1, 2);
    gbContaBancaria = new QGroupBox(QStringLiteral("Conta Bancária"), tbsComplementos);
    gbContaBancaria->setObjectName(QStringLiteral("gbContaBancaria"));
    auto* lb = new QGridLayout(gbContaBancaria);
    edtContaBancaria = campo(lb, gbContaBancaria, r, QStringLiteral("edtContaBancaria"), QStringLiteral("Conta Bancária"),
                             QStringLiteral("ContaBancaria"), 0, 0);
    g->addWidget(gbContaBancaria, 2, 0, 1, 4);
    auto* lr = new QLabel(QStringLiteral("Responsável pelo atendimento"), tbsComplementos);
    lr->setObjectName(QStringLiteral("lblResponsavel"));
    cbResponsavel = new QComboBox(tbsComplementos);
    cbResponsavel->setObjectName(QStringLiteral("cbResponsavel"));
    db::bindLookupCombo(cbResponsavel, r, QStringLiteral("AdvRespCli"), m_advogados, QStringLiteral("Codigo"), QStringLiteral("Nome"));
    lr->setBuddy(cbResponsavel);
    g->addWidget(lr, 3, 0);
    g->addLayout(comLimpa(cbResponsavel, QStringLiteral("btnLimpaResponsavel"), QStringLiteral("AdvRespCli"), QVariant()), 3, 1, 1, 3);
    // Tax retention: the client's own rates only for "Específica".
    auto* lret = new QLabel(QStringLiteral("Retenção de impostos"), tbsComplementos);
    auto* cbRetem = new QComboBox(tbsComplementos);
    cbRetem->setObjectName(QStringLiteral("cbRetem"));
    cbRetem->addItem(QStringLiteral("Não Reter"), 0);
    cbRetem->addItem(QStringLiteral("Padrão do Sistema"), 1);
    cbRetem->addItem(QStringLiteral("Específica"), 2);
    db::bindComboBox(cbRetem, r, QStringLiteral("Retem"));
    lret->setBuddy(cbRetem);
    g->addWidget(lret, 4, 0);
    g->addWidget(cbRetem, 4, 1);
    auto* gbRet = new QGroupBox(QStringLiteral("Retenção de Impostos"), tbsComplementos);
    gbRet->setObjectName(QStringLiteral("gbRetencao"));
    auto* lr6 = new QGridLayout(gbRet);
    int i = 0;
    for (const char* t : {"IRRF", "CSLL", "COFINS", "PIS", "ISS", "INSS"}) {
        campo(lr6, gbRet, r, QStringLiteral("edtR_") + QLatin1String(t), QLatin1String(t) + QLatin1Char(':'),
              QStringLiteral("R_") + QLatin1String(t), i / 3, (i % 3) * 2);
        ++i;
    }
    g->addWidget(gbRet, 5, 0, 1, 4);
    const auto mostraRetencao = [cbRetem, gbRet] { gbRet->setVisible(cbRetem->currentData().toInt() == 2); };
    connect(cbRetem, &QComboBox::currentIndexChanged, gbRet, mostraRetencao);
    mostraRetencao();
    gbCapaFatura = new QGroupBox(QStringLiteral(" Capa de Fatura "), tbsComplementos);
    gbCapaFatura->setObjectName(QStringLiteral("gbCapaFatura"));
    auto* lcf = new QGridLayout(gbCapaFatura);
    campo(lcf, gbCapaFatura, r, QStringLiteral("edtArqCapa"), QStringLiteral("Arquivo do Word modelo da capa de fatura"),
          QStringLiteral("ArqCapa"), 0, 0);
    auto* arq = criaBotao(gbCapaFatura, QStringLiteral("btnArqCapa"), QStringLiteral("..."));
    arq->setMaximumWidth(28);
    lcf->addWidget(arq, 0, 2);
    ui::conecta(arq, &QPushButton::clicked, this, [this] { escolheArquivoCapa(); });
    g->addWidget(gbCapaFatura, 6, 0, 1, 4);
    auto* lo = new QLabel(QStringLiteral("Observações da fatura"), tbsComplementos);
    auto* obs = new QPlainTextEdit(tbsComplementos);
    obs->setObjectName(QStringLiteral("memOBSFatura"));
    db::bindMemo(obs, r, QStringLiteral("OBSFatura"));
    g->addWidget(lo, 7, 0);
    g->addWidget(obs, 8, 0, 1, 4);
}

void TForm_cliente::criaInfAdicionais()
{
    auto* l = new QVBoxLayout(tbsInfAdicionais);
    l->addWidget(new QLabel(QStringLiteral("Observações"), tbsInfAdicionais));
    auto* obs = new QPlainTextEdit(tbsInfAdicionais);
    obs->setObjectName(QStringLiteral("memObs"));
    db::bindMemo(obs, Tcliente, QStringLiteral("Obs"));
    l->addWidget(obs);
}

void TForm_cliente::criaControle()
{
    auto* g = new QGridLayout(tbsControle);
    lblStatusCliente = new QLabel(QStringLiteral("Status do cliente"), tbsControle);
    lblStatusCliente->setObjectName(QStringLiteral("lblStatusCliente"));
    cbStatus = new QComboBox(tbsControle);
    cbStatus->setObjectName(QStringLiteral("cbStatus"));
    cbStatus->addItems({QStringLiteral("Ativo"), QStringLiteral("Bloqueado"), QStringLiteral("Inativo"), QStringLiteral("Fechado"),
                        QStringLiteral("Especial"), QStringLiteral("Prospect"), QStringLiteral("Suspect")});
    db::bindComboBox(cbStatus, Tcliente, QStringLiteral("Status"));
    lblStatusCliente->setBuddy(cbStatus);
    g->addWidget(lblStatusCliente, 0, 0);
    g->addWidget(cbStatus, 0, 1);
    const auto mostra = [this, g](int linha, const QString& rotulo, const char* nome, const QString& coluna) {
        auto* valor = new QLabel(tbsControle);
        valor->setObjectName(QLatin1String(nome));
        db::bindLabel(valor, Tcliente, coluna);
        g->addWidget(new QLabel(rotulo, tbsControle), linha, 0);
        g->addWidget(valor, linha, 1);
    };
    mostra(1, QStringLiteral("Cadastrado por"), "lblCadPor", QStringLiteral("Cad_por"));
    mostra(2, QStringLiteral("Data de Cadastro"), "lblDtCad", QStringLiteral("Dt_cad"));
    g->setRowStretch(4, 1);
    g->setColumnStretch(2, 1);
}

void TForm_cliente::criaEmail()
{
    auto* l = new QVBoxLayout(tbsEmail);
    auto* g = new QGridLayout;
    campo(g, tbsEmail, Tcliente, QStringLiteral("edtEmailNfse"), QStringLiteral("E-mail da NFS-e"), QStringLiteral("email_nfse"), 0, 0);
    l->addLayout(g);
    l->addWidget(new QLabel(QStringLiteral("Texto 1 do e-mail"), tbsEmail));
    auto* t1 = new QPlainTextEdit(tbsEmail);
    t1->setObjectName(QStringLiteral("memTextoEMail1"));
    db::bindMemo(t1, Tcliente, QStringLiteral("TextoEMail1"));
    l->addWidget(t1);
    l->addWidget(new QLabel(QStringLiteral("Texto 2 do e-mail"), tbsEmail));
    auto* t2 = new QPlainTextEdit(tbsEmail);
    t2->setObjectName(QStringLiteral("memTextoEMail2"));
    db::bindMemo(t2, Tcliente, QStringLiteral("TextoEMail2"));
    l->addWidget(t2);
}

void TForm_cliente::criaBotoes(QVBoxLayout* raiz)
{
    // Two rows: the record's operations, then prints, documents and closing,
    // so no caption is cut at the screen's usual width.
    auto* linha1 = new QHBoxLayout;
    auto* linha2 = new QHBoxLayout;
    QHBoxLayout* b = linha1;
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
    const bool classif = v.classificacao || core::datamGer().LeParametroLogico(QStringLiteral("HabilitaClassificacaoCliente"));
    cbClassificacaoPesq->setVisible(classif);
    if (auto* l = findChild<QLabel*>(QStringLiteral("lblcbClassificacaoPesq"))) l->setVisible(classif);
    if (v.outraParte) {
        setWindowTitle(QStringLiteral("Outra Parte"));
        PageControl1->setTabText(PageControl1->indexOf(tbsCliente), QStringLiteral("Outra Parte"));
        chkExterior->setText(QStringLiteral("O. Parte no exterior"));
        lblStatusCliente->setText(QStringLiteral("Status da Outra Parte"));
        BtCopiaFornec->setText(QStringLiteral("Copiar Outra Parte"));
    }
    edtSenhaFonePesq->setVisible(v.velden);
    btnEmpreendimentos->setVisible(v.velden);
    if (auto* l = findChild<QLabel*>(QStringLiteral("lblSenhaFonePesq"))) l->setVisible(v.velden);
    gbAcessoRestrito->setVisible(v.acessoRestrito);
    gbNFSe->setVisible(v.nfse);
    const bool multiplasMoedas = core::datamGer().LeParametroLogico(QStringLiteral("MultiplasMoedas"));
    bool conta = v.contaBancariaPropria || v.contaBancariaSomenteLeitura;
    if (!conta) conta = core::database().scalar(QStringLiteral("SELECT TransConta FROM Rirod_Default_")).toInt() != 0;
    gbContaBancaria->setVisible(conta && !multiplasMoedas);
    edtContaBancaria->setReadOnly(v.contaBancariaSomenteLeitura);
    edtShortCode->setReadOnly(v.shortCodeSomenteLeitura);
    if (v.unidadeTravada) {
        cbUnidade->setEnabled(false);
        findChild<QWidget*>(QStringLiteral("btnLimpaUnidade"))->setEnabled(false);
    }
    // The responsible lawyer is edited in "Controle" unless the parameter
    // brings it to "Complementos".
    if (!core::datamGer().LeParametroLogico(QStringLiteral("HabilitaResponsavelAtendimento")))
        if (auto* g = qobject_cast<QGridLayout*>(tbsControle->layout())) {
            g->addWidget(findChild<QLabel*>(QStringLiteral("lblResponsavel")), 3, 0);
            g->addWidget(cbResponsavel, 3, 1);
            g->addWidget(findChild<QPushButton*>(QStringLiteral("btnLimpaResponsavel")), 3, 2, Qt::AlignLeft);
        }
    gbCapaFatura->setVisible(v.capaFatura);
    if (v.capaFatura)
        for (QLabel* l : findChildren<QLabel*>())
            if (l->text() == QLatin1String("Empreendimento")) l->setText(QStringLiteral("Classificação"));
}

void TForm_cliente::inicia(int modo)
{
    m_modo = modo == ModoCRM || modo == ModoProspects ? modo : ModoClientes;
    {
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
    auto aba = [](QTabWidget* pc, QWidget* w, bool on) {
        if (pc->indexOf(w) >= 0) pc->setTabVisible(pc->indexOf(w), on);
    };
    auto registrada = [this, &aba](const QString& titulo, bool on) {
        QWidget* w = m_abasRegistradas.value(titulo);
        if (!w) return;
        if (auto* pc = qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr)) aba(pc, w, on);
    };
    // The CRM view keeps the billing position only, when the settings show it.
    const bool posicao = m_exibePosFaturas && m_abasRegistradas.contains(kAbaPosicaoFatura);
    aba(PageControl1, tbsCliente, !crm);
    aba(PageControl1, tbsFinanceiro, !crm || posicao);
    aba(PageControl1, tbsEmail, !crm);
    aba(PageControl1, tbsCRM, crm || m_baseRight);
    aba(PageControl1, tbsDivisao, !crm && pgcDivisao->count() > 0);
    aba(pgcFinanceiro, tbsComplementos, !crm);
    aba(pgcFinanceiro, tbsInfAdicionais, !crm && !prospects);
    aba(pgcCRM, tbsControle, !crm);
    registrada(kAbaRateio, !crm && !prospects);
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
    Tcliente->setReadOnly(!m_baseRight || crm);
    cbSituacao->clear();
    if (prospects) cbSituacao->addItems({kTodos, QStringLiteral("Prospect"), QStringLiteral("Suspect")});
    else cbSituacao->addItems({kTodos, QStringLiteral("Ativo"), QStringLiteral("Bloqueado"), QStringLiteral("Inativo"),
                               QStringLiteral("Fechado"), QStringLiteral("Especial")});
    cbSituacao->setCurrentIndex(0);
}

void TForm_cliente::abreVazio()
{
    const QScopedValueRollback<bool> carregando(m_carregando, true);
    Tcliente->close();
    Tcliente->setDatabase(core::database());
    Tcliente->setSql(QStringLiteral("SELECT * FROM VW_Rirod_Clientes_GERAL WHERE 1 = 0"));
    Tcliente->clearParams();
    Tcliente->open();
    mostraContagem();
    estadoMudou();
}

void TForm_cliente::tipoMudou()
{
    Tcliente->close();
    m_modo = Cbx_Tipo->currentIndex() == 0 ? ModoClientes : ModoProspects;
    aplicaModo();
    estadoMudou();
}

FiltroClientes TForm_cliente::filtro() const
{
    FiltroClientes f;
    f.modo = m_modo;
    f.nome = edtNomePesq->text();
    f.razao = edtRazaoPesq->text();
    f.uf = edtUFPesq->text();
    f.cidade = edtCidadePesq->text();
    f.codigo = proc->text();
    f.tipoCliente = cbTipoCliente->currentIndex();
    f.faturaEm = cbFaturaEm->currentIndex();
    f.situacao = cbSituacao->currentText();
    f.contem = edtContem->text();
    f.usarDatas = chkUsarDatas->isChecked();
    f.cadastroDe = dtCadastroDe->date();
    f.cadastroAte = dtCadastroAte->date();
    f.unidade = DblUnidade->currentIndex() > 0 ? DblUnidade->currentData().toString() : QString();
    f.semUnidade = chkUnidade->isChecked();
    f.advResp = escolhido(cbResponsavelPesq);
    f.classificacao = escolhido(cbClassificacaoPesq);
    f.grupoEconomico = escolhido(cbGrupoEcoPesq);
    f.empreendimento = escolhido(cbEmpreendimentoPesq);
    f.grupoFinanceiro = escolhido(cbGrupoFinPesq);
    f.aniversarioDe = edtAniversarioDe->text();
    f.aniversarioAte = edtAniversarioAte->text();
    f.propostaStatus = cbPropostaStatus->currentText();
    f.propostaNumero = edtPropostaNumero->text();
    if (m_variante.velden) {
        f.senhaFone = edtSenhaFonePesq->text();
        for (const QString& e : m_empreendimentos) f.empreendimentos << e.toInt();
    }
    f.ordem = rbListarCodigo->isChecked() ? QStringLiteral("Código")
              : rbListarRazao->isChecked() ? QStringLiteral("Razão Social")
                                           : QStringLiteral("Nome");
    return f;
}

void TForm_cliente::SpeedButton3Click()
{
    if (Tcliente->isEditing()) return;
    const FiltroClientes f = filtro();
    const db::SqlCondition c = CondicaoPesquisaClientes(f);
    {
        const QScopedValueRollback<bool> carregando(m_carregando, true);
        Tcliente->close();
        Tcliente->setDatabase(core::database());
        Tcliente->setSql(ComandoPesquisaClientes(f, c));
        Tcliente->clearParams();
        const db::Params p = c.params();
        for (auto it = p.cbegin(); it != p.cend(); ++it) Tcliente->setParam(it.key(), it.value());
        Tcliente->open();
    }
    for (db::RecordSet* l : {m_unidades, m_grupos, m_advogados}) abreLookup(l);
    recarregaSetores();
    mostraContagem();
    seguirClienteAtual();
    estadoMudou();
}

// The cost sectors a client may take: groups (a code ending in ".") typed
// "G", the others "S"; only the active ones when the settings say so.
void TForm_cliente::recarregaSetores()
{
    const bool soAtivos = core::database().scalar(QStringLiteral("SELECT SetorCustoInativo FROM Rirod_Default_")).toInt() == 1;
    m_setores->close();
    m_setores->setSql(QStringLiteral("SELECT Codigo, Descricao, Ativo, CASE WHEN Codigo LIKE '%.' THEN 'G' ELSE 'S' END AS Tipo "
                                     "FROM Rirod_Setor")
                      + (soAtivos ? QStringLiteral(" WHERE Ativo = 1") : QString()) + QStringLiteral(" ORDER BY Descricao"));
    abreLookup(m_setores);
}

// The municipality of the service invoices, from the municipality picker.
void TForm_cliente::escolheMunicipio()
{
    if (!Tcliente->isActive() || Tcliente->isEmpty()) return;
    const QString atual = Tcliente->value(QStringLiteral("codigo_municipio")).toString();
    const QString escolhido = ui_common::escolheCodigo(QStringLiteral("IniciaMun"), atual);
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
    const QString arquivo = ui::prompts().openFile(QStringLiteral("Arquivo do Word modelo da capa de fatura"),
                                                   atual.isEmpty() ? QString() : QFileInfo(atual).absolutePath(),
                                                   QStringLiteral("Documentos do Word (*.doc *.docx *.dot *.dotx)"));
    if (arquivo.isEmpty()) return;
    const QFileInfo info(arquivo);
    const QString caminho = QDir::toNativeSeparators(info.absoluteFilePath());
    if (!info.isFile()) {
        ui::warning(QStringLiteral("Arquivo não encontrado: ") + caminho);
        return;
    }
    if (caminho.size() > kTamanhoArqCapa) {
        ui::warning(QStringLiteral("O caminho do arquivo tem mais de %1 caracteres. Escolha um arquivo em uma pasta de nome menor.")
                        .arg(kTamanhoArqCapa));
        return;
    }
    if (!Tcliente->isEditing()) Tcliente->edit();
    Tcliente->setValue(QStringLiteral("ArqCapa"), caminho);
}

// The ventures the search keeps, chosen in the check-list dialog; the
// button tells how many are chosen.
void TForm_cliente::escolheEmpreendimentos()
{
    QStringList lista = m_empreendimentos;
    if (!ui_common::abreMultiSelecao(this, QStringLiteral("rirod_empreendimento"), QStringLiteral("codigo_empreendimento"),
                                     QStringLiteral("nome_empreendimento"), {}, lista))
        return;
    lista.removeAll(QString());
    m_empreendimentos = lista;
    mostraEmpreendimentos();
}

void TForm_cliente::mostraEmpreendimentos()
{
    btnEmpreendimentos->setText(m_empreendimentos.isEmpty() ? QStringLiteral("Vários...")
                                                            : QStringLiteral("Vários (%1)").arg(m_empreendimentos.size()));
}

void TForm_cliente::SpeedButton2Click()
{
    ui_common::LimpaFiltrosPesquisa(this, QStringLiteral("tbsPesquisa"));
    m_empreendimentos.clear();
    mostraEmpreendimentos();
    cbPropostaStatus->setCurrentText(kTodos);
    rbListarNome->setChecked(true);
    chkUnidade->setChecked(false);
    chkUnidade->setEnabled(DblUnidade->currentIndex() > 0);
}

void TForm_cliente::abreCliente(const QString& codigo, int modo, const QString& pagina)
{
    inicia(modo);
    SpeedButton2Click();
    DblUnidade->setCurrentIndex(0);
    chkUnidade->setChecked(false);
    proc->setText(codigo);
    SpeedButton3Click();
    if (!pagina.isEmpty())
        for (QTabWidget* pc : findChildren<QTabWidget*>())
            for (int i = 0; i < pc->count(); ++i)
                if (pc->tabText(i) == pagina) {
                    if (pc != PageControl1) PageControl1->setCurrentWidget(pc->parentWidget());
                    pc->setCurrentIndex(i);
                }
}

void TForm_cliente::mostraContagem()
{
    if (auto* l = findChild<QLabel*>(QStringLiteral("lblContagem")))
        l->setText(QString::number(Tcliente->isActive() ? Tcliente->recordCount() : 0));
}

void TForm_cliente::seguirClienteAtual()
{
    if (m_carregando || Tcliente->isEditing()) return;
    const bool tem = Tcliente->isActive() && !Tcliente->isEmpty();
    const QString codigo = tem ? Tcliente->value(QStringLiteral("Codigo")).toString() : QString();
    const QVariant id = tem ? Tcliente->value(QStringLiteral("id_cliente")) : QVariant();
    {
        const QSignalBlocker b(edtAniversario);
        edtAniversario->setText(tem ? DataNascParaTela(Tcliente->value(QStringLiteral("DATA_NASC"))) : QString());
    }
    mostraGED();
    emit clienteAtualMudou(codigo, id);
}

// "GED Cliente ( n )" while the current client has documents.
void TForm_cliente::mostraGED()
{
    const bool tem = Tcliente->isActive() && !Tcliente->isEmpty();
    const QString codigo = tem ? Tcliente->value(QStringLiteral("Codigo")).toString().trimmed() : QString();
    const QString qtd = codigo.isEmpty() ? QString() : core::QtdDocsGEDTexto(0, codigo, kTabelaGED);
    BtGED->setText(qtd.isEmpty() || qtd == QLatin1String("( 0 )") ? QStringLiteral("GED") : QStringLiteral("GED Cliente ") + qtd);
}

void TForm_cliente::abreGED()
{
    if (!Tcliente->isActive() || Tcliente->isEmpty()) return;
    const QString codigo = Tcliente->value(QStringLiteral("Codigo")).toString().trimmed();
    if (codigo.isEmpty()) return;
    ui_common::AbreGED(kTabelaGED, codigo);
    mostraGED();
}

void TForm_cliente::abrePropostas()
{
    if (!Tcliente->isActive() || Tcliente->isEmpty()) return;
    const QString codigo = Tcliente->value(QStringLiteral("Codigo")).toString().trimmed();
    if (codigo.isEmpty()) return;
    ui_common::TelaPropostas* tela = nullptr;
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
    if (!advogado.isEmpty()
        && !core::database().scalar(QStringLiteral("SELECT 1 FROM Rirod_Advogado WHERE Codigo = :c"), {{QStringLiteral("c"), advogado}}).isValid())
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

void TForm_cliente::estadoMudou()
{
    const db::DataSetState s = Tcliente->state();
    const bool editando = Tcliente->isEditing();
    const bool navega = s == db::DataSetState::Browse;
    const bool temLinhas = Tcliente->isActive() && !Tcliente->isEmpty();
    BtOk->setEnabled(true);
    BtGrava->setEnabled(editando);
    BtCancela->setEnabled(editando);
    BtApaga->setEnabled(navega && temLinhas);
    BtInsere->setEnabled(!editando);
    edtCodigo->setReadOnly(s != db::DataSetState::Insert);
    // White and mandatory only while a new row is typed; grey otherwise.
    ui_common::pintaControle(edtCodigo, s == db::DataSetState::Insert ? ui_common::corObrigatoria() : ui_common::corSomenteLeitura());
    GridClientes->setEnabled(!editando);
    for (QWidget* w : {static_cast<QWidget*>(BtTrocaCodigo), static_cast<QWidget*>(BtCopiaFornec),
                       static_cast<QWidget*>(BtSomenteCliente), static_cast<QWidget*>(BtAtivarCliente),
                       static_cast<QWidget*>(BtAtivarProspect), static_cast<QWidget*>(BtEtiqueta),
                       static_cast<QWidget*>(BtExportarExcel)})
        w->setEnabled(navega && temLinhas);
    BtNumerar->setEnabled(Tcliente->isActive());
}

bool TForm_cliente::podeAlterar(bool comMensagem) const
{
    if (m_baseRight) return true;
    if (comMensagem)
        ui::warning(QStringLiteral("O usuário não tem permissão para realizar esta ação."), QStringLiteral("Atenção"));
    return false;
}

void TForm_cliente::novoRegistro(db::RecordSet& r)
{
    const auto defineNulo = [&r](const char* campo, const QVariant& v) {
        if (r.value(QString::fromLatin1(campo)).isNull()) r.setValue(QString::fromLatin1(campo), v);
    };
    if (!m_variante.semUnidadePadrao && !core::session().unit.isEmpty()) r.setValue(QStringLiteral("Unidade"), core::session().unit);
    r.setValue(QStringLiteral("pessoa_fisica"), 0);
    if (m_variante.ulmo) r.setValue(QStringLiteral("cf_codcontabil"), QStringLiteral("1.1.2.01.001"));
    r.setValue(QStringLiteral("Status"), m_modo == ModoProspects ? QStringLiteral("Suspect") : QStringLiteral("Ativo"));
    r.setValue(QStringLiteral("Cad_por"), core::session().userCode);
    r.setValue(QStringLiteral("Dt_cad"), QDateTime::currentDateTime());
    r.setValue(QStringLiteral("Moeda"), QStringLiteral("R$"));
    r.setValue(QStringLiteral("idioma"), 2);
    r.setValue(QStringLiteral("Idioma_FT_Deb"), 0);
    defineNulo("Ing", 0);
    defineNulo("Retem", 1);
    defineNulo("RetemFor", 0);
    defineNulo("SolicitanteFT", 0);
    defineNulo("SolicitanteDB", 0);
    r.setValue(QStringLiteral("TipoCF"), QStringLiteral("C"));
    if (core::datamGer().LeParametroLogico(QStringLiteral("CodigoContabilSequencial")))
        r.setValue(QStringLiteral("cf_codcontabil"), QString::number(core::NumeraCodContabil(core::database())));
}

void TForm_cliente::insere()
{
    if (!podeAlterar(true)) return;
    if (!core::VerificaAcesso(QString::fromLatin1(AcessoInserirCliente(m_perfil, m_modo)))) return;
    if (!Tcliente->isActive()) abreVazio();
    m_codigoInicial.clear();
    m_aniversarioDigitado.clear();
    PageControl1->setCurrentWidget(tbsCliente);
    Tcliente->append();
    edtAniversario->clear();
    edtCodigo->setFocus();
}

void TForm_cliente::antesDeGravar(db::RecordSet& r)
{
    ContextoGravacaoCliente c;
    c.perfil = m_perfil;
    c.modo = m_modo;
    c.codigoInicial = m_codigoInicial;
    c.form = this;
    c.usuario = core::session().userCode;
    r.setProperty("lavrix_id_renomeado", QVariant());
    ValidaGravacaoCliente(core::database(), r, c);
    // The row moved to a new id_cliente under its new code: it is written
    // there, never to the row the rename deleted.
    const QVariant novoId = r.property("lavrix_id_renomeado");
    if (!novoId.isValid()) return;
    QStringList sets;
    for (const core::ColunaInfo& col : core::colunasDaTabela(core::database(), QStringLiteral("Rirod_CliFor"))) {
        const db::Field* f = r.findField(col.coluna);
        if (!f || !f->isData() || col.identidade || col.coluna.compare(QLatin1String("id_cliente"), Qt::CaseInsensitive) == 0)
            continue;
        sets << QStringLiteral("%1 = :%2").arg(col.coluna, f->name().toLower());
    }
    r.setUpdateSql(QStringLiteral("UPDATE Rirod_CliFor SET %1 WHERE id_cliente = :id_cliente").arg(sets.join(QStringLiteral(", "))));
    r.fieldByName(QStringLiteral("id_cliente")).setValue(novoId);
}

bool TForm_cliente::grava()
{
    if (!Tcliente->isEditing()) return true;
    const bool novo = Tcliente->state() == db::DataSetState::Insert;
    // The folder number of a new client with a code.
    if (novo && !Tcliente->value(QStringLiteral("Codigo")).toString().trimmed().isEmpty()
        && Tcliente->value(QStringLiteral("Short_code")).toString().trimmed().isEmpty())
        Tcliente->setValue(QStringLiteral("Short_code"),
                           CalculaShortCodeCliente(core::database(), Tcliente->value(QStringLiteral("Codigo")).toString().trimmed(),
                                                   Tcliente->value(QStringLiteral("GrupoCli")).toString(), m_perfil,
                                                   core::datamGer().LeParametroLogico(QStringLiteral("ValidaShortCode"))));
    if (!m_aniversarioDigitado.isEmpty())
        Tcliente->setValue(QStringLiteral("DATA_NASC"),
                           DataNascParaGravar(Tcliente->value(QStringLiteral("DATA_NASC")).toString(), m_aniversarioDigitado));
    if (core::database().scalar(QStringLiteral("SELECT ValEnderCobranca FROM Rirod_Default_")).toInt() != 0
        && !ClassificaEnderecoCobranca(*Tcliente)) {
        PageControl1->setCurrentWidget(tbsCliente);
        if (!edtCodigo->isReadOnly()) edtCodigo->setFocus();
        return false;
    }
    core::DefineChaveGravacao(*Tcliente, QStringLiteral("id_cliente"));
    // The code as saved (the refresh may leave a new row outside the result).
    const QString codigo = Tcliente->value(QStringLiteral("Codigo")).toString().trimmed();
    bool ok = false;
    {
        // The rename of a changed code and the row's update hold together.
        db::Database db = core::database();
        db::Transaction t(db);
        ok = core::SalvaDataSet(*Tcliente, QStringLiteral("Rirod_CliFor"));
        Tcliente->setUpdateSql(QString());
        if (ok) t.commit();
    }
    if (!ok) {
        if (Tcliente->isEditing() && Tcliente->value(QStringLiteral("DATA_NASC")).toString().trimmed().isEmpty())
            Tcliente->setValue(QStringLiteral("DATA_NASC"), QStringLiteral("0000"));
        return false;
    }
    m_aniversarioDigitado.clear();
    SincronizaClienteAdvogado(core::database(), codigo);
    if (m_registroFaturas) {
        if (retornoFaturas()) retornoFaturas()(codigo);
        close();
        return true;
    }
    if (novo) pesquisaDeNovo(codigo);
    else reabreListaClientes();
    mostraContagem();
    seguirClienteAtual();
    return true;
}

void TForm_cliente::pesquisaDeNovo(const QString& localizar)
{
    reabreListaClientes();
    if (!localizar.isEmpty() && proc->text() != localizar) {
        SpeedButton2Click();
        DblUnidade->setCurrentIndex(0);
        proc->setText(localizar);
    }
    SpeedButton3Click();
    if (!localizar.isEmpty()) Tcliente->locate(QStringLiteral("Codigo"), localizar);
}

void TForm_cliente::cancela()
{
    if (!Tcliente->isEditing()) return;
    if (core::RegistroAlterado(*Tcliente)
        && !ui::confirm(QStringLiteral("Deseja cancelar as alterações? Todas as informações não gravadas serão perdidas.")))
        return;
    const QString codigo = Tcliente->value(QStringLiteral("Codigo")).toString();
    const QString nome = Tcliente->value(QStringLiteral("Nome")).toString();
    const QString razao = Tcliente->value(QStringLiteral("Razao")).toString();
    const int filial = Tcliente->value(QStringLiteral("Filial")).toInt();
    Tcliente->cancel();
    m_aniversarioDigitado.clear();
    core::GravaSeg(QStringLiteral("TCliFor"), QStringLiteral("Alt.Cance"), codigo, nome, razao, Currency(filial));
    seguirClienteAtual();
}

void TForm_cliente::ok()
{
    if (Tcliente->isEditing() && !grava()) return;
    close();
}

void TForm_cliente::apaga()
{
    if (!Tcliente->isActive() || Tcliente->isEmpty() || Tcliente->isEditing()) return;
    if (!podeAlterar(true)) return;
    if (!core::VerificaAcesso(QString::fromLatin1(m_variante.acessoApagar))) {
        if (m_variante.erroAcessoApagar)
            ui::error(QStringLiteral("Usuário sem permissão para  apagar cliente. Somente um diretor pode realizar esta operação "
                                     "embora não seja recomendado que se apague um cliente"));
        return;
    }
    const ResultadoExclusao r = ExcluiCliente(core::database(), Tcliente->value(QStringLiteral("Codigo")).toString(), m_perfil);
    if (r == ResultadoExclusao::Apagado || r == ResultadoExclusao::MantidoComoFornecedor) pesquisaDeNovo({});
}

void TForm_cliente::trocaCodigo()
{
    if (!Tcliente->isActive() || Tcliente->isEmpty() || Tcliente->isEditing()) return;
    if (!podeAlterar(true) || !core::VerificaAcesso(QString::fromLatin1(AcessoEditarCliente(m_perfil, m_modo)))) return;
    const std::optional<QString> novo = ui::prompts().input(QStringLiteral("Troca de código"), QStringLiteral("Novo Código"), QString());
    if (!novo) return;
    const QString antigo = Tcliente->value(QStringLiteral("Codigo")).toString();
    const int regra = core::database().scalar(QStringLiteral("SELECT CliCNPJ FROM Rirod_Default_")).toInt();
    if (!TrocaCodigoCliente(core::database(), antigo, novo->trimmed(), Tcliente->value(QStringLiteral("Ing")).toInt() != 0, regra))
        return;
    proc->setText(novo->trimmed());
    pesquisaDeNovo(novo->trimmed());
}

// The status and supplier buttons: a current row, the base right and the
// operation's access code, then the change; the search runs again after it.
void TForm_cliente::mudaLinha(const char* acesso, bool localiza,
                              const std::function<bool(db::Database&, const QString&)>& muda)
{
    if (!Tcliente->isActive() || Tcliente->isEmpty() || Tcliente->isEditing() || !podeAlterar(true)) return;
    if (!core::VerificaAcesso(QString::fromLatin1(acesso))) return;
    const QString codigo = Tcliente->value(QStringLiteral("Codigo")).toString();
    if (muda(core::database(), codigo)) pesquisaDeNovo(localiza ? codigo : QString());
}

void TForm_cliente::ativaCliente() { mudaLinha(core::access::ClientesStatus, false, AtivaCliente); }
void TForm_cliente::ativaProspect() { mudaLinha(core::access::ClientesStatus, false, AtivaProspect); }
void TForm_cliente::somenteCliente() { mudaLinha(core::access::ClientesStatus, true, SomenteCliente); }

void TForm_cliente::copiaFornecedor()
{
    mudaLinha(core::access::ClientesInserir, true,
              [this](db::Database& db, const QString& codigo) { return CopiaParaFornecedor(db, codigo, m_perfil); });
}

void TForm_cliente::numera()
{
    if (!Tcliente->isActive() || !podeAlterar(true)) return;
    if (!core::VerificaAcesso(QString::fromLatin1(AcessoNumerarCliente(m_perfil, m_modo)))) return;
    const QString n = NumeraShortCodeCliente(Tcliente->value(QStringLiteral("Codigo")).toString(),
                                             Tcliente->value(QStringLiteral("GrupoCli")).toString(),
                                             Tcliente->value(QStringLiteral("Short_code")).toString());
    if (n.isEmpty()) return;
    if (!Tcliente->isEditing()) Tcliente->edit();
    Tcliente->setValue(QStringLiteral("Short_code"), n);
}

void TForm_cliente::imprime()
{
    if (!Tcliente->isActive()) return;
    report::BandedReport rel;
    rel.setTitle(QStringLiteral("Clientes"));
    report::applyStandardListing(rel, ui_common::cabecalhoEmpresa(), QStringLiteral("Listagem de Clientes"));
    const QFont negrito(QStringLiteral("Arial"), 8, QFont::Bold);
    report::Band& cab = rel.columnHeader();
    cab.height = 6;
    const struct {
        const char* titulo;
        const char* campo;
        qreal x, largura;
    } colunas[] = {{"Codigo", "Codigo", 0, 25},       {"Razao Social", "Razao", 25, 45}, {"Nome Fantasia", "Nome", 70, 35},
                   {"Endereço", "LinhaEndereco", 105, 60}, {"Contato1", "Contato", 165, 25}};
    report::Band& det = rel.detail();
    det.height = 9;
    for (const auto& c : colunas) cab.label({c.x, 0, c.largura, 5}, QString::fromUtf8(c.titulo), negrito);
    // The listing's own copy of the result, with the address and telephone
    // lines joined.
    db::RecordSet linhas;
    for (const char* f : {"Codigo", "Razao", "Nome", "LinhaEndereco", "LinhaFone", "Contato"})
        linhas.addField(QString::fromLatin1(f), db::ColumnType::Text, 400);
    linhas.open();
    for (int i = 0; i < Tcliente->recordCount(); ++i) {
        auto v = [this, i](const char* f) { return Tcliente->valueAt(i, QString::fromLatin1(f)).toString().trimmed(); };
        QStringList end, fone;
        for (const char* f : {"Endereco", "Numero", "Complemento", "Bairro", "Cidade", "UF", "Cep"})
            if (!v(f).isEmpty()) end << v(f);
        for (const char* f : {"Fone1", "Fone2", "Fax"})
            if (!v(f).isEmpty()) fone << v(f);
        linhas.appendRecord({v("Codigo"), v("Razao"), v("Nome"), end.join(QStringLiteral(", ")), fone.join(QStringLiteral(", ")), v("Contato")});
    }
    for (const auto& c : colunas) det.field({c.x, 0, c.largura, 4}, QString::fromLatin1(c.campo));
    det.field({105, 4, 60, 4}, QStringLiteral("LinhaFone"));
    report::Band& soma = rel.summary();
    soma.height = 6;
    soma.label({0, 0, 15, 5}, QStringLiteral("Total:"), negrito);
    soma.count({15, 0, 20, 5}, Qt::AlignLeft | Qt::AlignVCenter);
    db::RecordSetModel modelo(&linhas);
    modelo.setColumns({"Codigo", "Razao", "Nome", "LinhaEndereco", "LinhaFone", "Contato"});
    rel.setData(std::make_shared<report::ModelData>(&modelo));
    rel.setDuplex(chkFrenteVerso->isChecked());
    ui_common::ExibeRelatorio(rel, QStringLiteral("Relatório de Clientes"));
}

void TForm_cliente::etiqueta()
{
    if (!Tcliente->isActive() || Tcliente->isEmpty()) return;
    // The label dialog belongs to the report generator; until it is
    // registered the user is told it is not available.
    ui_common::TelaEtiquetaPadrao* tela = nullptr;
    QWidget* w = ui_common::createScreenWith(QStringLiteral("TFrmEtiquetaPadrao"), this, tela);
    if (!w) return;
    tela->IniciaEtiquetas({QStringLiteral("Clientes"), QStringLiteral("Codigo"), false});
    ui_common::showModal(w);
}

void TForm_cliente::exportaExcel()
{
    if (!Tcliente->isActive() || Tcliente->isEmpty()) return;
    ui_common::ExportarInformaes1Click(GridClientes);
}

void TForm_cliente::closeEvent(QCloseEvent* event)
{
    if (Tcliente->isEditing()) Tcliente->cancel();
    Tcliente->close();
    QWidget::closeEvent(event);
}

} // namespace lavrix::registries
