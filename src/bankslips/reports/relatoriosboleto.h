#pragma once
// The slip area's two listings, exported to PDF and opened at once: the
// return-file report (the slips one return file settled, A4 portrait) and
// the slip list (the slip manager's current result, A4 landscape). Each
// warns "Não existe dados para o relatório !" and writes nothing without
// rows.
#include "bankslips/data/retornoboletodados.h"
#include "platform/db/database.h"
#include "platform/report/bandedreport.h"

#include <QList>
#include <QString>
#include <memory>

namespace lavrix::bankslips {

// "Relatório de Arquivo Retorno" over the rows of one return file.
std::unique_ptr<report::BandedReport> RelatorioArquivoRetorno(const QList<LinhaRelatorioRetorno>& linhas);
// "Relatório de Boletos" over the manager's rows (its fields nosso_numero,
// nome_sacado, valor_boleto, ValorMultaJuros, valor_desconto,
// valor_liquido, data_quitacao, num_doc, data_vencimento, ContaBancaria,
// situacao_desc, Numero_NFSe).
std::unique_ptr<report::BandedReport> RelatorioBoletos(std::shared_ptr<report::DataSource> resultado, const QString& empresa,
                                                       const QString& usuario);

// The reconciled rows of the return file numbered so (of that bank when
// one is given) into a PDF that is opened; the path, empty after the
// warning.
QString ImprimeRelatorioRetorno(db::Database& db, const QString& numeroArquivo, const QString& numeroBanco);
// The manager's result into a PDF that is opened, with the firm's name and
// the logged user; the path, empty after the warning.
QString ImprimeRelatorioBoletos(std::shared_ptr<report::DataSource> resultado);

} // namespace lavrix::bankslips
