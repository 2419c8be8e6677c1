#pragma once
// What the folder's guaranteed-minimum dialog reads: its settings row, the
// receivables that billed its months, the receivables the contract billing
// linked to it and the totals. The record sets' statements are here with
// their parameters (:pasta the folder id, :codigo the folder code).
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QString>

namespace lavrix::billing::dados {

// Rirod_FatMinimo_Pastas of :pasta (one row at most).
QString SqlConfiguracaoFatMinimoPasta();
// Every column of the receivable plus MesAnoFat, FatSaldo, ValorPasta and
// ValorOrPasta of the folder's months not cancelled (:pasta).
QString SqlReceitasFatMinimoPasta();
// The receivables linked to the folder by the contract billing (:codigo),
// with the client's and sector's names, the entry type and the status caption.
QString SqlReceitasProcessosPasta();

// How many links the folder has in Rirod_FatProc_Assoc.
int VinculosProcessosPasta(db::Database& db, const QString& codigoPasta);

// Months and amounts billed: the months not cancelled plus the months
// billed on entry; ValorOr of those months plus the amount billed on entry.
struct TotaisFatMinimoPasta {
    int meses = 0;
    Currency valor;
};
TotaisFatMinimoPasta LeTotaisFatMinimoPasta(db::Database& db, int idPasta);

} // namespace lavrix::billing::dados
