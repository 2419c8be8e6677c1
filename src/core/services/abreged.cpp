/*
 * Hands the call to the installed service; with none, requireService throws ui::Abort.
 */
#include "core/services/abreged.h"

#include "core/serviceregistry.h"

namespace lavrix::core {

void AbreGED(const QString& dono, const QString& codigoDono)
{
    requireService<AbreGedService>().AbreGED(dono, codigoDono);
}

} // namespace lavrix::core
