#pragma once
// The rule of a record's shares among fee contracts: shares that exist add
// up to the record's value, both rounded to two decimals by the retention
// rounding (the parameter TruncRetencoesImpostos).
#include "core/routines/numeros.h"
#include "platform/money/currency.h"

namespace lavrix::payables {

inline constexpr const char* MsgContratoNaoFecha = "A soma dos valores não fecha com o valor da CPR.";
inline constexpr const char* MsgApagarTodosContratos = "Deseja realmente apagar todos os rateios?";
inline constexpr const char* MsgErroApagarContratos = "Houve um erro ao apagar os dados.";
inline constexpr const char* MsgContratoDoCliente = "Informe um contrato do cliente.";

inline bool fechamentoContratoRecusado(Currency soma, Currency valor, int modoRetencao)
{
    return soma > Currency()
           && core::ArredondaImposto(2, soma, modoRetencao) != core::ArredondaImposto(2, valor, modoRetencao);
}

} // namespace lavrix::payables
