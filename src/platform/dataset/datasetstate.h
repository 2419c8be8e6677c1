#pragma once
// The state of a record set: closed, browsing, editing the current record or
// inserting a new one. The grids paint their focused row by it.
#include <QMetaType>

namespace lavrix::db {

enum class DataSetState { Inactive, Browse, Edit, Insert };

} // namespace lavrix::db

Q_DECLARE_METATYPE(lavrix::db::DataSetState)
