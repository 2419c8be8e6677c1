#pragma once
// The reports behind the financial filter screen, one per kind, installed
// by the issue that builds each (the listings, the labels, the generator).
// The screen hands each the filled filter state; a kind without a report
// answers that the function is not available.
#include "finance_reports/record/filtrofinanceiro.h"

#include <QWidget>
#include <memory>

namespace lavrix::finance_reports {

class RelatorioFinanceiro {
public:
    virtual ~RelatorioFinanceiro() = default;
    // "&Preview": builds, previews or exports from the state.
    virtual void preview(QWidget* tela, const FiltroFinanceiro& filtro) = 0;
    // "&Imprime": prints on the chosen printer (kinds 1 and 3).
    virtual void imprime(QWidget* tela, const FiltroFinanceiro& filtro) { (void)tela; (void)filtro; }
};

void instalaRelatorioFinanceiro(TipoRelatorioFin tipo, std::shared_ptr<RelatorioFinanceiro> relatorio);
// nullptr when the kind's report is not installed.
RelatorioFinanceiro* relatorioFinanceiro(TipoRelatorioFin tipo);

} // namespace lavrix::finance_reports
