#pragma once
// The expense screen's values that live for the whole login (they survive
// the screen's closing): the last-entry memory, the client and review flag
// at the moment editing started, whether the record being saved is new and
// whether the chosen type asks for a document. Every new login (another
// login number or session row), even of the same user, starts them afresh.
#include "expenses/rules/novodebite.h"

namespace lavrix::expenses {

struct SessaoDebite {
    MemoriaUltimoDebite ultimo;
    QString clienteAoEditar;
    bool revisadoAoEditar = false;
    bool novoRegistro = false;
    bool tipoPedeDocumento = false;
};

// The values of the logged user (cleared when the login changes).
SessaoDebite& sessaoDebite();
// Forgets them (the logout).
void LimpaSessaoDebite();

} // namespace lavrix::expenses
