/*
 * Gives the money rules the data module with its settings row read, and the day and month bounds
 * from which they build half-open date ranges, so that a moment late on the last day still counts.
 */
#include "core/money/moneycommon.h"

namespace lavrix::core::money {

TDatam_Ger& modulo()
{
    TDatam_Ger& dm = datamGer();
    if (!dm.sistemaAberto()) dm.RefreshSistema();
    return dm;
}

QDateTime inicioDoMes(const QDate& data) { return QDateTime(QDate(data.year(), data.month(), 1), QTime(0, 0)); }

// Adding the month to day 1 avoids clipping at short months: 31 January gives 1 February, and any
// December day gives 1 January of the next year.
QDateTime inicioDoMesSeguinte(const QDate& data) { return inicioDoMes(data).addMonths(1); }

QDateTime inicioDoDia(const QDate& data) { return QDateTime(data, QTime(0, 0)); }

QDateTime inicioDoDiaSeguinte(const QDate& data) { return QDateTime(data.addDays(1), QTime(0, 0)); }

QString dataHoraTexto(const QDateTime& momento)
{
    if (momento.time() == QTime(0, 0)) return momento.toString(QStringLiteral("dd/MM/yyyy"));
    return momento.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
}

} // namespace lavrix::core::money
