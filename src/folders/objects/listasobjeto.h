#pragma once
// What the object and movement pickers offer, read from the legal
// catalogues (group codes, ending in ".", are never offered). nullopt means
// the picker's whole list.
#include "platform/db/database.h"

#include <QStringList>
#include <QVariant>
#include <optional>

namespace lavrix::folders {

// ListaDecisaoObjeto: the decisions linked to the object, nullopt when the
// object has no decision links (or none is given).
std::optional<QStringList> ListaDecisaoObjeto(db::Database db, const QString& objeto);
// The object types linked to the object plus the types linked to no object.
QStringList TiposDoObjeto(db::Database db, const QString& objeto);
// The courts of the folder's lawsuits; nullopt when it has none.
std::optional<QStringList> TribunaisDaPasta(db::Database db, const QString& pasta);
// ListaDecisaoVinculo: the decisions the movement code allows, nullopt when
// it has none (or no code is given): the movement tab's picker then lists
// every decision.
std::optional<QStringList> ListaDecisaoVinculo(db::Database db, const QString& codMov);

} // namespace lavrix::folders
