/*
 * Answers true when core::DiferencaDoPerfil finds a row for the profile and the difference in a
 * fixed table, and false when it returns null.
 */
#include "finance_reports/rules/ajusterelatoriosfinanceiros.h"

#include "core/routines/ajusteperfil.h"

#include <vector>

namespace lavrix::finance_reports {

bool TemAjusteRelFin(const QString& perfil, DiferencaRelFin diferenca)
{
    static const std::vector<core::LinhaDiferenca<DiferencaRelFin>> tabela = {
        {"Orvane", DiferencaRelFin::FluxoConsolAvComOrcamento},
    };
    return core::DiferencaDoPerfil(tabela, perfil, diferenca) != nullptr;
}

} // namespace lavrix::finance_reports
