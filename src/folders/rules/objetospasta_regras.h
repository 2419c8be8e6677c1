#pragma once
// The checks of a folder object before it is saved, one by one or in a
// batch: no group code as its object, decision or court, and the final
// value the installations that compute it give it.
#include "platform/money/currency.h"

#include <QString>
#include <optional>

namespace lavrix::folders {

// The refusal of the first group code among object, decision and court, or nothing.
std::optional<QString> RecusaCodigoGrupoObjeto(const QString& objeto, const QString& decisao, const QString& tribunal);
// The probable value less the arbitrated one.
Currency ValorFinalCalculadoObjeto(const Currency& provavel, const Currency& arbitrado);

} // namespace lavrix::folders
