#pragma once
// What the duplication of a payable/receivable writes: the numbers it
// takes from the settings row's counter and each copy with its lines.
#include "platform/db/database.h"

#include <QString>

namespace lavrix::payables {

// Takes `quantos` numbers at once from the counter of the record's kind
// (NotaF for receivables of document type "FAT", Numcpr otherwise) in one
// atomic update, and answers the counter's value before them.
qint64 ReservaNumerosDuplicacao(db::Database& db, const QString& tipo, const QString& tipodoc, qint64 quantos);

// The copy's own values; the other columns listed come from the source.
struct CopiaCPR {
    QString numdoc;
    QVariant dtAceite, dtVencim, dtProgr;
    QString historico;
    bool rateio = false;
};
// Inserts one copy of the source (its values as LeCPR read them) by the one
// writer, with its apportionment lines when asked, in one transaction;
// answers the copy's key. A copy starts unpaid, and a paid source gives a
// copy in status 2.
int InsereCopiaCPR(db::Database& db, const db::Params& fonte, const CopiaCPR& copia);

} // namespace lavrix::payables
