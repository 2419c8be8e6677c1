#pragma once
// The program's values for a slip e-mail with what only the screens'
// library reaches: the slip PDF and the document subsystem's download.
#include "bankslips/rules/emailboleto.h"

namespace lavrix::bankslips {

AmbienteEmailBoleto AmbienteEmailBoletoPrograma();

} // namespace lavrix::bankslips
