#pragma once
// The keys of a movement just recorded that its contract workflows need:
// its folder with the folder's client, account and sector, its code and its
// description.
#include "core/services/regrascontrato.h"
#include "platform/db/database.h"

#include <optional>

namespace lavrix::catalogues::dados {

// Empty when the movement or its folder is not found.
std::optional<core::MovimentacaoWorkflow> movimentacaoWorkflow(db::Database& db, int ident);

} // namespace lavrix::catalogues::dados
