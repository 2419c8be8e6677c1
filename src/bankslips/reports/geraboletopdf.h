#pragma once
// Stored slips into one PDF: the account's layout, each title's own
// beneficiary and marks, and the Interleaved 2 of 5 barcode.
#include "bankslips/rules/emissaoboleto.h"
#include "bankslips/rules/resultado.h"
#include "platform/db/database.h"

#include <QList>
#include <QString>

namespace lavrix::bankslips {

// The slips' PDF under the user's slip folder. With retornaNome the path
// comes back and the file is not opened; without it the file is opened with
// the system's viewer (the path comes back too). A PDF that could not be
// made comes back as the text the caller shows.
Resultado<QString> GeraBoletoPDF(db::Database& db, const ConfiguracaoBoleto& config, const QList<int>& ids,
                                 bool retornaNome);

} // namespace lavrix::bankslips
