#pragma once
// "Cancela&r NF" of the invoice register: the guards in order (the access
// code, a paid slip, a lot the city hall has not processed, an issued
// NFS-e, which is handed to the NFS-e cancellation), the question, and in
// one transaction the receivables freed, the invoice cancelled (Status 3),
// the open slips of every cancelled invoice cancelled through the slip
// service and the audit row.
#include "platform/db/database.h"

#include <QString>

namespace lavrix::invoices {

enum class ResultadoCancelamentoNotaF {
    Parou,      // a refusal, a No, or nothing to change
    ViaNFSe,    // an issued NFS-e the user wants cancelled: the register's NFS-e cancellation
    Cancelada,
};

ResultadoCancelamentoNotaF CancelaNotaF(db::Database& db, const QString& numero, const QString& usuario);

// CancelarNota: the receivables of the invoice lose their NumNf and the
// invoice takes Status 3, on the caller's connection; true when a row
// changed.
bool CancelarNota(db::Database& db, const QString& numero);
// CancelaBoletoNFCanceladas: every slip that is not cancelled (situacao
// other than 2) charging an invoice of Status 2 or 3 is cancelled through
// the slip service, on the caller's connection; nothing while none is
// installed. Answers how many the service cancelled.
int CancelaBoletoNFCanceladas(db::Database& db);

} // namespace lavrix::invoices
