#pragma once
// The rules a service type gives a new service order: warning days and the
// correspondent's due date.
#include "core/routines/datas.h"
#include "platform/db/database.h"

#include <QDateTime>
#include <QString>

namespace lavrix::agenda {

struct RegrasOrdem {
    int avisoDias = 5;
    QDateTime prazoCorrespondente;
};

// agora plus dias working days, then moved to a working day; agora itself
// for 0 days (even on a holiday).
QDateTime PrazoCorrespondente(int dias, const QDateTime& agora, const core::Feriados& feriados);

// aviso_dias_antes of the movement code when positive (else 5) and the due
// date from its Prazo_Cumprir_Corresp, counted from agora (the server's time).
RegrasOrdem RegrasOS(db::Database& db, const QString& codMov, const QDateTime& agora);

} // namespace lavrix::agenda
