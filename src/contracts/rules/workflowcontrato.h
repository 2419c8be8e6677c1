#pragma once
// The contract workflow routines of the contract rules: when a movement is
// recorded in a folder, every rule of the governing contract triggered by
// its code checks its dependencies and creates its deadline in the agenda
// (with copies for the rule's lawyer group). No screen calls them yet; the
// folder movement writer is their natural caller.
#include "contracts/data/workflowcontrato.h"
#include "core/routines/calendario.h"
#include "core/services/regrascontrato.h"

#include <QDateTime>
#include <functional>

namespace lavrix::contracts {

struct OpcoesWorkflowContrato {
    QString usuario;          // Advogado_or of the deadlines
    QDateTime agora;
    core::Calendario calendario;
};

// The due moment of a term from `agora`: 1 working days, 2 calendar days,
// 3 months of 30 days, 4 years of 365 days, 5 mixed days (counted by the
// business calendar); nullopt for any other kind.
std::optional<QDateTime> vencimentoWorkflow(int prazoTipo, int prazo, const QDateTime& agora,
                                            const core::Calendario& calendario);

// True when the code is empty or the folder has a movement with it.
bool Checa_Dependencia_WorkFlow(db::Database& db, const QString& pasta, const QString& codMov);
// Creates the rule's deadline and its copies (ui::Abort after the error box
// when the deadline cannot be written). Answers the new deadline's Ident, 0
// when the rule gives no due date (the rule is logged).
int InserePrazoWorkFlow(db::Database& db, const QString& pasta, const QString& cliente, const QString& texto, int ident,
                        const OpcoesWorkflowContrato& o);
// One rule: whether the movement may be recorded.
bool Contrato_WorkFlow(db::Database& db, const QString& contrato, const QString& pasta, const QString& cliente,
                       const QString& texto, int ident, const OpcoesWorkflowContrato& o);
// Every rule of the contract (given, else the governing one) triggered by
// the code; false when one refuses the movement.
bool Multi_Contrato_WorkFlow(db::Database& db, core::RegrasContrato& regras, const core::ChavesContrato& chaves,
                             const QString& codMov, const QString& contrato, const QString& texto,
                             const OpcoesWorkflowContrato& o);

} // namespace lavrix::contracts
