#pragma once
// Small code rules of the folder screens.
#include <QString>

namespace lavrix::folders {

// A hierarchical code that ends in "." is a group.
bool EhCodigoGrupo(const QString& codigo);

} // namespace lavrix::folders
