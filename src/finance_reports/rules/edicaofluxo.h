#pragma once
// The user's edits of the day table: the manual adjustments of "Pagar" and
// "Receber" (SpeedButton1 adds, SpeedButton2 subtracts) and the save of a
// day row by its Id, with the Dravik and Dorsal merge of a second row of a
// date into the first.
#include "finance_reports/record/diafluxo.h"
#include "platform/db/database.h"

namespace lavrix::finance_reports {

enum class LadoFluxo { Pagar, Receber };

// Adds (or, with subtrai, takes off) the amount on the column and on its
// manual column (ModPag / ModRec).
void AjustaDiaFluxo(DiaFluxo& d, LadoFluxo lado, Currency valor, bool subtrai);

// How a save ended.
struct GravacaoDiaFluxo {
    bool somado = false; // merged into the stored row of the same date
    qint64 id = 0;       // the row written
    QString mensagem;    // to show before the merge
};

// Saves a day row: a stored one by its Id; a new one inserted, or, when
// somaMesmaData (Dravik, Dorsal) and a row of that date exists, its Pagar
// and Receber (four decimals) added to that row and its OBS appended.
GravacaoDiaFluxo GravaDiaFluxo(db::Database& db, DiaFluxo& d, bool somaMesmaData);

// Whether an installation merges a second row of a date.
bool somaMesmaDataFluxo(const QString& instalacao);

} // namespace lavrix::finance_reports
