#pragma once
// Conditions from a comma list typed or chosen in a search (codes, or
// quoted codes from a picker): every item a bound value.
#include "platform/db/sqlcondition.h"

#include <QString>
#include <QStringList>

namespace lavrix::core {

// The items of a comma list: blanks and surrounding quotes dropped, empty
// items skipped.
QStringList ItensLista(const QString& lista);

// The column among the items (whole numbers when numerico); a list of text
// codes where some code ends in "." (a group) gives instead one begins-with
// test per item, joined with OR (not for client codes, "P.Cliente"). Empty
// for a blank list.
db::SqlCondition MontaFiltroLista(const QString& campo, const QString& lista, bool numerico);
// The column among the items, for the caller to join with OR.
db::SqlCondition MontaFiltroListaOU(const QString& campo, const QString& lista, bool numerico);
// One begins-with test per item, joined with OR.
db::SqlCondition MontaFiltroLike(const QString& campo, const QString& lista);

} // namespace lavrix::core
