#include "expenses/rules/sessaodebite.h"

#include "core/session.h"

namespace lavrix::expenses {

namespace {

struct SessaoDebiteGuardada {
    QString usuario;
    int linhaSessao = 0; // each login writes its own session row
    int login = 0;       // the row is the process id on SQLite: the login number tells logins apart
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
    const core::Session& sessao = core::session();
    if (g.usuario != sessao.userCode || g.linhaSessao != sessao.sessionRow || g.login != sessao.login) {
        g.usuario = sessao.userCode;
        g.linhaSessao = sessao.sessionRow;
        g.login = sessao.login;
        g.valores = SessaoDebite();
    }
    return g.valores;
}

void LimpaSessaoDebite()
{
    sessaoDebiteGuardada() = SessaoDebiteGuardada();
}

} // namespace lavrix::expenses
