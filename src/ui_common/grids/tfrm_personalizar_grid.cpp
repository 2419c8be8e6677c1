/*
 * Lets a user pick, order, caption, size and align the columns of a caller's grid, and stores the
 * result for one user or copies it to others. The state is kept in three places: the list of
 * chosen rows, a preview grid inside the window and the caller's live grid. Loading fills the list
 * and the preview from the live grid; edits change the list and are passed on to the grids by
 * field name. Saving goes the other way, from the list to the live grid and then to the database.
 * A grid must be loaded before saving, restoring or cloning, which use the live grid and its form
 * directly.
 */
#include "ui_common/grids/tfrm_personalizar_grid.h"

#include "core/access/access.h"
#include "core/session.h"
#include "platform/dataset/recordsetmodel.h"
#include "platform/db/query.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/regrastela.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace lavrix::ui_common {

namespace {

// Holds the one chooser shared by all windows, created on first use. While none is set,
// SB_ClonarClick falls back to chooseWithDialog.
TFrm_Personalizar_Grid::UserChooser& chooser()
{
    static TFrm_Personalizar_Grid::UserChooser c;
    return c;
}

// Gives back the codes of the ticked users, not their names. Cancelling and accepting with nothing
// ticked both give an empty list, which the caller takes as "do nothing".
QStringList chooseWithDialog(QWidget* parent, const QList<QPair<QString, QString>>& users)
{
    QDialog d(parent);
    d.setWindowTitle(QStringLiteral("Selecione os usuários"));
    auto* list = new QListWidget(&d);
    for (const auto& [code, name] : users) {
        auto* item = new QListWidgetItem(name, list);
        // The code travels with the item because the visible text may be a name, and names need
        // not be unique.
        item->setData(Qt::UserRole, code);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancelar"));
    ui::conecta(buttons, &QDialogButtonBox::accepted, &d, [&d] { d.accept(); });
    ui::conecta(buttons, &QDialogButtonBox::rejected, &d, [&d] { d.reject(); });
    auto* l = new QVBoxLayout(&d);
    l->addWidget(list);
    l->addWidget(buttons);
    QStringList out;
    if (d.exec() != QDialog::Accepted) return out;
    // The limit counts ticked users, not rows looked at: the loop ends once 5000 codes are
    // collected.
    for (int i = 0; i < list->count() && out.size() < 5000; ++i)
        if (list->item(i)->checkState() == Qt::Checked) out << list->item(i)->data(Qt::UserRole).toString();
    return out;
}

} // namespace

void TFrm_Personalizar_Grid::setUserChooser(UserChooser c) { chooser() = std::move(c); }

// Builds the widgets without any grid. The option handlers connected here therefore test m_preview
// and m_live for null, as both stay null until load runs.
TFrm_Personalizar_Grid::TFrm_Personalizar_Grid(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_Personalizar_Grid"));
    setWindowTitle(QStringLiteral("Personalizar Grid"));
    resize(820, 600);

    m_available = new QTreeWidget(this);
    m_available->setObjectName(QStringLiteral("Lst_Campos"));
    m_available->setHeaderLabels({QStringLiteral("Disponível"), QStringLiteral("Campo")});
    m_available->setRootIsDecorated(false);
    m_available->setSortingEnabled(true);
    m_available->sortByColumn(1, Qt::AscendingOrder);
    m_inGrid = new QTreeWidget(this);
    m_inGrid->setObjectName(QStringLiteral("Lst_Campos_Grid"));
    // The four texts of a row are the window's working data: field, caption, width and alignment
    // letter, read back by these column numbers when saving. Sorting is left off here, unlike in
    // the list of available fields, because the row order is the column order.
    m_inGrid->setHeaderLabels({QStringLiteral("No Grid"), QStringLiteral("Campo \\ Descrição"), QStringLiteral("Tamanho"),
                               QStringLiteral("Alinhamento")});
    m_inGrid->setRootIsDecorated(false);
    m_inGrid->setContextMenuPolicy(Qt::CustomContextMenu);

    // One menu serves both the right click on the list and the "..." button, and its actions work
    // on the list's current row.
    m_popup = new QMenu(this);
    m_popup->setObjectName(QStringLiteral("PopPersoGrid"));
    auto popupAction = [&](const char* name, const QString& text, void (TFrm_Personalizar_Grid::*slot)()) {
        QAction* a = m_popup->addAction(text);
        a->setObjectName(QLatin1String(name));
        ui::conecta(a, &QAction::triggered, this, [this, slot] { (this->*slot)(); });
    };
    popupAction("Alterardescrio1", QStringLiteral("Alterar descrição"), &TFrm_Personalizar_Grid::Alterardescrio1Click);
    popupAction("Alterartamanho1", QStringLiteral("Alterar tamanho"), &TFrm_Personalizar_Grid::Alterartamanho1Click);
    popupAction("Alteraralinhamento1", QStringLiteral("Alterar alinhamento"), &TFrm_Personalizar_Grid::Alteraralinhamento1Click);
    ui::conecta(m_inGrid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { m_popup->exec(m_inGrid->viewport()->mapToGlobal(p)); });

    auto button = [&](const char* name, const QString& text, const QString& hint, void (TFrm_Personalizar_Grid::*slot)()) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setToolTip(hint);
        ui::conecta(b, &QPushButton::clicked, this, [this, slot] { (this->*slot)(); });
        return b;
    };
    auto* middle = new QVBoxLayout;
    middle->addStretch();
    middle->addWidget(button("SB_AddCampo", QStringLiteral(">"), QStringLiteral("Adicionar"), &TFrm_Personalizar_Grid::SB_AddCampoClick));
    middle->addWidget(button("SB_RemoveCampo", QStringLiteral("<"), QStringLiteral("Remover"), &TFrm_Personalizar_Grid::SB_RemoveCampoClick));
    middle->addStretch();
    auto* right = new QVBoxLayout;
    right->addStretch();
    right->addWidget(button("SB_OrdenarCima", QStringLiteral("▲"), QStringLiteral("Subir"), &TFrm_Personalizar_Grid::SB_OrdenarCimaClick));
    right->addWidget(button("SB_OrdenarBaixo", QStringLiteral("▼"), QStringLiteral("Descer"), &TFrm_Personalizar_Grid::SB_OrdenarBaixoClick));
    auto* edit = new QPushButton(QStringLiteral("..."), this);
    edit->setObjectName(QStringLiteral("SB_EditarGrid"));
    edit->setToolTip(QStringLiteral("Editar"));
    // The point (0, height) is the button's lower left corner, so the menu opens just below it.
    ui::conecta(edit, &QPushButton::clicked, this, [this, edit] { m_popup->exec(edit->mapToGlobal(QPoint(0, edit->height()))); });
    right->addWidget(edit);
    right->addStretch();

    auto* lists = new QHBoxLayout;
    lists->addWidget(m_available, 1);
    lists->addLayout(middle);
    lists->addWidget(m_inGrid, 2);
    lists->addLayout(right);

    m_rowHeight = new QSpinBox(this);
    m_rowHeight->setObjectName(QStringLiteral("Spn_Linha"));
    m_rowHeight->setRange(17, 30);
    m_rowHeight->setValue(17);
    m_font = new QSpinBox(this);
    m_font->setObjectName(QStringLiteral("Spn_Fonte"));
    m_font->setRange(6, 15);
    m_font->setValue(8);
    m_filter = new QCheckBox(QStringLiteral("Filtro no GRID"), this);
    m_filter->setObjectName(QStringLiteral("Chq_Filtro"));
    m_group = new QCheckBox(QStringLiteral("Agrupar por coluna"), this);
    m_group->setObjectName(QStringLiteral("Chq_Agrupar_Coluna"));
    m_users = new QComboBox(this);
    m_users->setObjectName(QStringLiteral("Cb_Usuario"));
    m_users->setMinimumWidth(200);
    // This and the next three handlers write to the preview and to the live grid together, so the
    // caller's grid changes while the user is still trying values, before anything is stored.
    ui::conecta(m_rowHeight, &QSpinBox::valueChanged, this, [this](int v) {
        if (m_preview) m_preview->setRowHeight(v);
        if (m_live) m_live->setRowHeight(v);
    });
    ui::conecta(m_font, &QSpinBox::valueChanged, this, [this](int v) {
        for (Grid* g : {m_preview, m_live}) {
            if (!g) continue;
            // The font is taken from each grid and only its size is changed, so the two may keep
            // different families.
            QFont f = g->gridFont();
            f.setPointSize(v);
            g->setGridFont(f);
        }
    });
    ui::conecta(m_filter, &QCheckBox::toggled, this, [this](bool on) {
        if (m_preview) m_preview->setFilterRowVisible(on);
        if (m_live) m_live->setFilterRowVisible(on);
    });
    ui::conecta(m_group, &QCheckBox::toggled, this, [this](bool on) {
        if (m_preview) m_preview->setGroupBoxVisible(on);
        if (m_live) m_live->setGroupBoxVisible(on);
    });

    auto* options = new QHBoxLayout;
    options->addWidget(new QLabel(QStringLiteral("Largura da linha"), this));
    options->addWidget(m_rowHeight);
    options->addWidget(new QLabel(QStringLiteral("Fonte"), this));
    options->addWidget(m_font);
    options->addWidget(m_filter);
    options->addWidget(m_group);
    options->addStretch();
    options->addWidget(new QLabel(QStringLiteral("Usuário "), this));
    options->addWidget(m_users);
    auto* actions = new QHBoxLayout;
    actions->addStretch();
    actions->addWidget(button("SB_Salvar", QStringLiteral("Salvar"), QString(), &TFrm_Personalizar_Grid::SB_SalvarClick));
    actions->addWidget(button("SB_Restaurar", QStringLiteral("Restaurar padrão"), QString(), &TFrm_Personalizar_Grid::SB_RestaurarClick));
    // The button is kept in a member because fillUsers shows or hides it by the user's access.
    m_clone = button("SB_Clonar", QStringLiteral("Clonar"), QString(), &TFrm_Personalizar_Grid::SB_ClonarClick);
    actions->addWidget(m_clone);

    m_gridPanel = new QWidget(this);
    m_gridPanel->setObjectName(QStringLiteral("p_grid"));
    auto* panelLayout = new QVBoxLayout(m_gridPanel);
    panelLayout->setContentsMargins(0, 0, 0, 0);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists, 3);
    layout->addLayout(options);
    layout->addLayout(actions);
    layout->addWidget(m_gridPanel, 2);
    AplicaRegrasTela(this);
}

void TFrm_Personalizar_Grid::CarregaCxGrid(Grid* grid, QWidget* form) { load(grid, form); }

void TFrm_Personalizar_Grid::CarregaCxTreeList(Grid* grid, QWidget* form)
{
    load(grid, form);
    m_rowHeight->setRange(17, 50);
}

// Rebuilds the window's state from a live grid, which is only read here. It may be called again:
// the old preview is deleted and the list cleared first.
void TFrm_Personalizar_Grid::load(Grid* grid, QWidget* form)
{
    m_live = grid;
    m_form = form;
    delete m_preview;
    // The preview is made with the live grid's kind, so a tree list is previewed as a tree list.
    m_preview = new Grid(m_gridPanel, grid->kind());
    m_preview->setObjectName(QStringLiteral("PersonalizaGrid__"));
    m_gridPanel->layout()->addWidget(m_preview);
    m_preview->setGridFont(grid->gridFont());
    m_preview->setGroupBoxVisible(grid->groupBoxVisible());
    // Both grids show the same source model; the preview's columns are added one by one below.
    m_preview->setSourceModel(grid->sourceModel(), false);
    m_inGrid->clear();
    // Columns are taken by their position on screen and not by index, so the list starts in the
    // order the user sees.
    for (int c : grid->columnsInPositionOrder()) {
        const GridColumn& col = grid->column(c);
        // Hidden columns and those with a blank caption are left out. A field goes in once: if two
        // columns show the same field, the one further left is kept, since every later lookup goes
        // by field name.
        if (!col.visible || col.caption.trimmed().isEmpty() || previewColumn(col.field) >= 0) continue;
        GridColumn copy = col;
        copy.visible = true;
        m_preview->addColumn(copy);
        auto* row = new QTreeWidgetItem(m_inGrid, {col.field, col.caption, QString::number(col.width), col.alignment});
        (void)row;
    }
    const GridModel* live = grid->gridModel();
    if (live->sortColumn() >= 0) {
        // A column's index differs between the two grids, so the sort is carried over by field:
        // live column 4 may be preview column 2. If the sorted column was left out above, the
        // result is -1 and the preview stays unsorted.
        const int p = previewColumn(grid->column(live->sortColumn()).field);
        if (p >= 0) m_preview->setSort(p, live->sortOrder());
    }
    fillAvailable();
    {
        // Without the blockers, setting these values would run the handlers of the constructor and
        // write to the live grid during loading. As the handlers stay silent, the preview gets its
        // row height and filter row by hand after this block.
        const QSignalBlocker b1(m_font), b2(m_rowHeight), b3(m_group), b4(m_filter);
        m_font->setValue(grid->gridFont().pointSize());
        m_rowHeight->setValue(grid->rowHeight());
        m_group->setChecked(grid->groupBoxVisible());
        m_filter->setChecked(grid->filterRowVisible());
    }
    m_preview->setRowHeight(grid->rowHeight());
    m_preview->setFilterRowVisible(grid->filterRowVisible());
}

// Offers the fields of the live grid's source, including those already in the grid;
// SB_AddCampoClick is what turns away a field that is already listed.
void TFrm_Personalizar_Grid::fillAvailable()
{
    m_available->clear();
    if (!m_live) return;
    QAbstractItemModel* source = m_live->sourceModel();
    // The cast gives null for other kinds of model and for no model at all; then there are no tags
    // to look at and no field is held back.
    const auto* records = qobject_cast<const db::RecordSetModel*>(source);
    for (const QString& f : m_live->gridModel()->sourceFields()) {
        // Fields tagged 55 are never offered.
        if (records) {
            const db::Field* field = records->fieldAt(records->columnOf(f));
            if (field && field->tag() == 55) continue;
        }
        // The header text of the source is the label where there is one, else the field's own
        // name.
        QString label = f;
        if (source) {
            const QString display = source->headerData(m_live->gridModel()->sourceColumn(f), Qt::Horizontal).toString();
            if (!display.isEmpty()) label = display;
        }
        new QTreeWidgetItem(m_available, {f, label});
    }
    m_available->sortByColumn(1, Qt::AscendingOrder);
}

// Fills the user box and m_userCodes side by side: entry i of both is the same user. Whoever adds,
// sorts or filters one must do the same to the other, as selectedUser and SB_ClonarClick rely on
// it.
void TFrm_Personalizar_Grid::fillUsers()
{
    m_users->clear();
    m_userCodes.clear();
    const QString logged = core::session().userCode;
    int current = -1;
    db::Query q = core::database().query(QStringLiteral("SELECT Codigo, Nome FROM Rirod_Sistema ORDER BY Nome, Codigo"));
    q.exec();
    while (q.next()) {
        // A user without a name is shown by code, so no entry is blank for lack of a name.
        m_users->addItem(q.text("Nome").isEmpty() ? q.text("Codigo") : q.text("Nome"));
        m_userCodes << q.text("Codigo");
        if (m_userCodes.last().compare(logged, Qt::CaseInsensitive) == 0) current = int(m_userCodes.size()) - 1;
    }
    // Adding the first item makes Qt select it, so this line is needed even when the logged user
    // was not found: -1 clears the selection, and saving then asks for a user instead of taking
    // the first one.
    m_users->setCurrentIndex(current);
    // Without this access the box stays locked on the logged user and cloning is hidden, so a user
    // can work on their own layout only.
    const bool others = core::VerificaAcesso(QStringLiteral("P7"), false);
    m_users->setEnabled(others);
    m_clone->setVisible(others);
}

void TFrm_Personalizar_Grid::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The users are read on the first showing only. Filling the box again later would drop the
    // user chosen in it.
    if (m_shown) return;
    m_shown = true;
    fillUsers();
}

void TFrm_Personalizar_Grid::closeEvent(QCloseEvent* event)
{
    // This only switches the group box on; with the option unticked the live grid is left as it
    // is.
    if (m_group->isChecked() && m_live) m_live->setGroupBoxVisible(true);
    QDialog::closeEvent(event);
}

// Gives the code of the user picked in the box, or an empty text when none is. Before the first
// showing it fills the box itself, so it also works on a window that is not displayed; each such
// call selects the logged user again.
QString TFrm_Personalizar_Grid::selectedUser() const
{
    if (!m_shown) const_cast<TFrm_Personalizar_Grid*>(this)->fillUsers();
    const int i = m_users->currentIndex();
    return i >= 0 && i < m_userCodes.size() ? m_userCodes[i] : QString();
}

QTreeWidgetItem* TFrm_Personalizar_Grid::selectedRow() const { return m_inGrid->currentItem(); }

// Gives -1 for an unknown field and also while there is no preview, so callers need just one test.
int TFrm_Personalizar_Grid::previewColumn(const QString& field) const
{
    return m_preview ? m_preview->columnByField(field) : -1;
}

// Puts the preview's columns in the order of the rows. Going from the top down keeps the places
// already settled: rows C, A, B send C to 0, A to 1 and B to 2. The live grid is not moved here;
// it takes the order in SalvarConfigGrid.
void TFrm_Personalizar_Grid::syncPreviewOrder()
{
    for (int i = 0; i < m_inGrid->topLevelItemCount(); ++i) {
        const int c = previewColumn(m_inGrid->topLevelItem(i)->text(0));
        if (c >= 0) m_preview->moveColumn(c, i);
    }
}

void TFrm_Personalizar_Grid::SB_AddCampoClick()
{
    QTreeWidgetItem* available = m_available->currentItem();
    if (!available || !m_live) return;
    const QString field = available->text(0);
    const auto caption = ui::prompts().input(QStringLiteral("Digite a descrição"), QStringLiteral("Descrição"), available->text(1));
    // No value means the prompt was cancelled and ends quietly, while a blank caption gets a
    // warning.
    if (!caption) return;
    if (caption->trimmed().isEmpty()) {
        ui::warning(QStringLiteral("Descrição inválida !"));
        return;
    }
    for (int i = 0; i < m_inGrid->topLevelItemCount(); ++i)
        if (m_inGrid->topLevelItem(i)->text(0) == field) return; // already listed
    const int p = previewColumn(field);
    // A field that is not listed but still has a preview column is one that SB_RemoveCampoClick
    // hid instead of removing.
    if (p >= 0) {
        m_preview->setColumnVisible(p, true);
        int live = m_live->columnByField(field);
        if (live >= 0) m_live->setColumnVisible(live, true);
        const GridColumn& col = live >= 0 ? m_live->column(live) : m_preview->column(p);
        new QTreeWidgetItem(m_inGrid, {field, col.caption, QString::number(col.width), QStringLiteral("E")});
    } else {
        const ValueType type = m_live->gridModel()->fieldType(field);
        AdicionaColunaGrid(m_preview, field, type, *caption, 90, QStringLiteral("E"), 0);
        // The live grid may already have the column although the preview does not, because load
        // leaves out hidden columns. It is then made visible, as adding it would give the field
        // two columns.
        if (m_live->columnByField(field) < 0) AdicionaColunaGrid(m_live, field, type, *caption, 90, QStringLiteral("E"), 0);
        else m_live->setColumnVisible(m_live->columnByField(field), true);
        new QTreeWidgetItem(m_inGrid, {field, *caption, QStringLiteral("90"), QStringLiteral("E")});
    }
    // The new row is the last one in the list, so its column has to move to the end of the preview
    // too.
    syncPreviewOrder();
}

// Takes the field out of both grids at once and then out of the list; the field stays among the
// available ones and can be added again.
void TFrm_Personalizar_Grid::SB_RemoveCampoClick()
{
    QTreeWidgetItem* row = selectedRow();
    if (!row) return;
    const QString field = row->text(0);
    for (Grid* g : {m_preview, m_live}) {
        const int c = g ? g->columnByField(field) : -1;
        if (c < 0) continue;
        // Columns marked "__custom_" in their name are removed for good. The others are just
        // hidden, so that the grid keeps their definition.
        if (g->column(c).name.contains(QLatin1String("__custom_"))) g->removeColumn(c);
        else g->setColumnVisible(c, false);
    }
    // Deleting the item also takes it out of the list. The field name was copied above, as the row
    // is gone after this.
    delete row;
}

void TFrm_Personalizar_Grid::SB_OrdenarCimaClick()
{
    QTreeWidgetItem* row = selectedRow();
    if (!row) return;
    const int i = m_inGrid->indexOfTopLevelItem(row);
    // Covers the first row, which cannot go higher, and -1 for a row that is not at the top level.
    if (i <= 0) return;
    m_inGrid->takeTopLevelItem(i);
    m_inGrid->insertTopLevelItem(i - 1, row);
    // Taking the row out moves the current item elsewhere; setting it again lets repeated clicks
    // move the same row.
    m_inGrid->setCurrentItem(row);
    syncPreviewOrder();
}

void TFrm_Personalizar_Grid::SB_OrdenarBaixoClick()
{
    QTreeWidgetItem* row = selectedRow();
    if (!row) return;
    const int i = m_inGrid->indexOfTopLevelItem(row);
    if (i < 0 || i >= m_inGrid->topLevelItemCount() - 1) return;
    m_inGrid->takeTopLevelItem(i);
    // The index counts after the row was taken out: from A, B, C, taking A leaves B, C, and
    // inserting at 1 gives B, A, C.
    m_inGrid->insertTopLevelItem(i + 1, row);
    m_inGrid->setCurrentItem(row);
    syncPreviewOrder();
}

// Passes a row's caption, width and alignment on to the preview and the live grid after an edit. A
// grid without the field is skipped.
void TFrm_Personalizar_Grid::applyRowToColumns(QTreeWidgetItem* row)
{
    const QString field = row->text(0);
    for (Grid* g : {m_preview, m_live}) {
        const int c = g ? g->columnByField(field) : -1;
        if (c < 0) continue;
        g->updateColumn(c, [&](GridColumn& col) {
            col.caption = row->text(1);
            col.width = row->text(2).toInt();
            col.alignment = row->text(3);
        });
    }
}

void TFrm_Personalizar_Grid::Alterardescrio1Click()
{
    QTreeWidgetItem* row = selectedRow();
    if (!row) return;
    const auto text = ui::prompts().input(QStringLiteral("Nova descrição"), QStringLiteral("Digite a descrição"), row->text(1));
    if (!text) return;
    // Trimming serves the test alone; an accepted caption is kept as typed, outer spaces included.
    if (text->trimmed().isEmpty()) {
        ui::warning(QStringLiteral("Valor inválido !"));
        return;
    }
    row->setText(1, *text);
    applyRowToColumns(row);
}

void TFrm_Personalizar_Grid::Alterartamanho1Click()
{
    QTreeWidgetItem* row = selectedRow();
    if (!row) return;
    const QString current = row->text(2).isEmpty() ? QStringLiteral("70") : row->text(2);
    const auto text = ui::prompts().input(QStringLiteral("Novo tamanho"), QStringLiteral("Digite o tamanho"), current);
    if (!text) return;
    bool ok = false;
    const int width = text->trimmed().toInt(&ok);
    // Only whole numbers above zero pass: " 120 " gives 120, while "abc", "0" and "-5" are refused
    // and leave the row unchanged.
    if (!ok || width <= 0) {
        ui::warning(QStringLiteral("Valor inválido !"));
        return;
    }
    row->setText(2, QString::number(width));
    applyRowToColumns(row);
}

void TFrm_Personalizar_Grid::Alteraralinhamento1Click()
{
    QTreeWidgetItem* row = selectedRow();
    if (!row) return;
    const QString current = row->text(3).isEmpty() ? QStringLiteral("E") : row->text(3);
    const auto text = ui::prompts().input(QStringLiteral("Digite a letra"),
                                          QStringLiteral("Alinhamento : E = Esquerda, D = Direita e C = Centro"), current);
    if (!text) return;
    // Just the first letter counts, in either case: "direita" becomes "D". An empty text or any
    // other letter, such as "x", becomes "E".
    QString letter = text->left(1).toUpper();
    if (letter != QLatin1String("E") && letter != QLatin1String("D") && letter != QLatin1String("C"))
        letter = QStringLiteral("E");
    row->setText(3, letter);
    applyRowToColumns(row);
}

// Works from the list and the option widgets, not from the stored data, so SB_ClonarClick can call
// it once per target user and store the same layout each time. It changes the live grid on screen
// as well.
void TFrm_Personalizar_Grid::SalvarConfigGrid(const QString& user)
{
    // The live grid takes the window's columns, in the listed order, and
    // its layout is stored for the user.
    for (int c = 0; c < m_live->columnCount(); ++c) m_live->setColumnVisible(c, false);
    for (int i = 0; i < m_inGrid->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = m_inGrid->topLevelItem(i);
        int c = m_live->columnByField(row->text(0));
        // A listed field without a live column gets one made from the row, and is looked up again
        // because its index is needed below.
        if (c < 0) {
            AdicionaColunaGrid(m_live, row->text(0), m_live->gridModel()->fieldType(row->text(0)), row->text(1),
                               row->text(2).toInt(), row->text(3), 0);
            c = m_live->columnByField(row->text(0));
        }
        m_live->updateColumn(c, [&](GridColumn& col) {
            col.visible = true;
            col.caption = row->text(1);
            // A width that is zero, negative or not a number becomes 70, so no listed column is
            // saved without a visible width.
            col.width = row->text(2).toInt() > 0 ? row->text(2).toInt() : 70;
            col.alignment = row->text(3);
        });
        // The rows are handled in rising order, so column i settles behind those already placed,
        // and hidden columns end up after the listed ones.
        m_live->moveColumn(c, i);
    }
    // A sort made in the preview is carried to the live grid by field. When the preview has no
    // sort, the live grid keeps its own.
    const int sort = m_preview->gridModel()->sortColumn();
    if (sort >= 0) {
        const int c = m_live->columnByField(m_preview->column(sort).field);
        if (c >= 0) m_live->setSort(c, m_preview->gridModel()->sortOrder());
    }
    m_live->setGridFont(m_preview->gridFont());
    m_live->setRowHeight(m_rowHeight->value());
    m_live->setFilterRowVisible(m_filter->isChecked());
    m_live->setGroupBoxVisible(m_group->isChecked());
    if (m_live->isTreeList()) GravaLayoutTreeList(m_form, m_live, user);
    else GravaLayoutGrid(m_form, m_live, user);
}

// Stores one record per listed row, next to the layout that SalvarConfigGrid stores. It has to run
// after that method, because the position is read from the live grid, which takes the listed order
// there.
void TFrm_Personalizar_Grid::SalvarCamposGrid(const QString& user)
{
    QList<ColunaPersonalizada> columns;
    for (int i = 0; i < m_inGrid->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = m_inGrid->topLevelItem(i);
        bool ok = false;
        int width = row->text(2).toInt(&ok);
        if (!ok) width = 70;
        // The index stays -1 for tree lists and for a field without a live column; otherwise it is
        // the column's position on screen.
        int index = -1;
        if (!m_live->isTreeList()) {
            const int c = m_live->columnByField(row->text(0));
            index = c >= 0 ? m_live->position(c) : -1;
        }
        columns << ColunaPersonalizada{row->text(0), row->text(1), width, row->text(3), index};
    }
    // ClonarUsuarioSelecionado builds its key from the same two object names; the two must agree,
    // or cloning would not find these rows.
    GravaCamposPersonalizados(user, chaveLayoutGrid(m_form->objectName(), m_live->objectName()), columns);
}

void TFrm_Personalizar_Grid::SB_SalvarClick()
{
    const QString user = selectedUser();
    if (user.isEmpty()) {
        ui::warning(QStringLiteral("Nenhum usuário selecionado !"));
        return;
    }
    if (m_inGrid->topLevelItemCount() == 0) {
        ui::warning(QStringLiteral("Não é possível deixar o GRID sem nenhuma coluna !"));
        return;
    }
    // One transaction spans both writes, so the layout and the column records are committed
    // together. The message comes after the commit and so is not shown when a write throws.
    db::Transaction t(core::database());
    SalvarConfigGrid(user);
    SalvarCamposGrid(user);
    t.commit();
    // This one form gets a longer text, telling the user to set the column positions in its own
    // grid. The name is compared without regard to case.
    if (m_form && m_form->objectName().compare(QLatin1String("form_graf"), Qt::CaseInsensitive) == 0)
        ui::information(QStringLiteral("Favor fechar o formulário e abrir novamente para que as demais customizações sejam "
                                       "aplicadas!\n\nEspecificamente nesta tela de Estatísticas e Saneamento, o "
                                       "posicionamento das colunas não será gravado.\n\nConfigure o posicionamento das "
                                       "colunas diretamente no grid."));
    else
        ui::information(QStringLiteral("Favor fechar o formulário e abrir novamente para que as customizações sejam aplicadas!"));
}

void TFrm_Personalizar_Grid::SB_RestaurarClick()
{
    const QString user = selectedUser();
    if (user.isEmpty()) {
        ui::warning(QStringLiteral("Nenhum usuário selecionado !"));
        return;
    }
    if (!ui::confirm(QStringLiteral("Deseja realmente restaurar o layout padrão do GRID ( usuário : %1)  ?\nEsta rotina irá "
                                    "apagar todas customizações realizada.")
                         .arg(m_users->currentText()),
                     QStringLiteral("** ATENÇÃO **"), ui::PromptKind::Warning, ui::Answer::No))
        return;
    // Clears the stored layout of the chosen user, who need not be the logged one. The grid on
    // screen is not rebuilt here, which is why the message asks to reopen the form.
    if (m_live->isTreeList()) LimpaLayoutTreeList(m_form, m_live, user);
    else LimpaLayoutGrid(m_form, m_live, user);
    ui::information(QStringLiteral("Favor fechar o formulário e abrir novamente, para que o sistema recarregue as configurações !"));
    reject();
}

// Copies what the database holds for the source user, for this form and grid only, and ignores
// unsaved changes in the window. Each target's old rows are deleted first, so a source with
// nothing stored leaves the target with nothing stored too.
void TFrm_Personalizar_Grid::ClonarUsuarioSelecionado(const QString& sourceUser, const QStringList& targets)
{
    const QString key = chaveLayoutGrid(m_form->objectName(), m_live->objectName());
    db::Database& db = core::database();
    db::Transaction t(db);
    for (const QString& target : targets) {
        // The source must be skipped when it is among the targets: the deletes below would remove
        // its rows before they could be copied.
        if (target.trimmed().isEmpty() || target == sourceUser) continue;
        const db::Params p{{QStringLiteral("alvo"), target}, {QStringLiteral("origem"), sourceUser},
                           {QStringLiteral("componente"), key}};
        db.exec(QStringLiteral("DELETE FROM Rirod_GridPersonalizado WHERE usuario = :alvo AND componente = :componente"), p);
        db.exec(QStringLiteral("DELETE FROM Rirod_GridCamposPersonalizado WHERE usuario = :alvo AND componente = :componente"), p);
        db.exec(QStringLiteral("INSERT INTO Rirod_GridPersonalizado (usuario, componente, config) "
                               "SELECT :alvo, componente, config FROM Rirod_GridPersonalizado "
                               "WHERE usuario = :origem AND componente = :componente"),
                p);
        // Reading by codigo copies the column rows in the order of the source's. The codigo itself
        // is not in the column list, so it is not carried over.
        db.exec(QStringLiteral("INSERT INTO Rirod_GridCamposPersonalizado "
                               "(componente, usuario, campo, titulo, tamanho, alinhamento, col_index, tipo) "
                               "SELECT componente, :alvo, campo, titulo, tamanho, alinhamento, col_index, tipo "
                               "FROM Rirod_GridCamposPersonalizado WHERE usuario = :origem AND componente = :componente "
                               "ORDER BY codigo"),
                p);
    }
    // The commit comes after the last target, so the copies for all of them are committed as one
    // unit.
    t.commit();
}

void TFrm_Personalizar_Grid::SB_ClonarClick()
{
    const QString user = selectedUser();
    if (user.isEmpty()) {
        ui::warning(QStringLiteral("Nenhum usuário selecionado !"));
        return;
    }
    QList<QPair<QString, QString>> users;
    // Pairs each code with the text at the same index of the user box, which fillUsers keeps in
    // step.
    for (int i = 0; i < m_userCodes.size(); ++i) users << qMakePair(m_userCodes[i], m_users->itemText(i));
    const QStringList targets = chooser() ? chooser()(users) : chooseWithDialog(this, users);
    if (targets.isEmpty()) return;
    if (!ui::confirm(QStringLiteral("Deseja realmente clonar a configuração para os usuários selecionados?"),
                     QStringLiteral("Clonar Configuração")))
        return;
    // For another user the stored rows are copied. For the logged user the window's present state
    // is written to each target instead, so changes not yet saved are cloned as well.
    if (user.compare(core::session().userCode, Qt::CaseInsensitive) != 0) {
        ClonarUsuarioSelecionado(user, targets);
    } else {
        db::Transaction t(core::database());
        for (const QString& target : targets) {
            if (target.trimmed().isEmpty()) continue;
            // The order matters here as in SB_SalvarClick: the column records take their positions
            // from the live grid that this call has just arranged.
            SalvarConfigGrid(target);
            SalvarCamposGrid(target);
        }
        t.commit();
    }
    ui::information(QStringLiteral("Clonagem da configuração realizada ! "));
}

} // namespace lavrix::ui_common
