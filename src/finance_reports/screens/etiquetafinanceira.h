#pragma once
// "&B Etiqueta Financeira" (report kind 5 of the financial filter screen):
// "&Preview" hands the label screen the clients and suppliers of the
// matching payables and receivables, with only the "Normal" layout.
#include "finance_reports/reports/relatoriosfinanceiros.h"

namespace lavrix::finance_reports {

class TRel_EtiquetaFin : public RelatorioFinanceiro {
public:
    void preview(QWidget* tela, const FiltroFinanceiro& filtro) override;
};

} // namespace lavrix::finance_reports
