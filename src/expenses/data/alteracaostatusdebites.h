#pragma once
// The write of a status change of several expenses: one statement over the
// bound numbers and one audit row per expense, all in one transaction.
#include "platform/db/database.h"

#include <QList>
#include <QString>

namespace lavrix::expenses {

struct DebiteAlteracaoStatus {
    int numero = 0;
    QString statusAnterior; // the caption the dialog listed
};

// Status := codigo for every listed expense; the audit rows "TDebite"
// "AlterarStatus" (number, previous caption, "->" + new caption, 0). An
// error leaves nothing written and reaches the caller.
void GravaAlteracaoStatusDebites(db::Database& db, const QList<DebiteAlteracaoStatus>& debites, int codigo,
                                 const QString& novaLegenda, const QString& usuario);

} // namespace lavrix::expenses
