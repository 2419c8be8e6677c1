#pragma once
// The report generator's own lists, read on the program's connection: the
// firm's custom folder formats (Rirod_labels) of the tab "Formato" and the
// business units.
#include "platform/db/database.h"
#include "reports/rules/ordenacaorelatorio.h"

#include <QList>
#include <QPair>

namespace lavrix::reports {

// Every format with its fifteen labels and lengths, by description.
QList<FormatoPasta> LeFormatosPasta(db::Database& db);
// The business units (code, description) by description, group codes
// (ending in ".") left out.
QList<QPair<QString, QString>> LeUnidadesGerador(db::Database& db);

} // namespace lavrix::reports
