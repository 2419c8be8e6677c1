#pragma once
// What an installation changes in the core routines, one named difference
// per row; an installation without a row behaves as every other one.
#include <QString>

namespace lavrix::core {

enum class DiferencaCore {
    // Amounts in words write "TRES" without its accent.
    ExtensoTresSemAcento,
    // A withholding recalculated on a changed entry does not add the
    // entry's base to the month's gross already withheld.
    RetencaoAlteradaSemBase,
};

// Whether the installation profile's code has the difference.
bool TemAjusteCore(const QString& perfil, DiferencaCore diferenca);

} // namespace lavrix::core
