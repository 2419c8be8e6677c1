#pragma once
// Registers the courts-and-procedure registries, the archived documents,
// the decision catalogue and the small selection dialogs under their class
// names.
namespace lavrix::registries {

void registraTelasLocais();

} // namespace lavrix::registries
