#pragma once
// The value fields of a payable/receivable as the user types them: the
// consistency check the save runs (ConfereValores), the rules that derive
// the gross value, the commercial discount, the invoice value and the
// released value from one another when a field is left, and the released
// value the three retention buttons start from.
#include "platform/money/currency.h"

#include <QString>
#include <optional>

namespace lavrix::payables {

// The value fields of the current record, stored and derived.
struct CamposValorCPR {
    Currency valorOr;              // Valor_Or, "Valor Bruto"
    Currency desconto;             // Desconto, percent of the gross value
    Currency descontoComercial;    // DescontoComercial
    Currency valorFatura;          // ValorFatura
    Currency valor;                // Valor, "Valor Liberado"
    Currency descontoFinanceiro;   // DescontoFinanceiro
    Currency descontoTotal;        // DescontoTotal
    Currency valorPg;              // Valor_pg
    Currency valorJurosBaixa;      // ValorJurosBaixa
    Currency valorAtualCalculado;  // ValorAtualCalculado
    Currency totRetido;            // Tot_Retido
    int status = 0;
};

// ConfereValores: the message of the first of its five checks that fails
// (every amount rounded to two decimals by ArredondaImposto in the
// retention rounding mode), nullopt when all pass or while a settlement
// dialog holds the record (emBaixa).
std::optional<QString> ConfereValores(const CamposValorCPR& v, int modoArredondamento, bool emBaixa);

// The field the user left.
enum class CampoValorCPR { ValorLiberado, ValorFatura, DescontoComercial, ValorBruto, PercentualDesconto };

struct SaidaValorCPR {
    CamposValorCPR campos;        // the fields after the rule
    bool zeraRetencoes = false;   // Zera_retencao runs (and marks the zeroing)
    bool esqueceValorInicio = false; // the save recomputes the retentions
    QString recusa;               // the information shown; the rule changed nothing
};

// The exit of a value field, with its value at entry: nothing unless it
// changed; with MostraDesconto off only the released value's first step
// (a value the field held, changed, zeroes the retentions and has the save
// compute them). A gross value of 0 gives a percent of 0; a percent of 100
// or more derives no gross value.
SaidaValorCPR SaidaCampoValorCPR(CampoValorCPR campo, const CamposValorCPR& atual, Currency valorNaEntrada,
                                 bool inserindo, bool mostraDesconto);

// ValorAtualCalculado = Valor - DescontoFinanceiro - Valor_pg + ValorJurosBaixa.
Currency ValorAtualCalculadoCPR(const CamposValorCPR& v);

// Desconto = DescontoComercial x 100 / base, rounded to four decimals as
// the save stores it; 0 for a base of 0.
Currency PercentualDescontoCPR(Currency descontoComercial, Currency base);

} // namespace lavrix::payables
