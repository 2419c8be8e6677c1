#pragma once
// The advanced consolidated cash flow printed: QuickRep1 (A4 landscape,
// grouped by unit or by sector, each group footer summing the group's leaf
// rows), the standard screen's flat layout and the budget twin's flat layout
// with its budget columns and the "%" coloured.
#include "finance_reports/record/linhafluxoconsolav.h"
#include "platform/report/bandedreport.h"

#include <memory>
#include <vector>

namespace lavrix::finance_reports {

struct CabecalhoFluxoConsolAv {
    GemeoConsolAv gemeo = GemeoConsolAv::Padrao;
    QString inicio;       // the period's texts as typed
    QString fim;
    QString moeda;        // the remembered symbol (empty: no currency line)
    bool porUnidade = false; // "Usar Unidade": grouped by unit, else by sector
    bool frenteVerso = false; // the budget twin only
};

// "Período: " ("Período :" in the budget twin) and "Moeda: " ("Moeda : ").
QString rotuloPeriodoConsolAv(GemeoConsolAv g);
QString rotuloMoedaConsolAv(GemeoConsolAv g);

std::unique_ptr<report::BandedReport> MontaQuickRep1ConsolAv(const std::vector<LinhaFluxoConsolAv>& linhas,
                                                             const ResumoFluxoConsol& resumo, const CabecalhoFluxoConsolAv& c);

// The flat layout: the standard screen's columns, or with `orcamentos` (one
// per row) the budget twin's.
std::unique_ptr<report::BandedReport> MontaRepDetFluxoConsolAv(const std::vector<LinhaFluxoConsolAv>& linhas,
                                                               const std::vector<OrcamentoLinhaConsolAv>& orcamentos,
                                                               const ResumoFluxoConsol& resumo, const CabecalhoFluxoConsolAv& c);

} // namespace lavrix::finance_reports
