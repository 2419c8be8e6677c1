#include "core/services/segurancaregistro.h"

#include "core/serviceregistry.h"

namespace lavrix::core {

bool PodeMovimentarPasta(const QString& pasta, bool mensagem)
{
    if (pasta.trimmed().isEmpty()) return false;
    SegurancaRegistro* s = service<SegurancaRegistro>();
    return !s || s->PodeMovimentarPasta(pasta, mensagem);
}

void LimpaRegistraSemEditar()
{
    if (SegurancaRegistro* s = service<SegurancaRegistro>()) s->LimpaRegistraSemEditar();
}

db::SqlCondition CondicaoVisibilidadePastas(const QString& alias)
{
    SegurancaRegistro* s = service<SegurancaRegistro>();
    return s ? s->CondicaoVisibilidadePastas(alias) : db::SqlCondition();
}

} // namespace lavrix::core
