#pragma once
// The statements of the supplier registry's window beyond the search: the
// id a code holds in the record table and the supplier's open payables.
#include "platform/db/database.h"

#include <QString>
#include <QVariant>

namespace lavrix::db {
class RecordSet;
}

namespace lavrix::registries {

// The id_cliente of a code in Rirod_CliFor; invalid when no row holds it.
QVariant IdCliForDoCodigo(db::Database& db, const QString& codigo);

// Opens the supplier's open payables (status below 5), one line per
// document: Numero ("type - number"), Vencimento, Baixa, Valor, ValorPago,
// ValorAtual, Status, TipoLancamento, Moeda, NotaFiscal and Id.
void AbreFinanceiroFornecedor(db::RecordSet* financeiro, const QString& codigo);

} // namespace lavrix::registries
