/*
 * Hands a newly inserted movement to the installed contract rules inside a transaction, committed
 * only when they return true; without rules, a movement found or a movement code, it returns true
 * and does nothing.
 */
#include "catalogues/rules/workflowmovimentacao.h"

#include "catalogues/data/movimentacaoworkflow.h"
#include "core/serviceregistry.h"

namespace lavrix::catalogues {

bool WorkflowMovimentacao::AplicaRegras(db::Database& db, const core::MovimentacaoInserida& mov)
{
    auto* regras = core::service<core::RegrasContrato>();
    if (!regras) return true;
    std::optional<core::MovimentacaoWorkflow> m = dados::movimentacaoWorkflow(db, mov.ident);
    if (!m || m->codMov.isEmpty()) return true;
    // User and origin come from the insertion notice, replacing whatever the lookup by ident put
    // there.
    m->usuario = mov.usuario;
    m->origem = mov.origem;
    db::Transaction t(db);
    if (!regras->Multi_Contrato_WorkFlow(db, *m)) return false;
    t.commit();
    return true;
}

} // namespace lavrix::catalogues
