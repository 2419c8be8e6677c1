#pragma once
// The firm's custom folder formats (Rirod_labels) for the report
// generator's tab "Formato", read on the program's connection.
#include "platform/db/database.h"
#include "reports/rules/ordenacaorelatorio.h"

#include <QList>

namespace lavrix::reports {

// Every format with its fifteen labels and lengths, by description.
QList<FormatoPasta> LeFormatosPasta(db::Database& db);

} // namespace lavrix::reports
