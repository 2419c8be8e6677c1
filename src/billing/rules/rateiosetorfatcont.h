#pragma once
// The sector apportionment of a contract invoice: the selected worksheet
// lines' totals per cost sector, scaled to the receivable's value and
// written as its apportionment rows. The list belongs to one generation.
#include "billing/record/linhaplanilha.h"
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QString>
#include <vector>

namespace lavrix::billing {

struct TSetorCPR {
    QString setor;
    QString descricao;
    Currency valor;
};
using SetoresCPR = std::vector<TSetorCPR>;

// One entry per sector in the order the lines first name it, with the sum
// of their values (exact text comparison of the sector codes).
SetoresCPR TotalizaSetorCPR(const std::vector<LinhaPlanilha>& selecionadas);

// The shares of `valor` in proportion to the entries' amounts, in cents: a
// blank sector's share goes to `setorReceita` (the receivable's own
// sector), the last entry takes the cents left over so the shares add up to
// `valor`. Entries that add up to zero share it equally. Nothing when
// `valor` is not above zero.
SetoresCPR CalculaVlLiquidoSetor(const SetoresCPR& setores, const Currency& valor, const QString& setorReceita);

// Writes the shares as apportionment rows of the receivable and marks it
// apportioned (Ident_Rate 1); nothing for an empty list. In the caller's
// transaction.
void GravarRateio(db::Database& db, int cprIdent, const SetoresCPR& setores);

} // namespace lavrix::billing
