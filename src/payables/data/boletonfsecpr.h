#pragma once
// The tab "Boleto e NFSe " of the payables/receivables screen: the slip and
// the service invoice linked to the current receivable, read-only.
#include "payables/rules/pesquisabaixas.h"

#include <QString>

namespace lavrix::payables {

// The slip of the id (a text that is not a number reads as 0: no slip), with
// its bank account's number and account, by situation then nosso número.
ConsultaBaixas ConsultaBoletoCPR(const QString& codigoBoleto);
// The invoices of the number whose value is above 0, by due date then NFS-e
// number; a null gateway link reads as an empty text.
ConsultaBaixas ConsultaNotaCPR(const QString& numeroNota);

// The names of a slip's situation (0 to 4) and of an invoice's status (0 to 4).
QString NomeSituacaoBoletoCPR(int situacao);
QString NomeStatusNotaCPR(int status);

} // namespace lavrix::payables
