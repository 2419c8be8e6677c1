#pragma once
// "Exportador": any data of a calling screen in a grid built at run time,
// where the user groups, filters, sums, rearranges and personalises the
// columns before exporting.
#include "ui_common/grids/grid.h"

#include <QDialog>

namespace lavrix::ui_common {

class TFrm_cxGrid_Export : public QDialog {
    Q_OBJECT
public:
    explicit TFrm_cxGrid_Export(QWidget* parent = nullptr);

    // name and sourceName name the grid (and its stored layout); keyFields
    // are the record keys; visibleFields, separated by ";", the fields shown
    // (all when empty), in that order.
    void Inicia(const QString& name, QAbstractItemModel* source, const QString& sourceName,
                const QStringList& keyFields, const QString& visibleFields);
    Grid* grid() const { return m_grid; }

    void Btn_ExportarClick();
    void Btn_ExpandirClick();
    void SB_Customizar_GridClick();
    void SB_Ajuda_PesquisaClick();

private:
    QWidget* m_panel = nullptr;
    Grid* m_grid = nullptr;
};

} // namespace lavrix::ui_common
