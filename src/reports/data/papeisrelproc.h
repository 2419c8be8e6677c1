#pragma once
// The client roles of Rirod_TipoDema with their opposites, for the party
// captions of the model-3 layout: lower-cased code -> (code, opposite).
#include "platform/db/database.h"

#include <QHash>
#include <QPair>

namespace lavrix::reports {

QHash<QString, QPair<QString, QString>> LePapeisRelProc(db::Database& db);

} // namespace lavrix::reports
