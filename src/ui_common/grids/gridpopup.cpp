/*
 * Builds one popup menu on first use and shares it among grids. A triggered action reads the
 * menu's "lavrixGrid" property at that moment, so the property must hold the target grid before
 * the menu opens; when it holds no Grid, the command does nothing. The handlers themselves expect
 * a non-null grid.
 */
#include "ui_common/grids/gridpopup.h"

#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/grids/tfrm_personalizar_grid.h"
#include "ui_common/grids/gridexport.h"
#include "ui_common/grids/gridlayout.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>

namespace lavrix::ui_common {

namespace {

Grid* gridOfMenu(QMenu* menu)
{
    return qobject_cast<Grid*>(menu->property("lavrixGrid").value<QObject*>());
}

} // namespace

QMenu* gridPopupMenu()
{
    static QMenu* menu = nullptr;
    if (menu) return menu;
    menu = new QMenu;
    menu->setObjectName(QStringLiteral("PopupMenu_cxGrid"));
    QObject::connect(qApp, &QObject::destroyed, [] { delete menu; menu = nullptr; });
    auto add = [&](const char* name, const QString& text, void (*handler)(Grid*)) {
        QAction* a = menu->addAction(text);
        a->setObjectName(QLatin1String(name));
        ui::conecta(a, &QAction::triggered, a, [handler] {
            if (Grid* g = gridOfMenu(menu)) handler(g);
        });
    };
    add("Copiar1", QStringLiteral("Copiar"), &Copiar1Click);
    add("ExportarInformaes1", QStringLiteral("Exportar Informações"), &ExportarInformaes1Click);
    add("Customizar1", QStringLiteral("Customizar"), &Customizar1Click);
    return menu;
}

void Copiar1Click(Grid* grid)
{
    const QModelIndex current = grid->currentIndex();
    if (!current.isValid() || grid->gridModel()->isGroup(current)) return;
    // A flat grid copies only with cell selection on, while a tree list copies whatever that
    // setting is.
    if (!grid->isTreeList() && !grid->cellSelect()) return;
    QApplication::clipboard()->setText(current.data(Qt::DisplayRole).toString());
}

void ExportarInformaes1Click(Grid* grid)
{
    if (grid->isTreeList()) ExportaCxTreeList(grid);
    else ExportaCxGrid(grid);
}

void Customizar1Click(Grid* grid)
{
    if (grid->tag() == TagSemPersonalizacao) {
        ui::information(QStringLiteral("Prezado usuário, você não tem permissão para personalizar o grid."));
        return;
    }
    // Taken before the window opens and put back after it closes, however it was closed, so
    // customising leaves multiple selection as it was.
    const bool multi = grid->multiSelect();
    TFrm_Personalizar_Grid window(formOf(grid));
    if (grid->isTreeList()) window.CarregaCxTreeList(grid, formOf(grid));
    else window.CarregaCxGrid(grid, formOf(grid));
    window.exec();
    grid->setMultiSelect(multi);
    // Read after the window closes, so a grouping chosen there shows its box; without grouping the
    // box is left alone.
    if (!grid->gridModel()->grouping().isEmpty()) grid->setGroupBoxVisible(true);
}

} // namespace lavrix::ui_common
