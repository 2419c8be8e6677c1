#pragma once
// What an installation changes in the main window, one named difference
// per row; an installation without a row behaves as every other one.
#include <QString>

namespace lavrix::shell {

enum class DiferencaShell {
    // The deadline reminder never runs.
    SemLembretePrazos,
};

// Whether the installation profile's code has the difference.
bool TemAjusteShell(const QString& perfil, DiferencaShell diferenca);

} // namespace lavrix::shell
