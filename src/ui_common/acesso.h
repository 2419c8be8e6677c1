#pragma once
// The access check as screens of this folder and the shell ask it: a hook
// that the core's access check fills at start (lavrix::core::VerificaAcesso).
// Until then every code is allowed.
#include <QString>
#include <functional>

namespace lavrix::ui_common {

// (required code, show the refusal message) -> granted
using AccessCheck = std::function<bool(const QString& code, bool showMessage)>;

void setAccessCheck(AccessCheck check);
// An empty code is always granted.
bool acessoPermitido(const QString& code, bool showMessage = true);

} // namespace lavrix::ui_common
