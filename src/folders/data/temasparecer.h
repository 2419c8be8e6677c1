#pragma once
// The themes of the opinions (Rirod_ParecerTemas, five levels from "Ramo" to
// "Tese Específica") as the folder search offers them.
#include "platform/db/database.h"
#include "platform/db/sqlcondition.h"

#include <QString>
#include <QStringList>

namespace lavrix::folders::dados {

// The themes of a level (alias A of Rirod_ParecerTemas) the picker offers:
// from the second level on, the children of the themes chosen on the level
// above and the level's themes without a parent; none when nothing is
// chosen above.
db::SqlCondition condicaoTemasDoNivel(int nivel, const QStringList& idsPais);

// The names of the chosen themes in the order of their ids; an id no longer
// stored is skipped.
QStringList nomesTemas(db::Database& db, const QStringList& ids);

} // namespace lavrix::folders::dados
