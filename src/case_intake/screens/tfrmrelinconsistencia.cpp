/*
 * Supplies the montaRelatorio step for the inconsistency report, reading its rows with the
 * inherited filter.
 */
#include "case_intake/screens/tfrmrelinconsistencia.h"

#include "case_intake/reports/relatoriostitulos.h"
#include "core/session.h"
#include "platform/ui/prompt.h"

namespace lavrix::case_intake {

TfrmRelInconsistencia::TfrmRelInconsistencia(QWidget* parent)
    : TelaRelTitulos("TfrmRelInconsistencia", "Relatório de Inconsistências - Importação de Títulos", parent)
{
}

std::unique_ptr<report::BandedReport> TfrmRelInconsistencia::montaRelatorio(const FirmaRelTitulos& firma)
{
    db::Database db = core::database();
    const std::vector<InconsistenciaTitulo> linhas = LeInconsistenciasTitulo(db, filtro());
    // With no rows the user gets the message and the caller gets a null pointer, so a report is
    // built only from at least one row.
    if (linhas.empty()) {
        ui::information(QString::fromUtf8("Não existem inconsistências para os parâmetros informados."));
        return nullptr;
    }
    return MontaRelInconsistencia(linhas, firma, windowTitle());
}

} // namespace lavrix::case_intake
