#pragma once
// The statements of the tuition-collection extras of a settlement: the
// client's configuration (BuscaConfigMensalidade / LeConfigMensalidade),
// the agreement's fee percentage, the record's folder and taxes, the
// passed-on payable already there, and the payables inserted through the
// ledger's writer.
#include "payables/rules/mensalidadeliberapg.h"
#include "platform/db/database.h"

#include <optional>

namespace lavrix::payables {

// The configuration of the client ("0": none, every type empty).
ConfigMensalidade LeConfigMensalidadeCliente(const QString& cliente);
// PercentualHonorarios of the agreement of the folder; nullopt without one.
std::optional<Currency> PercentualHonorariosAcordo(db::Database& db, const QString& pasta);
ImpostosMensalidade LeImpostosMensalidade(db::Database& db, int cprIdent);
// A payable of the record's document, sector and client with the
// passed-on interest's entry type, whatever its status.
bool ExisteJurosRepasse(db::Database& db, const CPRLiberapg& r, const QString& tipolan);
// One tax payable in its own transaction; throws what the database threw.
int LancaImpostoMensalidade(db::Database& db, const db::Params& colunas);

} // namespace lavrix::payables
