#pragma once
// A record set shown in a Grid: the grid counterpart of db::bindView, with
// the grid's filter, sorting, layouts, popup and export on top.
#include "platform/dataset/recordsetmodel.h"
#include "ui_common/grids/grid.h"

#include <QStandardItemModel>

namespace lavrix::ui_common {

// One column of a bound grid: the field and its caption (empty: the field's
// display label when the record set is open, else the field name).
struct ColunaGrid {
    QString campo;
    QString titulo;
    int largura = 100;
};

// Shows the record set in the grid (the standard look of ConfiguraGrid) and
// keeps the grid's focused record and the record set's current record
// together, both ways. With columns, the grid shows those fields; without,
// every field of the record set.
db::RecordSetModel* bindGrid(Grid* grid, db::RecordSet* rs, const QList<ColunaGrid>& colunas = {});

// Shows an item model in the grid with those columns (captions, field names
// in the header's user role, widths), the money mask on the field camposValor
// names, multi-selection on, and the result kept as the grid's design.
void montaGridModelo(Grid* grid, QStandardItemModel* modelo, const QList<ColunaGrid>& colunas,
                     const QString& campoValor);

// The record-set rows of the grid's selected records, in ascending order.
QList<int> linhasSelecionadas(const Grid* grid);
// Selects exactly those record-set rows (whole rows; the focused record stays).
void selecionaLinhas(Grid* grid, const QList<int>& linhas);

} // namespace lavrix::ui_common
