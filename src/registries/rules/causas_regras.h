#pragma once
// The rules of the causes-of-action and real-causes registries that read
// other rows: the duplicate-code warning and the link guards of deletion.
#include "platform/db/database.h"

#include <QString>
#include <QVariant>

namespace lavrix::registries {

// The warning naming the other row (different id) that already has the
// code, or empty. tabela, campoId and campoCodigo are identifiers of the
// program.
QString AvisoCodigoCausaDuplicado(db::Database& db, const QString& tabela, const QString& campoId,
                                  const QString& campoCodigo, const QString& codigo, const QVariant& id);

// The deletion guard of a cause of action: one line per link table that
// holds the cause (objects, cost sectors, real causes, in this order), then
// the request to delete the links; empty when nothing links it.
QString ValidaExclusaoCausaPedir(db::Database& db, const QVariant& idCausaPedir);

// The same guard for a real cause that causes of action link to.
QString ValidaExclusaoCausaReal(db::Database& db, const QVariant& idCausaReal);

} // namespace lavrix::registries
