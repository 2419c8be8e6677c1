#pragma once
// The print actions of the service-order billing screen: the footer unit
// asked for as the action says (the unit picker, its refusal message), the
// layout chosen and shown through the report runner with its title.
#include "expenses/reports/faturaos/faturaos.h"
#include "expenses/rules/impressaofaturaos.h"

namespace lavrix::expenses {

// What the screen holds between its search, preview and generation.
struct DadosImpressaoOS {
    std::vector<OrdemFaturaOS> ordens;     // the listed orders
    std::vector<PagavelFaturaOS> pagaveis; // the invoice's payables (none after a preview)
    ValoresFaturaOS valores;
    OpcoesFaturaOS opcoes;
    bool agrupadaPorPasta = false;         // "Fatura agrupada por pasta"
};

// Runs the action; unidadeRodape is the footer unit of the last invoice
// print, set again by an action that asks for it. False when the print was
// stopped (no unit chosen) or there was nothing to print.
bool ImprimeFaturaOS(AcaoImpressaoOS acao, const DadosImpressaoOS& d, QString& unidadeRodape);

} // namespace lavrix::expenses
