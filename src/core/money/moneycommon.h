#pragma once
// What the money rules share: the data module with its settings row read,
// month bounds and the date-time text of history lines and messages.
#include "core/datamodule/tdatam_ger.h"

#include <QDate>
#include <QDateTime>
#include <QString>

namespace lavrix::core::money {

// The data module, its settings row read when it is not open yet.
TDatam_Ger& modulo();

// The first moment of the date's month and of the next month.
QDateTime inicioDoMes(const QDate& data);
QDateTime inicioDoMesSeguinte(const QDate& data);
// The first moment of the day and of the next day.
QDateTime inicioDoDia(const QDate& data);
QDateTime inicioDoDiaSeguinte(const QDate& data);

// A moment as the program writes it in texts: "dd/mm/yyyy hh:mm:ss", or the
// date alone at midnight.
QString dataHoraTexto(const QDateTime& momento);

} // namespace lavrix::core::money
