/*
 * Builds the common registry window and runs its cycle of search, edit and save around one record
 * set, qryPadrao. Button clicks go to virtual handlers, these change the state of qryPadrao, and
 * its signals come back to HabilitaCamposPadrao, which sets the buttons and data controls again.
 * An heir fills in the table, key and controls and then calls FormCreate. A search is built in
 * steps: the base text first, then one line per filter, then the opening. Handlers stop a failed
 * action by throwing ui::Abort.
 */
#include "ui_common/cadastro/tfrmcadastropadrao.h"

#include "core/routines/safesave.h"
#include "core/session.h"
#include "platform/dataset/fieldlink.h"
#include "platform/dataset/recordsetmodel.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/acesso.h"
#include "ui_common/regrastela.h"
#include "ui_common/reports/listagemregistro.h"
#include "ui_common/reports/relatorios.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace lavrix::ui_common {

using db::DataSetState;
using db::Field;
using db::RecordSet;

namespace {

QPushButton* button(QWidget* parent, const char* name, const QString& text, const QString& hint)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(hint);
    return b;
}

} // namespace

// Creates the components only: no query is opened here, because the heir has not yet set its
// table, SQL or controls. FormCadastro starts as this window and an heir may point it at another
// one. Padrao and DX get the same size and grid name; only Cx differs.
TfrmCadastroPadrao::TfrmCadastroPadrao(Variante variante, QWidget* parent)
    : QWidget(parent), FormCadastro(this), m_variante(variante)
{
    setObjectName(QStringLiteral("frmCadastroPadrao"));
    // Closing the window also deletes it, so a pointer kept by a caller dangles afterwards unless
    // it is guarded.
    setAttribute(Qt::WA_DeleteOnClose);
    Chave = {QStringLiteral("id")};
    if (variante == Variante::Cx) {
        resize(1176, 635);
        QFont f(QStringLiteral("Tahoma"));
        f.setPointSize(8);
        setFont(f);
    } else {
        resize(770, 510);
    }

    qryPadrao = new RecordSet(this);
    qryPadrao->setObjectName(QStringLiteral("qryPadrao"));
    qryPadrao->setDatabase(core::database());
    // The lambda calls a virtual method, so an heir's override takes part in the check before the
    // post.
    qryPadrao->beforePost = [this](RecordSet& ds) { qryPadraoBeforePost(ds); };
    connect(qryPadrao, &RecordSet::stateChanged, this, [this] { dsPadraoStateChange(); });
    // The number of rows decides whether Editar and Apagar are enabled, so a new result or a
    // removed row must run the rule too, even when the state stays the same.
    connect(qryPadrao, &RecordSet::rowsReset, this, [this] { HabilitaCamposPadrao(); });
    connect(qryPadrao, &RecordSet::rowRemoved, this, [this] { HabilitaCamposPadrao(); });

    auto* main = new QVBoxLayout(this);
    pnlTopo = new QWidget(this);
    pnlTopo->setObjectName(QStringLiteral("pnlTopo"));
    pnlTopo->setFixedHeight(313);
    auto* top = new QHBoxLayout(pnlTopo);
    top->setContentsMargins(0, 0, 0, 0);

    pgcPadrao = new QTabWidget(pnlTopo);
    pgcPadrao->setObjectName(QStringLiteral("pgcPadrao"));
    tbsPesquisa = new QWidget;
    tbsPesquisa->setObjectName(QStringLiteral("tbsPesquisa"));
    btnProcura = button(tbsPesquisa, "btnProcura", QStringLiteral("&Procurar"), {});
    btnProcura->setFlat(true);
    btnProcura->move(8, 240);
    tbsDados = new QWidget;
    tbsDados->setObjectName(QStringLiteral("tbsDados"));
    tbsConfiguracoes = new QWidget;
    tbsConfiguracoes->setObjectName(QStringLiteral("tbsConfiguracoes"));
    pnlBotoes = new QWidget(tbsConfiguracoes);
    pnlBotoes->setObjectName(QStringLiteral("pnlBotoes"));
    auto* cfg = new QHBoxLayout(pnlBotoes);
    btnConfiguraGravar = button(pnlBotoes, "btnConfiguraGravar", QStringLiteral("&Gravar"), {});
    btnConfiguraCancelar = button(pnlBotoes, "btnConfiguraCancelar", QStringLiteral("&Cancela"), {});
    btnConfiguraGravar->setEnabled(false);
    btnConfiguraCancelar->setEnabled(false);
    cfg->addWidget(btnConfiguraGravar);
    cfg->addWidget(btnConfiguraCancelar);
    pgcPadrao->addTab(tbsPesquisa, QStringLiteral("Pesquisa"));
    pgcPadrao->addTab(tbsDados, QStringLiteral("Dados"));
    // The label-settings tab is kept as a component but not shown (no screen uses it).
    tbsConfiguracoes->setParent(pgcPadrao);
    tbsConfiguracoes->hide();
    top->addWidget(pgcPadrao, 1);

    Panel9 = new QWidget(pnlTopo);
    Panel9->setObjectName(QStringLiteral("Panel9"));
    Panel9->setFixedWidth(160);
    auto* col = new QVBoxLayout(Panel9);
    btnOk = button(Panel9, "btnOk", QStringLiteral("&OK"), QStringLiteral("Grava e Sai"));
    btnCancelar = button(Panel9, "btnCancelar", QStringLiteral("&Cancela"), QStringLiteral("Cancela Alterações"));
    btnGravar = button(Panel9, "btnGravar", QStringLiteral("&Gravar"), QStringLiteral("Grava Alterações"));
    btnInserir = button(Panel9, "btnInserir", QStringLiteral("&Inserir"), QStringLiteral("Novo registro"));
    btnEditar = button(Panel9, "btnEditar", QStringLiteral("&Editar"), QStringLiteral("Editar o registro atual"));
    btnApagar = button(Panel9, "btnApagar", QStringLiteral("&Apagar"), QStringLiteral("Apaga Registro"));
    btnRelatorio = button(Panel9, "btnRelatorio", QStringLiteral("&Relatório"), QStringLiteral("Imprime registro"));
    // Hidden until an heir that prints shows it.
    btnRelatorio->hide();
    for (QPushButton* b : {btnOk, btnCancelar, btnGravar, btnInserir, btnEditar, btnApagar, btnRelatorio}) col->addWidget(b);
    col->addStretch();
    top->addWidget(Panel9);
    main->addWidget(pnlTopo);

    grid = new QTableView(this);
    grid->setObjectName(variante == Variante::Cx ? QStringLiteral("dbgPadraoCx") : QStringLiteral("dbgPadrao"));
    grid->setSortingEnabled(false);
    grid->verticalHeader()->hide();
    db::bindView(grid, qryPadrao);
    main->addWidget(grid, 1);

    // Each click reaches its handler through a virtual call, so an heir overrides the method and
    // needs no connection of its own.
    ui::conecta(btnProcura, &QPushButton::clicked, this, [this] { btnProcuraClick(); });
    ui::conecta(btnInserir, &QPushButton::clicked, this, [this] { btnInserirClick(); });
    ui::conecta(btnEditar, &QPushButton::clicked, this, [this] { btnEditarClick(); });
    ui::conecta(btnGravar, &QPushButton::clicked, this, [this] { btnGravarClick(); });
    ui::conecta(btnCancelar, &QPushButton::clicked, this, [this] { btnCancelarClick(); });
    ui::conecta(btnApagar, &QPushButton::clicked, this, [this] { btnApagarClick(); });
    ui::conecta(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    ui::conecta(btnRelatorio, &QPushButton::clicked, this, [this] { btnRelatorioClick(); });
    // Runs after all the buttons exist, since the rule uses them without checking for null.
    HabilitaCamposPadrao();
}

TfrmCadastroPadrao::~TfrmCadastroPadrao() = default;

// Must run after the heir has created its controls: the event filter is installed only on children
// that exist now, and the data controls get their first enabled state here.
void TfrmCadastroPadrao::FormCreate()
{
    // Enter moves to the next field in every control, the heir's included.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
    pgcPadrao->setCurrentWidget(tbsPesquisa);
    if (FormCadastro && !Titulo.isEmpty()) FormCadastro->setWindowTitle(Titulo);
    // The update table and key are given before the query opens. An heir without SQL starts with a
    // closed query and waits for a search.
    if (!Tabela.isEmpty()) qryPadrao->setUpdateTable(Tabela, Chave);
    if (!qryPadrao->sql().isEmpty()) qryPadrao->open();
    HabilitaCamposPadrao();
    AplicaRegrasTela(this);
}

void TfrmCadastroPadrao::closeEvent(QCloseEvent* e)
{
    // The query is closed before the window goes; the close event then follows the normal path.
    qryPadrao->close();
    QWidget::closeEvent(e);
}

bool TfrmCadastroPadrao::eventFilter(QObject* o, QEvent* e)
{
    // Enter moves to the next field, as in every registry screen.
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        QWidget* w = qobject_cast<QWidget*>(o);
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && w
            && (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QComboBox*>(w)
                || qobject_cast<QCheckBox*>(w))) {
            // Enter acts like Tab in these four kinds of control and is consumed. Others, such as
            // buttons and multi-line edits, still receive it.
            focusNextChild();
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

// Starts a new search: the old result is closed, its parameters are dropped and the filter
// numbering restarts. It does not open the query; an heir adds its filters and then calls
// abrePesquisa.
void TfrmCadastroPadrao::btnProcuraClick()
{
    qryPadrao->close();
    qryPadrao->clearParams();
    m_filtros = 0;
    // A table name cannot be bound as a parameter, so it is checked before it goes into the SQL
    // text.
    if (!db::isIdentifier(Tabela)) throw db::DataSetError(QStringLiteral("Tabela do cadastro inválida: %1").arg(Tabela));
    // The condition that is always true lets each filter begin with AND, whether it is the first
    // or a later one.
    qryPadrao->setSql(QStringLiteral("SELECT * FROM %1 WHERE 1 = 1").arg(Tabela));
}

// The condition goes on a new line after the current SQL, so the order of calls is the order of
// the lines. An empty param adds a condition without a value.
void TfrmCadastroPadrao::filtra(const QString& condition, const QString& param, const QVariant& value)
{
    qryPadrao->setSql(qryPadrao->sql() + QLatin1Char('\n') + condition);
    if (!param.isEmpty()) qryPadrao->setParam(param, value);
}

void TfrmCadastroPadrao::filtraContendo(const QString& column, const QString& text)
{
    if (!db::isIdentifier(column)) throw db::DataSetError(QStringLiteral("Campo inválido: %1").arg(column));
    // Each filter takes a fresh number, so two filters on one column keep separate values. As the
    // first filter, column nome with text silva gives "AND fold(nome) LIKE fold(:filtro1)", with
    // filtro1 bound to "%silva%".
    const QString p = QStringLiteral("filtro%1").arg(++m_filtros);
    filtra(QStringLiteral("AND fold(%1) LIKE fold(:%2)").arg(column, p), p, QLatin1Char('%') + text + QLatin1Char('%'));
}

// Shares the counter with filtraContendo, so the two kinds can be mixed in one search without a
// clash of parameter names.
void TfrmCadastroPadrao::filtraIgual(const QString& column, const QVariant& value)
{
    if (!db::isIdentifier(column)) throw db::DataSetError(QStringLiteral("Campo inválido: %1").arg(column));
    const QString p = QStringLiteral("filtro%1").arg(++m_filtros);
    filtra(QStringLiteral("AND %1 = :%2").arg(column, p), p, value);
}

// Closing first makes the query run again with the new text and values even if it was already
// open.
void TfrmCadastroPadrao::abrePesquisa()
{
    qryPadrao->close();
    qryPadrao->open();
    HabilitaCamposPadrao();
}

void TfrmCadastroPadrao::btnInserirClick()
{
    if (!acessoPermitido(AcessoInserir)) return;
    pgcPadrao->setCurrentWidget(tbsDados);
    // The append changes the state, and the state signal then enables the controls on the data
    // page.
    qryPadrao->append();
}

void TfrmCadastroPadrao::btnEditarClick()
{
    if (!acessoPermitido(AcessoEditar)) return;
    pgcPadrao->setCurrentWidget(tbsDados);
    qryPadrao->edit();
    // The field count is checked because the second field, index 1, is about to be read.
    if (m_variante == Variante::Cx && qryPadrao->fieldCount() >= 2) {
        // Marks the record as modified, so that a save always writes it.
        Field& second = qryPadrao->field(1);
        if (second.isData() && !second.isReadOnly()) second.setValue(second.value());
    }
}

void TfrmCadastroPadrao::btnGravarClick()
{
    if (!acessoPermitido(AcessoGravar)) return;
    if (!qryPadrao->isEditing()) return;
    // Leaving by exception also stops an heir's code that follows its call to this handler, so it
    // does not go on as if the record had been saved.
    if (!VerificaCamposObrigatorios(this, qryPadrao, QStringLiteral("o registro"))) throw ui::Abort();
    core::GravaDataSet(*qryPadrao, Tabela, true);
}

void TfrmCadastroPadrao::btnCancelarClick() { qryPadrao->cancel(); }

// The steps run in order: access, confirmation, deletion. On failure the user sees the reason and
// Abort ends the handler before the rule is applied again.
void TfrmCadastroPadrao::btnApagarClick()
{
    if (!acessoPermitido(AcessoApagar)) return;
    if (!ui::confirm(QStringLiteral("Tem certeza que deseja apagar este registro?"))) return;
    try {
        core::ApagaDataSet(*qryPadrao, true);
    } catch (const std::exception& e) {
        ui::error(QStringLiteral("Ocorreu um erro ao excluir o registro, talvez exista vínculo deste registro com outras "
                                 "tabelas !\nErro : ")
                  + ui::exceptionText(e));
        throw ui::Abort();
    }
    HabilitaCamposPadrao();
}

// Without the access right, a pending edit is dropped and the window still closes. With it, a
// pending edit is checked and saved first; with nothing pending, the window just closes.
void TfrmCadastroPadrao::btnOkClick()
{
    if (!acessoPermitido(AcessoOk, false)) {
        qryPadrao->cancel();
    } else if (qryPadrao->isEditing()) {
        if (!VerificaCamposObrigatorios(this, qryPadrao, QStringLiteral("o registro"))) throw ui::Abort();
        core::GravaDataSet(*qryPadrao, Tabela, true); // a failed save stops here: the window stays
    }
    if (FormCadastro) FormCadastro->close();
}

void TfrmCadastroPadrao::btnRelatorioClick()
{
    if (!qryPadrao->isActive() || qryPadrao->isEmpty()) {
        ui::information(QStringLiteral("Não há registros a serem impressos."));
        return;
    }
    imprime();
}

// The title comes from the window that FormCadastro points to, or from this one when it is null,
// and serves both the listing and its display.
void TfrmCadastroPadrao::imprime()
{
    const QString titulo = (FormCadastro ? FormCadastro : this)->windowTitle();
    std::unique_ptr<report::BandedReport> rel = ListagemDaGrade(*grid, titulo);
    ExibeRelatorio(*rel, titulo);
}

// Fields are tested in record set order and the first failure is returned. Null always fails a
// required field. A text of only spaces fails just when textoEmBrancoFalha is true, and memos are
// exempt from that second test. So "   " is refused in the Cx window and accepted in the other
// two.
Field* TfrmCadastroPadrao::campoObrigatorioVazio(const RecordSet& ds, bool textoEmBrancoFalha)
{
    for (Field* f : ds.fields()) {
        if (!f->isRequired()) continue;
        if (f->isNull()) return f;
        if (textoEmBrancoFalha && f->type() == db::ColumnType::Text && !f->isMemo() && f->asString().trimmed().isEmpty())
            return f;
    }
    return nullptr;
}

// Returning lets the post go on; the exception at the end stops it and leaves the record unsaved.
void TfrmCadastroPadrao::qryPadraoBeforePost(RecordSet& ds)
{
    Field* f = campoObrigatorioVazio(ds, m_variante == Variante::Cx);
    if (!f) return;
    ui::warning(QStringLiteral("O campo %1 é obrigatório. Favor verificar.").arg(f->displayLabel()));
    for (db::FieldLink* link : findChildren<db::FieldLink*>()) {
        QWidget* w = link->widget();
        if (link->fieldName() != f->name() || !w) continue; // exact, case-sensitive
        // A control on a tab page that is not current fails isVisibleTo and does not get the
        // focus. If several controls show the field, the last one that qualifies keeps it.
        if (w->isEnabled() && w->isVisibleTo(this) && w->focusPolicy() != Qt::NoFocus) w->setFocus();
    }
    throw ui::Abort();
}

void TfrmCadastroPadrao::dsPadraoStateChange() { HabilitaCamposPadrao(); }

// While editing, only Cancela and Gravar are enabled among these five. When browsing, Inserir is
// enabled, and Editar and Apagar need at least one row, so an empty or closed query leaves Inserir
// alone. The OK, search and report buttons are not touched.
void TfrmCadastroPadrao::HabilitaCamposPadrao()
{
    const bool editing = qryPadrao->isEditing();
    const bool hasRecords = qryPadrao->isActive() && qryPadrao->recordCount() > 0;
    btnInserir->setEnabled(!editing);
    btnEditar->setEnabled(!editing && hasRecords);
    btnApagar->setEnabled(!editing && hasRecords);
    btnCancelar->setEnabled(editing);
    btnGravar->setEnabled(editing);
    // Only direct children are switched; Qt passes the disabled state down to what they contain. A
    // nested control that an heir disabled by itself stays disabled, but a direct child is enabled
    // again at each edit.
    for (QWidget* w : tbsDados->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) w->setEnabled(editing);
}

} // namespace lavrix::ui_common
