#pragma once
// The change stamp of the four central folder tables (folders, lawsuits,
// movements, objects): DtHoraAtualizacaoReg, by which the synchronisation
// sends a row again. The database fills it on insert; every program write
// of an existing row stamps it with the server's clock through this routine,
// called by the record's save check.
#include "platform/dataset/recordset.h"

#include <QDateTime>

namespace lavrix::folders {

// The database server's clock, so every workstation stamps the same time.
QDateTime AgoraServidor(db::Database& db);

// Stamps the record being edited or inserted (its field DtHoraAtualizacaoReg)
// and answers the time used; nothing for a record without that field.
QDateTime CarimbaAtualizacao(db::RecordSet& registro);

} // namespace lavrix::folders
