#include "payables/screens/tform_cpr.h"

#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/localsettings.h"
#include "core/routines/personalizatela.h"
#include "core/serviceregistry.h"
#include "core/services/boletos.h"
#include "core/services/estadomenu.h"
#include "core/session.h"
#include "payables/data/gravacaocpr.h"
#include "payables/data/pesquisacprdados.h"
#include "payables/rules/camposcalculadoscpr.h"
#include "payables/rules/pesquisacpr.h"
#include "payables/screens/painelbaixagradecpr.h"
#include "payables/screens/painelfichasrateiocpr.h"
#include "payables/screens/painelboletonfsecpr.h"
#include "payables/screens/painelpesquisacpr.h"
#include "payables/rules/estornobaixacpr.h"
#include "core/money/valormoeda.h"
#include "payables/screens/painelregistrocpr.h"
#include "platform/dataset/fieldlink.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/acesso.h"
#include "ui_common/ajustelayout.h"
#include "ui_common/decoracao.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/regrastela.h"
#include "ui_common/screenregistry.h"

#include <QCheckBox>
#include <algorithm>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>
#include <tuple>

namespace lavrix::payables {

using ::lavrix::text::s;

namespace {

QPointer<TForm_cpr> g_telaCpr;

const QString kSecaoCpr = QStringLiteral("CPR");
const QString kChaveGridSimplificado = QStringLiteral("ConsultaSimplificadaGrid");

// What an installation shows differently on the screen.
const std::vector<ui_common::AjusteLayout> kAjustesTelaCpr = {
    {"QuillonSP|QuillonBH", "lblEmpreendimento", ui_common::AjusteTipo::Legenda, "Classificação"},
    {"Velden", "cxGridCprDBTableView.DataBaixa", ui_common::AjusteTipo::Mostra},
    {"Velden", "cxGridCprDBTableView.Grade", ui_common::AjusteTipo::Oculta},
    // "Serviço prestado para:" is Pirk's, the process number Ulmo's; Marvik
    // works without representatives.
    {"!Pirk", "DBEditClienteServico", ui_common::AjusteTipo::Oculta},
    {"!Pirk", "tsComplemento/=Serviço prestado para:", ui_common::AjusteTipo::Oculta},
    {"!Ulmo*", "DBEditProcesso", ui_common::AjusteTipo::Oculta},
    {"!Ulmo*", "tsComplemento/=Processo", ui_common::AjusteTipo::Oculta},
    {"Marvik", "DBEditRepr", ui_common::AjusteTipo::Oculta},
    {"Marvik", "tsComplemento/=Representante", ui_common::AjusteTipo::Oculta},
    // Pirk changes the bearer of a stored payment in the payments grid.
    {"!Pirk", "cbBxPortador", ui_common::AjusteTipo::Desabilita},
    // The payable voucher "C" is Quillon's.
    {"QuillonSP|QuillonBH", "BitBtn7", ui_common::AjusteTipo::Mostra},
};

// The listing's money columns: summed in the footer.
const char* const kColunasSomadasCpr[] = {"Valor_Or", "Valor", "Valor_pg", "ValorAtual", "Tot_Retido",
                                          "ValorFatura", "DescontoTotal", "Valor_OrReal", "ValorReal",
                                          "Valor_PgReal", "ValorAtuReal", "ValorFaturaReal"};
// The converted columns, shown with "Exibir valores convertidos para Real".
const char* const kColunasReaisCpr[] = {"Valor_OrReal", "ValorFaturaReal", "ValorReal", "Valor_PgReal", "ValorAtuReal"};

// The mode of an entry text: a letter, quoted or not, or its character code.
QChar modoDaEntradaCpr(const QString& entrada)
{
    QString t = entrada.trimmed();
    if (t.size() >= 2 && (t.startsWith(QLatin1Char('"')) || t.startsWith(QLatin1Char('\''))) && t.back() == t.front())
        t = t.mid(1, t.size() - 2).trimmed();
    bool numero = false;
    const int codigo = t.toInt(&numero);
    if (numero && codigo > 0 && codigo < 128) return QChar(codigo).toUpper();
    if (t.size() == 1) return t.front().toUpper();
    return {};
}

} // namespace

TForm_cpr* TForm_cpr::aberta() { return g_telaCpr.data(); }

TForm_cpr::TForm_cpr(QWidget* parent) : QWidget(parent)
{
    setObjectName(s("Form_cpr"));
    setWindowTitle(s("Contas a Pagar e Receber"));
    setAttribute(Qt::WA_DeleteOnClose);
    g_telaCpr = this;
    Tcpr.setReadOnly(true);
    Tbaixa.setReadOnly(true);
    Tbaixa.setSql(SqlBaixasCPR());
    AdicionaCamposCalculadosCPR(Tcpr, [] { return QDate::currentDate(); }, &m_reais);
    // "Valor em Reais" of each payment, with "Exibir valores convertidos para Real".
    Tbaixa.addCalculatedField(s("ValorReal"), db::ColumnType::Numeric, [this](const db::RecordView& r) -> QVariant {
        const bool converte = pesquisa && pesquisa->cbConverteValores->isChecked();
        return ValorRealBaixa(converte, m_multiplasMoedas, r.value(s("moeda")).toString(),
                              Currency::fromVariant(r.value(s("Valor"))), r.value(s("dataCambioBX")).toDate(),
                              Currency::fromVariant(r.value(s("valorCambioBX"))),
                              [](const QString& de, Currency v, const QDate& data, Currency cambio) {
                                  return core::ConverteValorMoeda(de, s("R$"), v, data, cambio, Currency{}, 1);
                              })
            .toVariant();
    }).setDisplayLabel(s("Valor em Reais")).setDisplayFormat(s("#,##0.00"));

    core::TDatam_Ger& dm = core::datamGer();
    m_multiplasMoedas = dm.LeParametroLogico(s("MultiplasMoedas"));
    m_replicaCR = dm.LeParametroLogico(s("ReplicaUltimoRegistroCR"));
    m_importacaoWendal = dm.LeParametroLogico(s("UtilizaImportacaoWendal"));
    m_excluiAposRateio = dm.LeParametroLogico(s("ExcluirCPRAposRateio"));
    m_mostraDesconto = dm.LeParametroLogico(s("MostraDesconto"));
    m_rotuloRateioPlural = RotuloRateioPlural(dm.sistemaTexto(s("label_rateio_plu")));
    m_rotuloRateioSingular = RotuloRateioSingular(dm.sistemaTexto(s("label_rateio_sing")));
    for (auto [nome, ligado, dias] : {std::tuple{"AtualizaDataProgramacao", &m_atualizaProgr, &m_diasProgr},
                                      std::tuple{"AtualizaDataProgramacaoEditar", &m_atualizaProgrEditar, &m_diasProgrEditar}}) {
        *ligado = dm.LeParametroLogico(s(nome));
        *dias = dm.LeParametroInteiro(s(nome));
    }

    auto* v = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(s("PageControl1"));
    pesquisa = new PainelPesquisaCPR(PageControl1);
    pesquisa->importacaoWendal = m_importacaoWendal;
    PageControl1->addTab(pesquisa, s("Pesquisa"));
    auto* divisor = new QSplitter(Qt::Vertical, this);
    divisor->setObjectName(s("splListagem"));
    divisor->addWidget(PageControl1);
    montaGrade();
    divisor->addWidget(montaComandosGrade());
    registro = new PainelRegistroCPR(&Tcpr, &Tbaixa, this);
    tsComissoes = new QWidget(registro);
    tsComissoes->setObjectName(s("tsComissoes"));
    registro->addTab(tsComissoes, s("Comissões"));
    tabRateioFT = new PainelFichasRateioCPR(registro);
    registro->addTab(tabRateioFT, s("Fichas Tempo Associadas"));
    registro->setTabVisible(registro->indexOf(tabRateioFT), false);
    divisor->addWidget(registro);
    ui::conecta(registro, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });
    divisor->setStretchFactor(1, 1);
    divisor->setSizes({330, 300, 220});
    v->addWidget(divisor, 1);

    auto* estado = new QHBoxLayout;
    pnlPagFor = new QWidget(this);
    pnlPagFor->setObjectName(s("pnlPagFor"));
    auto* pagFor = new QHBoxLayout(pnlPagFor);
    pagFor->setContentsMargins(0, 0, 0, 0);
    auto* rotuloPagFor = new QLabel(pnlPagFor);
    rotuloPagFor->setObjectName(s("lblPagFor"));
    db::bindLabel(rotuloPagFor, &Tcpr, s("StatusEnvioPagFor"));
    pagFor->addWidget(new QLabel(s("Pag. Fornecedor:"), pnlPagFor));
    pagFor->addWidget(rotuloPagFor);
    estado->addWidget(pnlPagFor);
    lblErroStatus = new QLabel(QString::fromUtf8(MensagemStatusIncorreto), this);
    lblErroStatus->setObjectName(s("lblErroStatus"));
    lblErroStatus->setStyleSheet(s("color: red; font-weight: bold"));
    estado->addWidget(lblErroStatus);
    estado->addWidget(montaTotaisCpr(), 1);
    v->addLayout(estado);
    v->addWidget(montaBotoes());
    montaEdicao();
    montaLiberacao();
    montaBaixa();
    montaMovimentos();
    montaPainelRegistro();

    pnlPagFor->setVisible(false);
    btnPagFornecedor->setVisible(false);
    btnRateioContrato->setVisible(false);

    ui::conecta(pesquisa->procb, &QPushButton::clicked, this, [this] { procbClick(); });
    ligaComissoesEFatura();
    montaBoletoNFSe();
    connect(&Tcpr, &db::RecordSet::currentChanged, this, [this] { registroMudou(); });
    ui_common::ConfiguraComponentes(this);
    resize(1100, 720);
}

TForm_cpr::~TForm_cpr() = default;

void TForm_cpr::AtualizaFichasRateioCPR()
{
    // Only where the installation keeps the apportionment history.
    const bool usa = core::datamGer().sistemaTexto(s("UsaHistRat")).toInt() != 0;
    const int id = Tcpr.isActive() && !Tcpr.isEmpty() ? Tcpr.value(s("Cpr_ident")).toInt() : 0;
    const bool mostra = usa && id > 0 && tabRateioFT->atualiza(id, Tcpr.value(s("Id_Projeto")).toInt());
    registro->setTabVisible(registro->indexOf(tabRateioFT), mostra);
}

void TForm_cpr::montaGrade()
{
    cxGridCprDBTableView = new ui_common::Grid(this);
    cxGridCprDBTableView->setObjectName(s("cxGridCprDBTableView"));
    ui_common::bindGrid(cxGridCprDBTableView, &Tcpr,
                        {{s("Tipo"), s("Tp"), 28},
                         {s("Grade"), s("Vencido"), 55},
                         {s("Tipodoc"), s("Tipo Doc."), 55},
                         {s("Numdoc"), s("Número"), 80},
                         {s("CliFor"), s("Cli/For"), 200},
                         {s("CnpjCpf"), s("Cnpj/Cpf"), 120},
                         {s("Dt_Vencim"), s("Vencimento"), 80},
                         {s("Dt_Progr"), s("Programação"), 80},
                         {s("DataBaixa"), s("Dt.Baixa"), 80},
                         {s("Moeda"), s("Moeda"), 45},
                         {s("Valor_Or"), s("Valor Bruto"), 90},
                         {s("Valor"), s("Valor Liberado"), 90},
                         {s("Valor_pg"), s("Valor Pago"), 90},
                         {s("ValorAtual"), s("Valor Atual"), 90},
                         {s("Tot_Retido"), s("Tot.Retido"), 80},
                         {s("ValorDesconto"), s("Valor Desconto"), 90},
                         {s("StatusNome"), s("Status"), 130},
                         {s("Tipolan"), s("Tipo Lanç."), 80},
                         {s("Centro"), s("Setor"), 70},
                         {s("NumNf"), s("Nº Reg.NF"), 60},
                         {s("NFSE"), s("NFS-e"), 70},
                         {s("Rateado"), s("Rateado"), 55},
                         {s("codigo_boleto"), s("ID Boleto"), 60},
                         {s("BoletoEmitido"), s("Boleto Emitido"), 60},
                         {s("StatusEnvioPagFor"), s("Status Envio PagFor"), 130},
                         {s("Valor_OrReal"), s("Valor Bruto (R$)"), 90},
                         {s("ValorFaturaReal"), s("Valor Fatura (R$)"), 90},
                         {s("ValorReal"), s("Valor Liberado (R$)"), 90},
                         {s("Valor_PgReal"), s("Valor Pago (R$)"), 90},
                         {s("ValorAtuReal"), s("Valor Atual (R$)"), 90}});
    for (const char* campo : kColunasSomadasCpr) {
        const int c = cxGridCprDBTableView->columnByField(s(campo));
        if (c < 0) continue;
        cxGridCprDBTableView->updateColumn(c, [](ui_common::GridColumn& col) {
            col.footerSum = true;
            col.mask = s("#,##0.00");
            col.alignment = s("D");
        });
    }
    for (const char* campo : {"DataBaixa", "codigo_boleto"})
        cxGridCprDBTableView->setColumnVisible(cxGridCprDBTableView->columnByField(s(campo)), false);
    for (const char* campo : kColunasReaisCpr)
        cxGridCprDBTableView->setColumnVisible(cxGridCprDBTableView->columnByField(s(campo)), false);
    cxGridCprDBTableView->setMultiSelect(true);
}

QPushButton* TForm_cpr::botao(QWidget* pai, const char* nome, const QString& texto, bool disponivel)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(s(nome));
    b->setAutoDefault(false);
    // The actions other parts of the screen bring: not available yet.
    if (!disponivel) ui::conecta(b, &QPushButton::clicked, this, [] { ui_common::tellNotAvailable(); });
    return b;
}

QWidget* TForm_cpr::montaBotoes()
{
    auto* barra = new QWidget(this);
    barra->setObjectName(s("pnlBotoes"));
    auto* g = new QGridLayout(barra);
    g->setContentsMargins(0, 0, 0, 0);
    BtInsere = botao(barra, "BtInsere", s("&Inserir"), true);
    BtGrava = botao(barra, "BtGrava", s("&Gravar"), true);
    BtCancela = botao(barra, "BtCancela", s("&Cancela"), true);
    BtApaga = botao(barra, "BtApaga", s("&Apagar"), true);
    BtDuplica = botao(barra, "BtDuplica", s("&Duplicar"), true);
    const QList<QPushButton*> primeira{BtInsere,
                                       BtGrava,
                                       BtCancela,
                                       BtApaga,
                                       BtDuplica,
                                       BtBaixa = botao(barra, "BtBaixa", s("&Baixa"), true),
                                       BitBtn4 = botao(barra, "BitBtn4", s("Baixa por &Seleção"), true)};
    btnPagFornecedor = botao(barra, "btnPagFornecedor", s("Pag. Fornecedor"), true);
    btnRateio = botao(barra, "btnRateio", s("Rateio"), true);
    btnRateio->setToolTip(DicaBotaoRateio(m_rotuloRateioPlural));
    ui::conecta(btnRateio, &QPushButton::clicked, this, [this] { btnRateioClick(); });
    btnRateioFT = botao(barra, "btnRateioFT", s("Rateio FT"), true);
    ui::conecta(btnRateioFT, &QPushButton::clicked, this, [this] { btnRateioFTClick(); });
    btnRateioSetor = botao(barra, "btnRateioSetor", s("Rateio por Setor"), true);
    btnRateioGeral = botao(barra, "btnRateioGeral", s("Rateio Geral"), true);
    btnRateioGeral->setToolTip(s("Rateio do CPR e suas baixas"));
    for (QPushButton* b : {btnRateio, btnRateioGeral}) b->setMinimumWidth(74);
    btnRateioBaixa = botao(barra, "btnRateioBaixa", s("Rateio da Baixa"), true);
    ui::conecta(btnRateioSetor, &QPushButton::clicked, this, [this] { abreRateio(0, false); });
    ui::conecta(btnRateioGeral, &QPushButton::clicked, this, [this] { abreRateio(0, true); });
    ui::conecta(btnRateioBaixa, &QPushButton::clicked, this, [this] { abreRateio(1, false); });
    btnRateioContrato = botao(barra, "btnRateioContrato", s("Rateio por Contratos"));
    ui::conecta(btnRateioContrato, &QPushButton::clicked, this, [this] { abreRateioContrato(); });
    btnComissoes = botao(barra, "btnComissoes", s("Comissões"), true);
    btnGerarNF = botao(barra, "btnGerarNF", s("Gerar NF"), true);
    SpeedButton4 = botao(barra, "SpeedButton4", s("F"), true);
    SpeedButton4->setToolTip(s("Imprime Fatura"));
    SpeedButton4->setMaximumWidth(40);
    BtOk = botao(barra, "BtOk", s("&OK"), true);
    ui::conecta(BtOk, &QPushButton::clicked, this, [this] { okClick(); });
    // "Rateio", "Rateio Geral" and "Rateio por Contratos" side by side.
    const QList<QPushButton*> segunda{btnPagFornecedor, btnRateio,      btnRateioGeral, btnRateioContrato,
                                      btnRateioFT,      btnRateioSetor, btnRateioBaixa, btnComissoes,
                                      btnGerarNF};
    for (int i = 0; i < primeira.size(); ++i) g->addWidget(primeira[i], 0, i);
    for (int i = 0; i < segunda.size(); ++i) g->addWidget(segunda[i], 1, i);
    g->addWidget(SpeedButton4, 0, int(primeira.size()));
    g->addWidget(montaBotoesDocumento(barra), 0, int(primeira.size()) + 1, 1, 3);
    g->addWidget(montaBoleto(barra), 1, int(segunda.size()), 1, 2);
    g->addWidget(BtOk, 0, int(std::max(segunda.size() + 2, primeira.size() + 1)), 2, 1);
    return barra;
}

bool TForm_cpr::Inicia(const QString& entrada)
{
    QChar m = modoDaEntradaCpr(entrada);
    if (m != QLatin1Char('P') && m != QLatin1Char('R') && m != QLatin1Char('C')) return false;
    m_modoCentral = m == QLatin1Char('C');
    if (m_modoCentral) m = QLatin1Char('R');
    m_modo = m;
    const bool pagar = m == QLatin1Char('P');
    pesquisa->defineTipo(pagar ? TipoPesquisaCPR::Pagar : TipoPesquisaCPR::Receber);
    setWindowTitle(pagar ? s("Contas a Pagar") : s("Contas a Receber"));
    btnPagFornecedor->setVisible(pagar);
    pnlPagFor->setVisible(pagar);
    const bool tipoLivre = ui_common::acessoPermitido(QString::fromLatin1(core::access::CprTipoLivre), false);
    pesquisa->CrBox->setEnabled(tipoLivre);
    if (tipoLivre) setWindowTitle(s("Contas a Pagar/Receber"));
    if (m_modoCentral) {
        pesquisa->defineUnidade(m_unidadeCentral, m_unidadeCentral.isEmpty());
        if (!pesquisa->Edit3->text().trimmed().isEmpty()) core::MostraRestricaoCliente(pesquisa->Edit3->text().trimmed());
    }
    btnRateioContrato->setVisible(core::datamGer().LeParametroLogico(s("UsaCustoReceita")));
    VerificaStatusBaixas();
    return true;
}

void TForm_cpr::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    FormActivate();
    FormShow();
}

void TForm_cpr::FormShow()
{
    if (m_mostrada) return;
    m_mostrada = true;
    core::TDatam_Ger& dm = core::datamGer();
    pesquisa->Chq_Pesquisa_Rapida->setChecked(core::LeConfigLocal(kSecaoCpr, kChaveGridSimplificado) == QLatin1String("1"));
    if (db::RecordSet* clientes = dm.lookup(s("Tcliente")); clientes && clientes->isActive()) clientes->refresh();
    registro->defineAutorizacaoVisivel(ui_common::acessoPermitido(QString::fromLatin1(core::access::CprAutorizacao), false));
    const QDate hoje = QDate::currentDate();
    pesquisa->Msk_DataInicio->setText(hoje.toString(s("dd/MM/yyyy")));
    pesquisa->Msk_DataFim->setText(hoje.toString(s("dd/MM/yyyy")));
    if (dm.LeParametroLogico(s("UsaRateioUCusteio"))) {
        btnRateioSetor->setText(s("Rateios"));
        btnRateio->setText(s("Rat.Cliente"));
        btnRateioGeral->setText(s("Rateios"));
        btnRateioBaixa->setText(s("Rateios"));
    }
    registro->definePastaVisivel(m_importacaoWendal);
    qryContasCliente.setDatabase(core::database());
    qryContasCliente.setSql(SqlContasClienteCPR());
    qryContasCliente.open();
    db::RecordSet* unidades = dm.lookup(s("QryUnidade"));
    if (unidades && !unidades->isActive()) {
        unidades->setDatabase(core::database());
        unidades->open();
    }
    registro->ligaListas(unidades, &qryContasCliente);
    // The invoice value and the commercial discount are typed only where the discounts are shown.
    for (const char* c : {"ValorFatura", "DescontoComercial"}) {
        if (QLineEdit* e = registro->edit(s(c))) e->setVisible(m_mostraDesconto);
        if (QLabel* l = registro->rotuloDe(s(c))) l->setVisible(m_mostraDesconto);
    }
    const bool boletos = core::ExisteBancoGeraBoleto();
    cxGridCprDBTableView->setColumnVisible(cxGridCprDBTableView->columnByField(s("codigo_boleto")), boletos);
    const bool nfsePorUnidade = dm.LeParametroLogico(s("UsaNFSePorUnidade"));
    btnGerarNF->setEnabled(nfsePorUnidade);
    tsBoletoNFSe->ajusta(boletos, nfsePorUnidade);
    const bool comissoes = dm.LeParametroLogico(s("VinculaComissaoCPR"));
    btnComissoes->setVisible(comissoes);
    ui_common::ConfiguraGrid(cxGridCprDBTableView);
    cxGridCprDBTableView->setPopupMenu(PopupMenuGrid);
    ui_common::ConfiguraGrid(registro->cxGridBaixaCPR);
    cxGridCprDBTableView->setFooterVisible(!pesquisa->Chq_Pesquisa_Rapida->isChecked());
    if (db::RecordSet* contas = dm.lookup(s("qryBanco"))) {
        if (!contas->isActive()) {
            contas->setDatabase(core::database());
            contas->open();
        }
        edicaoBaixa->ligaPortadores(contas);
    }
    edicaoBaixa->cbBxPortador->setEnabled(true);
    ui_common::AplicaAjustes(this, dm.instalacao(), kAjustesTelaCpr);
    m_portadorBaixaAlteravel = !edicaoBaixa->cbBxPortador->testAttribute(Qt::WA_ForceDisabled);
    AjustaEdicaoBaixa();
    ui_common::RestauraLayoutGrid(this, cxGridCprDBTableView);
    const bool subStatus = dm.LeParametroLogico(s("SubStatusCPR"));
    pesquisa->lblSubStatus->setVisible(subStatus);
    pesquisa->cbSubStatus->setVisible(subStatus);
    pesquisa->SB_LimparSubStatus->setVisible(subStatus);
    lblErroStatus->setVisible(false);
    pesquisa->preencheListas(core::database());
    ui_common::AplicaRegrasTela(this);
    core::PersonalizaTelaInstalacao(this, dm.instalacao());
    m_verificaDataBloqueio = true;
    abrecpr(true);
}

void TForm_cpr::procbClick()
{
    FormShow();
    if (Tcpr.isEditing()) {
        ui::warning(QString::fromUtf8(MensagemPesquisaEmEdicao));
        return;
    }
    // A chosen order replaces the grid's own column sorting.
    if (pesquisa->indiceB->currentIndex() >= 0) cxGridCprDBTableView->setSort(-1, Qt::AscendingOrder);
    abrecpr(false);
    db::Database db = core::database();
    if (MarcaRateadasCPR(db) > 0 && !Tcpr.isEmpty()) {
        const int atual = m_cprIdentAtual;
        abrecpr(false);
        if (atual) Tcpr.locate(s("Cpr_ident"), atual);
    }
    registro->defineDescricaoContrato(
        Tcpr.isEmpty() ? QString() : DescricaoContratoCPR(db, Tcpr.value(s("Contrato")).toString()));
}

void TForm_cpr::abrecpr(bool estruturaApenas)
{
    const CriteriosPesquisaCPR criterios = pesquisa->criterios();
    const bool simplificado = pesquisa->Chq_Pesquisa_Rapida->isChecked();
    if (!estruturaApenas) core::GravaConfigLocal(kSecaoCpr, kChaveGridSimplificado, simplificado ? s("1") : s("0"));
    cxGridCprDBTableView->setFooterVisible(!simplificado);
    const AmbientePesquisaCPR ambiente{core::session().userCode, m_importacaoWendal};
    const ConsultaCPR consulta = MontaPesquisaCPR(criterios, ambiente, estruturaApenas);
    if (Tcpr.isActive()) Tcpr.close();
    m_reais.clear();
    Tcpr.setDatabase(core::database());
    Tcpr.setSql(consulta.sql);
    Tcpr.clearParams();
    for (auto it = consulta.params.cbegin(); it != consulta.params.cend(); ++it) Tcpr.setParam(it.key(), it.value());
    Tcpr.open();
    MarcaCamposDescontoCPR(Tcpr, !m_mostraDesconto);
    // The invoice value and the commercial discount come from expressions
    // whose values the engines type apart: shown as amounts all the same.
    for (const char* c : {"ValorFatura", "DescontoComercial"})
        if (db::Field* f = Tcpr.findField(s(c)))
            f->onGetText = [](const db::Field&, const QVariant& v) {
                return v.isNull() ? QString() : Currency::fromVariant(v).toBr(2);
            };
    const bool converte = pesquisa->cbConverteValores->isChecked() && !estruturaApenas;
    if (converte) {
        QList<RegistroConversaoCPR> registros;
        registros.reserve(Tcpr.recordCount());
        const auto dinheiro = [&](int linha, const char* campo) { return Currency::fromVariant(Tcpr.valueAt(linha, s(campo))); };
        for (int i = 0; i < Tcpr.recordCount(); ++i) {
            RegistroConversaoCPR r;
            r.id = Tcpr.valueAt(i, s("Cpr_ident")).toInt();
            r.moeda = Tcpr.valueAt(i, s("Moeda")).toString();
            r.dtDigit = Tcpr.valueAt(i, s("Dt_Digit")).toDate();
            r.dtBaixa = Tcpr.valueAt(i, s("Dt_baixa")).toDate();
            r.valores = {Tcpr.valueAt(i, s("Status")).toInt(), dinheiro(i, "Valor"), dinheiro(i, "Valor_pg"),
                         dinheiro(i, "Valor_Or"), dinheiro(i, "Desconto"), dinheiro(i, "Irrf"), dinheiro(i, "CSLL"),
                         dinheiro(i, "COFINS"), dinheiro(i, "PIS"), dinheiro(i, "ISS"), dinheiro(i, "INSS")};
            registros << r;
        }
        db::Database db = core::database();
        m_reais = ConverteValoresCPR(db, registros, QDate::currentDate());
    }
    for (const char* campo : kColunasReaisCpr)
        cxGridCprDBTableView->setColumnVisible(cxGridCprDBTableView->columnByField(s(campo)), converte);
    Tcpr.first();
    if (estruturaApenas) {
        CarregaDetalhesCPR();
        return;
    }
    m_cprIdentAtual = Tcpr.isEmpty() ? 0 : Tcpr.value(s("Cpr_ident")).toInt();
    if (!Tcpr.isEmpty()) registroMudou();
    cxGridCprDBTableView->refreshFooter();
    TotalizadorCPRs();
}

void TForm_cpr::registroMudou()
{
    const int id = Tcpr.isActive() && !Tcpr.isEmpty() ? Tcpr.value(s("Cpr_ident")).toInt() : 0;
    if (Tbaixa.isActive()) Tbaixa.close();
    Tbaixa.setDatabase(core::database());
    Tbaixa.setParam(s("Ident"), id);
    Tbaixa.open();
    if (id && !Tcpr.isEditing()) m_cprIdentAtual = id;
    registro->MostraDiaSemanaDatas();
    // The refresh fills the details while browsing; an edit keeps its tabs.
    AtualizaPaineisCPR();
    if (Tcpr.isEditing()) CarregaDetalhesCPR();
    DbEdit1Click();
    // The commissions tab only for the records that give rise to commissions.
    core::TDatam_Ger& dm = core::datamGer();
    const bool comissoes = id && MostraAbaComissoesCPR(dm.LeParametroLogico(s("VinculaComissaoCPR")),
                                                       Tcpr.value(s("Tipo")).toString(), Tcpr.value(s("Tipolan")).toString(),
                                                       {dm.sistemaTexto(s("LanVenda")), dm.sistemaTexto(s("lanvendaExt")),
                                                        dm.sistemaTexto(s("Lan_G_Venda")), dm.sistemaTexto(s("LanComissao"))});
    registro->setTabVisible(registro->indexOf(tsComissoes), comissoes);
    // The tab's lists follow the record while it is shown.
    if (registro->currentWidget() == tsComissoes) PageControl1Change();
    MostraDescricaoContrato();
}

void TForm_cpr::IniciaPesquisa(const QString& modo, const QString& tipoDoc, const QString& numDoc)
{
    if (m_modo != modoDaEntradaCpr(modo) && !Inicia(modo)) return;
    pesquisa->ProcDoc->setText(tipoDoc);
    pesquisa->proc->setText(numDoc);
    pesquisa->udata->setChecked(false);
    procbClick();
}

void TForm_cpr::ProcuraDocumento(int modo, const QString& tipoDoc, const QString& numDoc)
{
    IniciaPesquisa(QString::number(modo), tipoDoc, numDoc);
}

void TForm_cpr::ProcuraDocumentoFornecedor(int modo, const QString& fornecedor, const QString& tipoDoc,
                                           const QString& numDoc)
{
    if (m_modo != modoDaEntradaCpr(QString::number(modo)) && !Inicia(QString::number(modo))) return;
    pesquisa->udata->setChecked(false);
    pesquisa->Edit3->setText(fornecedor);
    pesquisa->proc->setText(numDoc);
    pesquisa->ProcDoc->setText(tipoDoc);
    procbClick();
}

void TForm_cpr::ProcuraDocumentoCliente(int modo, const QString& cliente, const QString& numDoc)
{
    if (m_modo != modoDaEntradaCpr(QString::number(modo)) && !Inicia(QString::number(modo))) return;
    pesquisa->udata->setChecked(false);
    pesquisa->Edit3->setText(cliente);
    pesquisa->proc->setText(numDoc);
    pesquisa->defineTipo(TipoPesquisaCPR::Receber);
    procbClick();
}

void TForm_cpr::ProcuraDocumentoNota(int modo, const QString& tipoDoc, const QString& numDoc, const QString& numeroNota,
                                     bool somenteReceber)
{
    if (m_modo != modoDaEntradaCpr(QString::number(modo)) && !Inicia(QString::number(modo))) return;
    pesquisa->ProcDoc->setText(tipoDoc);
    pesquisa->proc->setText(numDoc);
    pesquisa->Editraz->setText(numeroNota);
    if (somenteReceber) pesquisa->defineTipo(TipoPesquisaCPR::Receber);
    pesquisa->udata->setChecked(false);
    procbClick();
}

void TForm_cpr::ProcuraConta(int modo, int cprIdent)
{
    if (m_modo != modoDaEntradaCpr(QString::number(modo)) && !Inicia(QString::number(modo))) return;
    pesquisa->udata->setChecked(false);
    pesquisa->CrBox->setEnabled(false);
    pesquisa->Le_Id_CPR->setText(QString::number(cprIdent));
    procbClick();
}

bool TForm_cpr::iniciaCentral(const ui_common::DadosPassoCentral& d)
{
    m_dataCentral = d.dataCentral;
    m_contratoCentral = d.contratoCentral;
    m_clienteCentral = d.clienteCentral;
    m_unidadeCentral = d.unidadeCentral;
    m_atualizaCentral = d.atualizaCentral;
    FormShow();
    pesquisa->Edit3->setText(d.cliente);
    pesquisa->defineOrdem(OrdemPesquisaCPR::Vencimento);
    BtOk->setText(s("Próximo passo"));
    pesquisa->defineDatas(true, DataPesquisaCPR::Competencia, QDate::fromString(d.periodoInicial, s("dd/MM/yyyy")),
                          QDate::fromString(d.periodoFinal, s("dd/MM/yyyy")));
    pesquisa->marcaStatus(0, true);
    if (!Inicia(s("C"))) return false;
    // The central shows the window in the work area; the menu counts it as
    // its own, so both items stay disabled while it lives.
    if (auto* menu = core::service<core::EstadoMenu>()) menu->marcaTelaAberta(s("ContasaReceber1"), s("TForm_cpr"), this);
    procbClick();
    return true;
}

void TForm_cpr::okClick()
{
    if (Tcpr.isEditing() && !gravaEdicao(false)) return;
    if (m_modoCentral && m_atualizaCentral) m_atualizaCentral();
    close();
}

void TForm_cpr::closeEvent(QCloseEvent* e)
{
    if (Tcpr.isEditing()) Tcpr.cancel();
    if (m_mostrada) ui_common::GravaLayoutGrid(this, cxGridCprDBTableView);
    Tbaixa.close();
    Tcpr.close();
    QWidget::closeEvent(e);
}

} // namespace lavrix::payables
