#pragma once
// The bulk revision mark of the expense registry's listing.
#include "platform/db/database.h"

#include <QList>
#include <QString>

namespace lavrix::expenses {

// Marks revised the expenses of the list not yet revised, appending the
// line to their history (whole, nothing cut); answers how many it marked.
int MarcaDebitesRevisados(db::Database& db, const QList<int>& numeros, const QString& linhaHistorico);

} // namespace lavrix::expenses
