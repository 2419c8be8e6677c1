#pragma once
// The forced entry at login and the obligatory entry after a movement:
// the period a user may go without entries, and the state a window of
// the obligatory entry passes through.
#include "core/routines/datas.h"

#include <QDate>

namespace lavrix::timesheets {

// Calendar days counted back from today until `diasUteis` working days
// have been passed.
int DiasCorridosParaTras(int diasUteis, const QDate& hoje, const core::Feriados& feriados);

// The obligatory-entry state of one window.
enum class EstadoObrigatoria { Nenhum = 0, Pendente = 10, Concluida = 11 };

} // namespace lavrix::timesheets
