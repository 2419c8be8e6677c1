/*
 * Builds the movement grid over a record set and, on request, installs a delegate that writes in
 * red the rows whose MCliente is not set. The painter looks up each cell's record through the
 * grid's model and reads the flag from the record set itself, so hiding the MCliente column does
 * not affect it. Grid and painter keep referring to the record set, which must outlive them.
 */
#include "folders/movements/grademovimentacao.h"

#include "platform/dataset/recordset.h"
#include "platform/text/texthelpers.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridlayout.h"

namespace lavrix::folders {

using ::lavrix::text::s;

namespace {
// Null counts as not marked, like 0, so a row whose MCliente was never filled is painted red too.
bool marcadoPintorMovimentacao(const QVariant& v) { return v.isValid() && !v.isNull() && v.toInt() != 0; }
} // namespace

PintorMovimentacao::PintorMovimentacao(ui_common::Grid* grade, db::RecordSet* mov)
    : GridCellPainter(grade), m_grade(grade), m_mov(mov)
{
}

void PintorMovimentacao::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // Sorting or grouping can make the visible row differ from the record's, so the flag is read
    // at the source row. Cells with no record behind them, and marked rows, keep the shared
    // painting.
    const QModelIndex fonte = m_grade->gridModel()->sourceIndex(index);
    if (!fonte.isValid() || fonte.row() >= m_mov->recordCount() || marcadoPintorMovimentacao(m_mov->valueAt(fonte.row(), s("MCliente"))))
        return GridCellPainter::paint(painter, option, index);
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    const QModelIndex atual = m_grade->currentIndex();
    // The whole row of the current cell counts as focused, whatever the column. The parent is
    // compared too, since row numbers repeat under different parents.
    const bool focada = atual.isValid() && atual.row() == index.row() && atual.parent() == index.parent();
    const bool selecionada = (option.state & QStyle::State_Selected) && !focada;
    const auto cores = ui_common::PintaCelulaGrid(m_grade->dataSetState(), index.row(), focada, selecionada);
    // With no special colours the standard delegate draws the cell. Red goes into both palette
    // roles because selected text uses HighlightedText and other text uses Text.
    if (!cores) {
        opt.palette.setColor(QPalette::Text, Qt::red);
        opt.palette.setColor(QPalette::HighlightedText, Qt::red);
        QStyledItemDelegate::paint(painter, opt, index);
        return;
    }
    ui_common::PintaItem(painter, opt, cores->brush, Qt::red, false);
}

ui_common::Grid* MontaGradeMovimentacao(QWidget* pai, db::RecordSet& mov, bool vermelhoNaoCliente)
{
    auto* grade = new ui_common::Grid(pai);
    grade->setObjectName(s("cxGridMovimentacaoDBTableView"));
    grade->setMultiSelect(true);
    ui_common::bindGrid(grade, &mov,
                        {{s("Ident"), s("Número"), 60},
                         {s("Data"), s("Data"), 80},
                         {s("NomeAdvogado"), s("Advogado"), 140},
                         {s("MovimentacaoOriginal"), s("Movimentação"), 180},
                         {s("Valor"), s("Valor"), 90},
                         {s("Descricao"), s("Descrição"), 260},
                         {s("Ficha"), s("..."), 50},
                         {s("Vigilo"), s("Vigilo"), 50},
                         {s("MCliente"), s("MCliente"), 40},
                         {s("Obs_expl"), s("Obs Expl"), 120},
                         {s("ValorMovCorrigido"), s("Valor Corrigido"), 100},
                         {s("Debite_Mov"), s("Debite"), 60}});
    for (const char* oculto : {"MCliente", "Obs_expl"}) {
        const int c = grade->columnByField(QString::fromLatin1(oculto));
        // Looked up by field name, so the order of the columns above can change; a negative answer
        // means there is no such column.
        if (c >= 0) grade->setColumnVisible(c, false);
    }
    grade->setStateProvider([&mov] { return mov.state(); });
    // The view does not take ownership of its delegate, so the painter is given the grid as it is
    // built. Without the flag the view keeps the delegate it already had.
    if (vermelhoNaoCliente) grade->view()->setItemDelegate(new PintorMovimentacao(grade, &mov));
    return grade;
}

} // namespace lavrix::folders
