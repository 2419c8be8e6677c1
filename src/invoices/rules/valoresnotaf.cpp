/*
 * Derives an invoice's totals and its cancelled test from the values passed in. With valor 1000,
 * retencoes 50, desconto 100 and taxes of 130, ValorLiquido gives 850 and ValorARecolher 80.
 */
#include "invoices/rules/valoresnotaf.h"

namespace lavrix::invoices {

Currency ValorLiquido(const TotaisNotaF& t)
{
    return t.valor - t.retencoes - t.desconto;
}

Currency ValorTributos(const TotaisNotaF& t)
{
    return t.valorIss + t.valorCsll + t.valorCofins + t.valorPis + t.valorIr;
}

Currency ValorARecolher(const TotaisNotaF& t)
{
    // Not held at zero: retentions above the taxes give a negative amount.
    return ValorTributos(t) - t.retencoes;
}

bool NotaCancelada(int status, int rpsStatus)
{
    return status == 2 || status == 3 || rpsStatus == 2 || rpsStatus == 4;
}

} // namespace lavrix::invoices
