#pragma once
// The statements of taking one time sheet out of a fixed-fee apportionment:
// the sheet's latest invoice link, the receivable's number, and the removal
// itself (history rows cancelled, the sheet's invoice and receivable cleared,
// its status and history line). Every value is bound.
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QString>
#include <optional>

namespace lavrix::timesheets {

// Status_Fatura of the sheet's latest invoice link (highest
// Id_Faturamento_Assoc); nullopt when it has none.
std::optional<QString> statusUltimaFaturaFicha(db::Database& db, int numero);

// Numdoc of a receivable (empty when it does not exist).
QString numeroContaFixa(db::Database& db, int cprIdent);

struct RemocaoRateioFicha {
    int numero = 0;
    int cprIdent = 0;
    int novoStatus = 0;
    QString linhaHistorico;
    QString usuario;
};
// Cancels the receivable's history rows of the sheet and updates the sheet,
// on the caller's transaction; answers the rows the sheet update changed.
int removeRateioFichaDados(db::Database& db, const RemocaoRateioFicha& r);

// ValorT of the sheet.
Currency valorTFicha(db::Database& db, int numero);

} // namespace lavrix::timesheets
