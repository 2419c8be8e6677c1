#pragma once
// The rules of the expenses' documents on the reimbursement invoicing
// screen: which stored files go to the printer, the name of the invoice a
// message carries, and the closing note of a print.
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace lavrix::expenses {

// A stored file the default queue prints as it is: PDF, an image or plain
// text, by the stored file's extension ("PDF", "JPG", "TXT"…; any case).
bool ImprimivelDeb(const QString& extensao);

// "FaturaDebite" + the moment as yyyymmddhhmmss + ".PDF".
QString NomeFaturaEmailDeb(const QDateTime& momento);
// The mask of the invoices a message carried before ("FaturaDebite*.PDF").
QString MascaraFaturaEmailDeb();

// One note for the end of a print: the documents of other kinds, and those
// the queue refused with its reason ("nome: motivo"); empty when neither.
QString AvisoImpressaoDocumentosDeb(const QStringList& naoImprimiveis, const QStringList& falhas);

} // namespace lavrix::expenses
