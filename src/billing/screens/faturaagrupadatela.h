#pragma once
// What the time-sheet invoicing screen hands to the grouped invoices: the
// rows' options (the listed time sheets, the filters the contract note
// reads, the conversion at the screen's exchange date, the description
// boxes) and the layout's options (firm, period, figures, retentions).
#include "billing/reports/faturaagrupada.h"

namespace lavrix::billing {

class TForm_Fatura;

OpcoesGrupoFatura OpcoesGrupoDaTela(const TForm_Fatura& tela);
// numero: the printed invoice number (empty before the generation);
// clienteFatura: the invoice group's client (empty when not found).
OpcoesFaturaAgrupada OpcoesFaturaAgrupadaDaTela(const TForm_Fatura& tela, const QString& numero, bool reimpressao,
                                                const QString& clienteFatura);

} // namespace lavrix::billing
