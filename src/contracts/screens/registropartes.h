#pragma once
// Registers the parties (a part of "Dados"), the tab "Relação de Contratos"
// and the place dialogs the contract tabs open by name. Their delete
// participants are among the basic ones (registraParticipantesBasicos).
namespace lavrix::contracts {

void registraPartesContrato();

} // namespace lavrix::contracts
