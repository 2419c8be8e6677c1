#include "ui_common/grids/bindgrid.h"

#include "platform/dataset/columncaptions.h"
#include "ui_common/grids/gridlayout.h"

#include <QItemSelectionModel>
#include <algorithm>

namespace lavrix::ui_common {

db::RecordSetModel* bindGrid(Grid* grid, db::RecordSet* rs, const QList<ColunaGrid>& colunas)
{
    auto* model = new db::RecordSetModel(rs, grid);
    QStringList campos;
    for (const ColunaGrid& c : colunas) campos << c.campo;
    if (!campos.isEmpty()) model->setColumns(campos);
    for (const ColunaGrid& c : colunas) {
        GridColumn col;
        col.field = c.campo;
        col.name = fieldColumnName(grid->objectName(), c.campo);
        const db::Field* f = rs->findField(c.campo);
        const QString rotulo = f ? f->displayLabel() : QString();
        col.caption = !c.titulo.isEmpty() ? c.titulo : !rotulo.isEmpty() && rotulo != c.campo ? rotulo : db::columnCaption(c.campo);
        col.width = c.largura;
        grid->addColumn(col);
    }
    grid->setSourceModel(model, colunas.isEmpty());
    ConfiguraGrid(grid);
    grid->setCellSelect(false);
    GridModel* gm = grid->gridModel();
    auto syncView = [grid, gm, model, rs] {
        const int row = rs->row();
        if (row < 0 || !rs->isActive()) return;
        const QModelIndex cur = grid->currentIndex();
        if (cur.isValid() && gm->sourceIndex(cur).row() == row) return;
        const QModelIndex at = gm->indexOfSource(model->index(row, 0));
        if (at.isValid()) grid->setCurrent(at);
    };
    QObject::connect(gm, &QAbstractItemModel::modelReset, grid, syncView);
    QObject::connect(rs, &db::RecordSet::currentChanged, grid, syncView);
    QObject::connect(grid->view()->selectionModel(), &QItemSelectionModel::currentChanged, rs,
                     [gm, rs](const QModelIndex& current) {
                         const QModelIndex fonte = gm->sourceIndex(current);
                         if (!fonte.isValid() || fonte.row() == rs->row() || !rs->isActive()) return;
                         try {
                             rs->setRow(fonte.row());
                         } catch (const std::exception&) {
                             // a post refused while leaving the record: stay on it
                         }
                     });
    syncView();
    return model;
}

QList<int> linhasSelecionadas(const Grid* grid)
{
    QList<int> linhas;
    const GridModel* gm = grid->gridModel();
    for (const QModelIndex& i : grid->view()->selectionModel()->selectedRows()) {
        const QModelIndex fonte = gm->sourceIndex(i);
        if (fonte.isValid() && !linhas.contains(fonte.row())) linhas << fonte.row();
    }
    std::sort(linhas.begin(), linhas.end());
    return linhas;
}

void selecionaLinhas(Grid* grid, const QList<int>& linhas)
{
    const GridModel* gm = grid->gridModel();
    const QAbstractItemModel* fonte = gm->sourceModel();
    QItemSelection selecao;
    for (int l : linhas) {
        if (!fonte || l < 0 || l >= fonte->rowCount()) continue;
        const QModelIndex at = gm->indexOfSource(fonte->index(l, 0));
        if (at.isValid()) selecao.select(at, at);
    }
    grid->view()->selectionModel()->select(selecao, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void montaGridModelo(Grid* grid, QStandardItemModel* modelo, const QList<ColunaGrid>& colunas, const QString& campoValor)
{
    modelo->setColumnCount(int(colunas.size()));
    for (int c = 0; c < int(colunas.size()); ++c) {
        modelo->setHeaderData(c, Qt::Horizontal, colunas[c].titulo, Qt::DisplayRole);
        modelo->setHeaderData(c, Qt::Horizontal, colunas[c].campo, Qt::UserRole);
    }
    grid->setSourceModel(modelo);
    ConfiguraGrid(grid);
    grid->setMultiSelect(true);
    for (int c = 0; c < grid->columnCount() && c < int(colunas.size()); ++c) {
        grid->updateColumn(c, [&](GridColumn& col) {
            col.caption = colunas[c].titulo;
            if (colunas[c].campo == campoValor) col.mask = QStringLiteral("#,##0.00");
        });
        grid->setColumnWidth(c, colunas[c].largura);
    }
    grid->rememberDesign();
}

} // namespace lavrix::ui_common
