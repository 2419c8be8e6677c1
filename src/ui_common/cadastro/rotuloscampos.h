#pragma once
// Grid captions of a record set's fields, given again at every opening
// (the fields a query returns are made anew each time it opens).
#include "platform/dataset/recordset.h"

#include <QList>
#include <QPair>
#include <QString>

namespace lavrix::ui_common {

// Field name → caption; fields the query does not return are skipped. Takes
// the record set's afterOpen handler.
void RotulosAoAbrir(db::RecordSet* rs, const QList<QPair<QString, QString>>& rotulos);

} // namespace lavrix::ui_common
