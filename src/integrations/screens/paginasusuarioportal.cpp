/*
 * Builds two panels that list and edit the records of one portal user. The owner calls carrega
 * with the user's number; it reads the records into m_linhas and fills the table in the same
 * order, so the table's current row gives the id to change or delete. Saving and deleting go to
 * the database and then load the list again. The sector panel derives its buttons from its edit
 * flags, while the status panel flips them, so there each start of an edit must be paired with one
 * end.
 */
#include "integrations/screens/paginasusuarioportal.h"

#include "core/session.h"
#include "platform/db/dberror.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/seletores.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lavrix::integrations {

namespace {

QPushButton* botaoPaginaPortal(QWidget* pai, const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    // Without this, Enter in a dialog's field could press one of these buttons.
    b->setAutoDefault(false);
    return b;
}

QTableWidget* tabelaPaginaPortal(QWidget* pai, const char* nome, const QStringList& titulos)
{
    auto* t = new QTableWidget(0, int(titulos.size()), pai);
    t->setObjectName(QString::fromLatin1(nome));
    t->setHorizontalHeaderLabels(titulos);
    // The table is for choosing a record; values change through the controls below it.
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    // One whole row at a time, so currentRow() names a single record.
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->horizontalHeader()->setStretchLastSection(true);
    t->verticalHeader()->setDefaultSectionSize(20);
    return t;
}

// Shared by both panels; nothing is deleted unless this returns true.
bool perguntaExclusaoPortal()
{
    return ui::confirm(QStringLiteral("Deseja realmente excluir o registro ?"), QStringLiteral("** ATENÇÃO **"),
                       ui::PromptKind::Warning);
}

} // namespace

// --- "Setor Cliente" ---

PainelSetorClientePortal::PainelSetorClientePortal(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pnlSetorCliente"));
    auto* v = new QVBoxLayout(this);
    grdSetores = tabelaPaginaPortal(this, "grdSetores", {QStringLiteral("Código Setor"), QStringLiteral("Descrição")});
    grdSetores->setColumnWidth(0, 120);
    v->addWidget(grdSetores, 1);
    auto* h = new QHBoxLayout;
    h->addWidget(new QLabel(QStringLiteral("Setor:"), this));
    ed_cod_setor = new QLineEdit(this);
    ed_cod_setor->setObjectName(QStringLiteral("ed_cod_setor"));
    ed_cod_setor->setMaxLength(20);
    ed_cod_setor->setFixedWidth(120);
    auto* picker = botaoPaginaPortal(this, "btn_setor", QStringLiteral("..."));
    picker->setFixedWidth(28);
    lbl_desc_setor = new QLabel(this);
    lbl_desc_setor->setObjectName(QStringLiteral("lbl_desc_setor"));
    h->addWidget(ed_cod_setor);
    h->addWidget(picker);
    h->addWidget(lbl_desc_setor, 1);
    v->addLayout(h);
    auto* b = new QHBoxLayout;
    m_incluir = botaoPaginaPortal(this, "btn_incluir_setor", QStringLiteral("Incluir"));
    m_salvar = botaoPaginaPortal(this, "btn_salvar_setor", QStringLiteral("Salvar"));
    m_cancelar = botaoPaginaPortal(this, "btn_cancelar_setor", QStringLiteral("Cancelar"));
    m_excluir = botaoPaginaPortal(this, "btn_excluir_setor", QStringLiteral("Excluir"));
    for (QPushButton* x : {m_incluir, m_salvar, m_cancelar, m_excluir}) b->addWidget(x);
    b->addStretch(1);
    v->addLayout(b);
    // The code comes from the picker alone, so free text cannot be typed in.
    ed_cod_setor->setReadOnly(true);

    ui::conecta(m_incluir, &QPushButton::clicked, this, [this] { IncluirClick(); });
    ui::conecta(m_salvar, &QPushButton::clicked, this, [this] { SalvarClick(); });
    ui::conecta(m_cancelar, &QPushButton::clicked, this, [this] { CancelarClick(); });
    ui::conecta(m_excluir, &QPushButton::clicked, this, [this] { ExcluirClick(); });
    ui::conecta(picker, &QPushButton::clicked, this, [this] { escolheSetor(); });
    // During an edit the fields hold the new choice, and refreshing them from the table would
    // overwrite it.
    ui::conecta(grdSetores, &QTableWidget::currentCellChanged, this, [this](int, int, int, int) {
        if (!m_editando) linhaMudou();
    });
    // Both flags start false, so the panel opens with Salvar and Cancelar disabled.
    ajustaBotoes();
}

void PainelSetorClientePortal::carrega(int usuario)
{
    m_usuario = usuario;
    // Cleared before the table is refilled, because the signal handler ignores row changes while
    // an edit is open.
    m_editando = m_inserindo = false;
    // Zero or a negative number gives an empty list without a query.
    m_linhas = usuario > 0 ? SetoresUsuarioPortal(core::database(), usuario) : QList<SetorUsuarioPortal>{};
    mostraLinhas();
    ajustaBotoes();
}

void PainelSetorClientePortal::mostraLinhas()
{
    // Going through zero rows drops the old items and the current cell, so no selection survives
    // from the former list.
    grdSetores->setRowCount(0);
    grdSetores->setRowCount(int(m_linhas.size()));
    for (int i = 0; i < m_linhas.size(); ++i) {
        grdSetores->setItem(i, 0, new QTableWidgetItem(m_linhas.at(i).codigo));
        grdSetores->setItem(i, 1, new QTableWidgetItem(m_linhas.at(i).descricao));
    }
    if (!m_linhas.isEmpty()) grdSetores->setCurrentCell(0, 0);
    // Called directly because an empty list makes no cell current; the code and description must
    // still be blanked.
    linhaMudou();
}

int PainelSetorClientePortal::linhaAtual() const
{
    const int r = grdSetores->currentRow();
    // The row is checked against m_linhas, not the table, so the result can index the list. It is
    // -1 when no row is current or the list is empty.
    return r >= 0 && r < m_linhas.size() ? r : -1;
}

void PainelSetorClientePortal::linhaMudou()
{
    const int r = linhaAtual();
    ed_cod_setor->setText(r >= 0 ? m_linhas.at(r).codigo : QString());
    // The description is looked up by code, the same way as after a pick in escolheSetor.
    lbl_desc_setor->setText(r >= 0 ? DescricaoSetorPortal(core::database(), m_linhas.at(r).codigo) : QString());
}

void PainelSetorClientePortal::ajustaBotoes()
{
    // The table is locked during an edit because SalvarClick asks for the current row again;
    // moving to another row would change a different record.
    m_salvar->setEnabled(m_editando);
    m_cancelar->setEnabled(m_editando);
    m_incluir->setEnabled(!m_editando);
    m_excluir->setEnabled(!m_editando);
    grdSetores->setEnabled(!m_editando);
}

void PainelSetorClientePortal::IncluirClick()
{
    // A new sector needs a user to belong to.
    if (m_usuario <= 0) return;
    m_editando = m_inserindo = true;
    ed_cod_setor->clear();
    lbl_desc_setor->clear();
    ajustaBotoes();
    // The edit flag is already set, so escolheSetor skips the branch that would turn this
    // insertion into a change of the current row.
    escolheSetor();
}

void PainelSetorClientePortal::escolheSetor()
{
    if (m_usuario <= 0) return;
    // The picker button also works outside an edit: it then starts a change of the current row, or
    // does nothing if there is none.
    if (!m_editando) {
        if (linhaAtual() < 0) return;
        m_editando = true;
        m_inserindo = false;
        ajustaBotoes();
    }
    const QString codigo = ui_common::escolheCodigo(QStringLiteral("IniciaSetAtivos"), ed_cod_setor->text()).trimmed();
    ed_cod_setor->setText(codigo);
    lbl_desc_setor->setText(DescricaoSetorPortal(core::database(), codigo));
}

void PainelSetorClientePortal::SalvarClick()
{
    if (!m_editando) return;
    db::Database& db = core::database();
    // An insertion needs just the user and the code; a change also needs the id of the current
    // row.
    if (m_inserindo) InsereSetorUsuarioPortal(db, m_usuario, ed_cod_setor->text());
    else if (const int r = linhaAtual(); r >= 0) AlteraSetorUsuarioPortal(db, m_linhas.at(r).id, m_usuario, ed_cod_setor->text());
    // Loading again ends the edit, fetches the stored rows with their ids and makes the first row
    // current.
    carrega(m_usuario);
}

void PainelSetorClientePortal::CancelarClick()
{
    if (!m_editando) return;
    // Nothing was written yet, so clearing the flags and showing the current row again undoes the
    // edit.
    m_editando = m_inserindo = false;
    ajustaBotoes();
    linhaMudou();
}

void PainelSetorClientePortal::ExcluirClick()
{
    const int r = linhaAtual();
    // The table and Excluir are disabled during an edit, but this method is public, so the state
    // is checked here as well.
    if (m_editando || r < 0) return;
    if (!perguntaExclusaoPortal()) return;
    ApagaSetorUsuarioPortal(core::database(), m_linhas.at(r).id);
    carrega(m_usuario);
}

// --- "Status Pasta" ---

PainelStatusPastaPortal::PainelStatusPastaPortal(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pnlStatusPasta"));
    auto* v = new QVBoxLayout(this);
    grdStatusPasta = tabelaPaginaPortal(this, "grdStatusPasta", {QStringLiteral("Status da Pesquisa de Pastas")});
    v->addWidget(grdStatusPasta, 1);
    auto* h = new QHBoxLayout;
    h->addWidget(new QLabel(QStringLiteral("Status de Pasta"), this));
    Cbx_StatusPasta = new QComboBox(this);
    Cbx_StatusPasta->setObjectName(QStringLiteral("Cbx_StatusPasta"));
    Cbx_StatusPasta->addItems(StatusPastaPortal());
    // No status is chosen, and the box stays disabled until Incluir or Editar opens an edit.
    Cbx_StatusPasta->setCurrentIndex(-1);
    Cbx_StatusPasta->setEnabled(false);
    h->addWidget(Cbx_StatusPasta);
    h->addStretch(1);
    v->addLayout(h);
    auto* b = new QHBoxLayout;
    m_incluir = botaoPaginaPortal(this, "btn_incluir_status", QStringLiteral("Incluir"));
    m_editar = botaoPaginaPortal(this, "btn_editar_status", QStringLiteral("Editar"));
    m_salvar = botaoPaginaPortal(this, "btn_salvar_status", QStringLiteral("Salvar"));
    m_cancelar = botaoPaginaPortal(this, "btn_cancelar_status", QStringLiteral("Cancelar"));
    m_excluir = botaoPaginaPortal(this, "btn_excluir_status", QStringLiteral("Excluir"));
    for (QPushButton* x : {m_incluir, m_salvar, m_cancelar, m_excluir, m_editar}) b->addWidget(x);
    b->addStretch(1);
    v->addLayout(b);
    // With the other three buttons enabled, this is the starting pattern that inverteBotoes flips.
    // Changing one button alone elsewhere would put the two groups out of step.
    m_salvar->setEnabled(false);
    m_cancelar->setEnabled(false);

    ui::conecta(m_incluir, &QPushButton::clicked, this, [this] { IncluirClick(); });
    ui::conecta(m_editar, &QPushButton::clicked, this, [this] { EditarClick(); });
    ui::conecta(m_salvar, &QPushButton::clicked, this, [this] { SalvarClick(); });
    ui::conecta(m_cancelar, &QPushButton::clicked, this, [this] { CancelarClick(); });
    ui::conecta(m_excluir, &QPushButton::clicked, this, [this] { ExcluirClick(); });
}

// Replaces the user and the list but leaves the mode, the combo and the buttons as they are;
// ending an edit is encerraEdicao's work.
void PainelStatusPastaPortal::carrega(int usuario)
{
    m_usuario = usuario;
    m_linhas = usuario > 0 ? StatusPastaDoUsuarioPortal(core::database(), usuario) : QList<StatusPastaUsuarioPortal>{};
    mostraLinhas();
}

void PainelStatusPastaPortal::mostraLinhas()
{
    grdStatusPasta->setRowCount(0);
    grdStatusPasta->setRowCount(int(m_linhas.size()));
    for (int i = 0; i < m_linhas.size(); ++i) grdStatusPasta->setItem(i, 0, new QTableWidgetItem(m_linhas.at(i).status));
    if (!m_linhas.isEmpty()) grdStatusPasta->setCurrentCell(0, 0);
}

int PainelStatusPastaPortal::linhaAtual() const
{
    const int r = grdStatusPasta->currentRow();
    return r >= 0 && r < m_linhas.size() ? r : -1;
}

void PainelStatusPastaPortal::inverteBotoes()
{
    // Each button is flipped from its present state, so two calls restore the pattern: Incluir
    // goes on, off, on, while Salvar goes off, on, off. isEnabled() is also false under a disabled
    // parent, so the panel itself must be enabled when this runs.
    for (QPushButton* b : {m_incluir, m_excluir, m_editar, m_salvar, m_cancelar}) b->setEnabled(!b->isEnabled());
}

void PainelStatusPastaPortal::IncluirClick()
{
    m_modo = QStringLiteral("I");
    Cbx_StatusPasta->setEnabled(true);
    inverteBotoes();
}

void PainelStatusPastaPortal::EditarClick()
{
    m_modo = QStringLiteral("A");
    Cbx_StatusPasta->setEnabled(true);
    // The combo is not editable, so a stored status missing from its list leaves the selection as
    // it was.
    if (const int r = linhaAtual(); r >= 0) Cbx_StatusPasta->setCurrentText(m_linhas.at(r).status);
    inverteBotoes();
}

// Shared by cancel and save. m_modo keeps its last letter, so modo() alone does not tell whether
// an edit is open.
void PainelStatusPastaPortal::encerraEdicao()
{
    Cbx_StatusPasta->setCurrentIndex(-1);
    Cbx_StatusPasta->setEnabled(false);
    inverteBotoes();
}

void PainelStatusPastaPortal::CancelarClick() { encerraEdicao(); }

void PainelStatusPastaPortal::SalvarClick()
{
    // The edit stays open after this refusal, with the focus on the box to be filled.
    if (Cbx_StatusPasta->currentIndex() < 0 || Cbx_StatusPasta->currentText().isEmpty()) {
        ui::warning(QStringLiteral("Favor selecionar o Status da Pasta!"));
        Cbx_StatusPasta->setFocus();
        return;
    }
    try {
        if (m_modo == QLatin1String("I")) InsereStatusPastaPortal(core::database(), m_usuario, Cbx_StatusPasta->currentText());
        else if (const int r = linhaAtual(); r >= 0)
            AlteraStatusPastaPortal(core::database(), m_linhas.at(r).id, Cbx_StatusPasta->currentText());
    } catch (const db::DbError& e) {
        ui::error(QStringLiteral("Erro interno no Sistema!") + QLatin1Char('\n') + QStringLiteral("Erro: ") + e.text());
    }
    // These steps also follow a reported database error, so the list shows what is stored and the
    // buttons return to their resting pattern.
    carrega(m_usuario);
    encerraEdicao();
}

void PainelStatusPastaPortal::ExcluirClick()
{
    const int r = linhaAtual();
    if (r < 0) return;
    if (!perguntaExclusaoPortal()) return;
    try {
        ApagaStatusPastaPortal(core::database(), m_linhas.at(r).id);
    } catch (const db::DbError& e) {
        ui::error(QStringLiteral("Erro interno no sistema!") + QLatin1Char('\n') + QStringLiteral("Erro: ") + e.text());
    }
    // Also reached after a reported error; the record then reappears if it is still stored.
    carrega(m_usuario);
}

} // namespace lavrix::integrations
