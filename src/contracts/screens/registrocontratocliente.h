#pragma once

namespace lavrix::contracts {

// Registers the screens of client contract instruments (the control screen,
// the instrument and status registries) and the contract copy.
void registraTelasContratoCliente();

} // namespace lavrix::contracts
