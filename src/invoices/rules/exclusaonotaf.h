#pragma once
// "&Apagar" of the invoice register: the guards in order (approved by the
// city hall, a paid slip, the access code, a live slip), the question, and
// the deletion in one transaction (receivables unlinked, items deleted, the
// audit row, the invoice row).
#include "platform/db/database.h"

#include <QString>
#include <optional>

namespace lavrix::invoices {

// ValidaClienteItens for one invoice: the warning when some item bills a
// receivable of another client; nullopt when all are the client's.
std::optional<QString> ValidaClienteItens(db::Database& db, const QString& numero, const QString& cliente);

// The guards and the question; true when the invoice was deleted. Every
// refusal is told (the access check shows its own refusal first).
bool ApagaNotaF(db::Database& db, const QString& numero, const QString& usuario);
// The deletion alone, in one transaction: every receivable linked to the
// invoice (by its items or its number) unlinked, the items deleted, the
// audit row "TNF" "Apagar" and the row.
void ExcluiNotaF(db::Database& db, const QString& numero, const QString& usuario);

} // namespace lavrix::invoices
