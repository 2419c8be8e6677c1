#pragma once
// The per-city NFS-e print (installations that do not issue per business
// unit): every listed unit's invoices with its city's layout, all in one
// PDF, units in their order.
#include "invoices/reports/layoutnfse.h"
#include "platform/db/database.h"
#include "platform/report/compositereport.h"
#include "shell/main/instalacao.h"

#include <QStringList>

#include <memory>

namespace lavrix::invoices {

// The pages of every unit whose first invoice is of Belo Horizonte or Nova
// Lima; a unit of another city prints nothing. Empty when none prints.
std::unique_ptr<report::CompositeReport> MontaNFSeCidades(db::Database& db, const QStringList& notas, bool enderecoCobranca,
                                                          const OpcoesLayoutNFSe& opcoes,
                                                          const shell::PerfilInstalacao& firma);

// Writes the PDF: to the file when it is not blank and its folder exists,
// else with the default name, opened. A failure: "Erro ao imprimir NFSe."
// and its reason. Answers the PDF written, if any.
QString ImprimeNFSeCidades(db::Database& db, const QStringList& notas, bool enderecoCobranca, const QString& arquivoPdf);

} // namespace lavrix::invoices
