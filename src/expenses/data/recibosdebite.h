#pragma once
// The expense receipts' rows: the chosen expenses with their folder's
// reference ("-" without one) and the names a receipt prints (the client's
// corporate name, both lawyers, the type in both languages, the sector and
// the client account), by number. The numbers are bound.
#include "expenses/rules/impressaodebite.h"
#include "platform/db/database.h"

#include <QList>

namespace lavrix::expenses {

QList<LinhaReciboDebite> LeRecibosDebite(db::Database& db, const QList<int>& numeros);

} // namespace lavrix::expenses
