#pragma once
// What Ulmo-BH's model-4 report (repUlmo) reads besides the folder rows:
// the folder's detailed values (Rirod_Customizacoes_Ulmo), its distinct
// object descriptions, the opposite of the client's role and the instance
// of each movement's distribution. Every value is bound.
#include "platform/db/database.h"
#include "reports/rules/comportamentorelproc.h"

#include <QHash>
#include <QStringList>
#include <optional>

namespace lavrix::reports {

// qryValorDetalhadoUlmo: the folder's row, nullopt without one.
std::optional<ValorDetalhadoUlmo> LeValorDetalhadoUlmo(db::Database& db, const QString& pasta);
// The distinct object descriptions of the folder, each cut to 5000 characters.
QStringList LeObjetosDistintosUlmo(db::Database& db, const QString& pasta);
// The opposite of a role of Rirod_TipoDema (exact code); empty without one.
QString LeOpostoDemandaUlmo(db::Database& db, const QString& papel);
// The instance description of each movement of the folder (by Ident) through
// the movement's distribution.
QHash<QString, QString> LeInstanciasMovimentosUlmo(db::Database& db, const QString& pasta);

} // namespace lavrix::reports
