#pragma once
// What the apportionment windows share: their buttons (no default button,
// so Enter stays with the edits), the payment warning asked once per
// opening, and the close that runs the window's closing checks (a refusal
// keeps it open).
#include "payables/rules/rateiocusteio.h"

#include <functional>

class QCloseEvent;
class QDialog;
class QPushButton;
class QWidget;

namespace lavrix::payables {

QPushButton* botaoRateio(QWidget* pai, const char* nome, const QString& texto);

// "ATENÇÃO! Essa baixa pode possuir ..." + fim ("alteração?" or
// "exclusão?"), for a payment origin and only until it was answered Yes.
bool confirmaAvisoBaixa(const OrigemRateio& origem, bool& perguntado, const char* fim);

// The close of a modal apportionment window: a prepared, unshown one just
// closes; otherwise fecha (under the handler guard) decides, and an
// accepted close ends the dialog as accepted.
void fechaDialogoRateio(QDialog* dialogo, QCloseEvent* evento, bool exibe, const std::function<bool()>& fecha);

} // namespace lavrix::payables
