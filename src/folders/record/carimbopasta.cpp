/*
 * Stamps a folder record with the server's time, which is read and returned even when the record
 * is not in edit or lacks the stamp field.
 */
#include "folders/record/carimbopasta.h"

#include "folders/data/dadospasta.h"

namespace lavrix::folders {

QDateTime AgoraServidor(db::Database& db) { return dados::agoraServidor(db); }

QDateTime CarimbaAtualizacao(db::RecordSet& registro)
{
    db::Database db = registro.database();
    const QDateTime agora = AgoraServidor(db);
    if (registro.isEditing())
        if (db::Field* f = registro.findField(QStringLiteral("DtHoraAtualizacaoReg"))) f->setValue(agora);
    return agora;
}

} // namespace lavrix::folders
