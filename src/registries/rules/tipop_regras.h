#pragma once
// The rules of the process-type registry that reach beyond its own row: the
// deletion guards (contracts, then sector links), the deletion of sector
// links with their index values, and the uniqueness of an index value.
#include "platform/db/database.h"

#include <QList>
#include <QString>

namespace lavrix::registries {

// The warning that forbids deleting the type (empty when nothing holds it):
// first the contracts whose fee lines use the code, one per line, then the
// sector links (code " - " description), each ending with "Neste caso a
// exclusão não é permitida!".
QString VinculosImpedemExclusaoTipoP(db::Database& db, const QString& codigo, const QVariant& idTipo);

// Deletes the index values of the links and then the links, in one
// transaction; a failure leaves both as they were (DbError reaches the
// caller).
void ExcluiVinculosSetorTipoP(db::Database& db, const QList<int>& idsVinculo);

// Whether another index value (different TPI_id) of the same link already
// names the object-value field.
bool IndiceTipoPDuplicado(db::Database& db, const QVariant& idVinculo, const QVariant& objetoValor, const QVariant& tpiId);

} // namespace lavrix::registries
