/*
 * Builds a window with two tabs: one gathers the filters, the other shows the matching rows of
 * Rirod_AUDIT. A search turns the filters into one condition, joins it to a fixed column list and
 * an order, and runs it by one of two routes: a forward reading into a plain table view, or a full
 * load into the grid through a record set. The last search's SQL and parameters are kept, so the
 * export can load the full grid later even when the plain view was used. The column table fixes
 * one order that the SELECT, both views and the cell formatting share.
 */
#include "shell/audit/tform_audit.h"

#include "core/routines/localsettings.h"
#include "core/session.h"
#include "platform/dataset/recordset.h"
#include "platform/db/query.h"
#include "platform/db/sqlcondition.h"
#include "platform/money/currency.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/decoracao.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/cellpainter.h"
#include "ui_common/grids/gridexport.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/grids/gridtexts.h"
#include "ui_common/regrastela.h"
#include "platform/text/texthelpers.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <stdexcept>

namespace lavrix::shell {

namespace {

using ::lavrix::text::s;

// Section and key of the workstation setting behind "Grid simplificado". It is read on the first
// show and written at each search, so both places must go through this pair.
const char* const kSecao = "ConsultaSimplificadaGrid";
const char* const kChave = "Auditoria";

// The columns of the result, in the grid's order.
struct Coluna {
    // Serves twice: as the alias in the SELECT and as the field name the full grid binds to. The
    // two must stay equal, or the grid finds no data for the column.
    const char* campo;
    const char* titulo;
    int largura;
};
// Positions matter here. selecao() pairs each entry with a table column by index, and
// ModeloSimples formats columns 1, 2 and 8 by number, so moving or inserting an entry means
// changing those places too.
const Coluna kColunas[] = {
    {"usuario", "Usuário", 90},   {"hora", "Hora", 140},    {"horaservidor", "Hora Servidor", 140},
    {"arquivo", "Arquivo", 120},  {"operacao", "Operação", 110}, {"par1", "Par 1", 120},
    {"par2", "Par 2", 120},       {"cliente", "Par 3", 90},  {"valor", "Par 4 ", 90},
    {"par5", "Par5", 160},        {"textoauditoria", "Auditoria", 260},
};

// LIKE pattern of a typed text taken literally.
QString literal(const QString& texto) { return db::escapeLike(texto); }

// The comparisons ignore letter case and accents, as the audit table's
// collation did.
db::SqlCondition comeca(const char* coluna, const QString& texto)
{
    // The column name is pasted into the SQL text, so it must be a fixed name from the code; the
    // typed text travels as a bound value. The closing % is added after the escaping and so stays
    // a wildcard: a typed "10%" finds values that begin with the characters 10%.
    return db::SqlCondition(s("fold(%1) LIKE fold(?) ESCAPE '\\'").arg(QString::fromLatin1(coluna)),
                            {literal(texto) + QLatin1Char('%')});
}

QDate leData(QLineEdit* edit)
{
    // Blank text and impossible days fail alike: "31/02/2024" gives an invalid date and so an
    // exception that quotes the text as typed. Callers read a field only when the chosen date mode
    // needs it.
    const QDate d = QDate::fromString(edit->text().trimmed(), s("dd/MM/yyyy"));
    if (!d.isValid()) throw std::runtime_error(("'" + edit->text() + "' não é uma data válida").toStdString());
    return d;
}

QLineEdit* edicao(QWidget* pai, const char* nome)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    return e;
}

// The plain view's rows as the grid shows them: dates and hours in the
// Brazilian form, the value with two decimals.
class ModeloSimples : public QSqlQueryModel {
public:
    using QSqlQueryModel::QSqlQueryModel;
    QVariant data(const QModelIndex& index, int role) const override
    {
        // The base class gives the raw value and only the display role is rewritten. Null is
        // returned untouched, so a missing value shows as an empty cell and not as 0,00.
        const QVariant v = QSqlQueryModel::data(index, role);
        if (role != Qt::DisplayRole || v.isNull()) return v;
        if (index.column() == 1 || index.column() == 2) {
            // The value may come as text. When the direct conversion fails, the blank between date
            // and time is replaced by T and the text is read as ISO: "2024-03-05 14:07:09" is
            // shown as 05/03/2024 14:07:09. What neither way can read is shown as it came.
            QDateTime dt = v.toDateTime();
            if (!dt.isValid()) dt = QDateTime::fromString(v.toString().replace(QLatin1Char(' '), QLatin1Char('T')), Qt::ISODateWithMs);
            return dt.isValid() ? QVariant(dt.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"))) : v;
        }
        // Column 8 is "valor": 1234.5 is shown as 1.234,50.
        if (index.column() == 8) return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v.toDouble(), 'f', 2);
        return v;
    }
};

} // namespace

// Creates every widget and sets the opening state before the signals are connected. Nothing is
// read from the database or the local settings here, apart from what the screen rules called at
// the end may do; the stored tick and grid layout wait for the first show.
TForm_Audit::TForm_Audit(QWidget* parent) : QWidget(parent)
{
    setObjectName(s("Form_Audit"));
    setWindowTitle(s("Auditoria no sistema"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* raiz = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(s("PageControl1"));
    raiz->addWidget(PageControl1);

    // ---- Pesquisa ----
    auto* pesquisa = new QWidget(PageControl1);
    pesquisa->setObjectName(s("TabPesquisa"));
    auto* lp = new QVBoxLayout(pesquisa);
    auto* filtros = new QGroupBox(s("Filtros"), pesquisa);
    auto* g = new QGridLayout(filtros);
    edtUsuario = edicao(filtros, "edtUsuario");
    edtArquivo = edicao(filtros, "edtArquivo");
    chkContenha = new QCheckBox(s("Contenha"), filtros);
    chkContenha->setObjectName(s("chkContenha"));
    edtOperacao = edicao(filtros, "edtOperacao");
    edtPar1 = edicao(filtros, "edtPar1");
    edtPar2 = edicao(filtros, "edtPar2");
    edtPar3 = edicao(filtros, "edtPar3");
    edtPar4 = edicao(filtros, "edtPar4");
    edtPar4->setProperty("tag", int(ui_common::TagMoeda));
    edtPar5 = edicao(filtros, "edtPar5");
    const QList<QPair<const char*, QLineEdit*>> campos{{"Usuário", edtUsuario}, {"Arquivo", edtArquivo},
                                                       {"Operação", edtOperacao}, {"Par 1", edtPar1},
                                                       {"Par 2", edtPar2},    {"Par 3", edtPar3},
                                                       {"Par 4", edtPar4},    {"Par 5", edtPar5}};
    int linha = 0;
    for (const auto& [legenda, edit] : campos) {
        auto* l = new QLabel(s(legenda), filtros);
        l->setBuddy(edit);
        g->addWidget(l, linha, 0);
        g->addWidget(edit, linha, 1);
        // The tick box sits in the row of "Arquivo" because condicao() applies it to that filter
        // alone.
        if (edit == edtArquivo) g->addWidget(chkContenha, linha, 2);
        ++linha;
    }
    g->setColumnStretch(1, 1);
    lp->addWidget(filtros);

    auto* datas = new QGroupBox(s("Usar Data"), pesquisa);
    datas->setObjectName(s("rgData"));
    auto* ldv = new QVBoxLayout(datas);
    auto* lr = new QHBoxLayout;
    rgData = new QButtonGroup(this);
    const char* const modos[] = {"Maior = a", "Menor = a", "Entre", "Nao Usar"};
    // The button ids 0 to 3 are the values of ModoData, which is what checkedId() is compared with
    // later. The captions must therefore stay in the enum's order.
    for (int i = 0; i < 4; ++i) {
        auto* r = new QRadioButton(s(modos[i]), datas);
        r->setObjectName(s("rbData%1").arg(i));
        rgData->addButton(r, i);
        lr->addWidget(r);
    }
    lr->addStretch(1);
    ldv->addLayout(lr);
    auto* ld = new QHBoxLayout;
    ldv->addLayout(ld);
    lblDataIni = new QLabel(s("Início"), datas);
    lblDataIni->setObjectName(s("lblDataIni"));
    edtDataIni = edicao(datas, "edtDataIni");
    edtDataIni->setProperty("tag", int(ui_common::TagData));
    lblDataFim = new QLabel(s("Fim"), datas);
    lblDataFim->setObjectName(s("lblDataFim"));
    edtDataFim = edicao(datas, "edtDataFim");
    edtDataFim->setProperty("tag", int(ui_common::TagData));
    edtDataIni->setFixedWidth(100);
    edtDataFim->setFixedWidth(100);
    ld->addWidget(lblDataIni);
    ld->addWidget(edtDataIni);
    ld->addSpacing(16);
    ld->addWidget(lblDataFim);
    ld->addWidget(edtDataFim);
    ld->addStretch(1);
    lp->addWidget(datas);

    auto* rodape = new QHBoxLayout;
    auto* lo = new QLabel(s("Listar por:"), pesquisa);
    cmbOrdem = new QComboBox(pesquisa);
    cmbOrdem->setObjectName(s("cmbOrdem"));
    // ordem() switches on the position in this list, not on the text. The last, blank entry stands
    // for no ORDER BY at all.
    cmbOrdem->addItems({s("Data e Hora"), s("Usuario"), s("Arquivo"), s("Par1 e Par2"), s("Valor"), QString()});
    lo->setBuddy(cmbOrdem);
    chkGridSimplificado = new QCheckBox(s("Grid simplificado"), pesquisa);
    chkGridSimplificado->setObjectName(s("chkGridSimplificado"));
    btnInfoGrid = new QPushButton(s("?"), pesquisa);
    btnInfoGrid->setObjectName(s("btnInfoGrid"));
    btnInfoGrid->setFixedWidth(24);
    btnProcura = new QPushButton(s("&Procura"), pesquisa);
    btnProcura->setObjectName(s("btnProcura"));
    btnSair = new QPushButton(s("Sair"), pesquisa);
    btnSair->setObjectName(s("btnSair"));
    rodape->addWidget(lo);
    rodape->addWidget(cmbOrdem);
    rodape->addSpacing(16);
    rodape->addWidget(chkGridSimplificado);
    rodape->addWidget(btnInfoGrid);
    rodape->addStretch(1);
    rodape->addWidget(btnProcura);
    rodape->addWidget(btnSair);
    lp->addLayout(rodape);
    lp->addStretch(1);
    PageControl1->addTab(pesquisa, s("Pesquisa"));

    // ---- Dados ----
    auto* dados = new QWidget(PageControl1);
    dados->setObjectName(s("TabDados"));
    auto* ldados = new QVBoxLayout(dados);
    qryAudit = new db::RecordSet(this);
    qryAudit->setObjectName(s("qryAudit"));
    gridAuditoria = new ui_common::Grid(dados);
    gridAuditoria->setObjectName(s("gridAuditoria"));
    QList<ui_common::ColunaGrid> colunas;
    for (const Coluna& c : kColunas) colunas << ui_common::ColunaGrid{QString::fromLatin1(c.campo), s(c.titulo), c.largura};
    // The grid is bound while the record set is still closed. Opening the record set later is what
    // fills it, even while the grid is hidden.
    ui_common::bindGrid(gridAuditoria, qryAudit, colunas);
    // The column is looked up by field name, so this formatting follows "valor" if the columns are
    // reordered, unlike the numbered columns of the plain view.
    if (const int v = gridAuditoria->columnByField(s("valor")); v >= 0) {
        gridAuditoria->updateColumn(v, [](ui_common::GridColumn& col) {
            col.type = ui_common::ValueType::Currency;
            col.mask = s("#,##0.00");
            col.alignment = s("D");
        });
    }
    gridSimples = new QTableView(dados);
    gridSimples->setObjectName(s("gridSimples"));
    gridSimples->setSortingEnabled(false);
    gridSimples->setSelectionBehavior(QAbstractItemView::SelectRows);
    gridSimples->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gridSimples->verticalHeader()->setDefaultSectionSize(19);
    gridSimples->verticalHeader()->hide();
    // Both views live on the same tab, and ProcuraClick() shows one and hides the other. The plain
    // one starts hidden.
    modeloSimples = new ModeloSimples(this);
    gridSimples->setModel(modeloSimples);
    gridSimples->hide();
    btnExportar = new QPushButton(s("Exportar Excel"), dados);
    btnExportar->setObjectName(s("btnExportar"));
    auto* barra = new QHBoxLayout;
    barra->addWidget(btnExportar);
    barra->addStretch(1);
    ldados->addLayout(barra);
    ldados->addWidget(gridAuditoria, 1);
    ldados->addWidget(gridSimples, 1);
    PageControl1->addTab(dados, s("Dados"));

    PageControl1->setCurrentIndex(0);
    cmbOrdem->setCurrentIndex(0);
    // Checking a button from code does not emit idClicked, and the signal is not connected yet
    // either, so modoDataClick() is called by hand to bring labels and edits in line with "Entre".
    rgData->button(Entre)->setChecked(true);
    modoDataClick();

    ui::conecta(rgData, &QButtonGroup::idClicked, this, [this](int) { modoDataClick(); });
    ui::conecta(btnProcura, &QPushButton::clicked, this, [this] { ProcuraClick(); });
    ui::conecta(btnSair, &QPushButton::clicked, this, [this] {
        // Inside the main window the parent is the MDI frame, and closing the frame takes this
        // widget with it. Closing only the widget is right when it stands as a window of its own.
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->close();
        else close();
    });
    ui::conecta(btnExportar, &QPushButton::clicked, this, [this] { exportaExcel(); });
    ui::conecta(btnInfoGrid, &QPushButton::clicked, this, [] {
        ui::information(ui_common::avisoGridSimplificado());
    });
    // Called after all the widgets exist, since it is handed the window and can reach only the
    // children present by then.
    ui_common::AplicaRegrasTela(this);
}

TForm_Audit::~TForm_Audit() = default;

// Qt sends a show event each time the window reappears, but the setup must run once, or it would
// reset the tick and the grid layout the user has changed since. The flag is set before the rest
// because showMaximized() at the end can bring further show events.
void TForm_Audit::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (m_mostrado) return;
    m_mostrado = true;
    ui_common::ConfiguraComponentes(this);
    const QString guardado = core::LeConfigLocal(s(kSecao), s(kChave)).trimmed();
    // Only a stored "0" unticks the box. A setting never written reads as empty and leaves it
    // ticked, as does the "-1" that ProcuraClick() writes.
    chkGridSimplificado->setChecked(guardado.isEmpty() || guardado != QLatin1String("0"));
    ui_common::ConfiguraGrid(gridAuditoria);
    ui_common::RestauraLayoutGrid(this, gridAuditoria);
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->showMaximized();
}

// Key presses arrive here when the focused child has not consumed them, as a line edit does with
// Enter. On a push button Enter is left to the base class and does not move the focus.
void TForm_Audit::keyPressEvent(QKeyEvent* e)
{
    // Enter moves to the next control.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !qobject_cast<QPushButton*>(focusWidget())) {
        focusNextChild();
        return;
    }
    QWidget::keyPressEvent(e);
}

// The two one-sided modes share the first edit, relabelled "Data". Only "Nao Usar" clears the
// texts: going from "Entre" to "Menor = a" hides the end date but keeps it, so it is back when
// "Entre" is chosen again. condicao() does not read it meanwhile.
void TForm_Audit::modoDataClick()
{
    const int modo = rgData->checkedId();
    const bool umaData = modo == MaiorIgual || modo == MenorIgual;
    lblDataIni->setText(umaData ? s("Data") : s("Início"));
    lblDataIni->setVisible(modo != NaoUsar);
    edtDataIni->setVisible(modo != NaoUsar);
    lblDataFim->setVisible(modo == Entre);
    edtDataFim->setVisible(modo == Entre);
    if (modo == NaoUsar) {
        edtDataIni->clear();
        edtDataFim->clear();
    }
}

// Joins one AND term for each filter that is not blank, and reads the widgets at the moment of the
// call. With every filter blank and "Nao Usar" chosen the condition is empty. A value or a needed
// date that cannot be read throws, and a blank date counts as unreadable, so the opening mode
// "Entre" needs both.
db::SqlCondition TForm_Audit::condicao() const
{
    db::SqlCondition c;
    // Text made only of blanks counts as no filter. Other text is returned untrimmed, so leading
    // and trailing blanks take part in the comparison.
    const auto texto = [](const QLineEdit* e) { return e->text().trimmed().isEmpty() ? QString() : e->text(); };
    // The user must match whole; wildcards have no meaning in this filter.
    if (const QString u = texto(edtUsuario); !u.isEmpty())
        c &= db::SqlCondition(s("fold(usuario) = fold(?)"), {u});
    if (const QString a = texto(edtArquivo); !a.isEmpty()) {
        // Without "Contenha" the typed text is the pattern, wildcards and all.
        const QString padrao = chkContenha->isChecked() ? QLatin1Char('%') + literal(a) + QLatin1Char('%') : a;
        // With "Contenha", "ped" becomes %ped% and finds the text anywhere in the name. Without
        // it, "ped" matches only that whole name, while "ped%" finds the names that begin with it.
        // The ESCAPE clause goes with the escaped form only.
        c &= chkContenha->isChecked() ? db::SqlCondition(s("fold(Arquivo) LIKE fold(?) ESCAPE '\\'"), {padrao})
                                      : db::SqlCondition(s("fold(Arquivo) LIKE fold(?)"), {padrao});
    }
    if (const QString t = texto(edtOperacao); !t.isEmpty()) c &= comeca("Operacao", t);
    if (const QString t = texto(edtPar1); !t.isEmpty()) c &= comeca("par1", t);
    if (const QString t = texto(edtPar2); !t.isEmpty()) c &= comeca("par2", t);
    // The names passed here are the table's own: the filter and column captioned "Par 3" are kept
    // in Cliente.
    if (const QString t = texto(edtPar3); !t.isEmpty()) c &= comeca("Cliente", t);
    if (const QString t = texto(edtPar4); !t.isEmpty()) {
        // Text that is no amount stops the search instead of dropping the filter, which would show
        // more rows than were asked for. The comparison is for the exact value, not for a
        // beginning as in the neighbouring filters.
        const auto valor = Currency::parseBr(t.trimmed());
        if (!valor) throw std::runtime_error(("'" + t + "' não é um valor válido").toStdString());
        c &= db::SqlCondition(s("valor = ?"), {valor->toVariant()});
    }
    if (const QString t = texto(edtPar5); !t.isEmpty()) c &= comeca("par5", t);
    // The end dates run to the end of their day: before the day after.
    switch (rgData->checkedId()) {
    case MaiorIgual:
        c &= db::SqlCondition::halfOpen(s("hora"), QDateTime(leData(edtDataIni), QTime(0, 0)), QVariant());
        break;
    case MenorIgual:
        // With 10/03/2024 the limit is hora < 11/03/2024 00:00, so a row logged at 23:59:59.5 on
        // the 10th is still found.
        c &= db::SqlCondition::halfOpen(s("hora"), QVariant(), QDateTime(leData(edtDataIni).addDays(1), QTime(0, 0)));
        break;
    case Entre: {
        const QDate inicio = leData(edtDataIni);
        const QDate fim = leData(edtDataFim);
        // 01/03/2024 to 10/03/2024 selects from 01/03 00:00 up to, but not including, 11/03 00:00;
        // the same day in both edits covers that one day. An end before the start raises no
        // message and simply matches no row.
        c &= db::SqlCondition::halfOpen(s("hora"), QDateTime(inicio, QTime(0, 0)), QDateTime(fim.addDays(1), QTime(0, 0)));
        break;
    }
    default:
        break;
    }
    return c;
}

// Each text starts with a blank because it is appended directly to the condition. The typed
// filters never enter it, only these constants.
QString TForm_Audit::ordem() const
{
    switch (cmbOrdem->currentIndex()) {
    case 0: return s(" ORDER BY hora");
    case 1: return s(" ORDER BY usuario");
    case 2: return s(" ORDER BY Arquivo");
    case 3: return s(" ORDER BY par1, par2");
    case 4: return s(" ORDER BY valor");
    default: return {};
    }
}

QString TForm_Audit::selecao() const
{
    QStringList colunas;
    const char* const origem[] = {"usuario", "hora", "HoraServidor", "Arquivo", "Operacao", "par1",
                                  "par2",    "Cliente", "valor",     "par5",    "TextoAuditoria"};
    // The two arrays run side by side, giving for example "HoraServidor AS horaservidor". The loop
    // counts kColunas, so origem needs an entry for each of them in the same order, or it would be
    // read past its end.
    for (size_t i = 0; i < std::size(kColunas); ++i)
        colunas << s("%1 AS %2").arg(QString::fromLatin1(origem[i]), QString::fromLatin1(kColunas[i].campo));
    // The constant 1 = 1 lets the caller append " AND ..." or nothing, without asking whether any
    // filter was filled in.
    return s("SELECT ") + colunas.join(s(", ")) + s(" FROM Rirod_AUDIT WHERE 1 = 1");
}

void TForm_Audit::ProcuraClick()
{
    const bool simplificado = chkGridSimplificado->isChecked();
    // Written before the filters are read, so the choice is kept even when a bad date stops the
    // search.
    core::GravaConfigLocal(s(kSecao), s(kChave), simplificado ? s("-1") : s("0"));
    // The old result and its SQL go first. If condicao() then throws, m_sql stays empty and
    // exportaExcel() does nothing, rather than exporting rows that no longer match the screen.
    qryAudit->close();
    modeloSimples->clear();
    m_sql.clear();
    gridAuditoria->setVisible(!simplificado);
    gridSimples->setVisible(simplificado);
    gridAuditoria->setFooterVisible(!simplificado);

    const db::SqlCondition c = condicao();
    const QString sql = selecao() + c.andClause() + ordem();
    m_sql = sql;
    // The same condition is used in two forms: named parameters for the record set, kept here with
    // the SQL, and positional placeholders for the direct query below.
    m_params = c.params();
    db::Database db = core::database();
    if (simplificado) {
        // Rows are fetched as the view scrolls to them.
        QSqlQuery q(db.qt());
        if (!q.prepare(selecao() + (c.isEmpty() ? QString() : s(" AND (") + c.positionalSql() + s(")")) + ordem()))
            db.raise(q.lastError(), sql);
        // Values are bound by position, so they must be added in the order in which
        // positionalSql() writes its placeholders.
        for (const QVariant& v : c.values()) q.addBindValue(db::toDbValue(db.engine(), v));
        if (!q.exec()) db.raise(q.lastError(), sql);
        // The model takes over the query already executed and reads on from it as the view
        // scrolls.
        modeloSimples->setQuery(std::move(q));
        for (int i = 0; i < int(std::size(kColunas)); ++i) {
            // Captions and widths are set after every setQuery(), since the model has no columns
            // to carry them until it holds a query.
            modeloSimples->setHeaderData(i, Qt::Horizontal, s(kColunas[i].titulo));
            gridSimples->setColumnWidth(i, kColunas[i].largura);
        }
    } else {
        carregaCompleto();
    }
    // Reached only when the search succeeded; after an exception the user is still on the tab with
    // the filters.
    PageControl1->setCurrentIndex(1);
}

// An open record set is asked first; it is also open in plain mode once an export has loaded it.
// Otherwise the model must be read to its end, because rowCount() covers only the rows fetched so
// far. Before a search the answer is 0.
int TForm_Audit::quantidadeResultado()
{
    if (qryAudit->isActive()) return qryAudit->recordCount();
    while (modeloSimples->canFetchMore()) modeloSimples->fetchMore();
    return modeloSimples->rowCount();
}

void TForm_Audit::carregaCompleto()
{
    // A record set already open holds the current search, because ProcuraClick() closes it before
    // each new one. A full grid is thus exported without a second query.
    if (qryAudit->isActive()) return;
    qryAudit->setDatabase(core::database());
    qryAudit->setSql(m_sql);
    // One record set serves search after search, and the filters used differ, so the parameters of
    // the previous one are removed before the new ones are set.
    qryAudit->clearParams();
    for (auto it = m_params.cbegin(); it != m_params.cend(); ++it) qryAudit->setParam(it.key(), it.value());
    qryAudit->open();
}

void TForm_Audit::exportaExcel()
{
    // The export writes every row: the plain view's rows are read whole.
    if (m_sql.isEmpty()) return;
    // After a plain search this runs the kept SQL again, so rows logged in between can appear in
    // the file. It follows the last search, not filters edited since. The grid may be hidden, but
    // it is bound to the record set and is what gets exported.
    carregaCompleto();
    ui_common::ExportaCxGrid(gridAuditoria);
}

} // namespace lavrix::shell
