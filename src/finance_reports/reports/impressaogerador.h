#pragma once
// The print of one page of the financial report generator: what its grid
// shows (the visible columns in their order, the records the filters let
// through), grouped by the grid's grouped columns with a subtotal of every
// summed column per group and a total at the end, on A4 with margins of
// 6.35 mm.
#include "platform/report/bandedreport.h"
#include "ui_common/grids/grid.h"

#include <memory>

namespace lavrix::finance_reports {

std::unique_ptr<report::BandedReport> ImpressaoGeradorFinanceiro(ui_common::Grid* grid, const QString& titulo);

} // namespace lavrix::finance_reports
