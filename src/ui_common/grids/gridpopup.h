#pragma once
// The popup menu every standard grid carries: "Copiar", "Exportar
// Informações", "Customizar".
#include "ui_common/grids/grid.h"

class QMenu;

namespace lavrix::ui_common {

// Tag of a grid that may not be customised (set by the component rules).
inline constexpr int TagSemPersonalizacao = 780;

// The shared menu (actions Copiar1, ExportarInformaes1, Customizar1); its
// commands act on the grid it was opened on.
QMenu* gridPopupMenu();

// Copies the focused cell's text (cell selection on) or, for a tree list,
// the focused column of the focused node.
void Copiar1Click(Grid* grid);
void ExportarInformaes1Click(Grid* grid);
// Opens the customisation window for the grid (refused for tag 780).
void Customizar1Click(Grid* grid);

} // namespace lavrix::ui_common
