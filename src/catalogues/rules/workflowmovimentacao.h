#pragma once
// The rules that fire on every new movement, as the catalogues install them
// for the folders' movement writer: the contract workflows of the movement's
// code, run by the fee contracts (core::RegrasContrato::Multi_Contrato_WorkFlow)
// inside the writer's transaction. Without the contract rules installed no
// workflow runs.
#include "core/services/regrasmovimentacao.h"

namespace lavrix::catalogues {

class WorkflowMovimentacao : public core::RegrasMovimentacao {
public:
    bool AplicaRegras(db::Database& db, const core::MovimentacaoInserida& mov) override;
};

} // namespace lavrix::catalogues
