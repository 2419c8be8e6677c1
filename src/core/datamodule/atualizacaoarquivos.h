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

// A registry saved or deleted a row of its table: the cached lists over that
// table are read again at once, so the screens that look codes up in them
// (and the combos bound to them) see the change without a restart. The
// data module's open lookups whose statement reads the table come first,
// then the reading each subsystem registered for it (by owner, so
// registering again replaces; an empty function removes it).
void registraAtualizacaoCadastro(const QString& tabela, const QString& dono, std::function<void()> atualiza);
void AtualizaCadastro(const QString& tabela);

} // namespace lavrix::core
