#pragma once
// The grids' standard look, run-time columns and per-user layouts
// (Rirod_GridPersonalizado with the layout text, Rirod_GridCamposPersonalizado
// with the user's chosen columns), and the small grid helpers the screens
// share.
#include "ui_common/grids/grid.h"

#include <QVariant>
#include <functional>

namespace lavrix::ui_common {

// The standard look: the shared popup menu, "Tahoma" 8, hidden filter row
// with its hint, read-only, "Nenhum registro" when empty, rows 19 high,
// cell selection. Also remembers the designed columns (LimpaLayoutGrid
// returns to them).
void ConfiguraGrid(Grid* grid);
void ConfiguraGridBanded(Grid* grid);
void ConfiguraTreeList(Grid* grid);

// Adds a column bound to a field unless the grid has one (by its run-time
// name "__custom_" + grid + field, or by the field). alignment: "C", "D" or
// anything else for left. The field "CellMultiSelect" adds the pickers'
// check column (unbound, boolean, focused).
void AdicionaColunaGrid(Grid* grid, const QString& field, ValueType type, const QString& caption, int width,
                        const QString& alignment, int tag);
void AdicionaColunaTreeList(Grid* grid, const QString& field, ValueType type, const QString& caption, int width,
                            const QString& alignment, int tag);
bool ExisteCampoGrid(Grid* grid, const QString& field);
bool ExisteCampoTreeList(Grid* grid, const QString& field);

// The layout key: the form's name without its instance suffix ("_1", "_2"…
// at the end, given to further copies of a screen), "-", the grid's name.
QString chaveLayoutGrid(const QString& formName, const QString& gridName);
// The form a widget lies on (the first window or MDI child up its parents).
QWidget* formOf(QWidget* widget);

// Per-user layouts; an empty user means the logged user. Database errors
// reach the caller.
bool GravaLayoutGrid(QWidget* form, Grid* grid, const QString& user = {});
bool RestauraLayoutGrid(QWidget* form, Grid* grid, const QString& user = {});
bool LimpaLayoutGrid(QWidget* form, Grid* grid, const QString& user = {});
bool GravaLayoutTreeList(QWidget* form, Grid* grid, const QString& user = {});
bool RestauraLayoutTreeList(QWidget* form, Grid* grid, const QString& user = {});
bool LimpaLayoutTreeList(QWidget* form, Grid* grid, const QString& user = {});

// One chosen column of a user's layout.
struct ColunaPersonalizada {
    QString campo, titulo;
    int tamanho = 70;
    QString alinhamento = QStringLiteral("E");
    int colIndex = -1;
};
// Replaces the user's chosen columns of a layout key (one transaction).
void GravaCamposPersonalizados(const QString& user, const QString& key, const QList<ColunaPersonalizada>& columns);
QList<ColunaPersonalizada> LeCamposPersonalizados(const QString& user, const QString& key);

// Folder of the default layout files ("GridIni" under the per-user folder).
QString pastaGridIni();

// Helpers.
void PosicionaGrid(Grid* grid, int column, const QVariant& value);
void PosicionaGridTexto(Grid* grid, int column, const QString& value);
int IndiceColunaGrid(Grid* grid, const QString& name, bool byField);
QString ListaCamposTreeList(Grid* grid, const QString& separator);
QString AlinhamentoParaLetra(Qt::Alignment alignment);
Qt::Alignment LetraParaAlinhamento(const QString& letter);
// Deletes the selected records of the grid from a table by their key field,
// after the question; refresh reloads the caller's data. False when nothing
// was deleted.
bool ExcluiRegistrosGrid(Grid* grid, const QString& keyField, const QString& table,
                         const std::function<void()>& refresh = {});
// The same with the caller's delete of the selected rows' keys (an
// exception it throws is told as the failure).
bool ExcluiRegistrosGrid(Grid* grid, const QString& keyField, const std::function<void(const QVariantList&)>& apaga,
                         const std::function<void()>& refresh = {});

} // namespace lavrix::ui_common
