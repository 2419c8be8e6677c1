#pragma once
// The writes of the objects tab that do not go through its record: the
// deletion of several objects in one unit of work and the rows of a batch
// insert.
#include "platform/db/database.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace lavrix::folders {

// An object chosen for deletion, with what its audit row names.
struct ObjetoApagado {
    qlonglong id = 0;
    QString objeto;
    QDateTime dataReferencia;
};

// The "TProcObj" audit rows' client field: the reference date as dd/mm/yyyy.
QString DataAuditoriaObjeto(const QVariant& data);

// Deletes, in one transaction, the objects' "Apagar" audit rows, their value
// entries, the links whose destination is one of them, and the objects of
// the folder. Answers how many objects went; a refusal of the database
// undoes everything and reaches the caller.
int ApagaObjetos(db::Database& db, const QString& pasta, const QList<ObjetoApagado>& objetos);

// The columns a batch insert copies from its template row, in order.
const QStringList& colunasLoteObjetos();
// One object of a batch: the folder, the object code, the template's values
// (by column name) and the folder's id_pasta. Answers the new key.
qlonglong InsereObjetoLote(db::Database& db, const QString& pasta, const QString& objeto, const QVariantMap& modelo,
                           int idPasta);

} // namespace lavrix::folders
