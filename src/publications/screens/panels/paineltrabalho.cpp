/*
 * Presents the work table of imported publications for treatment: one editable-choice grid with
 * text, details and an action footer, plus four read-only tabs over the same record set. The grids
 * share m_registros and differ only in which rows are hidden, so a change of state means
 * re-reading the rows, rebuilding m_listas and applying the filter again, in that order.
 * carregaTratamento fills the table with the record set closed, and abre then opens it and, the
 * first time, sets up the grids. Row actions go to m_acoes, while inserting and printing are
 * passed to the screen as signals.
 */
#include "publications/screens/panels/paineltrabalho.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/routines/localsettings.h"
#include "core/routines/log.h"
#include "core/routines/texto.h"
#include "core/serviceregistry.h"
#include "core/services/agendaprazos.h"
#include "core/session.h"
#include "platform/dataset/recordset.h"
#include "platform/dataset/recordsetmodel.h"
#include "platform/db/sqltext.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "platform/ui/tfrm_nfse_mensagem.h"
#include "publications/data/consultasimportacao.h"
#include "publications/data/tabelastrabalho.h"
#include "publications/data/tratamentopublicacao.h"
#include "publications/rules/correcoespublicacao.h"
#include "publications/rules/numeroprocessocnj.h"
#include "publications/screens/panels/acoestrabalho.h"
#include "publications/screens/panels/controlespublicacoes.h"
#include "publications/screens/panels/paineltextopublicacao.h"
#include "publications/screens/panels/pintortratamento.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/grids/gridmodel.h"
#include "ui_common/janelastexto.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

namespace lavrix::publications {

using ::lavrix::text::s;
using controles::botao;

// The order counts. m_acoes exists before montaRodape, which copies the pointer into the button
// handlers, and the tab change is connected last because its handler uses m_rodape, while adding
// the first tab already emits currentChanged.
PainelTrabalho::PainelTrabalho(QWidget* tela, QWidget* parent) : QWidget(parent), m_tela(tela)
{
    setObjectName(s("TabVer"));
    auto* l = new QVBoxLayout(this);
    m_registros = new db::RecordSet(this);
    m_registros->setObjectName(s("qryMoviment_RovOzuz"));
    using db::ColumnType;
    m_registros->addCalculatedField(s("JaImportado"), ColumnType::Text, [](const db::RecordView& r) {
        return r.value(s("Importado")).toInt() != 0 ? s("S") : s("N");
    }).setDisplayLabel(s("Já Importado"));
    // The status word depends on four flags, the process number and the folder together, so it is
    // worked out from the row and changes only when the row is read again. LegendaLinha takes the
    // discarded flag before the ignored one, the reverse of the order in estadoLinha.
    m_registros->addCalculatedField(s("Legenda"), ColumnType::Text, [](const db::RecordView& r) -> QVariant {
        return LegendaLinha(r.value(s("Importado")).toInt() != 0, r.value(s("Desprezada")).toInt() != 0,
                            r.value(s("Ignorado")).toInt() != 0, r.value(s("Duplicada")).toInt() != 0,
                            r.value(s("NumProcesso")).toString(), r.value(s("Codigo_Comp")).toString());
    });
    // A CNJ process number has 20 digits, and the court is decoded only from a complete one:
    // "0001234-56.2020.8.26.0100" leaves 00012345620208260100, which qualifies. Older or partial
    // numbers give an empty court.
    m_registros->addCalculatedField(s("Sigla_Tribunal"), ColumnType::Text, [](const db::RecordView& r) -> QVariant {
        const QString n = core::ApenasNumeros(r.value(s("NumProcesso")).toString());
        return n.size() == 20 ? cnj::DecodificaTribunalCNJ(n).tribunal : QString();
    });
    // A number without exactly 20 digits is shown as it was stored, since the CNJ mask has no
    // place for it.
    m_registros->addCalculatedField(s("NumProcessoMascara"), ColumnType::Text, [](const db::RecordView& r) -> QVariant {
        const QString t = r.value(s("NumProcesso")).toString();
        const QString n = core::ApenasNumeros(t);
        return n.size() == 20 ? cnj::FormataNumeroCNJ(n) : t;
    });
    // Two origins are written in their own way and both become "Rododu"; from the others the
    // "Pub-" mark is taken out, so "Pub-Kurier" reads "Kurier". The comparison is case-sensitive.
    m_registros->addCalculatedField(s("NomePublicador"), ColumnType::Text, [](const db::RecordView& r) -> QVariant {
        QString o = r.value(s("OrigemPub")).toString();
        if (o == QLatin1String("logws") || o == QLatin1String("rododuWS")) return s("Rododu");
        return o.remove(s("Pub-"));
    });
    m_registros->addCalculatedField(s("DecisaoSimples"), ColumnType::Text, [this](const db::RecordView& r) -> QVariant {
        // While the full text is shown below, the column stays blank; otherwise it holds the first
        // 80 characters. The pointer is tested because this field is registered before
        // montaTratamento creates the check box.
        if (m_mostraDetalhes && m_mostraDetalhes->isChecked()) return QString();
        return r.value(s("Decisao")).toString().left(80);
    });
    m_registros->addCalculatedField(s("NomeCliente"), ColumnType::Text, [](const db::RecordView& r) -> QVariant {
        const QString nome = r.value(s("Cliente")).toString();
        return nome.isEmpty() ? r.value(s("CodCliente")).toString() : nome;
    });

    m_abas = new QTabWidget(this);
    m_abas->setObjectName(s("PageControl2"));
    m_abaTratamento = montaTratamento();
    m_abas->addTab(m_abaTratamento, s("Publicações Tratamento"));
    const QList<QPair<QString, QString>> leitura = {{s("tbsJaImportadas"), s("Já Importadas (Somente Leitura)")},
                                                    {s("tbsIgnoradas"), s("Ignoradas (Somente Leitura)")},
                                                    {s("tbsDesprezadas"), s("Desprezadas (Somente Leitura)")},
                                                    {s("tbsDuplicadas"), s("Duplicadas (Somente Leitura)")}};
    // The order of this list is a contract: AplicaFiltroTratamento tells the tabs apart by their
    // position in m_abasLeitura. The grid's name comes from the page's, so "tbsIgnoradas" gives
    // "gridIgnoradas".
    for (const auto& [nome, titulo] : leitura) {
        auto* pagina = new QWidget;
        pagina->setObjectName(nome);
        auto* grade = new ui_common::Grid(pagina);
        grade->setObjectName(s("grid") + nome.mid(3));
        (new QVBoxLayout(pagina))->addWidget(grade);
        m_abas->addTab(pagina, titulo);
        m_abasLeitura << qMakePair(pagina, grade);
    }
    l->addWidget(m_abas, 1);

    m_legenda = new QGroupBox(s("Legenda da Publicação : "), this);
    m_legenda->setObjectName(s("GrpLegenda"));
    auto* gl = new QHBoxLayout(m_legenda);
    const QList<QPair<QString, QColor>> legenda = {
        {s("Pasta cadastrada"), QColor(Qt::black)},      {s("Sem pasta cadastrada"), QColor(0, 0, 255)},
        {s("Sem número de processo"), QColor(255, 0, 0)}, {s("Já importado"), QColor(254, 200, 37)},
        {s("Correção / Revisão"), QColor(128, 0, 128)},  {s("Ignorado"), QColor(0, 128, 128)},
        {s("Desprezado"), QColor(0, 128, 0)},            {s("Duplicado"), QColor(255, 83, 0)}};
    for (const auto& [texto, cor] : legenda) {
        auto* rotulo = new QLabel(texto, m_legenda);
        rotulo->setStyleSheet(QStringLiteral("color: %1; font-weight: %2;").arg(cor.name(), cor == QColor(Qt::black) ? s("normal") : s("bold")));
        gl->addWidget(rotulo);
    }
    gl->addStretch();
    auto* legendaLinha = new QLabel(m_legenda);
    legendaLinha->setObjectName(s("Lbl_Legenda"));
    legendaLinha->hide();
    m_legenda->hide();
    l->addWidget(m_legenda);

    // Must come before montaRodape, whose handlers capture the pointer's value at that moment.
    m_acoes = new AcoesTrabalho(*this, m_tela);
    montaRodape(l);
    ui::conecta(m_abas, &QTabWidget::currentChanged, this, [this](int) {
        // The read-only tabs show their rows without the action bar.
        const bool tratamento = m_abas->currentWidget() == m_abaTratamento;
        m_rodape->setVisible(tratamento && m_registros->isActive());
        AplicaFiltroTratamento();
    });
}

PainelTrabalho::~PainelTrabalho() = default;

// Builds the action bar in two lines and leaves it hidden until there are rows to act on. Most
// buttons call m_acoes; a new deadline is handled by this panel, and inserting and printing are
// only signalled.
void PainelTrabalho::montaRodape(QVBoxLayout* l)
{
    m_rodape = new QWidget(this);
    m_rodape->setObjectName(s("Pnl_Rodape"));
    auto* rodape = new QVBoxLayout(m_rodape);
    rodape->setContentsMargins(0, 0, 0, 0);
    auto* r1 = new QHBoxLayout;
    auto* r2 = new QHBoxLayout;
    rodape->addLayout(r1);
    rodape->addLayout(r2);
    m_ignora = botao(m_rodape, s("BtnPublicacaoIgnorada"), s("Ignorar Publicações"));
    m_despreza = botao(m_rodape, s("BtnPublicacaoDesprezada"), s("Desprezar processo"));
    m_providencia = botao(m_rodape, s("SpeedButton95"), s("Providência Mov."));
    m_duplicadas = botao(m_rodape, s("SB_Pub_Duplicadas"), s("Publicações duplicadas"));
    m_mostraCliente = botao(m_rodape, s("BtnMostrarCliente"), s("Não Mostrar/Mostrar Cliente"));
    m_cadastraPastas = botao(m_rodape, s("BtnCadastrarPastas"), s("Cadastrar Pastas"));
    m_insere = botao(m_rodape, s("BtnInserieMovm"), s("&Inserir Movimentações"));
    m_novoPrazo = botao(m_rodape, s("BtnNovoPrazo"), s("Novo prazo"));
    m_imprime = botao(m_rodape, s("BtnImprime"), s("Imprime"));
    for (QPushButton* b : {m_ignora, m_despreza, m_providencia, m_duplicadas, m_mostraCliente, m_cadastraPastas}) r1->addWidget(b);
    r1->addStretch();
    for (QPushButton* b : {m_insere, m_novoPrazo, m_imprime}) r1->addWidget(b);
    r2->addWidget(new QLabel(s("Trocar Processo da pasta:"), m_rodape));
    m_pastaProcesso = new QLineEdit(m_rodape);
    m_pastaProcesso->setObjectName(s("Edt_PastaProcesso"));
    m_pastaProcesso->setMaximumWidth(160);
    m_escolhePasta = new QToolButton(m_rodape);
    m_escolhePasta->setObjectName(s("SB_PastaProcesso"));
    m_escolhePasta->setText(s("P"));
    m_alteraProcesso = botao(m_rodape, s("BtnAlterarProcesso"), s("Alterar processo"));
    m_alteraOutraParte = botao(m_rodape, s("BtnAlterarOutraParte"), s("Alterar Outra Parte"));
    r2->addWidget(m_pastaProcesso);
    r2->addWidget(m_escolhePasta);
    r2->addWidget(m_alteraProcesso);
    r2->addWidget(m_alteraOutraParte);
    r2->addStretch();
    l->addWidget(m_rodape);
    m_rodape->hide();

    AcoesTrabalho* a = m_acoes;
    ui::conecta(m_insere, &QPushButton::clicked, this, [this] { emit insercaoPedida(); });
    ui::conecta(m_novoPrazo, &QPushButton::clicked, this, [this] { BtnNovoPrazoClick(); });
    ui::conecta(m_imprime, &QPushButton::clicked, this, [this] { emit impressaoPedida(); });
    ui::conecta(m_ignora, &QPushButton::clicked, this, [a] { a->BtnPublicacaoIgnoradaClick(); });
    ui::conecta(m_despreza, &QPushButton::clicked, this, [a] { a->BtnPublicacaoDesprezadaClick(); });
    ui::conecta(m_providencia, &QPushButton::clicked, this, [a] { a->SpeedButton95Click(); });
    ui::conecta(m_duplicadas, &QPushButton::clicked, this, [a] { a->SB_Pub_DuplicadasClick(); });
    ui::conecta(m_mostraCliente, &QPushButton::clicked, this, [a] { a->BtnMostrarClienteClick(); });
    ui::conecta(m_cadastraPastas, &QPushButton::clicked, this, [a] { a->BtnCadastrarPastasClick(); });
    ui::conecta(m_escolhePasta, &QToolButton::clicked, this, [a] { a->SB_PastaProcessoClick(); });
    ui::conecta(m_alteraProcesso, &QPushButton::clicked, this, [a] { a->BtnAlterarProcessoClick(); });
    ui::conecta(m_alteraOutraParte, &QPushButton::clicked, this, [a] { a->BtnAlterarOutraParteClick(); });
}

// Builds the treatment page without a parent; the tab widget takes it over when the constructor
// adds it. It also sets m_grade, m_texto and the check boxes that the other methods use without
// testing, so it has to run before them.
QWidget* PainelTrabalho::montaTratamento()
{
    auto* pagina = new QWidget;
    pagina->setObjectName(s("tbsTratamento"));
    auto* l = new QVBoxLayout(pagina);
    auto* topo = new QHBoxLayout;
    m_grade = new ui_common::Grid(pagina);
    m_grade->setObjectName(s("gridRovOzuz"));
    m_grade->setMultiSelect(true);
    auto* informacoes = new QGroupBox(s("Informações "), pagina);
    informacoes->setObjectName(s("GrpInformacoes"));
    auto* fi = new QFormLayout(informacoes);
    const QList<QPair<QString, QString>> info = {{s("Cliente"), s("Cliente")},       {s("Processo"), s("Processo")},
                                                 {s("Sigla"), s("Tribunal")},        {s("Data"), s("Data Publicação")},
                                                 {s("Situacao"), s("Situação")},     {s("Publicador"), s("Publicador")},
                                                 {s("CodPublicacao"), s("Cód. Publicação")}};
    for (const auto& [nome, titulo] : info) {
        auto* valor = new QLabel(informacoes);
        valor->setObjectName(s("Lbl_Info_") + nome);
        valor->setTextInteractionFlags(Qt::TextSelectableByMouse);
        valor->setMinimumWidth(170);
        valor->setWordWrap(true);
        fi->addRow(titulo + s(":"), valor);
        // atualizaInformacoes looks the labels up by these same names and uses the result at once.
        // A name changed in one place only would give it a null pointer.
        m_informacoes.insert(nome, valor);
    }
    informacoes->setFixedWidth(320);
    auto* divisor = new QSplitter(Qt::Vertical, pagina);
    divisor->setObjectName(s("SplitterTratamento"));
    divisor->addWidget(m_grade);
    m_textoPublicacao = new PainelTextoPublicacao;
    // The editor belongs to the text panel and is kept here as a shortcut. Both it and its
    // viewport are filtered, because focus events reach the editor and mouse events its viewport.
    m_texto = m_textoPublicacao->editor();
    m_texto->installEventFilter(this);
    m_texto->viewport()->installEventFilter(this);
    ui::conecta(m_textoPublicacao, &PainelTextoPublicacao::pesquisaPedida, this, [this] { SB_Pesquisa_TextoClick(); });
    divisor->addWidget(m_textoPublicacao);
    divisor->setStretchFactor(0, 3);
    divisor->setStretchFactor(1, 1);
    topo->addWidget(divisor, 1);
    topo->addWidget(informacoes);
    l->addLayout(topo, 1);

    auto* opcoesLinha = new QHBoxLayout;
    // The box is ticked before it is connected: the handler reads all four boxes, and the ones
    // created later do not exist yet. When the panel is not the screen's current tab, the choice
    // is only stored in m_exibicao and takes effect at the next filter.
    const auto opcao = [&](const QString& nome, const QString& texto) {
        auto* c = new QCheckBox(texto, pagina);
        c->setObjectName(nome);
        c->setChecked(true);
        opcoesLinha->addWidget(c);
        ui::conecta(c, &QCheckBox::toggled, this, [this] {
            m_exibicao.importados = m_exibeImportados->isChecked();
            m_exibicao.ignorados = m_exibeIgnorados->isChecked();
            m_exibicao.desprezados = m_exibeDesprezados->isChecked();
            m_exibicao.duplicados = m_exibeDuplicados->isChecked();
            if (abaAtual()) AplicaFiltroTratamento();
        });
        return c;
    };
    m_exibeImportados = opcao(s("Chk_Exibir_Importados"), s("Exibir registros já importados"));
    m_exibeIgnorados = opcao(s("Chk_Exibir_Ignorados"), s("Exibir registros ignorados"));
    m_exibeDesprezados = opcao(s("Chk_Exibir_Desprezados"), s("Exibir registros desprezados"));
    m_exibeDuplicados = opcao(s("Chk_Exibir_Duplicados"), s("Exibir registros duplicados"));
    opcoesLinha->addStretch();
    m_mostraDetalhes = new QCheckBox(s("Mostrar detalhe da publicação"), pagina);
    m_mostraDetalhes->setObjectName(s("Chq_Mostrar_Detalhes_Publicacoes"));
    m_mostraDetalhes->setChecked(true);
    opcoesLinha->addWidget(m_mostraDetalhes);
    l->addLayout(opcoesLinha);
    // Gives the text panel 265 pixels or none and leaves the rest to the grid: a splitter 800 high
    // is divided into 535 and 265, or 800 and 0. The refresh is needed because DecisaoSimples is
    // blank or filled according to this box.
    ui::conecta(m_mostraDetalhes, &QCheckBox::toggled, this, [this, divisor](bool on) {
        divisor->setSizes({divisor->height() - (on ? 265 : 0), on ? 265 : 0});
        // The parent is the whole text panel, so its tool bar disappears along with the editor.
        m_texto->parentWidget()->setVisible(on);
        if (m_registros->isActive()) m_registros->refresh();
    });
    return pagina;
}

// False until the panel has been put in a tab widget, because its parent is then no stacked
// widget.
bool PainelTrabalho::abaAtual() const
{
    // The screen's tabs hold their pages in a stack.
    const auto* pilha = qobject_cast<const QStackedWidget*>(parentWidget());
    return pilha && pilha->currentWidget() == this;
}

// Called when the screen changes tabs. The given columns are moved to the front in their order,
// and a name the grid does not have uses up no position: for A, X and B with X missing, A goes to
// 0 and B to 1.
void PainelTrabalho::aoTrocarAba(bool atual, const QStringList& colunasFrente)
{
    m_rodape->setVisible(atual && m_registros->isActive());
    if (!atual) return;
    int pos = 0;
    for (const QString& c : colunasFrente) {
        const int col = m_grade->columnByField(c);
        if (col >= 0) m_grade->moveColumn(col, pos++);
    }
}

void PainelTrabalho::mostraRodape() { m_rodape->show(); }

void PainelTrabalho::mostraTratamento()
{
    m_legenda->show();
    m_abas->setCurrentWidget(m_abaTratamento);
    // Shown after the tab is selected, since that change may run the handler that hides the footer
    // while the record set is closed.
    m_rodape->show();
}

// Puts back the text's height and font size stored by gravaTexto. A stored height that is not a
// number counts as 265; with nothing stored, the height is left alone. A height above 10 also
// ticks the detail box, while a smaller one, such as the 0 written for a hidden text, leaves the
// box as it is.
void PainelTrabalho::restauraTexto()
{
    bool ok = false;
    const QString altura = core::LeConfigLocal(s("Publicador"), s("PanelInfoPub"));
    if (!altura.isEmpty()) {
        const int h = altura.toInt(&ok);
        const int alturaPainel = ok ? h : 265;
        // Ticking the box must not run its handler here, which would set the splitter to 265 and
        // refresh the rows.
        const QSignalBlocker bloqueio(m_mostraDetalhes);
        if (alturaPainel > 10) m_mostraDetalhes->setChecked(true);
        m_texto->setMinimumHeight(0);
        m_texto->resize(m_texto->width(), alturaPainel);
    }
    const int fonte = core::LeConfigLocal(s("Publicador"), s("FontPublicacao")).toInt(&ok);
    QFont f = m_texto->font();
    // Size 8 covers a missing or unreadable value and also one not above zero, such as the -1 that
    // Qt reports for a font sized in pixels.
    f.setPointSize(ok && fonte > 0 ? fonte : 8);
    m_texto->setFont(f);
}

void PainelTrabalho::gravaTexto()
{
    core::GravaConfigLocal(s("Publicador"), s("PanelInfoPub"), QString::number(m_texto->isVisible() ? m_texto->height() : 0));
    core::GravaConfigLocal(s("Publicador"), s("FontPublicacao"), QString::number(m_texto->font().pointSize()));
}

// Opens the work table with its full SQL, which also undoes the narrower query left by
// SB_Pesquisa_TextoClick. Models, delegates and connections are made only the first time, once the
// open record set can tell its fields; later calls reuse them. The marking lists are loaded before
// the filter because the read-only tabs are filtered by them.
void PainelTrabalho::abre()
{
    m_registros->close();
    m_registros->setDatabase(core::database());
    m_registros->clearParams();
    m_registros->setSql(SqlTrabalho());
    m_registros->setUpdateTable(TabelaTrabalho, {s("Sequencial")});
    m_registros->open();
    if (!m_grade->sourceModel()) {
        m_grade->setSourceModel(new db::RecordSetModel(m_registros, m_grade));
        configuraColunas(m_grade);
        // Comes before the stored layout is applied, so that the design remembered is the one
        // configuraColunas set up and not the user's.
        m_grade->rememberDesign();
        ui_common::RestauraLayoutGrid(m_tela, m_grade);
        // The colour is worked out from the row's current state at painting time, so it follows
        // each re-read without being stored. The delegates of all five grids share this function.
        const auto cor = [this](int linha) -> std::optional<CorLinha> {
            return CorLinhaTratamento(estadoLinha(linha), !m_grade->gridModel()->grouping().isEmpty());
        };
        // Only this grid has button columns: the folder column opens the folder, and the text
        // column is the remaining case. The read-only grids get an empty list and no callback.
        m_grade->view()->setItemDelegate(new PintorTratamento(m_grade, cor, {s("DecisaoSimples"), s("Codigo_Comp")},
                                                              [this](const QString& campo) {
                                                                  if (campo.compare(s("Codigo_Comp"), Qt::CaseInsensitive) == 0)
                                                                      m_acoes->ButtonGridAbrirPastaClick();
                                                                  else
                                                                      m_acoes->ButtonGridDecisaoClick();
                                                              }));
        if (auto* sel = m_grade->view()->selectionModel()) {
            // The text follows the current row and the details box follows the selection, as the
            // two can change separately.
            ui::conecta(sel, &QItemSelectionModel::currentRowChanged, this,
                        [this](const QModelIndex&, const QModelIndex&) { atualizaTexto(); });
            ui::conecta(sel, &QItemSelectionModel::selectionChanged, this, [this] { atualizaInformacoes(); });
        }
        // A reset makes the tree view forget which rows were hidden, so the filter has to run
        // again after it.
        ui::conecta(m_grade->gridModel(), &QAbstractItemModel::modelReset, this, [this] { AplicaFiltroTratamento(); });
        for (const auto& [pagina, grade] : m_abasLeitura) {
            grade->setSourceModel(new db::RecordSetModel(m_registros, grade));
            configuraColunas(grade);
            grade->view()->setItemDelegate(new PintorTratamento(grade, cor, {}, {}));
        }
    }
    MontaListasMarcacao();
    AplicaFiltroTratamento();
    atualizaTexto();
    atualizaInformacoes();
}

// Runs the treatment with the record set closed and leaves it closed on success, with the waiting
// message still up: the caller has to call abre and close the message. On an exception it closes
// the message, clears the importing state, reports the error and returns no result.
std::optional<ResultadoTratamento> PainelTrabalho::carregaTratamento(const OpcoesTratamento& opcoes)
{
    ui::MostraMensagem(s("AGUARDE, TRATANDO AS PUBLICAÇÕES..."));
    m_registros->close();
    try {
        db::Database db = core::database();
        return publications::TrataPublicacoes(db, opcoes);
    } catch (const std::exception& e) {
        ui::FechaMensagem();
        m_exibicao.importando = false;
        ui::error(s("Erro ao tratar publicações: ") + QString::fromUtf8(e.what()));
        // The failure may have come before or after the work table was created; when it exists,
        // its rows are shown again.
        if (TabelaTemporariaExiste(core::database(), TabelaTrabalho)) abre();
        return std::nullopt;
    }
}

void PainelTrabalho::atualizaTexto()
{
    const QModelIndex i = m_grade->currentIndex();
    // Without a current row or an open record set, the previous publication's text must not stay
    // on screen.
    if (!i.isValid() || !m_registros->isActive()) {
        m_texto->clear();
        return;
    }
    const int linha = i.data(ui_common::GridModel::SourceRowRole).toInt();
    m_texto->setPlainText(m_registros->valueAt(linha, s("Decisao")).toString());
}

// Serves the treatment grid and the read-only ones alike. A listed field missing from the query is
// skipped and the next one takes its position.
void PainelTrabalho::configuraColunas(ui_common::Grid* grade)
{
    // The columns a user reads, in order; the others stay hidden and can be
    // shown through the grid's customisation.
    const QList<std::tuple<QString, QString, int>> visiveis = {
        {s("MCliente"), s("Mostra o cliente ?"), 110}, {s("Codigo_Comp"), s("Pastas"), 100},
        {s("NomeCliente"), s("Cliente"), 120},       {s("Dt_Publicacao"), s("Data"), 85},
        {s("NumProcessoMascara"), s("Processo"), 190}, {s("Tribunal"), s("Tribunal"), 160},
        {s("DecisaoSimples"), s("Texto"), 300},      {s("OutraParte"), s("Outra Parte"), 160},
        {s("Legenda"), s("Situação"), 110}};
    for (int c = 0; c < grade->columnCount(); ++c) grade->setColumnVisible(c, false);
    int posicao = 0;
    for (const auto& [campo, titulo, largura] : visiveis) {
        const int c = grade->columnByField(campo);
        if (c < 0) continue;
        grade->updateColumn(c, [&](ui_common::GridColumn& col) {
            col.caption = titulo;
            if (campo == QLatin1String("MCliente")) {
                col.type = ui_common::ValueType::Boolean;
                col.typeSet = true;
            }
        });
        grade->setColumnWidth(c, largura);
        grade->setColumnVisible(c, true);
        grade->moveColumn(c, posicao++);
    }
}

// Identifies the chosen rows by Sequencial, which stays valid after a refresh, when row numbers
// may not. They come in record set order, not in the order of clicking, and the current row is
// used when nothing is selected.
QList<int> PainelTrabalho::sequenciaisEscolhidos() const
{
    QList<int> r;
    if (!m_registros->isActive() || !m_grade->view()->selectionModel()) return r;
    // Rows of any selected cell (hidden columns are not part of a row's selection).
    QSet<int> linhas;
    for (const QModelIndex& i : m_grade->view()->selectionModel()->selectedIndexes())
        linhas << i.data(ui_common::GridModel::SourceRowRole).toInt();
    QList<int> ordem(linhas.begin(), linhas.end());
    std::sort(ordem.begin(), ordem.end());
    for (int linha : ordem) r << m_registros->valueAt(linha, s("Sequencial")).toInt();
    if (r.isEmpty() && m_grade->currentIndex().isValid())
        r << m_registros->valueAt(m_grade->currentIndex().data(ui_common::GridModel::SourceRowRole).toInt(), s("Sequencial")).toInt();
    return r;
}

// A null variant when there is no current row, so callers can tell that from a Sequencial of 0.
QVariant PainelTrabalho::sequencialAtual() const
{
    const QModelIndex i = m_grade->currentIndex();
    return i.isValid() ? m_registros->valueAt(i.data(ui_common::GridModel::SourceRowRole).toInt(), s("Sequencial")) : QVariant();
}

// Goes through the rows one by one and returns a record set row, fit for estadoLinha but not for
// the view, or -1 when the row is not in the open query.
int PainelTrabalho::linhaDoSequencial(int sequencial) const
{
    for (int r = 0; r < m_registros->recordCount(); ++r)
        if (m_registros->valueAt(r, s("Sequencial")).toInt() == sequencial) return r;
    return -1;
}

// The values fill EstadoLinhaTratamento by position, so their order has to follow the struct's
// fields: four flags of which ignored comes second and discarded third. A null flag counts as not
// set.
EstadoLinhaTratamento PainelTrabalho::estadoLinha(int linha) const
{
    const auto v = [&](const char* c) { return m_registros->valueAt(linha, QLatin1String(c)); };
    return {v("Importado").toInt() != 0, v("Ignorado").toInt() != 0, v("Desprezada").toInt() != 0, v("Duplicada").toInt() != 0,
            v("NumProcesso").toString(), v("Codigo_Comp").toString()};
}

// Hides rows in the views and leaves the record set untouched, so all the tabs can share it. Group
// rows are passed over, since they are headings and not records. It does nothing while the record
// set is closed, which lets the tab and check box handlers call it at any time.
void PainelTrabalho::AplicaFiltroTratamento()
{
    if (!m_registros->isActive()) return;
    const auto aplica = [](ui_common::Grid* grade, const std::function<bool(int)>& oculta) {
        QAbstractItemModel* m = grade->view()->model();
        if (!m) return;
        for (int r = 0; r < m->rowCount(); ++r) {
            const QModelIndex i = m->index(r, 0);
            if (grade->gridModel()->isGroup(i)) continue;
            grade->view()->setRowHidden(r, QModelIndex(), oculta(i.data(ui_common::GridModel::SourceRowRole).toInt()));
        }
    };
    aplica(m_grade, [this](int linha) { return LinhaOcultaTratamento(estadoLinha(linha), m_exibicao); });
    for (int k = 0; k < m_abasLeitura.size(); ++k) {
        ui_common::Grid* grade = m_abasLeitura.at(k).second;
        if (!grade->sourceModel()) continue;
        // k is the tab's position in the constructor's list: 0 already imported, 1 ignored, 2
        // discarded, 3 duplicated. The first two look for the row's Sequencial in the lists, but
        // the discarded list holds process numbers, so one entry shows every row of that process.
        // Duplicates use the row's own flag.
        aplica(grade, [this, k](int linha) {
            const QString seq = m_registros->valueAt(linha, s("Sequencial")).toString();
            switch (k) {
            case 0: return !ListasMarcacao::contem(m_listas.importadas, seq);
            case 1: return !ListasMarcacao::contem(m_listas.ignoradas, seq);
            case 2: return !ListasMarcacao::contem(m_listas.desprezadas, m_registros->valueAt(linha, s("NumProcesso")).toString());
            default: return m_registros->valueAt(linha, s("Duplicada")).toInt() == 0;
            }
        });
    }
}

// Reads the lists from the database again; the filter compares against this copy, so it has to be
// renewed after marks change and before AplicaFiltroTratamento.
void PainelTrabalho::MontaListasMarcacao()
{
    db::Database db = core::database();
    m_listas = publications::MontaListasMarcacao(db);
}

void PainelTrabalho::AtualizaLegendaSelecionadas()
{
    // The status word is the dataset's calculated field: re-reading the
    // chosen rows recomputes it.
    if (m_registros->isActive()) reabre(sequenciaisEscolhidos());
}

void PainelTrabalho::AtualizaLegendaRegistro(int sequencial)
{
    if (m_registros->isActive()) reabre({sequencial});
}

// The chosen ids are gathered by the caller before the refresh, which may lose the current row;
// the first of them is then located again. The lists are renewed before the filter that reads
// them, and the details come last, from the re-read values. With an empty list the position is not
// restored.
void PainelTrabalho::reabre(const QList<int>& escolhidos)
{
    m_registros->refresh();
    if (!escolhidos.isEmpty()) m_registros->locate(s("Sequencial"), escolhidos.first());
    MontaListasMarcacao();
    AplicaFiltroTratamento();
    atualizaInformacoes();
}

void PainelTrabalho::atualizaInformacoes()
{
    QList<int> linhas;
    if (m_registros->isActive() && m_grade->view()->selectionModel()) {
        QSet<int> vistas;
        for (const QModelIndex& i : m_grade->view()->selectionModel()->selectedIndexes()) {
            const int linha = i.data(ui_common::GridModel::SourceRowRole).toInt();
            if (!vistas.contains(linha)) {
                vistas.insert(linha);
                linhas << linha;
            }
        }
        if (linhas.isEmpty() && m_grade->currentIndex().isValid())
            linhas << m_grade->currentIndex().data(ui_common::GridModel::SourceRowRole).toInt();
    }
    // Three or more rows are cut down to the first one met in the selection. Two are both written
    // in turn, so the labels and button captions end up with the second.
    if (linhas.size() >= 3) linhas = linhas.mid(0, 1);
    for (int linha : linhas) {
        try {
            const EstadoLinhaTratamento e = estadoLinha(linha);
            // The captions show what a click would do to this row: one already discarded offers to
            // undo it.
            m_despreza->setText(e.desprezada ? s("Não desprezar") : s("Desprezar processo"));
            m_ignora->setText(e.ignorado ? s("Não ignorar") : s("Ignorar Publicações"));
            const auto v = [&](const char* c) { return m_registros->valueAt(linha, QLatin1String(c)); };
            const QString digitos = core::ApenasNumeros(e.numProcesso);
            m_informacoes.value(s("Cliente"))->setText(v("NomeCliente").toString());
            m_informacoes.value(s("Processo"))->setText(e.numProcesso);
            m_informacoes.value(s("Sigla"))->setText(digitos.size() == 20 ? cnj::DecodificaTribunalCNJ(digitos).tribunal : QString());
            m_informacoes.value(s("Data"))->setText(v("Dt_Publicacao").toDateTime().date().toString(s("dd/MM/yyyy")));
            m_informacoes.value(s("Situacao"))->setText(v("Legenda").toString());
            m_informacoes.value(s("Publicador"))->setText(v("NomePublicador").toString());
            m_informacoes.value(s("CodPublicacao"))->setText(v("identPublicacao").toString());
        } catch (const std::exception& e) {
            // A row that cannot be shown is only logged, since this runs at every selection change
            // and a dialog each time would get in the way.
            core::GravaLog({}, {}, s("Erro ao apresentar informações da publicação: ") + QString::fromUtf8(e.what()));
        }
    }
    if (!m_registros->isActive() || linhas.isEmpty()) m_texto->clear();
}

// Refuses more than one chosen row, then takes the folder from the current row. A blank folder
// means that there is no current row or that its process has no folder, and one message covers
// both.
void PainelTrabalho::BtnNovoPrazoClick()
{
    const QList<int> escolhidos = sequenciaisEscolhidos();
    if (escolhidos.size() > 1) {
        ui::error(s("Somente um andamento pode estar selecionado para a geração de prazo."));
        return;
    }
    const QModelIndex i = m_grade->currentIndex();
    const QString pasta = i.isValid() ? m_registros->valueAt(i.data(ui_common::GridModel::SourceRowRole).toInt(), s("Codigo_Comp")).toString()
                                      : QString();
    if (pasta.trimmed().isEmpty()) {
        ui::error(s("Nenhum andamento foi selecionado ou o processo do andamento selecionado não foi encontrado na base de dados."));
        return;
    }
    // The new deadline is the folder's lawyer's; the agenda records the
    // user's own lawyer code as the one who inserted it.
    const QString advogado = AdvogadoPasta(core::database(), pasta);
    core::requireService<core::AgendaPrazos>().IniciaExt(QString(), advogado, 0, -1, QString(), 0, s("inserir"), pasta);
}

// Searches the texts in the work table and not just the one shown, so the table must already
// exist. The term becomes a folded "%term%" parameter, as "%recurso%" for "recurso", and an empty
// term becomes "%%". The record set keeps this SQL afterwards; abre is what sets the full one
// again.
void PainelTrabalho::SB_Pesquisa_TextoClick()
{
    if (!TabelaTemporariaExiste(core::database(), TabelaTrabalho)) {
        ui::warning(s("Carregue as publicações para executar a pesquisa do texto."));
        return;
    }
    m_registros->close();
    m_registros->setSql(SqlTrabalhoPorDecisao());
    m_registros->clearParams();
    m_registros->setParam(s("Decisao"), db::fold(s("%") + m_textoPublicacao->textoPesquisado() + s("%")));
    m_registros->open();
    AplicaFiltroTratamento();
    if (QAbstractItemModel* m = m_grade->view()->model(); m && m->rowCount() > 0) m_grade->setCurrent(m->index(0, 0));
}

// A double click on a text that is not empty opens it in a window and goes no further. Focus
// entering the editor marks the searched term and then continues to the editor. It already has the
// focus by then, so the setFocus inside SetTextoPesquisa does not bring the event round again.
bool PainelTrabalho::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick && watched == m_texto->viewport() && !m_texto->toPlainText().isEmpty()) {
        ui::executa(this, [this] { ui_common::MostraTexto(m_texto->toPlainText(), s("publicação"), m_tela); });
        return true;
    }
    if (event->type() == QEvent::FocusIn && watched == m_texto) ui::executa(this, [this] { m_textoPublicacao->SetTextoPesquisa(); });
    return QWidget::eventFilter(watched, event);
}

} // namespace lavrix::publications
