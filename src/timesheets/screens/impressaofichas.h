#pragma once
// The print buttons of the time-sheet screen ("R" listing, "W" editable
// listing, "F" receipt of the current entry) and the review's report
// ("Modelo Padrão" listing, "Modelo de Fatura" invoice model): each asks
// what the print needs (currency, access, unit, values), lays the rows the
// screen has just read out and hands the report to the report runner.
#include "timesheets/reports/listagemfichas.h"

#include <QChar>
#include <QString>

namespace lavrix::timesheets {

class TForm_ficha;
class TForm_revisaFT;

void ImprimeFicha(TForm_ficha& tela, QChar qual);
// The firm data of a printout, with the unit's footer and CNPJ when one is given.
CabecalhoImpressao CabecalhoDaImpressao(const QString& unidade = {});
void ImprimeRevisao(TForm_revisaFT& revisao, const QString& modelo);

} // namespace lavrix::timesheets
