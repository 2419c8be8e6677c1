#pragma once
// The firm of the service-order printouts, read from the installation
// profile, the settings row and, with UtilizaRodapeUnidade, the footer unit.
#include "expenses/reports/faturaos/faturaos.h"

namespace lavrix::expenses {

EmpresaFaturaOS LeEmpresaFaturaOS(const QString& unidadeRodape);

} // namespace lavrix::expenses
