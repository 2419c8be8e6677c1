#pragma once
// The synchronisation state and keys of a folder, read from the
// synchronisation tables for the case folder screen.
#include <QString>

namespace lavrix::core {

// The state of a record's last queued change: "Sem resultado" for a table
// name without "_Sync" (nothing read), eighteen dots when never queued,
// "Sincronizado" when processed, "Em sincronia" when not yet. Only the
// folder queue (Rirod_Pastas_Sync by Codigo_Comp) is read; another table
// or column throws std::invalid_argument.
QString StatusSincronizacao(const QString& tabela, const QString& coluna, const QString& valor);

// The remote key linked to a local key; empty when none.
QString BuscaChaveGeradaSync(const QString& chaveLocal);

// The destination server of a folder: through its synchronisation link to
// one of this installation's servers, else the address configured for the
// folder's client or lawyer; empty when none.
QString BuscaServidorDestinoSync(const QString& idPasta, const QString& chavePasta);

} // namespace lavrix::core
