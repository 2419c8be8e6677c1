#pragma once
// "Relatório de Serviços": one lawyer's approved hours per client and case
// folder, with each folder's lawsuit data and entries, on A4 paper.
#include "timesheets/reports/listagemfichas.h"
#include "timesheets/rules/relatorioservicos.h"

#include "platform/report/bandedreport.h"

#include <memory>

namespace lavrix::timesheets {

struct OpcoesServicos {
    QString advogado; // the lawyer's name
    QDate inicio, fim;
    bool frenteVerso = false;
};

inline QString TituloRelatorioServicos() { return QStringLiteral("Relatório de Serviços"); }

std::unique_ptr<report::BandedReport> RelatorioServicosAdvogado(const RelatorioServicos& r, const OpcoesServicos& o,
                                                                const CabecalhoImpressao& c);

} // namespace lavrix::timesheets
