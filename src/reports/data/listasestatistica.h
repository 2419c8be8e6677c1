#pragma once
// The statistics screen's own lists: the folder workflows a user may see
// (his permission rows, his security groups' rows, or none of access or
// notice) and the workflow sub-statuses.
#include "platform/db/database.h"

#include <QList>
#include <QPair>
#include <QString>

namespace lavrix::reports {

// (PW_ID, PW_Descricao) of the folder workflows (PW_Tipo 0) by description.
QList<QPair<int, QString>> LeWorkflowsEstatistica(db::Database& db, const QString& usuario);
// WSub_descricao of every sub-status, in order.
QStringList LeSubStatusWorkflow(db::Database& db);

} // namespace lavrix::reports
