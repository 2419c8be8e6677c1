#pragma once
// The deadline roulette: shares a security group's deadlines (or folder
// lawyer changes) among its active lawyers in turn.
#include "platform/db/database.h"

#include <QDateTime>
#include <QString>

namespace lavrix::catalogues {

// The group's next lawyer: its members are its users that are active
// lawyers, by lawyer code; one member is always that one; otherwise the
// first member not among the group's last N - 1 picks (N members). The pick
// is recorded with the rule, the movement and the moment. Empty (and
// nothing recorded) when the group has no active member. Picks of one
// group are serialised inside the caller's transaction.
QString SorteiaRoleta(db::Database& db, int grupo, int workflow, int movimentacao, const QDateTime& agora);

} // namespace lavrix::catalogues
