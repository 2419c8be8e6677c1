#pragma once
// The fee receipt of a time-sheet invoice: fees, discount, retentions, the
// total to pay and the amount in words, the payer and the firm's signature.
#include "billing/reports/layoutfaturaficha.h"

namespace lavrix::billing::timesheet {

// "Total a pagar" of the receipt: the gross rounded by the tax rule, less
// the discount and the retentions.
Currency TotalReciboFatura(const FaturaFichaImpressa& f);

std::unique_ptr<report::BandedReport> QuickRep1(const FaturaFichaImpressa& f);

} // namespace lavrix::billing::timesheet
