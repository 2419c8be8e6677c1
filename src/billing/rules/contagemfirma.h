#pragma once
// The kinds a firm's worksheet of the month bills by counting folders (1
// active folders, 4 conditions, 5 bands of processes, 6 accumulative bands
// by sector), computed from one count of the folders and the active
// contracts read once, instead of a join of every folder with its contracts
// per kind. Only for the worksheet kept in memory without filters, accounts
// or per-folder lines; a kind with what only its statement can tell (place
// limits, exceptions, conditions limited to a sector or an action, two
// accumulative bands of a contract starting alike) runs its statement.
#include "billing/record/linhaplanilha.h"
#include "billing/rules/tiposfaturamento.h"

#include <QList>
#include <optional>

namespace lavrix::billing {

// The kind's lines in the order its statement gives them on the embedded
// engine (its groups' order; the server's was arbitrary), or nullopt when
// the kind must run its statement.
std::optional<QList<LinhaPlanilha>> LinhasDaContagem(ContextoTipos& ctx, int tipoFat);

} // namespace lavrix::billing
