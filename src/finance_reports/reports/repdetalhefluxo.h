#pragma once
// repDetalhe: the payments behind a consolidated cash flow's cell, A4
// landscape, 6.35 mm margins, page N of M and the sum of Valor.
#include "finance_reports/record/baixadetalhefluxo.h"
#include "platform/report/bandedreport.h"

#include <memory>
#include <vector>

namespace lavrix::finance_reports {

std::unique_ptr<report::BandedReport> MontaRepDetalhe(const QString& titulo, const std::vector<BaixaDetalheFluxo>& linhas);

} // namespace lavrix::finance_reports
