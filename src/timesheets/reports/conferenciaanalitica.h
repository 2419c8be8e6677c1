#pragma once
// "Conferência de Faturamento - Analítico por Advogado": the analytic
// billing check laid out on Letter paper, one line per printed row of the
// lawyer, billing type, client, account and entry levels with their totals.
#include "timesheets/reports/listagemfichas.h"
#include "timesheets/rules/conferenciaanalitica.h"

#include "core/routines/logorelatorio.h"
#include "platform/report/bandedreport.h"

#include <memory>

namespace lavrix::timesheets {

struct OpcoesConferencia {
    QDate inicio, fim;
    bool mostraEmpresa = true; // the firm name in the page header
    bool frenteVerso = false;  // duplex over the short edge
    core::PosicaoLogo logo;    // the settings row's placement (pixels)
};

inline QString TituloConferenciaAnalitica() { return QStringLiteral("Conferência de Faturamento - Analítico por Advogado"); }

std::unique_ptr<report::BandedReport> ConferenciaAnalitica(const std::vector<AdvogadoConferencia>& advogados,
                                                           const OpcoesConferencia& o, const CabecalhoImpressao& c);

} // namespace lavrix::timesheets
