#pragma once
// The printouts of the time-sheet invoicing screen: "F" (invoice preview),
// "FI" (invoice to the printer), "R" (receipt preview) and "RI" (receipt to
// the printer), each with its audit row, on the layout the client and the
// installation call for.
#include "billing/record/opcoesimpressaofatura.h"
#include "billing/reports/layoutfaturaficha.h"

#include <QList>

namespace lavrix::billing {

class TForm_Fatura;

// The installation that invoices reviewed time sheets only refuses a list
// with unreviewed ones (with its warning); true when the print may go on.
bool ConfereFichasRevisadas(TForm_Fatura& t);
// With UtilizaRodapeUnidade and no footer unit yet: the unit of the listed
// time sheets, or the picker when they carry several; false (with the
// message) when none is chosen.
bool ConfereUnidadeRodape(TForm_Fatura& t);

// Everything a layout prints, gathered from the screen for one print.
timesheet::FaturaFichaImpressa MontaFaturaFichaImpressa(TForm_Fatura& t, const OpcoesImpressaoFatura& o);

// "F", "FI", "R" or "RI".
void ImprimeFaturaFicha(TForm_Fatura& t, const QString& botao);
// "Fatura" or "Recibo" of the page "Cancela/Reimprime Fatura": the issued
// invoice listed by its search, with the invoicing page's options, its
// audit row and, after the invoice, its cover.
void ReimprimeFaturaFicha(TForm_Fatura& t, bool recibo);
// The voucher of a time-sheet export: the Portuguese layout without its
// summary band, titled with the batch code.
void ImprimeComprovanteExportacao(TForm_Fatura& t, const QString& lote);
// The invoice (or the receipt) just generated, on screen, titled with its number.
void ImprimeFaturaGerada(TForm_Fatura& t, bool recibo, const QString& numero);
// The PDF of the invoice just generated stored in the document store under
// each of its receivables (the grouped layouts are not stored yet).
void GuardaFaturaGeradaNoGED(TForm_Fatura& t, const QString& numero, const QList<int>& receitas);

} // namespace lavrix::billing
