/*
 * Answers from one fixed table whether an installation profile carries a named difference, so that
 * the commission and " Polo " rules ask for a difference instead of comparing profile codes.
 */
#include "contracts/rules/ajustecontratos.h"

#include "core/routines/ajusteperfil.h"

#include <vector>

namespace lavrix::contracts {

bool TemAjusteContratos(const QString& perfil, DiferencaContratos diferenca)
{
    // Built once, on the first call. A key joins the codes that share a difference with "|", and a
    // code may stand in several rows: Erlum has PoloAtivoPassivo, PoloComDenunciado and
    // FichaTempoComCarencia.
    static const std::vector<core::LinhaDiferenca<DiferencaContratos>> tabela = {
        {"Tobrin|Elbrin", DiferencaContratos::ContratoPelaConta},
        {"Norvik|Tessar", DiferencaContratos::AcessoProprioFaturaFixa},
        {"Marvik|Merrow|Erlum", DiferencaContratos::PoloAtivoPassivo},
        {"Erlum", DiferencaContratos::PoloComDenunciado},
        {"Merrow", DiferencaContratos::PoloContingencia},
        {"Dravik", DiferencaContratos::ComissaoTrimestral},
        {"Pirk", DiferencaContratos::ComissaoComDeducoes},
        {"Orvane", DiferencaContratos::UnidadeObrigatoriaContrato},
        {"Erlum", DiferencaContratos::FichaTempoComCarencia},
        {"Yelvar", DiferencaContratos::FixosSoRegraAtual},
        {"Wexil", DiferencaContratos::ObservacaoParcelaComContrato},
        {"Zeph", DiferencaContratos::ObservacaoParcelaComDescricao},
        {"Dravik", DiferencaContratos::ProgramadaPelaSemana},
    };
    return core::DiferencaDoPerfil(tabela, perfil, diferenca) != nullptr;
}

} // namespace lavrix::contracts
