#include "timesheets/rules/fichaobrigatoria.h"

namespace lavrix::timesheets {

int DiasCorridosParaTras(int diasUteis, const QDate& hoje, const core::Feriados& feriados)
{
    int corridos = 0;
    int uteis = 0;
    QDate d = hoje;
    // A year of holidays at most stands between two working days.
    while (uteis < diasUteis && corridos < diasUteis * 7 + 366) {
        d = d.addDays(-1);
        ++corridos;
        if (core::DiaUtil(d, feriados)) ++uteis;
    }
    return corridos;
}

} // namespace lavrix::timesheets
