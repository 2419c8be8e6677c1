#pragma once
// "Exportar Excel" of the contract billing screen: the worksheet's lines as
// a workbook, the caption row grey with red letters, the amounts in reais.
#include "billing/record/linhaplanilha.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace lavrix::billing {

// The captions, with the account column when grouping by account.
QStringList CabecalhosExportacaoFatCont(bool porConta);
// Writes the workbook; throws spreadsheet::XlsxError when it cannot.
void ExportaPlanilhaFatCont(const QString& caminho, const std::vector<LinhaPlanilha>& linhas, bool porConta);

} // namespace lavrix::billing
