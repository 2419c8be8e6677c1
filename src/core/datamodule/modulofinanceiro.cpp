/*
 * Forwards each call to the installed service, if there is one; reopening runs Fecha before
 * Inicia, so the module is closed before it opens again.
 */
#include "core/datamodule/modulofinanceiro.h"

namespace lavrix::core {

void IniciaModuloFinanceiro()
{
    if (ModuloFinanceiro* m = service<ModuloFinanceiro>()) m->Inicia();
}

void FechaModuloFinanceiro()
{
    if (ModuloFinanceiro* m = service<ModuloFinanceiro>()) m->Fecha();
}

void ReabreModuloFinanceiro()
{
    if (ModuloFinanceiro* m = service<ModuloFinanceiro>()) {
        m->Fecha();
        m->Inicia();
    }
}

} // namespace lavrix::core
