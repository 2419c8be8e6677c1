#include "billing/screens/tform_fatcont.h"

#include "billing/data/consultasfatcont.h"
#include "billing/reports/empresafatura.h"
#include "billing/rules/ajustefaturamento.h"
#include "billing/screens/acoesfatcont.h"
#include "billing/screens/panels/painelfiltrosfatcont.h"
#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/datamodule/consultasdados.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/serviceregistry.h"
#include "core/session.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/acesso.h"
#include "ui_common/regrastela.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QComboBox>
#include <QCheckBox>
#include <QToolButton>

namespace lavrix::billing {

using ::lavrix::text::s;

namespace {

enum ColunaFatCont { FcColCliente, FcColConta, FcColSetor, FcColValor, FcColDescricao, FcNumColunas };

QLabel* fatcontRotulo(const char* nome)
{
    auto* l = new QLabel(s("0"));
    l->setObjectName(s(nome));
    return l;
}

QPushButton* fatcontBotao(const char* nome, const QString& legenda)
{
    auto* b = new QPushButton(legenda);
    b->setObjectName(s(nome));
    return b;
}

} // namespace

bool TForm_FatCont::acessoPermitido(const QString& perfil)
{
    const char* codigo = TemAjusteFaturamento(perfil, DiferencaFaturamento::AcessoProprio)
                             ? core::access::FaturamentoMarvik
                             : core::access::Faturamento;
    return ui_common::acessoPermitido(s(codigo));
}

TForm_FatCont::TForm_FatCont(db::Database db, QWidget* parent)
    : QWidget(parent), m_db(std::move(db)), m_perfil(core::datamGer().instalacao())
{
    setObjectName(s("TForm_FatCont"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(TemAjusteFaturamento(m_perfil, DiferencaFaturamento::TituloProjetos)
                       ? s("Faturamento de Projetos/Processos")
                       : s("Faturamento de Processos/Projetos"));
    m_planilha = std::make_unique<PlanilhaFaturamento>(m_db);

    auto* h = new QHBoxLayout(this);
    auto* esquerda = new QVBoxLayout;
    DBGrid1 = new QTableWidget(0, FcNumColunas);
    DBGrid1->setObjectName(s("DBGrid1"));
    DBGrid1->setHorizontalHeaderLabels({s("Cliente"), s("Conta Identificadora"), s("Setor"), s("Valor"), s("Descrição")});
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::MultiSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    esquerda->addWidget(DBGrid1, 1);

    // The "Detalhes" area (generation) and the cancellation tab.
    PageControl1 = new QTabWidget;
    PageControl1->setObjectName(s("PageControl1"));
    PainelGeracao = new QWidget;
    PainelGeracao->setObjectName(s("PainelGeracao"));
    auto* g = new QVBoxLayout(PainelGeracao);
    auto* contadores = new QHBoxLayout;
    lblPesquisada = fatcontRotulo("lblPesquisada");
    lblSelecionada = fatcontRotulo("lblSelecionada");
    lblPrevista = fatcontRotulo("lblPrevista");
    lblGerada = fatcontRotulo("lblGerada");
    contadores->addWidget(new QLabel(s("Quantidade pesquisada:")));
    contadores->addWidget(lblPesquisada);
    contadores->addWidget(new QLabel(s("Quantidade selecionada:")));
    contadores->addWidget(lblSelecionada);
    contadores->addWidget(new QLabel(s("Quantidade prevista:")));
    contadores->addWidget(lblPrevista);
    contadores->addWidget(new QLabel(s("Quantidade gerada:")));
    contadores->addWidget(lblGerada);
    contadores->addStretch();
    g->addLayout(contadores);
    auto* venc = new QHBoxLayout;
    edtVencimento = new QLineEdit;
    edtVencimento->setObjectName(s("edtVencimento"));
    edtVencimento->setInputMask(s("99/99/9999;_"));
    venc->addWidget(new QLabel(s("Vencimento")));
    venc->addWidget(edtVencimento);
    auto* btnMarcarTodos = fatcontBotao("btnMarcarTodos", s("Marcar Todos"));
    auto* btnGerar = fatcontBotao("btnGerar", s("Gerar Contas a Receber"));
    auto* btnImprimir = fatcontBotao("btnImprimirListagem", s("Imprimir listagem"));
    venc->addWidget(btnMarcarTodos);
    venc->addWidget(btnGerar);
    venc->addWidget(btnImprimir);
    venc->addStretch();
    g->addLayout(venc);
    auto* detalhes = new QWidget;
    auto* dl = new QVBoxLayout(detalhes);
    dl->addWidget(PainelGeracao);
    PainelGeracao->hide();
    PageControl1->addTab(detalhes, s("Detalhes"));
    auto* cancelamento = new QWidget;
    auto* cl = new QVBoxLayout(cancelamento);
    btnCancelar = fatcontBotao("btnCancelar", s("Cancelar Fatura"));
    btnCancelar->setEnabled(false);
    cl->addWidget(btnCancelar);
    cl->addStretch();
    PageControl1->addTab(cancelamento, s("Cancelamento de Fatura"));
    esquerda->addWidget(PageControl1);
    h->addLayout(esquerda, 1);

    // The filters scroll: their column is taller than a usual screen.
    auto* direita = new QVBoxLayout;
    m_painel = new PainelFiltrosFatCont;
    auto* rolagem = new QScrollArea;
    rolagem->setObjectName(s("sbFiltros"));
    rolagem->setWidget(m_painel);
    rolagem->setWidgetResizable(true);
    rolagem->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rolagem->setFrameShape(QFrame::NoFrame);
    rolagem->setMinimumWidth(m_painel->sizeHint().width() + rolagem->verticalScrollBar()->sizeHint().width());
    direita->addWidget(rolagem, 1);
    Button1 = fatcontBotao("Button1", s("&Procurar"));
    BitBtn1 = fatcontBotao("BitBtn1", s("Sair"));
    direita->addWidget(Button1);
    direita->addWidget(BitBtn1);
    h->addLayout(direita);

    // Creation: the units the user may choose, the installation's ticks.
    m_painel->carregaUnidades(dados::unidadesFatCont(m_db));
    const core::Session& sessao = core::session();
    m_painel->unidade()->setEnabled(sessao.allUnits || sessao.unit.isEmpty());
    m_painel->limpaUnidade()->setEnabled(m_painel->unidade()->isEnabled());
    if (!sessao.unit.isEmpty()) m_painel->selecionaUnidade(sessao.unit);
    if (TemAjusteFaturamento(m_perfil, DiferencaFaturamento::DescritivoMarcado)) m_painel->descritivo()->setChecked(true);
    if (TemAjusteFaturamento(m_perfil, DiferencaFaturamento::ContaMarcada))
        m_painel->contaIdentificadora()->setChecked(true);
    DBGrid1->setColumnHidden(FcColConta, !m_painel->contaIdentificadora()->isChecked());
    ui_common::AplicaRegrasTela(this);

    ui::conecta(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    ui::conecta(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    ui::conecta(btnMarcarTodos, &QPushButton::clicked, this, [this] { marcarTodosClick(); });
    ui::conecta(btnGerar, &QPushButton::clicked, this, [this] { acaoPosterior(&AcoesFatCont::geraContasReceber); });
    ui::conecta(btnImprimir, &QPushButton::clicked, this, [this] { acaoPosterior(&AcoesFatCont::imprimeListagem); });
    ui::conecta(btnCancelar, &QPushButton::clicked, this, [this] { acaoPosterior(&AcoesFatCont::cancelaFatura); });
    ui::conecta(DBGrid1, &QTableWidget::itemSelectionChanged, this, [this] { atualizaContadores(); });
    ui::conecta(m_painel, &PainelFiltrosFatCont::contaIdentificadoraClicada, this, [this] {
        DBGrid1->setColumnHidden(FcColConta, !m_painel->contaIdentificadora()->isChecked());
        fechaPlanilha();
    });
    ui::conecta(m_painel, &PainelFiltrosFatCont::porProcessoClicado, this, [this] { fechaPlanilha(); });
    ui::conecta(m_painel, &PainelFiltrosFatCont::fatMinimoClicado, this, [this] {
        m_painel->fatMinimo()->setChecked(false);
        acaoPosterior(&AcoesFatCont::faturamentoMinimo);
    });
    m_painel->inicio()->setFocus();
    resize(1180, 680);
}

TForm_FatCont::~TForm_FatCont() = default;

bool TForm_FatCont::Inicia(int modo)
{
    if (!acessoPermitido(m_perfil)) return false;
    m_modoCentral = modo == 9 || modo == 10;
    if (m_modoCentral) {
        m_painel->unidade()->setEnabled(UnidadeCentral.isEmpty());
        m_painel->limpaUnidade()->setEnabled(UnidadeCentral.isEmpty());
        const QString cliente = m_painel->cliente()->text().trimmed();
        if (!cliente.isEmpty()) core::MostraRestricaoCliente(cliente);
        m_painel->selecionaUnidade(UnidadeCentral);
    }
    if (modo == 9) BitBtn1->setText(s("Próximo passo"));
    if (modo == 10) {
        // Batch use by the central, one search per contract: never shown,
        // no size, behind the other windows.
        setMinimumSize(0, 0);
        resize(0, 0);
        lower();
    } else {
        show();
    }
    return true;
}

namespace {
// The central's refresh handed over as a function.
struct AtualizaCentralPasso : CentralFaturamento {
    std::function<void()> atualiza;
    void atualizaGrade() override
    {
        if (atualiza) atualiza();
    }
};
} // namespace

bool TForm_FatCont::iniciaCentral(const ui_common::DadosPassoCentral& d)
{
    DataCentral = d.dataCentral;
    ContratoCentral = d.contratoCentral;
    ClienteCentral = d.clienteCentral;
    UnidadeCentral = d.unidadeCentral;
    m_painel->preencheCentral(d.cliente, d.contrato, d.periodoInicial, d.periodoFinal);
    edtVencimento->setText(d.vencimento);
    auto central = std::make_unique<AtualizaCentralPasso>();
    central->atualiza = d.atualizaCentral;
    m_centralPasso = std::move(central);
    setCentral(m_centralPasso.get());
    BitBtn1->setIcon(QIcon());
    if (!Inicia(9)) return false;
    if (!d.faturaCancelamento.isEmpty()) PageControl1->setCurrentIndex(PageControl1->count() - 1);
    return true;
}

CriteriosFatCont TForm_FatCont::criterios() const
{
    CriteriosFatCont c = m_painel->criterios();
    c.perfil = m_perfil;
    c.clienteVinculado = core::session().clientCode;
    c.projetoProcessoMesesAnteriores = core::datamGer().LeParametroLogico(s("ProjetoProcessoMesesAnteriores"));
    c.multiplasMoedas = core::datamGer().LeParametroLogico(s("MultiplasMoedas"));
    if (c.umPorProcesso) c.campoObservacao = core::DescobreCampoConfig(s("observação"));
    return c;
}

void TForm_FatCont::Button1Click()
{
    const CriteriosFatCont c = criterios();
    if (c.fatMinimo) {
        acaoPosterior(&AcoesFatCont::faturamentoMinimo);
        return;
    }
    // The per-folder copy for linking folders to the receivables: its own
    // worksheet, searched with one line per folder; the user's boxes stay.
    if (core::datamGer().LeParametroLogico(s("VinculaPastasComCPR")) && !c.umPorProcesso) {
        m_copia = std::make_unique<PlanilhaFaturamento>(m_db, s("fatpastas"));
        if (!m_copia->pesquisa(criteriosCopiaPorPasta(c)).pronta()) m_copia.reset();
    }
    PesquisaFaturamento();
}

void TForm_FatCont::PesquisaFaturamento()
{
    const CriteriosFatCont c = criterios();
    const ResultadoPesquisa r = PlanilhaFaturamento::valida(c);
    using S = ResultadoPesquisa::Situacao;
    if (!r.pronta()) {
        if (r.situacao == S::SemFiltro) {
            ui::information(r.mensagem, s("Atenção..."));
        } else if (r.situacao == S::ContratoObrigatorio) {
            ui::error(r.mensagem);
        } else {
            ui::error(r.mensagem, s("Atenção..."));
            (r.situacao == S::InicioInvalido ? m_painel->inicio() : m_painel->fim())->setFocus();
        }
        return;
    }
    fechaPlanilha();
    m_planilha->pesquisa(c);
    mostraPlanilha();
    if (TemAjusteFaturamento(m_perfil, DiferencaFaturamento::VencimentoPeloDiaFat)) prefillVencimento(c);
}

void TForm_FatCont::fechaPlanilha()
{
    m_planilha->fecha();
    m_linhas.clear();
    DBGrid1->setRowCount(0);
    PainelGeracao->hide();
}

void TForm_FatCont::mostraPlanilha()
{
    m_linhas = m_planilha->linhas();
    const QHash<QString, QString> setores = dados::descricoesSetores(m_db);
    const QStringList assinaturas =
        TemAjusteFaturamento(m_perfil, DiferencaFaturamento::DetalheProcessos) ? LeLinhasAssinaturaFatura() : QStringList();
    DBGrid1->setRowCount(int(m_linhas.size()));
    for (int i = 0; i < int(m_linhas.size()); ++i) {
        const LinhaPlanilha& l = m_linhas[size_t(i)];
        const QString textos[] = {l.nomeCli.isEmpty() ? l.cliente : l.nomeCli, l.prConta, setores.value(l.setor, l.setor),
                                  l.valor ? l.valor->toBr(2) : QString(), ExtProcesso(l, m_perfil, assinaturas)};
        for (int col = 0; col < FcNumColunas; ++col) DBGrid1->setItem(i, col, new QTableWidgetItem(textos[col]));
        DBGrid1->item(i, FcColValor)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    lblPesquisada->setText(QString::number(m_linhas.size()));
    lblGerada->setText(s("0"));
    atualizaContadores();
    PainelGeracao->setVisible(!m_linhas.empty() && !m_linhas.front().cliente.isEmpty());
}

void TForm_FatCont::atualizaContadores()
{
    const QString n = QString::number(DBGrid1->selectionModel()->selectedRows().size());
    lblSelecionada->setText(n);
    lblPrevista->setText(n);
}

void TForm_FatCont::marcarTodosClick()
{
    DBGrid1->selectAll();
    if (DBGrid1->rowCount() > 0) DBGrid1->scrollToTop();
    atualizaContadores();
}

void TForm_FatCont::acaoPosterior(void (AcoesFatCont::*acao)(QWidget*))
{
    if (AcoesFatCont* a = core::service<AcoesFatCont>()) {
        (a->*acao)(this);
        return;
    }
    ui::information(core::notAvailableMessage());
}

void TForm_FatCont::prefillVencimento(const CriteriosFatCont& c)
{
    if (c.cliente.isEmpty()) return;
    const std::optional<int> dia = dados::diaFaturamentoCliente(m_db, c.cliente);
    if (!dia) return;
    edtVencimento->setText(VencimentoPeloDiaFaturamento(*dia, QDate::currentDate()));
}

void TForm_FatCont::BitBtn1Click()
{
    if (m_modoCentral && m_central) m_central->atualizaGrade();
    close();
}

} // namespace lavrix::billing
