/*
 * Recognises group codes by the last character after trimming: "1.2. " is a group, "1.2" and an
 * empty code are not.
 */
#include "folders/record/consultaspasta.h"

namespace lavrix::folders {

bool EhCodigoGrupo(const QString& codigo) { return codigo.trimmed().endsWith(QLatin1Char('.')); }

} // namespace lavrix::folders
