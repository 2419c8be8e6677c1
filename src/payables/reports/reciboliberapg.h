#pragma once
// "Recibo": the receipt of one settlement (A4, previewed), under the firm's
// name with the logo placed by the settings row, the justified text of the
// payment and the signature line.
#include "core/routines/logorelatorio.h"
#include "payables/rules/liberapg.h"
#include "platform/report/bandedreport.h"

#include <memory>

namespace lavrix::payables {

// The receipt's page over a composed text: the heading, the justified
// body, the centred date line (none when empty), the signature line and
// the signer.
std::unique_ptr<report::BandedReport> ReciboComposto(const QString& corpo, const QString& assinante, const QString& linhaData,
                                                     const report::FirmHeader& empresa, const core::PosicaoLogo& logo);

std::unique_ptr<report::BandedReport> ReciboLiberapg(const DadosReciboLiberapg& dados, const report::FirmHeader& empresa,
                                                     const core::PosicaoLogo& logo);

} // namespace lavrix::payables
