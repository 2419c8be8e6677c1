#pragma once
// What a user is told when a database cannot be opened: one Portuguese
// sentence chosen by the error's kind (server unreachable, database missing,
// login refused), never the engine's own text, which goes to the log.
#include "platform/db/connectiontarget.h"
#include "platform/db/dberror.h"

#include <QString>

namespace lavrix::db {

// The sentence for a failure of Database::open on that target.
QString connectionFailureText(const DbError& e, const ConnectionTarget& target);

} // namespace lavrix::db
