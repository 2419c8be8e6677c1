#pragma once
// "Exibir valores convertidos para Real": the values of the listed records
// converted into reais after the search, through the currency conversion of
// the data module with one cache of rates per currency and date for the
// whole listing; the payments' converted sums come from one grouped query
// over the listed keys.
#include "payables/rules/valoresderivados.h"
#include "platform/db/database.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

namespace lavrix::payables {

// One listed record as the conversion needs it.
struct RegistroConversaoCPR {
    int id = 0;
    QString moeda;       // "R$" when empty
    QDate dtDigit;
    QDate dtBaixa;
    ValoresCPR valores;
};

struct ValoresReaisCPR {
    Currency valorOr;             // Valor_OrReal, at Dt_Digit
    Currency valorFatura;         // ValorFaturaReal, at Dt_baixa when settled, else today
    Currency valor;               // ValorReal and the rest at today
    Currency descontoComercial;
    Currency descontoFinanceiro;
    Currency descontoTotal;
    Currency totRetido;
    Currency valorAtualCalculado;
    Currency valoratu;
    Currency valorPg;             // Valor_PgReal: the payments, each at its own rate
    Currency valorJurosBaixa;     // ValorJurosBaixaReal: their interest
};

// The converted values by record key. A rate that does not exist converts
// to 0. The payments' sum is their effective sum: a reversal row subtracts.
QHash<int, ValoresReaisCPR> ConverteValoresCPR(db::Database& db, const QList<RegistroConversaoCPR>& registros,
                                               const QDate& hoje);

} // namespace lavrix::payables
