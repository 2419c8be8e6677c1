#pragma once
// Grid rows painted by a rule of the row: a background and a text colour
// (payables by due state, inactive contacts in grey); the shared painter
// for the rows the rule leaves alone.
#include "ui_common/grids/cellpainter.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridmodel.h"

#include <QColor>
#include <functional>
#include <optional>
#include <utility>

namespace lavrix::registries {

class PintorLinhasRegra : public ui_common::GridCellPainter {
public:
    using Regra = std::function<std::optional<std::pair<QColor, QColor>>(int linhaFonte)>; // background, text
    PintorLinhasRegra(ui_common::Grid* grid, Regra regra) : GridCellPainter(grid), m_grid(grid), m_regra(std::move(regra)) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QModelIndex fonte = m_grid->gridModel()->sourceIndex(index);
        const auto cores = fonte.isValid() ? m_regra(fonte.row()) : std::nullopt;
        if (!cores) return GridCellPainter::paint(painter, option, index);
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        const bool focada = m_grid->currentIndex().isValid() && m_grid->currentIndex().row() == index.row();
        ui_common::PintaItem(painter, opt, focada ? QColor(0xE0, 0xE0, 0xE0) : cores->first, cores->second, false);
    }

private:
    ui_common::Grid* m_grid;
    Regra m_regra;
};

} // namespace lavrix::registries
