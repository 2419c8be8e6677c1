#pragma once
// RepDetFluxo: the consolidated cash flow printed, A4 portrait, one line per
// result row (code, description, paid, to pay, received, to receive,
// result) under a header on every page, the summary boxes at the end and the
// page number in the footer. Tobrin prints without the open columns.
#include "finance_reports/record/linhafluxoconsol.h"
#include "platform/report/bandedreport.h"

#include <memory>
#include <vector>

namespace lavrix::finance_reports {

struct CabecalhoRepDetFluxo {
    QString inicio;      // the period's texts as typed
    QString fim;
    QString setor;       // Edit1 (empty: no sector line)
    QString setorCodigo; // the sector read from Rirod_Setor (empty when unknown)
    QString setorDescricao;
    QString moeda;       // the remembered symbol (empty: no currency line)
    bool tobrin = false;
    bool frenteVerso = false;
};

// The sector line: empty without a sector, else "Setor de Custo: " + code + " - " + description.
QString tituloSetorRepDetFluxo(const CabecalhoRepDetFluxo& c);

std::unique_ptr<report::BandedReport> MontaRepDetFluxo(const std::vector<LinhaFluxoConsol>& linhas,
                                                       const ResumoFluxoConsol& resumo, const CabecalhoRepDetFluxo& c);

} // namespace lavrix::finance_reports
