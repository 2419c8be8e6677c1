/*
 * Shows the received distributions in a grid filtered by status and lets the user import, ignore,
 * restore, assign to a client or export them. m_linhas holds the rows in the order of the grid's
 * source model, and the actions go from a grid position through it to an id or key. Most changes
 * end in Btn_Atualizar_DistrClick, which reads the rows again. An import writes the selected rows
 * to a spreadsheet, hands it to the owning window and waits for that window's execucaoTerminada
 * signal. The log memo belongs to the window and is moved into the second page here, while the
 * third page replaces the others when processes are sent for consultation.
 */
#include "case_intake/screens/abanovasdistribuicoes.h"

#include "case_intake/rules/planilhadistribuicao.h"
#include "case_intake/screens/painelcapaprocesso.h"
#include "case_intake/screens/tfrm_importacao_planilha_fixo.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/contadores.h"
#include "core/routines/localsettings.h"
#include "core/session.h"
#include "monitoring/screens/gradevigilo.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "platform/ui/tfrm_nfse_mensagem.h"
#include "shell/main/instalacao.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridexport.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/seletores.h"

#include <QCheckBox>
#include <algorithm>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace lavrix::case_intake {

namespace {

QString an8(const char* t) { return QString::fromUtf8(t); }

// Local settings section shared by the reading of the two association boxes and their saving on
// import.
const char* const kSecaoDistribuicao = "ImportDistribuicao";

QPushButton* botaoNd(QWidget* pai, const char* nome, const char* texto)
{
    auto* b = new QPushButton(QString::fromUtf8(texto), pai);
    b->setObjectName(QString::fromLatin1(nome));
    return b;
}

QCheckBox* caixaNd(QWidget* pai, const char* nome, const char* texto)
{
    auto* c = new QCheckBox(QString::fromUtf8(texto), pai);
    c->setObjectName(QString::fromLatin1(nome));
    return c;
}

// The code travels as item data behind the visible description. The box is left without a choice,
// because adding items to an empty combo box would otherwise select the first one.
void carregaListaNd(QComboBox* caixa, const std::vector<ItemLista>& itens)
{
    caixa->clear();
    for (const ItemLista& i : itens) caixa->addItem(i.descricao, i.codigo);
    caixa->setCurrentIndex(-1);
}

// No choice gives an empty code, which is what the spreadsheet options receive for a list left
// blank or cleared with its "X" button.
QString codigoEscolhido(const QComboBox* caixa)
{
    return caixa->currentIndex() < 0 ? QString() : caixa->currentData().toString();
}

QString textoData(const QDateTime& d) { return d.isValid() ? d.toString(an8("dd/MM/yyyy")) : QString(); }

// The per-machine box: "-1" ticked, "0" not; absent: the default.
bool leCaixaLocal(const char* chave, bool padrao)
{
    // An empty stored text counts as absent, so the raw value has to be looked at before it is
    // read as a logical one.
    const QString v = core::LeConfigLocal(an8(kSecaoDistribuicao), an8(chave));
    return v.isEmpty() ? padrao : core::LeConfigLocalLogico(an8(kSecaoDistribuicao), an8(chave));
}

} // namespace

// Takes the place of the log memo in the page's layout and builds the three inner pages and the
// footer. Nothing is read from the database here; that waits for the first showing.
AbaNovasDistribuicoesTela::AbaNovasDistribuicoesTela(TFrm_Importacao_Planilha_Fixo& janela, QWidget* pagina)
    : QWidget(pagina), m_janela(janela)
{
    setObjectName(an8("AbaNovasDistribuicoes"));
    // The page's own layout holds the window's log memo: it moves to "Log".
    QLayout* antigo = pagina->layout();
    QPlainTextEdit* log = janela.logDistribuicao();
    if (antigo) {
        // Removing the memo from the layout does not change its parent; that happens further down,
        // once the log page exists.
        antigo->removeWidget(log);
        antigo->addWidget(this);
    }
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    PageControl_Distribuicao = new QTabWidget(this);
    PageControl_Distribuicao->setObjectName(an8("PageControl_Distribuicao"));
    // The inner pages are created as children of PageControl_Distribuicao, so it must exist before
    // montaRecebidas runs.
    Tbs_Distribuicoes_Recebidas = montaRecebidas();
    PageControl_Distribuicao->addTab(Tbs_Distribuicoes_Recebidas, an8("Distribuições Recebidas"));
    Tbs_Log_Distribuicao = new QWidget(PageControl_Distribuicao);
    Tbs_Log_Distribuicao->setObjectName(an8("Tbs_Log_Distribuicao"));
    auto* ll = new QVBoxLayout(Tbs_Log_Distribuicao);
    log->setParent(Tbs_Log_Distribuicao);
    ll->addWidget(log);
    PageControl_Distribuicao->addTab(Tbs_Log_Distribuicao, an8("Log"));
    // The progress bar is looked up by object name among the window's children, and the lookup
    // gives null if there is none called "Gauge1".
    m_capa = new PainelCapaProcesso(janela.findChild<QProgressBar*>(an8("Gauge1")), PageControl_Distribuicao);
    m_capa->aoVoltar = [this] { voltaDistribuicoes(); };
    PageControl_Distribuicao->addTab(m_capa, an8("Enviar Processos - Consultar Distribuição"));
    // The pages are addressed by position from here on: 0 received, 1 log, 2 consultation. Adding
    // a page before these would shift the numbers used when switching.
    PageControl_Distribuicao->setTabVisible(2, false);
    v->addWidget(PageControl_Distribuicao, 1);
    p_rodape_distribuicao = montaRodape();
    v->addWidget(p_rodape_distribuicao);
    // The window reports the end of an import through this signal; the status it carries decides
    // whether the rows are read again.
    connect(&janela, &TFrm_Importacao_Planilha_Fixo::execucaoTerminada, this,
            [this](int s) { ui::executa(this, [this, s] { execucaoTerminada(s); }); });
    // The grid layout is saved when the dialog finishes, under the same window and grid that
    // preparaExibicao uses to restore it.
    connect(&janela, &QDialog::finished, this, [this] {
        ui::executa(this, [this] { ui_common::GravaLayoutGrid(&m_janela, cxGrid_Distribuicao); });
    });
}

QWidget* AbaNovasDistribuicoesTela::montaRecebidas()
{
    auto* p = new QWidget(PageControl_Distribuicao);
    p->setObjectName(an8("Tbs_Distribuicoes_Recebidas"));
    auto* v = new QVBoxLayout(p);
    auto* topo = new QHBoxLayout;
    Cb_Status = new QComboBox(p);
    Cb_Status->setObjectName(an8("Cb_Status"));
    // The position of a text is its status value: the index goes straight to LeDistribuicoesStatus
    // and is compared with DistribuicaoAguardando. Reordering the texts would filter by the wrong
    // status.
    Cb_Status->addItems({an8("Não cadastrada em pastas"), an8("Cadastrada em pastas"), an8("Ignorada"),
                         an8("Aguardando retorno ( Vigilo )")});
    Cb_Status->setCurrentIndex(0);
    Btn_Atualizar_Distr = new QToolButton(p);
    Btn_Atualizar_Distr->setObjectName(an8("Btn_Atualizar_Distr"));
    Btn_Atualizar_Distr->setText(an8("Atualizar"));
    Btn_Atualizar_Distr->setToolTip(an8("Atualizar"));
    topo->addWidget(new QLabel(an8("Status"), p));
    topo->addWidget(Cb_Status);
    topo->addWidget(Btn_Atualizar_Distr);
    topo->addStretch(1);
    v->addLayout(topo);
    // The columns must keep the order of the values that carrega puts in its row lists, since
    // those are matched by position and not by field name.
    cxGrid_Distribuicao = monitoring::criaGradeVigilo(p, "cxGrid_Distribuicao",
                                                      {{"id", "Id"},
                                                       {"nr_processo", "Processo"},
                                                       {"id_termopesquisa", "Termo pesquisado"},
                                                       {"todaspartes", "Partes"},
                                                       {"data_distribuicao", "Data distribuição"},
                                                       {"tribunal", "Tribunal"},
                                                       {"vara", "Vara"},
                                                       {"termo", "Assunto"},
                                                       {"tipo_ocorrencia", "Tipo ocorrência"},
                                                       {"cidade", "Cidade"},
                                                       {"uf", "UF"},
                                                       {"valor_ocorrencia", "Valor"},
                                                       {"data_recebimento", "Data recebimento"},
                                                       {"polo", "Polo"}});
    // The id stays in the model as the first value but is of no use to the reader.
    cxGrid_Distribuicao->setColumnVisible(cxGrid_Distribuicao->columnByField(an8("id")), false);
    cxGrid_Distribuicao->setMultiSelect(true);
    v->addWidget(cxGrid_Distribuicao, 1);
    // The activated signal comes from a user's choice and not from setCurrentIndex, so setting the
    // initial status above does not start a read.
    ui::conecta(Cb_Status, &QComboBox::activated, this, [this](int) { Btn_Atualizar_DistrClick(); });
    ui::conecta(Btn_Atualizar_Distr, &QToolButton::clicked, this, [this] { Btn_Atualizar_DistrClick(); });
    return p;
}

// Builds the defaults to apply to the folders, the import options and the action buttons. The
// buttons are members because habilitaAcoes and atualizaBotoes switch them later.
QWidget* AbaNovasDistribuicoesTela::montaRodape()
{
    auto* r = new QWidget(this);
    r->setObjectName(an8("p_rodape_distribuicao"));
    auto* h = new QHBoxLayout(r);
    h->setContentsMargins(0, 0, 0, 0);
    auto* aplicar = new QGroupBox(an8("Aplicar nas pastas"), r);
    aplicar->setObjectName(an8("Gb_Aplicar_Pastas"));
    auto* g = new QGridLayout(aplicar);
    // Adds one row with label, list and clear button, and returns the list. The choices are loaded
    // later by preparaExibicao.
    auto lista = [&](const char* nome, const char* rotulo, const char* limpar, int linha) {
        auto* c = new QComboBox(aplicar);
        c->setObjectName(QString::fromLatin1(nome));
        c->setMinimumWidth(180);
        auto* b = new QToolButton(aplicar);
        b->setObjectName(QString::fromLatin1(limpar));
        b->setText(an8("X"));
        b->setToolTip(an8("Limpar"));
        g->addWidget(new QLabel(QString::fromUtf8(rotulo), aplicar), linha, 0);
        g->addWidget(c, linha, 1);
        g->addWidget(b, linha, 2);
        // The list pointer is captured by value: the local variable is gone by the time the button
        // is clicked.
        ui::conecta(b, &QToolButton::clicked, this, [c] { c->setCurrentIndex(-1); });
        return c;
    };
    DBLookVigilo = lista("DBLookVigilo", "Regra do Vigilo", "SB_Limpar_Regra_Vigilo", 0);
    DBLookFase = lista("DBLookFase", "Fase do projeto / processo", "SB_Limpar_Fase", 1);
    DBLookTipoP = lista("DBLookTipoP", "Tipo do projeto / processo", "SB_Limpar_TipoP", 2);
    Chq_Processo_Digital = caixaNd(aplicar, "Chq_Processo_Digital", "Processo Digital");
    g->addWidget(Chq_Processo_Digital, 3, 1);
    h->addWidget(aplicar);
    auto* importacao = new QGroupBox(an8("Importação "), r);
    importacao->setObjectName(an8("Gb_Importacao_Distribuicao"));
    auto* vi = new QVBoxLayout(importacao);
    Chq_Ignorar_Vara = caixaNd(importacao, "Chq_Ignorar_Vara", "Ignorar associação da Vara");
    Chq_Ignorar_Tribunal = caixaNd(importacao, "Chq_Ignorar_Tribunal", "Ignorar associação do Tribunal");
    Chq_Associar_Rito = caixaNd(importacao, "Chq_Associar_Rito", "Associar classe natureza ao rito");
    Chq_Associar_ContaIdent = caixaNd(importacao, "Chq_Associar_ContaIdent", "Associar parte a conta identificadora");
    Btn_Importar_Distribuicao = botaoNd(importacao, "Btn_Importar_Distribuicao", "Importar Novas Distribuições");
    for (QWidget* w : std::initializer_list<QWidget*>{Chq_Ignorar_Vara, Chq_Ignorar_Tribunal, Chq_Associar_Rito,
                                                      Chq_Associar_ContaIdent, Btn_Importar_Distribuicao})
        vi->addWidget(w);
    h->addWidget(importacao);
    auto* acoes = new QVBoxLayout;
    Btn_Ignorar_Distribuicao = botaoNd(r, "Btn_Ignorar_Distribuicao", "Ignorar Distribuição");
    Btn_AlterarNovaDis = botaoNd(r, "Btn_AlterarNovaDis", "Alterar para nova distribuição");
    Btn_CadastrarProcessos = botaoNd(r, "Btn_CadastrarProcessos", "Enviar processo CNJ para consulta");
    Btn_Associar_Cliente = botaoNd(r, "Btn_Associar_Cliente", "Associar Cliente");
    Btn_Exportar_Distribuicao = botaoNd(r, "Btn_Exportar_Distribuicao", "Exportar registros");
    for (QWidget* w : std::initializer_list<QWidget*>{Btn_Ignorar_Distribuicao, Btn_AlterarNovaDis, Btn_CadastrarProcessos,
                                                      Btn_Associar_Cliente, Btn_Exportar_Distribuicao})
        acoes->addWidget(w);
    acoes->addStretch(1);
    h->addLayout(acoes);
    h->addStretch(1);
    ui::conecta(Btn_Importar_Distribuicao, &QPushButton::clicked, this, [this] { Btn_Importar_DistribuicaoClick(); });
    ui::conecta(Btn_Ignorar_Distribuicao, &QPushButton::clicked, this, [this] { Btn_Ignorar_DistribuicaoClick(); });
    ui::conecta(Btn_AlterarNovaDis, &QPushButton::clicked, this, [this] { Btn_AlterarNovaDisClick(); });
    ui::conecta(Btn_CadastrarProcessos, &QPushButton::clicked, this, [this] { Btn_CadastrarProcessosClick(); });
    ui::conecta(Btn_Associar_Cliente, &QPushButton::clicked, this, [this] { Btn_Associar_ClienteClick(); });
    ui::conecta(Btn_Exportar_Distribuicao, &QPushButton::clicked, this, [this] { Btn_Exportar_DistribuicaoClick(); });
    return r;
}

// Qt sends a show event whenever the tab becomes visible again, but the preparation must run once;
// repeating it would reset the chosen phase, type and rule.
void AbaNovasDistribuicoesTela::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (m_exibida) return;
    m_exibida = true;
    // The flag is already set at this point, so a preparation that fails is not tried again on the
    // next showing.
    ui::executa(this, [this] { preparaExibicao(); });
}

// First-time load: the three lists, the saved grid layout, the rows and the remembered boxes. The
// closing refresh leaves the grid showing the status chosen in Cb_Status.
void AbaNovasDistribuicoesTela::preparaExibicao()
{
    db::Database& db = core::database();
    carregaListaNd(DBLookFase, LeFasesProjeto(db));
    carregaListaNd(DBLookTipoP, LeTiposProjeto(db));
    carregaListaNd(DBLookVigilo, LeRegrasVigilo(db));
    ui_common::RestauraLayoutGrid(&m_janela, cxGrid_Distribuicao);
    // The first opening: the new rows not marked as existing.
    ExcluirDistribuicaoExiste(db);
    std::vector<DistribuicaoVigilo> novas;
    for (const DistribuicaoVigilo& d : LeDistribuicoesStatus(db, DistribuicaoNova))
        if (!d.importado && d.codigoComp != QLatin1String("IGNORADO")) novas.push_back(d);
    carrega(novas);
    // With nothing saved on this machine the rite association starts ticked and the identifier
    // account one unticked. Btn_Importar_DistribuicaoClick saves both.
    Chq_Associar_Rito->setChecked(leCaixaLocal("AssocNatureza", true));
    Chq_Associar_ContaIdent->setChecked(leCaixaLocal("AssocContaIdent", false));
    Btn_Atualizar_DistrClick();
}

// Replaces the rows in memory and in the grid together. Row n of the source model must remain
// m_linhas[n], because selecionados and focada rely on it. Pointers obtained from focada before
// this call are no longer valid.
void AbaNovasDistribuicoesTela::carrega(const std::vector<DistribuicaoVigilo>& linhas)
{
    m_linhas = linhas;
    QList<QStringList> t;
    for (const DistribuicaoVigilo& d : m_linhas)
        t << QStringList{QString::number(d.id), d.nrProcesso, d.idTermoPesquisa, d.todasPartes, textoData(d.dataDistribuicao),
                         d.tribunal, d.vara, d.termo, d.tipoOcorrencia, d.cidade, d.uf,
                         d.valor ? d.valor->toString(2) : QString(), textoData(d.dataRecebimento), d.polo};
    monitoring::modeloGradeVigilo(cxGrid_Distribuicao)->carrega(t);
    // The first row is focused, so the row-dependent buttons have something to go by right after a
    // load.
    if (!m_linhas.empty()) monitoring::posicionaLinhaGrade(cxGrid_Distribuicao, 0);
    if (QItemSelectionModel* sel = cxGrid_Distribuicao->view()->selectionModel()) {
        // This runs on every load, so the earlier connection is dropped first; otherwise
        // atualizaBotoes would run once more per focus change after each refresh.
        disconnect(sel, nullptr, this, nullptr);
        connect(sel, &QItemSelectionModel::currentChanged, this, [this] { atualizaBotoes(); });
    }
    // Called directly as well, because the focus was moved before the connection was made and an
    // empty list may report no change at all.
    atualizaBotoes();
}

// Runs ExcluirDistribuicaoExiste before reading, so the grid reflects its result. A combo box
// without a choice has index -1 and is read as status 0.
void AbaNovasDistribuicoesTela::Btn_Atualizar_DistrClick()
{
    db::Database& db = core::database();
    ExcluirDistribuicaoExiste(db);
    carrega(LeDistribuicoesStatus(db, std::max(0, Cb_Status->currentIndex())));
}

// Collects the ids of the selected rows. The selection is made of cells, so three selected cells
// of one row must count once, which the set ensures. An empty list means nothing is selected.
QList<int> AbaNovasDistribuicoesTela::selecionados() const
{
    QSet<int> linhas;
    if (QItemSelectionModel* sel = cxGrid_Distribuicao->view()->selectionModel())
        for (const QModelIndex& i : sel->selectedIndexes()) {
            // A sorted or filtered view has its own row numbers; m_linhas follows the source
            // model. If view row 0 shows source row 5, the id must come from m_linhas[5].
            const QModelIndex fonte = cxGrid_Distribuicao->gridModel()->sourceIndex(i);
            if (fonte.isValid()) linhas.insert(fonte.row());
        }
    QList<int> ids;
    for (int l : linhas)
        if (l >= 0 && l < int(m_linhas.size())) ids << m_linhas[size_t(l)].id;
    // A QSet has no fixed order, so sorting gives the callers the same sequence for the same
    // selection.
    std::sort(ids.begin(), ids.end());
    return ids;
}

// Gives the focused row, which may differ from the selected ones, or null when there is none. The
// pointer refers into m_linhas and lasts until the next carrega.
const DistribuicaoVigilo* AbaNovasDistribuicoesTela::focada() const
{
    const int l = monitoring::linhaAtualGrade(cxGrid_Distribuicao);
    return l >= 0 && l < int(m_linhas.size()) ? &m_linhas[size_t(l)] : nullptr;
}

// The two buttons follow the focused row: restoring needs an ignored one, ignoring a new one. With
// no row focused both are off.
void AbaNovasDistribuicoesTela::atualizaBotoes()
{
    const DistribuicaoVigilo* d = focada();
    Btn_AlterarNovaDis->setEnabled(d && d->status == DistribuicaoIgnorada);
    Btn_Ignorar_Distribuicao->setEnabled(!m_bloqueada && d && d->status == DistribuicaoNova);
}

// Locks or frees the actions around an import. m_bloqueada is kept because moving the focus calls
// atualizaBotoes, which would otherwise turn the ignore button back on during the run.
void AbaNovasDistribuicoesTela::habilitaAcoes(bool sim)
{
    m_bloqueada = !sim;
    Btn_Importar_Distribuicao->setEnabled(sim);
    Btn_Associar_Cliente->setEnabled(sim);
    Btn_CadastrarProcessos->setEnabled(sim);
    Btn_Ignorar_Distribuicao->setEnabled(sim);
    // Freeing the actions enables the ignore button without looking at the row; this call then
    // corrects it for the focused one.
    if (sim) atualizaBotoes();
}

void AbaNovasDistribuicoesTela::Btn_Importar_DistribuicaoClick()
{
    // The field rules of this mode: the court and the division by their
    // boxes, the nature and the identifier account by the association boxes.
    m_janela.setProperty("IgnorarAssociacaoTribunal", Chq_Ignorar_Tribunal->isChecked());
    m_janela.setProperty("IgnorarAssociacaoVara", Chq_Ignorar_Vara->isChecked());
    m_janela.setProperty("AssociarRito", Chq_Associar_Rito->isChecked());
    m_janela.setProperty("AssociarContaIdent", Chq_Associar_ContaIdent->isChecked());
    m_janela.CarregaConfigCamposImportacao();
    if (Cb_Status->currentIndex() == DistribuicaoAguardando) {
        ui::warning(an8("Não é possível importar registros que estão aguardando retorno !"));
        return;
    }
    // The waiting message stays open from here, so each way out below has to close it, and closes
    // it before showing a warning or an error.
    ui::MostraMensagem(an8("AGUARDE, ANALISANDO INFORMAÇÕES......"));
    const QList<int> ids = selecionados();
    if (ids.isEmpty()) {
        ui::FechaMensagem(an8("Fechando......"));
        ui::warning(an8("Nenhum registro selecionado !"));
        return;
    }
    // The association boxes are remembered once there is something to import, in the "-1" and "0"
    // form that leCaixaLocal expects. The two boxes for ignoring court and division are not saved.
    core::GravaConfigLocal(an8(kSecaoDistribuicao), an8("AssocNatureza"), Chq_Associar_Rito->isChecked() ? an8("-1") : an8("0"));
    core::GravaConfigLocal(an8(kSecaoDistribuicao), an8("AssocContaIdent"),
                           Chq_Associar_ContaIdent->isChecked() ? an8("-1") : an8("0"));
    m_janela.logDistribuicao()->clear();
    // Locked before the sheet is generated, so a second import cannot be started from these
    // buttons while this one is being prepared.
    habilitaAcoes(false);
    const QString caminho = CaminhoPlanilhaDistribuicao();
    try {
        // The footer choices apply to the whole sheet, not to single rows. Lists without a choice
        // contribute an empty code.
        OpcoesPlanilhaDistribuicao o;
        o.ardeq = PerfilEntradaHojeContaParte(shell::perfilAtual().Codigo);
        o.ignoraTribunal = Chq_Ignorar_Tribunal->isChecked();
        o.ignoraVara = Chq_Ignorar_Vara->isChecked();
        o.processoDigital = Chq_Processo_Digital->isChecked();
        o.tipoProjeto = codigoEscolhido(DBLookTipoP);
        o.faseProjeto = codigoEscolhido(DBLookFase);
        o.codRegra = codigoEscolhido(DBLookVigilo);
        // The rows are read again from the database by id instead of being taken from the grid's
        // copy.
        GeraPlanilhaDistribuicao(caminho, LeDistribuicoes(core::database(), ids), o);
        m_janela.defineCaminhoPlanilha(QDir::toNativeSeparators(caminho));
    } catch (const std::exception&) {
        // Nothing has started yet, so no execucaoTerminada will come to free the buttons; it has
        // to be done here.
        habilitaAcoes(true);
        ui::FechaMensagem(an8("Fechando..."));
        ui::error(an8("Erro ao gerar informação da distribuição !"));
        return;
    }
    if (!m_janela.AbrePlanilhaImportacao(caminho)) {
        ui::FechaMensagem();
        return;
    }
    ui::FechaMensagem(an8("Fechando..."));
    // Reset before the start so that the check after the click can tell a run that did not begin
    // from one that has already ended with another status.
    m_janela.statusExecucao().store(StatusOcioso);
    m_janela.Btn_ImportacaoClick();
    // Started nothing (a question declined, the layout refused): usable again.
    if (!m_janela.emExecucao() && m_janela.statusExecucao().load() == StatusOcioso) habilitaAcoes(true);
}

// Brings the log forward whatever the result. Just a successful run goes on to reload the rows,
// which may have changed status through the import.
void AbaNovasDistribuicoesTela::execucaoTerminada(int status)
{
    PageControl_Distribuicao->setCurrentWidget(Tbs_Log_Distribuicao);
    if (status != StatusSucesso) return;
    // The reload comes first, so that habilitaAcoes sets the row-dependent buttons from the new
    // focused row.
    Btn_Atualizar_DistrClick();
    habilitaAcoes(true);
}

// Works on the whole selection, although the button is enabled by the focused row alone. The
// user's code is passed along with the ids, and an empty selection ends without a message.
void AbaNovasDistribuicoesTela::Btn_Ignorar_DistribuicaoClick()
{
    if (!ui::confirm(an8("Deseja realmente ignorar as distribuições selecionadas ?"), an8("** ATENÇÃO **"), ui::PromptKind::Warning))
        return;
    const QList<int> ids = selecionados();
    if (ids.isEmpty()) return;
    IgnoraDistribuicoes(core::database(), ids, core::session().userCode);
    Btn_Atualizar_DistrClick();
}

// Unlike ignoring, this changes a single distribution: the focused one, identified by its key
// instead of its id. The status is checked again here and not left to the button state.
void AbaNovasDistribuicoesTela::Btn_AlterarNovaDisClick()
{
    const DistribuicaoVigilo* d = focada();
    if (!d || d->status != DistribuicaoIgnorada) return;
    // The key is copied before the question, since the dialog runs its own event loop and a reload
    // meanwhile would leave the pointer dangling.
    const QString chave = d->chave;
    if (!ui::confirm(an8("Deseja alterar a distribuição selecionada para \"Nova distribuição\" ? "), an8("Distribuição"),
                     ui::PromptKind::Warning))
        return;
    VoltaNovaDistribuicao(core::database(), chave);
    Btn_Atualizar_DistrClick();
}

// Assigns one client to the whole selection. The waiting status is refused before anything is
// asked, and the selection is read after the user agrees.
void AbaNovasDistribuicoesTela::Btn_Associar_ClienteClick()
{
    if (Cb_Status->currentIndex() == DistribuicaoAguardando) {
        ui::warning(an8("Não é possível associar registros que estão aguardando retorno !"));
        return;
    }
    if (!ui::confirm(an8("Deseja associar o(s) registro(s) selecionado(s) em um cliente ?"), an8("Associar"))) return;
    const QList<int> ids = selecionados();
    if (ids.isEmpty()) {
        ui::FechaMensagem(an8("Fechando......"));
        ui::warning(an8("Nenhum registro selecionado !"));
        return;
    }
    const QString cliente = ui_common::escolheCodigo(an8("Iniciacli"), QString());
    // An empty code skips the lookup and ends in the same warning as a code without a description,
    // so no row is assigned to a client whose name is blank.
    const QString nome = cliente.isEmpty() ? QString() : core::BuscaDescricao(cliente, 0);
    if (nome.trimmed().isEmpty()) {
        ui::warning(an8("Não identificado o nome do cliente !"));
        return;
    }
    AssociaClienteDistribuicoes(core::database(), ids, cliente, nome);
    Btn_Atualizar_DistrClick();
}

void AbaNovasDistribuicoesTela::Btn_Exportar_DistribuicaoClick() { ui_common::ExportaCxGrid(cxGrid_Distribuicao); }

// Switches to the consultation page and hides the other two, so the way back is through aoVoltar.
// The footer is hidden too, because its buttons act on the grid that is out of sight.
void AbaNovasDistribuicoesTela::Btn_CadastrarProcessosClick()
{
    m_capa->abre();
    PageControl_Distribuicao->setTabVisible(0, false);
    PageControl_Distribuicao->setTabVisible(1, false);
    PageControl_Distribuicao->setTabVisible(2, true);
    PageControl_Distribuicao->setCurrentWidget(m_capa);
    p_rodape_distribuicao->setVisible(false);
}

// Undoes the switch above. The received page is shown and made current before the consultation
// page is hidden, so the tab widget is not left without a visible page. The rows are not read
// again.
void AbaNovasDistribuicoesTela::voltaDistribuicoes()
{
    PageControl_Distribuicao->setTabVisible(0, true);
    PageControl_Distribuicao->setTabVisible(1, true);
    PageControl_Distribuicao->setCurrentWidget(Tbs_Distribuicoes_Recebidas);
    PageControl_Distribuicao->setTabVisible(2, false);
    p_rodape_distribuicao->setVisible(true);
}

// Registers the function that creates this tab for an import window. The returned pointer can be
// dropped because the tab is a child of the page, and Qt deletes it with its parent.
void instalaAbaNovasDistribuicoes()
{
    registraAbaNovasDistribuicoes(
        [](TFrm_Importacao_Planilha_Fixo& janela, QWidget* pagina) { new AbaNovasDistribuicoesTela(janela, pagina); });
}

} // namespace lavrix::case_intake
