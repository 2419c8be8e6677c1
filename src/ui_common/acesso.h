#pragma once
// The access check as screens of this folder and the shell ask it: the
// core's check of the logged user (lavrix::core::VerificaAcesso) unless a
// test or the shell installs another.
#include <QString>
#include <functional>

namespace lavrix::ui_common {

// (required code, show the refusal message) -> granted
using AccessCheck = std::function<bool(const QString& code, bool showMessage)>;

void setAccessCheck(AccessCheck check);
// An empty code is always granted.
bool acessoPermitido(const QString& code, bool showMessage = true);

} // namespace lavrix::ui_common
