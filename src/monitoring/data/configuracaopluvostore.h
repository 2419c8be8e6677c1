#pragma once
// The store of the monitoring robot's settings row (Rirod_PluvoConfig) and
// its switch Rirod_Default_.PluvoRobot. The one reader and writer of the
// row: the passwords cross it in clear and are kept in the forms the outside
// robot reads (see docs/architecture.md, "Court-monitoring robot").
#include "monitoring/record/configuracaopluvo.h"
#include "platform/db/database.h"

#include <optional>

namespace lavrix::monitoring {

// The date the row stores for "no date" (29/12/1899, the robot's -1).
QDate DataFiltroVazia();

// The row with its passwords restored; nullopt when none is stored. A stored
// intimations password that cannot be restored comes back empty.
std::optional<ConfiguracaoPluvo> LeConfiguracaoPluvo(db::Database& db);

// Replaces the row in one transaction: every row deleted, PluvoRobot set to
// 1, the new row inserted (its intimations token empty). An error leaves the
// previous row and switch and reaches the caller.
void GravaConfiguracaoPluvo(db::Database& db, const ConfiguracaoPluvo& c);

// Where the intimations service is reached: the host of the row that has one
// (ending with "/") and its token restored (empty when none is held or it
// cannot be restored). nullopt when no row names a host.
struct AcessoIntimacoes {
    QString host;
    QString token;
};
std::optional<AcessoIntimacoes> LeAcessoIntimacoes(db::Database& db);
// Stores the token (empty: none) in every settings row, in the robot's form.
void GravaTokenIntimacoes(db::Database& db, const QString& token);

// Deletes the row and sets PluvoRobot to 0, in one transaction.
void ApagaConfiguracaoPluvo(db::Database& db);

} // namespace lavrix::monitoring
