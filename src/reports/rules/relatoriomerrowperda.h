#pragma once
// The loss-possibility report (repMerrowPerda): Letter, margins of
// 6.35 mm; the page header with the page number, the firm's name, the title
// and the date; groups by client ("Cliente:") and sector ("Contencioso:");
// per folder its lawsuit, parties, subject, latest movements (at most the
// limit), values, loss possibility, risk justification, strategy and
// seizures, each block below the one before it; the summary with the
// corrected total and the count of every folder row of the report.
#include "platform/report/bandedreport.h"
#include "reports/data/possibilidadeperda.h"

#include <memory>

namespace lavrix::reports {

struct ImpressaoPerda {
    QString empresa;  // the firm's name of the installation
    QString titulo;   // edtTitulo
    QDate data;       // "Data:"
    int limiteMovimentacoes = 100000;
};

std::unique_ptr<report::BandedReport> repMerrowPerda(const ImpressaoPerda& p, const DadosPossibilidadePerda& d);

// The summary's texts: "R$ " + 1.234,56 of the corrected sum, and the count.
QString TotalCorrigidoPerda(const DadosPossibilidadePerda& d);
QString TotalProcessosPerda(const DadosPossibilidadePerda& d);

} // namespace lavrix::reports
