#pragma once
// The court acronym register (Rirod_PluvoConfigTrib), read with the court's
// description and the city's name and written as a whole.
#include "monitoring/record/configuracaopluvo.h"
#include "platform/db/database.h"

#include <QList>

namespace lavrix::monitoring {

// The stored lines whose court still exists (a vanished court's row is left
// out, so the next save drops it), in stored order.
QList<LinhaSiglaTribunal> ListaSiglasTribunal(db::Database& db);
// Replaces every row by the lines, in their order, in one transaction.
void GravaSiglasTribunal(db::Database& db, const QList<LinhaSiglaTribunal>& linhas);

} // namespace lavrix::monitoring
