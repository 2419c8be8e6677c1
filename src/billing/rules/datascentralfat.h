#pragma once
// The billing central's date routines: the previous month's last day, the
// month-end test and a row's date from a billing-day number.
#include <QDate>

namespace lavrix::billing {

// The last day of the month before the date's month (January gives
// December of the previous year).
QDate UltimoDiaMesAnterior(const QDate& data);
// The date is the last day of its month.
bool EhUltimoDiaMes(const QDate& data);
// Day n of the month, limited to the month's last day (February 29 only in
// leap years); invalid for a day below 1 or a month outside 1..12.
QDate MontaDataDia(int dia, int mes, int ano);

} // namespace lavrix::billing
