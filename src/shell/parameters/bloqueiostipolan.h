#pragma once
// Launch types blocked per user (RIROD_BLOQUEIOTIPOLAN, tab "Bloqueio
// Lançamento" of the parameters screen).
#include "platform/db/database.h"

#include <QString>
#include <QStringList>

namespace lavrix::shell {

// Blocks the launch types for the user, in one transaction. Answers the
// first type already blocked for that user, in which case nothing is
// inserted; empty when all were inserted.
QString GravaBloqueiosTipoLan(db::Database& db, const QString& usuario, const QStringList& tipos);
void ExcluiBloqueioTipoLan(db::Database& db, const QString& usuario, const QString& tipo);

} // namespace lavrix::shell
