#pragma once
// The values of an invoice that are computed whenever it is read, never
// stored, and the test of a cancelled invoice.
#include "platform/money/currency.h"

namespace lavrix::invoices {

struct TotaisNotaF {
    Currency valor;      // Valor: the items' gross value
    Currency retencoes;  // Retencoes
    Currency desconto;   // Desconto
    Currency valorIss, valorCsll, valorCofins, valorPis, valorIr;
};

// "Líquido": the gross value less retentions and discount (what a slip charges).
Currency ValorLiquido(const TotaisNotaF& t);
// The total of the taxes.
Currency ValorTributos(const TotaisNotaF& t);
// "A Recolher": the taxes less the retentions.
Currency ValorARecolher(const TotaisNotaF& t);

// Status 2 or 3, or RPS status 2 or 4.
bool NotaCancelada(int status, int rpsStatus);

} // namespace lavrix::invoices
