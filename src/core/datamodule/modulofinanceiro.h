#pragma once
// The financial data module (TDatam_fin) belongs to the payables
// subsystem; the shell closes and reopens it after a reconnection and at a
// user switch through these hooks, which that subsystem installs at start.
// While none is installed there is nothing to open or close.
#include <functional>

namespace lavrix::core {

struct ModuloFinanceiro {
    std::function<void()> Inicia; // opens its lookups
    std::function<void()> Fecha;  // closes them
};

void setModuloFinanceiro(ModuloFinanceiro modulo);
const ModuloFinanceiro& moduloFinanceiro();
// Fecha then Inicia, each when installed.
void ReabreModuloFinanceiro();

} // namespace lavrix::core
