#include "payables/screens/tform_baixas.h"

#include "ui_common/listarestrita.h"

#include "core/routines/verificacoes.h"

#include "core/access/accesscodes.h"
#include "core/datamodule/fechamento.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/money/comissoes.h"
#include "core/money/valormoeda.h"
#include "core/routines/datas.h"
#include "core/routines/localsettings.h"
#include "core/routines/numeros.h"
#include "core/routines/documentosged.h"
#include "core/routines/personalizatela.h"
#include "core/serviceregistry.h"
#include "core/services/selecaomoeda.h"
#include "core/session.h"
#include "payables/reports/relatoriobaixas.h"
#include "payables/rules/ajustebaixas.h"
#include "payables/rules/conversaobaixa.h"
#include "payables/rules/vinculosbaixa.h"
#include "payables/screens/painelvinculosbaixa.h"
#include "payables/screens/painelfiltrosbaixas.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "shell/main/instalacao.h"
#include "ui_common/acesso.h"
#include "ui_common/comunicaerro.h"
#include "ui_common/decoracao.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/cellpainter.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/janelascompartilhadas.h"
#include "ui_common/regrastela.h"
#include "ui_common/reports/cabecalhoempresa.h"
#include "ui_common/reports/relatorios.h"
#include "ui_common/screenregistry.h"
#include "ui_common/telagedvisualizaarquivo.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace lavrix::payables {

namespace {

QString st(const char* t) { return QString::fromUtf8(t); }

const QString kSecaoZebra = QStringLiteral("CPR");
const QString kChaveZebra = QStringLiteral("GriZebrado");
const QString kTabelaGedBaixa = QStringLiteral("Baixa");

QPushButton* botaoBaixas(QWidget* pai, const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(st(nome));
    b->setAutoDefault(false);
    return b;
}

// The grid's painter: the Tipo column by kind, the rest zebra or plain.
class PintorBaixas : public ui_common::GridCellPainter {
public:
    PintorBaixas(ui_common::Grid* grade, const bool* zebrado) : GridCellPainter(grade), m_grade(grade), m_zebrado(zebrado) {}

    void paint(QPainter* p, const QStyleOptionViewItem& opcao, const QModelIndex& i) const override
    {
        const bool colunaTipo = i.column() < m_grade->columnCount() && m_grade->column(i.column()).field == QLatin1String("Tipo");
        if (colunaTipo)
            if (const auto cores = CoresColunaTipoBaixa(i.data().toString())) {
                QStyleOptionViewItem o = opcao;
                initStyleOption(&o, i);
                ui_common::PintaItem(p, o, cores->fundo, cores->texto, true);
                return;
            }
        if (*m_zebrado) GridCellPainter::paint(p, opcao, i);
        else QStyledItemDelegate::paint(p, opcao, i);
    }

private:
    ui_common::Grid* m_grade;
    const bool* m_zebrado;
};

} // namespace

std::optional<CoresTipoBaixa> CoresColunaTipoBaixa(const QString& tipo)
{
    if (tipo == QLatin1String("R")) return CoresTipoBaixa{QColor(Qt::blue), QColor(Qt::white)};
    if (tipo == QLatin1String("P")) return CoresTipoBaixa{QColor(Qt::red), QColor(Qt::white)};
    return std::nullopt;
}

TForm_Baixas::TForm_Baixas(QWidget* parent) : QWidget(parent)
{
    setObjectName(st("Form_Baixas"));
    setWindowTitle(st("Baixas"));
    setAttribute(Qt::WA_DeleteOnClose);
    m_lista.setReadOnly(true);

    auto* v = new QVBoxLayout(this);
    v->addWidget(montaTopo());
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(st("PageControl1"));
    TabSheet2 = new QWidget(PageControl1);
    TabSheet2->setObjectName(st("TabSheet2"));
    auto* vp = new QVBoxLayout(TabSheet2);
    filtros = new PainelFiltrosBaixas(TabSheet2);
    vp->addWidget(filtros);
    vp->addStretch(1);
    PageControl1->addTab(TabSheet2, st("Pesquisa"));
    TabSheet1 = new QWidget(PageControl1);
    TabSheet1->setObjectName(st("TabSheet1"));
    auto* vd = new QVBoxLayout(TabSheet1);
    dados = new PainelDadosBaixa(TabSheet1);
    vd->addWidget(dados);
    PageControl1->addTab(TabSheet1, st("Dados"));
    TabSheet4 = new QWidget(PageControl1);
    TabSheet4->setObjectName(st("TabSheet4"));
    auto* vh = new QVBoxLayout(TabSheet4);
    memHistorico = new QPlainTextEdit(TabSheet4);
    memHistorico->setObjectName(st("memHistorico"));
    memHistorico->setReadOnly(true);
    vh->addWidget(memHistorico);
    PageControl1->addTab(TabSheet4, st("Histórico"));
    vinculos = new PainelVinculosBaixa(PageControl1, TabSheet4);
    v->addWidget(PageControl1, 1);
    montaGrade();
    v->addWidget(cxBaixas, 1);

    // Creation: the voucher for its profiles, the search tab, the unit
    // controls for users of every unit, the apportionment and
    // representative controls by the system kind and the profile.
    const QString perfil = core::datamGer().instalacao();
    BitBtn7->setVisible(TemAjusteBaixas(perfil, DiferencaBaixas::ReciboContasPagar));
    PageControl1->setCurrentWidget(TabSheet2);
    m_memoria.reset();
    const bool semRateio = shell::programa().perfil.Tipo == kTipoSistemaSemRateio;
    const bool semRepresentante = semRateio || TemAjusteBaixas(perfil, DiferencaBaixas::SemRepresentante);
    filtros->ocultaRateio(semRateio);
    dados->ocultaRateio(semRateio);
    filtros->ocultaRepresentante(semRepresentante);
    dados->ocultaRepresentante(semRepresentante);

    ui::conecta(filtros, &PainelFiltrosBaixas::procurar, this, [this] { procura(); });
    ui::conecta(dados, &PainelDadosBaixa::edicaoPedida, this, [this] { iniciaEdicao(); });
    ui::conecta(dados, &PainelDadosBaixa::limpaUnidadePedida, this, [this] { limpaUnidade(); });
    ui::conecta(dados, &PainelDadosBaixa::rateioPedido, this, [this] { rateio(); });
    connect(&m_lista, &db::RecordSet::currentChanged, this, [this] { linhaMudou(); });
    core::PersonalizaTelaInstalacao(this, perfil);
    ui_common::AplicaRegrasTela(this);
    resize(1100, 700);
    defineEstado(EstadoBaixas::Inativo);
}

TForm_Baixas::~TForm_Baixas() = default;

QWidget* TForm_Baixas::montaTopo()
{
    auto* topo = new QWidget(this);
    topo->setObjectName(st("pnlTopo"));
    auto* h = new QHBoxLayout(topo);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(new QLabel(st("Recebido :"), topo));
    Label50 = new QLabel(topo);
    Label50->setObjectName(st("Label50"));
    Label50->setMinimumWidth(90);
    h->addWidget(Label50);
    h->addWidget(new QLabel(st("Pago :"), topo));
    lblPago = new QLabel(topo);
    lblPago->setObjectName(st("lblPago"));
    lblPago->setMinimumWidth(90);
    h->addWidget(lblPago);
    h->addWidget(new QLabel(st("Contas :"), topo));
    Label8 = new QLabel(topo);
    Label8->setObjectName(st("Label8"));
    Label8->setMinimumWidth(50);
    h->addWidget(Label8);
    h->addWidget(new QLabel(st("Data Compensação"), topo));
    MaskEdit3 = new QLineEdit(topo);
    MaskEdit3->setObjectName(st("MaskEdit3"));
    MaskEdit3->setProperty("tag", 547);
    MaskEdit3->setInputMask(QStringLiteral("99/99/9999;_"));
    MaskEdit3->setMinimumWidth(90); // the crowded row never cuts the date
    MaskEdit3->setMaximumWidth(90);
    h->addWidget(MaskEdit3);
    Button1 = botaoBaixas(topo, "Button1", st("Compensar"));
    h->addWidget(Button1);
    h->addStretch(1);
    BtInsere = botaoBaixas(topo, "BtInsere", st("&Inserir"));
    BTgrava = botaoBaixas(topo, "BTgrava", st("&Gravar"));
    BTcancel = botaoBaixas(topo, "BTcancel", st("&Cancela"));
    Btapaga = botaoBaixas(topo, "Btapaga", st("&Apagar"));
    BitBtn7 = botaoBaixas(topo, "BitBtn7", st("C"));
    BitBtn7->setToolTip(st("Contas a Pagar"));
    BtGed = botaoBaixas(topo, "BtGed", st("GED"));
    SB_Visualizacao_GED = new QToolButton(topo);
    SB_Visualizacao_GED->setObjectName(st("SB_Visualizacao_GED"));
    SB_Visualizacao_GED->setText(st("Ver"));
    SB_Visualizacao_GED->setToolTip(st("Visualização dos arquivos GED"));
    SpeedButton5 = new QToolButton(topo);
    SpeedButton5->setObjectName(st("SpeedButton5"));
    SpeedButton5->setText(st("Imprimir"));
    SpeedButton5->setToolTip(st("Imprime Pedido"));
    BtOk = botaoBaixas(topo, "BtOk", st("&OK"));
    for (QWidget* b : std::initializer_list<QWidget*>{BtInsere, BTgrava, BTcancel, Btapaga, BitBtn7, BtGed,
                                                      SB_Visualizacao_GED, SpeedButton5, BtOk})
        h->addWidget(b);

    ui::conecta(Button1, &QPushButton::clicked, this, [this] { compensa(); });
    ui::conecta(BtInsere, &QPushButton::clicked, this, [this] { insere(); });
    ui::conecta(BTgrava, &QPushButton::clicked, this, [this] { grava(); });
    ui::conecta(BTcancel, &QPushButton::clicked, this, [this] { cancela(); });
    ui::conecta(Btapaga, &QPushButton::clicked, this, [this] { apaga(); });
    ui::conecta(BitBtn7, &QPushButton::clicked, this, [this] { imprimeRecibo(); });
    ui::conecta(BtGed, &QPushButton::clicked, this, [this] { abreGed(); });
    ui::conecta(SB_Visualizacao_GED, &QToolButton::clicked, this, [this] { visualizaGed(); });
    ui::conecta(SpeedButton5, &QToolButton::clicked, this, [this] { imprime(); });
    ui::conecta(BtOk, &QPushButton::clicked, this, [this] { ok(); });
    return topo;
}

void TForm_Baixas::montaGrade()
{
    cxBaixas = new ui_common::Grid(this);
    cxBaixas->setObjectName(st("cxBaixas"));
    m_lista.addCalculatedField(st("ValorConvertido"), db::ColumnType::Numeric, [this](const db::RecordView& r) -> QVariant {
        const Currency valor = Currency::fromVariant(r.value(st("Valor")));
        if (m_moedaImpressao.isEmpty()) return valor.toVariant();
        try {
            BaixaEmMoeda b{valor, r.value(st("moeda")).toString(), r.value(st("dataCambioBX")).toDateTime(),
                           Currency::fromVariant(r.value(st("valorCambioBX")))};
            const Currency convertido = converteBaixa(core::database(), b, m_moedaImpressao);
            // A missing rate converts to nothing: the value as it is.
            return (convertido.isZero() && !valor.isZero() ? valor : convertido).toVariant();
        } catch (const std::exception&) {
            return valor.toVariant();
        }
    });
    const QList<ui_common::ColunaGrid> visiveis = {
        {st("Tipo"), st("Tipo"), 40},        {st("Tipodoc"), st("Tipo Doc"), 70},
        {st("Numdoc"), st("Nº Documento"), 90}, {st("Dt_baixa"), st("Data Baixa"), 85},
        {st("Clifor"), st("Código Cliente \\ Fornecedor \\ Banco"), 260},
        {st("moeda"), st("Moeda"), 50},      {st("Valor"), st("Valor"), 100},
        {st("Portador"), st("Portador"), 90}};
    const QList<ui_common::ColunaGrid> ocultas = {
        {st("B_Ident"), st("Id"), 60},            {st("Cliente"), st("Cliente"), 80},
        {st("TipodocOr"), st("Tipo Doc. Origem"), 70}, {st("NumDocOr"), st("Nº Doc. Origem"), 90},
        {st("NumDocOriginal"), st("Nº Doc Origem"), 90}, {st("Tipolan"), st("Tipo Lançamento"), 90},
        {st("Tipo_ext"), st("Desc. Tipo Lançamento"), 160}, {st("Centro"), st("Centro"), 80},
        {st("C_ext"), st("Desc. Setor"), 160},    {st("Banco_ext"), st("Desc. Banco"), 160},
        {st("Dt_Compet"), st("Competência"), 85}, {st("DT_Concil"), st("Conciliação"), 85},
        {st("Dt_Vencim"), st("Vencimento"), 85},  {st("DtCompetencia"), st("Competência CPR"), 85},
        {st("Obs"), st("Observação"), 200},              {st("NumNf"), st("Nota Fiscal"), 70},
        {st("Repr"), st("Represent"), 60},        {st("Unidade"), st("Unidade"), 70},
        {st("Unidade_Nome"), st("Nome Unidade"), 140}, {st("Rateado"), st("Rateado"), 60},
        {st("PRConta"), st("Conta"), 90},         {st("Contrato"), st("Contrato"), 90},
        {st("hist_usuario"), st("Usuário"), 80},  {st("ValorConvertido"), st("Valor Convertido"), 100}};
    ui_common::bindGrid(cxBaixas, &m_lista, visiveis + ocultas);
    for (const ui_common::ColunaGrid& c : ocultas) cxBaixas->setColumnVisible(cxBaixas->columnByField(c.campo), false);
    // Receipts and payments are summed apart, as the totals above them.
    cxBaixas->updateColumn(cxBaixas->columnByField(st("Valor")), [](ui_common::GridColumn& c) {
        c.footerSum = true;
        c.footerSplitField = st("Tipo");
        c.footerSplit = {{st("R"), st("Recebido:")}, {st("P"), st("Pago:")}};
    });
    cxBaixas->view()->setItemDelegate(new PintorBaixas(cxBaixas, &m_zebrado));
    auto* popup = new QMenu(this);
    popup->setObjectName(st("PopupMenuBaixas"));
    PopGridZebrado = popup->addAction(st("Retirar efeito listrado"));
    PopGridZebrado->setObjectName(st("PopGridZebrado"));
    ui::conecta(PopGridZebrado, &QAction::triggered, this, [this] { alternaZebrado(); });
    cxBaixas->setPopupMenu(popup);
}

void TForm_Baixas::inicia()
{
    core::TDatam_Ger& dm = core::datamGer();
    const core::Session& sessao = core::session();
    filtros->preencheListas(core::database(), sessao.allUnits, sessao.unit);
    dados->preencheUnidades(core::database(), sessao.allUnits);
    ui_common::ConfiguraComponentes(this);
    m_multiplasMoedas = dm.LeParametroLogico(st("MultiplasMoedas"));
    m_importacaoWendal = dm.LeParametroLogico(st("UtilizaImportacaoWendal"));
    QString zebra = core::LeConfigLocal(kSecaoZebra, kChaveZebra);
    if (zebra.isEmpty()) {
        zebra = st("1");
        core::GravaConfigLocal(kSecaoZebra, kChaveZebra, zebra);
    }
    m_zebrado = zebra == QLatin1String("1");
    PopGridZebrado->setText(m_zebrado ? st("Retirar efeito listrado") : st("Efeito listrado"));
    // The list starts with today's competence, then the dates show the month so far.
    const QDate hoje = QDate::currentDate();
    filtros->definePeriodo(true, hoje, hoje);
    procura();
    // With several currencies the amounts show without a currency sign.
    if (m_multiplasMoedas) core::FormataCamposValor(this);
    filtros->definePeriodo(true, QDate(hoje.year(), hoje.month(), 1), hoje);
    ui_common::ConfiguraGrid(cxBaixas);
    ui_common::RestauraLayoutGrid(this, cxBaixas);
    cxBaixas->setFooterVisible(true);
    cxBaixas->setMultiSelect(true);
}

void TForm_Baixas::abreNaBaixa(int bIdent)
{
    FiltroBaixas f;
    f.bIdent = bIdent;
    abreLista(f);
    PageControl1->setCurrentWidget(TabSheet1);
}

AmbientePesquisaBaixas TForm_Baixas::ambientePesquisa() const
{
    return {core::session().userCode, m_importacaoWendal, core::database().engine()};
}

void TForm_Baixas::procura()
{
    if (m_estado == EstadoBaixas::Editando || m_estado == EstadoBaixas::Inserindo) return;
    abreLista(filtros->filtro());
    // The current payment's apportionment flag follows its lines; the list
    // shows the new flag on the same payment.
    const int chave = baixaAtual();
    if (!chave || !SincronizaRateioBaixa(core::database(), chave)) return;
    localizaDocumento(m_lista.value(st("Numdoc")), m_lista.value(st("Tipodoc")), m_lista.value(st("Cliente")));
}

void TForm_Baixas::localizaDocumento(const QVariant& numdoc, const QVariant& tipodoc, const QVariant& cliente)
{
    abreLista(m_ultimoFiltro);
    if (m_lista.locate(st("Numdoc;Tipodoc;Cliente"), {numdoc, tipodoc, cliente})) linhaMudou();
}

void TForm_Baixas::abreLista(const FiltroBaixas& f)
{
    m_ultimoFiltro = f;
    m_pesquisou = true;
    AbreConsultaBaixas(m_lista, MontaPesquisaBaixas(f, ambientePesquisa()));
    if (!m_lista.isEmpty() && m_chave == 0) m_chave = baixaAtual();
    const TotaisBaixas t = LeTotaisBaixas(core::database(), MontaTotaisBaixas(f, ambientePesquisa()));
    Label50->setText(core::FormataDecimais(2, true, t.recebido.toDouble()));
    lblPago->setText(core::FormataDecimais(2, true, t.pago.toDouble()));
    Label8->setText(core::FormataValor(6, 0, t.contas).trimmed());
    defineEstado(EstadoBaixas::Navegando);
    linhaMudou();
}

int TForm_Baixas::baixaAtual() const
{
    if (!m_lista.isActive() || m_lista.isEmpty() || m_lista.row() < 0) return 0;
    return m_lista.value(st("B_Ident")).toInt();
}

void TForm_Baixas::linhaMudou()
{
    if (m_estado == EstadoBaixas::Editando || m_estado == EstadoBaixas::Inserindo) return;
    const int chave = baixaAtual();
    const std::optional<Baixa> b = chave ? LeBaixa(core::database(), chave) : std::nullopt;
    dados->mostra(b);
    memHistorico->setPlainText(b ? b->historico : QString());
    BtGed->setText(st("GED ( %1 )").arg(b ? core::QtdDocsGED(0, QString::number(chave), kTabelaGedBaixa) : 0));
    if (b) vinculos->atualiza(chave, b->identCpr);
    else vinculos->oculta();
}

void TForm_Baixas::defineEstado(EstadoBaixas e)
{
    m_estado = e;
    dados->defineEstado(e == EstadoBaixas::Inativo ? EstadoBaixas::Navegando : e);
    const bool editando = e == EstadoBaixas::Editando || e == EstadoBaixas::Inserindo;
    const bool temLinha = m_lista.isActive() && !m_lista.isEmpty();
    BTgrava->setEnabled(editando);
    BTcancel->setEnabled(editando);
    BtInsere->setEnabled(!editando);
    Btapaga->setEnabled(!editando && temLinha);
    BtOk->setEnabled(e != EstadoBaixas::Editando);
    Button1->setEnabled(!editando && temLinha);
    cxBaixas->setEnabled(!editando);
    QPalette pal = cxBaixas->view()->palette();
    pal.setColor(QPalette::Base, editando ? QColor(0xD4, 0xD0, 0xC8) : QColor(Qt::white));
    cxBaixas->view()->setPalette(pal);
    filtros->SpeedButton9->setEnabled(!editando);
}

AmbienteBaixa TForm_Baixas::ambiente() const
{
    core::TDatam_Ger& dm = core::datamGer();
    AmbienteBaixa a;
    a.usuario = core::session().userCode;
    a.hoje = QDate::currentDate();
    a.multiplasMoedas = m_multiplasMoedas;
    a.bloqueioNumDocDupl = dm.LeParametroLogico(st("BloqueioLanNumDocDupl"));
    a.exigeUnidade = TemAjusteBaixas(dm.instalacao(), DiferencaBaixas::UnidadeObrigatoria) && dm.sistemaLogico(st("obriga_unidade"));
    a.lanIpi = dm.sistemaTexto(st("LanIpi"));
    a.acesso = [](const QString& codigo, bool mensagem) { return ui_common::acessoPermitido(codigo, mensagem); };
    a.mesAberto = [](const QDateTime& d) { return core::VerificaMesFechadoFin(d); };
    a.alertaData = [](const QString& rotulo, const QDateTime& valor) {
        return !valor.isValid() || core::VerificaDataPassada(rotulo, true, false, valor, true);
    };
    a.valorMoeda = [](const QString& moeda, const QDate& dia) { return core::GetValorMoeda(moeda, false, dia); };
    a.camposObrigatorios = [this] { return dados->camposObrigatoriosPreenchidos(); };
    return a;
}

bool TForm_Baixas::iniciaEdicao()
{
    if (m_estado != EstadoBaixas::Navegando) return m_estado != EstadoBaixas::Inativo;
    const int chave = baixaAtual();
    const std::optional<Baixa> b = chave ? LeBaixa(core::database(), chave) : std::nullopt;
    if (!b || !PodeEditarBaixa(*b, ambiente())) return false;
    m_chave = chave;
    AuditaBaixa(core::database(), *b, {core::session().userCode, st("Alterar")});
    defineEstado(EstadoBaixas::Editando);
    return true;
}

void TForm_Baixas::insere()
{
    if (!ui_common::acessoPermitido(QString::fromLatin1(core::access::BaixaInsere), true)) return;
    if (!m_pesquisou) {
        // The list opens empty: a document number no payment holds.
        FiltroBaixas vazio;
        vazio.bIdent = 0;
        abreLista(vazio);
    }
    PageControl1->setCurrentWidget(TabSheet1);
    Baixa nova;
    nova.valor = Currency();
    nova.histUsuario = core::session().userCode;
    nova.unidade = core::session().unit;
    if (m_memoria && m_memoria->dtBaixa.isValid() && !m_memoria->centro.isEmpty()) {
        nova.portador = m_memoria->portador;
        nova.dtBaixa = m_memoria->dtBaixa;
        nova.obs = m_memoria->obs;
        nova.tipolan = m_memoria->tipolan;
        nova.tipo = m_memoria->tipo;
        nova.centro = m_memoria->centro;
        nova.tipodoc = m_memoria->tipodoc;
        nova.cliente = m_memoria->cliente;
    }
    defineEstado(EstadoBaixas::Inserindo);
    dados->mostra(std::nullopt);
    dados->mostra(nova);
    memHistorico->clear();
    dados->DBEdit1->setFocus();
}

bool TForm_Baixas::grava()
{
    if (m_estado != EstadoBaixas::Editando && m_estado != EstadoBaixas::Inserindo) return false;
    const bool inserindo = m_estado == EstadoBaixas::Inserindo;
    Baixa b = dados->le();
    const std::optional<Baixa> anterior = inserindo ? std::nullopt : LeBaixa(core::database(), m_chave);
    const VerificacaoBaixa v = VerificaGravacaoBaixa(core::database(), b, anterior, ambiente());
    if (!v.ok) {
        dados->foca(v.foco);
        return false;
    }
    const QString usuario = core::session().userCode;
    if (inserindo) {
        m_chave = InsereBaixaTela(core::database(), b, {usuario, st("Inserir")});
        m_memoria = b;
    } else {
        b.bIdent = m_chave;
        // A new value drops the apportionment and a new date or account
        // reaches the paid expenses, with the save.
        if (!GravaEdicaoBaixa(core::database(), b, *anterior, {usuario, st("Gravar")},
                              core::datamGer().LeParametroLogico(st("UsaRateioUCusteio"))))
            return false;
    }
    defineEstado(EstadoBaixas::Navegando);
    abreLista(m_ultimoFiltro);
    if (!m_lista.locate(st("B_Ident"), m_chave)) {
        // Outside the list's filters: the list shows the saved payment.
        FiltroBaixas salvo;
        salvo.bIdent = m_chave;
        abreLista(salvo);
    }
    localiza(m_chave);
    return true;
}

void TForm_Baixas::localiza(int bIdent)
{
    if (bIdent && m_lista.isActive() && m_lista.locate(st("B_Ident"), bIdent)) {
        const QModelIndex i = cxBaixas->currentIndex();
        if (i.isValid()) cxBaixas->view()->scrollTo(i);
    }
    linhaMudou();
}

void TForm_Baixas::cancela()
{
    if (m_estado != EstadoBaixas::Editando && m_estado != EstadoBaixas::Inserindo) return;
    const Baixa b = dados->le();
    AuditaBaixa(core::database(), b, {core::session().userCode, st("Alt.Cancel")});
    defineEstado(EstadoBaixas::Navegando);
    linhaMudou();
}

void TForm_Baixas::ok()
{
    if ((m_estado == EstadoBaixas::Editando || m_estado == EstadoBaixas::Inserindo) && !grava()) return;
    close();
}

void TForm_Baixas::apaga()
{
    const int chave = baixaAtual();
    const std::optional<Baixa> b = chave ? LeBaixa(core::database(), chave) : std::nullopt;
    if (!b || !PodeApagarBaixa(*b, ambiente())) return;
    ApagaBaixaTela(core::database(), chave, m_multiplasMoedas, core::session().userCode);
    const int linha = m_lista.row();
    abreLista(m_ultimoFiltro);
    if (!m_lista.isEmpty()) m_lista.setRow(qMin(linha, m_lista.recordCount() - 1));
}

void TForm_Baixas::compensa()
{
    const QDate data = QDate::fromString(MaskEdit3->text().trimmed(), st("dd/MM/yyyy"));
    const int chave = baixaAtual();
    if (!chave || m_estado != EstadoBaixas::Navegando) return;
    if (!core::VerificaMesFechadoFin(data.startOfDay())) return;
    if (!ui_common::acessoPermitido(QString::fromLatin1(core::access::BaixaAltera), true)) return;
    const std::optional<Baixa> b = LeBaixa(core::database(), chave);
    if (!b) return;
    // The edit's audit row stays; the save's checks, its audit row and
    // history line do not run for the clearing date.
    AuditaBaixa(core::database(), *b, {core::session().userCode, st("Alterar")});
    CompensaBaixa(core::database(), chave, data.isValid() ? data.startOfDay() : QDateTime());
    localizaDocumento(b->numdoc, b->tipodoc, b->cliente);
}

void TForm_Baixas::imprime()
{
    if (m_multiplasMoedas) {
        const std::optional<QString> moeda = core::requireService<core::SelecaoMoeda>().escolheMoeda(this, st("lista_baixas"));
        if (!moeda) return;
        m_moedaImpressao = *moeda;
    } else {
        m_moedaImpressao.clear();
    }
    abreLista(filtros->filtro());
    QList<LinhaListagemBaixas> linhas;
    const bool convertido = !m_moedaImpressao.isEmpty();
    for (int i = 0; i < m_lista.recordCount(); ++i) {
        LinhaListagemBaixas l;
        l.numdoc = m_lista.valueAt(i, st("Numdoc")).toString();
        l.tipodocOr = m_lista.valueAt(i, st("TipodocOr")).toString();
        l.numDocOr = m_lista.valueAt(i, st("NumDocOr")).toString();
        l.clifor = m_lista.valueAt(i, st("Clifor")).toString();
        l.tipodoc = m_lista.valueAt(i, st("Tipodoc")).toString();
        l.tipoLancamento = m_lista.valueAt(i, st("Tipo_ext")).toString();
        l.valor = Currency::fromVariant(m_lista.valueAt(i, convertido ? st("ValorConvertido") : st("Valor")));
        linhas << l;
    }
    const QString cliente = m_ultimoFiltro.cliente;
    const QString razao = cliente.isEmpty() ? QString() : RazaoClienteBaixa(core::database(), cliente);
    FiltroBaixas cab = m_ultimoFiltro;
    cab.unidade = filtros->rotuloUnidade();
    auto rel = ListagemBaixas(linhas, CabecalhoListagemBaixas(cab, razao), m_moedaImpressao, ui_common::cabecalhoEmpresa());
    ui_common::ExibeRelatorio(*rel, st("Relatório de Baixas"));
    m_moedaImpressao.clear();
}

void TForm_Baixas::imprimeRecibo()
{
    if (!m_lista.isActive() || m_lista.isEmpty() || m_lista.value(st("Tipo")).toString() != QLatin1String("P")) return;
    const QList<LinhaReciboBaixa> linhas = LeReciboBaixas(core::database(), m_lista.value(st("Tipodoc")).toString(),
                                                          m_lista.value(st("Numdoc")).toString());
    auto rel = ReciboContasPagar(linhas, ui_common::cabecalhoEmpresa(), core::PosicaoLogo::doSistema());
    ui_common::ExibeRelatorio(*rel, st("Contas a Pagar"));
}

void TForm_Baixas::alternaZebrado()
{
    m_zebrado = !m_zebrado;
    core::GravaConfigLocal(kSecaoZebra, kChaveZebra, m_zebrado ? st("1") : st("0"));
    PopGridZebrado->setText(m_zebrado ? st("Retirar efeito listrado") : st("Efeito listrado"));
    cxBaixas->view()->viewport()->update();
}

void TForm_Baixas::limpaUnidade()
{
    const int chave = baixaAtual();
    if (!chave || !iniciaEdicao()) return;
    dados->dbUnidade->setCurrentIndex(0);
    grava();
}

void TForm_Baixas::rateio()
{
    if (m_estado == EstadoBaixas::Inserindo) {
        ui::warning(st("Salve os dados da baixa antes de incluir o rateio."));
        return;
    }
    const int chave = baixaAtual();
    if (!chave || m_estado != EstadoBaixas::Navegando) return;
    const std::optional<Baixa> b = LeBaixa(core::database(), chave);
    if (!b || b->numdoc.isEmpty()) return;
    core::PedidoRateio p;
    p.modo = 1;
    p.origem = chave;
    p.cliente = b->cliente;
    p.tipo = b->tipo;
    p.valorBruto = b->valor.value_or(Currency());
    p.moeda = b->moeda;
    p.setorPadrao = b->centro;
    p.textoConta = b->tipodoc + QLatin1Char('-') + b->numdoc;
    p.valorLiquido = p.valorBruto;
    p.rateado = b->identRate;
    const bool alterou = core::F_Inicia_Rateio(p);
    if (!alterou) {
        abreLista(m_ultimoFiltro);
        return;
    }
    localizaDocumento(b->numdoc, b->tipodoc, b->cliente);
}

void TForm_Baixas::abreGed()
{
    const int chave = baixaAtual();
    if (!chave || m_lista.value(st("Tipodoc")).toString().trimmed().isEmpty()) return;
    ui_common::AbreGED(kTabelaGedBaixa, QString::number(chave));
}

void TForm_Baixas::visualizaGed()
{
    const int chave = baixaAtual();
    if (!chave) return;
    ui_common::TelaGedVisualizaArquivo* tela = nullptr;
    QWidget* w = ui_common::createScreenWith(st("TFrm_GED_Visualiza_Arquivo"), this, tela);
    if (!w) return;
    ui_common::DesabilitaMinimizar(w);
    tela->inicia(kTabelaGedBaixa, QString::number(chave));
    ui_common::showModal(w);
}

void registraTelaBaixas()
{
    ui_common::registerScreen(st("TForm_Baixas"), [](QWidget* pai, const ui_common::ScreenRequest& r) -> QWidget* {
        auto* tela = new TForm_Baixas(pai);
        if (r.entry.startsWith(QLatin1String("abreBaixa"))) tela->abreNaBaixa(r.argument().toInt());
        else tela->inicia();
        return tela;
    });
}

} // namespace lavrix::payables
