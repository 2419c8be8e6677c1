#pragma once
// Registration of the time sheets at the program's start: the screen
// TForm_ficha for the menu and the other screens, the obligatory-entry
// launchers the folder screens call, and the forced entry at login.
#include <QWidget>

namespace lavrix::timesheets {

void registerTimesheets();

// The forced time-sheet entry at login (Abertura::Hooks::forcedTimesheet):
// with no entry inserted in the last `diasUteis` working days, the message
// and the screen shown modally until an entry exists.
void FichaTempoForcadaAoEntrar(int diasUteis);

} // namespace lavrix::timesheets
