#pragma once
// The client information and restriction notes (Rirod_Restric) a party has
// on file for a user, as the restriction pop-up lists them and the notes'
// registry checks them.
#include "platform/db/database.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace lavrix::ui_common {

// Active notes whose CPF is the code or, for a 14-character code, its first
// 8 characters; information notes ("I") only when their Status names one of
// the given area letters (an area that is not one letter matches nothing), other severities
// always. Numbers in ascending order.
QList<int> restricoesValidas(db::Database& db, const QString& codigo, const QStringList& areas);

enum class TipoLinha { Nota, Desativacao, Ativacao };
// The line a note's text receives (a remark, its deactivation or its
// activation, stamped with the moment and the user); it begins on a new line.
QString acrescentaLinha(const QString& texto, TipoLinha tipo, const QDateTime& quando, const QString& usuario,
                        const QString& digitado);

} // namespace lavrix::ui_common
