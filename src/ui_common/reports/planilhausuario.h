#pragma once
// Workbooks handed to the user (reports and model workbooks to fill in):
// written into the worksheet report folder under a name of their own and
// opened with the workstation's spreadsheet program, which the user then
// keeps, saves elsewhere or discards.
#include "ui_common/shellopen.h"

#include <QString>

namespace lavrix::ui_common {

// A new, empty file for a workbook in <base>/Log/RelXLS: prefix (default
// "RelArq"), the user's code and the time (ddMMyyhhmmss), ".xlsx"; "_2",
// "_3"… when the name is taken. The file is created at once, so no other
// export, in this program or another, gets the same name and nothing is
// ever overwritten. Empty when the folder cannot be written.
QString novaPlanilhaUsuario(const QString& prefix = {});

// Opens a written workbook with the workstation's program
// (abreComProgramaPadrao); the calling routine shows its own message for
// anything but Aberto.
ResultadoAbertura entregaPlanilhaUsuario(const QString& path);

} // namespace lavrix::ui_common
