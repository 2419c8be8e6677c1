#pragma once
// What an installation changes in the financial reports, as one table keyed
// by the installation's profile.
#include <QString>

namespace lavrix::finance_reports {

enum class DiferencaRelFin {
    // "&3 Fluxo de Caixa Consolidado - Avançado" opens the budget twin.
    FluxoConsolAvComOrcamento,
};

bool TemAjusteRelFin(const QString& perfil, DiferencaRelFin diferenca);

} // namespace lavrix::finance_reports
