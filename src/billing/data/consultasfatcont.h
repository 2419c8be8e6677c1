#pragma once
// What the contract billing screen reads besides the worksheet: the
// business units of its filter, the sectors' descriptions of the grid and
// a client's billing day.
#include "platform/db/database.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <optional>

namespace lavrix::billing::dados {

// (code, description) of every business unit, by code.
QList<QPair<QString, QString>> unidadesFatCont(db::Database& db);
QHash<QString, QString> descricoesSetores(db::Database& db);
// The client's billing day: nullopt when there is no such client, 0 when
// it has none.
std::optional<int> diaFaturamentoCliente(db::Database& db, const QString& cliente);

} // namespace lavrix::billing::dados
