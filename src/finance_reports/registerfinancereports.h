#pragma once

namespace lavrix::finance_reports {

// Registers the financial filter screen TRel_CPR.
void registerFinanceReports();

} // namespace lavrix::finance_reports
