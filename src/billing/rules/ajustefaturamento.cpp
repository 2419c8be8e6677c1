/*
 * Answers whether a profile has a given contract billing difference by searching a fixed table
 * that is built on the first call.
 */
#include "billing/rules/ajustefaturamento.h"

#include "core/routines/ajusteperfil.h"

#include <vector>

namespace lavrix::billing {

bool TemAjusteFaturamento(const QString& perfil, DiferencaFaturamento diferenca)
{
    using D = DiferencaFaturamento;
    // A profile may need several rows, one for each difference: Zeph has its own for
    // VencimentoPeloDiaFat and ContaMarcada and shares the DescritivoMarcado row with Merrow.
    static const std::vector<core::LinhaDiferenca<D>> tabela = {
        {"Ulvest", D::DetalheProcessos},   {"Brisco", D::ColunasResumo},
        {"Erlum", D::NaoCobra},            {"Pirk", D::FaixaSempreFixa},
        {"Marvik", D::FaixasPercentuais},  {"Orvane", D::IdentMovimento},
        {"Zeph", D::VencimentoPeloDiaFat}, {"Merrow|Zeph", D::DescritivoMarcado},
        {"Zeph", D::ContaMarcada},         {"Fesko", D::TituloProjetos},
        {"Marvik", D::AcessoProprio},      {"Orvane", D::ClienteDoPainel},
        {"Ulvest", D::ObservacaoHonorarios}, {"Ulmo*", D::ImprimeQualquerStatus},
        {"Brisco", D::ReciboReembolso},
    };
    // Only the presence of a matching row counts.
    return core::DiferencaDoPerfil(tabela, perfil, diferenca) != nullptr;
}

} // namespace lavrix::billing
