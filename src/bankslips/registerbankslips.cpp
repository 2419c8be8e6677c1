#include "bankslips/registerbankslips.h"

#include "bankslips/rules/servicoboletosprograma.h"
#include "bankslips/screens/tfrm_gerenciador_boleto_retorno.h"
#include "core/serviceregistry.h"
#include "ui_common/screenregistry.h"

#include <memory>

namespace lavrix::bankslips {

// The slip service the invoices, billing, expenses and payables ask; the
// slip screens and the bank files register here as they come.
void registerBankslips()
{
    core::installService<core::ServicoBoletos>(std::make_shared<ServicoBoletosPrograma>());
    // The return-file screen, opened by the slip manager (TelaRetornoBoleto).
    ui_common::registerScreen(QStringLiteral("TFrm_Gerenciador_Boleto_Retorno"),
                              [](QWidget* parent, const ui_common::ScreenRequest&) -> QWidget* {
                                  return new TFrm_Gerenciador_Boleto_Retorno(parent);
                              });
}

} // namespace lavrix::bankslips
