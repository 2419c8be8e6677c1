/*
 * Builds the agenda's filter panel and turns its controls into a FiltroAgenda; the search itself
 * is left to whoever receives the signals. The constructor creates the controls, configura and
 * ajustaInstalacao adapt them to the mode and the installation, and carregaListas fills the
 * selection lists. After that, preencheFiltro reads the state of the controls whenever a filter is
 * wanted. The calendar and its period choices write into the deadline dates, and the status marks
 * pass through a rule that settles which may stand together. Several presets set groups of
 * controls for particular ways of opening the screen.
 */
#include "agenda/screens/painelpesquisaagenda.h"

#include "agenda/data/consultasagenda.h"
#include "agenda/data/tdm_agenda.h"
#include "agenda/rules/listagemagenda.h"
#include "agenda/screens/controlesagenda.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/grids/gridtexts.h"
#include "ui_common/listarestrita.h"
#include "ui_common/seletores.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace lavrix::agenda {

namespace {

using ::lavrix::text::s;
using namespace controles;

// Indexed by the month number less one, so the order is fixed: month 3 reads entry 2, Março.
const char* const kMesesDoAno[] = {"Janeiro", "Fevereiro", "Março", "Abril", "Maio", "Junho",
                                   "Julho", "Agosto", "Setembro", "Outubro", "Novembro", "Dezembro"};

// The date 1000 of the stored date-times: the start of the "checa" range.
const QDate kInicioDaChecagem(1902, 9, 26);

} // namespace

// Object names matter beyond identification: configura, fixaCliente and habilitaSubStatusPrazo
// find some controls by name through findChild. Renaming one here means changing the lookup as
// well.
PainelPesquisaAgenda::PainelPesquisaAgenda(QWidget* parent)
    : QWidget(parent)
{
    auto* lp = new QVBoxLayout(this);
    auto* painel = new QWidget;
    painel->setObjectName(s("PanelFiltros"));
    auto* grade = new QGridLayout(painel);
    grade->setContentsMargins(2, 2, 2, 2);

    // Left column: the main filters.
    auto* principal = new QGroupBox;
    principal->setObjectName(s("GroupPrincipal"));
    auto* form = new QFormLayout(principal);
    form->setLabelAlignment(Qt::AlignRight);
    m_cliente = edit(s("proc"));
    auto* btnCliente = new QToolButton;
    btnCliente->setObjectName(s("SpeedButton1"));
    btnCliente->setText(s("..."));
    ui::conecta(btnCliente, &QToolButton::clicked, this, [this] { procuraCliente(); });
    form->addRow(s("Cliente"), linha({m_cliente, btnCliente}));
    m_contaIdent = edit(s("edPesqContaIdent"));
    auto* btnConta = new QToolButton;
    btnConta->setObjectName(s("btnPesqContaIdent"));
    btnConta->setText(s("..."));
    btnConta->setToolTip(s("Procura conta / ident. cliente"));
    ui::conecta(btnConta, &QToolButton::clicked, this, [this] { procuraConta(); });
    form->addRow(s("Conta / ident. cliente"), linha({m_contaIdent, btnConta}));
    m_pasta = edit(s("Edit4"));
    auto* btnPasta = new QPushButton(s("Procura Pasta"));
    btnPasta->setObjectName(s("btnProcuraPasta"));
    ui::conecta(btnPasta, &QPushButton::clicked, this, [this] { procuraPasta(); });
    form->addRow(s("Pasta"), linha({m_pasta, btnPasta}));
    m_descricao = edit(s("Editraz"));
    form->addRow(s("Descrição que contenha"), m_descricao);
    m_processoDigital = caixa(s("Chq_Processo_Dig"), s("Processo Digital"));
    form->addRow(QString(), m_processoDigital);
    m_movNumero = edit(s("Edit1"));
    // The upper limit is the largest 32-bit signed integer, so a number beyond it cannot be
    // accepted as valid input. preencheFiltro still passes both number fields on as text.
    m_movNumero->setValidator(new QIntValidator(0, 2147483647, m_movNumero));
    m_agNumero = edit(s("Edit2"));
    m_agNumero->setValidator(new QIntValidator(0, 2147483647, m_agNumero));
    auto* lblAg = new QLabel(s("Ag. Nº/OS Nº"));
    form->addRow(s("Mov. Número"), linha({m_movNumero, lblAg, m_agNumero}));
    m_tipo = grupoRadios(s("rbtipo"), s("Tipo "), {s("Prazos"), s("Provid."), s("Todos")}, 2, true);
    form->addRow(m_tipo);
    m_prazoPara = listaRestrita(s("DBLookupComboBox2"));
    // An index of -1 means that nothing is selected. The lists have no blank entry of their own to
    // go back to, so each gets a small button that sets this index.
    form->addRow(s("Prazo Para"), linha({m_prazoPara, limpador(this, s("btnLimpaPrazoPara"), [this] {
                                             m_prazoPara->setCurrentIndex(-1);
                                         })}));
    m_tambemCopiados = caixa(s("CHCCsearch"), s("Também em Adv. Copiados."));
    m_tambemInseridoPor = caixa(s("Chq_Inserido_Por"), s("Também em Inserido Por"));
    m_somenteBackOffice = caixa(s("chbBackOffice"), s("Back Office"));
    form->addRow(QString(), linha({m_tambemCopiados, m_tambemInseridoPor, m_somenteBackOffice}));
    m_listarAdvSetor = caixa(s("chkListarAdvSetor"), s("Listar Adv. Setor Custo da Pasta"));
    m_listarAdvUnidade = caixa(s("chkListarAdvUnidade"), s("Listar Adv. Unidade da Pasta"));
    form->addRow(QString(), linha({m_listarAdvSetor, m_listarAdvUnidade}));
    grade->addWidget(principal, 0, 0);

    // Middle column: calendar and date ranges.
    auto* datas = new QWidget;
    auto* ld = new QVBoxLayout(datas);
    ld->setContentsMargins(0, 0, 0, 0);
    auto* btnAnterior = new QToolButton;
    btnAnterior->setObjectName(s("btnMesAnterior"));
    btnAnterior->setText(s("<"));
    auto* btnProximo = new QToolButton;
    btnProximo->setObjectName(s("btnMesProximo"));
    btnProximo->setText(s(">"));
    m_legendaMes = new QLabel;
    m_legendaMes->setObjectName(s("lblMes"));
    m_legendaMes->setAlignment(Qt::AlignCenter);
    ld->addWidget(linha({btnAnterior, m_legendaMes, btnProximo}));
    // The calendar's own navigation bar is hidden, so the two buttons and the caption above
    // replace it and have to be kept in step with the page shown.
    m_calendario = new QCalendarWidget;
    m_calendario->setObjectName(s("MonthCalendar1"));
    m_calendario->setNavigationBarVisible(false);
    m_calendario->setGridVisible(true);
    m_calendario->setMaximumHeight(170);
    ld->addWidget(m_calendario);
    // Turning the page changes the month shown but not the selected date. The deadline range
    // therefore stays as it was until a day is picked, and only the caption needs renewing.
    ui::conecta(btnAnterior, &QToolButton::clicked, this, [this] {
        m_calendario->showPreviousMonth();
        atualizaLegendaMes();
    });
    ui::conecta(btnProximo, &QToolButton::clicked, this, [this] {
        m_calendario->showNextMonth();
        atualizaLegendaMes();
    });
    // Qt emits this for selections made in code too, so setting a different date from configura
    // also recalculates the range.
    ui::conecta(m_calendario, &QCalendarWidget::selectionChanged, this, [this] { aplicaCalendario(); });
    // The order of these labels is bound to the Calendario enumeration, because aplicaCalendario
    // converts the marked index straight into it. Inserting or moving a choice needs the same
    // change in the enumeration.
    m_periodoCalendario = grupoRadios(s("GBTipoCalendario"), s("Buscar do Calendário"),
                                   {s("Dia"), s("7 dias"), s("Semana"), s("15 dias"), s("30 Dias"), s("Mês"), s("Ano"),
                                    s("Manual"), s("Atrasados")},
                                   0);
    // clicked comes from user action and not from setChecked, so a period marked by code does not
    // overwrite dates that the code sets itself.
    for (QRadioButton* r : m_periodoCalendario->findChildren<QRadioButton*>())
        ui::conecta(r, &QRadioButton::clicked, this, [this] { aplicaCalendario(); });
    m_avisadosNoPeriodo = caixa(s("chkBoxPrazosAvisados"), s("Exibir os prazos a serem avisados no período"));
    m_avisadosNoPeriodo->setChecked(true);
    m_grupoDatas = new QGroupBox(s("Data"));
    m_grupoDatas->setObjectName(s("GroupData"));
    auto* lg = new QHBoxLayout(m_grupoDatas);
    m_usaDatas = caixa(s("Udata"), s("Usar datas"));
    m_usaDatas->setChecked(true);
    m_prazoDe = campoData(s("mkeDtPrazo"));
    m_prazoAte = campoData(s("mkeDtPrazoF"));
    lg->addWidget(m_usaDatas);
    lg->addWidget(new QLabel(s("de")));
    lg->addWidget(m_prazoDe);
    lg->addWidget(new QLabel(s("até")));
    lg->addWidget(m_prazoAte);
    auto* calendario = new QWidget;
    auto* lc = new QHBoxLayout(calendario);
    lc->setContentsMargins(0, 0, 0, 0);
    lc->addWidget(m_periodoCalendario);
    auto* direita = new QWidget;
    auto* ldir = new QVBoxLayout(direita);
    ldir->setContentsMargins(0, 0, 0, 0);
    ldir->addWidget(m_avisadosNoPeriodo);
    ldir->addWidget(m_grupoDatas);
    m_pesquisaHistorico = caixa(s("Chq_PesqHistorico"), s("Pesquisar no histórico"));
    ldir->addWidget(m_pesquisaHistorico);
    ldir->addStretch();
    lc->addWidget(direita);
    ld->addWidget(calendario);
    auto* faixas = new QWidget;
    auto* lf = new QGridLayout(faixas);
    lf->setContentsMargins(0, 0, 0, 0);
    int linhaFaixa = 0;
    // Builds one row of the date ranges and stores its controls in the given Faixa. The names are
    // derived from the box's name: chbDtMov gives chbDtMovDe, chbDtMovAte and chbDtMovLbl. The row
    // counter is captured by reference, so each call lands one row lower.
    auto faixa = [&](const QString& nome, const QString& texto, Faixa& f, QWidget* extra = nullptr) {
        f.caixa = caixa(nome, texto);
        f.de = campoData(nome + s("De"));
        f.ate = campoData(nome + s("Ate"));
        lf->addWidget(f.caixa, linhaFaixa, 0);
        lf->addWidget(f.de, linhaFaixa, 1);
        auto* ate = new QLabel(s("até"));
        ate->setObjectName(nome + s("Lbl"));
        lf->addWidget(ate, linhaFaixa, 2);
        lf->addWidget(f.ate, linhaFaixa, 3);
        if (extra) lf->addWidget(extra, linhaFaixa, 4);
        ++linhaFaixa;
    };
    // Created before its range because faixa places the extra widget at the end of the same row.
    auto* btnAjudaMov = new QToolButton;
    btnAjudaMov->setObjectName(s("btnAjudaDtMov"));
    btnAjudaMov->setText(s("?"));
    ui::conecta(btnAjudaMov, &QToolButton::clicked, this, [] {
        ui::information(s("Atenção! \rPara prazos automáticos gerados a partir de movimentações, cuja data seja baseada na \r"
                          "data da movimentação, a data de inserção do prazo será igual à data da movimentação."));
    });
    faixa(s("chbDtMov"), s("Usar datas de inserção de prazo"), m_insercao, btnAjudaMov);
    faixa(s("chbPrazoFatal"), s("Prazo Fatal"), m_prazoFatal);
    faixa(s("chbDtDeleg"), s("Usar datas de delegação de prazo"), m_delegacao);
    faixa(s("chbDtFech"), s("Usar datas de cumpri(fecham) de prazo"), m_fechamento);
    faixa(s("chbDtBackOffice"), s("Usar data de fluxo de Providência"), m_fluxo);
    m_tipoDataFluxo = new QComboBox;
    m_tipoDataFluxo->setObjectName(s("cmbTipoDataBackOffice"));
    m_tipoDataFluxo->addItems({s("Data Criação"), s("Aceite/Recusa BackOffice"), s("Data Delegação"),
                                     s("Aceite/Recusa Correspondente"), s("Data Cumpri(Corresp)"), s("Data Confirmação")});
    // Qt selects the first item when items are added to an empty combo box. Resetting to -1 keeps
    // the panel from starting with a choice nobody made.
    m_tipoDataFluxo->setCurrentIndex(-1);
    // After the five ranges the counter stands at 5, so this box takes the row right below the
    // flow dates that it qualifies, spanning the three columns of dates.
    lf->addWidget(m_tipoDataFluxo, linhaFaixa, 1, 1, 3);
    ld->addWidget(faixas);
    grade->addWidget(datas, 0, 1);

    // Right column: order, hearing kind, grid switches.
    auto* opcoes = new QWidget;
    auto* lo = new QVBoxLayout(opcoes);
    lo->setContentsMargins(0, 0, 0, 0);
    m_ordem = grupoRadios(s("rgOrdem"), s("Ordenação"), {s("Data do prazo"), s("Tribunal + Comarca + Vara")}, 0);
    lo->addWidget(m_ordem);
    m_tipoAudiencia = grupoRadios(s("rdgTipoAudiencia"), s(" Tipo de Audiência "), {s("Todos"), s("Presencial"), s("Virtual")}, 0);
    lo->addWidget(m_tipoAudiencia);
    m_gradeSimplificada = caixa(s("Chq_Pesquisa_Rapida"), s("Grid simplificado"));
    auto* ajudaRapida = new QToolButton;
    ajudaRapida->setObjectName(s("btnAjudaGridSimplificado"));
    ajudaRapida->setText(s("?"));
    ui::conecta(ajudaRapida, &QToolButton::clicked, this, [] {
        ui::information(ui_common::avisoGridSimplificado());
    });
    lo->addWidget(linha({m_gradeSimplificada, ajudaRapida}));
    m_forcaAtualizacao = caixa(s("CbForcarAtualiacaoGrid"), s("Forçar atualização no Grid"));
    auto* ajudaForcar = new QToolButton;
    ajudaForcar->setObjectName(s("btnAjudaForcarAtualizacao"));
    ajudaForcar->setText(s("?"));
    ui::conecta(ajudaForcar, &QToolButton::clicked, this, [] {
        ui::information(s("Ao ativar esta opção, a pesquisa será realizada de forma mais lenta, em qualquer alteração será "
                          "realizado \ruma nova consulta no banco de dados, para que os dados sejam atualizados no grid em tempo real."));
    });
    lo->addWidget(linha({m_forcaAtualizacao, ajudaForcar}));
    lo->addStretch();
    grade->addWidget(opcoes, 0, 2);

    // Tabs "+ Agenda" and "+ Pasta".
    auto* mais = new QTabWidget;
    mais->setObjectName(s("PageControl2"));
    auto* agenda = new QWidget;
    agenda->setObjectName(s("TabMaisAgenda"));
    auto* fa = new QFormLayout(agenda);
    m_rotuloInseridoPor = new QLabel(s("Inserido Por"));
    m_inseridoPor = listaRestrita(s("DBLookupComboBox3"));
    fa->addRow(m_rotuloInseridoPor, linha({m_inseridoPor, limpador(this, s("btnLimpaInseridoPor"), [this] {
                                          m_inseridoPor->setCurrentIndex(-1);
                                      })}));
    m_advogadoSolicitante = listaRestrita(s("edbPesqAdvSol"));
    fa->addRow(s("Advogado Solicitante (O.S.)"), linha({m_advogadoSolicitante, limpador(this, s("btnLimpaAdvSol"), [this] {
                                                            m_advogadoSolicitante->setCurrentIndex(-1);
                                                        })}));
    m_status = new QListWidget;
    m_status->setObjectName(s("ChqStatus"));
    for (const char* t : {"Ativos", "Inativos", "A Confirmar", "Todos"}) {
        auto* item = new QListWidgetItem(s(t), m_status);
        // Leaving out the selectable flag means that a row can be ticked but not highlighted, so
        // the ticks are the only state the list shows.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    m_status->item(0)->setCheckState(Qt::Checked);
    m_status->setMaximumHeight(80);
    // Connected only after the initial marks are in place; otherwise each of them would run
    // marcaStatus while the list was still being filled.
    ui::conecta(m_status, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        marcaStatus(m_status->row(item), item->checkState() == Qt::Checked);
    });
    fa->addRow(s("Status do Prazo"), m_status);
    m_subStatusPrazo = lookup(s("DBLookupSubStatusPrazo"));
    fa->addRow(s("Sub Status Prazo"), linha({m_subStatusPrazo, limpador(this, s("btnLimpaSubStatusPrazo"), [this] {
                                                 m_subStatusPrazo->setCurrentIndex(-1);
                                             })}));
    m_statusWorkflow = lookup(s("dblStatusWorkflow"));
    fa->addRow(s("Status Workflow"), linha({m_statusWorkflow, limpador(this, s("btnLimpaWorkflow"), [this] {
                                                m_statusWorkflow->setCurrentIndex(-1);
                                            })}));
    m_statusDiligencia = new QComboBox;
    m_statusDiligencia->setObjectName(s("cmbStatusDiligencia"));
    m_statusDiligencia->addItems({s("Aceita"), s("Recusada"), s("Ambas")});
    // As with the flow date kind, -1 undoes the automatic choice of the first item. preencheFiltro
    // passes this index on unchanged, so -1 reaches the filter as no choice.
    m_statusDiligencia->setCurrentIndex(-1);
    fa->addRow(s("Status da Diligência"), linha({m_statusDiligencia, limpador(this, s("btnLimpaStatusDiligencia"), [this] {
                                                     m_statusDiligencia->setCurrentIndex(-1);
                                                 })}));
    m_subStatusProvidencia = lookup(s("edbPesqSubStatus"));
    // Kept as a member because a label made by the form from plain text could not be hidden
    // together with its field in configura.
    m_rotuloSubStatus = new QLabel(s("Sub Status Providência"));
    fa->addRow(m_rotuloSubStatus, linha({m_subStatusProvidencia, limpador(this, s("btnLimpaSubStatus"), [this] {
                                                       m_subStatusProvidencia->setCurrentIndex(-1);
                                                   })}));
    m_naoLidos = caixa(s("chbNaoLidos"), s("Somente não lidos"));
    fa->addRow(QString(), m_naoLidos);
    m_usuarioHistorico = edit(s("Le_usuario_historico"));
    fa->addRow(s("Usuário histórico"), m_usuarioHistorico);
    m_observacao = edit(s("MmObservacao"));
    fa->addRow(s("Observação que contenha ou texto do histórico"), m_observacao);
    mais->addTab(agenda, s("+ Agenda"));

    auto* pasta = new QWidget;
    pasta->setObjectName(s("TabMaisPasta"));
    auto* fp = new QFormLayout(pasta);
    m_tribunal = lookup(s("DBLookupComboBox9"));
    fp->addRow(s("Tribunal"), linha({m_tribunal, limpador(this, s("btnLimpaTribunal"), [this] {
                                         m_tribunal->setCurrentIndex(-1);
                                     })}));
    m_cidade = edit(s("Edit3"));
    m_uf = edit(s("Edit5"));
    m_uf->setMaxLength(2);
    m_uf->setMaximumWidth(50);
    fp->addRow(s("Cidade"), linha({m_cidade, new QLabel(s("UF")), m_uf}));
    m_unidade = lookup(s("DblUnidade"));
    fp->addRow(s("Unidade"), linha({m_unidade, limpador(this, s("btnLimpaUnidade"), [this] { m_unidade->setCurrentIndex(-1); })}));
    m_movimentacao = lookup(s("DBLookupComboBox4"));
    auto* btnMov = new QPushButton(s("Procura Movimentação"));
    btnMov->setObjectName(s("btnProcuraMovimentacao"));
    ui::conecta(btnMov, &QPushButton::clicked, this, [this] { procuraMovimentacao(); });
    // Clearing here needs more than an index of -1: a list taken from the picker also disables and
    // greys the box, and limpaMovimentacao undoes all of that.
    fp->addRow(s("Movimentação"),
               linha({m_movimentacao, limpador(this, s("btnLimpaMovimentacao"), [this] { limpaMovimentacao(); }), btnMov}));
    m_numeroProcesso = edit(s("edtNumeroProcesso"));
    fp->addRow(s("Número do Processo"), m_numeroProcesso);
    m_outraParte = edit(s("Edit6"));
    fp->addRow(s("Outra Parte"), m_outraParte);
    m_grupoEconomico = lookup(s("dblPesqGrEconomico"));
    fp->addRow(s("Grupo Econômico"), linha({m_grupoEconomico, limpador(this, s("btnLimpaGrEconomico"), [this] {
                                                m_grupoEconomico->setCurrentIndex(-1);
                                            })}));
    m_grupoFinanceiro = lookup(s("edPesqGrFinanceiro"));
    fp->addRow(s("Grupo Financeiro"), linha({m_grupoFinanceiro, limpador(this, s("btnLimpaGrFinanceiro"), [this] {
                                                 m_grupoFinanceiro->setCurrentIndex(-1);
                                             })}));
    m_setor = edit(s("Edt_SetorPesquisa"));
    auto* btnSetor = new QToolButton;
    btnSetor->setObjectName(s("btnProcuraSetor"));
    btnSetor->setText(s("..."));
    ui::conecta(btnSetor, &QToolButton::clicked, this, [this] { procuraSetor(); });
    fp->addRow(s("Setor de custo"), linha({m_setor, btnSetor}));
    m_statusCliente = lookup(s("cmbStatusCliente"));
    fp->addRow(s("Status do Cliente"), linha({m_statusCliente, limpador(this, s("btnLimpaStatusCliente"), [this] {
                                                  m_statusCliente->setCurrentIndex(-1);
                                              })}));
    m_processoEstrategico = caixa(s("Chq_Processo_Estrategico"), s("Processo Estratégico"));
    fp->addRow(QString(), m_processoEstrategico);
    mais->addTab(pasta, s("+ Pasta"));
    grade->addWidget(mais, 1, 0, 1, 3);
    lp->addWidget(painel);

    // Buttons under the panel.
    auto* botoes = new QHBoxLayout;
    auto* btnProcurar = new QPushButton(s("&Procurar"));
    btnProcurar->setObjectName(s("btnProcurar"));
    btnProcurar->setDefault(true);
    auto* btnLimpar = new QPushButton(s("&Limpar"));
    btnLimpar->setObjectName(s("btnLimpar"));
    auto* btnSalvar = new QPushButton(s("Salvar \\ Excluir pesquisa"));
    btnSalvar->setObjectName(s("btnSalvarPesquisa"));
    auto* menu = new QMenu(btnSalvar);
    QAction* salvar = menu->addAction(s("Salvar Pesquisa"));
    salvar->setObjectName(s("SalvarPesquisa1"));
    QAction* excluir = menu->addAction(s("Excluir Pesquisa"));
    excluir->setObjectName(s("ExcluirPesquisa1"));
    btnSalvar->setMenu(menu);
    // The search and the saved search run in the screen (its handlers).
    connect(btnProcurar, &QPushButton::clicked, this, &PainelPesquisaAgenda::procurar);
    // Clearing is announced rather than done here, so limpa runs only if the receiver calls it.
    connect(btnLimpar, &QPushButton::clicked, this, &PainelPesquisaAgenda::limpar);
    connect(salvar, &QAction::triggered, this, &PainelPesquisaAgenda::salvarPesquisa);
    connect(excluir, &QAction::triggered, this, &PainelPesquisaAgenda::excluirPesquisa);
    botoes->addStretch();
    botoes->addWidget(btnProcurar);
    botoes->addWidget(btnLimpar);
    botoes->addWidget(btnSalvar);
    lp->addLayout(botoes);
    lp->addStretch();
}

// Sets the panel up for its mode. m_backOffice is kept because preencheFiltro needs it later to
// decide which filters to fill in.
void PainelPesquisaAgenda::configura(bool backOffice, bool listarAdvSetorUnidade)
{
    m_backOffice = backOffice;
    for (QCheckBox* c : {m_listarAdvSetor, m_listarAdvUnidade}) {
        c->setVisible(listarAdvSetorUnidade);
        // The mark follows the visibility, so hidden boxes are also unmarked and listarAdvSetor
        // and listarAdvUnidade answer false for them.
        c->setChecked(listarAdvSetorUnidade);
    }
    m_somenteBackOffice->setVisible(backOffice);
    m_advogadoSolicitante->setEnabled(backOffice);
    // The parent is the row that holds both the list and its clearing button, so hiding it takes
    // the two away together. The label stands outside that row and is hidden separately.
    m_subStatusProvidencia->parentWidget()->setVisible(backOffice);
    m_rotuloSubStatus->setVisible(backOffice);
    // The "até" label of this range is not kept in Faixa, so it is found by the name that the
    // constructor derived. The kind of flow date goes with the range, as it has no meaning alone.
    for (QWidget* w : {static_cast<QWidget*>(m_fluxo.caixa), static_cast<QWidget*>(m_fluxo.de), static_cast<QWidget*>(m_fluxo.ate),
                       static_cast<QWidget*>(m_tipoDataFluxo), findChild<QWidget*>(s("chbDtBackOfficeLbl"))})
        w->setVisible(backOffice);
    if (backOffice) m_rotuloInseridoPor->setText(s("Inserido Por / Back Office"));
    // Selecting a date may run aplicaCalendario through selectionChanged. The deadline dates are
    // set afterwards, so today is what remains in both whatever period is marked.
    m_calendario->setSelectedDate(QDate::currentDate());
    atualizaLegendaMes();
    m_prazoDe->setDate(QDate::currentDate());
    m_prazoAte->setDate(QDate::currentDate());
}

void PainelPesquisaAgenda::ajustaInstalacao(bool ordemCliente, bool rotulosMineracao)
{
    if (ordemCliente) {
        // The third ordering is held in its own member, which stays null on installations without
        // it. preencheFiltro therefore tests the pointer before reading the button.
        m_ordemCliente = new QRadioButton(s("Cliente"));
        m_ordemCliente->setObjectName(s("rgOrdem_2"));
        m_ordem->layout()->addWidget(m_ordemCliente);
    }
    if (rotulosMineracao) {
        m_tambemCopiados->setText(s("Também em Gestores Copiados"));
        // The extra button, when there is one, was added after the two original ones, so index 1
        // is still the second ordering. The size check covers a group with fewer buttons.
        const QList<QRadioButton*> ordens = m_ordem->findChildren<QRadioButton*>();
        if (ordens.size() > 1) ordens[1]->setText(s("Alvará + Município + Hectare"));
    }
}

void PainelPesquisaAgenda::carregaListas(TDM_Agenda* dm, bool somenteAtivos)
{
    using ui_common::ListaRestrita;
    for (ListaRestrita* c : {m_prazoPara, m_inseridoPor, m_advogadoSolicitante}) {
        // The three lists are filled from the same lawyers' table and differ only in their filter.
        // Without somenteAtivos an empty filter is set, which also removes one left from an
        // earlier call.
        controles::preencheAdvogados(c, dm->TAdvogado);
        const bool agenda = c == m_prazoPara;
        // The deadline's lawyer is tested with advogadoNaAgenda and the other two with
        // advogadoAtivo. Both c and agenda are captured by value, because the filter outlives this
        // turn of the loop.
        c->setFiltro(!somenteAtivos ? ListaRestrita::Filtro() : [c, agenda](int i) {
            return agenda ? controles::advogadoNaAgenda(c, i) : controles::advogadoAtivo(c, i);
        });
    }
    controles::preencheLookup(m_grupoEconomico, dm->Tgrupos, s("Codigo"), s("Descricao"));
    controles::preencheLookup(m_movimentacao, dm->qryCodMovCompleto, s("Codigo"), s("Descricao"));
    controles::preencheLookup(m_subStatusPrazo, dm->TSubStatusPrazo, s("Codigo"), s("Descricao"));
    controles::preencheLookup(m_subStatusProvidencia, dm->TSubStatus, s("codigo"), s("descricao"));
    controles::preencheLookup(m_tribunal, dm->qryTribunal, s("Codigo"), s("Descricao"));
    // The code is put before the description, so code 5 with the text Central reads "5 - Central".
    // This must follow the filling of the list, and the stored key is left untouched.
    for (int i = 0; i < m_tribunal->count(); ++i)
        m_tribunal->setItemText(i, m_tribunal->itemData(i).toString() + s(" - ") + m_tribunal->itemText(i));
    // The popup is widened to its longest entry so that descriptions are not cut off at the width
    // of the box. The measure is only right once the items are loaded.
    m_subStatusProvidencia->view()->setMinimumWidth(m_subStatusProvidencia->view()->sizeHintForColumn(0));
    controles::preencheItens(m_unidade, ListaUnidades(core::database()));
    controles::preencheItens(m_grupoFinanceiro, ListaGruposFinanceiros(core::database()));
    controles::preencheItens(m_statusCliente, ListaStatusCliente(core::database()));
    // Workflow statuses the user may use: granted to the login or to one of
    // the user's security groups, or without any permission row.
    controles::preencheItens(m_statusWorkflow, ListaStatusWorkflow(core::database(), core::session().userCode));
}

// Copies the controls into the filter without changing any of them. Some members are written only
// under a condition, and for those the value that f already had stays, so callers should pass a
// fresh filter.
void PainelPesquisaAgenda::preencheFiltro(FiltroAgenda& f) const
{
    f.cliente = m_cliente->text().trimmed();
    f.descricao = m_descricao->text().trimmed();
    f.pasta = m_pasta->text().trimmed();
    f.numeroProcesso = m_numeroProcesso->text().trimmed();
    f.processoDigital = m_processoDigital->isChecked();
    f.movNumero = m_movNumero->text();
    f.agNumero = m_agNumero->text();
    f.cidade = m_cidade->text().trimmed();
    f.observacao = m_observacao->text().trimmed();
    f.usuarioHistorico = m_usuarioHistorico->text().trimmed();
    f.uf = m_uf->text().trimmed();
    f.naoLidos = m_naoLidos->isChecked();
    f.backOffice = m_somenteBackOffice->isChecked();
    f.contaIdent = m_contaIdent->text().trimmed();
    f.grupoFinanceiro = chave(m_grupoFinanceiro);
    f.grupoEconomico = chaveTexto(m_grupoEconomico);
    f.statusCliente = chaveTexto(m_statusCliente);
    f.processoEstrategico = m_processoEstrategico->isChecked();
    f.outraParte = m_outraParte->text().trimmed();
    // The order is the mark, the start and the end. The dates are copied even when the mark is
    // off, so the mark decides whether they count.
    f.datas = {m_usaDatas->isChecked(), m_prazoDe->date(), m_prazoAte->date()};
    f.pesquisarHistorico = m_pesquisaHistorico->isChecked();
    f.avisadosNoPeriodo = m_avisadosNoPeriodo->isChecked();
    const auto faixa = [](const Faixa& x) { return FaixaDatas{x.caixa->isChecked(), x.de->date(), x.ate->date()}; };
    f.insercao = faixa(m_insercao);
    f.prazoFatal = faixa(m_prazoFatal);
    f.delegacao = faixa(m_delegacao);
    f.fechamento = faixa(m_fechamento);
    // Outside the back office mode these controls are hidden, so they are not read and cannot
    // influence the search.
    if (m_backOffice) {
        f.fluxo = faixa(m_fluxo);
        f.tipoDataFluxo = m_tipoDataFluxo->currentIndex();
    }
    f.prazoPara = chaveTexto(m_prazoPara);
    f.tambemInseridoPor = m_tambemInseridoPor->isChecked();
    f.tambemCopiados = m_tambemCopiados->isChecked();
    f.inseridoPor = chaveTexto(m_inseridoPor);
    f.tribunal = chaveTexto(m_tribunal);
    f.unidade = chaveTexto(m_unidade);
    f.listaMovimentacao = m_listaMovimentacao;
    f.movimentacao = chaveTexto(m_movimentacao);
    f.ativos = statusMarcado(0);
    f.inativos = statusMarcado(1);
    f.aConfirmar = statusMarcado(2);
    f.todos = statusMarcado(3);
    f.statusWorkflow = chave(m_statusWorkflow);
    // With no button marked the index is negative, and max turns that into 0, the first choice.
    // The hearing kind and the ordering below are treated alike.
    f.tipo = std::max(0, radioMarcado(m_tipo));
    f.statusDiligencia = m_statusDiligencia->currentIndex();
    if (m_backOffice) {
        f.subStatus = chave(m_subStatusProvidencia);
        f.advogadoSolicitante = chaveTexto(m_advogadoSolicitante);
    }
    // A disabled box keeps its selection, so its state is tested first; otherwise a choice the
    // user can no longer change would still narrow the search.
    if (m_subStatusPrazo->isEnabled()) f.subStatusPrazo = chave(m_subStatusPrazo);
    f.setor = m_setor->text().trimmed();
    f.tipoAudiencia = std::max(0, radioMarcado(m_tipoAudiencia));
    f.ordem = std::max(0, radioMarcado(m_ordem));
    // The extra ordering has the fixed number 2, following 0 and 1 of the original pair. It is set
    // last so that it prevails over the index read above.
    if (m_ordemCliente && m_ordemCliente->isChecked()) f.ordem = 2;
}

bool PainelPesquisaAgenda::statusMarcado(int item) const { return m_status->item(item)->checkState() == Qt::Checked; }
int PainelPesquisaAgenda::ordemMarcada() const { return radioMarcado(m_ordem); }
int PainelPesquisaAgenda::tipoDataFluxo() const { return m_tipoDataFluxo->currentIndex(); }
bool PainelPesquisaAgenda::listarAdvSetor() const { return m_listarAdvSetor->isChecked(); }
bool PainelPesquisaAgenda::listarAdvUnidade() const { return m_listarAdvUnidade->isChecked(); }
bool PainelPesquisaAgenda::gradeSimplificada() const { return m_gradeSimplificada->isChecked(); }
bool PainelPesquisaAgenda::forcaAtualizacao() const { return m_forcaAtualizacao->isChecked(); }

void PainelPesquisaAgenda::defineOpcoesGrade(bool simplificada, bool forcar)
{
    m_gradeSimplificada->setChecked(simplificada);
    m_forcaAtualizacao->setChecked(forcar);
}

void PainelPesquisaAgenda::habilitaSubStatusPrazo(bool on)
{
    m_subStatusPrazo->setEnabled(on);
    // The clearing button is disabled along with the box, or it could still empty a selection that
    // is meant to be out of reach. It is looked up by name since no member holds it.
    if (auto* b = findChild<QToolButton*>(s("btnLimpaSubStatusPrazo"))) b->setEnabled(on);
}

void PainelPesquisaAgenda::ajustaStatusInicial()
{
    if (!statusMarcado(3)) m_status->item(0)->setCheckState(Qt::Checked);
}

// Prepares the panel for one folder. The deadline dates and the lawyer are switched off so that
// they do not narrow the folder's entries.
void PainelPesquisaAgenda::reinicia(const QString& pasta)
{
    for (QLineEdit* e : {m_cliente, m_movNumero, m_descricao, m_cidade, m_uf, m_numeroProcesso}) e->clear();
    m_pasta->setText(pasta);
    m_usaDatas->setChecked(false);
    m_tambemCopiados->setChecked(false);
    m_prazoPara->setCurrentIndex(-1);
    m_tribunal->setCurrentIndex(-1);
}

// A lawyer who is not in the list gives index -1 and so clears the selection.
// selecionaPrazoParaListado below keeps the current selection in that case and for an empty code.
void PainelPesquisaAgenda::selecionaPrazoPara(const QString& advogado) { m_prazoPara->setCurrentIndex(m_prazoPara->findData(advogado)); }

void PainelPesquisaAgenda::selecionaPrazoParaListado(const QString& advogado)
{
    const int i = m_prazoPara->findData(advogado);
    if (!advogado.isEmpty() && i >= 0) m_prazoPara->setCurrentIndex(i);
}

void PainelPesquisaAgenda::filtrosChecagem()
{
    // Starting this far back, the range takes in what is overdue as well as what falls due today.
    // The dates work only with m_usaDatas marked, which is why it is set too.
    m_prazoDe->setDate(kInicioDaChecagem);
    m_prazoAte->setDate(QDate::currentDate());
    m_usaDatas->setChecked(true);
    m_tambemCopiados->setChecked(true);
    marcaSomente({true, false, false, false});
}

void PainelPesquisaAgenda::periodoChecagem()
{
    // Manual is the period under which the date fields may be edited. Marking it by code does not
    // go through aplicaCalendario, so the group is enabled here by hand.
    marcaRadio(m_periodoCalendario, int(Calendario::Manual));
    m_grupoDatas->setEnabled(true);
    m_prazoDe->setDate(kInicioDaChecagem);
    m_prazoAte->setDate(QDate::currentDate());
}

void PainelPesquisaAgenda::marcaStatusAbertura(int indice, bool todos)
{
    // Starts from no marks without raising signals. The marks set afterwards are not blocked, so
    // each change goes through the rule in marcaStatus as a click would.
    marcaSomente({false, false, false, false});
    if (indice >= 0 && indice < 4) m_status->item(indice)->setCheckState(Qt::Checked);
    if (todos)
        m_status->item(3)->setCheckState(Qt::Checked);
    else if (!statusMarcado(3))
        m_status->item(0)->setCheckState(Qt::Checked);
}

void PainelPesquisaAgenda::defineNumeros(int movimentacao, int prazo)
{
    // Zero and negative numbers mean that none was given and leave the field as it is.
    if (movimentacao > 0) m_movNumero->setText(QString::number(movimentacao));
    if (prazo > 0) m_agNumero->setText(QString::number(prazo));
}

void PainelPesquisaAgenda::defineCliente(const QString& cliente) { m_cliente->setText(cliente); }

void PainelPesquisaAgenda::fixaCliente(const QString& cliente)
{
    m_cliente->setText(cliente);
    // The picker is locked with the field because procuraCliente writes into it directly, even
    // while it is disabled. The text remains readable, so preencheFiltro still applies the client.
    m_cliente->setEnabled(false);
    if (auto* b = findChild<QToolButton*>(s("SpeedButton1"))) b->setEnabled(false);
}

void PainelPesquisaAgenda::limpa()
{
    m_statusDiligencia->setCurrentIndex(-1);
    m_tipoDataFluxo->setCurrentIndex(-1);
    marcaRadio(m_tipo, 2);
    for (QCheckBox* c : {m_processoDigital, m_tambemCopiados, m_naoLidos, m_insercao.caixa, m_somenteBackOffice, m_tambemInseridoPor})
        c->setChecked(false);
    m_usaDatas->setChecked(true);
    m_avisadosNoPeriodo->setChecked(true);
    // Also drops the list taken from the picker, which is not visible in any field and would
    // otherwise keep filtering.
    limpaMovimentacao();
    // Goes back to Ativos alone, as on construction. The signals are blocked inside, so
    // statusMudou is not emitted and the caller must refresh anything that depends on it.
    marcaSomente({true, false, false, false});
}

// Sets up the search for unread entries of one lawyer. The date range is turned off so that an
// unread entry shows whatever its deadline.
void PainelPesquisaAgenda::filtrosNaoLidos(const QString& advogado)
{
    selecionaPrazoPara(advogado);
    marcaSomente({true, false, true, false}); // Ativos, Inativos, A Confirmar, Todos
    m_naoLidos->setChecked(true);
    m_usaDatas->setChecked(false);
}

// The marks set at once, without the exclusions a click applies.
void PainelPesquisaAgenda::marcaSomente(std::initializer_list<bool> marcados)
{
    // Each setCheckState would otherwise emit itemChanged, which calls marcaStatus, which comes
    // back here. The blocker restores the signals when the method returns.
    const QSignalBlocker bloqueio(m_status);
    int i = 0;
    for (bool m : marcados) m_status->item(i++)->setCheckState(m ? Qt::Checked : Qt::Unchecked);
}

// Runs after the list has taken the new mark, so the marks read here already include it. The rule
// also receives which item changed and how, since the marks alone do not tell which one should
// give way.
void PainelPesquisaAgenda::marcaStatus(int item, bool marcado)
{
    MarcasStatus m;
    m.ativos = statusMarcado(0);
    m.inativos = statusMarcado(1);
    m.aConfirmar = statusMarcado(2);
    m.todos = statusMarcado(3);
    const MarcasStatus novo = AplicaMarcaStatus(m, item, marcado);
    marcaSomente({novo.ativos, novo.inativos, novo.aConfirmar, novo.todos});
    // Emitted by hand, once per change, because marcaSomente keeps the list's own signals silent.
    emit statusMudou();
}

void PainelPesquisaAgenda::atualizaLegendaMes()
{
    // Uses the page shown and not the selected date: page 3 of 2024 reads "Março de 2024" even
    // with a day of another month selected.
    m_legendaMes->setText(s(kMesesDoAno[m_calendario->monthShown() - 1]) + s(" de ") + QString::number(m_calendario->yearShown()));
}

// Turns the marked period and the selected day into the deadline range. It runs for each new day
// and for each click on a period, so dates typed by hand are replaced then.
void PainelPesquisaAgenda::aplicaCalendario()
{
    const int escolha = radioMarcado(m_periodoCalendario);
    // A negative index means that no period is marked, and it must not be converted to the
    // enumeration.
    if (escolha < 0) return;
    const auto c = Calendario(escolha);
    const auto [de, ate] = PeriodoCalendario(c, m_calendario->selectedDate(), QDate::currentDate());
    m_prazoDe->setDate(de);
    m_prazoAte->setDate(ate);
    // The other periods are worked out from the calendar, so their dates are shown but locked.
    // Manual and Atrasados leave them open to editing.
    m_grupoDatas->setEnabled(c == Calendario::Manual || c == Calendario::Atrasados);
    // Choosing a period switches the date filter on, even if the user had turned it off; otherwise
    // the choice would have no effect on the search.
    m_usaDatas->setChecked(true);
}

// Lets the user pick several movement kinds, starting from the list already held. A list and a
// single kind in the box exclude each other on screen, so taking a list empties and locks the box.
void PainelPesquisaAgenda::procuraMovimentacao()
{
    ui_common::PedidoSeletor pedido;
    pedido.operacao = s("IniciaTipoMov");
    pedido.atual = m_listaMovimentacao;
    pedido.multiplo = true;
    const std::optional<QString> escolhida = ui_common::escolheCodigos(pedido);
    // No value means that nothing was chosen, and the earlier list and the box stay as they were.
    if (!escolhida) return;
    QString lista = *escolhida;
    // The quotes are removed so that the list is kept as bare codes: '10','20' becomes 10,20.
    lista.remove(QLatin1Char('\''));
    m_listaMovimentacao = lista.trimmed();
    if (!m_listaMovimentacao.isEmpty()) {
        m_movimentacao->setCurrentIndex(-1);
        m_movimentacao->setEnabled(false);
        m_movimentacao->setStyleSheet(s("background-color: silver;"));
    }
}

// The counterpart of procuraMovimentacao: it frees the box, restores its look and forgets the
// list. Clearing only one side would leave a hidden filter or a locked box.
void PainelPesquisaAgenda::limpaMovimentacao()
{
    m_movimentacao->setCurrentIndex(-1);
    m_movimentacao->setEnabled(true);
    m_movimentacao->setStyleSheet(QString());
    m_listaMovimentacao.clear();
}

void PainelPesquisaAgenda::procuraCliente() { m_cliente->setText(ui_common::escolheCodigo(s("Iniciacli"), m_cliente->text())); }
// The folder picker lists the typed client's folders (any client's when none).
void PainelPesquisaAgenda::procuraPasta()
{
    m_pasta->setText(ui_common::escolheCodigo(s("IniciaPasta"), QString(), m_cliente->text()));
}
void PainelPesquisaAgenda::procuraSetor() { m_setor->setText(ui_common::escolheCodigo(s("IniciaSet"), m_setor->text())); }

// The account picker of the filter page.
void PainelPesquisaAgenda::procuraConta()
{
    const QString cliente = m_cliente->text().trimmed();
    ui_common::PedidoSeletor pedido;
    pedido.atual = m_contaIdent->text();
    // The parameter decides between two kinds of answer. With it, the picker may return a client
    // together with the account; without it, the account is chosen within the typed client.
    if (core::datamGer().LeParametroLogico(s("PesquisaContaIdentSemCliente"))) {
        // Accounts of any client (of the clients like the typed one); the
        // answer is the client, ";" and the account.
        pedido.operacao = s("IniciaConSemCli");
        // With no client typed, argument and comparison stay unset and the accounts are not
        // limited by client.
        if (!cliente.isEmpty()) {
            pedido.argumento = cliente;
            pedido.comparacao = s("LIKE");
        }
        const std::optional<QString> r = ui_common::escolheCodigos(pedido);
        if (!r) return;
        // An answer of '123;456' loses its quotes, and the separator is then found at position 3:
        // client 123 on the left, account 456 on the right.
        const QString resposta = QString(*r).remove(QLatin1Char('\''));
        const qsizetype sep = resposta.indexOf(QLatin1Char(';'));
        // Without the separator the two parts cannot be told apart, so neither field is changed.
        if (sep < 0) return;
        m_contaIdent->setText(resposta.mid(sep + 1).trimmed());
        // An answer with nothing before the separator still sets the account but keeps the client
        // already typed.
        if (!resposta.left(sep).trimmed().isEmpty()) m_cliente->setText(resposta.left(sep).trimmed());
        return;
    }
    // sistemaAberto is tested first and stops the evaluation when false, so the setting is read
    // only from an open system table. Otherwise the picker for all accounts is used.
    const bool somenteAtivas = core::datamGer().sistemaAberto() && core::datamGer().sistemaLogico(s("ApenasContasAtivas"));
    pedido.operacao = somenteAtivas ? s("IniciaConAtiva") : s("IniciaCon");
    // Here the client is passed on even when empty, and with an exact comparison rather than a
    // similar one.
    pedido.argumento = cliente;
    pedido.comparacao = s("=");
    // When nothing is chosen, the account typed before remains.
    if (const std::optional<QString> r = ui_common::escolheCodigos(pedido)) m_contaIdent->setText(*r);
}

} // namespace lavrix::agenda
