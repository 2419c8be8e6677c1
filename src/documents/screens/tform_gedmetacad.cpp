/*
 * Maintains tags, each a description within a group, and also serves as a picker that returns the
 * id of the chosen one. Selecting a group loads its descriptions, and selecting a description
 * copies it to the edit field. m_estado separates browsing from inserting and editing:
 * defineEstado switches the controls, and the grid handlers act only while browsing. Saving,
 * through grava, returns to browsing and reloads both lists with the saved record selected. inicia
 * runs the dialog and hands back m_resultado, which only btnOkClick sets to an id.
 */
#include "documents/screens/tform_gedmetacad.h"

#include "core/session.h"
#include "documents/data/metadadosged.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lavrix::documents {

namespace {

QPushButton* botaoMetaCad(QWidget* pai, const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    return b;
}

// Single selection of whole rows without in-place editing: the rest of the dialog relies on one
// current row, and changes go through the edit fields.
QTableWidget* listaMetaCad(QWidget* pai, const char* nome, const QString& titulo)
{
    auto* t = new QTableWidget(0, 1, pai);
    t->setObjectName(QString::fromLatin1(nome));
    t->setHorizontalHeaderLabels({titulo});
    t->horizontalHeader()->setStretchLastSection(true);
    t->verticalHeader()->hide();
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return t;
}

} // namespace

TForm_GedMetaCad::TForm_GedMetaCad(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_GedMetaCad"));
    setWindowTitle(QStringLiteral("Meta Dados GED"));
    resize(640, 420);
    auto* principal = new QHBoxLayout(this);
    auto* esquerda = new QVBoxLayout;

    pnlRegistro = new QWidget(this);
    pnlRegistro->setObjectName(QStringLiteral("pnlRegistro"));
    auto* reg = new QHBoxLayout(pnlRegistro);
    reg->addWidget(new QLabel(QStringLiteral("Descricao"), pnlRegistro));
    edtDescricao = new QLineEdit(pnlRegistro);
    edtDescricao->setObjectName(QStringLiteral("edtDescricao"));
    edtDescricao->setMaxLength(100);
    reg->addWidget(edtDescricao, 1);
    edtCategoria = new QLineEdit(pnlRegistro);
    edtCategoria->setObjectName(QStringLiteral("edtCategoria"));
    edtCategoria->setMaxLength(80);
    edtCategoria->setPlaceholderText(QStringLiteral("Grupo"));
    // The group field stays hidden for most of the work but still holds the group that grava will
    // save. Only btnNovoGrupoClick shows it.
    edtCategoria->hide();
    reg->addWidget(edtCategoria, 1);
    btnNovoGrupo = botaoMetaCad(pnlRegistro, "btnNovoGrupo", QStringLiteral("Novo Grupo"));
    reg->addWidget(btnNovoGrupo);
    esquerda->addWidget(pnlRegistro);

    auto* listas = new QHBoxLayout;
    grdGrupos = listaMetaCad(this, "grdGrupos", QStringLiteral("Grupo"));
    grdCodigos = listaMetaCad(this, "grdCodigos", QStringLiteral("Descrição"));
    listas->addWidget(grdGrupos, 1);
    listas->addWidget(grdCodigos, 2);
    esquerda->addLayout(listas, 1);
    principal->addLayout(esquerda, 1);

    auto* botoes = new QVBoxLayout;
    btnOk = botaoMetaCad(this, "btnOk", QStringLiteral("&OK"));
    btnCancela = botaoMetaCad(this, "btnCancela", QStringLiteral("&Cancela"));
    btnGravar = botaoMetaCad(this, "btnGravar", QStringLiteral("&Gravar"));
    btnInserir = botaoMetaCad(this, "btnInserir", QStringLiteral("&Inserir"));
    btnApagar = botaoMetaCad(this, "btnApagar", QStringLiteral("&Apagar"));
    navegador = new QWidget(this);
    navegador->setObjectName(QStringLiteral("navegador"));
    auto* nav = new QHBoxLayout(navegador);
    nav->setContentsMargins(0, 0, 0, 0);
    const char* nomesNav[] = {"btnPrimeiro", "btnAnterior", "btnProximo", "btnUltimo", "btnRefresh"};
    const char* textosNav[] = {"|<", "<", ">", ">|", "↻"};
    for (int i = 0; i < 5; ++i) {
        QPushButton* b = botaoMetaCad(navegador, nomesNav[i], QString::fromUtf8(textosNav[i]));
        b->setFixedWidth(28);
        nav->addWidget(b);
        // The index is captured by value, so each button keeps its own number after the loop has
        // moved on.
        ui::conecta(b, &QPushButton::clicked, this, [this, i] {
            const int n = grdCodigos->rowCount();
            // Refresh is handled before the test for an empty list, since an empty list may be
            // just what the user wants to read again.
            if (i == 4) {
                carregaCodigos();
                return;
            }
            if (n == 0) return;
            int r = grdCodigos->currentRow();
            // Moves stop at both ends. With three rows and row 2 current, next gives qMin(2, 3) =
            // 2 and stays there. With no current row (-1), both previous and next arrive at row 0.
            r = i == 0 ? 0 : i == 1 ? qMax(0, r - 1) : i == 2 ? qMin(n - 1, r + 1) : n - 1;
            grdCodigos->selectRow(r);
        });
    }
    btnAtualizar = botaoMetaCad(this, "btnAtualizar", QStringLiteral("&Atualizar"));
    btnEditar = botaoMetaCad(this, "btnEditar", QStringLiteral("&Editar"));
    for (QWidget* w : {static_cast<QWidget*>(btnOk), static_cast<QWidget*>(btnCancela), static_cast<QWidget*>(btnGravar),
                       static_cast<QWidget*>(btnInserir), static_cast<QWidget*>(btnApagar), navegador,
                       static_cast<QWidget*>(btnAtualizar), static_cast<QWidget*>(btnEditar)})
        botoes->addWidget(w);
    botoes->addStretch();
    principal->addLayout(botoes);

    ui::conecta(btnAtualizar, &QPushButton::clicked, this, [this] { btnAtualizarClick(); });
    ui::conecta(btnInserir, &QPushButton::clicked, this, [this] { btnInserirClick(); });
    ui::conecta(btnNovoGrupo, &QPushButton::clicked, this, [this] { btnNovoGrupoClick(); });
    ui::conecta(btnEditar, &QPushButton::clicked, this, [this] { btnEditarClick(); });
    ui::conecta(btnGravar, &QPushButton::clicked, this, [this] { btnGravarClick(); });
    ui::conecta(btnCancela, &QPushButton::clicked, this, [this] { btnCancelaClick(); });
    ui::conecta(btnApagar, &QPushButton::clicked, this, [this] { btnApagarClick(); });
    ui::conecta(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    ui::conecta(grdGrupos, &QTableWidget::currentCellChanged, this, [this](int, int, int, int) {
        // Outside browsing the descriptions are left alone, because idAtual must keep pointing at
        // the record being edited.
        if (m_estado == Estado::Navegando && !grupoAtual().isEmpty()) carregaCodigos();
    });
    ui::conecta(grdCodigos, &QTableWidget::currentCellChanged, this, [this](int r, int, int, int) {
        // While inserting or editing, a change of row must not overwrite what the user has typed.
        if (m_estado != Estado::Navegando) return;
        edtDescricao->setText(r >= 0 && grdCodigos->item(r, 0) ? grdCodigos->item(r, 0)->text() : QString());
    });
    // Runs last because it touches nearly every control created above.
    defineEstado(Estado::Navegando);
}

void TForm_GedMetaCad::preparaModo(int modo)
{
    // Mode 2 is the pick mode: the record panel and the editing buttons disappear, leaving the
    // lists, OK, the navigator and refresh. Any other value gives the full dialog.
    const bool escolha = modo == 2;
    for (QWidget* w : {static_cast<QWidget*>(btnCancela), static_cast<QWidget*>(btnGravar), static_cast<QWidget*>(btnInserir),
                       static_cast<QWidget*>(btnApagar), static_cast<QWidget*>(btnEditar), pnlRegistro})
        w->setVisible(!escolha);
    // Cleared before each run, so a dialog used twice cannot return the id chosen the first time.
    m_resultado = 0;
    btnAtualizarClick();
}

// Blocks until the dialog closes. Closing it other than through OK leaves the result at 0.
int TForm_GedMetaCad::inicia(int modo)
{
    preparaModo(modo);
    exec();
    return m_resultado;
}

QString TForm_GedMetaCad::grupoAtual() const
{
    const int r = grdGrupos->currentRow();
    return r >= 0 && grdGrupos->item(r, 0) ? grdGrupos->item(r, 0)->text() : QString();
}

// Gives 0 when no row is current, which callers treat as nothing selected. The id travels in the
// item's user data, not in a visible column.
int TForm_GedMetaCad::idAtual() const
{
    const int r = grdCodigos->currentRow();
    return r >= 0 && grdCodigos->item(r, 0) ? grdCodigos->item(r, 0)->data(Qt::UserRole).toInt() : 0;
}

void TForm_GedMetaCad::btnAtualizarClick()
{
    const QStringList grupos = GruposMetaGed(core::database());
    // Rebuilding the rows and selecting one would each fire the group handler and query the
    // descriptions. With the signals blocked, the single call to carregaCodigos at the end does
    // that once, after the right group is current.
    const QSignalBlocker bloqueio(grdGrupos);
    grdGrupos->setRowCount(int(grupos.size()));
    // Falls back to the first group, or to none for an empty list. If the groups are A, B and C
    // and m_grupoLembrado is B, row 1 is selected; if B is no longer listed, row 0 is.
    int atual = grupos.isEmpty() ? -1 : 0;
    for (int i = 0; i < grupos.size(); ++i) {
        grdGrupos->setItem(i, 0, new QTableWidgetItem(grupos[i]));
        if (grupos[i] == m_grupoLembrado) atual = i;
    }
    if (atual >= 0) grdGrupos->selectRow(atual);
    carregaCodigos();
}

void TForm_GedMetaCad::carregaCodigos()
{
    const QString grupo = grupoAtual();
    // Without a group no query is made and the description list is emptied.
    const QList<CodigoMetaGed> codigos = grupo.isEmpty() ? QList<CodigoMetaGed>() : CodigosMetaGed(core::database(), grupo);
    grdCodigos->setRowCount(int(codigos.size()));
    for (int i = 0; i < codigos.size(); ++i) {
        auto* item = new QTableWidgetItem(codigos[i].descricao);
        item->setData(Qt::UserRole, codigos[i].id);
        grdCodigos->setItem(i, 0, item);
    }
    if (!codigos.isEmpty()) grdCodigos->selectRow(0);
    else edtDescricao->clear();
}

void TForm_GedMetaCad::defineEstado(Estado e)
{
    m_estado = e;
    const bool editando = e != Estado::Navegando;
    // OK stays available during an edit because btnOkClick saves the pending record first.
    btnOk->setEnabled(true);
    btnApagar->setEnabled(!editando);
    btnGravar->setEnabled(editando);
    btnCancela->setEnabled(editando);
    btnEditar->setEnabled(!editando);
    btnInserir->setEnabled(!editando);
    // The lists and the navigator are locked during an edit, so the current row, and with it the
    // id that grava updates, cannot move.
    grdCodigos->setEnabled(!editando);
    grdGrupos->setEnabled(!editando);
    navegador->setEnabled(!editando);
    pnlRegistro->setEnabled(editando);
    btnNovoGrupo->setVisible(e == Estado::Inserindo);
    // Every change of state hides the group field again, so a caller that wants it visible must
    // show it afterwards.
    edtCategoria->hide();
}

void TForm_GedMetaCad::btnInserirClick()
{
    // The state changes first because it enables the record panel; a disabled field would not
    // accept the focus below.
    defineEstado(Estado::Inserindo);
    // A new record goes into the selected group unless the user asks for a new one. With no groups
    // at all this is empty, and grava refuses the record until a group is typed.
    edtCategoria->setText(grupoAtual());
    edtDescricao->clear();
    edtDescricao->setFocus();
}

void TForm_GedMetaCad::btnNovoGrupoClick()
{
    // Declining leaves the preset group in place, so the insertion carries on in the current
    // group.
    if (!ui::confirm(QStringLiteral("Deseja cadastrar um novo grupo de dados?"))) return;
    // Nothing is written at this point. The new group comes into being when grava saves the first
    // description under it.
    edtCategoria->clear();
    edtCategoria->show();
    edtCategoria->setFocus();
}

void TForm_GedMetaCad::btnEditarClick()
{
    if (idAtual() <= 0) return;
    defineEstado(Estado::Editando);
    // The group field stays hidden and "Novo Grupo" is not offered here, so an edit keeps the
    // record in its group.
    edtCategoria->setText(grupoAtual());
    edtDescricao->setFocus();
}

bool TForm_GedMetaCad::grava()
{
    // With nothing pending there is nothing to save, and reporting success lets OK work as a plain
    // choice while browsing.
    if (m_estado == Estado::Navegando) return true;
    CodigoMetaGed c;
    // Id 0 marks a new record; an edit passes the id of the current row.
    c.id = m_estado == Estado::Editando ? idAtual() : 0;
    // Trimming comes before the checks below, so a field holding only spaces counts as empty.
    c.categoria = edtCategoria->text().trimmed();
    c.descricao = edtDescricao->text().trimmed();
    if (c.categoria.isEmpty()) {
        ui::warning(QStringLiteral("O campo Grupo é obrigatório. Favor verificar."));
        return false;
    }
    if (c.descricao.isEmpty()) {
        ui::warning(QStringLiteral("O campo Descrição é obrigatório. Favor verificar."));
        edtDescricao->setFocus();
        return false;
    }
    int id = 0;
    try {
        id = GravaCodigoMetaGed(core::database(), c);
    } catch (const std::exception& e) {
        // The state is left as it was after a failure, so the typed values remain and the user can
        // correct them and try again.
        ui::error(QStringLiteral("Não foi possível gravar o registro: já existe esta descrição neste grupo ou um campo "
                                 "obrigatório está vazio.\nErro : ")
                  + ui::exceptionText(e));
        return false;
    }
    // Remembered before the reload, so that btnAtualizarClick returns to the group just saved,
    // even a brand new one.
    m_grupoLembrado = c.categoria;
    // Browsing has to be restored before the lists reload, because the description handler ignores
    // row changes in the other states.
    defineEstado(Estado::Navegando);
    btnAtualizarClick();
    // The reload selects the first row, so the saved record is looked up by its id and made
    // current. btnOkClick depends on this.
    for (int r = 0; r < grdCodigos->rowCount(); ++r)
        if (grdCodigos->item(r, 0)->data(Qt::UserRole).toInt() == id) grdCodigos->selectRow(r);
    return true;
}

void TForm_GedMetaCad::btnGravarClick()
{
    // The user has already seen the message by now; the exception only ends the handler.
    if (!grava()) throw ui::Abort();
}

void TForm_GedMetaCad::btnCancelaClick()
{
    // Drops the pending record without closing the dialog, then reads the group's descriptions
    // again.
    defineEstado(Estado::Navegando);
    carregaCodigos();
}

void TForm_GedMetaCad::btnApagarClick()
{
    const int id = idAtual();
    if (id <= 0) return;
    if (!ui::confirm(QStringLiteral("Apagar este registro?"))) return;
    // Taken before the deletion, while the group is still current. If the group vanishes with its
    // last record, the reload falls back to the first one.
    m_grupoLembrado = grupoAtual();
    ApagaCodigoMetaGed(core::database(), id);
    btnAtualizarClick();
}

void TForm_GedMetaCad::btnOkClick()
{
    // The save must come before idAtual() is read, since it makes the saved record current. A new
    // tag stored with id 57 is thus returned as 57. If the save fails, the exception skips
    // accept() and the dialog stays open.
    if (!grava()) throw ui::Abort();
    m_resultado = idAtual();
    accept();
}

} // namespace lavrix::documents
