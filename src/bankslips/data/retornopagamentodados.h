#pragma once
// The statements of the supplier-payment return: the occurrence entries of
// a bank with the system's own ("SYS"), the payables a return names with
// their suppliers, and the history line of a confirmed scheduling. Every
// writer runs on the caller's connection.
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

namespace lavrix::bankslips {

struct OcorrenciaPagFor;

// The entries of the bank and of "SYS", by code.
QList<OcorrenciaPagFor> LeOcorrenciasRetorno(db::Database& db, const QString& banco);

// A payable named by a return line, as the list shows it.
struct CPRDoRetorno {
    int cprIdent = 0;
    QString tipoDoc, numDoc;
    QDate vencimento;
    QString codigoFornecedor, razaoFornecedor;
    Currency valor;
};
// The payables among the keys with their suppliers, by Cpr_ident.
QList<CPRDoRetorno> LeCPRsDoRetorno(db::Database& db, const QList<int>& chaves);

// The number of payment rows of a payable.
int NumeroBaixasCPR(db::Database& db, int cprIdent);

// Appends the line to the payable's history only while it is released
// (Status 2) and sent (mark 1); false when it is not.
bool RegistraAgendamentoCPR(db::Database& db, int cprIdent, const QString& linha);

// Writes the PagFor mark; with a line, only while Status is 2 and with the
// line appended. False when nothing was written.
bool GravaStatusEnvioCPR(db::Database& db, int cprIdent, int estado, const QString& linha = {});

} // namespace lavrix::bankslips
