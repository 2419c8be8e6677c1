#pragma once
// The contract workflows: when a movement is recorded in a folder, every
// rule of the governing contract (and every general rule) its code triggers
// checks the folder against its conditions and its dependencies, then
// creates its deadline in the agenda (with copies for the other recipients
// and mails), or replaces the folder's lawyers, and sets the folder's phase
// and statuses. The folders' movement writer runs them inside its
// transaction, through core::RegrasContrato.
#include "contracts/data/workflowcontrato.h"
#include "core/routines/calendario.h"
#include "core/services/regrascontrato.h"

#include <QDateTime>
#include <optional>

namespace lavrix::contracts {

struct OpcoesWorkflowContrato {
    QDateTime agora;
    core::Calendario calendario;
};

// The due moment of a term from `inicio`, forward or (anterior) backward:
// 1 working days, 2 calendar days, 3 months of 30 days, 4 years of 365
// days, 5 mixed days (counted by the business calendar); nullopt for any
// other kind.
std::optional<QDateTime> vencimentoWorkflow(int prazoTipo, int prazo, const QDateTime& inicio,
                                            const core::Calendario& calendario, bool anterior = false);

// Every rule the movement's code triggers under the contract (given, else
// the one Get_Contrato_Num finds) and every general rule, by descending
// dependency treatment. An unmet dependency: treatment 1 refuses the
// movement (core::MovimentacaoRecusada; a monitoring import's movement is
// dropped: false), any other treatment but 3 notes the missing movements on
// the movement and leaves the rule out. A rule whose deadline kind gives no
// due date writes no deadline and is logged.
bool Multi_Contrato_WorkFlow(db::Database& db, core::RegrasContrato& regras, const core::MovimentacaoWorkflow& m,
                             const OpcoesWorkflowContrato& o);

} // namespace lavrix::contracts
