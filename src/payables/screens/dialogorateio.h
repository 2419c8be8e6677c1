#pragma once
// What the apportionment windows share: their buttons (no default button,
// so Enter stays with the edits), the group that inserts a formula and the
// checks before it goes in, the payment warning asked once per opening,
// and the close that runs the window's closing checks (a refusal
// keeps it open).
#include "payables/rules/rateiocusteio.h"

#include <functional>
#include <optional>

class QCloseEvent;
class QComboBox;
class QGroupBox;
class QDialog;
class QPushButton;
class QWidget;

namespace lavrix::payables {

QPushButton* botaoRateio(QWidget* pai, const char* nome, const QString& texto);

// "ATENÇÃO! Essa baixa pode possuir ..." + fim ("alteração?" or
// "exclusão?"), for a payment origin and only until it was answered Yes.
bool confirmaAvisoBaixa(const OrigemRateio& origem, bool& perguntado, const char* fim);

// The group "gbFormula" with the formulas (cmbFormula) and "Inserir
// &Fórmula" (btnInserirFormula), under the window's own title.
QGroupBox* criaGrupoFormulaRateio(QWidget* pai, const QString& titulo, QComboBox*& formula, QPushButton*& inserir);

// Before a formula is applied to the origin: one chosen, no line yet
// (otherwise `existente` is shown), a warning for inactive sectors, the
// user's confirmation and the payment warning. The formula chosen, or
// nothing when it must not go in.
std::optional<int> formulaRateioConfirmada(const QComboBox* formula, const OrigemRateio& origem, const QString& existente,
                                           const std::function<bool(const char*)>& confirmaBaixa);

// The close of a modal apportionment window: a prepared, unshown one just
// closes; otherwise fecha (under the handler guard) decides, and an
// accepted close ends the dialog as accepted.
void fechaDialogoRateio(QDialog* dialogo, QCloseEvent* evento, bool exibe, const std::function<bool()>& fecha);

} // namespace lavrix::payables
