#pragma once
// The two display columns of the entry-type list.
#include <QString>

namespace lavrix::payables {

// "Débito" for a payable type ("P"), else "Crédito".
QString tipolTipoLancamento(const QString& tipo);

// The description indented by the code's level: three blanks for every "."
// of the code, one time less when the code ends in "." (a group).
QString descExtTipoLancamento(const QString& codigo, const QString& descricao);

} // namespace lavrix::payables
