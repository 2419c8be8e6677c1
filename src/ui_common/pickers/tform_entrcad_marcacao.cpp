// The universal picker's marking of several rows: the check column, the
// three bar buttons, the memory of marks across a new search and the
// initial codes marked on show.
#include "platform/dataset/recordset.h"
#include "ui_common/grids/grid.h"
#include "ui_common/pickers/resultadoseletor.h"
#include "ui_common/pickers/tform_entrcad.h"

#include <QItemSelectionModel>
#include <QPushButton>
#include <QTreeView>

namespace lavrix::ui_common {

namespace {

// The record indexes of the grid in display order.
QModelIndexList registros(const Grid* g) { return g->gridModel()->recordIndexes(); }

} // namespace

void TForm_entrcad::ListaColunasCheck()
{
    ColunasCheck.clear();
    for (int i = 0; i < cxGridEntrada->columnCount(); ++i)
        if (cxGridEntrada->column(i).name.startsWith(QLatin1String("ColumnCellMultiSelect"))) ColunasCheck << i;
    if (!ColunasCheck.isEmpty()) ColunaClicada = ColunasCheck.first();
}

bool TForm_entrcad::marcada(int linha) const
{
    if (ColunasCheck.isEmpty() || linha < 0 || !fonte()->isActive() || linha >= fonte()->recordCount()) return false;
    const QModelIndex r = cxGridEntrada->sourceModel()->index(linha, 0);
    return cxGridEntrada->gridModel()->unboundValue(r, ColunasCheck.first()).toBool();
}

QVariantList TForm_entrcad::chavesMarcadas() const
{
    QVariantList out;
    const QString chave = colunaChave();
    for (const QModelIndex& r : registros(cxGridEntrada)) {
        if (!marcada(r.row())) continue;
        QVariant v = valorLinha(r.row(), chave);
        if (v.isNull() || !v.isValid()) continue;
        if (v.typeId() == QMetaType::QString) v = v.toString().trimmed();
        out << v;
    }
    return out;
}

void TForm_entrcad::marca(const QModelIndexList& linhas, bool marcar)
{
    if (ColunasCheck.isEmpty()) return;
    cxGridEntrada->gridModel()->setUnboundValues(ColunasCheck.first(), linhas, marcar);
    if (!marcar) {
        esqueceDesmarcados(linhas);
    } else if (!CodigosMarcados.isEmpty()) {
        const QString coluna = colunaChave();
        for (const QModelIndex& r : linhas) {
            const QString k = valorLinha(r.row(), coluna).toString().trimmed();
            if (!CodigosMarcados.contains(k)) CodigosMarcados << k;
        }
    }
}

void TForm_entrcad::esqueceDesmarcados(const QModelIndexList& linhas)
{
    if (CodigosMarcados.isEmpty()) return;
    const QString coluna = colunaChave();
    for (const QModelIndex& r : linhas) CodigosMarcados.removeAll(valorLinha(r.row(), coluna).toString().trimmed());
}

void TForm_entrcad::lembraMarcados()
{
    const QString coluna = colunaChave();
    for (const QModelIndex& r : registros(cxGridEntrada)) {
        if (!marcada(r.row())) continue;
        const QString k = valorLinha(r.row(), coluna).toString().trimmed();
        if (!k.isEmpty() && !CodigosMarcados.contains(k)) CodigosMarcados << k;
    }
}

void TForm_entrcad::sincronizaSelecao()
{
    // Marked rows are the selected rows.
    QItemSelectionModel* sel = cxGridEntrada->view()->selectionModel();
    GridModel* gm = cxGridEntrada->gridModel();
    QItemSelection selecao;
    bool algum = false;
    for (int r = 0; r < gm->rowCount(); ++r) {
        const QModelIndex i = gm->index(r, 0);
        const QModelIndex f = gm->sourceIndex(i);
        if (!f.isValid() || !marcada(f.row())) continue;
        selecao.select(i, gm->index(r, gm->columnCount() - 1));
        algum = true;
    }
    sel->select(selecao, QItemSelectionModel::ClearAndSelect);
    // Marks remembered from an earlier search count too.
    BitBtn1->setEnabled(algum || !CodigosMarcados.isEmpty());
}

void TForm_entrcad::MarcaCodigos(const QString& lista)
{
    const QStringList codigos = SeparaChaves(lista);
    const QString coluna = colunaChave();
    GridModel* gm = cxGridEntrada->gridModel();
    for (const QString& codigo : codigos) {
        for (const QModelIndex& r : registros(cxGridEntrada)) {
            if (valorLinha(r.row(), coluna).toString().trimmed() != codigo) continue;
            if (codigos.size() > 1 || RemarcaForcada)
                if (!ColunasCheck.isEmpty()) gm->setUnboundValue(r, ColunasCheck.first(), true);
            const QModelIndex shown = gm->indexOfSource(r);
            if (shown.isValid()) cxGridEntrada->setCurrent(shown);
            break;
        }
    }
    sincronizaSelecao();
    BitBtn1->setEnabled(true);
    RemarcaForcada = false;
}

void TForm_entrcad::InverteMarcacao(bool shift, bool ctrl)
{
    GridModel* gm = cxGridEntrada->gridModel();
    QModelIndexList alvo;
    if (shift) {
        for (const QModelIndex& i : cxGridEntrada->view()->selectionModel()->selectedRows()) {
            const QModelIndex f = gm->sourceIndex(i);
            if (f.isValid() && !alvo.contains(f)) alvo << f;
        }
    } else if (ctrl) {
        const QModelIndex f = gm->sourceIndex(cxGridEntrada->currentIndex());
        if (f.isValid()) alvo << f;
    }
    QModelIndexList marcar, desmarcar;
    for (const QModelIndex& f : std::as_const(alvo)) (marcada(f.row()) ? desmarcar : marcar) << f;
    if (!marcar.isEmpty()) marca(marcar, true);
    if (!desmarcar.isEmpty()) marca(desmarcar, false);
    sincronizaSelecao();
}

void TForm_entrcad::AtualizaMarcacao()
{
    const int linha = linhaAtual();
    if (linha >= 0 && !marcada(linha) && !CodigosMarcados.isEmpty())
        CodigosMarcados.removeAll(valorLinha(linha, colunaChave()).toString().trimmed());
    sincronizaSelecao();
}

void TForm_entrcad::ColCheckPropertiesEditValueChanged(const QModelIndex& celula)
{
    ColunaClicada = celula.column();
    const QModelIndex f = cxGridEntrada->gridModel()->sourceIndex(celula);
    if (f.isValid()) {
        // The row ticked or unticked becomes the current one.
        cxGridEntrada->setCurrent(cxGridEntrada->gridModel()->index(celula.row(), 0, celula.parent()));
        if (marcada(f.row()) && !CodigosMarcados.isEmpty()) marca({f}, true);
    }
    AtualizaMarcacao();
}

void TForm_entrcad::Sb_MarcaTodosClick()
{
    marca(registros(cxGridEntrada), true);
    sincronizaSelecao();
    BitBtn1->setEnabled(true);
}

void TForm_entrcad::Sb_DesmarcaTodosClick()
{
    marca(registros(cxGridEntrada), false);
    sincronizaSelecao();
    BitBtn1->setEnabled(false);
}

void TForm_entrcad::SB_Inverter_SelecaoClick()
{
    QModelIndexList marcar, desmarcar;
    for (const QModelIndex& r : registros(cxGridEntrada)) (marcada(r.row()) ? desmarcar : marcar) << r;
    if (!marcar.isEmpty()) marca(marcar, true);
    if (!desmarcar.isEmpty()) marca(desmarcar, false);
    sincronizaSelecao();
    BitBtn1->setEnabled(!marcar.isEmpty());
}

} // namespace lavrix::ui_common
