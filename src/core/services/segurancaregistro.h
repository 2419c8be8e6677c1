#pragma once
// Record-level security of folders, as the security subsystem installs it:
// whether the logged user may change a folder. While none is installed no
// folder is locked.
#include "platform/db/sqlcondition.h"

#include <QString>

namespace lavrix::core {

class SegurancaRegistro {
public:
    virtual ~SegurancaRegistro() = default;
    // Whether the user may change the folder; with mensagem a refusal shows
    // its warning first. Called with a non-blank folder code only.
    virtual bool PodeMovimentarPasta(const QString& pasta, bool mensagem) = 0;
    // Forgets the answers kept for the session.
    virtual void LimpaRegistraSemEditar() = 0;
    // The condition that keeps, of the folders read under the alias, those
    // the user may see (an empty condition hides nothing). Built from the
    // rules' data with bound values, never pasted text.
    virtual db::SqlCondition CondicaoVisibilidadePastas(const QString& alias)
    {
        (void)alias;
        return {};
    }
};

// A blank folder code is refused without a message; otherwise the installed
// rules answer (true while none are installed).
bool PodeMovimentarPasta(const QString& pasta, bool mensagem);
void LimpaRegistraSemEditar();
// The installed rules' visibility condition on the folders of that alias
// (empty while none are installed).
db::SqlCondition CondicaoVisibilidadePastas(const QString& alias);

} // namespace lavrix::core
