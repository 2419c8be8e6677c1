/*
 * Forwards the four arguments unchanged to the installed provider; an empty result means either no
 * provider or no fitting contract.
 */
#include "core/services/contratodefault.h"

#include "core/serviceregistry.h"

namespace lavrix::core {

QString Get_Contrato_Default(const QString& cliente, const QString& prConta, const QString& tipoCliente,
                             const QString& pasta)
{
    if (ContratoDefault* s = service<ContratoDefault>()) return s->Get_Contrato_Default(cliente, prConta, tipoCliente, pasta);
    return {};
}

} // namespace lavrix::core
