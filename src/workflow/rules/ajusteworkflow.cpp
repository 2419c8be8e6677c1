#include "workflow/rules/ajusteworkflow.h"

#include "core/routines/ajusteperfil.h"

#include <vector>

namespace lavrix::workflow {

QString GrupoCorrespondentesWorkflow(const QString& perfil)
{
    static const std::vector<core::LinhaDiferenca<DiferencaWorkflow>> tabela = {
        {"Merrow", DiferencaWorkflow::CorrespondentesDoGrupo, 5},
    };
    const auto* linha = core::DiferencaDoPerfil(tabela, perfil, DiferencaWorkflow::CorrespondentesDoGrupo);
    return linha ? QString::number(linha->valor).rightJustified(2, QLatin1Char('0')) : QString();
}

} // namespace lavrix::workflow
