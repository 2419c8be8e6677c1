#pragma once
// Who a security group stands for: its members whose user is an active
// lawyer (the user's CPFCGC is the lawyer's code), as the roulette and the
// group screen's checks count them.
#include "platform/db/database.h"

#include <QString>
#include <QStringList>

namespace lavrix::catalogues {

// The lawyer codes, ascending, without repeats; excetoUsuario leaves that
// member's user out.
QStringList AdvogadosAtivosDoGrupo(db::Database& db, int grupo, const QString& excetoUsuario = {});

// Whether a contract workflow names the group as recipient or owner
// (comRoleta: only rules that use the roulette).
bool GrupoEmWorkflow(db::Database& db, int grupo, bool comRoleta = false);

} // namespace lavrix::catalogues
