#pragma once
// The decisions of "A&pagar Bx." and of the batch buttons of the
// payables/receivables screen: the statuses a selection must hold
// (SelecaoComStatus), a reversal that may not be deleted and whether a
// payment is the record's to delete.
#include "payables/data/exclusaobaixacpr.h"
#include "platform/money/currency.h"

#include <QList>
#include <QString>
#include <optional>

namespace lavrix::payables {

// One selected row of the listing.
struct LinhaSelecaoCPR {
    int status = 0;
    Currency valorPg;  // 0: the record has no payment
};
// Every selected row without a payment holds one of the statuses.
bool SelecaoComStatus(const QList<LinhaSelecaoCPR>& linhas, const QList<int>& status);

// A reversal of a settled record (status 4) is not deleted: the warning,
// naming the payment by its key and the record by its number.
std::optional<QString> RecusaEstornoBaixa(const CPRExclusaoBaixa& cpr, const BaixaExclusao& baixa);
// The record's own payment, or a transfer ("TRANSF") whose account,
// original document type and number are the record's client, document
// type and number.
bool BaixaPertenceCPR(const CPRExclusaoBaixa& cpr, const BaixaExclusao& baixa);

} // namespace lavrix::payables
