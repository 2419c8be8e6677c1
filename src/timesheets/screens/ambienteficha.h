#pragma once
// What the time-sheet screen asks of the session: an access of the logged
// user, a named parameter of the firm and the installation's behaviour.
#include "timesheets/rules/perfisficha.h"

#include "core/datamodule/tdatam_ger.h"
#include "ui_common/acesso.h"

namespace lavrix::timesheets {

inline bool acessoFicha(const char* codigo, bool mensagem = false)
{
    return ui_common::acessoPermitido(QString::fromLatin1(codigo), mensagem);
}

inline bool parametroFicha(const char* nome) { return core::datamGer().LeParametroLogico(QString::fromLatin1(nome)); }

inline const ComportamentoFicha& comportamentoFicha() { return ComportamentoDaInstalacao(core::datamGer().instalacao()); }

} // namespace lavrix::timesheets
