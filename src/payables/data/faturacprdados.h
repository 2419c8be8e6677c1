#pragma once
// What the invoice button of the payables/receivables screen reads besides
// the listed record: the client's foreign-language flag.
#include "platform/db/database.h"

#include <QString>

namespace lavrix::payables {

// Whether the client's invoices are in English (Ing of Rirod_CliFor).
bool ClienteFaturaIngles(db::Database& db, const QString& cliente);

} // namespace lavrix::payables
