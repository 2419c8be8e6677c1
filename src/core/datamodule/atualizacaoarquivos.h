#pragma once
// "Atualizar Arquivos" reopens the cached queries of modules that belong to
// later subsystems (the agenda's). Each such module registers its reopening
// here at start under its component name; the shell's command asks for it
// by name at its place in the refresh.
#include <QString>
#include <functional>

namespace lavrix::core {

// Registers (or, with an empty function, removes) the reopening of a module.
void registraReaberturaModulo(const QString& modulo, std::function<void()> reabre);
// Runs the module's reopening; nothing when none is registered.
void reabreModulo(const QString& modulo);

} // namespace lavrix::core
