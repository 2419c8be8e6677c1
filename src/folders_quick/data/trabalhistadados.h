#pragma once
// The statements of the folder's labour record (Rirod_Trabalhista).
#include "platform/db/database.h"

#include <QString>

namespace lavrix::folders_quick {

// The id of the folder's latest labour record; 0 when it has none.
int UltimoTrabalhistaDaPasta(db::Database& db, const QString& pasta);

} // namespace lavrix::folders_quick
