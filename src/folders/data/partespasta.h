#pragma once
// The party lookups the folder record's save check and the folder screen
// share: the registry row of a coded other party and the client's name.
#include "platform/db/database.h"

#include <QHash>
#include <QString>
#include <QVariant>
#include <optional>

namespace lavrix::folders {

// The registry row (Rirod_Outra_Parte) of a party code, its columns by
// lower-case name; nullopt when the code is blank, unknown or the registry
// is not in the database.
std::optional<QHash<QString, QVariant>> BuscaOutraParteCadastrada(db::Database& db, const QString& codigo);

// The client's name (Nome); empty when none.
QString BuscaNomeCliente(const QString& cliente);

} // namespace lavrix::folders
