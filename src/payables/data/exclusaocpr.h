#pragma once
// The deletion of a payable/receivable from its screen: the links that
// forbid it, and the deletion itself with its payments, commissions, the
// time-sheet apportionment history and the billing central's marks, in one
// transaction; and the note added to a locked record.
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDateTime>
#include <QString>

namespace lavrix::payables {

inline constexpr const char* MsgExclusaoFaturaVinculada =
    "Esta fatura está vinculada a uma ficha tempo, debite ou processo, portanto, não pode ser excluída.";
inline constexpr const char* MsgExclusaoFichaRateada =
    "Esta fatura está vinculada a uma ficha tempo com rateio.\rPara realizar a exclusão desta fatura, desvincule o "
    "rateio.";

// The refusal of the links: an active invoice of time sheets, expenses or
// folders, or time sheets apportioned into the record; empty when none.
QString RecusaVinculosExclusaoCPR(db::Database& db, int cprIdent);

struct ExclusaoCPR {
    int ident = 0;
    QString tipodoc, numdoc, cliente, tipo, tipolan;
    Currency valor;
    bool modoCentral = false;   // the billing central's marks of the number go back
    QString usuario;
    QDateTime agora;
};

// Deletes the record's payments (those of its key, each with its audit row
// "Tbaixa" "Apagar"), passes the deletion to its commissions, marks its
// open time-sheet apportionment history cancelled, clears the central's
// marks in its mode, deletes the record and writes "TCpr" "Apagar": all or
// nothing. The caller has asked and refused what comes before.
void ApagaCPR(db::Database& db, const ExclusaoCPR& e);

// Adds a note to the record at once (the note of a record whose memo is
// locked): the history line appended, the text as the observation when it
// was empty, else on a line of its own after it.
void AcrescentaNotaCPR(db::Database& db, int cprIdent, const QString& linhaHistorico, const QString& texto);

} // namespace lavrix::payables
