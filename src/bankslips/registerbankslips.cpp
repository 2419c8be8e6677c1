#include "bankslips/registerbankslips.h"

#include "bankslips/reports/servicoboletosimpressao.h"
#include "bankslips/services/ambienteemailboleto.h"
#include "core/serviceregistry.h"

#include <memory>

namespace lavrix::bankslips {

// The slip service the invoices, billing, expenses and payables ask; the
// slip screens and the bank files register here as they come.
void registerBankslips()
{
    auto servico = std::make_shared<ServicoBoletosImpressao>();
    servico->setAmbienteEmail(&AmbienteEmailBoletoPrograma);
    core::installService<core::ServicoBoletos>(servico);
}

} // namespace lavrix::bankslips
