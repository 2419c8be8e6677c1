#include "core/routines/ajustecore.h"

#include "core/routines/ajusteperfil.h"

#include <vector>

namespace lavrix::core {

bool TemAjusteCore(const QString& perfil, DiferencaCore diferenca)
{
    static const std::vector<LinhaDiferenca<DiferencaCore>> tabela = {
        {"Merrow", DiferencaCore::ExtensoTresSemAcento},
        {"Tarnoc", DiferencaCore::RetencaoAlteradaSemBase},
        {"Ulmo-SP", DiferencaCore::CorrecaoTjspComAcrescimoDias},
        {"Marvik", DiferencaCore::CorrecaoSelicAcumulada},
        {"Norvik|Tessar", DiferencaCore::NossoNumeroAnoCurto},
        {"Orvane", DiferencaCore::LegendasValorPedido},
        {"Nestol", DiferencaCore::LegendasValorPrognostico},
        {"Gorsk", DiferencaCore::AvisoPrazoPelosDias},
        {"Gorsk", DiferencaCore::CopiaPrazoSocio},
        {"Mervot", DiferencaCore::StatusDebiteRestrito},
    };
    return DiferencaDoPerfil(tabela, perfil, diferenca) != nullptr;
}

} // namespace lavrix::core
