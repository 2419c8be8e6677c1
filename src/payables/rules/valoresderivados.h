#pragma once
// The values derived from a payable/receivable row, once as a C++ function
// (screens, reports) and once as SQL expressions (the searches), with the
// same definitions.
#include "platform/money/currency.h"

#include <QString>
#include <QStringList>

namespace lavrix::payables {

// The stored values the derived ones are computed from.
struct ValoresCPR {
    int status = 0;
    Currency valor;      // released value
    Currency valorPg;    // paid so far
    Currency valorOr;    // gross value
    Currency desconto;   // commercial discount, percent of the gross value
    Currency irrf, csll, cofins, pis, iss, inss;
};

struct ValoresDerivados {
    Currency totRetido;            // Tot_Retido
    Currency valorFatura;          // ValorFatura
    Currency descontoComercial;    // DescontoComercial
    Currency descontoFinanceiro;   // DescontoFinanceiro: settled short
    Currency descontoTotal;        // DescontoTotal
    Currency valorAtualCalculado;  // ValorAtualCalculado: open value
    Currency valorJurosBaixa;      // ValorJurosBaixa: settled over
    Currency valoratu;             // Valoratu: open value, never below 0
};

ValoresDerivados calculaValoresDerivados(const ValoresCPR& v);

// "expression AS name" for each derived value, over the columns of
// Rirod_ContaPR under the given alias (empty: none).
QStringList expressoesValoresDerivados(const QString& alias = {});

} // namespace lavrix::payables
