#pragma once
// Screen helpers of the error path: the global error dialog for an error a
// screen caught itself, and the minimise button some firms turn off.
#include <QString>
#include <exception>
#include <functional>

class QObject;
class QWidget;

namespace lavrix::ui_common {

// Removes the window's minimise button when the program is connected and
// the parameter DesabilitaBotaoMinimizar is on; screens call it when they
// open. Anything else leaves the window as it is.
void DesabilitaMinimizar(QWidget* form);

// The global error dialog for an error a screen caught, with an extra text
// for the support report: it classifies the error and, unless the error is
// a known one, shows the dialog modally. The shell installs the dialog; until
// then the error goes to ui::reportException.
using ComunicaErroFn = std::function<void(QObject* sender, const std::exception& e, const QString& extra)>;
void setComunicaErro(ComunicaErroFn dialog);
void MostraComunicaErro(QObject* sender, const std::exception& e, const QString& extra = {});

} // namespace lavrix::ui_common
