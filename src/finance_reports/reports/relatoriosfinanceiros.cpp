/*
 * Keeps one shared registry from report kind to report object, created on first use; installing a
 * kind again replaces its entry.
 */
#include "finance_reports/reports/relatoriosfinanceiros.h"

#include <QHash>

namespace lavrix::finance_reports {

namespace {
QHash<int, std::shared_ptr<RelatorioFinanceiro>>& relatoriosInstalados()
{
    static QHash<int, std::shared_ptr<RelatorioFinanceiro>> r;
    return r;
}
} // namespace

void instalaRelatorioFinanceiro(TipoRelatorioFin tipo, std::shared_ptr<RelatorioFinanceiro> relatorio)
{
    relatoriosInstalados().insert(static_cast<int>(tipo), std::move(relatorio));
}

RelatorioFinanceiro* relatorioFinanceiro(TipoRelatorioFin tipo)
{
    // constFind, unlike operator[], adds no entry for an unknown kind. The pointer returned is
    // borrowed: the registry holds the ownership.
    auto it = relatoriosInstalados().constFind(static_cast<int>(tipo));
    return it == relatoriosInstalados().constEnd() ? nullptr : it->get();
}

} // namespace lavrix::finance_reports
