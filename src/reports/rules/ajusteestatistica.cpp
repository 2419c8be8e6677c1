/*
 * Looks an installation profile up in a small table of switches for the statistics screen; an
 * empty profile gets the defaults without a lookup.
 */
#include "reports/rules/ajusteestatistica.h"

#include "core/routines/ajusteperfil.h"

namespace lavrix::reports {

namespace {
using PE = PerfilEstatistica;
const core::ChavePerfil<PerfilEstatistica> kLinhasEstatistica[] = {
    {"Mervot", &PE::pastaEmTodosStatus},
};
} // namespace

PerfilEstatistica PerfilDaEstatistica(const QString& perfil)
{
    if (perfil.isEmpty()) return {};
    return core::ChavesDoPerfil(kLinhasEstatistica, perfil);
}

} // namespace lavrix::reports
