#pragma once
// The calculated values of a budget: the number of its items, its total
// after the discount (a percentage or an amount) and the discount itself.
#include "platform/money/currency.h"

#include <QList>

namespace lavrix::workshop {

inline constexpr int DescontoPercentual = 0;
inline constexpr int DescontoValor = 1;

struct TotaisOrcamento {
    int qtdItens = 0;          // calc_qtditem
    Currency valorTotal;       // calc_valortotal
    Currency valorDesconto;    // calc_valordesconto
};

// An item's total: quantity × unit value.
Currency TotalItem(Currency qtd, Currency valorUnit);

// From the item totals: the sum, less desconto % (tipo 0, only when above
// 0) or less the amount desconto (tipo 1).
TotaisOrcamento CalculaTotaisOrcamento(int qtdItens, Currency somaItens, int tipoDesconto, Currency desconto);

} // namespace lavrix::workshop
