#include "core/datamodule/modulofinanceiro.h"

namespace lavrix::core {

namespace {
ModuloFinanceiro& installed()
{
    static ModuloFinanceiro m;
    return m;
}
} // namespace

void setModuloFinanceiro(ModuloFinanceiro modulo) { installed() = std::move(modulo); }

const ModuloFinanceiro& moduloFinanceiro() { return installed(); }

void ReabreModuloFinanceiro()
{
    const ModuloFinanceiro m = installed();
    if (m.Fecha) m.Fecha();
    if (m.Inicia) m.Inicia();
}

} // namespace lavrix::core
