#pragma once
// The tab panels a later subsystem puts into the folder screen: each
// registered factory runs once per folder screen, after the screen's own
// tabs, given the screen's ContextoPasta (its pages, loader branches and
// edit guards) and the screen as the panel's owner.
#include <QString>
#include <functional>
#include <utility>
#include <vector>

class QObject;

namespace lavrix::folders {

class ContextoPasta;

using FabricaPainelAbaPasta = std::function<void(ContextoPasta& tela, QObject* dono)>;

// A factory under a name; a second one of the same name replaces it.
void registraPainelAbaPasta(const QString& nome, FabricaPainelAbaPasta fabrica);
void removePainelAbaPasta(const QString& nome);
const std::vector<std::pair<QString, FabricaPainelAbaPasta>>& paineisAbaPasta();

} // namespace lavrix::folders
