#pragma once
// The invoicing links of a payable/receivable that decide whether its
// cancellation belongs to an invoicing screen: the first active link of
// time sheets, expenses or service orders, and whether an active invoice of
// projects and lawsuits holds it.
#include "platform/db/database.h"

#include <QString>
#include <optional>

namespace lavrix::payables {

// An active row of Rirod_Faturamento_Assoc; a number is empty when NULL.
struct VinculoFaturamentoCPR {
    QString numDebite, numFichaT, numOS;
};
// The first active link (Status_Fatura 'Ativo', oldest first); nullopt when none.
std::optional<VinculoFaturamentoCPR> VinculoFaturamentoAtivoCPR(db::Database& db, int cprIdent);
// An active invoice of projects and lawsuits (Rirod_FatProc_Assoc, StatusFatura 'Ativa') holds the record.
bool FaturaProcessoAtivaCPR(db::Database& db, int cprIdent);

} // namespace lavrix::payables
