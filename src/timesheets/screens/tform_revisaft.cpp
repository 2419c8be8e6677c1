#include "timesheets/screens/tform_revisaft.h"

#include "timesheets/data/consultasficha.h"
#include "timesheets/rules/acessosficha.h"
#include "timesheets/screens/ambienteficha.h"
#include "timesheets/screens/modelorevisao.h"
#include "timesheets/screens/paineledicaorevisao.h"
#include "timesheets/screens/tfrmobservacaoft.h"

#include "core/audit/audit.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/serviceregistry.h"
#include "core/services/formpastas.h"
#include "core/services/regrasperfil.h"
#include "core/routines/numeros.h"
#include "core/session.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/acesso.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/screenregistry.h"
#include "ui_common/seletores.h"
#include "ui_common/telacontrato.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTreeView>
#include <QVBoxLayout>

namespace lavrix::timesheets {

namespace {

const QString kSemSelecao = QStringLiteral("Não há registros selecionados");

QPushButton* botaoRevisao(QWidget* pai, const QString& texto, const char* nome)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    return b;
}

QCheckBox* caixaRevisao(QWidget* pai, const QString& texto, const char* nome, bool marcada = false)
{
    auto* c = new QCheckBox(texto, pai);
    c->setObjectName(QString::fromLatin1(nome));
    c->setChecked(marcada);
    return c;
}

QLineEdit* textoRevisao(QWidget* pai, const char* nome, int largura)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setMaximumWidth(largura);
    return e;
}

// Sums of the group rows and the footer: the texts the reviewers read.
QString somaValoresRevisao(const QVariantList& v)
{
    Currency total;
    for (const QVariant& x : v) total += Currency::fromVariant(x);
    return QStringLiteral("Valor Total = ") + total.toBr(2);
}

QString contaFichasRevisao(const QVariantList& v) { return QStringLiteral("Número de Fichas = ") + QString::number(v.size()); }

QString somaTempoRevisao(const QVariantList& v)
{
    double total = 0;
    for (const QVariant& x : v) total += x.toDouble();
    return QStringLiteral("Tempo Total = ") + core::FormataDecimais(2, false, total);
}

} // namespace

TForm_revisaFT::TForm_revisaFT(FiltroDoHost filtro, EstadoRevisao& estado, QWidget* host)
    : QWidget(host, Qt::Window), m_filtro(std::move(filtro)), m_estado(estado), m_modelo(new ModeloRevisao(this))
{
    setObjectName(QStringLiteral("Form_revisaFT"));
    setWindowTitle(QStringLiteral("Listagem de Fichas para Revisão"));
    resize(1100, 680);
    montaControles();
    montaGrade();
    atualizaBotoes();
}

void TForm_revisaFT::montaControles()
{
    const ComportamentoFicha& perfil = comportamentoFicha();
    auto* raiz = new QVBoxLayout(this);
    auto* topo = new QGridLayout;
    cmbListarPor = new QComboBox(this);
    cmbListarPor->setObjectName(QStringLiteral("cmbListarPor"));
    cmbListarPor->addItems({QStringLiteral("Numero"), QStringLiteral("Advogado"), QStringLiteral("Cliente"), QStringLiteral("Data"),
                            QStringLiteral("Tipo"), QStringLiteral("Tipo de Serviço")});
    cmbListarPor->setCurrentText(QStringLiteral("Cliente"));
    auto* btnProcura = botaoRevisao(this, QStringLiteral("&Procura"), "btnProcura");
    chkNaoRevisados = caixaRevisao(this, QStringLiteral("Buscar somente não revisados"), "chkNaoRevisados");
    chkImportadas = caixaRevisao(this, QStringLiteral("Buscar so Importadas"), "chkImportadas");
    auto* btnMarcar = botaoRevisao(this, QStringLiteral("&Marcar Revisada"), "btnMarcarRevisada");
    auto* btnCobrar = botaoRevisao(this, QStringLiteral("Cobrar/Não cobrar"), "btnCobrar");
    auto* btnObs = botaoRevisao(this, QStringLiteral("Adiciona O&bservação"), "btnObservacao");
    btnApagarFT = botaoRevisao(this, QStringLiteral("Apagar FT"), "btnApagarFT");
    btnApagarFT->setVisible(acessoFicha(acessos::FichaTempoTodas));
    auto* btnContrato = botaoRevisao(this, QStringLiteral("&Abre Contrato"), "btnAbreContrato");
    auto* btnPasta = botaoRevisao(this, QStringLiteral("Abre Pasta"), "btnAbrePasta");
    auto* btnRecalcular = botaoRevisao(this, QStringLiteral("&Recalcular Contratos"), "btnRecalcular");
    chkFranquiaDistribuida = caixaRevisao(this, QStringLiteral("Recalcular Franquia Distribuída"), "chkFranquiaDistribuida");
    chkFranquiaPeriodo = caixaRevisao(this, QStringLiteral("Recalcular horas usadas na franquia por período"), "chkFranquiaPeriodo");
    chkFranquiaPeriodo->setVisible(LeConfiguracaoFicha(core::database()).usaFranquiaPeriodo);
    chkPerguntar = caixaRevisao(this, QStringLiteral("Perguntar se deve obedecer contrato"), "chkPerguntar", true);
    chkSemChecagem = caixaRevisao(this, QStringLiteral("Não faz checagem ao gravar. (não Recomendado)"), "chkSemChecagem");
    topo->addWidget(new QLabel(QStringLiteral("Listar por:"), this), 0, 0);
    topo->addWidget(cmbListarPor, 0, 1);
    topo->addWidget(btnProcura, 0, 2);
    topo->addWidget(chkNaoRevisados, 0, 3);
    topo->addWidget(chkImportadas, 0, 4);
    topo->addWidget(btnMarcar, 1, 0);
    topo->addWidget(btnCobrar, 1, 1);
    topo->addWidget(btnObs, 1, 2);
    topo->addWidget(btnApagarFT, 1, 3);
    topo->addWidget(btnContrato, 1, 4);
    topo->addWidget(btnPasta, 1, 5);
    topo->addWidget(btnRecalcular, 2, 0);
    topo->addWidget(chkFranquiaDistribuida, 2, 1, 1, 2);
    topo->addWidget(chkFranquiaPeriodo, 2, 3);
    // The save's two switches beside the recalculation, so the first row fits a 1366-pixel screen.
    topo->addWidget(chkPerguntar, 2, 4);
    topo->addWidget(chkSemChecagem, 2, 5, 1, 2);
    // The note removals.
    auto* notas = new QHBoxLayout;
    edtHorasDentro = textoRevisao(this, "edtHorasDentro", 50);
    edtHorasFora = textoRevisao(this, "edtHorasFora", 50);
    edtTextoLivre = textoRevisao(this, "edtTextoLivre", 240);
    auto* btnDentro = botaoRevisao(this, QStringLiteral("<- Apagar da Obs."), "btnApagaDentro");
    auto* btnFora = botaoRevisao(this, QStringLiteral("<- Apagar da Obs."), "btnApagaFora");
    auto* btnTexto = botaoRevisao(this, QStringLiteral("<- Apagar da Obs."), "btnApagaTexto");
    notas->addWidget(new QLabel(QStringLiteral("Ficha dentro da franquia de "), this));
    notas->addWidget(edtHorasDentro);
    notas->addWidget(new QLabel(QStringLiteral("horas)."), this));
    notas->addWidget(btnDentro);
    auto* rotuloFora = new QLabel(QStringLiteral("Ficha  fora  da franquia de "), this);
    auto* rotuloForaHoras = new QLabel(QStringLiteral("horas)."), this);
    for (QWidget* w : std::initializer_list<QWidget*>{rotuloFora, edtHorasFora, rotuloForaHoras, btnFora}) {
        notas->addWidget(w);
        w->setVisible(perfil.revisaoNotaFora);
    }
    notas->addWidget(edtTextoLivre);
    notas->addWidget(btnTexto);
    notas->addStretch();
    // Report, import and the row's buttons.
    auto* baixo = new QHBoxLayout;
    cmbModelo = new QComboBox(this);
    cmbModelo->setObjectName(QStringLiteral("cmbModelo"));
    cmbModelo->addItems({QStringLiteral("Modelo Padrão"), QStringLiteral("Modelo de Fatura")});
    cmbModelo->setCurrentIndex(perfil.revisaoModeloFatura ? 1 : 0);
    cmbMoeda = new QComboBox(this);
    cmbMoeda->setObjectName(QStringLiteral("cmbMoeda"));
    cmbMoeda->addItems(SimbolosMoedaRevisao(core::database()));
    auto* rotuloModelo = new QLabel(QStringLiteral("Modelo do Relatório:"), this);
    auto* rotuloMoeda = new QLabel(QStringLiteral("Moeda"), this);
    rotuloModelo->setVisible(!perfil.revisaoSemModeloRelatorio);
    cmbModelo->setVisible(!perfil.revisaoSemModeloRelatorio);
    const auto moedaVisivel = [this, rotuloMoeda] {
        const bool fatura = cmbModelo->currentIndex() == 1;
        cmbMoeda->setVisible(fatura);
        rotuloMoeda->setVisible(fatura);
    };
    moedaVisivel();
    auto* btnRelatorio = botaoRevisao(this, QStringLiteral("R&elatório"), "btnRelatorio");
    btnImportar = botaoRevisao(this, QStringLiteral("Importar &FT"), "btnImportarFT");
    btnImportar->setVisible(perfil.revisaoImportaFT);
    auto* btnExpandir = botaoRevisao(this, QStringLiteral("+"), "btnExpandir");
    btnExpandir->setToolTip(QStringLiteral("Expandir Grid quando agrupado"));
    btnExpandir->setMaximumWidth(32);
    btnGravar = botaoRevisao(this, QStringLiteral("&Gravar"), "btnGravar");
    btnCancela = botaoRevisao(this, QStringLiteral("&Cancela"), "btnCancela");
    auto* btnSair = botaoRevisao(this, QStringLiteral("&Sair"), "btnSair");
    for (QWidget* w : std::initializer_list<QWidget*>{rotuloModelo, cmbModelo, rotuloMoeda, cmbMoeda, btnRelatorio, btnImportar,
                                                      btnExpandir})
        baixo->addWidget(w);
    baixo->addStretch();
    for (QWidget* w : std::initializer_list<QWidget*>{btnGravar, btnCancela, btnSair}) baixo->addWidget(w);
    m_grade = new ui_common::Grid(this);
    m_grade->setObjectName(QStringLiteral("dxDBGrid1"));
    m_edicao = new PainelEdicaoRevisao(this);
    raiz->addLayout(topo);
    raiz->addLayout(notas);
    raiz->addWidget(m_grade, 1);
    raiz->addWidget(m_edicao);
    raiz->addLayout(baixo);

    ui::conecta(btnProcura, &QPushButton::clicked, this, [this] { Procura(); });
    ui::conecta(chkNaoRevisados, &QCheckBox::clicked, this, [this] { Procura(); });
    ui::conecta(chkImportadas, &QCheckBox::clicked, this, [this] { Procura(); });
    ui::conecta(btnMarcar, &QPushButton::clicked, this, [this] { MarcarRevisada(); });
    ui::conecta(btnCobrar, &QPushButton::clicked, this, [this] { CobrarNaoCobrar(); });
    ui::conecta(btnObs, &QPushButton::clicked, this, [this] { AdicionaObservacao(); });
    ui::conecta(btnApagarFT, &QPushButton::clicked, this, [this] { ApagarFT(); });
    ui::conecta(btnContrato, &QPushButton::clicked, this, [this] { AbreContrato(); });
    ui::conecta(btnPasta, &QPushButton::clicked, this, [this] { AbrePasta(); });
    ui::conecta(btnRecalcular, &QPushButton::clicked, this, [this] { RecalcularContratos(); });
    ui::conecta(btnDentro, &QPushButton::clicked, this, [this] { ApagaDaObs(NotaRemovida::DentroDaFranquia, edtHorasDentro); });
    ui::conecta(btnFora, &QPushButton::clicked, this, [this] { ApagaDaObs(NotaRemovida::ForaDaFranquia, edtHorasFora); });
    ui::conecta(btnTexto, &QPushButton::clicked, this, [this] { ApagaDaObs(NotaRemovida::TextoLivre, edtTextoLivre); });
    ui::conecta(chkPerguntar, &QCheckBox::toggled, this, [this](bool on) { m_estado.suprimePerguntas = !on; });
    ui::conecta(chkSemChecagem, &QCheckBox::toggled, this, [this](bool on) { chkPerguntar->setEnabled(!on); });
    ui::conecta(cmbModelo, &QComboBox::currentIndexChanged, this, [moedaVisivel] { moedaVisivel(); });
    ui::conecta(btnRelatorio, &QPushButton::clicked, this, [this] { Relatorio(); });
    ui::conecta(btnImportar, &QPushButton::clicked, this, [this] { ImportarFT(); });
    ui::conecta(btnExpandir, &QPushButton::clicked, this, [this] { m_grade->expandAll(); });
    ui::conecta(btnGravar, &QPushButton::clicked, this, [this] { Gravar(); });
    ui::conecta(btnCancela, &QPushButton::clicked, this, [this] { Cancela(); });
    ui::conecta(btnSair, &QPushButton::clicked, this, [this] { Sair(); });
    ui::conecta(m_edicao, &PainelEdicaoRevisao::editado, this, [this] { comecaEdicao(); });
    ui::conecta(m_edicao, &PainelEdicaoRevisao::escolheCliente, this, [this] { escolheCliente(); });
    ui::conecta(m_edicao, &PainelEdicaoRevisao::escolhePasta, this, [this] { escolhePasta(); });
    ui::conecta(m_edicao, &PainelEdicaoRevisao::escolheConta, this, [this] { escolheConta(); });
    ui::conecta(m_edicao, &PainelEdicaoRevisao::escolheCodigo, this, [this](int codigo) { escolheCodigo(codigo); });
}

void TForm_revisaFT::montaGrade()
{
    m_grade->setSourceModel(m_modelo);
    ui_common::ConfiguraGrid(m_grade);
    m_grade->setMultiSelect(true);
    m_grade->setGroupBoxVisible(true);
    m_grade->setGroupFootersAlways(true);
    m_grade->setFooterVisible(true);
    for (int c = 0; c < m_grade->columnCount(); ++c) {
        const QString campo = m_grade->column(c).field;
        m_grade->updateColumn(c, [&](ui_common::GridColumn& col) {
            const int i = m_modelo->coluna(campo);
            if (i >= 0) col.caption = ModeloRevisao::colunas()[i].second;
            if (campo == QLatin1String("Numero")) {
                col.footerSum = col.groupSum = true;
                col.summary = contaFichasRevisao;
            } else if (campo == QLatin1String("ValorT")) {
                col.footerSum = col.groupSum = true;
                col.summary = somaValoresRevisao;
                col.mask = QStringLiteral("#,##0.00");
            } else if (campo == QLatin1String("Tempo_Time")) {
                col.footerSum = col.groupSum = true;
                col.summary = somaTempoRevisao;
            } else if (campo == QLatin1String("Valor")) {
                col.mask = QStringLiteral("#,##0.00");
            }
        });
    }
    // Widths that fit the dates, names and the group texts.
    for (const auto& [campo, largura] : std::initializer_list<std::pair<const char*, int>>{
             {"Numero", 150}, {"Data", 80}, {"Cli_Ext", 150}, {"Nome_Ext", 120}, {"ValorT", 150}, {"Status_ext", 110},
             {"Obs", 180}, {"Tempo_Time", 150}})
        if (const int c = m_grade->columnByField(QString::fromLatin1(campo)); c >= 0) m_grade->setColumnWidth(c, largura);
    m_grade->rememberDesign();
    if (comportamentoFicha().revisaoAgrupaCliente) {
        QList<int> grupos;
        for (const char* campo : {"Cli_Ext", "DescPasta", "NumProcesso"}) grupos << m_grade->columnByField(QString::fromLatin1(campo));
        m_grade->setGrouping(grupos);
    }
    connect(m_grade->view()->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { ui::executa(this, [this] { linhaMudou(); }); });
}

void TForm_revisaFT::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (!m_layoutRestaurado) {
        m_layoutRestaurado = true;
        ui::executa(this, [this] {
            ui_common::RestauraLayoutGrid(this, m_grade);
            Procura();
        });
    }
}

UsuarioFicha TForm_revisaFT::usuario() const { return {core::session().userCode, core::session().lawyerCode}; }

void TForm_revisaFT::Procura()
{
    FiltroRevisao f;
    if (m_filtro) f.pesquisa = m_filtro();
    f.somenteNaoRevisados = chkNaoRevisados->isChecked();
    f.somenteImportadas = chkImportadas->isChecked();
    f.listarPor = cmbListarPor->currentText();
    UsuarioRevisao u;
    u.login = core::session().userCode;
    u.advogado = core::session().lawyerCode;
    u.acessoTodas = acessoFicha(acessos::FichaTempoTodas);
    u.condicaoCliente = core::CondicaoPerfilCliente(QStringLiteral("F.Cliente"));
    const int numero = atual() ? atual()->ficha.numero : 0;
    m_editando = false;
    m_modelo->carrega(ListaRevisao(core::database(), f, u), core::datamGer().LeParametroTexto(QStringLiteral("NomenclaturaFTBloqueado")));
    m_grade->expandAll();
    posiciona(numero);
    atualizaBotoes();
}

const LinhaRevisao* TForm_revisaFT::atual() const
{
    const QModelIndex fonte = m_grade->gridModel()->sourceIndex(m_grade->currentIndex());
    if (!fonte.isValid() || fonte.row() >= int(m_modelo->linhas().size())) return nullptr;
    return &m_modelo->linhas()[size_t(fonte.row())];
}

const LinhaRevisao* TForm_revisaFT::linhaDoNumero(int numero) const
{
    const int linha = m_modelo->linhaDoNumero(numero);
    return linha < 0 ? nullptr : &m_modelo->linhas()[size_t(linha)];
}

void TForm_revisaFT::posiciona(int numero)
{
    int linha = m_modelo->linhaDoNumero(numero);
    if (linha < 0 && !m_modelo->linhas().empty()) linha = 0;
    if (linha < 0) {
        m_edicao->mostra(FichaTempo());
        return;
    }
    const QModelIndex shown = m_grade->gridModel()->indexOfSource(m_modelo->index(linha, 0));
    if (shown.isValid()) m_grade->setCurrent(shown);
    linhaMudou();
}

std::vector<FichaTempo> TForm_revisaFT::selecionadas() const
{
    std::vector<FichaTempo> v;
    for (const QModelIndex& i : m_grade->view()->selectionModel()->selectedRows()) {
        const QModelIndex fonte = m_grade->gridModel()->sourceIndex(i);
        if (fonte.isValid() && fonte.row() < int(m_modelo->linhas().size())) v.push_back(m_modelo->linhas()[size_t(fonte.row())].ficha);
    }
    return v;
}

void TForm_revisaFT::seleciona(const QList<int>& numeros)
{
    QItemSelectionModel* sel = m_grade->view()->selectionModel();
    sel->clearSelection();
    for (int numero : numeros) {
        const int linha = m_modelo->linhaDoNumero(numero);
        if (linha < 0) continue;
        const QModelIndex shown = m_grade->gridModel()->indexOfSource(m_modelo->index(linha, 0));
        if (shown.isValid()) sel->select(shown, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
}

void TForm_revisaFT::linhaMudou()
{
    // Leaving a row in edit saves it first (a refusal keeps the edit).
    if (m_editando) {
        const int destino = atual() ? atual()->ficha.numero : 0;
        if (!Gravar()) return;
        posiciona(destino);
        return;
    }
    const LinhaRevisao* l = atual();
    m_edicao->somenteLeitura(false);
    m_edicao->mostra(l ? l->ficha : FichaTempo());
    if (!l) return;
    m_edicao->definePasta(l->ficha.pasta, l->descPasta);
    // The general retroactive block of the profiles that have it.
    const ConfiguracaoFicha cfg = LeConfiguracaoFicha(core::database());
    const bool bloqueia = comportamentoFicha().bloqueioGeralDataRetroativa && parametroFicha("BloqueioGeralDataRetroativa") &&
                          !acessoFicha(acessos::FichaTempoDataRetroativaUlmo) &&
                          ((cfg.dtFecha.isValid() && l->ficha.data <= cfg.dtFecha) || (cfg.dtBloqFt.isValid() && l->ficha.data <= cfg.dtBloqFt));
    m_edicao->habilitaData(!bloqueia);
}

void TForm_revisaFT::comecaEdicao()
{
    if (m_editando) return;
    const LinhaRevisao* l = atual();
    if (!l) return;
    if (l->ficha.status == EmCobranca) {
        m_edicao->mostra(l->ficha);
        m_edicao->somenteLeitura(true);
        ui::error(QStringLiteral("Fichas em cobrança não podem ser alteradas"));
        return;
    }
    m_editando = true;
    m_numeroEditado = l->ficha.numero;
    m_estado.suprimePerguntas = !chkPerguntar->isChecked();
    const FichaTempo& f = l->ficha;
    core::GravaSegNaConexao(core::database(), core::session().userCode, QStringLiteral("TFicha"), QStringLiteral("Revisar"),
                            QString::number(f.numero), f.valor.toBr(2) + QLatin1Char('-') + f.tempo, f.cliente, f.valorT);
    atualizaBotoes();
}

bool TForm_revisaFT::Gravar()
{
    const LinhaRevisao* l = linhaDoNumero(m_numeroEditado);
    if (!m_editando || !l) return true;
    EdicaoRevisao e;
    e.semChecagem = chkSemChecagem->isChecked();
    e.suprimePerguntas = m_estado.suprimePerguntas;
    const int numero = l->ficha.numero;
    const ResultadoGravacaoFicha r = GravaEdicaoRevisao(core::database(), m_edicao->aplica(l->ficha), l->ficha, e, usuario());
    if (!r.gravada()) {
        if (!r.mensagem.isEmpty()) ui::error(r.mensagem);
        return false;
    }
    for (const QString& aviso : r.avisos) ui::information(aviso);
    m_editando = false;
    Procura();
    posiciona(numero);
    return true;
}

void TForm_revisaFT::Cancela()
{
    m_editando = false;
    linhaMudou();
    atualizaBotoes();
}

void TForm_revisaFT::Sair()
{
    if (m_editando && !Gravar()) return;
    close();
}

void TForm_revisaFT::closeEvent(QCloseEvent* e)
{
    QList<int> numeros;
    for (const LinhaRevisao& l : m_modelo->linhas()) numeros << l.ficha.numero;
    try {
        AceitaImportadasRevisadas(core::database(), numeros);
    } catch (const std::exception&) {
        ui::error(QStringLiteral("Erro interno no sistema."));
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
}

void TForm_revisaFT::atualizaBotoes()
{
    btnGravar->setEnabled(m_editando);
    btnCancela->setEnabled(m_editando);
}

// The client picker: the row is saved at once and found again.
void TForm_revisaFT::escolheCliente()
{
    const LinhaRevisao* l = atual();
    if (!l) return;
    const std::optional<QString> c = ui_common::escolheCliente(l->ficha.cliente, true);
    if (!c || *c == l->ficha.cliente) return;
    comecaEdicao();
    if (!m_editando) return;
    FichaTempo f = m_edicao->aplica(l->ficha);
    f.cliente = *c;
    m_edicao->mostra(f);
    Gravar();
}

// The folder of the row's client (within its account when it has one):
// the row stays in edit with the folder's description.
void TForm_revisaFT::escolhePasta()
{
    const LinhaRevisao* l = atual();
    if (!l) return;
    const FichaTempo f = m_edicao->aplica(l->ficha);
    ui_common::PedidoSeletor p;
    p.operacao = QStringLiteral("IniciaPastaCliente");
    p.atual = f.pasta;
    p.argumento = f.cliente;
    p.texto = f.prConta;
    const std::optional<QString> pasta = ui_common::escolheCodigos(p);
    if (!pasta || *pasta == f.pasta) return;
    comecaEdicao();
    if (!m_editando) return;
    m_edicao->definePasta(*pasta, DescricaoPasta(core::database(), *pasta));
}

// The lawyer, service type, sector, unit and requester pickers: the row is
// saved at once and found again.
void TForm_revisaFT::escolheCodigo(int codigo)
{
    const LinhaRevisao* l = atual();
    if (!l) return;
    FichaTempo f = m_edicao->aplica(l->ficha);
    QString* campos[] = {&f.advogado, &f.tipo, &f.setor, &f.unidade, &f.solicitante};
    const char* const operacoes[] = {"IniciaAdvAtivo", "IniciaTipoServico", "IniciaSetor", "IniciaUnidade", "IniciaSolicitante"};
    if (codigo < 0 || codigo > PainelEdicaoRevisao::Solicitante) return;
    ui_common::PedidoSeletor p;
    p.operacao = QString::fromLatin1(operacoes[codigo]);
    p.atual = *campos[codigo];
    if (codigo == PainelEdicaoRevisao::Solicitante) p.argumento = f.cliente;
    const std::optional<QString> escolhido = ui_common::escolheCodigos(p);
    if (!escolhido || *escolhido == *campos[codigo]) return;
    comecaEdicao();
    if (!m_editando) return;
    *campos[codigo] = *escolhido;
    m_edicao->mostra(f);
    Gravar();
}

// The client account of the row's client: the row stays in edit.
void TForm_revisaFT::escolheConta()
{
    const LinhaRevisao* l = atual();
    if (!l) return;
    const FichaTempo f = m_edicao->aplica(l->ficha);
    ui_common::PedidoSeletor p;
    p.operacao = QStringLiteral("IniciaConFTDebite");
    p.atual = f.prConta;
    p.argumento = f.cliente;
    p.texto = f.setor;
    const std::optional<QString> conta = ui_common::escolheCodigos(p);
    if (!conta || *conta == f.prConta) return;
    comecaEdicao();
    if (!m_editando) return;
    m_edicao->defineConta(*conta);
}

void TForm_revisaFT::MarcarRevisada()
{
    const std::vector<FichaTempo> sel = selecionadas();
    if (sel.empty()) {
        ui::error(kSemSelecao);
        return;
    }
    MarcaRevisadas(core::database(), sel, usuario(), QDateTime::currentDateTime());
    Procura();
}

void TForm_revisaFT::CobrarNaoCobrar()
{
    const ResultadoCobranca r = AlternaCobranca(core::database(), selecionadas(), usuario(), QDateTime::currentDateTime());
    for (int numero : r.alteradasPorOutro) ui::warning(MensagemAlteradaPorOutro(numero));
    if (r.alteradas > 0) Procura();
}

void TForm_revisaFT::AdicionaObservacao()
{
    const std::vector<FichaTempo> sel = selecionadas();
    if (sel.empty()) {
        ui::error(QStringLiteral("Não há registros selecionados."));
        return;
    }
    if (sel.size() > 1) {
        ui::error(QStringLiteral("Somente um registro deve estar selecionado."));
        return;
    }
    auto* d = findChild<TfrmObservacaoFT*>();
    if (!d) {
        d = new TfrmObservacaoFT(this);
        ui::conecta(d, &TfrmObservacaoFT::confirmada, this, [this](const QString& texto) {
            const std::vector<FichaTempo> agora = selecionadas();
            if (agora.size() != 1) return;
            timesheets::AdicionaObservacao(core::database(), agora.front().numero, texto, usuario(), QDateTime::currentDateTime());
            Procura();
        });
    }
    d->open();
}

void TForm_revisaFT::ApagarFT()
{
    const LinhaRevisao* l = atual();
    if (!l || !ui::confirm(QStringLiteral("Apagar este registro?"))) return;
    if (!ApagaFichaTempo(core::database(), l->ficha, usuario()))
        ui::warning(MensagemAlteradaPorOutro(l->ficha.numero));
    Procura();
}

void TForm_revisaFT::AbreContrato()
{
    if (!acessoFicha(core::access::Contratos, true)) return;
    const LinhaRevisao* l = atual();
    if (!l || l->ficha.contrato.isEmpty()) return;
    ui_common::TelaContrato* contratos = nullptr;
    QWidget* w = ui_common::createScreenWith(QStringLiteral("TForm_Contratos"), window(), contratos);
    if (!w) return;
    contratos->abreext(l->ficha.contrato);
    w->show();
}

void TForm_revisaFT::AbrePasta()
{
    const LinhaRevisao* l = atual();
    if (!l || l->ficha.pasta.isEmpty()) return;
    if (QWidget* w = core::requireService<core::FormPastas>().abreext(l->ficha.pasta)) w->show();
}

void TForm_revisaFT::ApagaDaObs(NotaRemovida nota, QLineEdit* campo)
{
    const QStringList textos = TextosDaRemocao(nota, campo->text());
    if (textos.isEmpty()) return;
    const std::vector<FichaTempo> sel = selecionadas();
    if (sel.empty()) {
        ui::error(kSemSelecao);
        return;
    }
    if (nota == NotaRemovida::TextoLivre &&
        !ui::confirm(QStringLiteral("ATENCAO o texto -") + campo->text() +
                     QStringLiteral("- será apagado da observação de todas as FT selecionadas, CONFIRMA?")))
        return;
    // The box is ticked for the removal and given back as it was.
    const bool antes = chkSemChecagem->isChecked();
    chkSemChecagem->setChecked(true);
    const auto restaura = qScopeGuard([&] { chkSemChecagem->setChecked(antes); });
    if (!ui::confirm(QStringLiteral("Confirma?"))) return;
    QList<int> numeros;
    for (const FichaTempo& f : sel) numeros << f.numero;
    RemoveTextosDescricao(core::database(), numeros, textos);
    Procura();
}

void TForm_revisaFT::RecalcularContratos()
{
    if (!ui::confirm(QStringLiteral("Esta operação vai recalcular o valor em todas as Fichas Tempo da tela de acordo com contratos, "
                                    "forçando limites, franquias e valores. Confirma?")))
        return;
    const bool distribuida = chkFranquiaDistribuida->isChecked();
    if (distribuida &&
        !ui::confirm(QStringLiteral("Você marcou a opção \"Recalcular Franquia Distribuída\". Quando esta opção é marcada, é "
                                    "necessário selecionar TODAS as fichas tempo do contrato que possui a franquia distribuída a "
                                    "ser recalculada. Se não forem selecionadas todas as fichas tempo, os saldos de franquia e os "
                                    "valores das fichas tempo ficarão incorretos. Confirma o processamento?"),
                     QString(), ui::PromptKind::Warning))
        return;
    m_recalculando = true;
    const auto restaura = qScopeGuard([this] {
        m_estado.recalculaFranquiaDistribuida = false;
        m_estado.recalculaFranquiaPeriodo = false;
        m_recalculando = false;
        m_grade->setUpdatesEnabled(true);
        chkPerguntar->setChecked(true);
        Procura();
    });
    m_estado.recalculaFranquiaDistribuida = distribuida;
    chkSemChecagem->setChecked(false);
    chkPerguntar->setChecked(false);
    cmbListarPor->setCurrentText(QStringLiteral("Data"));
    m_grade->setUpdatesEnabled(false);
    OpcoesRecalculo o;
    o.franquiaDistribuida = distribuida;
    o.franquiaPorPeriodo = chkFranquiaPeriodo->isVisible() && chkFranquiaPeriodo->isChecked();
    m_estado.recalculaFranquiaPeriodo = o.franquiaPorPeriodo;
    if (chkImportadas->isChecked()) o.aceitaImportadas = ui::confirm(QStringLiteral("Deseja marcar as FT importadas como normais?"));
    Procura();
    std::vector<FichaTempo> listadas;
    for (const LinhaRevisao& l : m_modelo->linhas()) listadas.push_back(l.ficha);
    const ResultadoRecalculo r = RecalculaContratos(core::database(), listadas, o, usuario(), m_estado.contratosDaExecucao);
    if (r.interrompido && !r.mensagem.isEmpty()) ui::error(r.mensagem);
}

QString TForm_revisaFT::listarPor() const { return cmbListarPor->currentText(); }

QString TForm_revisaFT::moedaRelatorio() const { return cmbMoeda->currentText(); }

// The listings and the import are other screens, opened by name (the
// registry tells the user when they are not in this version).
void TForm_revisaFT::Relatorio()
{
    if (QWidget* w = ui_common::createScreen(QStringLiteral("TFichaQRRevisao"), this, cmbModelo->currentText())) w->show();
}

void TForm_revisaFT::ImportarFT()
{
    // The support-desk panel is shown or hidden; it keeps its connection
    // while the review lives.
    if (auto* painel = findChild<QWidget*>(QStringLiteral("frmImportaFTSuporte"), Qt::FindDirectChildrenOnly)) {
        painel->setVisible(!painel->isVisible());
        return;
    }
    if (QWidget* w = ui_common::createScreen(QStringLiteral("TfrmImportaFTSuporte"), this)) w->show();
}

} // namespace lavrix::timesheets
