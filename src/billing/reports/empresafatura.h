#pragma once
// The firm as the invoices print it, from the installation profile, the
// installation's invoice texts (section [Fatura] of Instalacao.ini: Email,
// Ramal, NotaCofins, Identidade1 to Identidade4, NotaRodape, the report
// credit lines CreditoRelatorio1 and 2; empty when unset), the settings row
// and the unit of the invoice.
#include "billing/reports/layoutsfatura.h"

namespace lavrix::billing {

EmpresaFatura LeEmpresaFatura(const QString& unidade);

// The two signature lines (a responsible lawyer's name, bar registration and
// taxpayer number each) that end the fee texts of installations that sign
// their invoices: LinhaAssinatura1 and LinhaAssinatura2 of section [Fatura]
// of Instalacao.ini; always two items, empty when unset.
QStringList LeLinhasAssinaturaFatura();

} // namespace lavrix::billing
