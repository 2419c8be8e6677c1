#pragma once
// The printouts of the reimbursement invoicing screen: "F" (invoice
// preview), "R" (receipt preview), the reprints of the page
// "Cancela/Reimprime Fatura", the export voucher, and the print service
// the generation stores and prints through (installed at start).
#include "billing/record/entradafatcpr.h"
#include "expenses/data/geracaofaturadebdados.h"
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

// The receipt from the Word template of CaminhoReciboReembolsoDespesas,
// on the invoice's "FAT" receivable, through the invoice print window.
void ImprimeReciboWord(TForm_FaturaDeb& t, const QString& numero);
// The invoice print window filled with a receivable and run on a Word
// template without being shown; closed whatever happens.
void ImprimeWordFatCprDeb(const ReceitaEmitidaDeb& e, const QString& tipoDoc, const QString& numero, const QString& cliente,
                          const QString& modelo, billing::SelecaoFatura faturas);
// The invoice of the screen's layout for an export: the footer unit
// resolved (null when none was chosen), the stored-texts box unchecked and
// the invoice number kept.
std::unique_ptr<report::Report> PreparaImpressaoFatura(TForm_FaturaDeb& t);

std::shared_ptr<ImpressaoFaturaDeb> CriaImpressaoFaturaDeb();

} // namespace lavrix::expenses
