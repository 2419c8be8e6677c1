#pragma once
// Rule groups of the contract workflows: a principal rule (the "regra
// PADRÃO") keeps the rules of several contracts identical to itself, every
// column but ident and contrato and every dependency. The contract workflow
// screen, its group dialog and the fee contracts' workflow tab call these
// routines; each works on the given connection, and every write that must
// hold together runs in one transaction.
#include "platform/db/database.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace lavrix::catalogues {

class U_WorkFlow_Contrato_Regras {
public:
    explicit U_WorkFlow_Contrato_Regras(const db::Database& db);

    // The group being edited or replicated (0: the next save creates one) and
    // the rule that heads, or will head, it.
    int IdRegraAtual = 0;
    int IdWorkflowPadrao = 0;

    // Whether the rule heads a group (principal) or belongs to one.
    bool ExisteRegraWorkflowContrato(int ident, bool& principal);
    // The group the rule heads, else the first it belongs to; 0 when none.
    int IdRegraWorkflowContrato(int ident);
    // The group's principal, else its first member; 0 when neither.
    int WorkflowPadraoDaRegra(int grupo);
    // The members of the group the rule heads; empty for any other rule.
    QStringList ListaWorkflowsDaRegra(int ident);
    // The table's columns as the engine's catalog gives them.
    QStringList ListaColunasTabela(const QString& tabela);
    // Every column but ident and contrato is copied onto the members.
    static bool ColunaReplicavel(const QString& coluna);
    // Deletes the rule's group (its links go with it, no rule is deleted).
    bool ExcluirRegraWorkflowContrato(int ident);
    // Writes the group (IdRegraAtual, or a new one named nome) headed by
    // principal with exactly these members, each given the principal's
    // columns and dependencies. False after its message when principal is 0.
    bool SalvarRegraWorkflowContrato(int principal, const QString& nome, const QStringList& membros);
    // Copies a principal onto the members of the group it heads; false (and
    // nothing written) for a rule that heads no group.
    bool ReplicaRegraWorkflowContrato(int ident);
    // A new rule of the contract from the principal's trigger, resultant
    // movement and amount (the save gives it the rest), linked at once when
    // the principal heads a group. 0 when nothing was copied.
    int CopiarWorkflowParaContrato(int principal, const QString& contrato);

    // The bare copy of a rule into a contract (trigger, resultant movement and
    // amount); the new rule's ident, 0 when the source does not exist.
    int CopiaBasica(int origem, const QString& contrato);
    // How many rules of the contract head or belong to a group.
    int RegrasAgrupadasDoContrato(const QString& contrato);
    // Deletes the rules (the groups they head first), in one transaction.
    void ExcluirWorkflows(const QList<int>& idents, const QList<int>& principais);
    // A copy of the rule, with its dependencies, into the contract: every
    // column the rule needs to act (its lawyer change included) but its
    // client account, which belongs to the source contract's client. The
    // copy heads and belongs to no group. Runs in one transaction; throws.
    int ClonarRegra(int origem, const QString& contratoDestino);
    // The columns a clone copies.
    static const QStringList& ColunasClonadas();

private:
    db::Database m_db;
};

} // namespace lavrix::catalogues
