#pragma once
// A client's language flag (Ing), the one reader of it: an English client
// is billed abroad (English layouts, the abroad tax rates).
#include "platform/db/database.h"

#include <QString>
#include <optional>

namespace lavrix::core {

// The flag as stored; none when the client does not exist.
std::optional<bool> ClienteIngles(db::Database& db, const QString& cliente);
// Whether a client is abroad: false for an empty code or an unknown client.
bool ClienteExterior(db::Database& db, const QString& cliente);

} // namespace lavrix::core
