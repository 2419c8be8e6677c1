#include "ui_common/regrastela.h"

namespace lavrix::ui_common {

// Entry points fixed first so every screen can call them; the rule engine
// behind them comes with the component rules.
void AplicaRegrasTela(QWidget*) {}

bool VerificaCamposObrigatorios(QWidget*, db::RecordSet*, const QString&) { return true; }

} // namespace lavrix::ui_common
