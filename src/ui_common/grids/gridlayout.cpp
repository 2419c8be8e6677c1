/*
 * Sets up grids and tree lists, keeps each user's layout in the database, and finds or deletes
 * records through a grid. A layout has two stored parts under the same user and key: one text with
 * the grid's layout plus marker lines, and one row per chosen column. Restoring first remembers
 * the designed columns, then combines both parts, in a different order for grids and for trees;
 * clearing deletes both parts and returns to the design. The public grid and tree functions are
 * thin wrappers that pass a tree flag to shared helpers.
 */
#include "ui_common/grids/gridlayout.h"

#include "core/routines/log.h"
#include "core/session.h"
#include "platform/db/query.h"
#include "platform/ui/prompt.h"
#include "ui_common/grids/gridpopup.h"
#include "ui_common/regrastela.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QSaveFile>

namespace lavrix::ui_common {

namespace {

// Settings that the grid's own layout text does not carry travel as extra lines, for example
// [//RowHeight=:19//]. saveLayout appends them and applyConfig reads them back, so changing a
// marker makes stored layouts lose that setting.
const QString kFilterMarker = QStringLiteral("[//Filter=:True//]");
const QString kRowHeightMarker = QStringLiteral("[//RowHeight=:");
const QString kFontMarker = QStringLiteral("[//Font=:");
const QString kMarkerEnd = QStringLiteral("//]");

// An empty user means the one logged in, so callers can leave it out for the current user's own
// layout.
QString userOrLogged(const QString& user)
{
    return user.isEmpty() ? core::session().userCode : user;
}

db::Database& database() { return core::database(); }

// The number after a marker, up to its end within 50 characters.
int markerNumber(const QString& text, const QString& marker, int fallback)
{
    // For [//RowHeight=:19//] from points at the 1, the end marker is found 2 characters on, and
    // the result is 19. A missing marker, a missing end or text that is not a number gives the
    // fallback.
    const int at = int(text.indexOf(marker));
    if (at < 0) return fallback;
    const int from = at + int(marker.size());
    // The search is limited to 50 characters so that a damaged marker does not pick up the end of
    // a later one far down the text.
    const int end = int(text.mid(from, 50).indexOf(kMarkerEnd));
    if (end < 0) return fallback;
    bool ok = false;
    const int n = text.mid(from, end).trimmed().toInt(&ok);
    return ok ? n : fallback;
}

// Drops the lines that are wholly a marker, so that applyLayoutText receives just the text
// layoutText produced. Trimming first lets a line with a trailing carriage return match too.
QString withoutMarkers(const QString& text)
{
    QStringList kept;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const QString t = line.trimmed();
        if (t.startsWith(QLatin1String("[//")) && t.endsWith(kMarkerEnd)) continue;
        kept << line;
    }
    return kept.join(QLatin1Char('\n'));
}

// Adds a run-time column, or does nothing when its name or field is already in the grid. The new
// column is read-only and counts as having its type set, so later passes such as giveEditors leave
// its type alone.
void addColumn(Grid* grid, const QString& field, ValueType type, const QString& caption, int width,
               const QString& alignment, int tag, bool tree)
{
    QString name = fieldColumnName(grid->objectName(), field);
    // The multi-select check column is bound to no field, so it cannot be recognised by field. It
    // takes a free name instead: ColumnCellMultiSelect, then ColumnCellMultiSelect_1, and so on.
    const bool check = !tree && field == QLatin1String("CellMultiSelect");
    if (check) {
        name = QStringLiteral("ColumnCellMultiSelect");
        for (int n = 1; grid->columnByName(name) >= 0; ++n) name = QStringLiteral("ColumnCellMultiSelect_%1").arg(n);
    }
    if (grid->columnByName(name) >= 0 || (!check && grid->columnByField(field) >= 0)) return;
    if (!tree) {
        QFont f = grid->gridFont();
        // The first column of an empty grid resets the font to the standard one. Later columns
        // keep the grid's font unless its point size is 5 or less, which includes the -1 Qt
        // reports for a font sized in pixels.
        if (grid->columnCount() == 0) f = QFont(QStringLiteral("Tahoma"), 8);
        if (f.pointSize() <= 5) f.setPointSize(8);
        grid->setGridFont(f);
    }
    GridColumn c;
    c.name = name;
    c.caption = caption;
    c.width = width;
    c.tag = tag;
    c.typeSet = true;
    c.readOnly = true;
    // C is centre and D is right; anything else, an empty letter included, is stored as E, left.
    c.alignment = alignment == QLatin1String("C") || alignment == QLatin1String("D") ? alignment : QStringLiteral("E");
    if (check) {
        c.type = ValueType::Boolean;
    } else {
        c.field = field;
        c.type = type;
        c.sortByDisplayText = type == ValueType::Text;
        // The sum depends on the footer being visible at this moment, so a caller that wants sums
        // must show the footer before adding its currency columns.
        if (!tree && grid->footerVisible() && type == ValueType::Currency) c.footerSum = true;
    }
    const int i = grid->addColumn(c);
    // Puts the focus on the new check cell of the first row.
    if (check) grid->setCurrent(grid->gridModel()->index(0, i));
}

ValueType typeForField(Grid* grid, const QString& field, bool treeList)
{
    // The dataset's field type: booleans, float and currency as currency,
    // memo, dates; everything else as text.
    QString match;
    // The match ignores case but keeps the source's own spelling, which fieldType is then asked
    // for. A field the source does not have becomes a text column.
    for (const QString& f : grid->gridModel()->sourceFields())
        if (f.compare(field, Qt::CaseInsensitive) == 0) match = f;
    if (match.isEmpty()) return ValueType::Text;
    switch (grid->gridModel()->fieldType(match)) {
    case ValueType::Boolean: return ValueType::Boolean;
    case ValueType::Float:
    case ValueType::Currency: return ValueType::Currency;
    case ValueType::Memo: return ValueType::Memo;
    case ValueType::DateTime: return ValueType::DateTime;
    default: (void)treeList; return ValueType::Text;
    }
}

// Writes two files named after the grid: its layout text, and one line per visible bound column as
// field|caption|width, such as Nome|Cliente|120. restoreLayout calls it before the user's column
// rows are applied, so the list shows the columns as they stood until then. A file that cannot be
// opened is skipped without an error.
void writeDefaultFiles(Grid* grid, const QString& owner)
{
    const QString folder = pastaGridIni();
    QDir().mkpath(folder);
    QSaveFile layout(QDir(folder).filePath(grid->objectName() + QStringLiteral(".ini")));
    if (layout.open(QIODevice::WriteOnly)) {
        layout.write(grid->layoutText(owner).toUtf8());
        layout.commit();
    }
    QStringList lines;
    for (int c : grid->columnsInPositionOrder()) {
        const GridColumn& col = grid->column(c);
        if (col.visible && !col.field.isEmpty())
            lines << QStringLiteral("%1|%2|%3").arg(col.field, col.caption).arg(col.width);
    }
    QSaveFile fields(QDir(folder).filePath(grid->objectName() + QStringLiteral("_Fields.ini")));
    if (fields.open(QIODevice::WriteOnly)) {
        fields.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
        fields.commit();
    }
}

// Stores the layout text and its marker lines, replacing the user's earlier text for this form and
// grid. The column rows are stored separately by GravaCamposPersonalizados and are not touched
// here.
bool saveLayout(QWidget* form, Grid* grid, const QString& user, bool tree)
{
    const QString key = chaveLayoutGrid(form->objectName(), grid->objectName());
    QString text = grid->layoutText(form->objectName() + QLatin1Char('_') + grid->objectName());
    // Written for grids alone, and its absence means no filter row was showing; applyConfig
    // likewise ignores it for trees.
    if (!tree && grid->filterRowVisible()) text += kFilterMarker + QLatin1Char('\n');
    if (grid->rowHeight() > 0) text += kRowHeightMarker + QString::number(grid->rowHeight()) + kMarkerEnd + QLatin1Char('\n');
    // A font sized in pixels has no point size (-1), so no marker is written and the grid keeps
    // its font on restore.
    if (grid->gridFont().pointSize() > 0)
        text += kFontMarker + QString::number(grid->gridFont().pointSize()) + kMarkerEnd + QLatin1Char('\n');
    db::Database& db = database();
    // Delete and insert share one transaction, so the old text goes only together with the arrival
    // of the new one.
    db::Transaction t(db);
    const db::Params p{{QStringLiteral("usuario"), userOrLogged(user)}, {QStringLiteral("componente"), key}};
    db.exec(QStringLiteral("DELETE FROM Rirod_GridPersonalizado WHERE usuario = :usuario AND componente = :componente"), p);
    db::Params insert = p;
    insert.insert(QStringLiteral("config"), text);
    db.exec(QStringLiteral("INSERT INTO Rirod_GridPersonalizado (usuario, componente, config) "
                           "VALUES (:usuario, :componente, :config)"),
            insert);
    t.commit();
    // Saving also switches a grid to whole-row selection; restoring stored columns switches cell
    // selection back on.
    if (!tree) grid->setCellSelect(false);
    return true;
}

// Applies the stored layout text and its markers.
void applyConfig(QWidget* form, Grid* grid, const QString& key, QString config, bool tree)
{
    // Markers are read before the layout text is applied, because withoutMarkers removes them from
    // the copy that applyLayoutText gets.
    if (!tree && config.contains(kFilterMarker)) {
        grid->setFilterRowVisible(true);
        config.remove(kFilterMarker);
    }
    // The fallbacks, 17 here and 8 for the font, apply when the marker is present but its number
    // cannot be read.
    if (config.contains(kRowHeightMarker)) grid->setRowHeight(markerNumber(config, kRowHeightMarker, 17));
    if (config.contains(kFontMarker)) grid->setGridFont(QFont(QStringLiteral("Tahoma"), markerNumber(config, kFontMarker, 8)));
    // The key is the form's base name, a dash and the grid's name, so the part before the last
    // dash is the form; this relies on grid names without dashes.
    const QString keyForm = key.left(key.lastIndexOf(QLatin1Char('-')));
    // The text names its owner as form_grid. If the key holds Form_Agenda and this form is called
    // Form_Agenda_2, the owner Form_Agenda_cxGrid is renamed to Form_Agenda_2_cxGrid before the
    // text is applied.
    if (form->objectName() != keyForm)
        config.replace(keyForm + QLatin1Char('_') + grid->objectName(), form->objectName() + QLatin1Char('_') + grid->objectName());
    grid->applyLayoutText(withoutMarkers(config));
}

// Used when the user has no stored column rows: columns whose type is not yet set get the standard
// look, dates centred and numbers as right-aligned currency. Setting typeSet makes a second call
// skip them.
void giveEditors(Grid* grid)
{
    for (int c = 0; c < grid->columnCount(); ++c) {
        const GridColumn& col = grid->column(c);
        if (col.typeSet) continue;
        if (col.type == ValueType::DateTime)
            grid->updateColumn(c, [](GridColumn& x) { x.typeSet = true; x.alignment = QStringLiteral("C"); });
        else if (col.type == ValueType::Float || col.type == ValueType::Currency)
            grid->updateColumn(c, [](GridColumn& x) {
                x.typeSet = true;
                x.type = ValueType::Currency;
                x.alignment = QStringLiteral("D");
            });
    }
}

// Returns whether stored column rows were found and applied. False can still mean that the layout
// text took effect, so it is no sign that the grid is unchanged.
bool restoreLayout(QWidget* form, Grid* grid, const QString& userArg, bool tree)
{
    const QString user = userOrLogged(userArg);
    const QString key = chaveLayoutGrid(form->objectName(), grid->objectName());
    db::Database& db = database();
    const db::Params p{{QStringLiteral("usuario"), user}, {QStringLiteral("componente"), key}};
    // The design must be taken before anything below changes the columns, since clearLayout
    // returns to it. Once the grid is marked as restored it is not taken again, or it would hold
    // the user's layout.
    if (!grid->restored() && !tree) grid->rememberDesign();
    if (tree && !grid->restored()) grid->rememberDesign();

    const QString config = db.scalar(QStringLiteral("SELECT config FROM Rirod_GridPersonalizado "
                                                    "WHERE usuario = :usuario AND componente = :componente"),
                                     p)
                               .toString();
    // For a grid the text comes first and the column rows then override it. For a tree the text is
    // applied last, once the columns it may name have been created.
    if (!tree && !config.trimmed().isEmpty()) applyConfig(form, grid, key, config, false);

    QList<ColunaPersonalizada> rows = LeCamposPersonalizados(user, key);
    if (tree) {
        // Tree lists apply the rows in the order stored.
        rows.clear();
        db::Query q = db.query(QStringLiteral("SELECT campo, titulo, tamanho, alinhamento, col_index "
                                              "FROM Rirod_GridCamposPersonalizado "
                                              "WHERE usuario = :usuario AND componente = :componente ORDER BY codigo"),
                               p);
        // The position is set to -1 because trees keep the stored sequence and skip the reordering
        // further down. A missing width becomes 70.
        q.exec();
        while (q.next())
            rows << ColunaPersonalizada{q.text("campo"), q.text("titulo"), q.isNull("tamanho") ? 70 : q.toInt("tamanho"),
                                        q.text("alinhamento"), -1};
    }

    // The agenda always shows its action and strategic-lawsuit columns
    // after the user's own.
    if (!tree && key == QLatin1String("Form_Agenda-cxGrid") && !rows.isEmpty()) {
        // Missing columns go after the highest stored position. With a highest of 5, Ag_EOS gets 6
        // and PastaProcessoEstrategico 7; if Ag_EOS is already there, the other one gets 6,
        // because step advances only when a column is added.
        int highest = -1;
        for (const auto& r : rows) highest = std::max(highest, r.colIndex);
        int step = 1;
        for (const auto& [field, caption] : {std::pair{QStringLiteral("Ag_EOS"), QStringLiteral("Providência")},
                                             std::pair{QStringLiteral("PastaProcessoEstrategico"),
                                                       QStringLiteral("Processo Estratégico")}}) {
            const bool has = std::any_of(rows.begin(), rows.end(), [&](const auto& r) { return r.campo == field; });
            if (!has) rows << ColunaPersonalizada{field, caption, 64, QStringLiteral("E"), highest + step++};
        }
        // The stable sort keeps the stored order among rows with the same position, and rows
        // without one (-1) come first.
        std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.colIndex < b.colIndex; });
    }

    // No chosen columns: the existing ones stay visible, a tree still gets its stored text, and a
    // grid gets the standard column types.
    if (rows.isEmpty()) {
        if (tree && !config.trimmed().isEmpty()) applyConfig(form, grid, key, config, true);
        if (!tree) giveEditors(grid);
        if (tree) grid->setRestored(true);
        return false;
    }

    if (!tree || !grid->restored()) writeDefaultFiles(grid, form->objectName() + QLatin1Char('_') + grid->objectName());
    if (!tree) grid->setGroupByHint(QStringLiteral("Arraste as colunas para agrupa-las"));
    // Everything is hidden first, so a column stays visible only if one of the user's rows brings
    // it back or creates it.
    for (int c = 0; c < grid->columnCount(); ++c) grid->setColumnVisible(c, false);
    for (const ColunaPersonalizada& r : rows) {
        const int c = grid->columnByField(r.campo);
        if (c < 0) {
            // A field the user picked that the design lacks becomes a run-time column, with its
            // type taken from the source model.
            addColumn(grid, r.campo, typeForField(grid, r.campo, tree), r.titulo, r.tamanho, r.alinhamento, 0, tree);
            continue;
        }
        grid->updateColumn(c, [&](GridColumn& col) {
            col.visible = true;
            col.caption = r.titulo;
            col.width = r.tamanho;
            // The type is settled once. A number column turns into currency and is right-aligned
            // if the user stored no alignment; a column whose type was already set keeps it.
            if (!col.typeSet) {
                col.typeSet = true;
                if (col.type == ValueType::Float) col.type = ValueType::Currency;
                if (col.type == ValueType::Currency && r.alinhamento.trimmed().isEmpty())
                    col.alignment = QStringLiteral("D");
            }
            // A blank alignment leaves the column's own in place, while an unknown letter counts
            // as left.
            if (!r.alinhamento.trimmed().isEmpty())
                col.alignment = r.alinhamento == QLatin1String("C") || r.alinhamento == QLatin1String("D")
                                    ? r.alinhamento
                                    : QStringLiteral("E");
            col.sortByDisplayText = col.type == ValueType::Text;
        });
    }
    // With fewer than two rows there is no order to restore.
    if (!tree && rows.size() >= 2) {
        const int n = grid->columnCount();
        // Sending each column to the end in turn puts the header back into index order: 2,0,1
        // becomes 2,1,0, then 2,0,1, then 0,1,2. The moves below thus start from the same
        // arrangement whatever the text set.
        for (int c = 0; c < n; ++c) grid->moveColumn(c, n - 1);
        // The rows arrive by ascending position, so a column is pulled forward into its place
        // without shifting those placed before it. A row without a position uses its place in the
        // list.
        for (int i = 0; i < rows.size(); ++i) {
            const int c = grid->columnByField(rows[i].campo);
            if (c >= 0) grid->moveColumn(c, rows[i].colIndex >= 0 ? rows[i].colIndex : i);
        }
    }
    if (tree && !config.trimmed().isEmpty()) applyConfig(form, grid, key, config, true);
    grid->setRestored(true);
    if (!tree) grid->setCellSelect(true);
    // Hidden columns are included, so the type and alignment defaults above are not applied to
    // them again on a later restore.
    for (int c = 0; c < grid->columnCount(); ++c)
        grid->updateColumn(c, [](GridColumn& col) {
            col.readOnly = true;
            col.typeSet = true;
        });
    return true;
}

// Deletes both stored parts in one transaction and resets the grid afterwards, so a database error
// leaves the grid on screen as it is.
bool clearLayout(QWidget* form, Grid* grid, const QString& user)
{
    const QString key = chaveLayoutGrid(form->objectName(), grid->objectName());
    db::Database& db = database();
    db::Transaction t(db);
    const db::Params p{{QStringLiteral("usuario"), userOrLogged(user)}, {QStringLiteral("componente"), key}};
    db.exec(QStringLiteral("DELETE FROM Rirod_GridPersonalizado WHERE usuario = :usuario AND componente = :componente"), p);
    db.exec(QStringLiteral("DELETE FROM Rirod_GridCamposPersonalizado WHERE usuario = :usuario AND componente = :componente"), p);
    t.commit();
    grid->restoreDesign();
    return true;
}

} // namespace

// Gives a grid the standard look and behaviour. The design is taken at the end, and only while no
// user layout has been restored; otherwise the user's columns would be remembered as the design.
void ConfiguraGrid(Grid* grid)
{
    grid->setPopupMenu(gridPopupMenu());
    grid->setGridFont(QFont(QStringLiteral("Tahoma"), 8));
    grid->setFilterRowVisible(false);
    grid->setFilterHint(QStringLiteral("Clique aqui para filtrar"));
    grid->setEmptyText(QStringLiteral("Nenhum registro"));
    grid->setRowHeight(19);
    grid->setCellSelect(true);
    if (!grid->restored()) grid->rememberDesign();
}

void ConfiguraGridBanded(Grid* grid) { ConfiguraGrid(grid); }

// Leaves font, filter row and empty text as they are, and selects whole rows instead of cells.
void ConfiguraTreeList(Grid* grid)
{
    grid->setPopupMenu(gridPopupMenu());
    grid->setRowHeight(19);
    grid->setCellSelect(false);
    if (!grid->restored()) grid->rememberDesign();
}

// If the field is already in the grid the call changes nothing, so caption and width arguments do
// not update an existing column.
void AdicionaColunaGrid(Grid* grid, const QString& field, ValueType type, const QString& caption, int width,
                        const QString& alignment, int tag)
{
    addColumn(grid, field, type, caption, width, alignment, tag, false);
}

// Unlike the grid version, this leaves the font alone, adds no footer sum and treats
// CellMultiSelect as an ordinary field.
void AdicionaColunaTreeList(Grid* grid, const QString& field, ValueType type, const QString& caption, int width,
                            const QString& alignment, int tag)
{
    addColumn(grid, field, type, caption, width, alignment, tag, true);
}

// Follows columnByField, which wants the exact name; IndiceColunaGrid is the lookup that ignores
// case.
bool ExisteCampoGrid(Grid* grid, const QString& field) { return grid->columnByField(field) >= 0; }
bool ExisteCampoTreeList(Grid* grid, const QString& field) { return grid->columnByField(field) >= 0; }

// The form's base name goes into the key, for example Form_Agenda-cxGrid. Stored layouts are found
// by this text alone, so changing its form, or renaming a grid, orphans them.
QString chaveLayoutGrid(const QString& formName, const QString& gridName)
{
    return nomeBaseForm(formName) + QLatin1Char('-') + gridName;
}

// Climbs from the widget to the first one that is a window or sits directly inside an MDI
// subwindow, so an MDI child form is returned rather than the frame around it. A null widget gives
// null.
QWidget* formOf(QWidget* w)
{
    for (; w; w = w->parentWidget())
        if (w->isWindow() || qobject_cast<QMdiSubWindow*>(w->parentWidget())) return w;
    return nullptr;
}

// The last argument of the save and restore helpers tells trees from grids; clearing is the same
// for both.
bool GravaLayoutGrid(QWidget* form, Grid* grid, const QString& user) { return saveLayout(form, grid, user, false); }
bool RestauraLayoutGrid(QWidget* form, Grid* grid, const QString& user) { return restoreLayout(form, grid, user, false); }
bool LimpaLayoutGrid(QWidget* form, Grid* grid, const QString& user) { return clearLayout(form, grid, user); }
bool GravaLayoutTreeList(QWidget* form, Grid* grid, const QString& user) { return saveLayout(form, grid, user, true); }
bool RestauraLayoutTreeList(QWidget* form, Grid* grid, const QString& user) { return restoreLayout(form, grid, user, true); }
bool LimpaLayoutTreeList(QWidget* form, Grid* grid, const QString& user) { return clearLayout(form, grid, user); }

// Replaces the user's whole column list in one transaction. An empty list leaves no rows, and a
// later restore then keeps the existing columns. The user is taken as given: an empty one is not
// replaced by the one logged in.
void GravaCamposPersonalizados(const QString& user, const QString& key, const QList<ColunaPersonalizada>& columns)
{
    db::Database& db = database();
    db::Transaction t(db);
    db.exec(QStringLiteral("DELETE FROM Rirod_GridCamposPersonalizado WHERE usuario = :usuario AND componente = :componente"),
            {{QStringLiteral("usuario"), user}, {QStringLiteral("componente"), key}});
    // List order matters: codigo is not supplied here, and the readers sort by it, for grids as a
    // tie-breaker and for trees as the sole order.
    for (const ColunaPersonalizada& c : columns)
        db.exec(QStringLiteral("INSERT INTO Rirod_GridCamposPersonalizado "
                               "(componente, usuario, campo, titulo, tamanho, alinhamento, col_index) "
                               "VALUES (:componente, :usuario, :campo, :titulo, :tamanho, :alinhamento, :col_index)"),
                {{QStringLiteral("componente"), key},
                 {QStringLiteral("usuario"), user},
                 {QStringLiteral("campo"), c.campo},
                 {QStringLiteral("titulo"), c.titulo},
                 {QStringLiteral("tamanho"), c.tamanho},
                 {QStringLiteral("alinhamento"), c.alinhamento},
                 {QStringLiteral("col_index"), c.colIndex}});
    t.commit();
}

// Reads what GravaCamposPersonalizados stored, by position. A null width becomes 70 and a null
// position -1, which restoreLayout takes as no position given.
QList<ColunaPersonalizada> LeCamposPersonalizados(const QString& user, const QString& key)
{
    QList<ColunaPersonalizada> out;
    db::Query q = database().query(QStringLiteral("SELECT campo, titulo, tamanho, alinhamento, col_index "
                                                  "FROM Rirod_GridCamposPersonalizado "
                                                  "WHERE usuario = :usuario AND componente = :componente "
                                                  "ORDER BY col_index, codigo"),
                                   {{QStringLiteral("usuario"), user}, {QStringLiteral("componente"), key}});
    q.exec();
    while (q.next())
        out << ColunaPersonalizada{q.text("campo"), q.text("titulo"), q.isNull("tamanho") ? 70 : q.toInt("tamanho"),
                                   q.text("alinhamento"), q.isNull("col_index") ? -1 : q.toInt("col_index")};
    return out;
}

QString pastaGridIni() { return QDir(core::PastaBaseLavrix()).filePath(QStringLiteral("GridIni")); }

namespace {

// Selects and focuses the first record, from the top down, whose value in the column satisfies the
// test. Without a match the selection is left empty, but the focused record does not change.
void position(Grid* grid, int column, const std::function<bool(const QVariant&)>& matches)
{
    grid->view()->clearSelection();
    GridModel* m = grid->gridModel();
    // Searches depth first and calls itself by name, which is why it is a std::function and not a
    // plain lambda.
    std::function<QModelIndex(const QModelIndex&)> find = [&](const QModelIndex& parent) -> QModelIndex {
        for (int r = 0; r < m->rowCount(parent); ++r) {
            const QModelIndex i = m->index(r, std::max(0, column), parent);
            // A group row holds no record value, so only its children are searched. They are
            // reached through column 0, where Qt models by convention attach children.
            if (m->isGroup(i)) {
                const QModelIndex inner = find(m->index(r, 0, parent));
                if (inner.isValid()) return inner;
                continue;
            }
            const QVariant v = m->recordValue(i);
            // Empty values are skipped, so looking for a null or an empty text does not stop at a
            // record without a value.
            if (v.isValid() && !v.isNull() && matches(v)) return i;
            // In a tree a record can have children too; it is tested itself first, then its
            // branch, before its next sibling.
            if (m->isTree()) {
                const QModelIndex inner = find(m->index(r, 0, parent));
                if (inner.isValid()) return inner;
            }
        }
        return {};
    };
    // A negative column, as the lookups return for an unknown name, ends the search at once.
    const QModelIndex found = column >= 0 ? find({}) : QModelIndex();
    if (!found.isValid()) return;
    grid->view()->selectionModel()->select(found, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    grid->setCurrent(found);
}

} // namespace

// Compares with the model's own value comparison, unlike the text version below, which needs the
// value's plain text to be identical, case included.
void PosicionaGrid(Grid* grid, int column, const QVariant& value)
{
    position(grid, column, [&](const QVariant& v) { return compareValues(v, value) == 0; });
}

void PosicionaGridTexto(Grid* grid, int column, const QString& value)
{
    position(grid, column, [&](const QVariant& v) { return v.toString() == value; });
}

// Both tests run on one column before the next is tried. With byField, a column 0 whose name
// matches wins over a column 2 whose field matches.
int IndiceColunaGrid(Grid* grid, const QString& name, bool byField)
{
    for (int c = 0; c < grid->columnCount(); ++c) {
        if (byField && grid->column(c).field.compare(name, Qt::CaseInsensitive) == 0) return c;
        if (grid->column(c).name.compare(name, Qt::CaseInsensitive) == 0) return c;
    }
    return -1;
}

// A visible column bound to no field still adds an empty entry, so the list keeps one entry per
// visible column.
QString ListaCamposTreeList(Grid* grid, const QString& separator)
{
    QStringList fields;
    for (int c : grid->columnsInPositionOrder())
        if (grid->column(c).visible) fields << grid->column(c).field;
    return fields.join(separator);
}

// Only the horizontal part counts: centred and right give C and D, while left, justified or none
// give E.
QString AlinhamentoParaLetra(Qt::Alignment a)
{
    if ((a & Qt::AlignHorizontal_Mask) == Qt::AlignHCenter) return QStringLiteral("C");
    if ((a & Qt::AlignHorizontal_Mask) == Qt::AlignRight) return QStringLiteral("D");
    return QStringLiteral("E");
}

// The reverse of AlinhamentoParaLetra, but lenient: " d " is read as D, and an unknown or empty
// letter means left.
Qt::Alignment LetraParaAlinhamento(const QString& letter)
{
    const QString l = letter.trimmed().toUpper();
    if (l == QLatin1String("C")) return Qt::AlignHCenter;
    if (l == QLatin1String("D")) return Qt::AlignRight;
    return Qt::AlignLeft;
}

// Asks, collects the keys of the selected records and passes them to apaga in one call. True means
// apaga returned without throwing, not that rows were really removed.
bool ExcluiRegistrosGrid(Grid* grid, const QString& keyField, const std::function<void(const QVariantList&)>& apaga,
                         const std::function<void()>& refresh)
{
    const QModelIndexList selected = grid->view()->selectionModel()->selectedRows();
    GridModel* m = grid->gridModel();
    // Group rows can be selected as well but stand for no record, so they are dropped; a selection
    // of groups alone ends in the warning.
    QList<QModelIndex> records;
    for (const QModelIndex& i : selected)
        if (!m->isGroup(i)) records << i;
    if (!grid->sourceModel() || m->recordCount() == 0 || records.isEmpty()) {
        ui::warning(QStringLiteral("Favor selecionar um registro."));
        return false;
    }
    if (!ui::confirm(QStringLiteral("Deseja realmente excluir o registro ?"), QStringLiteral("** ATENÇÃO **"),
                     ui::PromptKind::Warning, ui::Answer::No))
        return false;
    // The key is read from the source model, so its field does not need a column in the grid.
    const int keyColumn = m->sourceColumn(keyField);
    QVariantList keys;
    for (const QModelIndex& i : records)
        keys << grid->sourceModel()->index(i.data(GridModel::SourceRowRole).toInt(), std::max(0, keyColumn)).data(Qt::EditRole);
    bool deleted = false;
    try {
        if (keyColumn < 0) throw std::runtime_error(("campo inválido: " + keyField).toStdString());
        apaga(keys);
        deleted = true;
    } catch (const std::exception& e) {
        ui::error(QStringLiteral("Erro interno no Sistema!\nErro: ") + QString::fromUtf8(e.what()));
    }
    // Runs after a failure too, so the grid shows what the database holds then. The callback may
    // be empty.
    if (refresh) refresh();
    grid->view()->clearSelection();
    return deleted;
}

// Supplies the deletion for the version above. Its exceptions are caught there and shown as an
// error, the one for a malformed name included.
bool ExcluiRegistrosGrid(Grid* grid, const QString& keyField, const QString& table, const std::function<void()>& refresh)
{
    // Table and field names cannot be bound as parameters and go into the statement as text, so
    // they must be plain identifiers: a letter or underscore, then letters, digits or underscores.
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    const auto apaga = [&](const QVariantList& keys) {
        if (!identifier.match(keyField).hasMatch() || !identifier.match(table).hasMatch())
            throw std::runtime_error(("campo ou tabela inválidos: " + table + "." + keyField).toStdString());
        db::Params params;
        QStringList marks;
        for (const QVariant& key : keys) {
            // Each key gets its own parameter. Two keys give IN (:k0, :k1), with k0 and k1 bound
            // to the values.
            const QString name = QStringLiteral("k%1").arg(marks.size());
            params.insert(name, key);
            marks << QLatin1Char(':') + name;
        }
        database().exec(QStringLiteral("DELETE FROM %1 WHERE %2 IN (%3)").arg(table, keyField, marks.join(QStringLiteral(", "))),
                        params);
    };
    return ExcluiRegistrosGrid(grid, keyField, apaga, refresh);
}

} // namespace lavrix::ui_common
