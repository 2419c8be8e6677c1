#include "ui_common/acesso.h"

namespace lavrix::ui_common {

namespace {
AccessCheck& check()
{
    static AccessCheck c;
    return c;
}
} // namespace

void setAccessCheck(AccessCheck c) { check() = std::move(c); }

bool acessoPermitido(const QString& code, bool showMessage)
{
    if (code.isEmpty() || !check()) return true;
    return check()(code, showMessage);
}

} // namespace lavrix::ui_common
