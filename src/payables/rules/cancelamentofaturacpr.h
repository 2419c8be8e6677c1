#pragma once
// VerificaCancelamentoFatura: a payable/receivable an invoicing screen must
// cancel (time sheets, expenses, service orders, projects and lawsuits)
// is not cancelled on the payables screen; the answer says why.
#include "platform/db/database.h"

#include <QString>

namespace lavrix::payables {

// The information to show when the record's cancellation belongs to an
// invoicing screen; empty when the payables screen may cancel it.
QString VerificaCancelamentoFatura(db::Database& db, int cprIdent);

} // namespace lavrix::payables
