#pragma once
// The financial data module (TDatam_fin) belongs to the payables
// subsystem, which installs it at start (core::installService). The start
// sequence opens it after each login; the error path closes and reopens it
// after a reconnection. While none is installed there is nothing to open.
#include "core/serviceregistry.h"

namespace lavrix::core {

class ModuloFinanceiro {
public:
    virtual ~ModuloFinanceiro() = default;
    // Opens its lookups (bank accounts, cost sectors, entry types).
    virtual void Inicia() = 0;
    // Closes them.
    virtual void Fecha() = 0;
};

// Inicia of the installed module, if any.
void IniciaModuloFinanceiro();
// Fecha of the installed module, if any (user switch, closing, end of session).
void FechaModuloFinanceiro();
// Fecha then Inicia of the installed module, if any.
void ReabreModuloFinanceiro();

} // namespace lavrix::core
