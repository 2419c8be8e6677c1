#pragma once
// Save rules of the cost-sector registry.
#include "platform/dataset/recordset.h"
#include "platform/db/database.h"

namespace lavrix::registries {

// An apportionment formula's status (a text column): active for "1", "S",
// "Sim", "T", "True", "A", "Ativo" (any case); anything else, or no status,
// counts as inactive.
bool RateioAtivo(const QVariant& status);

// The checks before a sector is saved, in their order: a code, the right to
// change administrative data, an active apportionment formula, and the
// confirmed code change (codigoInicial: the code when editing began; a new
// record passes its own code). Each refusal has shown its message.
bool ConsisteGravacaoSetor(db::Database& db, const db::RecordSet& setor, const QString& codigoInicial);

// Whether the save changes the sector's code (a new record never does).
bool TrocaCodigoSetor(const QString& codigoInicial, const QString& codigo);

} // namespace lavrix::registries
