#pragma once
// The rules of the folder's guaranteed-minimum dialog: the first month's
// check before a save and the totals' texts.
#include "billing/data/fatminimopastasdados.h"

#include <QString>
#include <optional>

namespace lavrix::billing {

// "MM/YYYY" as typed under the mask "!99/0000": the error to show, or
// nothing when it holds a month 1-12 and a four-digit year.
std::optional<QString> ValidaMesAnoIni(const QString& mesAno);
// The same month written "MM/YYYY" (a one-digit month gets its zero), so
// the worksheet reads it as numbers; call after ValidaMesAnoIni.
QString NormalizaMesAnoIni(const QString& mesAno);

// "Total de meses já faturados: n" and "Valor total já faturado: 1.234,50".
QString TextoTotalMesesFatMinimo(const dados::TotaisFatMinimoPasta& t);
QString TextoTotalValorFatMinimo(const dados::TotaisFatMinimoPasta& t);

} // namespace lavrix::billing
