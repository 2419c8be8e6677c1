/*
 * Reads the database server's clock and stamps that time on a record being edited; the caller gets
 * the time back even when nothing was stamped.
 */
#include "folders/screen/carimbopasta.h"

namespace lavrix::folders {

QDateTime AgoraServidor(db::Database& db)
{
    const QVariant v = db.scalar(QStringLiteral("SELECT ") + db.dialect().now());
    QDateTime d = v.toDateTime();
    if (!d.isValid()) d = QDateTime::fromString(v.toString(), Qt::ISODateWithMs);
    // Without a readable answer from the server, this workstation's clock is used.
    return d.isValid() ? d : QDateTime::currentDateTime();
}

QDateTime CarimbaAtualizacao(db::RecordSet& registro)
{
    db::Database db = registro.database();
    const QDateTime agora = AgoraServidor(db);
    if (registro.isEditing())
        if (db::Field* f = registro.findField(QStringLiteral("DtHoraAtualizacaoReg"))) f->setValue(agora);
    return agora;
}

} // namespace lavrix::folders
