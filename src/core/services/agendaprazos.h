#pragma once
// The agenda's entry for other screens, as the agenda subsystem installs
// it. Callers use requireService<AgendaPrazos>(): while none is installed
// the user is told the function is not available.
#include "core/serviceregistry.h"

#include <QString>

namespace lavrix::core {

class AgendaPrazos {
public:
    virtual ~AgendaPrazos() = default;
    // Opens the agenda screen (creating it when its menu item is enabled)
    // and starts it: mode "inserir" appends a new deadline for the folder,
    // movement, lawyer and client; "prazoPasta" shows one entry of the folder
    // with all statuses; no mode with an entry number opens that entry.
    virtual void IniciaExt(const QString& cliente, const QString& advogado, int chamador, int indiceStatus,
                           const QString& movimentacao, int prazo, const QString& modo, const QString& pasta) = 0;
    // Opens the agenda screen (as IniciaExt does) and clears its filters;
    // unless told to keep them cleared, the user's saved search is restored.
    virtual void LimpaFiltros(bool manterLimpo) = 0;
    // Opens the agenda screen (as IniciaExt does) on the logged user's
    // unread active and to-be-confirmed deadlines, without dates, and runs
    // its search.
    virtual void PrazosNaoLidos() { serviceUnavailable(); }
    // Opens the agenda screen (as IniciaExt does) and sets its business
    // unit filter (the folder's, for the installations that ask for it).
    virtual void DefineUnidade(const QString& unidade) { (void)unidade; }
    // As IniciaExt, always in a new agenda window (PermiteVariosPrazos).
    virtual void IniciaExtNovaJanela(const QString& cliente, const QString& advogado, int chamador, int indiceStatus,
                                     const QString& movimentacao, int prazo, const QString& modo, const QString& pasta)
    {
        IniciaExt(cliente, advogado, chamador, indiceStatus, movimentacao, prazo, modo, pasta);
    }
};

} // namespace lavrix::core
