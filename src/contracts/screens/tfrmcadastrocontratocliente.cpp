/*
 * Searches, edits and moves forward the contract instruments of clients, with tabs for search,
 * data and control. A search fills m_lista, mostraGrade copies it to the grid, and linhaMudou
 * loads the chosen row into m_registro and the panels. The state in m_estado decides what is
 * enabled and whether grid or panel events count: while inserting or editing, m_registro is the
 * working record and row changes are ignored. Both the save button and a status action end in
 * grava, which returns to browsing, searches again and selects the saved record. The status list
 * in m_status is shared by the descriptions, the action box and the action itself.
 */
#include "contracts/screens/tfrmcadastrocontratocliente.h"

#include "contracts/screens/dialogoscontratocliente.h"
#include "contracts/screens/paineldadoscontratocliente.h"
#include "contracts/screens/painelpesquisacontratocliente.h"
#include "contracts/reports/relatoriosinstrumentos.h"
#include "ui_common/reports/relatorios.h"
#include "core/access/accesscodes.h"
#include "contracts/data/contrato.h"
#include "core/session.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "registries/screens/abadetalhecliente.h"
#include "ui_common/acesso.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/janelascompartilhadas.h"
#include "ui_common/telaslancamentopasta.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QStandardItemModel>
#include <QVBoxLayout>
#include <map>

namespace lavrix::contracts {

using ::lavrix::text::s;
namespace access = core::access;

namespace {

QPushButton* botaoContratoCliente(QWidget* pai, QLayout* l, const char* nome, const char* texto)
{
    auto* b = new QPushButton(s(texto), pai);
    b->setObjectName(s(nome));
    l->addWidget(b);
    return b;
}

// Shows the day without the time; an invalid moment becomes an empty cell.
QString momentoGrade(const QDateTime& d) { return d.isValid() ? d.toString(s("dd/MM/yyyy")) : QString(); }

} // namespace

TfrmCadastroContratoCliente::TfrmCadastroContratoCliente(QWidget* parent) : QWidget(parent)
{
    setObjectName(s("frmCadastroContratoCliente"));
    setWindowTitle(s("Controle de Contratos de Clientes"));
    // Closing destroys the widget, so nothing in this class may be used after close().
    setAttribute(Qt::WA_DeleteOnClose);
    m_ctx = contextoContratoCliente();
    auto* raiz = new QVBoxLayout(this);
    auto* titulo = new QLabel(s("Contrato de Cliente"), this);
    titulo->setObjectName(s("lblTitulo"));
    raiz->addWidget(titulo);
    pgcPadrao = new QTabWidget(this);
    pgcPadrao->setObjectName(s("pgcPadrao"));
    raiz->addWidget(pgcPadrao, 1);

    tbsPesquisa = new QWidget;
    tbsPesquisa->setObjectName(s("tbsPesquisa"));
    pgcPadrao->addTab(tbsPesquisa, s("Pesquisa"));
    auto* lp = new QVBoxLayout(tbsPesquisa);
    pnlPesquisa = new PainelPesquisaContratoCliente(tbsPesquisa);
    lp->addWidget(pnlPesquisa);
    btnProcura = botaoContratoCliente(tbsPesquisa, lp, "btnProcura", "Procurar");
    dbgPadraoCx = new ui_common::Grid(tbsPesquisa);
    dbgPadraoCx->setObjectName(s("dbgPadraoCx"));
    // The ten columns, the caption list below and the value list in mostraGrade share one order; a
    // new column has to be added in all three.
    m_modeloGrade = new QStandardItemModel(0, 10, dbgPadraoCx);
    const QList<QPair<const char*, const char*>> colunas{
        {"Ident", "Código"},         {"DtEntrada", "Entrada"},        {"Cliente", "Cliente"},
        {"Solicitante", "Solicitante"}, {"OutraParte", "Outra parte"}, {"Instrumento", "Instrumento"},
        {"DtPrevisao", "Previsão Dev."}, {"DtDevolucao", "Devolução"},  {"MeioDevolucao", "Meio"},
        {"Situacao", "Situação"}};
    for (int c = 0; c < colunas.size(); ++c) {
        m_modeloGrade->setHeaderData(c, Qt::Horizontal, s(colunas[c].second), Qt::DisplayRole);
        // The field name goes in the user role beside the visible caption, so a column keeps an
        // identifier that does not depend on its text.
        m_modeloGrade->setHeaderData(c, Qt::Horizontal, s(colunas[c].first), Qt::UserRole);
    }
    dbgPadraoCx->setSourceModel(m_modeloGrade);
    ui_common::ConfiguraGrid(dbgPadraoCx);
    // Each column at least as wide as its caption.
    for (int c = 0; c < colunas.size(); ++c)
        dbgPadraoCx->setColumnWidth(c, qMax(70, dbgPadraoCx->fontMetrics().horizontalAdvance(s(colunas[c].second)) + 24));
    dbgPadraoCx->setMultiSelect(false);
    lp->addWidget(dbgPadraoCx, 1);

    tbsDados = new QWidget;
    tbsDados->setObjectName(s("tbsDados"));
    pgcPadrao->addTab(tbsDados, s("Dados"));
    auto* ld = new QVBoxLayout(tbsDados);
    auto* rolagem = new QScrollArea(tbsDados);
    rolagem->setWidgetResizable(true);
    pnlDados = new PainelDadosContratoCliente(rolagem);
    rolagem->setWidget(pnlDados);
    ld->addWidget(rolagem, 1);
    montaAcoes(tbsDados);

    tbsControle = new QWidget;
    tbsControle->setObjectName(s("tbsControle"));
    pgcPadrao->addTab(tbsControle, s("Controle"));
    auto* lc = new QFormLayout(tbsControle);
    memCadastro = new QPlainTextEdit(tbsControle);
    memCadastro->setObjectName(s("memCadastro"));
    memCadastro->setReadOnly(true);
    memCadastro->setMaximumHeight(40);
    lc->addRow(s("Cadastro:"), memCadastro);
    memHistorico = new QPlainTextEdit(tbsControle);
    memHistorico->setObjectName(s("memHistorico"));
    memHistorico->setReadOnly(true);
    lc->addRow(s("Histórico:"), memHistorico);
    auto* periodo = new QHBoxLayout;
    periodo->addWidget(new QLabel(s("De"), tbsControle));
    edtRelDe = new QLineEdit(tbsControle);
    edtRelAte = new QLineEdit(tbsControle);
    for (auto [e, nome] : {std::pair{edtRelDe, "edtRelDe"}, std::pair{edtRelAte, "edtRelAte"}}) {
        e->setObjectName(s(nome));
        // The mask leaves its separators in an empty field, so the text is never blank;
        // btnImprimirControleClick relies on the date parse failing instead.
        e->setInputMask(s("99/99/9999"));
        e->setMaximumWidth(90);
    }
    periodo->addWidget(edtRelDe);
    periodo->addWidget(new QLabel(s("a"), tbsControle));
    periodo->addWidget(edtRelAte);
    btnImprimirControle = botaoContratoCliente(tbsControle, periodo, "btnImprimirControle", "Imprimir");
    periodo->addStretch();
    lc->addRow(s("Relatório:"), periodo);
    ui::conecta(btnImprimirControle, &QPushButton::clicked, this, [this] { btnImprimirControleClick(); });

    auto* rodape = new QWidget(this);
    montaBotoes(rodape);
    raiz->addWidget(rodape);

    db::Database& db = core::database();
    m_status = dados::statusContratoCliente(db);
    // The lists are loaded before the signals below are connected, so filling the boxes does not
    // set off the handlers of this form.
    pnlPesquisa->carregaListas(db);
    pnlDados->carregaListas(db);
    pnlPesquisa->ajusta(core::session().clientCode, m_ctx.perfilOrvane());
    pnlDados->ajusta(m_ctx.perfilOrvane(), m_ctx.novosCampos);

    ui::conecta(btnProcura, &QPushButton::clicked, this, [this] { btnProcuraClick(); });
    ui::conecta(dbgPadraoCx->view()->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { linhaMudou(); });
    ui::conecta(pnlDados->spnPrazo, &QSpinBox::valueChanged, this, [this] { atualizaPrevisao(); });
    ui::conecta(pnlDados->dtpEntrada, &QDateTimeEdit::editingFinished, this, [this] { atualizaPrevisao(); });
    ui::conecta(pnlDados->cbxInstrumento, &QComboBox::currentIndexChanged, this, [this] { instrumentoEscolhido(); });
    // The sector buttons may be used while browsing: the click then starts an edit, so that the
    // changed sectors can be saved. If editing is refused, the state stays as it was.
    ui::conecta(pnlDados->btnAdicionaSetor, &QPushButton::clicked, this, [this] {
        if (m_estado == Estado::Navegando) btnEditarClick();
    });
    ui::conecta(pnlDados->btnRemoveSetor, &QPushButton::clicked, this, [this] {
        if (m_estado == Estado::Navegando) btnEditarClick();
    });
    // No search has run yet, so this shows an empty grid and, through linhaMudou, a blank record
    // with the matching buttons disabled.
    mostraGrade(0);
    ui_common::RestauraLayoutGrid(this, dbgPadraoCx);
    // The reference for closeEvent has to be taken after the stored layout is restored; taken
    // earlier, the restored layout itself would count as a change by the user.
    m_layoutAberto = dbgPadraoCx->layoutText(objectName());
}

void TfrmCadastroContratoCliente::closeEvent(QCloseEvent* event)
{
    // The layout is written only when the user changed it, so a screen never
    // touched keeps following the designed columns.
    ui::executa(this, [this] {
        if (dbgPadraoCx->layoutText(objectName()) != m_layoutAberto) ui_common::GravaLayoutGrid(this, dbgPadraoCx);
    });
    QWidget::closeEvent(event);
}

void TfrmCadastroContratoCliente::montaBotoes(QWidget* rodape)
{
    auto* l = new QHBoxLayout(rodape);
    btnInserir = botaoContratoCliente(rodape, l, "btnInserir", "&Inserir");
    btnEditar = botaoContratoCliente(rodape, l, "btnEditar", "&Editar");
    btnGravar = botaoContratoCliente(rodape, l, "btnGravar", "&Gravar");
    btnCancelar = botaoContratoCliente(rodape, l, "btnCancelar", "&Cancelar");
    btnApagar = botaoContratoCliente(rodape, l, "btnApagar", "&Apagar");
    btnCopiarCodigo = botaoContratoCliente(rodape, l, "btnCopiarCodigo", "Copiar código");
    btnGED = botaoContratoCliente(rodape, l, "btnGED", "GED");
    btnAtualizarArq = botaoContratoCliente(rodape, l, "btnAtualizarArq", "Atualizar Arq.");
    btnNovaFT = botaoContratoCliente(rodape, l, "btnNovaFT", "Nova FT");
    btnAditivo = botaoContratoCliente(rodape, l, "btnAditivo", "Aditivo Contratual");
    btnListagem = botaoContratoCliente(rodape, l, "btnListagem", "&Listagem");
    chkExibirControle = new QCheckBox(s("Exibir Controle"), rodape);
    chkExibirControle->setObjectName(s("chkExibirControle"));
    l->addWidget(chkExibirControle);
    chkFrenteVerso = new QCheckBox(s("Imprime Frente/Verso?"), rodape);
    chkFrenteVerso->setObjectName(s("chkFrenteVerso"));
    l->addWidget(chkFrenteVerso);
    l->addStretch();
    btnOk = botaoContratoCliente(rodape, l, "btnOk", "&OK");
    ui::conecta(btnListagem, &QPushButton::clicked, this, [this] { btnListagemClick(); });
    ui::conecta(btnInserir, &QPushButton::clicked, this, [this] { btnInserirClick(); });
    ui::conecta(btnEditar, &QPushButton::clicked, this, [this] { btnEditarClick(); });
    ui::conecta(btnGravar, &QPushButton::clicked, this, [this] { btnGravarClick(); });
    ui::conecta(btnCancelar, &QPushButton::clicked, this, [this] { btnCancelarClick(); });
    ui::conecta(btnApagar, &QPushButton::clicked, this, [this] { btnApagarClick(); });
    ui::conecta(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    // The code comes from the grid's current row through atual(), not from m_registro, so without
    // a row the click does nothing.
    ui::conecta(btnCopiarCodigo, &QPushButton::clicked, this, [this] {
        if (const auto r = atual()) QApplication::clipboard()->setText(QString::number(r->ident));
    });
    ui::conecta(btnGED, &QPushButton::clicked, this, [this] {
        if (const auto r = atual()) ui_common::AbreGED(s("Cont_de_cliente"), QString::number(r->ident));
    });
    ui::conecta(btnAtualizarArq, &QPushButton::clicked, this, [this] { btnAtualizarArqClick(); });
    ui::conecta(btnNovaFT, &QPushButton::clicked, this, [this] { btnNovaFTClick(); });
    ui::conecta(btnAditivo, &QPushButton::clicked, this, [this] { btnAditivoClick(); });
}

void TfrmCadastroContratoCliente::montaAcoes(QWidget* pai)
{
    pnlAcoes = new QWidget(pai);
    pnlAcoes->setObjectName(s("pnlAcoes"));
    auto* l = new QFormLayout(pnlAcoes);
    cbxAcao = new QComboBox(pnlAcoes);
    cbxAcao->setObjectName(s("cbxAcao"));
    l->addRow(s("Ações:"), cbxAcao);
    memInfoAcao = new QPlainTextEdit(pnlAcoes);
    memInfoAcao->setObjectName(s("memInfoAcao"));
    memInfoAcao->setMaximumHeight(50);
    l->addRow(s("Informações adicionais:"), memInfoAcao);
    // The form layout created this label from the row text; it is kept so that acaoEscolhida can
    // hide it together with its field.
    lblInfoAcao = qobject_cast<QLabel*>(l->labelForField(memInfoAcao));
    btnExecutarAcao = new QPushButton(s("&Executar Ação"), pnlAcoes);
    btnExecutarAcao->setObjectName(s("btnExecutarAcao"));
    l->addRow(QString(), btnExecutarAcao);
    // The page must already have a layout when montaAcoes is called; the constructor creates it
    // first.
    pai->layout()->addWidget(pnlAcoes);
    ui::conecta(cbxAcao, &QComboBox::currentIndexChanged, this, [this] { acaoEscolhida(); });
    ui::conecta(btnExecutarAcao, &QPushButton::clicked, this, [this] { btnExecutarAcaoClick(); });
}

// Entry point for callers that know the code. The other search fields keep what they hold, and the
// normal search runs.
void TfrmCadastroContratoCliente::ProcuraInstrumento(const QString& ident)
{
    pnlPesquisa->edtPesqCodigo->setText(ident.trimmed());
    btnProcuraClick();
}

// An absent filter means the panel could not supply one: the search tab is brought forward, and
// the grid and the last listing filter stay as they were.
void TfrmCadastroContratoCliente::btnProcuraClick()
{
    const auto filtro = pnlPesquisa->filtro();
    if (!filtro) {
        pgcPadrao->setCurrentWidget(tbsPesquisa);
        return;
    }
    // The filter is kept so that the listing uses the search that filled the grid, even if the
    // fields are changed afterwards without a new search.
    m_filtroListagem = filtro;
    m_lista = dados::pesquisaInstrumentosCliente(core::database(), *filtro, QDate::currentDate());
    mostraGrade(0);
}

// The rows are read again from the database with the kept filter, not taken from the grid. Before
// the first search there is no filter, and the report is made with no rows.
void TfrmCadastroContratoCliente::btnListagemClick()
{
    const QDate hoje = QDate::currentDate();
    const QList<LinhaListagemInstrumento> linhas =
        m_filtroListagem ? dados::listagemInstrumentosCliente(core::database(), *m_filtroListagem, hoje)
                         : QList<LinhaListagemInstrumento>{};
    auto rel = ListagemContratosClientes(linhas, chkExibirControle->isChecked(), chkFrenteVerso->isChecked(), hoje);
    ui_common::ExibeRelatorio(*rel, rel->title());
}

void TfrmCadastroContratoCliente::btnImprimirControleClick()
{
    // An empty, incomplete or impossible date gives an invalid QDate, for example 31/02/2024;
    // verificaPeriodoControle receives it as such and answers with a message when the period is
    // refused.
    const QDate de = QDate::fromString(edtRelDe->text(), s("dd/MM/yyyy"));
    const QDate ate = QDate::fromString(edtRelAte->text(), s("dd/MM/yyyy"));
    const QString falha = verificaPeriodoControle(de, ate);
    if (!falha.isEmpty()) {
        ui::warning(falha);
        (de.isValid() ? edtRelAte : edtRelDe)->setFocus();
        return;
    }
    try {
        const TabelasControle tabelas =
            contaControle(dados::instrumentosDoPeriodo(core::database(), de, ate), QDate::currentDate());
        auto rel = ControleContratos(tabelas);
        ui_common::ExibeRelatorio(*rel, rel->title());
    } catch (const std::exception& e) {
        ui::error(s("Ocorreu um erro na geração do relatório. Favor verificar.\n") + QString::fromUtf8(e.what()));
    }
}

// Rebuilds the grid from m_lista, where row i of the model is item i of the list; atual() depends
// on that match. An identSelecionado of 0 asks for the first row.
void TfrmCadastroContratoCliente::mostraGrade(int identSelecionado)
{
    db::Database& db = core::database();
    std::map<QString, QString> nomes;
    std::map<int, QString> tipos;
    for (const TipoInstrumento& t : dados::tiposInstrumento(db)) tipos[t.codigo] = t.descricao;
    {
        // Emptying and refilling would fire row changes halfway through. They are blocked here,
        // and linhaMudou is called once at the end, when model and list agree again.
        const QSignalBlocker b(dbgPadraoCx->view()->selectionModel());
        m_modeloGrade->setRowCount(0);
        m_modeloGrade->setRowCount(int(m_lista.size()));
        for (int i = 0; i < m_lista.size(); ++i) {
            const InstrumentoCliente& r = m_lista[i];
            // Each client's name is read from the database once per refill, however many rows the
            // client has.
            if (!nomes.count(r.cliente)) nomes[r.cliente] = dados::nomeCliente(db, r.cliente);
            const QStringList valores{QString::number(r.ident), momentoGrade(r.dtEntrada), nomes[r.cliente], r.solicitante,
                                      r.outraParte, tipos.count(r.instrumento) ? tipos[r.instrumento] : QString(),
                                      momentoGrade(r.dtPrevisao), momentoGrade(r.dtDevolucao),
                                      meioDevolucaoContratoCliente(r.meioDevolucao),
                                      situacaoContratoCliente(r.posicAtual, r.dtPrevisao, QDate::currentDate())};
            for (int c = 0; c < valores.size(); ++c) m_modeloGrade->setItem(i, c, new QStandardItem(valores[c]));
        }
        // For idents 12, 15 and 20: asking for 15 gives row 1, asking for 0 keeps row 0, and
        // asking for 99, which is not listed, gives the last row, 2. The comparison with the first
        // ident tells "found in row 0" from "not found". An empty list leaves -1, and no row is
        // selected.
        int linha = m_lista.isEmpty() ? -1 : 0;
        for (int i = 0; i < m_lista.size(); ++i)
            if (m_lista[i].ident == identSelecionado) linha = i;
        if (identSelecionado && linha == 0 && !m_lista.isEmpty() && m_lista[0].ident != identSelecionado)
            linha = int(m_lista.size()) - 1;
        if (linha >= 0) dbgPadraoCx->setCurrent(dbgPadraoCx->gridModel()->indexOfSource(m_modeloGrade->index(linha, 0)));
    }
    linhaMudou();
}

// Answers a copy of the list item behind the current grid row. With no current row the source row
// is -1, which gives nullopt.
std::optional<InstrumentoCliente> TfrmCadastroContratoCliente::atual() const
{
    // The grid may be sorted or grouped: the record's own row.
    const int linha = dbgPadraoCx->gridModel()->sourceIndex(dbgPadraoCx->currentIndex()).row();
    if (linha < 0 || linha >= m_lista.size()) return std::nullopt;
    return m_lista[linha];
}

// Loads the current row into the panels, the history and the action box. The early return protects
// the record being edited: a row change, or a call made before the state is back to browsing,
// would otherwise overwrite it.
void TfrmCadastroContratoCliente::linhaMudou()
{
    if (m_estado != Estado::Navegando) return;
    // Without a row the record is a blank one, and its ident 0 is what the rest of the form reads
    // as "no record".
    m_registro = atual().value_or(InstrumentoCliente{});
    db::Database& db = core::database();
    QString descricaoStatus;
    StatusContratoCliente statusAtual;
    for (const StatusContratoCliente& st : m_status)
        if (st.id == m_registro.status) statusAtual = st;
    descricaoStatus = statusAtual.descricao;
    // Sectors are read only for a stored record and when the context has the new fields; otherwise
    // the panel gets an empty list.
    const QStringList setores =
        m_ctx.novosCampos && m_registro.ident ? dados::setoresInstrumento(db, m_registro.ident) : QStringList{};
    pnlDados->mostra(m_registro, descricaoStatus, setores);
    memCadastro->setPlainText(m_registro.dtCadastro.isValid() ? m_registro.dtCadastro.toString(s("dd/MM/yyyy hh:mm")) : QString());
    memHistorico->setPlainText(m_registro.historico);
    {
        // Blocked so that filling the box does not call acaoEscolhida halfway. The index is set
        // back to -1 because adding the first item selects it, and an action must be chosen by the
        // user.
        const QSignalBlocker b(cbxAcao);
        cbxAcao->clear();
        for (const StatusContratoCliente& a : acoesDoStatus(statusAtual, m_status)) cbxAcao->addItem(a.descricao, a.id);
        cbxAcao->setCurrentIndex(-1);
    }
    // Actions need a stored record and a user whom podeAgir accepts among the people of the
    // current status.
    const bool pode = m_registro.ident && podeAgir(dados::pessoasStatus(db, statusAtual.id), m_ctx.usuario);
    cbxAcao->setEnabled(pode);
    btnExecutarAcao->setEnabled(pode);
    // Needed because the box was filled with its signals blocked: the additional information field
    // would still follow the previous row's choice.
    acaoEscolhida();
    aplicaEstado();
}

// The one place that turns the state and the record into enabled controls; call it after either
// changes. Browsing with a record opens edit and delete, while inserting or editing opens save and
// cancel and locks the grid, the search and the actions.
void TfrmCadastroContratoCliente::aplicaEstado()
{
    const bool navega = m_estado == Estado::Navegando;
    const bool temLinha = navega && m_registro.ident != 0;
    // The state is tested first, so the database is not asked about the permission during an edit.
    const bool podeInserir = navega && podeInserirInstrumento(core::database(), m_ctx);
    btnInserir->setEnabled(podeInserir);
    btnEditar->setEnabled(temLinha);
    btnApagar->setEnabled(temLinha);
    btnGravar->setEnabled(!navega);
    btnCancelar->setEnabled(!navega);
    btnGED->setEnabled(temLinha);
    btnAditivo->setEnabled(temLinha);
    btnAditivo->setVisible(m_ctx.perfil == s("Ardeq") && m_ctx.novosCampos);
    // Depends on the client alone, so it stays available during an edit when the record already
    // has one.
    btnNovaFT->setEnabled(!m_registro.cliente.isEmpty());
    btnCopiarCodigo->setEnabled(temLinha);
    pnlAcoes->setVisible(navega);
    dbgPadraoCx->setEnabled(navega);
    btnProcura->setEnabled(navega);
    pnlDados->defineEditavel(!navega, ui_common::acessoPermitido(s(access::ContratoClienteGravar), false));
}

// Recalculates the forecast from the entry date and the term on screen. Showing a record while
// browsing may change the same controls, and the guard then keeps the stored forecast. The result
// goes to m_registro as well as to the field, because saving starts from a copy of that record.
void TfrmCadastroContratoCliente::atualizaPrevisao()
{
    if (m_estado == Estado::Navegando) return;
    const QDateTime entrada = pnlDados->dtpEntrada->dateTime();
    const int prazo = pnlDados->spnPrazo->value();
    // A negative term counts as zero days.
    const QDateTime previsao = previsaoNaTela(core::Calendario::doBanco(core::database()), entrada, qMax(0, prazo));
    m_registro.dtPrevisao = previsao;
    pnlDados->edtPrevisao->setText(previsao.toString(s("dd/MM/yyyy")));
}

// Applies the chosen instrument type to the record in edit: its term, the forecast and, when the
// context links sectors to instruments, its initial status. No selection or an unknown type
// changes nothing.
void TfrmCadastroContratoCliente::instrumentoEscolhido()
{
    if (m_estado == Estado::Navegando) return;
    const int codigo = pnlDados->cbxInstrumento->currentData().toInt();
    if (codigo <= 0) return;
    db::Database& db = core::database();
    const auto tipo = dados::leTipoInstrumento(db, codigo);
    if (!tipo) return;
    {
        // Without the block the new term would call atualizaPrevisao, which works out the forecast
        // without the registration date; here it is calculated below with that date.
        const QSignalBlocker b(pnlDados->spnPrazo);
        pnlDados->spnPrazo->setValue(tipo->diasPrevisao);
    }
    m_registro.dtPrevisao = previsaoComCadastro(core::Calendario::doBanco(db), pnlDados->dtpEntrada->dateTime(),
                                                tipo->diasPrevisao, m_registro.dtCadastro, false);
    pnlDados->edtPrevisao->setText(m_registro.dtPrevisao.toString(s("dd/MM/yyyy")));
    if (m_ctx.vinculoSetorInstrumento) {
        // The status goes into the record and its description into the field, so that what is
        // shown and what is saved agree.
        m_registro.status = statusDoTipo(db, codigo);
        QString descricao;
        for (const StatusContratoCliente& st : m_status)
            if (st.id == m_registro.status) descricao = st.descricao;
        pnlDados->edtStatus->setText(descricao);
    }
}

// Shows the additional information field when the chosen status asks for it and the context has
// the new fields. With nothing selected the id is 0, and unless a status has that id the field is
// hidden.
void TfrmCadastroContratoCliente::acaoEscolhida()
{
    bool info = false;
    const int id = cbxAcao->currentData().toInt();
    for (const StatusContratoCliente& st : m_status)
        if (st.id == id) info = st.mostraInfoAd;
    info = info && m_ctx.novosCampos;
    memInfoAcao->setVisible(info);
    if (lblInfoAcao) lblInfoAcao->setVisible(info);
}

// The new record exists only in m_registro until it is saved, and the grid keeps its row.
// Cancelling therefore just loads that row again.
void TfrmCadastroContratoCliente::btnInserirClick()
{
    if (!ui_common::acessoPermitido(s(access::ContratoClienteGravar))) return;
    m_registro = novoInstrumentoCliente(core::database(), m_ctx, QDateTime::currentDateTime());
    m_estado = Estado::Inserindo;
    QString descricao;
    for (const StatusContratoCliente& st : m_status)
        if (st.id == m_registro.status) descricao = st.descricao;
    pnlDados->mostra(m_registro, descricao, {});
    memHistorico->setPlainText(m_registro.historico);
    pgcPadrao->setCurrentWidget(tbsDados);
    aplicaEstado();
}

void TfrmCadastroContratoCliente::btnEditarClick()
{
    if (m_registro.ident == 0 || !ui_common::acessoPermitido(s(access::ContratoClienteGravar))) return;
    m_estado = Estado::Editando;
    pgcPadrao->setCurrentWidget(tbsDados);
    aplicaEstado();
}

// An additive is an ordinary edit with a flag that grava passes on. The flag is taken from the
// resulting state because btnEditarClick may refuse, for lack of a record or of access, and a flag
// left on would mark a later save.
void TfrmCadastroContratoCliente::btnAditivoClick()
{
    if (m_estado != Estado::Navegando) return;
    btnEditarClick();
    m_aditivo = m_estado == Estado::Editando;
}

// Common end of the save button and of the actions. The record comes by value, so a refused save
// leaves m_registro as it was. On refusal the state is also kept, and the user can correct the
// fields and save again.
ResultadoGravacaoInstrumento TfrmCadastroContratoCliente::grava(InstrumentoCliente r, bool acao)
{
    db::Database& db = core::database();
    GravacaoInstrumento g;
    // The stored version is read just before saving and goes along with the new one; an ident of 0
    // means a new record, with nothing to read. This must precede the move of r on the next line.
    if (r.ident) g.lido = dados::leInstrumentoCliente(db, r.ident);
    g.registro = std::move(r);
    g.aditivo = m_aditivo;
    g.acao = acao;
    // An action does not read the sectors from the panel; they are left unset in the request.
    if (m_ctx.novosCampos && !acao) g.setores = pnlDados->setores();
    // Checked before the call because g is moved into it and its record cannot be relied on
    // afterwards.
    const auto falta = campoObrigatorioVazioContrato(g.registro);
    const ResultadoGravacaoInstrumento res = gravaInstrumento(db, m_ctx, core::Calendario::doBanco(db), std::move(g));
    if (!res.gravado) {
        ui::warning(res.mensagem);
        // A required field left empty takes the focus, as the registry screens do.
        if (falta) {
            QWidget* w = pnlDados->controleObrigatorio(*falta);
            // Focus is given only to a control that can take it; one that is disabled or hidden is
            // left alone, and the message already shown has to do.
            if (w->isEnabled() && w->isVisibleTo(this)) w->setFocus();
        }
        return res;
    }
    // The state must be browsing before mostraGrade, or linhaMudou would return at once and the
    // panels would keep the edited values.
    m_estado = Estado::Navegando;
    m_aditivo = false;
    // The panel's present filter is used, which may differ from that of the last search. If it
    // gives none, the grid is emptied while the listing keeps its earlier filter.
    const auto filtro = pnlPesquisa->filtro();
    if (filtro) m_filtroListagem = filtro;
    m_lista = filtro ? dados::pesquisaInstrumentosCliente(db, *filtro, QDate::currentDate()) : QList<InstrumentoCliente>{};
    mostraGrade(res.ident);
    return res;
}

// Answers true when nothing is pending, so that btnOkClick can close a form that is only browsing.
// A refused access or a failed save gives false.
bool TfrmCadastroContratoCliente::btnGravarClick()
{
    if (m_estado == Estado::Navegando) return true;
    if (!ui_common::acessoPermitido(s(access::ContratoClienteGravar))) return false;
    // The copy carries what the form set outside the panel, such as the status and the forecast,
    // and the panel's values are then written over it.
    InstrumentoCliente r = m_registro;
    pnlDados->preenche(r);
    return grava(r, false).gravado;
}

// Nothing was written to the database, so going back to browsing and reloading the current row
// from m_lista is enough. The state comes first, since linhaMudou ignores calls during an edit.
void TfrmCadastroContratoCliente::btnCancelarClick()
{
    m_estado = Estado::Navegando;
    m_aditivo = false;
    linhaMudou();
}

void TfrmCadastroContratoCliente::btnApagarClick()
{
    if (m_registro.ident == 0 || !ui_common::acessoPermitido(s(access::ContratoClienteApagar))) return;
    if (!ui::confirm(s("Tem certeza que deseja apagar este registro?"))) return;
    // A failure, such as rows elsewhere that still refer to this one, is shown and the method
    // ends, leaving the grid and the record as they were.
    try {
        dados::apagaInstrumentoCliente(core::database(), m_registro.ident);
    } catch (const std::exception& e) {
        ui::error(s("Ocorreu um erro ao excluir o registro, talvez exista vínculo deste registro com outras tabelas !\n"
                    "Erro : ") +
                  QString::fromUtf8(e.what()));
        return;
    }
    // Searching again takes the deleted record out of both the list and the grid.
    btnProcuraClick();
}

// Closes after a successful save or when nothing was pending; otherwise the form stays open with
// the values typed.
void TfrmCadastroContratoCliente::btnOkClick()
{
    if (btnGravarClick()) close();
}

// Asks for confirmation, gathers what the chosen status needs, applies it to a copy of the record
// and saves that copy. The button is on a panel hidden during an edit, so m_registro is here the
// record as loaded from the list.
void TfrmCadastroContratoCliente::btnExecutarAcaoClick()
{
    if (cbxAcao->currentIndex() < 0) {
        ui::information(s("A ação deve ser selecionada."));
        return;
    }
    if (!ui::confirm(s("Deseja mudar o status para ") + cbxAcao->currentText() + s("? "))) return;
    const int id = cbxAcao->currentData().toInt();
    StatusContratoCliente acao;
    for (const StatusContratoCliente& st : m_status)
        if (st.id == id) acao = st;
    EscolhasAcao escolhas;
    escolhas.obsAcao = memInfoAcao->toPlainText();
    if (acao.finaliza == PosicaoInsereAdvogado) {
        // Unlike the means of return below, the lawyer is asked for once, and whatever the dialog
        // answers is passed on.
        TfrmSelecionaAdvogado d(this);
        d.exec();
        escolhas.advogado = d.escolhido();
    } else if (acao.finaliza == PosicaoFinalizado) {
        // The means is required: the dialog comes back until one is chosen.
        while (!escolhas.meio) {
            TfrmMeioDevolucao d(this);
            d.exec();
            escolhas.meio = d.escolhido();
            if (!escolhas.meio) ui::information(s("Não foi selecionado um meio de devolução. Favor selecionar."));
        }
    }
    // The change is made on a copy: if the save is refused, the screen still holds the record with
    // its former status.
    InstrumentoCliente r = m_registro;
    aplicaAcao(r, acao, escolhas, m_ctx, QDateTime::currentDateTime());
    grava(r, true);
}

// Reads the statuses and the lists of both panels again, without a new search. The action box
// takes the new statuses the next time linhaMudou runs.
void TfrmCadastroContratoCliente::btnAtualizarArqClick()
{
    db::Database& db = core::database();
    m_status = dados::statusContratoCliente(db);
    pnlPesquisa->carregaListas(db);
    pnlDados->carregaListas(db);
}

// Opens the time sheet screen already filled with the record's client and notes. The folder, its
// lawyer, account and sector are added when the profile allows it and the record's folder code is
// found; otherwise the folder stays empty and the screen is told to let the user choose one.
void TfrmCadastroContratoCliente::btnNovaFTClick()
{
    if (m_registro.cliente.isEmpty()) return;
    ui_common::EntradaFichaPasta e;
    e.data = QDate::currentDate();
    e.obs = m_registro.obs;
    e.cliente = m_registro.cliente;
    // Becomes true only together with a filled folder, so a given call either verifies the client
    // or enables the choice of folder, not both.
    bool verifica = false;
    if (m_ctx.perfilOrvane() && !m_registro.codigoComp.isEmpty()) {
        if (const auto p = dados::pastaFichaContrato(core::database(), m_registro.codigoComp)) {
            e.pasta = m_registro.codigoComp;
            e.advogado = p->advogado;
            e.conta = p->conta;
            e.setor = p->setor;
            verifica = true;
        }
    }
    // The lambda holds e by reference, so it has to run before this method returns.
    registries::abreTelaDoMenu<ui_common::TelaFichaPasta>(s("FichasTempo1"), s("TForm_ficha"),
                                                          [&e, verifica](ui_common::TelaFichaPasta& t) {
                                                              t.iniciaPasta(e);
                                                              if (verifica) t.VerificaCliente();
                                                              if (e.pasta.isEmpty()) t.HabilitaEscolhaPasta();
                                                          });
}

} // namespace lavrix::contracts
