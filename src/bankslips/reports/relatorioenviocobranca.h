#pragma once
// The printout of the collection remittance's work table ("Imprime"): the
// agreement in the page header with the page and the print date, one line
// per title and the sum of the values with the number of rows at the end.
#include "bankslips/record/conveniocobranca.h"
#include "platform/report/bandedreport.h"

#include <QHash>
#include <QList>
#include <memory>

namespace lavrix::bankslips {

// The client names by code fill the "Cliente" column.
std::unique_ptr<report::BandedReport> RelatorioEnvioCobranca(const ConvenioCobranca& convenio,
                                                             const QList<TituloCobranca>& titulos,
                                                             const QHash<QString, QString>& nomes);

} // namespace lavrix::bankslips
