#include "bankslips/registerbankslips.h"

#include "bankslips/rules/servicoboletosprograma.h"
#include "bankslips/services/ambienteemailboleto.h"
#include "core/serviceregistry.h"

#include <memory>

namespace lavrix::bankslips {

// The slip service the invoices, billing, expenses and payables ask; the
// slip screens and the bank files register here as they come.
void registerBankslips()
{
    core::installService<core::ServicoBoletos>(std::make_shared<ServicoBoletosPrograma>(&AmbienteEmailBoletoPrograma));
}

} // namespace lavrix::bankslips
