#pragma once
// Autenticar of the configuration window: asks a user and password (the
// password in a password input) and validates them at the monitoring
// server. A success is kept for the window's life, so the user is asked
// once; an empty answer abandons the caller's operation silently (ui::Abort).
#include "monitoring/rules/servicovigilo.h"

namespace lavrix::monitoring {

class AutenticacaoVigilo {
public:
    // True when the user may go on. An HTTP error shows its warning; a
    // refused call (no address, plain HTTP) shows why; a transport failure
    // throws ErroTransporteVigilo.
    bool Autenticar(const ServicoVigilo& servico);
    bool validado() const { return m_validado; }
    void limpa() { m_validado = false; }

private:
    bool m_validado = false;
};

} // namespace lavrix::monitoring
