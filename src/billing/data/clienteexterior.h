#pragma once
// Whether a client is abroad (its Ing flag): false for an empty code or a
// client that does not exist.
#include "platform/db/database.h"

#include <QString>

namespace lavrix::billing {

bool ClienteExterior(db::Database& db, const QString& cliente);

} // namespace lavrix::billing
