/*
 * Looks the provider up on each call, so one installed or removed later takes effect at once.
 */
#include "core/services/condicaoperfilregra.h"

#include "core/serviceregistry.h"

namespace lavrix::core {

db::SqlCondition WherePerfilRegra(const QString& campo, const QString& chave)
{
    CondicaoPerfilRegra* p = service<CondicaoPerfilRegra>();
    return p ? p->WherePerfilRegra(campo, chave) : db::SqlCondition();
}

} // namespace lavrix::core
