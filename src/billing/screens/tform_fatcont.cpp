#include "billing/screens/tform_fatcont.h"

#include "billing/data/consultasfatcont.h"
#include "billing/reports/empresafatura.h"
#include "billing/rules/ajustefaturamento.h"
#include "billing/screens/acoesfatcont.h"
#include "billing/reports/listagemfatcont.h"
#include "billing/reports/recibofatcont.h"
#include "core/routines/contadores.h"
#include "billing/rules/exportacaofatcont.h"
#include "ui_common/reports/relatorios.h"
#include "ui_common/shellopen.h"
#include "billing/screens/geracaofatconttela.h"
#include "billing/screens/panels/painelcancelamentofatcont.h"
#include "billing/screens/panels/paineldetalhesfatcont.h"
#include "core/datamodule/prazoscontratos.h"
#include "ui_common/pickers/tform_entrfin.h"
#include "billing/screens/panels/painelfiltrosfatcont.h"
#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/datamodule/consultasdados.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/serviceregistry.h"
#include "core/session.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/progressocancelavel.h"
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

#include <algorithm>

namespace lavrix::billing {

using ::lavrix::text::s;

namespace {

enum ColunaFatCont { FcColCliente, FcColConta, FcColSetor, FcColValor, FcColDescricao, FcNumColunas };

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

    // The "Detalhes" tab (generation) and the cancellation tab.
    PageControl1 = new QTabWidget;
    PageControl1->setObjectName(s("PageControl1"));
    m_detalhes = new PainelDetalhesFatCont(m_perfil, core::datamGer().LeParametroLogico(s("MultiplasMoedas")));
    auto* detalhes = new QWidget;
    auto* dl = new QVBoxLayout(detalhes);
    dl->addWidget(m_detalhes);
    m_detalhes->hide();
    PageControl1->addTab(detalhes, s("Detalhes"));
    m_cancelamento = new PainelCancelamentoFatCont(m_db, [this] { return m_modoCentral; });
    PageControl1->addTab(m_cancelamento, s("Cancelamento de Fatura"));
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
    m_detalhes->carregaUnidades(dados::unidadesFatCont(m_db));
    m_detalhes->carregaMoedas(dados::moedasFatCont(m_db));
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
    ui::conecta(m_detalhes, &PainelDetalhesFatCont::marcarTodosClicado, this, [this] { marcarTodosClick(); });
    ui::conecta(m_detalhes, &PainelDetalhesFatCont::gerarClicado, this, [this] { Button2Click(); });
    ui::conecta(m_detalhes, &PainelDetalhesFatCont::imprimirClicado, this, [this] { imprimeListagemClick(); });
    ui::conecta(m_detalhes, &PainelDetalhesFatCont::honorarioClicado, this, [this] { imprimeHonorarioClick(); });
    ui::conecta(m_detalhes, &PainelDetalhesFatCont::exportarClicado, this, [this] { exportaExcelClick(); });
    ui::conecta(m_cancelamento, &PainelCancelamentoFatCont::faturaCancelada, this,
                [this] { PageControl1->setCurrentIndex(0); });
    ui::conecta(DBGrid1, &QTableWidget::itemSelectionChanged, this, [this] { atualizaContadores(); });
    ui::conecta(m_painel, &PainelFiltrosFatCont::contaIdentificadoraClicada, this, [this] {
        DBGrid1->setColumnHidden(FcColConta, !m_painel->contaIdentificadora()->isChecked());
        fechaPlanilha();
    });
    ui::conecta(m_painel, &PainelFiltrosFatCont::porProcessoClicado, this, [this] { fechaPlanilha(); });
    // The guaranteed minimum changes the worksheet's columns: the open one goes.
    ui::conecta(m_painel, &PainelFiltrosFatCont::fatMinimoClicado, this, [this] { fechaPlanilha(); });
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
    m_detalhes->vencimento()->setText(d.vencimento);
    // Under a number the central reserved, the invoice takes it and "&Numerar" is off.
    if (d.agrupa && d.numeroAgrupado > 0) m_detalhes->usaNumeroReservado(d.numeroAgrupado);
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
    // The per-folder copy for linking folders to the receivables: its own
    // worksheet, searched with one line per folder; the user's boxes stay.
    // The guaranteed minimum's lines are one folder each already.
    m_copia.reset();
    if (core::datamGer().LeParametroLogico(s("VinculaPastasComCPR")) && !c.umPorProcesso && !c.fatMinimo &&
        PlanilhaFaturamento::valida(c).pronta()) {
        m_copia = std::make_unique<PlanilhaFaturamento>(m_db, s("fatpastas"));
        ui::ProgressoCancelavel progresso(this, s("Faturamento por pasta"), s("Regra"));
        const ResultadoPesquisa r = m_copia->pesquisa(criteriosCopiaPorPasta(c), progresso.avanco());
        if (!r.pronta()) m_copia.reset();
        // Cancelled: the search stops here, the worksheet stays empty.
        if (r.situacao == ResultadoPesquisa::Situacao::Cancelada) {
            fechaPlanilha();
            return;
        }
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
        } else if (r.situacao == S::MesAnoInvalido) {
            ui::error(r.mensagem, s("Atenção..."));
            m_painel->mesAno()->setFocus();
        } else {
            ui::error(r.mensagem, s("Atenção..."));
            (r.situacao == S::InicioInvalido ? m_painel->inicio() : m_painel->fim())->setFocus();
        }
        return;
    }
    fechaPlanilha();
    {
        // A firm's month takes a while: its kinds show as they run, and
        // "Cancelar" leaves the worksheet closed with nothing in it.
        ui::ProgressoCancelavel progresso(this, s("Faturamento"), s("Regra"));
        m_planilha->pesquisa(c, progresso.avanco());
    }
    // The guaranteed minimum leaves the worksheet closed when no folder
    // qualifies, and so does a cancelled search.
    if (!m_planilha->aberta()) return;
    mostraPlanilha();
    if (TemAjusteFaturamento(m_perfil, DiferencaFaturamento::VencimentoPeloDiaFat)) prefillVencimento(c);
}

void TForm_FatCont::fechaPlanilha()
{
    m_planilha->fecha();
    m_linhas.clear();
    m_linhasPastas.clear();
    DBGrid1->setRowCount(0);
    m_detalhes->hide();
}

void TForm_FatCont::mostraPlanilha()
{
    m_linhas = m_planilha->linhas();
    m_linhasPastas = m_copia ? m_copia->linhasBrutas() : std::vector<LinhaPlanilha>();
    const QHash<QString, QString> setores = dados::descricoesSetores(m_db);
    const QStringList assinaturas =
        TemAjusteFaturamento(m_perfil, DiferencaFaturamento::DetalheProcessos) ? LeLinhasAssinaturaFatura() : QStringList();
    // The folders a line bills, selected once per line and kept.
    const bool descritivo = m_painel->descritivo()->isChecked();
    const FiltroPainelFatCont filtro = filtroPainel();
    const ContratoVigente vigente = [](const QString& cliente, const QString& conta, const QString& pasta) {
        return core::Get_Contrato_Default(cliente, conta, s("Cliente"), pasta);
    };
    DBGrid1->setRowCount(int(m_linhas.size()));
    for (int i = 0; i < int(m_linhas.size()); ++i) {
        LinhaPlanilha& l = m_linhas[size_t(i)];
        l.setorExt = setores.value(l.setor);
        l.extProcesso = descritivo && l.tipo >= 0 && l.tipo <= 4 ? RetornaProcessos(m_db, l, filtro, vigente)
                                                                 : ExtProcesso(l, m_perfil, assinaturas);
        const QString textos[] = {l.nomeCli.isEmpty() ? l.cliente : l.nomeCli, l.prConta, setores.value(l.setor, l.setor),
                                  l.valor ? l.valor->toBr(2) : QString(), l.extProcesso};
        for (int col = 0; col < FcNumColunas; ++col) DBGrid1->setItem(i, col, new QTableWidgetItem(textos[col]));
        DBGrid1->item(i, FcColValor)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    m_detalhes->mostraGeradas(0);
    atualizaContadores();
    const bool comCliente = !m_linhas.empty() && !m_linhas.front().cliente.isEmpty();
    m_detalhes->setVisible(comCliente);
    if (comCliente)
        m_detalhes->preparaPlanilha(m_linhas.front().cliente,
                                    dados::moedaContratoFatCont(m_db, m_painel->criterios().contrato));
}

void TForm_FatCont::atualizaContadores()
{
    m_detalhes->mostraContadores(int(m_linhas.size()), int(DBGrid1->selectionModel()->selectedRows().size()));
}

FiltroPainelFatCont TForm_FatCont::filtroPainel() const
{
    const CriteriosFatCont c = m_painel->criterios();
    FiltroPainelFatCont f;
    f.inicioTexto = c.inicio;
    f.fimTexto = c.fim;
    f.inicio = QDate::fromString(c.inicio, s("dd/MM/yyyy"));
    f.fim = QDate::fromString(c.fim, s("dd/MM/yyyy"));
    f.statusProcesso = c.statusProcesso;
    f.unidade = c.unidade;
    f.pasta = c.pasta;
    f.prConta = c.conta;
    f.numeroProprio = m_painel->numeroProprio()->isChecked();
    return f;
}

PedidoFaturaContrato TForm_FatCont::pedidoGeracao() const
{
    core::TDatam_Ger& dm = core::datamGer();
    const CriteriosFatCont c = criterios();
    PedidoFaturaContrato p;
    p.usuario = core::session().userCode;
    p.agora = QDateTime::currentDateTime();
    p.perfil = m_perfil;
    m_detalhes->preenche(p);
    p.filtro = filtroPainel();
    p.contratoFiltro = c.contrato;
    p.unidadeFiltro = c.unidade;
    p.umPorProcesso = c.umPorProcesso;
    p.descritivo = m_painel->descritivo()->isChecked();
    p.fatMinimo = c.fatMinimo;
    p.mesAno = c.mesAno;
    QList<int> linhas;
    for (const QModelIndex& i : DBGrid1->selectionModel()->selectedRows()) linhas << i.row();
    std::sort(linhas.begin(), linhas.end());
    for (int i : linhas) p.selecionadas.push_back(m_linhas[size_t(i)]);
    p.linhasPlanilha = int(m_linhas.size());
    p.copiaPastas = m_linhasPastas;
    p.utilizaRodapeUnidade = dm.LeParametroLogico(s("UtilizaRodapeUnidade"));
    p.rateioSetor = dm.LeParametroLogico(s("RateioSetorFatProjeto"));
    p.vinculaPastas = dm.LeParametroLogico(s("VinculaPastasComCPR"));
    p.multiplasMoedas = c.multiplasMoedas;
    db::Database base = m_db;
    const dados::AjustesGeracaoFatCont a = dados::ajustesGeracaoFatCont(base);
    p.retemDataEmissao = a.retemDataEmissao;
    p.marcaMovimentos = a.marcaMovimentos;
    p.unidadeUsuario = core::session().unit;
    if (TemAjusteFaturamento(m_perfil, DiferencaFaturamento::ObservacaoHonorarios)) {
        p.assinaturas = LeLinhasAssinaturaFatura();
        p.descricaoTipoLan = core::DescricaoTipoLan(p.tipolan);
    }
    p.setorHistorico = m_setorHistorico;
    p.modoCentral = m_modoCentral;
    p.contratoCentral = ContratoCentral;
    p.clienteCentral = ClienteCentral;
    p.dataCentral = DataCentral.startOfDay();
    return p;
}

// "Gerar Contas a Receber": the checks with their questions, then the
// generation in one transaction, its messages after it ended.
void TForm_FatCont::Button2Click()
{
    atualizaContadores();
    m_detalhes->mostraGeradas(0);
    const PedidoFaturaContrato p = pedidoGeracao();
    auto recusa = [this](const RecusaFaturaContrato& r) {
        if (r.aviso)
            ui::warning(r.mensagem);
        else
            ui::error(r.mensagem);
        if (!r.campo.isEmpty()) m_detalhes->focaCampo(r.campo);
    };
    if (const auto r = ChecaCamposFaturaContrato(p)) return recusa(*r);
    if (ui_common::Form_entrFin().AskLan(p.tipolan, false).isEmpty()) return;
    if (const auto r = ChecaDescontoFaturaContrato(p)) return recusa(*r);
    if (!ui::confirm(s("Confirma a geração no contas a Receber?"))) return;
    if (const auto r = ChecaSelecaoFaturaContrato(p)) return recusa(*r);
    const ResultadoFaturaContrato r = GeraFaturaContrato(m_db, p);
    m_setorHistorico = r.setorHistorico;
    if (!r.gerada) {
        if (r.recusa)
            recusa(*r.recusa);
        else
            ui::error(r.erro);
        return;
    }
    ui::information(r.mensagem);
    if (r.semGeradorComissoes) ui::showMessage(core::notAvailableMessage());
    m_detalhes->mostraGeradas(NotasFiscaisFatCont(m_db, p, r, [this](int feitas, int total) {
        m_detalhes->progressoNotas(feitas, total);
    }));
    AposGeracaoFatCont(this, m_db, p, r);
}

// "Imprimir listagem": the worksheet's lines on the report runner.
void TForm_FatCont::imprimeListagemClick()
{
    if (!m_planilha->aberta() || m_linhas.empty()) return;
    OpcoesListagemFatCont o;
    o.perfil = m_perfil;
    if (TemAjusteFaturamento(m_perfil, DiferencaFaturamento::ObservacaoHonorarios)) {
        o.assinaturas = LeLinhasAssinaturaFatura();
        PedidoFaturaContrato painel;
        m_detalhes->preenche(painel);
        if (!painel.tipolan.isEmpty()) o.descricaoTipoLan = core::DescricaoTipoLan(painel.tipolan);
    }
    o.porConta = m_painel->contaIdentificadora()->isChecked();
    o.frenteVerso = m_detalhes->frenteVerso();
    const bool descritivo = m_painel->descritivo()->isChecked();
    o.mostraPastas = [descritivo](const LinhaPlanilha& l) { return descritivo && l.tipo >= 0 && l.tipo <= 4; };
    const std::unique_ptr<report::BandedReport> r = ListagemFatCont(m_linhas, o);
    ui_common::ExibeRelatorio(*r, QString());
}

// "Imprimir Honorários": the fee receipt of the whole worksheet, paid by
// the first line's client.
void TForm_FatCont::imprimeHonorarioClick()
{
    if (!m_planilha->aberta() || m_linhas.empty()) return;
    ReciboFatCont r;
    r.cliente = m_linhas.front().cliente;
    r.razaoCliente = core::BuscaDescricao(r.cliente, 1);
    r.empresa = LeEmpresaFatura(QString());
    r.linhas = m_linhas;
    const std::unique_ptr<report::BandedReport> rel = ReciboHonorariosFatCont(r);
    ui_common::ExibeRelatorio(*rel, QString());
}

// "Exportar Excel": the worksheet's lines to a workbook the user names,
// then opened with its program.
void TForm_FatCont::exportaExcelClick()
{
    if (!m_planilha->aberta() || m_linhas.empty()) return;
    QString caminho = ui::prompts().saveFile(s("Exportar Excel"), s("Faturamento de Processos.xlsx"),
                                             s("Pasta de Trabalho do Excel (*.xlsx)"));
    if (caminho.isEmpty()) return;
    if (!caminho.endsWith(s(".xlsx"), Qt::CaseInsensitive)) caminho += s(".xlsx");
    ExportaPlanilhaFatCont(caminho, m_linhas, m_painel->contaIdentificadora()->isChecked());
    ui_common::abreArquivo(caminho);
}

void TForm_FatCont::marcarTodosClick()
{
    DBGrid1->selectAll();
    if (DBGrid1->rowCount() > 0) DBGrid1->scrollToTop();
    atualizaContadores();
}

void TForm_FatCont::prefillVencimento(const CriteriosFatCont& c)
{
    if (c.cliente.isEmpty()) return;
    const std::optional<int> dia = dados::diaFaturamentoCliente(m_db, c.cliente);
    if (!dia) return;
    m_detalhes->vencimento()->setText(VencimentoPeloDiaFaturamento(*dia, QDate::currentDate()));
}

void TForm_FatCont::BitBtn1Click()
{
    if (m_modoCentral && m_central) m_central->atualizaGrade();
    close();
}

} // namespace lavrix::billing
