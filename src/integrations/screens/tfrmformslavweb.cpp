/*
 * Edits the form records through one record set, qryFormulario: a search opens it, the grid and
 * the bound edits show its current row, and its signals drive the rest of the screen. A change of
 * state only recomputes the buttons, while a changed, moved or reset row goes through
 * formularioMudou, which reloads the tree and the preview for the current form. Inserting or
 * editing puts the set in an editing state that the save and cancel buttons end. The fields tab
 * shows only while a stored form is being browsed, so its actions never meet a half-edited record.
 */
#include "integrations/screens/tfrmformslavweb.h"

#include "core/routines/safesave.h"
#include "core/session.h"
#include "integrations/data/designerformularios.h"
#include "integrations/data/formulariosdados.h"
#include "integrations/rules/formulariodinamico.h"
#include "integrations/screens/dialogoformulario.h"
#include "platform/dataset/fieldlink.h"
#include "platform/dataset/recordset.h"
#include "platform/dataset/recordsetmodel.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/grids/codetreemodel.h"
#include "ui_common/grids/grid.h"
#include "ui_common/regrastela.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace lavrix::integrations {

namespace {

QString flU8(const char* t) { return QString::fromUtf8(t); }

void obrigatorioDesigner(QWidget* w) { ui_common::pintaControle(w, ui_common::corObrigatoria()); }

} // namespace

TfrmFormsLavweb::TfrmFormsLavweb(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TfrmFormsLavweb"));
    setWindowTitle(flU8("Formulários Dinâmicos Lavweb"));
    // The exit buttons call close(), which therefore destroys the screen; a pointer to it must not
    // be used after that.
    setAttribute(Qt::WA_DeleteOnClose);

    // Both sets must exist before the pages are built, because montaCampos binds its tree to
    // qryFormularioCampos and the grid's model wraps qryFormulario.
    qryFormulario = new db::RecordSet(this);
    qryFormulario->setObjectName(QStringLiteral("qryFormulario"));
    qryFormularioCampos = new db::RecordSet(this);
    qryFormularioCampos->setObjectName(QStringLiteral("qryFormularioCampos"));
    // The columns exist before the first search; the list stays closed.
    preparaFormularios(*qryFormulario, core::database(), {});
    preparaEstrutura(*qryFormularioCampos, core::database(), {});

    pgcPrincipal = new QTabWidget(this);
    pgcPrincipal->setObjectName(QStringLiteral("pgcPrincipal"));
    tsPesquisa = montaPesquisa();
    tsFormulario = montaFormulario();
    tsCamposFormulario = montaCampos();
    pgcPrincipal->addTab(tsPesquisa, QStringLiteral("Pesquisa"));
    pgcPrincipal->addTab(tsFormulario, flU8("Formulário"));
    pgcPrincipal->addTab(tsCamposFormulario, flU8("Campos de Formulário"));

    GridForms = new QTableView(this);
    GridForms->setObjectName(QStringLiteral("GridForms"));
    // The grid is the model's parent, so the two are destroyed together. Columns and titles pair
    // by position and must be changed in step.
    auto* modelo = new db::RecordSetModel(qryFormulario, GridForms);
    modelo->setColumns({QStringLiteral("id"), QStringLiteral("descricao"), QStringLiteral("nomStatus"),
                        QStringLiteral("versao"), QStringLiteral("grupo")});
    modelo->setTitles({flU8("Identificação"), flU8("Descrição"), QStringLiteral("Status"), flU8("Versão"),
                       QStringLiteral("Grupo")});
    GridForms->setModel(modelo);
    GridForms->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridForms->setSelectionMode(QAbstractItemView::SingleSelection);
    GridForms->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridForms->verticalHeader()->hide();
    GridForms->horizontalHeader()->setStretchLastSection(true);
    ui::conecta(GridForms, &QTableView::doubleClicked, this, [this] {
        // The fields tab is hidden during an insert or edit; a double click then leaves the user
        // on the record being typed.
        if (pgcPrincipal->isTabVisible(pgcPrincipal->indexOf(tsCamposFormulario)))
            pgcPrincipal->setCurrentWidget(tsCamposFormulario);
    });

    auto* divisor = new QSplitter(Qt::Vertical, this);
    divisor->setObjectName(QStringLiteral("Splitter1"));
    divisor->addWidget(pgcPrincipal);
    divisor->addWidget(GridForms);
    divisor->setStretchFactor(0, 3);
    divisor->setStretchFactor(1, 1);
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(divisor);
    resize(1200, 680);
    setWindowState(Qt::WindowMaximized);

    // The binds need the controls that montaFormulario has created by now. The hidden edit and the
    // combo both show the grupo column.
    db::bindEdit(edbIdentificador, qryFormulario, QStringLiteral("id"));
    db::bindEdit(edbDescricao, qryFormulario, QStringLiteral("descricao"));
    db::bindEdit(edbVersao, qryFormulario, QStringLiteral("versao"));
    db::bindEdit(edbGrupo, qryFormulario, QStringLiteral("grupo"));
    db::bindComboBox(dbcbxGrupo, qryFormulario, QStringLiteral("grupo"));
    // A typed group is taken whole.
    ui::conecta(dbcbxGrupo, &QComboBox::editTextChanged, this, [this](const QString& t) {
        // Browsing from row to row also changes the combo's text, so the editing test keeps that
        // from writing to the record. The comparison stops an echo: with "A" stored, typing "AB"
        // writes "AB" once, and a repeated signal with "AB" finds the two equal.
        if (qryFormulario->isEditing() && qryFormulario->value(QStringLiteral("grupo")).toString() != t)
            qryFormulario->setValue(QStringLiteral("grupo"), t);
    });

    // Connected last, because the handlers touch controls from all three pages as well as the
    // tree.
    connect(qryFormulario, &db::RecordSet::stateChanged, this, [this] { HabilitaBotoes(); });
    connect(qryFormulario, &db::RecordSet::rowsReset, this, [this] { formularioMudou(); });
    connect(qryFormulario, &db::RecordSet::currentChanged, this, [this] { formularioMudou(); });
    connect(qryFormulario, &db::RecordSet::rowChanged, this, [this] { formularioMudou(); });
    // The set is still closed here, so this disables the insert, edit, delete, save and cancel
    // buttons and hides the fields tab until the first search.
    HabilitaBotoes();
}

QWidget* TfrmFormsLavweb::montaPesquisa()
{
    // Made without a parent; the tab widget takes ownership when the constructor adds the page.
    auto* aba = new QWidget;
    aba->setObjectName(QStringLiteral("tsPesquisa"));
    edPesqID = editFormulario(aba, "edPesqID");
    edPesqDescricao = editFormulario(aba, "edPesqDescricao");
    edPesqVersao = editFormulario(aba, "edPesqVersao");
    edPesqGrupo = editFormulario(aba, "edPesqGrupo");
    Btprocura = botaoFormulario(aba, "Btprocura", QStringLiteral("&Procurar"));
    BtOk = botaoFormulario(aba, "BtOk", QStringLiteral("&Sair"));
    btnInserir = botaoFormulario(aba, "btnInserir", QStringLiteral("&Inserir"));
    btnEditar = botaoFormulario(aba, "btnEditar", QStringLiteral("&Editar"));
    btnApagar = botaoFormulario(aba, "btnApagar", QStringLiteral("&Apagar"));
    auto* g = new QGridLayout(aba);
    g->addWidget(rotuloFormulario(aba, flU8("Identificação que contenha"), edPesqID), 0, 0);
    g->addWidget(edPesqID, 0, 1);
    g->addWidget(rotuloFormulario(aba, flU8("Descrição que contenha"), edPesqDescricao), 1, 0);
    g->addWidget(edPesqDescricao, 1, 1);
    g->addWidget(rotuloFormulario(aba, flU8("Versão"), edPesqVersao), 2, 0);
    g->addWidget(edPesqVersao, 2, 1);
    g->addWidget(rotuloFormulario(aba, QStringLiteral("Grupo que contenha"), edPesqGrupo), 3, 0);
    g->addWidget(edPesqGrupo, 3, 1);
    g->addWidget(Btprocura, 3, 2);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    for (QPushButton* b : {btnInserir, btnEditar, btnApagar, BtOk}) botoes->addWidget(b);
    g->addLayout(botoes, 4, 0, 1, 3);
    g->setRowStretch(5, 1);
    g->setColumnStretch(1, 1);
    ui::conecta(Btprocura, &QPushButton::clicked, this, [this] { BtprocuraClick(); });
    ui::conecta(BtOk, &QPushButton::clicked, this, [this] { close(); });
    ui::conecta(btnInserir, &QPushButton::clicked, this, [this] { btnInserirClick(); });
    ui::conecta(btnEditar, &QPushButton::clicked, this, [this] { btnEditarClick(); });
    ui::conecta(btnApagar, &QPushButton::clicked, this, [this] { btnApagarClick(); });
    return aba;
}

QWidget* TfrmFormsLavweb::montaFormulario()
{
    auto* aba = new QWidget;
    aba->setObjectName(QStringLiteral("tsFormulario"));
    edbIdentificador = editFormulario(aba, "edbIdentificador");
    edbIdentificador->setMaxLength(40);
    edbDescricao = editFormulario(aba, "edbDescricao");
    edbDescricao->setMaxLength(100);
    edbVersao = editFormulario(aba, "edbVersao");
    edbVersao->setMaxLength(10);
    dbcbxGrupo = comboFormulario(aba, "dbcbxGrupo");
    // The list offers one fixed group, but being editable it also accepts any other text.
    dbcbxGrupo->setEditable(true);
    dbcbxGrupo->addItem(QString::fromLatin1(kGrupoCorrespondente));
    // The plain edit of the same column stands behind the list.
    edbGrupo = editFormulario(aba, "edbGrupo");
    edbGrupo->setMaxLength(20);
    edbGrupo->hide();
    btOkFormulario = botaoFormulario(aba, "btOkFormulario", QStringLiteral("&Sair"));
    btnCancelar = botaoFormulario(aba, "btnCancelar", QStringLiteral("&Cancela"));
    btnGravar = botaoFormulario(aba, "btnGravar", QStringLiteral("&Gravar"));
    // The casts give the braced list a single element type; line edits and a combo box together
    // would not deduce one.
    for (QWidget* w : {static_cast<QWidget*>(edbIdentificador), static_cast<QWidget*>(edbDescricao),
                       static_cast<QWidget*>(edbVersao), static_cast<QWidget*>(dbcbxGrupo)})
        obrigatorioDesigner(w);
    auto* g = new QGridLayout(aba);
    g->addWidget(rotuloFormulario(aba, QStringLiteral("Identificador"), edbIdentificador), 0, 0);
    g->addWidget(edbIdentificador, 0, 1);
    g->addWidget(rotuloFormulario(aba, flU8("Descrição"), edbDescricao), 1, 0);
    g->addWidget(edbDescricao, 1, 1);
    g->addWidget(rotuloFormulario(aba, flU8("Versão"), edbVersao), 2, 0);
    g->addWidget(edbVersao, 2, 1);
    g->addWidget(rotuloFormulario(aba, QStringLiteral("Grupo"), dbcbxGrupo), 3, 0);
    g->addWidget(dbcbxGrupo, 3, 1);
    g->addWidget(edbGrupo, 3, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    for (QPushButton* b : {btnGravar, btnCancelar, btOkFormulario}) botoes->addWidget(b);
    g->addLayout(botoes, 4, 0, 1, 2);
    g->setRowStretch(5, 1);
    g->setColumnStretch(1, 1);
    ui::conecta(btOkFormulario, &QPushButton::clicked, this, [this] { close(); });
    ui::conecta(btnCancelar, &QPushButton::clicked, this, [this] { btnCancelarClick(); });
    ui::conecta(btnGravar, &QPushButton::clicked, this, [this] { btnGravarClick(); });
    return aba;
}

// An insert gives an empty id even when one is already typed, so nothing loads or changes parts
// for a form that is not stored yet. An edit still gives the id, since its row is already stored.
QString TfrmFormsLavweb::formularioAtual() const
{
    if (!qryFormulario->isActive() || qryFormulario->isEmpty()) return {};
    if (qryFormulario->state() == db::DataSetState::Insert) return {};
    return qryFormulario->value(QStringLiteral("id")).toString().trimmed();
}

// The -1 differs from the 0 that toInt gives for a null status, so callers can tell "no form" from
// a form whose status is blank.
int TfrmFormsLavweb::statusAtual() const
{
    if (formularioAtual().isEmpty()) return -1;
    return qryFormulario->value(QStringLiteral("status")).toInt();
}

void TfrmFormsLavweb::formularioMudou()
{
    // The reload may itself raise signals that lead back here; those are dropped, not queued, as
    // the flag stays set until the tree and preview are done.
    if (m_atualizando) return;
    m_atualizando = true;
    // During an insert the id is empty, so the tree is loaded for no form instead of keeping the
    // previous form's pages.
    const QString id = formularioAtual();
    CarregaEstrutura(id);
    AtualizaPreVisualizacao();
    m_atualizando = false;
    HabilitaBotoes();
}

// Derives each control from the state of qryFormulario alone, so it can be called at any time and
// in any order. Browsing a stored row enables insert, edit and delete and shows the fields tab;
// editing that row turns all of these off and enables save and cancel.
void TfrmFormsLavweb::HabilitaBotoes()
{
    const bool aberto = qryFormulario->isActive();
    const bool editando = qryFormulario->isEditing();
    const bool temAtual = aberto && !qryFormulario->isEmpty() && qryFormulario->state() != db::DataSetState::Insert;
    const bool camposVisiveis = temAtual && !editando;
    pgcPrincipal->setTabVisible(pgcPrincipal->indexOf(tsCamposFormulario), camposVisiveis);
    btnInserir->setEnabled(aberto && !editando);
    btnEditar->setEnabled(temAtual && !editando);
    btnApagar->setEnabled(aberto && !qryFormulario->isEmpty() && !editando);
    btnGravar->setEnabled(editando);
    btnCancelar->setEnabled(editando);
    const bool inserindo = qryFormulario->state() == db::DataSetState::Insert;
    // The id is what the tree, the preview and each locate use to find the form, so it can be
    // typed only while the form is new.
    edbIdentificador->setReadOnly(!inserindo);
    const int status = editando ? qryFormulario->value(QStringLiteral("status")).toInt() : -1;
    // The group can change while the form is new or still Rascunho. For example, editing a form
    // that is AtivoPublicado leaves the description open but locks the group, which the rules for
    // the status buttons also take into account.
    const bool grupoLivre = inserindo || (qryFormulario->state() == db::DataSetState::Edit && status == Rascunho);
    edbGrupo->setReadOnly(!grupoLivre);
    // A read-only line edit alone would still let the user pick from the list, so the whole combo
    // is disabled when a form past Rascunho is edited. While browsing it stays enabled, with its
    // text read-only.
    dbcbxGrupo->setEnabled(grupoLivre || !editando);
    if (dbcbxGrupo->lineEdit()) dbcbxGrupo->lineEdit()->setReadOnly(!grupoLivre);
    // The status buttons follow the same condition as the tab that holds them.
    habilitaBotoesCampos(camposVisiveis);
}

void TfrmFormsLavweb::BtprocuraClick()
{
    // Read before the set is prepared again, since that replaces the rows it comes from.
    const QString lembrado = formularioAtual();
    PesquisaFormularios filtro;
    filtro.id = edPesqID->text();
    filtro.descricao = edPesqDescricao->text();
    filtro.versao = edPesqVersao->text();
    filtro.grupo = edPesqGrupo->text();
    preparaFormularios(*qryFormulario, core::database(), filtro);
    qryFormulario->open();
    // If the new filter leaves the remembered form out, locate finds nothing and the current row
    // is the one found after opening.
    if (!lembrado.isEmpty()) qryFormulario->locate(QStringLiteral("id"), lembrado);
    // Called outright, so that the tree and preview match the final row even when no signal
    // announced it.
    formularioMudou();
}

void TfrmFormsLavweb::btnInserirClick()
{
    // The set must have been opened by a search, because append needs an active set; a second
    // click during an insert does nothing.
    if (!qryFormulario->isActive() || qryFormulario->isEditing()) return;
    qryFormulario->append();
    // No control on the page shows the status, so it is set here: each new form begins as
    // Rascunho.
    qryFormulario->setValue(QStringLiteral("status"), Rascunho);
    pgcPrincipal->setCurrentWidget(tsFormulario);
}

void TfrmFormsLavweb::btnEditarClick()
{
    // An empty list gives an empty id and stops here, as does a record already being edited.
    if (formularioAtual().isEmpty() || qryFormulario->state() != db::DataSetState::Browse) return;
    qryFormulario->edit();
    pgcPrincipal->setCurrentWidget(tsFormulario);
}

// Refuses a form that still has pages or fields, then asks, then deletes. The user is therefore
// not asked to confirm a deletion that the first check would turn down.
void TfrmFormsLavweb::btnApagarClick()
{
    const QString id = formularioAtual();
    if (id.isEmpty() || qryFormulario->isEditing()) return;
    db::Database& db = core::database();
    // Asks the database and not the tree on screen, which may have been loaded earlier.
    if (formularioTemPartes(db, id)) {
        ui::information(flU8("Não é possível apagar Formulário Dinâmico sem antes apagar as páginas e campos. "));
        return;
    }
    if (!ui::confirm(flU8("Apagar formulário?"), QStringLiteral("Apagar"), ui::PromptKind::Warning, ui::Answer::No))
        return;
    // The answer table, if any, stays: the portal's answers are kept.
    const QString recusa = apagaFormulario(db, id);
    // apagaFormulario returns a text only when it refuses; the list is then left as it is, without
    // a refresh.
    if (!recusa.isEmpty()) {
        ui::information(recusa);
        return;
    }
    // The current row is now another form or none, so the tree and preview have to follow it.
    qryFormulario->refresh();
    formularioMudou();
}

void TfrmFormsLavweb::btnGravarClick()
{
    if (!qryFormulario->isEditing()) return;
    // The required fields come first, so a blank id is reported as a missing field where the check
    // covers it, before its form is judged.
    if (!ui_common::VerificaCamposObrigatorios(this, qryFormulario, flU8("Formulário Dinâmico"))) return;
    // Kept before saving, because the save may leave the set on another row and the id is needed
    // to return to this one.
    const QString id = qryFormulario->value(QStringLiteral("id")).toString().trimmed();
    // Only a new form has its id checked: in an edit the field is read-only, so an older id that
    // breaks the rule does not block changes to the description.
    if (qryFormulario->state() == db::DataSetState::Insert && !identificadorValido(id)) {
        ui::warning(textoIdentificadorInvalido());
        return;
    }
    // On failure the user stays on this page, and neither the tree nor the list is touched.
    if (!core::GravaDataSet(*qryFormulario, QStringLiteral("Rirod_Forms_Formulario"), true)) return;
    qryFormulario->locate(QStringLiteral("id"), id);
    pgcPrincipal->setCurrentWidget(tsPesquisa);
    formularioMudou();
}

void TfrmFormsLavweb::btnCancelarClick()
{
    // Cancelling an insert returns the set to another row, or to none, and the reload below brings
    // the tree back in line with it.
    if (qryFormulario->isEditing()) qryFormulario->cancel();
    formularioMudou();
}

} // namespace lavrix::integrations
