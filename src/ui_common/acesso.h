#pragma once
// The access check as screens of this folder and the shell ask it: the
// core's hook (lavrix::core::acessoPermitido), which checks the logged user
// unless a test or the shell installs another.
#include "core/access/access.h"

#include <QString>

namespace lavrix::ui_common {

using AccessCheck = core::AccessCheck;

inline void setAccessCheck(AccessCheck check) { core::setAccessCheck(std::move(check)); }
// An empty code is always granted.
inline bool acessoPermitido(const QString& code, bool showMessage = true)
{
    return core::acessoPermitido(code, showMessage);
}

} // namespace lavrix::ui_common
