#pragma once
// QRFLUXO: the daily cash flow's day table, Letter portrait, with the sums
// of "A Receber" and "A Pagar" per month (DataMes) and over the report.
#include "finance_reports/record/diafluxo.h"
#include "platform/report/bandedreport.h"

#include <memory>
#include <vector>

namespace lavrix::finance_reports {

// `moeda` is the current day row's currency: blank labels without one.
std::unique_ptr<report::BandedReport> MontaQrFluxo(const std::vector<DiaFluxo>& dias, const QString& moeda, bool frenteVerso);

} // namespace lavrix::finance_reports
