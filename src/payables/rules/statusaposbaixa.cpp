/*
 * Derives a record's status, settlement date and paid amount from the payments left, testing in
 * order for settled, released and partly paid.
 */
#include "payables/rules/statusaposbaixa.h"

namespace lavrix::payables {

StatusAposBaixa decideStatusAposBaixa(const BaixasRestantes& restantes, Currency valor,
                                      bool excluidaEraEstorno)
{
    const Currency saldo = restantes.somaBaixas - restantes.somaEstornos;
    StatusAposBaixa r;
    // With 150 paid, 50 reversed and a valor of 100, deleting another reversal settles the record
    // again.
    if (restantes.quantidadeBaixas >= 1 && excluidaEraEstorno && saldo >= valor) {
        r.status = 4;
        r.baixado = true;
        r.dtBaixa = restantes.ultimaBaixa;
    } else if (restantes.quantidadeBaixas == 0) {
        r.status = 2;
        r.zeraStatusPagfor = true;
    } else {
        r.status = 3;
        r.dtBaixa = restantes.ultimaBaixa;
    }
    r.valorPg = saldo >= Currency() ? saldo : Currency();
    return r;
}

} // namespace lavrix::payables
