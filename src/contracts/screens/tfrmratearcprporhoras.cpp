#include "contracts/screens/tfrmratearcprporhoras.h"

#include "contracts/rules/rateiogeral.h"
#include "contracts/screens/painelfichasrateio.h"
#include "contracts/screens/painelpesquisarateio.h"
#include "contracts/screens/painelprojetosrateio.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/money/faturamento.h"
#include "core/routines/localsettings.h"
#include "core/session.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/painelprogresso.h"
#include "platform/ui/prompt.h"
#include "ui_common/caixaselecao.h"
#include "ui_common/decoracao.h"
#include "ui_common/screenregistry.h"
#include "ui_common/seletores.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace lavrix::contracts {

using ::lavrix::text::s;

namespace {

QPushButton* botaoRateioCpr(QWidget* pai, const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    return b;
}

QString legendaStatusCprRateio(int status)
{
    static const char* const legendas[] = {"Aguardando Departamento", "Aguardando Diretoria", "Liberado p/ Baixa",
                                           "Baixado Parcialmente", "Baixado", "Cancelado", "Não Aprovado",
                                           "Aguardando Câmbio"};
    return status >= 0 && status < 8 ? QString::fromUtf8(legendas[status]) : QString();
}


} // namespace

TfrmRatearCPRPorHoras::TfrmRatearCPRPorHoras(QWidget* parent) : QDialog(parent)
{
    setObjectName(s("frmRatearCPRPorHoras"));
    setWindowTitle(s("Ratear CPR por horas"));
    setWindowFlags(windowFlags() & ~Qt::WindowMinimizeButtonHint);
    resize(1150, 720);
    auto* raiz = new QVBoxLayout(this);
    pnlSuperior = new QWidget(this);
    pnlSuperior->setObjectName(s("pnlSuperior"));
    auto* hs = new QHBoxLayout(pnlSuperior);
    hs->setContentsMargins(0, 0, 0, 0);
    auto* esquerda = new QVBoxLayout;
    auto* pcPesquisa = new QTabWidget(pnlSuperior);
    pcPesquisa->setObjectName(s("pcPesquisa"));
    m_pesquisa = new PainelPesquisaRateio(pcPesquisa);
    pcPesquisa->addTab(m_pesquisa, s("Pesquisa"));
    esquerda->addWidget(pcPesquisa, 1);
    auto* botoes = new QHBoxLayout;
    btnProcurar = botaoRateioCpr(pnlSuperior, "btnProcurar", s("Procurar"));
    btnMarcarTodos = botaoRateioCpr(pnlSuperior, "btnMarcarTodos", s("Marcar Todos"));
    cbStatusFT = new QComboBox(pnlSuperior);
    cbStatusFT->setObjectName(s("cbStatusFT"));
    btnSelecaoPersonalizada = botaoRateioCpr(pnlSuperior, "btnSelecaoPersonalizada", s("Seleção Personalizada"));
    btnLimpar = botaoRateioCpr(pnlSuperior, "btnLimpar", s("Limpar"));
    btnSelecionarPastas = botaoRateioCpr(pnlSuperior, "btnSelecionarPastas", s("Selecionar Pastas"));
    btnExibirPercentuais = botaoRateioCpr(pnlSuperior, "btnExibirPercentuais", s("Exibir percentuais"));
    for (QWidget* w : {static_cast<QWidget*>(btnProcurar), static_cast<QWidget*>(btnMarcarTodos),
                       static_cast<QWidget*>(cbStatusFT), static_cast<QWidget*>(btnSelecaoPersonalizada),
                       static_cast<QWidget*>(btnLimpar), static_cast<QWidget*>(btnSelecionarPastas),
                       static_cast<QWidget*>(btnExibirPercentuais)})
        botoes->addWidget(w);
    botoes->addStretch();
    esquerda->addLayout(botoes);
    hs->addLayout(esquerda, 1);

    auto* direita = new QVBoxLayout;
    btnRatear = botaoRateioCpr(pnlSuperior, "btnRatear", s("Ratear"));
    btnFechar = botaoRateioCpr(pnlSuperior, "btnFechar", s("Fechar"));
    btnExcluirRateio = botaoRateioCpr(pnlSuperior, "btnExcluirRateio", s("Excluir Rateio"));
    pnlProgresso = new ui::PainelProgresso(pnlSuperior);
    lblContas = new QLabel(pnlSuperior);
    lblContas->setObjectName(s("lblContas"));
    lblAtual = new QLabel(pnlSuperior);
    lblAtual->setObjectName(s("lblAtual"));
    lblLiber = new QLabel(pnlSuperior);
    lblLiber->setObjectName(s("lblLiber"));
    for (QWidget* w : {static_cast<QWidget*>(btnRatear), static_cast<QWidget*>(btnFechar),
                       static_cast<QWidget*>(btnExcluirRateio), static_cast<QWidget*>(pnlProgresso)})
        direita->addWidget(w);
    direita->addStretch();
    for (const auto& [rotulo, valor] : {qMakePair(s("Contas:"), lblContas), qMakePair(s("Atual:"), lblAtual),
                                        qMakePair(s("Liber:"), lblLiber)}) {
        auto* h = new QHBoxLayout;
        h->addWidget(new QLabel(rotulo, pnlSuperior));
        h->addWidget(valor, 1, Qt::AlignRight);
        direita->addLayout(h);
    }
    hs->addLayout(direita);
    raiz->addWidget(pnlSuperior);

    pcLista = new QTabWidget(this);
    pcLista->setObjectName(s("pcLista"));
    auto* tsLista = new QWidget(pcLista);
    tsLista->setObjectName(s("tsListaCPRs"));
    auto* vl = new QVBoxLayout(tsLista);
    grdContas = new QTableWidget(0, 10, tsLista);
    grdContas->setObjectName(s("grdContas"));
    grdContas->setHorizontalHeaderLabels({s("Tipo"), s("Número"), s("Vencimento"), s("Program."), s("Cliente/Fornecedor"),
                                          s("Valor Atual"), s("Valor Liberado"), s("Status"), s("Nº Nota Fiscal"),
                                          s("Projeto")});
    grdContas->setColumnHidden(9, true);
    grdContas->resizeColumnsToContents(); // every caption whole before the first search
    grdContas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdContas->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdContas->setSelectionMode(QAbstractItemView::ExtendedSelection);
    vl->addWidget(grdContas);
    pcLista->addTab(tsLista, s("Lista CPRs"));
    m_fichas = new PainelFichasRateio(pcLista);
    pcLista->addTab(m_fichas->abaFichas(), s("Ficha Tempo"));
    pcLista->addTab(m_fichas->abaExportacao(), s("Exportação de Fichas Tempo"));
    raiz->addWidget(pcLista, 1);

    for (QWidget* w : {static_cast<QWidget*>(btnExcluirRateio), static_cast<QWidget*>(cbStatusFT),
                       static_cast<QWidget*>(btnSelecaoPersonalizada), static_cast<QWidget*>(btnLimpar),
                       static_cast<QWidget*>(btnSelecionarPastas), static_cast<QWidget*>(btnExibirPercentuais)})
        w->setVisible(false);
    btnRatear->setEnabled(false);

    ui::conecta(btnProcurar, &QPushButton::clicked, this, [this] { Procurar(); });
    ui::conecta(btnMarcarTodos, &QPushButton::clicked, this, [this] { MarcarTodos(); });
    ui::conecta(btnRatear, &QPushButton::clicked, this, [this] { Ratear(); });
    ui::conecta(btnFechar, &QPushButton::clicked, this, [this] { close(); });
    ui::conecta(btnExibirPercentuais, &QPushButton::clicked, this, [this] { ExibirPercentuais(); });
    ui::conecta(btnExcluirRateio, &QPushButton::clicked, this, [this] { ExcluirRateio(); });
    ui::conecta(btnSelecaoPersonalizada, &QPushButton::clicked, this, [this] { selecaoPersonalizada(); });
    ui::conecta(btnLimpar, &QPushButton::clicked, this, [this] { limparStatusFT(); });
    ui::conecta(btnSelecionarPastas, &QPushButton::clicked, this, [this] { selecionarPastas(); });
    ui::conecta(cbStatusFT, &QComboBox::activated, this, [this](int p) { statusFTMudou(p); });
    ui::conecta(grdContas, &QTableWidget::itemSelectionChanged, this,
                [this] { btnRatear->setEnabled(!grdContas->selectionModel()->selectedRows().isEmpty()); });
    ui::conecta(m_fichas, &PainelFichasRateio::marcasMudaram, this, [this] { recalculaPercentuais(true); });
    ui::conecta(m_pesquisa, &PainelPesquisaRateio::tipoRateioMudou, this, [this](bool v) { aplicaTipoRateio(v); });
    ui::conecta(m_pesquisa->projetos->btnDesvincularCPR, &QPushButton::clicked, this, [this] { DesvincularCPR(); });
    ui::conecta(m_pesquisa->projetos, &PainelProjetosRateio::projetosMudaram, this, [this] { mostraProjetos(); });
    ui_common::ConfiguraComponentes(this);
}

void TfrmRatearCPRPorHoras::inicia() { m_umaFatura = false; }

void TfrmRatearCPRPorHoras::preparaFatura(int cprIdent)
{
    m_umaFatura = true;
    m_cprIdent = cprIdent;
    m_pesquisa->modoUmaFatura();
    Procurar();
    btnProcurar->setVisible(false);
    for (QWidget* w : {static_cast<QWidget*>(btnSelecionarPastas), static_cast<QWidget*>(btnExibirPercentuais),
                       static_cast<QWidget*>(cbStatusFT), static_cast<QWidget*>(btnSelecaoPersonalizada),
                       static_cast<QWidget*>(btnLimpar)})
        w->setVisible(true);
}

void TfrmRatearCPRPorHoras::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (m_mostrada) return;
    m_mostrada = true;
    ui::executa(this, [this] { aoMostrar(); });
}

void TfrmRatearCPRPorHoras::aoMostrar()
{
    pcLista->setCurrentIndex(0);
    m_projeto = false;
    if (instalacaoRateiaComFatura(core::datamGer().instalacao()) && !m_umaFatura) m_pesquisa->rbPorValor->setChecked(true);
    if (!m_umaFatura) m_pesquisa->defineDatasHoje();
    m_pesquisa->chkRatearBaixada->setChecked(core::LeConfigLocal(s("RATEIOS"), s("RatearCPRBaixada")) == s("-1"));
    QStringList status = core::datamGer().ListaStatusFichaTempo();
    if (status.isEmpty()) {
        core::datamGer().IniciaStatusFichaTempo();
        status = core::datamGer().ListaStatusFichaTempo();
    }
    cbStatusFT->clear();
    cbStatusFT->addItems(status.mid(0, status.size() - 1));
    cbStatusFT->setCurrentIndex(-1);
    if (!m_umaFatura) {
        aplicaTipoRateio(m_pesquisa->rbPorValor->isChecked());
        btnRatear->setEnabled(false);
        return;
    }
    m_pesquisa->gbFichasTempo->setVisible(true);
    m_pesquisa->cbStatus->setVisible(false);
    pcLista->setTabVisible(1, true);
    pcLista->setTabVisible(2, true);
    MarcarTodos();
    btnMarcarTodos->setVisible(false);
    const auto [de, ate] = periodoFichasConta(core::database(), m_cprIdent);
    const bool tem = de.isValid() && de > QDate(1990, 1, 1);
    m_pesquisa->dtInicioFT->setDate(tem ? de : QDate::currentDate());
    m_pesquisa->dtFimFT->setDate(tem ? ate : QDate::currentDate());
    ExibirPercentuais();
}

void TfrmRatearCPRPorHoras::reject()
{
    if (m_rateando) {
        pnlProgresso->btnCancelar->click();
        return;
    }
    QDialog::reject();
}

void TfrmRatearCPRPorHoras::closeEvent(QCloseEvent* e)
{
    if (m_rateando) {
        pnlProgresso->btnCancelar->click();
        e->ignore();
        return;
    }
    core::GravaConfigLocal(s("RATEIOS"), s("RatearCPRBaixada"), m_pesquisa->chkRatearBaixada->isChecked() ? s("-1") : s("0"));
    QDialog::closeEvent(e);
}

void TfrmRatearCPRPorHoras::aplicaTipoRateio(bool porValor)
{
    m_projeto = porValor;
    m_pesquisa->gbProjetos->setVisible(porValor);
    if (porValor) m_pesquisa->chkRegerar->setChecked(true);
    grdContas->setColumnHidden(9, !porValor);
    if (m_umaFatura) return;
    m_pesquisa->gbFichasTempo->setVisible(!porValor);
    m_pesquisa->cbStatus->setVisible(!porValor);
    if (auto* l = m_pesquisa->findChild<QLabel*>(s("lblStatus"))) l->setVisible(!porValor);
    pcLista->setTabVisible(1, false);
    pcLista->setTabVisible(2, false);
}

void TfrmRatearCPRPorHoras::Procurar()
{
    FiltroRateioCPR f = m_pesquisa->filtro();
    f.cprIdent = m_cprIdent;
    db::Database db = core::database();
    m_contas = contasRateio(db, f);
    grdContas->clearSelection();
    grdContas->setRowCount(0);
    for (const ContaRateio& c : m_contas) {
        const int r = grdContas->rowCount();
        grdContas->insertRow(r);
        Currency atual = c.valor - c.valorPago;
        if (atual < Currency{}) atual = Currency{};
        const QString nome = c.tipoLan == s("TRANSF") ? s("Transferência de numerário") : c.nomeCliente;
        const QStringList t{c.tipoDoc, c.numDoc, c.vencimento.toString(s("dd/MM/yyyy")), c.programada.toString(s("dd/MM/yyyy")),
                            nome, atual.toBr(2), c.valor.toBr(2), legendaStatusCprRateio(c.status), c.numNf, QString()};
        for (int i = 0; i < t.size(); ++i) grdContas->setItem(r, i, new QTableWidgetItem(t[i]));
    }
    mostraProjetos();
    grdContas->resizeColumnsToContents();
    const TotaisRateioCPR tot = totaisRateio(db, f);
    lblContas->setText(QString::number(tot.contas));
    lblAtual->setText(tot.atual.toBr(2));
    lblLiber->setText(tot.liberado.toBr(2));
    btnRatear->setEnabled(false);
}

void TfrmRatearCPRPorHoras::MarcarTodos()
{
    grdContas->selectAll();
    btnRatear->setEnabled(grdContas->rowCount() > 0);
}

QList<int> TfrmRatearCPRPorHoras::contasSelecionadas() const
{
    QList<int> l;
    for (const QModelIndex& i : grdContas->selectionModel()->selectedRows())
        if (i.row() < m_contas.size()) l << m_contas[i.row()].id;
    return l;
}

void TfrmRatearCPRPorHoras::Ratear()
{
    if (m_umaFatura) return ratearFatura();
    if (m_projeto) return GeraRateioProjeto(-1, true);
    const QList<int> contas = contasSelecionadas();
    if (contas.isEmpty()) {
        ui::warning(s("Selecione as contas a receber para geração dos rateios !"));
        return;
    }
    if (!ui::confirm(s("Confirma geração de rateios por Setor para as contas selecionadas? Esta operação é irreversível.")))
        return;
    ratearPorHoras(contas);
}

void TfrmRatearCPRPorHoras::ratearPorHoras(const QList<int>& contas)
{
    PedidoRateioHoras p;
    p.contas = contas;
    p.regerar = m_pesquisa->chkRegerar->isChecked();
    p.porConta = m_pesquisa->chkContaIdentificadora->isChecked();
    p.ratearBaixada = m_pesquisa->chkRatearBaixada->isChecked();
    p.vinculaComFatura = instalacaoRateiaComFatura(core::datamGer().instalacao());
    p.inicioFichas = m_pesquisa->dtInicioFT->date();
    p.fimFichas = m_pesquisa->dtFimFT->date();
    p.usuario = core::session().userCode;
    p.agora = QDateTime::currentDateTime();
    p.avanca = [this](int feitas, int) { return pnlProgresso->avanca(feitas); };
    db::Database db = core::database();
    pnlProgresso->inicia(int(contas.size()));
    m_rateando = true;
    const auto termina = qScopeGuard([this] {
        m_rateando = false;
        pnlProgresso->termina();
    });
    const ResultadoRateioHoras r = rateiaPorHoras(db, p);
    if (r.cancelado) {
        ui::information(s("Rateio cancelado: nenhuma conta foi rateada."));
        return;
    }
    for (int id : r.falhas) ui::error(s("Ocorreu um erro na geração dos rateios da CPR ") + QString::number(id));
    terminaRateio(r.alterou);
    grdContas->setRowCount(0);
    m_contas.clear();
    btnRatear->setEnabled(false);
}

void TfrmRatearCPRPorHoras::terminaRateio(bool alterou)
{
    if (alterou)
        ui::information(s("Processo Finalizado ! "));
    else
        ui::warning(s("A rotina não foi executada!\rNão foram encontradas regras para rateio."));
}

void TfrmRatearCPRPorHoras::ratearFatura()
{
    if (m_fichas->marcadas().isEmpty()) {
        ui::warning(s("Nenhuma FT selecionada !"));
        return;
    }
    if (contasSelecionadas().isEmpty()) {
        ui::warning(s("Selecione as contas a receber para geração dos rateios !"));
        return;
    }
    if (!ui::confirm(s("Confirma geração de rateios por setor para as contas selecionadas? "))) return;
    PedidoRateioFatura p;
    p.cprIdent = m_cprIdent;
    p.marcadas = m_fichas->marcadas();
    p.vinculadasDesmarcadas = m_fichas->vinculadasDesmarcadas();
    p.ratearBaixada = m_pesquisa->chkRatearBaixada->isChecked();
    p.usuario = core::session().userCode;
    p.agora = QDateTime::currentDateTime();
    bool alterou = false;
    try {
        db::Database db = core::database();
        alterou = rateiaFatura(db, p);
    } catch (const std::exception&) {
        ui::error(s("Ocorreu um erro na geração dos rateios da CPR ") + QString::number(m_cprIdent));
        return;
    }
    terminaRateio(alterou);
    close();
}

SelecaoCandidatas TfrmRatearCPRPorHoras::selecaoCandidatas() const
{
    SelecaoCandidatas sel;
    if (const std::optional<ContaRateio> c = contaRateio(core::database(), m_cprIdent)) {
        sel.cliente = c->cliente;
        sel.contrato = c->contrato;
    }
    sel.comFatura = instalacaoRateiaComFatura(core::datamGer().instalacao());
    sel.status = m_statusFT;
    sel.somenteOkCobranca = core::datamGer().LeParametroLogico(s("RateiaFatFixaFTOKCob"));
    sel.inicio = m_pesquisa->dtInicioFT->date();
    sel.fim = m_pesquisa->dtFimFT->date();
    sel.pastas = m_pastas;
    return sel;
}

void TfrmRatearCPRPorHoras::ExibirPercentuais()
{
    db::Database db = core::database();
    const SelecaoCandidatas sel = selecaoCandidatas();
    const bool listada = std::any_of(m_contas.cbegin(), m_contas.cend(), [this](const ContaRateio& c) { return c.id == m_cprIdent; });
    if (listada) {
        m_fichas->carrega(fichasVinculadasDetalhe(db, m_cprIdent, sel.cliente));
        m_fichas->carrega(fichasCandidatas(db, sel));
    }
    recalculaPercentuais(true);
    btnExcluirRateio->setVisible(true);
    pcLista->setCurrentWidget(m_fichas->abaFichas());
}

void TfrmRatearCPRPorHoras::recalculaPercentuais(bool avisa)
{
    const QList<int> marcadas = m_fichas->marcadas();
    if (m_fichas->itens() > 0 && marcadas.isEmpty()) {
        if (avisa) ui::warning(s("Nenhuma FT selecionada!"));
        m_fichas->limpaPercentuais();
        return;
    }
    const std::optional<ContaRateio> c = contaRateio(core::database(), m_cprIdent);
    db::Database db = core::database();
    m_fichas->mostraPercentuais(percentuaisSetores(db, c ? c->cliente : QString(), marcadas));
}

void TfrmRatearCPRPorHoras::ExcluirRateio()
{
    if (!ui::confirm(s("Deseja realmente excluir este rateio ?"), s("Atenção"), ui::PromptKind::Warning)) return;
    if (m_fichas->marcadas().isEmpty()) return;
    db::Database db = core::database();
    excluiRateioFatura(db, m_cprIdent, core::session().userCode, QDateTime::currentDateTime());
    m_fichas->limpa();
    m_fichas->limpaPercentuais();
    pcLista->setCurrentIndex(0);
}

void TfrmRatearCPRPorHoras::statusFTMudou(int posicao)
{
    if (posicao == 4)
        m_statusFT = {0, 2};
    else if (posicao == 5)
        m_statusFT = {0, 1};
    else if (posicao >= 0)
        m_statusFT = {posicao};
}

void TfrmRatearCPRPorHoras::selecaoPersonalizada()
{
    QStringList itens;
    for (int i = 0; i < cbStatusFT->count(); ++i) itens << cbStatusFT->itemText(i);
    const QString escolha = ui_common::CaixaSelecao(itens, this);
    if (escolha.isEmpty()) return;
    m_statusFT.clear();
    for (const QString& p : escolha.split(QLatin1Char(','), Qt::SkipEmptyParts)) m_statusFT << p.trimmed().toInt();
    cbStatusFT->setCurrentIndex(-1);
    cbStatusFT->setEnabled(false);
}

void TfrmRatearCPRPorHoras::limparStatusFT()
{
    m_statusFT.clear();
    ui_common::defineSelecaoCaixaConfirmada(QString());
    cbStatusFT->setCurrentIndex(-1);
    cbStatusFT->setEnabled(true);
}

void TfrmRatearCPRPorHoras::selecionarPastas()
{
    const std::optional<ContaRateio> c = contaRateio(core::database(), m_cprIdent);
    if (!c) return;
    db::SqlCondition cond = db::SqlCondition::equals(s("A.Cliente"), c->cliente);
    if (!c->contrato.isEmpty()) cond &= db::SqlCondition::equals(s("A.Contrato"), c->contrato);
    ui_common::abreMultiSelecao(this, s("Rirod_Pastas"), s("Codigo_Comp"), s("Descricao"), cond, m_pastas);
}

void TfrmRatearCPRPorHoras::mostraProjetos()
{
    for (int r = 0; r < grdContas->rowCount() && r < m_contas.size(); ++r)
        if (QTableWidgetItem* i = grdContas->item(r, 9))
            i->setText(m_contas[r].projeto > 0 ? m_pesquisa->projetos->descricaoProjeto(m_contas[r].projeto) : QString());
}

void TfrmRatearCPRPorHoras::GeraRateioProjeto(int projeto, bool mostraMensagem)
{
    db::Database db = core::database();
    PedidoRateioGeral p;
    p.usuario = core::session().userCode;
    p.agora = QDateTime::currentDateTime();
    if (projeto >= 0) {
        p.baixadas = contasBaixadasProjeto(db, projeto);
        p.projeto = projeto;
    } else {
        const QList<int> contas = contasSelecionadas();
        if (contas.isEmpty()) {
            ui::warning(s("Selecione as contas a receber para geração dos rateios!"));
            return;
        }
        p.projeto = m_pesquisa->projetos->projeto();
        if (p.projeto < 0) {
            ui::warning(s("Não foi selecionado um projeto para geração de rateios."));
            return;
        }
        if (!ui::confirm(s("Confirma a geração do rateio geral do projeto ") + m_pesquisa->projetos->descricaoProjeto(p.projeto)
                         + s(", para todas as baixas das CPRs selecionadas abaixo?")))
            return;
        const QDate hoje = QDate::currentDate();
        if (core::datamGer().sistemaInteiro(s("UsaHistRat")) != 0 && !existeHistoricoRateioDia(db, hoje)
            && ui::confirm(s("Deseja gravar um histórico dos rateios antes de realizar o rateio geral?")))
            core::GravaHistoricoCPR(QDateTime(hoje, QTime()));
        p.baixadas = contasBaixadas(db, contas);
        p.carimbar = contas;
    }
    try {
        GeraRateioGeral(db, p);
    } catch (const FalhaRateioGeral& e) {
        ui::error(s("Ocorreu um erro na geração do rateio geral. ") + QString::fromUtf8(e.what()));
        return;
    }
    if (projeto < 0) {
        for (ContaRateio& c : m_contas)
            if (p.carimbar.contains(c.id)) c.projeto = p.projeto;
        mostraProjetos();
    }
    if (mostraMensagem) ui::information(s("Rateio finalizado!"));
}

void TfrmRatearCPRPorHoras::DesvincularCPR()
{
    const int r = grdContas->currentRow();
    if (r < 0 || r >= m_contas.size() || grdContas->selectionModel()->selectedRows().isEmpty()) {
        ui::warning(s("Não foi selecionada uma CPR a ser desvinculada de um projeto."));
        return;
    }
    if (!ui::confirm(s("Confirma a desvinculação da CPR ") + m_contas[r].numDoc + s(" de seu projeto?"))) return;
    db::Database db = core::database();
    desvinculaContaProjeto(db, m_contas[r].id);
    m_contas[r].projeto = 0;
    mostraProjetos();
    ui::information(s("CPR desvinculada do projeto!"));
}

} // namespace lavrix::contracts
