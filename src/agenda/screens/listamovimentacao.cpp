/*
 * Refills a combo box from the movement list of one kind, 0 to 4, with its signals blocked until
 * the selection is set.
 */
#include "agenda/screens/listamovimentacao.h"

#include <QComboBox>

namespace lavrix::agenda {

void PreencheListaMovimentacao(QComboBox* combo, TTMovimentacoes& movimentacao, int tipo)
{
    // Outside 0 to 4 the combo keeps its rows.
    if (tipo < 0 || tipo > 4) return;
    combo->blockSignals(true);
    combo->clear();
    combo->setPlaceholderText(QStringLiteral("Carregando...."));
    const TTMovimentacoes::Lista lista = movimentacao.GetList(tipo);
    combo->addItems(lista.itens);
    combo->setPlaceholderText(QString());
    combo->setCurrentIndex(lista.selecao);
    combo->blockSignals(false);
}

} // namespace lavrix::agenda
