#pragma once
// The statements of the folder's opinions: the links of an opinion to its
// spheres (Rirod_ParecerEsferasAssoc).
#include "platform/db/database.h"

#include <QList>

namespace lavrix::folders {

// Links the opinion to each sphere (in the caller's transaction).
void LigaEsferasParecer(db::Database& db, qlonglong parecer, const QList<qlonglong>& esferas);
// Drops every sphere link of the opinion.
void ApagaEsferasParecer(db::Database& db, qlonglong parecer);

} // namespace lavrix::folders
