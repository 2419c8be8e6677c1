#pragma once
// The folder as a new expense reads it: its lawsuit numbers, opposing
// party, first instance (division, court, city), account, client, sector
// and the city's id in the city list.
#include "expenses/rules/novodebite.h"
#include "platform/db/database.h"

#include <optional>

namespace lavrix::expenses {

// nullopt when the folder does not exist.
std::optional<PastaDebite> LePastaDebite(db::Database& db, const QString& pasta);

} // namespace lavrix::expenses
