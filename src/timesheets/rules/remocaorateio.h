#pragma once
// Taking one time sheet out of the fixed-fee apportionment that used it:
// refused while the sheet's latest invoice stands; otherwise the history
// rows of that receivable and sheet are cancelled and the sheet returns to
// the chosen status without invoice or receivable, in one transaction, with
// its history line and audit row.
#include "platform/db/database.h"

#include <QDateTime>
#include <QString>

namespace lavrix::timesheets {

enum class RecusaRemocaoRateio {
    Nenhuma,
    SemStatus,   // "Favor selecionar o novo status da FT !"
    Faturada,    // "Esta CPR é referente a um faturamento, não é possível remover o rateio."
    SemRateio,   // the sheet has no receivable: nothing happens
};

// The checks before the question; novoStatus -1 when none is chosen.
RecusaRemocaoRateio verificaRemocaoRateio(db::Database& db, int numero, int cprIdentFixa, int novoStatus);

// The history line appended to the sheet.
QString linhaRemocaoRateio(const QString& numDoc, const QDateTime& agora, const QString& usuario);

// Removes the link; answers whether the sheet was updated (false when it
// was deleted meanwhile: no audit row then).
bool removeRateioFicha(db::Database& db, int numero, int cprIdentFixa, int novoStatus, const QString& usuario,
                       const QDateTime& agora);

} // namespace lavrix::timesheets
