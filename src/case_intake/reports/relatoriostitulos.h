#pragma once
// The two title-import listings (A4 portrait): the imported titles with
// their warnings and folder line, and the import's inconsistencies; both
// with the firm's name above and its address line below.
#include "case_intake/rules/relatoriostitulos.h"
#include "platform/report/bandedreport.h"

#include <memory>
#include <vector>

namespace lavrix::case_intake {

struct FirmaRelTitulos {
    QString nome, endereco;
};

std::unique_ptr<report::BandedReport> MontaRelImportaTitulo(const std::vector<TituloImportado>& titulos,
                                                            const OpcoesRelTitulos& opcoes, const FirmaRelTitulos& firma,
                                                            const QString& titulo);
std::unique_ptr<report::BandedReport> MontaRelInconsistencia(const std::vector<InconsistenciaTitulo>& linhas,
                                                             const FirmaRelTitulos& firma, const QString& titulo);

} // namespace lavrix::case_intake
