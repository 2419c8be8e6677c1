#pragma once
// The marking of exported time sheets, on the caller's connection.
#include "platform/db/database.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace lavrix::billing {

// The exported time sheets charged in one statement: Status 1, the batch code
// as their invoice and the history line "Ficha exportada em ... por ...".
int MarcaFichasExportadas(db::Database& db, const QList<int>& numeros, const QString& lote, const QDateTime& agora,
                          const QString& usuario);

} // namespace lavrix::billing
