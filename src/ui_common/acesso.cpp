#include "ui_common/acesso.h"

#include "core/access/access.h"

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
    if (code.isEmpty()) return true;
    return check() ? check()(code, showMessage) : core::VerificaAcesso(code, showMessage);
}

} // namespace lavrix::ui_common
