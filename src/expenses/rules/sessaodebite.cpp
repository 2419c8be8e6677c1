#include "expenses/rules/sessaodebite.h"

#include "core/session.h"

namespace lavrix::expenses {

namespace {

struct SessaoDebiteGuardada {
    QString usuario;
    SessaoDebite valores;
};

SessaoDebiteGuardada& sessaoDebiteGuardada()
{
    static SessaoDebiteGuardada g;
    return g;
}

} // namespace

SessaoDebite& sessaoDebite()
{
    SessaoDebiteGuardada& g = sessaoDebiteGuardada();
    const QString usuario = core::session().userCode;
    if (g.usuario != usuario) {
        g.usuario = usuario;
        g.valores = SessaoDebite();
    }
    return g.valores;
}

void LimpaSessaoDebite()
{
    sessaoDebiteGuardada() = SessaoDebiteGuardada();
}

} // namespace lavrix::expenses
