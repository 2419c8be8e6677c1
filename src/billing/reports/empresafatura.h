#pragma once
// The firm as the invoices print it, from the installation profile, the
// installation's invoice texts (section [Fatura] of Instalacao.ini: Email,
// Ramal, NotaCofins, Identidade1 to Identidade4, NotaRodape; empty when
// unset), the settings row and the unit of the invoice.
#include "billing/reports/layoutsfatura.h"

namespace lavrix::billing {

EmpresaFatura LeEmpresaFatura(const QString& unidade);

} // namespace lavrix::billing
