#pragma once
// Named parameters kept sealed with crypto::seal (the passwords and the
// secret phrase of the municipal service-invoice emission, the publication
// provider's AASP keys, the document web service's account and marker): editors never show them and store what is typed
// sealed; an empty entry keeps the stored value (sealing one an earlier
// build stored in clear). Their readers use LeParametroSegredo.
#include "platform/db/database.h"

#include <QString>

namespace lavrix::core {

bool ParametroSegredo(const QString& sigla);
// The opened value of a sealed parameter, read from the table (not the
// cache): the first row of the name in CodParametro order, empty when there
// is none. A value stored before sealing comes back as it is; one sealed
// under another key throws crypto::SecretError.
QString LeParametroSegredo(db::Database& db, const QString& sigla);
QString LeParametroSegredo(const QString& sigla);
// The text to store for a secret typed into an editor: sealed, or the
// stored text when nothing was typed (sealed when it was stored in clear).
QString ParametroSegredoParaGravar(const QString& digitado, const QString& gravado);

} // namespace lavrix::core
