#pragma once
// The rows the NFS-e print reads: one per listed invoice whose client, unit
// and unit municipality exist, with the item totals, the service text and
// the taker and issuer blocks, put in the asked order.
#include "invoices/rules/camposimpressaonfse.h"
#include "invoices/rules/ordemnfse.h"
#include "platform/db/database.h"

#include <QStringList>

#include <vector>

namespace lavrix::invoices {

std::vector<LinhaImpressaoNFSe> LeImpressaoNFSe(db::Database& db, const QStringList& numeros,
                                                const QList<OrdemNFSe>& ordem);

// Sorts the rows by the keys, stably (rows equal on every key keep their
// place); without keys the rows stay in the invoice-number order.
void OrdenaImpressaoNFSe(std::vector<LinhaImpressaoNFSe>& linhas, const QList<OrdemNFSe>& ordem);

} // namespace lavrix::invoices
