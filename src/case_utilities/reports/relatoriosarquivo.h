#pragma once
// The printed listings of the archive utilities: the archive log grouped by
// folder, and the movements of folders without the client's identifier that
// block a movement file.
#include "case_utilities/data/arquivofisicodados.h"
#include "case_utilities/data/exportamovdados.h"
#include "platform/report/bandedreport.h"

#include <QMap>
#include <memory>

namespace lavrix::case_utilities {

// "Controle de Arquivo": A4 portrait, one group per folder ("Numero Pasta: "),
// per row the date, the operation's shown text, both lawyers' names and the
// remark; printed also without rows; double-sided on request.
std::unique_ptr<report::BandedReport> MontaRelatorioArquivo(const QList<OperacaoArquivo>& linhas,
                                                           const QMap<QString, QString>& nomesAdvogados,
                                                           bool frenteVerso);

// "Relatório de Inconsistências - Exporta Movimentos": A4 portrait, printed
// also without rows, one line per movement.
std::unique_ptr<report::BandedReport> MontaRelatorioInconsistenciasExportaMov(const QList<MovimentoExportar>& linhas);

} // namespace lavrix::case_utilities
