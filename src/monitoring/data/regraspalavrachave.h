#pragma once
// The movement keyword rules (Rirod_PluvoConfigMov), read with their
// descriptions and written one by one.
#include "monitoring/record/configuracaopluvo.h"
#include "platform/db/database.h"

#include <QList>

namespace lavrix::monitoring {

// Every rule with its descriptions (a rule whose movement code is gone is
// not listed), ordered by keyword.
QList<RegraPalavraChave> ListaRegrasPalavraChave(db::Database& db);
// Whether another rule (not `id`; 0: every rule) holds the keyword, compared
// without regard to case or accents.
bool PalavraChaveEmUso(db::Database& db, const QString& palavra, qlonglong id);
// Inserts (id 0, answering the new key) or updates the rule. The hearing
// options are stored false unless the rule is a hearing.
qlonglong GravaRegraPalavraChave(db::Database& db, const RegraPalavraChave& regra);
void ApagaRegraPalavraChave(db::Database& db, qlonglong id);

} // namespace lavrix::monitoring
