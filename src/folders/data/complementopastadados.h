#pragma once
// The statements of the folder's "Complemento" page: the rites and project
// types a cost sector offers and the settings row's inactive-sector switch.
#include "platform/db/database.h"

#include <QString>
#include <QStringList>

namespace lavrix::folders {

// Codes of the rites linked to the sector (by its code).
QStringList RitosDoSetor(db::Database& db, const QString& setor);
// Codes of the leaf project types linked to the sector or to none.
QStringList TiposProcessoDoSetor(db::Database& db, const QString& setor);
// Whether the settings row lets inactive cost sectors be picked
// (SetorCustoInativo = '1').
bool SetorCustoInativoPermitido(db::Database& db);

} // namespace lavrix::folders
