/*
 * Dialog that maintains the security groups, their users and a report that joins both. One record
 * set, qryGrupos, feeds the grids and fields of the first two tabs, and its signals drive the
 * buttons, the member list and the check on inactivation. Edits stay in that record set until
 * grava validates them and writes them in one transaction with their audit row, while adding or
 * removing a user goes straight to the database. The member list depends on the current group and
 * is read again when the group changes, when its tab opens and after each change of membership.
 */
#include "catalogues/screens/tform_gruposeg.h"

#include "catalogues/rules/membrosgrupo.h"
#include "core/access/accesscodes.h"
#include "core/audit/audit.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/safesave.h"
#include "core/session.h"
#include "platform/dataset/fieldlink.h"
#include "platform/dataset/recordsetmodel.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "shell/reports/listagemcadastro.h"
#include "ui_common/acesso.h"
#include "ui_common/cadastro/botoesregistro.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridexport.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/regrastela.h"
#include "ui_common/reports/relatorios.h"
#include "platform/text/texthelpers.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace lavrix::catalogues {

using db::ColumnType;
using ui_common::botao;

namespace {

using ::lavrix::text::s;

const QString kTabelaGrupoSeg = QStringLiteral("Rirod_Sec_Grupos");

// Takes the inactive flag, not the active one: true gives "Inativo". The words go into the audit
// row as old and new value.
QString palavraStatus(bool inativo) { return inativo ? s("Inativo") : s("Ativo"); }

// Reads a flag column: null and 0 count as unticked, any other number as ticked. Old and new
// values both go through here, so a change from null to 0 is not taken for a change.
bool marcadoGrupoSeg(const QVariant& v) { return !v.isNull() && v.toInt() != 0; }

} // namespace

// The order matters: the record sets and their fields come first because the tabs bind to them by
// name, then the tabs and buttons, then the signal handlers that touch those widgets, and last the
// opening of the data.
TForm_GrupoSeg::TForm_GrupoSeg(QWidget* parent) : QDialog(parent)
{
    setObjectName(s("Form_GrupoSeg"));
    setWindowTitle(s("Grupos de Segurança"));
    setWindowFlags(windowFlags() & ~Qt::WindowMinimizeButtonHint);
    resize(860, 600);

    db::Database base = core::database();
    qryStatus = new db::RecordSet(base, s("Select * from rirod_pastas_workflow where PW_Tipo = 0 ORDER BY PW_Descricao"), this);
    qryStatus->setObjectName(s("qryStatus"));
    qryGrupos = new db::RecordSet(base, QString(), this);
    qryGrupos->setObjectName(s("qryGrupos"));
    qryUsuarios = new db::RecordSet(base,
                                    s("SELECT Codigo, Nome, Ac_Area, CPFCGC FROM Rirod_Sistema WHERE Status = 1 "
                                      "AND COALESCE(Ac_area, '') <> '' ORDER BY Nome"),
                                    this);
    qryUsuarios->setObjectName(s("qryUsuarios"));
    qryUsuarios->setReadOnly(true);
    // The group is a parameter, filled in by carregaMembros, so this set stays closed until the
    // users tab first asks for it.
    qryMembros = new db::RecordSet(base,
                                   s("SELECT SU.SecGU_SecG_id, SU.JS_Codigo, S.Nome, S.CPFCGC, S.Ac_Area FROM Rirod_SecUsers SU "
                                     "JOIN Rirod_Sistema S ON S.Codigo = SU.JS_Codigo WHERE SU.SecGU_SecG_id = :grupo "
                                     "ORDER BY S.Nome"),
                                   this);
    qryMembros->setObjectName(s("qryMembros"));
    qryMembros->setReadOnly(true);
    // Just the code columns are declared here, to give them an accented label; Nome, Ac_Area and
    // CPFCGC are still read by name from the same queries.
    qryUsuarios->addField(s("Codigo"), ColumnType::Text).setDisplayLabel(s("Código"));
    qryMembros->addField(s("JS_Codigo"), ColumnType::Text).setDisplayLabel(s("Código"));
    qryRelatorio = new db::RecordSet(base, QString(), this);
    qryRelatorio->setObjectName(s("qryRelatorio"));
    qryRelatorio->setReadOnly(true);
    defineCampos();

    auto* principal = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(s("PageControl1"));
    // The position of each tab is part of the logic: aoMudarAba and the row handler of qryGrupos
    // test for index 1 (users), and aoMudarAba for 2 (report). A tab inserted before these needs
    // the same shift there.
    PageControl1->addTab(montaGrupos(), s("Grupos de Segurança"));
    PageControl1->addTab(montaUsuarios(), s("Grupos de Segurança x Usuários"));
    PageControl1->addTab(montaRelatorio(), s("Relatório"));
    principal->addWidget(PageControl1, 1);

    auto* botoes = new QHBoxLayout;
    QPushButton* BtnRelatorio = botao(this, "BtnRelatorio", s("Relatório"));
    BtnRelatorio->setToolTip(s("Imprime relatório"));
    BtnOk = botao(this, "BtnOk", s("&OK"));
    BtnOk->setToolTip(s("Grava e Sai"));
    BtnCancela = botao(this, "BtnCancela", s("&Cancela"));
    BtnGravar = botao(this, "BtnGravar", s("&Gravar"));
    BtnInserir = botao(this, "BtnInserir", s("&Inserir"));
    BtnApagar = botao(this, "BtnApagar", s("&Apagar"));
    navegador = ui_common::criaNavegador(this, qryGrupos);
    chkFrenteVerso = new QCheckBox(s("Imprime Frente/Verso?"), this);
    chkFrenteVerso->setObjectName(s("chkFrenteVerso"));
    for (QWidget* w : std::initializer_list<QWidget*>{navegador, BtnRelatorio, chkFrenteVerso}) botoes->addWidget(w);
    botoes->addStretch();
    for (QWidget* w : std::initializer_list<QWidget*>{BtnInserir, BtnGravar, BtnCancela, BtnApagar, BtnOk})
        botoes->addWidget(w);
    principal->addLayout(botoes);

    ui::conecta(BtnRelatorio, &QPushButton::clicked, this, [this] {
        std::unique_ptr<report::BandedReport> r = relatorio();
        ui_common::ExibeRelatorio(*r, s("Relatório de Grupos de Segurança"));
    });
    ui::conecta(BtnOk, &QPushButton::clicked, this, [this] { BtnOkClick(); });
    ui::conecta(BtnCancela, &QPushButton::clicked, this, [this] { BtnCancelaClick(); });
    ui::conecta(BtnGravar, &QPushButton::clicked, this, [this] { BtnGravarClick(); });
    ui::conecta(BtnInserir, &QPushButton::clicked, this, [this] { BtnInserirClick(); });
    ui::conecta(BtnApagar, &QPushButton::clicked, this, [this] { BtnApagarClick(); });
    // Entering Edit keeps the description as it was before the user types, and every change of
    // state sets the buttons again.
    connect(qryGrupos, &db::RecordSet::stateChanged, this, [this](db::DataSetState st) {
        if (st == db::DataSetState::Edit) m_descricaoLembrada = qryGrupos->value(s("SecG_descricao")).toString();
        ajustaBotoes();
    });
    // Members are read again only while their tab is showing; on the other tabs the query is
    // spared, because aoMudarAba loads them when the user gets there.
    ui::conecta(qryGrupos, &db::RecordSet::currentChanged, this, [this] {
        ajustaBotoes();
        if (PageControl1->currentIndex() == 1) carregaMembros();
    });
    ui::conecta(qryGrupos, &db::RecordSet::fieldChanged, this, [this](db::Field* f) {
        if (f && f->name().compare(s("Inativo"), Qt::CaseInsensitive) == 0) aoMarcarInativo();
    });
    // Keeps the two lists in step: choosing an available user who already belongs to the group
    // selects the same user among the members. The lookup comes first so that the member row is
    // left alone when the user is not in the group. Until the users tab has been opened qryMembros
    // is inactive and nothing happens.
    ui::conecta(qryUsuarios, &db::RecordSet::currentChanged, this, [this] {
        if (!qryMembros->isActive() || qryUsuarios->isEmpty()) return;
        const QVariant codigo = qryUsuarios->value(s("Codigo"));
        if (!qryMembros->lookup(s("JS_Codigo"), {codigo}, s("JS_Codigo")).isNull())
            qryMembros->locate(s("JS_Codigo"), codigo);
    });
    ui::conecta(PageControl1, &QTabWidget::currentChanged, this, [this](int aba) { aoMudarAba(aba); });

    // The type-ahead text starts again every 3 seconds.
    TimerBusca = new QTimer(this);
    TimerBusca->setObjectName(s("TimerBusca"));
    TimerBusca->setInterval(3000);
    connect(TimerBusca, &QTimer::timeout, this, [this] { m_busca.clear(); });
    TimerBusca->start();

    // Opened before the groups because the calculated status name of each group is looked up in
    // this set, and the lookup gives null while it is closed.
    qryStatus->open();
    qryGrupos->open();
    ui_common::enterAvancaCampo(this);
    PageControl1->setCurrentIndex(0);
    // Called by hand once, so that the buttons match the opened data even if no signal has set
    // them.
    ajustaBotoes();
    ui_common::AplicaRegrasTela(this);
}

// Pending edits are dropped, not saved. This runs in the destructor body, while the child widgets
// still exist, because cancelling and closing can still fire the handlers that enable buttons and
// read the tab index.
TForm_GrupoSeg::~TForm_GrupoSeg()
{
    for (db::RecordSet* rs : {qryGrupos, qryMembros, qryUsuarios, qryRelatorio, qryStatus}) {
        if (rs->isEditing()) rs->cancel();
        rs->close();
    }
}

// Declares the fields of the group record and the SQL of the report. It must run before the tabs
// are built, since their grids and editors name these fields.
void TForm_GrupoSeg::defineCampos()
{
    db::RecordSet& q = *qryGrupos;
    q.setSql(s("SELECT SecG_id, SecG_descricao, Codigo_Workflow, ParticipaRoleta, Inativo FROM Rirod_Sec_Grupos "
               "ORDER BY SecG_descricao"));
    q.addField(s("SecG_id"), ColumnType::Integer).setDisplayLabel(s("Código"));
    q.addField(s("SecG_descricao"), ColumnType::Text, 60).setDisplayLabel(s("Descrição")).setRequired();
    q.addField(s("Codigo_Workflow"), ColumnType::Integer).setVisible(false);
    // Shows the status name for the stored id without a join, so the query stays on the one table
    // that is updated. A group with no status gets an empty cell.
    q.addLookupField(s("StatusWorkflow"), ColumnType::Text, s("Codigo_Workflow"), [this](const QVariant& id) -> QVariant {
         if (id.isNull() || !qryStatus->isActive()) return {};
         return qryStatus->lookup(s("PW_ID"), {id}, s("PW_Descricao"));
     }).setDisplayLabel(s("Status Workflow"));
    q.addField(s("ParticipaRoleta"), ColumnType::Integer);
    q.addField(s("Inativo"), ColumnType::Integer);
    // The flags as the grids show them.
    q.addCalculatedField(s("RoletaTexto"), ColumnType::Text, [](const db::RecordView& r) -> QVariant {
         return marcadoGrupoSeg(r.value(s("ParticipaRoleta"))) ? s("Sim") : s("Não");
     }).setDisplayLabel(s("Participa Roleta"));
    q.addCalculatedField(s("InativoTexto"), ColumnType::Text, [](const db::RecordView& r) -> QVariant {
         return marcadoGrupoSeg(r.value(s("Inativo"))) ? s("Sim") : s("Não");
     }).setDisplayLabel(s("Inativo"));
    // SecG_id alone identifies the row to be written; the lookup and calculated fields are for
    // display and belong to no column of this table.
    q.setUpdateTable(kTabelaGrupoSeg, {s("SecG_id")});
    core::DefineChaveGravacao(q, s("SecG_id"));
    // A new group starts active and outside the deadline roulette, so both flags hold 0 and not
    // null if the user leaves the boxes untouched.
    q.onNewRecord = [](db::RecordSet& rs) {
        rs.setValue(s("ParticipaRoleta"), 0);
        rs.setValue(s("Inativo"), 0);
    };

    // One row per group and user. The outer joins keep groups without users: a group with three
    // users gives three rows, an empty one gives a single row with blank user columns. The lawyer
    // is found through the user's CPFCGC, which is matched against the lawyer's code. The aliases
    // are the field names that montaRelatorio binds its columns to.
    qryRelatorio->setSql(
        s("SELECT GS.SecG_id, GS.SecG_descricao, "
          "       CASE WHEN GS.ParticipaRoleta = 1 THEN 'Sim' ELSE 'Não' END AS ParticipaRoleta, "
          "       CASE WHEN GS.Inativo = 1 THEN 'Sim' ELSE 'Não' END AS Inativo, "
          "       PW.PW_Descricao AS StatusWorkFlow, "
          "       US.JS_Codigo AS CodigoUsuario, JS.Nome AS NomeUsuario, "
          "       CASE JS.Status WHEN 0 THEN 'Inativo' WHEN 1 THEN 'Ativo' WHEN 2 THEN 'Bloqueado' END AS StatusUsuario, "
          "       ADV.Codigo AS CodigoAdvogado, ADV.Nome AS NomeAdvogado, ADV.Status AS StatusAdvogado "
          "FROM Rirod_Sec_Grupos GS "
          "LEFT JOIN Rirod_SecUsers US ON US.SecGU_SecG_id = GS.SecG_id "
          "LEFT JOIN Rirod_Sistema JS ON JS.Codigo = US.JS_Codigo "
          "LEFT JOIN Rirod_Pastas_workflow PW ON PW.PW_ID = GS.Codigo_Workflow "
          "LEFT JOIN Rirod_Advogado ADV ON ADV.Codigo = JS.CPFCGC "
          "ORDER BY GS.SecG_descricao, JS.Nome"));
}

// Builds the group grid for both the first and the second tab. Both views share qryGrupos, so the
// group chosen in one is also the current one in the other, and the users tab works on it.
QTableView* TForm_GrupoSeg::gradeGrupos(QWidget* parent, const char* nome)
{
    auto* grade = new QTableView(parent);
    grade->setObjectName(QString::fromLatin1(nome));
    grade->verticalHeader()->hide();
    grade->setAlternatingRowColors(true);
    db::bindView(grade, qryGrupos,
                 {s("SecG_id"), s("SecG_descricao"), s("StatusWorkflow"), s("RoletaTexto"), s("InativoTexto")});
    grade->horizontalHeader()->setStretchLastSection(true);
    // The indexes follow the field list given to bindView: 1 is the description, 2 the status, 3
    // the roulette. The last column takes the remaining width, so it gets none here.
    grade->setColumnWidth(1, 260);
    grade->setColumnWidth(2, 200);
    grade->setColumnWidth(3, 120);
    return grade;
}

QWidget* TForm_GrupoSeg::montaGrupos()
{
    auto* aba = new QWidget;
    aba->setObjectName(s("TabGrupos"));
    auto* l = new QVBoxLayout(aba);
    l->addWidget(gradeGrupos(aba, "DBGridGrupos"), 1);
    auto* f = new QFormLayout;
    edtCodigo = new QLineEdit(aba);
    edtCodigo->setObjectName(s("edtCodigo"));
    // The code is shown but cannot be typed; it is the key by which the row is saved.
    edtCodigo->setReadOnly(true);
    edtCodigo->setMaximumWidth(100);
    db::bindEdit(edtCodigo, qryGrupos, s("SecG_id"));
    f->addRow(s("Código"), edtCodigo);
    edtDescricao = new QLineEdit(aba);
    edtDescricao->setObjectName(s("edtDescricao"));
    // Same limit as the 60 characters declared for SecG_descricao in defineCampos; change both
    // together.
    edtDescricao->setMaxLength(60);
    db::bindEdit(edtDescricao, qryGrupos, s("SecG_descricao"));
    f->addRow(s("Descrição"), edtDescricao);
    cbStatusWorkflow = new QComboBox(aba);
    cbStatusWorkflow->setObjectName(s("cbStatusWorkflow"));
    db::bindLookupCombo(cbStatusWorkflow, qryGrupos, s("Codigo_Workflow"), qryStatus, s("PW_ID"), s("PW_Descricao"));
    f->addRow(s("Status Workflow"), cbStatusWorkflow);
    chkParticipaRoleta = new QCheckBox(s("Participa Roleta de Prazos"), aba);
    chkParticipaRoleta->setObjectName(s("chkParticipaRoleta"));
    // The last two arguments are the values stored for ticked and unticked, the same 1 and 0 that
    // the report query and the new-record defaults use.
    db::bindCheckBox(chkParticipaRoleta, qryGrupos, s("ParticipaRoleta"), 1, 0);
    f->addRow(QString(), chkParticipaRoleta);
    chkInativo = new QCheckBox(s("Inativo"), aba);
    chkInativo->setObjectName(s("chkInativo"));
    db::bindCheckBox(chkInativo, qryGrupos, s("Inativo"), 1, 0);
    f->addRow(QString(), chkInativo);
    l->addLayout(f);
    return aba;
}

QWidget* TForm_GrupoSeg::montaUsuarios()
{
    auto* aba = new QWidget;
    aba->setObjectName(s("TabUsuarios"));
    auto* l = new QVBoxLayout(aba);
    auto* listas = new QHBoxLayout;
    // Shared by the two user lists. Besides binding the columns it installs this dialog as event
    // filter, without which typing a name in the list would not reach the search in eventFilter.
    const auto grade = [this, aba](const char* nome, db::RecordSet* rs, const QStringList& colunas) {
        auto* g = new QTableView(aba);
        g->setObjectName(QString::fromLatin1(nome));
        g->verticalHeader()->hide();
        g->setAlternatingRowColors(true);
        db::bindView(g, rs, colunas);
        g->horizontalHeader()->setStretchLastSection(true);
        g->installEventFilter(this);
        return g;
    };
    auto* caixaDisp = new QGroupBox(s("Usuários disponíveis"), aba);
    auto* ld = new QVBoxLayout(caixaDisp);
    gridDisponiveis = grade("gridDisponiveis", qryUsuarios, {s("Codigo"), s("Nome")});
    ld->addWidget(gridDisponiveis);
    listas->addWidget(caixaDisp, 1);

    auto* meio = new QVBoxLayout;
    meio->addStretch();
    QPushButton* BtnAdiciona = botao(aba, "BtnAdiciona", s(">"));
    BtnAdiciona->setToolTip(s("Inseri o usuário selecionado no grupo de segurança "));
    QPushButton* BtnRemove = botao(aba, "BtnRemove", s("<"));
    BtnRemove->setToolTip(s("Exclui o usuário selecionado do grupo de segurança"));
    meio->addWidget(BtnAdiciona);
    meio->addWidget(BtnRemove);
    meio->addStretch();
    listas->addLayout(meio);

    auto* caixaMembros = new QGroupBox(s("Usuários no grupo "), aba);
    auto* lm = new QVBoxLayout(caixaMembros);
    gridMembros = grade("gridMembros", qryMembros, {s("JS_Codigo"), s("Nome")});
    lm->addWidget(gridMembros);
    listas->addWidget(caixaMembros, 1);
    l->addLayout(listas, 2);
    l->addWidget(gradeGrupos(aba, "DBGridGrupos2"), 1);

    ui::conecta(BtnAdiciona, &QPushButton::clicked, this, [this] { BtnAdicionaClick(); });
    ui::conecta(BtnRemove, &QPushButton::clicked, this, [this] { BtnRemoveClick(); });
    return aba;
}

QWidget* TForm_GrupoSeg::montaRelatorio()
{
    auto* aba = new QWidget;
    aba->setObjectName(s("TabRelatorio"));
    auto* l = new QVBoxLayout(aba);
    gridRelatorio = new ui_common::Grid(aba);
    gridRelatorio->setObjectName(s("gridRelatorio"));
    ui_common::ConfiguraGrid(gridRelatorio);
    // One row per report column: campo must equal an alias in the SELECT of qryRelatorio, titulo
    // is the heading and largura the width in pixels.
    struct Coluna {
        const char* campo;
        const char* titulo;
        int largura;
    };
    static const Coluna colunas[] = {{"SecG_id", "Id", 50},
                                     {"SecG_descricao", "Descrição", 180},
                                     {"ParticipaRoleta", "Participa da Roleta", 110},
                                     {"Inativo", "Inativo", 60},
                                     {"StatusWorkFlow", "Status do WorkFlow", 150},
                                     {"CodigoUsuario", "Código Usuário", 100},
                                     {"NomeUsuario", "Nome do Usuário", 180},
                                     {"StatusUsuario", "Status Usuário", 90},
                                     {"CodigoAdvogado", "Código do Advogado", 110},
                                     {"NomeAdvogado", "Nome do Advogado", 180},
                                     {"StatusAdvogado", "Status do Advogado", 110}};
    // The fields are declared before the model is created, so that the grid finds its columns
    // although the query has not been run yet. All are text, the id included, since they are only
    // displayed.
    for (const Coluna& c : colunas)
        qryRelatorio->addField(QString::fromLatin1(c.campo), ColumnType::Text).setDisplayLabel(s(c.titulo));
    qryRelatorio->fieldByName(s("SecG_id")).setDisplayLabel(s("Id"));
    gridRelatorio->setSourceModel(new db::RecordSetModel(qryRelatorio, this));
    for (const Coluna& c : colunas) {
        const int i = gridRelatorio->columnByField(QString::fromLatin1(c.campo));
        // A name the grid does not know is skipped, so its caption and width are left as they are.
        if (i < 0) continue;
        gridRelatorio->updateColumn(i, [&c](ui_common::GridColumn& col) { col.caption = s(c.titulo); });
        gridRelatorio->setColumnWidth(i, c.largura);
    }
    // Comes after the default captions and widths, so that a layout kept for the user is applied
    // over them and not the other way round.
    ui_common::RestauraLayoutGrid(this, gridRelatorio);
    l->addWidget(gridRelatorio, 1);
    auto* barra = new QHBoxLayout;
    auto* btnExcel = botao(aba, "btnExportarExcel", s("Exportar para Excel"));
    ui::conecta(btnExcel, &QPushButton::clicked, this, [this] { ui_common::ExportaCxGrid(gridRelatorio); });
    auto* status = new QStatusBar(aba);
    status->setObjectName(s("StatusBar1"));
    status->setSizeGripEnabled(false);
    lblContagem = new QLabel(status);
    lblContagem->setObjectName(s("lblContagem"));
    status->addWidget(lblContagem, 1);
    barra->addWidget(status, 1);
    barra->addWidget(btnExcel);
    l->addLayout(barra);
    return aba;
}

// Id of the current group, or 0 when there is none to work on: set closed, list empty, or a new
// group not yet saved. Adding and removing users stop on 0, so no membership is written for a
// group that has no row yet.
int TForm_GrupoSeg::grupoAtual() const
{
    if (!qryGrupos->isActive() || qryGrupos->isEmpty() || qryGrupos->state() == db::DataSetState::Insert) return 0;
    return qryGrupos->value(s("SecG_id")).toInt();
}

// Two exclusive states: while a record is being edited only Gravar and Cancela are enabled in this
// set, otherwise the rest are. Apagar also needs a record to delete. It runs on each change of
// state or row.
void TForm_GrupoSeg::ajustaBotoes()
{
    const bool editando = qryGrupos->isEditing();
    BtnOk->setEnabled(!editando);
    BtnInserir->setEnabled(!editando);
    BtnApagar->setEnabled(!editando && !qryGrupos->isEmpty());
    navegador->setEnabled(!editando);
    BtnGravar->setEnabled(editando);
    BtnCancela->setEnabled(editando);
}

void TForm_GrupoSeg::aoMudarAba(int aba)
{
    if (aba == 1) {
        // The user list is opened on the first visit and read again on later ones, so users
        // registered meanwhile appear.
        if (qryUsuarios->isActive()) qryUsuarios->refresh();
        else qryUsuarios->open();
        // Must follow the opening of qryUsuarios, because carregaMembros also positions that list
        // and does so only when it is active.
        carregaMembros();
    } else if (aba == 2) {
        CarregaRelatorio();
    }
}

// Reads the members of the current group again. The set is closed first so that the new parameter
// takes effect on opening. Afterwards the available list moves to the first member, so callers
// that still need the user chosen there must have copied the code before.
void TForm_GrupoSeg::carregaMembros()
{
    qryMembros->close();
    qryMembros->setParam(s("grupo"), grupoAtual());
    qryMembros->open();
    if (!qryMembros->isEmpty() && qryUsuarios->isActive())
        qryUsuarios->locate(s("Codigo"), qryMembros->value(s("JS_Codigo")));
}

void TForm_GrupoSeg::CarregaRelatorio()
{
    // Qt stacks override cursors, so each one set must be restored exactly once. That is why the
    // failure path restores it too before passing the exception on; otherwise the wait cursor
    // would stay after a failed query.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        qryRelatorio->close();
        qryRelatorio->open();
    } catch (...) {
        QApplication::restoreOverrideCursor();
        throw;
    }
    QApplication::restoreOverrideCursor();
    // Counts report rows, not groups: one group with three users adds 3.
    lblContagem->setText(s("Registros: %1").arg(qryRelatorio->recordCount()));
}

void TForm_GrupoSeg::aoMarcarInativo()
{
    // Ticking "Inativo" on an active group: refused at once while anything
    // still points at it.
    if (m_verificandoInativo || qryGrupos->state() != db::DataSetState::Edit) return;
    db::Field& f = qryGrupos->fieldByName(s("Inativo"));
    // Goes on only for a change from active to inactive. With old 0 and new 1 the links are
    // checked; with old 1 the group was already inactive in the database, and with new 0 it is
    // being activated, so both return.
    if (!marcadoGrupoSeg(f.value()) || marcadoGrupoSeg(f.oldValue())) return;
    const int grupo = qryGrupos->value(s("SecG_id")).toInt();
    db::Database base = core::database();
    // Any single link is enough, and the later counts are skipped once one is found. The access
    // rules keep the group as text in Seca_conteudo, hence the TRIM and the id sent as a string:
    // group 7 matches " 7 " but not "17".
    const bool ligado =
        base.scalar(s("SELECT COUNT(*) FROM Rirod_SecUsers WHERE SecGU_SecG_id = :g"), {{s("g"), grupo}}).toInt() > 0 ||
        base.scalar(s("SELECT COUNT(*) FROM rirod_workflow WHERE grupo_usuario = :g"), {{s("g"), grupo}}).toInt() > 0 ||
        base.scalar(s("SELECT COUNT(*) FROM Rirod_secAcesso WHERE Seca_tipo = 2 AND TRIM(Seca_conteudo) = :g"),
                    {{s("g"), QString::number(grupo)}})
                .toInt() > 0;
    if (!ligado) return;
    // Putting the field back fires fieldChanged, which leads here again; the flag makes that inner
    // call return at once.
    m_verificandoInativo = true;
    f.setValue(0);
    {
        // The box is being written from: it does not follow the field now.
        const QSignalBlocker bloqueio(chkInativo);
        chkInativo->setChecked(false);
    }
    m_verificandoInativo = false;
    ui::information(s("Este Grupo de Segurança está ligado a usuários, regra de segurança ou workflow.\r"
                      "Inativação não  permitida"));
}

// Checks the rules that need the database before a save. False means the save must not go on, and
// the user has already been told why. The edit itself is left open, so it can be corrected or
// cancelled. Old values are compared with new ones, so a rule applies only when its flag really
// changes.
bool TForm_GrupoSeg::ValidaGravacao()
{
    db::Database base = core::database();
    const db::DataSetState estado = qryGrupos->state();
    const int grupo = qryGrupos->value(s("SecG_id")).toInt();
    const bool roleta = marcadoGrupoSeg(qryGrupos->value(s("ParticipaRoleta")));
    if (estado == db::DataSetState::Edit) {
        const db::Field& inativo = qryGrupos->fieldByName(s("Inativo"));
        if (marcadoGrupoSeg(inativo.value()) && !marcadoGrupoSeg(inativo.oldValue())) {
            if (!ui::confirm(s("Deseja realmente inativar o grupo?"))) {
                ui::information(s("As alterações nesse grupo não serão gravadas."));
                return false;
            }
            // Asked again at save time although ticking the box has already been checked, since a
            // workflow rule may have been added between the two.
            if (GrupoEmWorkflow(base, grupo)) {
                ui::information(s("Este grupo de segurança está vinculado a regras de workflow e não pode ser inativado.\r"
                                  "As alterações não serão gravadas."));
                return false;
            }
        }
        const bool roletaAntes = marcadoGrupoSeg(qryGrupos->fieldByName(s("ParticipaRoleta")).oldValue());
        // Leaving the roulette is refused only for workflow rules that use it, which the third
        // argument asks for; inactivation above is refused for any workflow rule.
        if (roletaAntes && !roleta && GrupoEmWorkflow(base, grupo, true)) {
            ui::information(s("Este grupo de segurança está vinculado a regras de workflow que utilizam roleta, portanto a "
                              "opção \"Participa Roleta de Prazos\" não pode ser desativada.\r"
                              "As alterações não serão gravadas."));
            return false;
        }
        // Joining the roulette needs at least one active lawyer among the group's users.
        // BtnRemoveClick keeps the same rule from the other side by refusing to take out the last
        // one.
        if (!roletaAntes && roleta && AdvogadosAtivosDoGrupo(base, grupo).isEmpty()) {
            ui::information(s("Este grupo de segurança não possui advogados ativos vinculados a ele. \r"
                              "Para participar da roleta de prazos é obrigatório que o grupo esteja vinculado a um "
                              "advogado ativo.\rAs alterações não serão gravadas."));
            return false;
        }
    } else if (estado == db::DataSetState::Insert && roleta) {
        // A new group cannot have users yet, so the roulette rule could not be met. The save is
        // not refused: the flag goes back to 0 and the group is created without it.
        ui::information(s("Para participar da roleta de prazos, é obrigatório que o grupo de segurança possua usuários "
                          "vinculados.\rO grupo será criado com essa opção desmarcada. Posteriormente, cadastre usuários "
                          "nele e depois ative essa opção."));
        qryGrupos->setValue(s("ParticipaRoleta"), 0);
    }
    return true;
}

// Saves the record being edited, and does nothing when there is none. A refusal leaves by
// ui::Abort and not by a return value, so a caller such as BtnOkClick does not go on as if the
// save had worked.
void TForm_GrupoSeg::grava()
{
    if (!qryGrupos->isEditing()) return;
    if (!ui_common::VerificaCamposObrigatorios(this, qryGrupos, s("o grupo de segurança"))) throw ui::Abort();
    if (!ValidaGravacao()) throw ui::Abort();
    const QString descricao = qryGrupos->value(s("SecG_descricao")).toString();
    // The audit row goes with the save: a refused save leaves none.
    db::Transaction t(core::database());
    // The audit is written before the data because it depends on the pending edit: the Insert
    // state and the old value of the flag are read while the record is still unsaved.
    if (qryGrupos->state() == db::DataSetState::Insert) {
        core::GravaSeg(s("Grupo Seg."), s("Incluir"), descricao, QString(), QString());
    } else {
        const db::Field& inativo = qryGrupos->fieldByName(s("Inativo"));
        // An edit is audited here only if the status changed. From 0 to 1 the row holds "Ativo" as
        // old value, "Inativo" as new one and the description; a change of description alone adds
        // no row here.
        if (marcadoGrupoSeg(inativo.value()) != marcadoGrupoSeg(inativo.oldValue()))
            core::GravaSeg(s("Grupo Seg."), s("Alterar"), palavraStatus(marcadoGrupoSeg(inativo.oldValue())),
                           palavraStatus(marcadoGrupoSeg(inativo.value())), descricao);
    }
    m_descricaoLembrada = descricao;
    core::GravaDataSet(*qryGrupos, kTabelaGrupoSeg);
    t.commit();
}

void TForm_GrupoSeg::BtnInserirClick()
{
    // The description field is on the first tab, which has to be showing for the focus set below
    // to work.
    PageControl1->setCurrentIndex(0);
    qryGrupos->append();
    edtDescricao->setFocus();
}

void TForm_GrupoSeg::BtnGravarClick() { grava(); }

void TForm_GrupoSeg::BtnOkClick()
{
    grava();
    // Reached only if grava returned normally; a refused save throws and the dialog stays open.
    accept();
}

void TForm_GrupoSeg::BtnCancelaClick() { qryGrupos->cancel(); }

// The checks go from cheap to costly: a record that can be deleted, the user's permission, the
// confirmation, and then the query on workflow rules. Nothing is written before all have passed.
void TForm_GrupoSeg::BtnApagarClick()
{
    if (!qryGrupos->isActive() || qryGrupos->isEmpty() || qryGrupos->isEditing()) return;
    if (!ui_common::acessoPermitido(QString::fromLatin1(core::access::GrupoSegApagar))) return;
    if (!ui::confirm(s("Apagar este registro?"))) return;
    if (GrupoEmWorkflow(core::database(), grupoAtual())) {
        ui::information(s("Este grupo de segurança está vinculado a regras de workflow e não pode ser excluído."));
        return;
    }
    db::Transaction t(core::database());
    // Written before the delete, while the row that supplies the description is still current.
    core::GravaSeg(s("Grupo Seg."), s("Excluir"), qryGrupos->value(s("SecG_descricao")).toString(), QString(), QString());
    // Without the commit the audit row is not kept, so a delete that did not go through leaves no
    // trace of having happened.
    if (core::ApagaDataSet(*qryGrupos)) t.commit();
}

void TForm_GrupoSeg::BtnAdicionaClick()
{
    const int grupo = grupoAtual();
    if (grupo <= 0 || !qryUsuarios->isActive() || qryUsuarios->isEmpty()) return;
    // Copied now because carregaMembros moves the current row of qryUsuarios; the code is needed
    // again at the end to select the new member.
    const QString usuario = qryUsuarios->value(s("Codigo")).toString();
    db::Database base = core::database();
    // The transaction lives inside the try block, so on a failure it has already ended without a
    // commit when the message appears. The membership and its audit row are thus stored together
    // or not at all, and the lists stay as they were.
    try {
        db::Transaction t(base);
        base.exec(s("INSERT INTO Rirod_SecUsers (SecGU_SecG_id, JS_Codigo) VALUES (:g, :u)"),
                  {{s("g"), grupo}, {s("u"), usuario}});
        core::GravaSeg(s("Tusuarios"), s("InsGrupoSeg"), usuario, qryUsuarios->value(s("Ac_Area")).toString(),
                       qryUsuarios->value(s("CPFCGC")).toString(), double(grupo));
        t.commit();
    } catch (const std::exception& e) {
        ui::reportException(this, e);
        return;
    }
    carregaMembros();
    qryMembros->locate(s("JS_Codigo"), usuario);
}

void TForm_GrupoSeg::BtnRemoveClick()
{
    const int grupo = grupoAtual();
    if (grupo <= 0 || !qryMembros->isActive() || qryMembros->isEmpty()) return;
    const QString usuario = qryMembros->value(s("JS_Codigo")).toString();
    db::Database base = core::database();
    // The third argument leaves the chosen user out, so the list holds the active lawyers that
    // would remain. In a roulette group with one active lawyer, removing that user gives an empty
    // list and is refused, while a user without an active lawyer can go as long as that lawyer
    // stays.
    if (marcadoGrupoSeg(qryGrupos->value(s("ParticipaRoleta"))) && AdvogadosAtivosDoGrupo(base, grupo, usuario).isEmpty()) {
        ui::information(s("Este grupo de segurança participa de roleta de prazos, portanto deve possuir pelo menos um "
                          "advogado ativo vinculado a ele. Esse é o único usuário com advogado ativo desse grupo, "
                          "portanto, não será permitido desvincula-lo."));
        return;
    }
    try {
        db::Transaction t(base);
        // The area and CPFCGC come from the member row already loaded, which stays available until
        // carregaMembros reads the list again.
        core::GravaSeg(s("Tusuarios"), s("RemGrupoSeg"), usuario, qryMembros->value(s("Ac_Area")).toString(),
                       qryMembros->value(s("CPFCGC")).toString(), double(grupo));
        base.exec(s("DELETE FROM Rirod_SecUsers WHERE SecGU_SecG_id = :g AND JS_Codigo = :u"),
                  {{s("g"), grupo}, {s("u"), usuario}});
        t.commit();
    } catch (const std::exception& e) {
        ui::reportException(this, e);
        return;
    }
    carregaMembros();
}

// Search by typing in the two user lists. Typed characters build up in m_busca and each key moves
// the list to a matching name: "M" then "a" searches for "Ma", ignoring case. The text is shared
// by both lists, so it is cleared when either gets the focus, and also on each tick of TimerBusca.
bool TForm_GrupoSeg::eventFilter(QObject* watched, QEvent* event)
{
    auto* grade = qobject_cast<QTableView*>(watched);
    if (grade && (grade == gridDisponiveis || grade == gridMembros)) {
        if (event->type() == QEvent::FocusIn) {
            m_busca.clear();
        } else if (event->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(event);
            if (k->key() == Qt::Key_Backspace) {
                // On an empty text this does nothing. If the text becomes empty, no search is made
                // and the current row stays.
                m_busca.chop(1);
            } else if (!k->text().isEmpty() && k->text().at(0).isPrint()) {
                m_busca += k->text();
            } else {
                // Keys without a printable character, such as the arrows, Enter or Ctrl+C, go on
                // to the usual handling, so moving through the list still works.
                return QDialog::eventFilter(watched, event);
            }
            db::RecordSet* rs = grade == gridDisponiveis ? qryUsuarios : qryMembros;
            if (!m_busca.isEmpty() && rs->isActive())
                rs->locate(s("Nome"), m_busca, db::RecordSet::CaseInsensitive | db::RecordSet::PartialKey);
            // The key is consumed here; otherwise the table would also run its own keyboard search
            // and move the selection a second time.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Lists the groups as qryGrupos holds them now, with the description as the only column. The
// caller owns the report. It is separate from the report tab, which shows the joined rows of
// qryRelatorio.
std::unique_ptr<report::BandedReport> TForm_GrupoSeg::relatorio() const
{
    std::unique_ptr<report::BandedReport> r =
        shell::listagemCadastro(s("Listagem de Grupos de Segurança"), {{s("Descrição"), s("SecG_descricao"), 150}}, *qryGrupos);
    r->setDuplex(chkFrenteVerso->isChecked());
    return r;
}

} // namespace lavrix::catalogues
