#pragma once
// Registers the minimum billing's, parties' and links' delete participants,
// the tabs "Partes" and "Relação de Contratos" and the place dialogs the
// contract tabs open by name.
namespace lavrix::contracts {

void registraPartesContrato();

} // namespace lavrix::contracts
