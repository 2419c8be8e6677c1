#include "contracts/rules/ajustecontratos.h"

#include "core/routines/ajusteperfil.h"

#include <vector>

namespace lavrix::contracts {

bool TemAjusteContratos(const QString& perfil, DiferencaContratos diferenca)
{
    static const std::vector<core::LinhaDiferenca<DiferencaContratos>> tabela = {
        {"Tobrin|Elbrin", DiferencaContratos::ContratoPelaConta},
        {"Norvik|Tessar", DiferencaContratos::AcessoProprioFaturaFixa},
    };
    return core::DiferencaDoPerfil(tabela, perfil, diferenca) != nullptr;
}

} // namespace lavrix::contracts
