#include "folders/rules/objetospasta_regras.h"

#include "folders/record/consultaspasta.h"
#include "platform/text/texthelpers.h"

namespace lavrix::folders {

std::optional<QString> RecusaCodigoGrupoObjeto(const QString& objeto, const QString& decisao, const QString& tribunal)
{
    using ::lavrix::text::s;
    if (EhCodigoGrupo(objeto.trimmed())) return s("Não é permitido Grupos no Código de Objeto.");
    if (EhCodigoGrupo(decisao.trimmed())) return s("Não é permitido Grupos no Código de Decisão.");
    if (EhCodigoGrupo(tribunal.trimmed())) return s("Não é permitido Grupos no Código de Tribunal.");
    return std::nullopt;
}

Currency ValorFinalCalculadoObjeto(const Currency& provavel, const Currency& arbitrado) { return provavel - arbitrado; }

} // namespace lavrix::folders
