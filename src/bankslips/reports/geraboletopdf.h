#pragma once
// Stored slips into one PDF: the account's layout, each title's own
// beneficiary and marks, and the Interleaved 2 of 5 barcode.
#include "bankslips/rules/emissaoboleto.h"
#include "bankslips/rules/impressaoboleto.h"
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

// The folder the account's slip PDFs go to (made when missing): the
// folder of its settings' PDF, else the user's slip folder.
QString PastaPdfBoletos(const ConfiguracaoBoleto& config);

// The slips drawn in the account's layout and written as that PDF file.
Resultado<QString> GravaFichasPDF(const ConfiguracaoBoleto& config, const QList<FichaBoleto>& fichas, const QString& caminho);

// The account's test slip (its settings made with the test flag) drawn as
// the slips are; the path as GeraBoletoPDF gives it.
Resultado<QString> GeraBoletoTestePDF(const ConfiguracaoBoleto& config, bool retornaNome);

// Shows a refusal of the two: an error box for a PDF that could not be
// made ("Erro ao gerar o PDF."), a warning for the rest.
void AvisaFalhaBoletoPDF(const QString& erro);

} // namespace lavrix::bankslips
