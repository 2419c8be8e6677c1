#pragma once
// The status of a payable/receivable after one of its payments was deleted,
// decided from the payments that remain (RecalculaStatusCPR works it out
// over the database and saves it).
#include "platform/money/currency.h"

#include <QDateTime>

namespace lavrix::payables {

// What remains of a record's payments, each converted into the record's
// currency.
struct BaixasRestantes {
    Currency somaBaixas;    // ordinary payments
    int quantidadeBaixas = 0;
    QDateTime ultimaBaixa;  // greatest payment date of the ordinary payments
    Currency somaEstornos;  // reversals
};

struct StatusAposBaixa {
    int status = 0;
    bool baixado = false;
    QDateTime dtBaixa;          // null: no settlement date
    Currency valorPg;
    bool zeraStatusPagfor = false;  // supplier-payment remittance back to 0
};

// Only deleting a reversal can settle the record again (status 4); with no
// ordinary payment left it is back to released (status 2); otherwise it is
// partly paid (status 3). The paid amount never goes below 0.
StatusAposBaixa decideStatusAposBaixa(const BaixasRestantes& restantes, Currency valor,
                                      bool excluidaEraEstorno);

} // namespace lavrix::payables
