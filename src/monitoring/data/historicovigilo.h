#pragma once
// The robot's history of a folder's lawsuit at one instance level: its
// events and the documents filed in the document store, oldest first.
#include "platform/db/database.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace lavrix::monitoring {

struct LinhaHistoricoVigilo {
    QDateTime data;
    QString texto;
    int instancia = 1; // level 0 is shown as 1
};

struct HistoricoVigilo {
    QDateTime atualizacao; // of the first event; invalid when none
    QDateTime audiencia;   // likely hearing of the first event; invalid when none
    QList<LinhaHistoricoVigilo> andamentos, pecas;
};

HistoricoVigilo LeHistoricoVigilo(db::Database& db, const QString& pasta, int nivel);

} // namespace lavrix::monitoring
