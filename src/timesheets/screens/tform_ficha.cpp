/*
 * Runs the time-sheet screen: it searches entries into a grid, shows the selected one in the data
 * panel, and inserts, edits, saves, cancels or deletes it. One mode (Navegando, Inserindo,
 * Editando) decides what the controls allow, and the methods here change it through defineModo,
 * which refreshes them. m_numeroAtual and m_lida hold the number and the stored copy of the
 * selected entry, while m_nova holds the starting values of one being inserted. A save goes
 * through Gravar, then aposGravar, which searches again and selects the saved entry. Outside
 * insertion, mostraAtual brings the panels back to m_lida.
 */
#include "timesheets/screens/tform_ficha.h"

#include "timesheets/screens/ambienteficha.h"

#include "timesheets/data/camposdadosficha.h"
#include "timesheets/data/consultasficha.h"
#include "timesheets/screens/impressaofichas.h"
#include "timesheets/screens/modelofichas.h"
#include "timesheets/screens/painelcontroleficha.h"
#include "timesheets/screens/paineldadosficha.h"
#include "timesheets/screens/painelimpressaoficha.h"
#include "timesheets/screens/painellistaficha.h"
#include "timesheets/screens/painelpesquisaficha.h"

#include "timesheets/rules/acessosficha.h"
#include "core/audit/audit.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/money/faturamento.h"
#include "core/routines/datas.h"
#include "core/routines/localsettings.h"
#include "core/services/regrasperfil.h"
#include "core/services/segurancaregistro.h"
#include "core/session.h"
#include "platform/db/dberror.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/acesso.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridexport.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/grids/tfrm_personalizar_grid.h"
#include "ui_common/screenregistry.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

namespace lavrix::timesheets {

namespace access = acessos;

// The layout, the panels, the model and the grid exist before montaBotoes, montaGrade and the
// connections run, because these use them without a null check. A panel added here must be created
// above its first use.
TForm_ficha::TForm_ficha(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form_ficha"));
    setWindowTitle(QStringLiteral("Ficha Tempo/Tarefas"));
    // An accepted close() also deletes the form, so pointers to it held elsewhere end there, and
    // code that calls close(), such as OK(), has to treat it as its last step.
    setAttribute(Qt::WA_DeleteOnClose);
    // The designed size; the main window's work area bounds it.
    resize(1000, 640);
    // Built with this as parent, raiz becomes the form's layout(). montaBotoes reaches it that
    // way, so it would find no layout if it were called earlier.
    auto* raiz = new QVBoxLayout(this);
    auto* divisor = new QSplitter(Qt::Vertical, this);
    pcPrincipal = new QTabWidget(divisor);
    pcPrincipal->setObjectName(QStringLiteral("pcPrincipal"));
    // The pages are created without a parent; addTab then hands them to the tab widget, which
    // deletes them with the form.
    m_pesquisa = new PainelPesquisaFicha;
    tsPesquisa = m_pesquisa;
    m_dados = new PainelDadosFicha;
    tsDados = m_dados;
    tsLista = new QWidget;
    tsLista->setObjectName(QStringLiteral("tsLista"));
    pcPrincipal->addTab(tsPesquisa, QStringLiteral("Pesquisa"));
    pcPrincipal->addTab(tsDados, QStringLiteral("Dados"));
    pcPrincipal->addTab(tsLista, QStringLiteral("Dados da Lista"));
    m_controle = new PainelControleFicha;
    pcPrincipal->addTab(m_controle, QStringLiteral("Controle"));
    // The search rebuilds the rows and may move the selection, so the entry whose number came with
    // the signal is selected again afterwards.
    ui::conecta(m_controle, &PainelControleFicha::rateioRemovido, this, [this](int numero) {
        Pesquisar();
        selecionaNumero(numero);
    });
    m_modelo = new ModeloFichas(this);
    m_grade = new ui_common::Grid(divisor);
    m_grade->setObjectName(QStringLiteral("cxGridFichas"));
    m_lista = new PainelListaFicha(tsLista);
    auto* ll = new QVBoxLayout(tsLista);
    ll->setContentsMargins(0, 0, 0, 0);
    ll->addWidget(m_lista);
    raiz->addWidget(divisor);
    auto* rodape = new QHBoxLayout;
    lblSomas = new QLabel(this);
    lblSomas->setObjectName(QStringLiteral("lblSomas"));
    // The status bar of the simplified grid: the number of rows.
    lblRegistros = new QLabel(this);
    lblRegistros->setObjectName(QStringLiteral("lblRegistros"));
    lblRegistros->setVisible(false);
    rodape->addWidget(lblSomas);
    rodape->addStretch();
    rodape->addWidget(lblRegistros);
    raiz->addLayout(rodape);
    // montaBotoes appends its row to the form's layout, so its place after the footer is what puts
    // the buttons at the bottom.
    montaBotoes(this);
    montaGrade();

    ui::conecta(m_pesquisa, &PainelPesquisaFicha::procura, this, [this] { Pesquisar(); });
    // In list mode the rows belong to the calendar choice they were searched with, so a change of
    // calendar empties the model at once. Outside list mode the old result stays until the next
    // search.
    ui::conecta(m_pesquisa, &PainelPesquisaFicha::calendarioMudou, this, [this] {
        if (m_modoLista) m_modelo->removeRows(0, m_modelo->rowCount());
    });
    // The first change typed while browsing is what starts an edit. If iniciaEdicao refuses,
    // mostraAtual puts the stored values back over the typed ones. During an insertion or a
    // running edit the first test fails and nothing happens.
    ui::conecta(m_dados, &PainelDadosFicha::alterado, this, [this] {
        if (m_modo == Modo::Navegando && !iniciaEdicao()) mostraAtual();
    });
    ui::conecta(m_dados, &PainelDadosFicha::clienteSaiu, this, [this] { DBEdit1Exit(); });
    ligaCampos();
    ligaDados();
}

TForm_ficha::~TForm_ficha()
{
    // The last state reaches the caller of an obligatory entry.
    if (m_estadoObrigatoria != EstadoObrigatoria::Nenhum) m_estadoObrigatoria = EstadoObrigatoria::Nenhum;
}

void TForm_ficha::montaBotoes(QWidget* pai)
{
    auto* painel = new QWidget(pai);
    painel->setObjectName(QStringLiteral("pnlBotoes"));
    auto* l = new QHBoxLayout(painel);
    const auto botao = [&](const QString& texto, const char* nome) {
        auto* b = new QPushButton(texto, painel);
        b->setObjectName(QString::fromLatin1(nome));
        l->addWidget(b);
        return b;
    };
    btnInserir = botao(QStringLiteral("&Inserir"), "btnInserir");
    btnGravar = botao(QStringLiteral("&Gravar"), "btnGravar");
    btnOK = botao(QStringLiteral("&OK"), "btnOK");
    btnCancela = botao(QStringLiteral("&Cancela"), "btnCancela");
    btnApagar = botao(QStringLiteral("&Apagar"), "btnApagar");
    pnlImpressao = new PainelImpressaoFicha(painel);
    // The printing code receives the form itself, and the letter sent by the panel picks the
    // report.
    ui::conecta(pnlImpressao, &PainelImpressaoFicha::imprime, this, [this](QChar qual) { ImprimeFicha(*this, qual); });
    ui::conecta(pnlImpressao, &PainelImpressaoFicha::valorSeFaturavelMudou, this, [this](bool on) { aplicaValorSeFaturavel(on); });
    l->addWidget(pnlImpressao);
    l->addStretch();
    layout()->addWidget(painel);
    ui::conecta(btnInserir, &QPushButton::clicked, this, [this] { Inserir(); });
    ui::conecta(btnGravar, &QPushButton::clicked, this, [this] { Gravar(); });
    ui::conecta(btnOK, &QPushButton::clicked, this, [this] { OK(); });
    ui::conecta(btnCancela, &QPushButton::clicked, this, [this] { Cancelar(); });
    ui::conecta(btnApagar, &QPushButton::clicked, this, [this] { Apagar(); });
}

void TForm_ficha::montaGrade()
{
    m_grade->setSourceModel(m_modelo);
    ui_common::ConfiguraGrid(m_grade);
    // The columns shown at the start. The loop below hides the others, and names are compared
    // without regard to case, so "numero" would match "Numero".
    const QStringList visiveis{QStringLiteral("Numero"), QStringLiteral("Cli_ext"), QStringLiteral("Data"), QStringLiteral("TipoTexto"),
                               QStringLiteral("StatusTexto"), QStringLiteral("Tempo"), QStringLiteral("ValorT"), QStringLiteral("FatCpr")};
    m_grade->setContextMenuPolicy(Qt::DefaultContextMenu);
    auto* popup = new QMenu(this);
    auto* exporta = popup->addAction(QStringLiteral("Exportar para Excel"));
    auto* customiza = popup->addAction(QStringLiteral("Customizar Grid"));
    m_customizar = customiza;
    m_grade->setPopupMenu(popup);
    ui::conecta(exporta, &QAction::triggered, this, [this] { ui_common::ExportaCxGrid(m_grade); });
    ui::conecta(customiza, &QAction::triggered, this, [this] {
        auto* d = new ui_common::TFrm_Personalizar_Grid(this);
        d->CarregaCxGrid(m_grade, this);
        ui_common::showModal(d);
    });
    auto* salva = new QShortcut(QKeySequence(QStringLiteral("Ctrl+S")), m_grade);
    ui::conecta(salva, &QShortcut::activated, this, [this] {
        if (ui::confirm(QStringLiteral("Deseja salvar a ordem das colunas do grid de pastas ?"), QStringLiteral("ATENÇÃO")))
            ui_common::GravaLayoutGrid(this, m_grade);
    });
    auto* restaura = new QShortcut(QKeySequence(QStringLiteral("Ctrl+R")), m_grade);
    ui::conecta(restaura, &QShortcut::activated, this, [this] {
        if (!ui::confirm(QStringLiteral("Deseja realmente restaurar as colunas por padrão ? \rSuas configurações serão apagadas !")))
            return;
        ui_common::LimpaLayoutGrid(this, m_grade);
        ui::information(QStringLiteral("Favor fechar o formulário e abrir novamente para que as novas configurações sejam aplicadas !"));
    });
    // Footer: the count, the ValorT sum and the "hh:mm" sums of the times;
    // the group rows sum the value and the two times.
    for (int c = 0; c < m_grade->columnCount(); ++c) {
        const QString campo = m_grade->column(c).field;
        m_grade->setColumnVisible(c, visiveis.contains(campo, Qt::CaseInsensitive));
        m_grade->updateColumn(c, [&](ui_common::GridColumn& col) {
            if (campo == QLatin1String("Numero")) col.footerCount = QStringLiteral("Fichas");
            if (campo == QLatin1String("ValorT")) {
                col.footerSum = col.groupSum = true;
                col.mask = QStringLiteral("##,#####0.00");
            }
            // Both times are summed in the footer and in the group rows. For Hora_inicio, tempo is
            // false, so footerSum is set but groupSum is not. SomaHoras does the adding for all
            // four, since "hh:mm" values don't add up as plain numbers.
            const bool tempo = campo == QLatin1String("Tempo") || campo == QLatin1String("TempoSimplificado");
            if (tempo || campo == QLatin1String("Hora_inicio") || campo == QLatin1String("HoraFim")) {
                col.footerSum = true;
                col.groupSum = tempo;
                col.summary = SomaHoras;
            }
        });
    }
    m_grade->setFooterVisible(true);
    // Tied to the model's reset so that it runs with each new load: a value column made visible
    // through a layout or the customizing dialog is hidden again when the rows are next replaced.
    connect(m_modelo, &QAbstractItemModel::modelReset, this, [this] {
        // Without the values access the value columns stay hidden.
        if (!acessoFicha(access::FichaTempoValores))
            for (const char* campo : {"ValorT", "Valor", "FatCpr", "ValorT_Se_Faturavel"})
                if (const int c = m_grade->columnByField(QString::fromLatin1(campo)); c >= 0) m_grade->setColumnVisible(c, false);
        atualizaSomas();
    });
    ui::conecta(m_grade->view(), &QAbstractItemView::doubleClicked, this, [this] { pcPrincipal->setCurrentWidget(tsDados); });
    // Qt gives a view a new selection model with each setModel, so this connection must come after
    // the model is attached and would be lost if the view were given another one.
    connect(m_grade->view()->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& atual) {
        ui::executa(this, [&] {
            // A row change during an insertion or edit is ignored; otherwise m_lida would be
            // replaced by another entry while the typed values still belong to the first.
            if (m_modo != Modo::Navegando || !atual.isValid()) return;
            // Rows in the view can be sorted or grouped, so the row has to be mapped back to the
            // model before its number is read. A row with no source row leaves the current entry
            // as it is.
            const QModelIndex fonte = m_grade->gridModel()->sourceIndex(atual);
            if (!fonte.isValid()) return;
            m_numeroAtual = m_modelo->numero(fonte.row());
            m_lida = LeFicha(core::database(), m_numeroAtual);
            mostraAtual();
        });
    });
}

// ---------------------------------------------------------------- life of an entry

UsuarioFicha TForm_ficha::usuario() const { return {core::session().userCode, core::session().lawyerCode}; }

// Gathers what the rules for a new entry need from the session, the parameters, the profile and
// the search tab, so that NovaFicha works from values handed to it. m_ultima carries the values of
// the last insertion saved in this form.
ContextoNovaFicha TForm_ficha::contextoNovaFicha() const
{
    db::Database& db = core::database();
    ContextoNovaFicha c;
    c.modoLista = m_modoLista;
    c.tarefa = m_tarefa;
    c.dataCalendario = m_pesquisa->dataCalendario();
    c.agora = QDateTime::currentDateTime();
    c.usuario = core::session().userCode;
    c.advogadoUsuario = core::session().lawyerCode;
    c.unidadeUsuario = core::session().unit;
    c.todasUnidades = core::session().allUnits;
    c.existemUnidades = ExistemUnidades(db);
    c.fichaSimplificada = LeConfiguracaoFicha(db).fichaSimplificada;
    c.utilizaSetorCustoAdvogado = parametroFicha("UtilizaSetorCustoAdvogado");
    c.pesquisarCtaIdentAntesCliente = parametroFicha("PesquisarCtaIdentAntesCliente");
    c.setoresPerfil = core::ValoresPerfilRegra(QStringLiteral("setor_custo"), true);
    c.tipoPadrao = TipoServicoPadrao(db);
    c.comportamento = comportamentoFicha();
    c.ultima = m_ultima;
    return c;
}

// m_nova must be complete before defineModo, because atualizaControles reads its status and type
// while inserting. m_numeroAtual is left alone on purpose of the flow: Cancelar uses it to return
// to the entry selected before.
void TForm_ficha::novoRegistro()
{
    db::Database& db = core::database();
    const ContextoNovaFicha c = contextoNovaFicha();
    m_nova = NovaFicha(c, LeAdvogadoFicha(db, c.advogadoUsuario));
    // These two adjustments come after NovaFicha, so they override the lawyer and the unit it
    // chose. A profile with no unit list, or with an empty one, leaves the unit untouched.
    if (c.comportamento.advogadoDoUsuarioAoInserir) m_nova.advogado = core::session().lawyerCode;
    // A profile that restricts units leaves the unit for the user to choose.
    if (const auto unidades = core::ValoresPerfilRegra(QStringLiteral("unidade"), false); unidades && !unidades->isEmpty())
        m_nova.unidade.clear();
    m_lida.reset();
    defineModo(Modo::Inserindo);
    mostraAvisoIdioma(QString());
    m_dados->mostra(m_nova, QString());
    if (m_modoLista) m_lista->acrescenta(m_nova);
}

// An entry still being typed is saved first; if Gravar refuses it, no new one is started and the
// typed values stay.
void TForm_ficha::Inserir()
{
    if (!acessoFicha(access::FichaTempoInserir, true)) return;
    if (!salvaPendente()) return;
    novoRegistro();
    if (m_modoLista) {
        pcPrincipal->setCurrentWidget(tsLista);
    } else {
        pcPrincipal->setCurrentWidget(tsDados);
        m_dados->focaData();
    }
}

// While browsing there is nothing to save, so the result is true and Gravar is not called.
// Otherwise the result is that of Gravar, and false means the caller must stop.
bool TForm_ficha::salvaPendente() { return m_modo == Modo::Navegando || Gravar(); }

// Returns false when no entry is selected or the rules refuse, and the caller then redraws the
// stored values. m_lida is kept unchanged during the edit, because Gravar sends it along as the
// copy read and Cancelar compares against it.
bool TForm_ficha::iniciaEdicao()
{
    if (!m_lida) return false;
    const InicioEdicao r = PodeEditar(*m_lida, core::session().userCode, acessoFicha(access::FichaTempoAlterar, true),
                                      acessoFicha(access::FichaTempoTodas));
    if (r != InicioEdicao::Permitida) return false;
    // The audit record is written when the edit begins, with the values before the change, so it
    // exists even if the edit is later cancelled.
    gravaAuditoria(QStringLiteral("Alterar"), QString::number(m_lida->numero), TextoAlteracaoFicha(*m_lida), *m_lida);
    if (m_modoLista) m_nova = *m_lida;
    defineModo(Modo::Editando);
    return true;
}

// Returns true when nothing is pending or the entry was saved. On false the form stays in an
// editing mode with the typed values, so OK doesn't close and Inserir doesn't go on.
bool TForm_ficha::Gravar()
{
    if (m_modo == Modo::Navegando) return true;
    db::Database& db = core::database();
    PedidoGravacao pedido;
    pedido.ficha = digitada();
    pedido.modoLista = m_modoLista;
    // Copied before the status may be forced to Bloqueado below, so that a duplicate gives the
    // user back the values as typed.
    const FichaTempo instantaneo = pedido.ficha;
    if (!pedido.ficha.data.isValid()) {
        ui::warning(QStringLiteral("Data da FT inválida !"));
        m_dados->focaData();
        return false;
    }
    // Only an edit carries the copy read earlier; an insertion has no stored entry to send.
    if (m_modo == Modo::Editando) pedido.lida = m_lida;
    // A date changed while editing passes the past-date rules first.
    if (pedido.dataAlterada()
        && !core::VerificaDataPassada(m_dados->rotuloData(), true, true, QDateTime(pedido.ficha.data, QTime(0, 0)), true)) {
        m_dados->focaData();
        return false;
    }
    // A blocked service type overrides the status typed. The change is made only in the request,
    // and the screen shows it once aposGravar has read the entry back.
    if (!pedido.ficha.tipo.isEmpty() && TipoServicoBloqueado(db, pedido.ficha.tipo)) pedido.ficha.status = Bloqueado;
    const ResultadoGravacaoFicha r = GravaFicha(db, pedido, usuario());
    switch (r.desfecho) {
    case DesfechoGravacao::Gravada: break;
    case DesfechoGravacao::Duplicada:
        ui::error(r.mensagem);
        retornaDuplicada(instantaneo);
        return false;
    case DesfechoGravacao::Recusada:
    // In both cases m_modo and m_lida stay as they were, so the user can correct the entry and
    // save again. An empty message means no warning is shown.
    case DesfechoGravacao::Concorrente:
        if (!r.mensagem.isEmpty()) ui::warning(r.mensagem);
        return false;
    }
    // This has to come before aposGravar, which sets the mode to Navegando and would make the test
    // fail. Saved edits don't alter the values offered to the next new entry.
    if (m_modo == Modo::Inserindo)
        m_ultima = {pedido.ficha.data, pedido.ficha.advogado, pedido.ficha.cliente, pedido.ficha.tipo, pedido.ficha.obs};
    aposGravar(r.numero);
    for (const QString& aviso : r.avisos) ui::information(aviso);
    if (LeConfiguracaoFicha(db).budgetHoras && !pedido.ficha.pasta.isEmpty())
        ui::information(QStringLiteral("BUDGET DE HORAS\n") + core::SaldoBudgetHoras(pedido.ficha.pasta));
    // This comes last, so the notices refer to the saved entry before the panel is filled with a
    // new one. It follows saved edits too, and a true result can thus leave the form in Inserindo.
    if (m_insercaoAutomatica) novoRegistro();
    return true;
}

void TForm_ficha::retornaDuplicada(const FichaTempo& instantaneo)
{
    // A new record with the typed values; saving again takes a new number.
    m_nova = instantaneo;
    // With number 0 and no m_lida, the next Gravar sends an insertion without a copy read,
    // whatever the mode was before the duplicate was found.
    m_nova.numero = 0;
    m_lida.reset();
    defineModo(Modo::Inserindo);
    m_dados->mostra(m_nova, DescricaoPasta(core::database(), m_nova.pasta));
    ui::information(QStringLiteral("Tente gravar o registro novamente."));
}

// The mode returns to Navegando first, because mostraAtual does nothing while inserting and the
// grid's row handler only acts while browsing. The entry is read here as well as after the search,
// since Pesquisar can return early, for instance on an incomplete period.
void TForm_ficha::aposGravar(int numero)
{
    m_unidadePesquisa.clear();
    m_unidadeRodape.clear();
    m_numeroAtual = numero;
    defineModo(Modo::Navegando);
    m_lida = LeFicha(core::database(), numero);
    // m_obrigatoriaGravada is set before the signal goes out, so a receiver can tell a saved
    // obligatory entry from a cancelled one: Cancelar also ends in Concluida but doesn't set the
    // flag.
    if (m_estadoObrigatoria == EstadoObrigatoria::Pendente) {
        m_obrigatoriaGravada = true;
        mudaObrigatoria(EstadoObrigatoria::Concluida);
    }
    Pesquisar();
    selecionaNumero(numero);
    mostraAtual();
}

void TForm_ficha::OK()
{
    if (m_modo != Modo::Navegando && !Gravar()) return;
    close();
}

void TForm_ficha::Cancelar()
{
    if (m_modo == Modo::Navegando) return;
    // Dereferencing m_lida relies on Editando being entered only through iniciaEdicao, which
    // refuses when m_lida is empty.
    const FichaTempo base = m_modo == Modo::Inserindo ? m_nova : *m_lida;
    const FichaTempo digitada = this->digitada();
    // The date is compared as text, so a half-typed one counts as a change: "05/03" differs from a
    // stored "05/03/2024" although no valid date can be read from it. In list mode the date is
    // left out of the comparison.
    const bool dataMudou = m_modoLista ? false : m_dados->textoData() != base.data.toString(QStringLiteral("dd/MM/yyyy"));
    const bool mudou = dataMudou || digitada.obs != base.obs
                       || digitada.cliente != base.cliente || digitada.tempo != base.tempo
                       || digitada.tempoSimplificado != base.tempoSimplificado || digitada.tipo != base.tipo
                       || digitada.pasta != base.pasta || digitada.status != base.status || digitada.valor != base.valor;
    if (mudou && !ui::confirm(QStringLiteral("Deseja cancelar as alterações? Todas as informações não gravadas serão perdidas.")))
        return;
    // A cancelled obligatory entry is recorded with its folder and movement code, which link it to
    // what demanded it. Other cancellations are recorded under the entry's number with the
    // discarded text.
    if (m_estadoObrigatoria == EstadoObrigatoria::Pendente) {
        gravaAuditoria(QStringLiteral("Cancel FT. Obrigat."), m_pastaObrigatoria,
                       QStringLiteral("Cod. Mov: ") + QString::number(m_movObrigatoria), digitada);
        mudaObrigatoria(EstadoObrigatoria::Concluida);
    } else {
        gravaAuditoria(QStringLiteral("Alt.Cance"), QString::number(base.numero), TextoAlteracaoFicha(digitada), digitada);
    }
    defineModo(Modo::Navegando);
    // Starting an insertion clears m_lida but keeps m_numeroAtual, so the entry selected before it
    // is read again here. After an edit, this also brings in what is stored now.
    if (m_numeroAtual > 0) m_lida = LeFicha(core::database(), m_numeroAtual);
    if (m_modoLista) {
        // The list is refilled from the rows already in the model, without a new search, which
        // drops an unsaved line added by novoRegistro.
        m_lista->carrega(*m_modelo);
        m_lista->selecionaNumero(m_numeroAtual);
    }
    mostraAtual();
}

void TForm_ficha::Apagar()
{
    const ComportamentoFicha& c = comportamentoFicha();
    const QString codigo = c.acessoApagar.isEmpty() ? QString::fromLatin1(access::FichaTempoApagar) : c.acessoApagar;
    // Outside browsing an empty entry is passed, so that a deletion can't go through in the middle
    // of typing. The *m_lida further down depends on VerificaApagar refusing an empty entry.
    const RecusaApagar r = VerificaApagar(m_modo == Modo::Navegando ? m_lida : std::optional<FichaTempo>{},
                                          ui_common::acessoPermitido(codigo, false), parametroFicha("BloqueiaDeletarFichaTempo"));
    if (r == RecusaApagar::SemAcesso) {
        ui_common::acessoPermitido(codigo, true);
        return;
    }
    if (r != RecusaApagar::Nenhuma) {
        ui::warning(MensagemRecusaApagar(r));
        return;
    }
    if (!ui::confirm(QStringLiteral("Apagar este registro?"))) return;
    // False means nothing was deleted; the form then keeps its selection and rows, and the user
    // has to search again to see the current state.
    if (!ApagaFichaTempo(core::database(), *m_lida, usuario())) {
        ui::warning(QStringLiteral("Esta ficha tempo foi alterada ou apagada por outro usuário. Pesquise-a novamente."));
        return;
    }
    m_unidadePesquisa.clear();
    m_lida.reset();
    // With number 0, Pesquisar looks for no previous entry and selects the first row of the new
    // result, or nothing if it is empty.
    m_numeroAtual = 0;
    Pesquisar();
}

// The client and the value recorded come from f, so the caller decides which state is kept:
// iniciaEdicao passes the stored entry, Cancelar the typed one.
void TForm_ficha::gravaAuditoria(const QString& operacao, const QString& par1, const QString& par2, const FichaTempo& f)
{
    core::GravaSegNaConexao(core::database(), core::session().userCode, QStringLiteral("TFicha"), operacao, par1, par2, f.cliente,
                            f.valorT);
}

void TForm_ficha::mudaObrigatoria(EstadoObrigatoria e)
{
    // Stored before the signal, so a receiver that asks the form sees the new state.
    m_estadoObrigatoria = e;
    emit estadoObrigatoriaMudou(int(e));
}

// ---------------------------------------------------------------- search

void TForm_ficha::Pesquisar()
{
    // With an incomplete period the search stops here, and the rows, the mode and the selection
    // stay as they were.
    if (const QString m = m_pesquisa->verificaPeriodo(); !m.isEmpty()) {
        ui::warning(m);
        return;
    }
    if (m_revisao) {
        revisao();
        return;
    }
    db::Database& db = core::database();
    // The order must be set before filtro() is read, or the search would still run with the old
    // one. Subtotals per currency need the rows in this order whatever the user chose.
    if (opcoesImpressao().subTotalPorMoeda) m_pesquisa->defineOrdenacao(QStringLiteral("C. Identif."));
    const FiltroFichas f = m_pesquisa->filtro();
    m_unidadePesquisa = f.unidade;
    core::GravaConfigLocal(QStringLiteral("Ficha"), QStringLiteral("ConsultaSimplificadaGrid"),
                           m_pesquisa->gridSimplificado() ? QStringLiteral("1") : QStringLiteral("0"));
    core::GravaConfigLocal(QStringLiteral("Ficha"), QStringLiteral("ExibirValorSeFaturavel"),
                           opcoesImpressao().valorSeFaturavel ? QStringLiteral("1") : QStringLiteral("0"));
    aplicaModoGrade(m_pesquisa->gridSimplificado());
    const ConfiguracaoFicha cfg = LeConfiguracaoFicha(db);
    // What this user may see goes in a structure apart from the filter, so the limits hold
    // whatever is typed in the search tab.
    UsuarioPesquisa u;
    u.login = core::session().userCode;
    u.advogado = core::session().lawyerCode;
    u.acessoTodas = acessoFicha(access::FichaTempoTodas);
    // The access alone isn't enough: the parameter must also be on.
    u.statusLivre = acessoFicha(access::FichaTempoStatusP4) && parametroFicha("VisualizarFTCobrancaUsuarioP4");
    u.veConfidenciais = acessoFicha(access::FichaTempoConfidenciais);
    u.usaPastaConfidencial = cfg.usaPastaConfidencial;
    u.setoresPerfil = core::ValoresPerfilRegra(QStringLiteral("setor_custo"), true);
    u.unidadesPerfil = core::ValoresPerfilRegra(QStringLiteral("unidade"), false);
    // The client condition and the folder security are SQL text written for the alias F, so the
    // query built by MontaPesquisaFichas must keep that alias for the entries.
    u.condicaoCliente = core::CondicaoPerfilCliente(QStringLiteral("F.Cliente"));
    u.segurancaPastas = core::RetornaSegurancaSQL(QStringLiteral("Rirod_Pastas"), QStringLiteral("Codigo_Comp"), QStringLiteral("str"),
                                                  QString(), QStringLiteral("F.Pasta"));
    u.lanVenda = cfg.lanVenda;
    u.lanVendaExt = cfg.lanVendaExt;
    u.lanGVenda = cfg.lanGVenda;
    u.faturaQualquerTipoDoc = comportamentoFicha().faturaQualquerTipoDoc;
    // Both settings come before carrega, so the rows loaded find them in place. Without several
    // currencies an empty conversion currency is passed, even if m_moedaConversao holds one.
    m_modelo->defineNomeBloqueado(nomeBloqueado());
    m_modelo->defineMoedaConversao(parametroFicha("MultiplasMoedas") ? m_moedaConversao : QString());
    m_modelo->carrega(db, MontaPesquisaFichas(db, f, u));
    lblRegistros->setText(QString::number(m_modelo->rowCount()) + QStringLiteral(" registro(s)"));
    if (m_modoLista) {
        m_lista->carrega(*m_modelo);
        pcPrincipal->setCurrentWidget(tsLista);
        const QString ini = f.inicio.toString(QStringLiteral("dd/MM/yyyy"));
        const QString fim = f.fim.toString(QStringLiteral("dd/MM/yyyy"));
        // A start and end of 05/03/2024 give "Fichas do dia 05/03/2024"; 01/03/2024 to 31/03/2024
        // gives "Fichas do periodo 01/03/2024 a 31/03/2024".
        pcPrincipal->setTabText(pcPrincipal->indexOf(tsLista), f.inicio == f.fim ? QStringLiteral("Fichas do dia ") + ini
                                                                                 : QStringLiteral("Fichas do periodo ") + ini
                                                                                       + QStringLiteral(" a ") + fim);
    }
    defineModo(Modo::Navegando);
    // The entry selected before stays selected if the new result still has it. If 120 was selected
    // and the rows are now 95 and 101, linha is -1 and 95 is selected; with no rows, 0 goes in and
    // the panel is emptied.
    const int linha = m_numeroAtual > 0 ? m_modelo->linhaDoNumero(m_numeroAtual) : -1;
    selecionaNumero(linha >= 0 ? m_numeroAtual : (m_modelo->rowCount() > 0 ? m_modelo->numero(0) : 0));
    // Under the general retroactive-date block a search enables the date field again.
    if (bloqueioData().aplica) m_dados->habilitaData(true);
}

// A number not among the model's rows clears the selection: m_numeroAtual becomes 0, m_lida empty,
// and the data panel blank. This also happens to a saved entry that the current filter leaves out.
void TForm_ficha::selecionaNumero(int numero)
{
    const int linha = m_modelo->linhaDoNumero(numero);
    m_numeroAtual = linha >= 0 ? numero : 0;
    m_lida = linha >= 0 ? LeFicha(core::database(), numero) : std::nullopt;
    if (linha >= 0) {
        const QModelIndex i = m_grade->gridModel()->indexOfSource(m_modelo->index(linha, 0));
        // The grid may have no visible row for the entry; then only its cursor stays behind, while
        // m_lida and the panels still show the right entry.
        if (i.isValid()) m_grade->setCurrent(i);
    }
    if (m_modoLista) m_lista->selecionaNumero(m_numeroAtual);
    mostraAtual();
}

void TForm_ficha::mostraAtual()
{
    // Protects the values of a new entry, which m_lida doesn't hold. An edit isn't protected here,
    // so Cancelar and aposGravar go back to Navegando before calling this.
    if (m_modo == Modo::Inserindo) return;
    mostraAvisoIdioma(QString());
    m_dados->mostra(m_lida.value_or(FichaTempo{}), m_lida ? DescricaoPasta(core::database(), m_lida->pasta) : QString());
    carregaSolicitantes(m_lida ? m_lida->cliente : QString());
    const QString cliente = m_lida ? m_lida->cliente : QString();
    m_dados->defineNomeCliente(NomeCodigoFicha(core::database(), QStringLiteral("Cliente"), cliente));
    m_dados->defineShortCode(LeClienteCamposFicha(core::database(), cliente).shortCode);
    atualizaControles();
    aplicaEstadoData();
}

void TForm_ficha::atualizaSomas()
{
    const QString tc = m_modelo->somaHoras(QStringLiteral("Tempo"));
    const QString tt = m_modelo->somaHoras(QStringLiteral("TempoSimplificado"));
    lblSomas->setText(QStringLiteral("Horas Cobráveis: %1   Horas: %2").arg(tc, tt));
}

bool TForm_ficha::variasUnidades() const { return m_modelo->variasUnidades(); }

// ---------------------------------------------------------------- control states

void TForm_ficha::defineModo(Modo m)
{
    m_modo = m;
    atualizaControles();
}

// Works everything out again from m_modo, m_lida and m_nova, so it can be called after any change
// to them. It must be called after the change, not before.
void TForm_ficha::atualizaControles()
{
    const bool editando = m_modo != Modo::Navegando;
    btnOK->setEnabled(true);
    btnGravar->setEnabled(editando);
    btnCancela->setEnabled(editando);
    btnApagar->setEnabled(!editando);
    // Locking the grid keeps the user from moving to another entry while one is being typed.
    m_grade->setEnabled(!editando);
    const bool inserindo = m_modo == Modo::Inserindo;
    pnlImpressao->setVisible(!inserindo && !m_entradaUnica);
    pcPrincipal->setTabVisible(pcPrincipal->indexOf(tsPesquisa), !inserindo);
    const bool todas = acessoFicha(access::FichaTempoTodas);
    const FichaTempo atual = inserindo ? m_nova : m_lida.value_or(FichaTempo{});
    // The panel also accepts typing while browsing if the entry may be edited, because that first
    // change is what makes it send alterado and start the edit. Making it read-only until Editando
    // would leave no way in from there.
    m_dados->setEditavel(editando || (m_lida && DadosEditaveis(*m_lida, core::session().userCode, todas)));
    // With status Bloqueado the option is open to everyone, since it has to be possible to undo
    // it; with OkParaCobranca it takes the access to alter entries, and with other statuses it is
    // off.
    m_dados->habilitaNaoCobrar(atual.status == Bloqueado || (atual.status == OkParaCobranca && acessoFicha(access::FichaTempoAlterar)));
    m_dados->mostraHoraCobravel(atual.tipoF == 0 && acessoFicha(access::FichaTempoHoraCobravel));
    m_dados->mostraCalculadoraHoras(atual.tipoF == 0);
    // In list mode the list stays editable even with no entry selected.
    m_lista->setEditavel(editando || (m_lida && DadosEditaveis(*m_lida, core::session().userCode, todas)) || m_modoLista);
    m_controle->mostra(atual.numero, inserindo ? 0 : atual.cprIdentFixa, editando);
    // While inserting under the general retroactive-date block the date is typed freely.
    if (inserindo && bloqueioData().aplica) m_dados->habilitaData(true);
}

} // namespace lavrix::timesheets
