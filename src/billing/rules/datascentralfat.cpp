/*
 * Works out month-bound dates for billing, with plain functions that keep no state. Invalid input
 * comes back as an invalid QDate or false, so callers test the result.
 */
#include "billing/rules/datascentralfat.h"

#include <algorithm>

namespace lavrix::billing {

QDate UltimoDiaMesAnterior(const QDate& data)
{
    if (!data.isValid()) return {};
    return QDate(data.year(), data.month(), 1).addDays(-1);
}

bool EhUltimoDiaMes(const QDate& data)
{
    return data.isValid() && data.day() == data.daysInMonth();
}

// Day 31 in April gives April 30, since min() caps the day at daysInMonth().
QDate MontaDataDia(int dia, int mes, int ano)
{
    if (dia < 1 || mes < 1 || mes > 12) return {};
    const QDate primeiro(ano, mes, 1);
    return QDate(ano, mes, std::min(dia, primeiro.daysInMonth()));
}

} // namespace lavrix::billing
