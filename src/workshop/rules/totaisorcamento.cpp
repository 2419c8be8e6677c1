/*
 * Computes a budget's totals from plain values, without reading the database.
 */
#include "workshop/rules/totaisorcamento.h"

namespace lavrix::workshop {

Currency TotalItem(Currency qtd, Currency valorUnit) { return qtd * valorUnit; }

TotaisOrcamento CalculaTotaisOrcamento(int qtdItens, Currency somaItens, int tipoDesconto, Currency desconto)
{
    TotaisOrcamento t;
    t.qtdItens = qtdItens;
    t.valorTotal = somaItens;
    // A sum of 200.00 with a percentage of 10 gives a discount of 20.00 and a total of 180.00.
    // Zero, a negative percentage or an unknown type leaves the total equal to the sum.
    if (tipoDesconto == DescontoPercentual && desconto > Currency()) {
        t.valorDesconto = somaItens * desconto / 100;
        t.valorTotal = somaItens - t.valorDesconto;
    } else if (tipoDesconto == DescontoValor) {
        t.valorDesconto = desconto;
        t.valorTotal = somaItens - desconto;
    }
    return t;
}

} // namespace lavrix::workshop
