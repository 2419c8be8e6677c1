#pragma once
// The printouts of the reimbursement invoicing screen: "F" (invoice
// preview), "R" (receipt preview), the reprints of the page
// "Cancela/Reimprime Fatura", the export voucher, and the print service
// the generation stores and prints through (installed at start).
#include "expenses/reports/layoutfaturadeb.h"

#include <memory>

namespace lavrix::expenses {

class TForm_FaturaDeb;
class ImpressaoFaturaDeb;

// With UtilizaRodapeUnidade and no footer unit yet: the unit picker when the
// listed expenses carry several units, else the current expense's unit;
// false (with the message) when none is chosen.
bool ConfereUnidadeRodapeDeb(TForm_FaturaDeb& t);

// Everything a layout prints, gathered from the screen for one print; with
// `reimpressao` and the stored-texts box checked, the stored texts, discount
// and net.
FaturaDebImpressa MontaFaturaDebImpressa(TForm_FaturaDeb& t, bool reimpressao);

// "F" and "R".
void ImprimeFaturaDeb(TForm_FaturaDeb& t);
void ImprimeReciboDeb(TForm_FaturaDeb& t);
// "Fatura" and "Recibo" of the page "Cancela/Reimprime Fatura".
void ReimprimeFaturaDeb(TForm_FaturaDeb& t, bool recibo);
// The voucher of an export: the Portuguese layout without its summary,
// titled with the export's identifier.
void ImprimeComprovanteExportacaoDeb(TForm_FaturaDeb& t, const QString& identificador);

std::shared_ptr<ImpressaoFaturaDeb> CriaImpressaoFaturaDeb();

} // namespace lavrix::expenses
