#include "bankslips/registerbankslips.h"

#include "bankslips/rules/servicoboletosprograma.h"
#include "bankslips/screens/tfrm_gerenciador_boleto_remessa.h"
#include "core/serviceregistry.h"
#include "ui_common/screenregistry.h"

#include <memory>

namespace lavrix::bankslips {

// The slip service the invoices, billing, expenses and payables ask; the
// slip screens and the bank files register here as they come.
void registerBankslips()
{
    core::installService<core::ServicoBoletos>(std::make_shared<ServicoBoletosPrograma>());
    // The remittance screen: the slip manager lists its slips or a past
    // remittance through ui_common::TelaRemessaBoleto, then shows it.
    ui_common::registerScreen(QStringLiteral("TFrm_Gerenciador_Boleto_Remessa"),
                              [](QWidget* pai, const ui_common::ScreenRequest&) -> QWidget* {
                                  return new TFrm_Gerenciador_Boleto_Remessa(pai);
                              });
}

} // namespace lavrix::bankslips
