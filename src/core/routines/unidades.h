#pragma once
// The business units a drop-down offers while the user picks one.
#include "platform/db/database.h"

#include <QStringList>

namespace lavrix::core {

// The codes of the data module's cached units (QryUnidade) that are active
// (inativo = 0) and allowed by the logged user's profile rule on units; the
// caller shows only these while its drop-down is open or typed into.
QStringList FiltraUnidadesAtivas(db::Database& db);
QStringList FiltraUnidadesAtivas();

} // namespace lavrix::core
