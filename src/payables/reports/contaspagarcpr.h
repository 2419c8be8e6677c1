#pragma once
// "Contas a Pagar" of the payables/receivables screen ("C"): one payable
// in two copies on its page, each under the firm's name, the title and the
// print time, with the logo placed by the settings row and the header grown
// by AlturaBand, and the firm's footer line under each copy.
#include "core/routines/logorelatorio.h"
#include "payables/data/baixas.h"
#include "platform/report/bandedreport.h"

#include <QDateTime>
#include <memory>

namespace lavrix::payables {

std::unique_ptr<report::BandedReport> ContasPagarCPR(const LinhaReciboBaixa& linha, const report::FirmHeader& empresa,
                                                     const core::PosicaoLogo& logo, const QDateTime& impresso);

} // namespace lavrix::payables
