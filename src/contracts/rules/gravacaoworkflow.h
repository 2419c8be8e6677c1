#pragma once
// The checks and texts of a contract's workflow rows: the save checks in
// their order (with the deadline roulette), the rule-group guard, the
// deletion question and the list's texts.
#include "contracts/data/linhasworkflow.h"

#include <QString>
#include <functional>
#include <optional>

namespace lavrix::contracts {

// Reads a security group by id.
using LeGrupoSeguranca = std::function<GrupoSegurancaWorkflow(int id)>;

// Whether a group column holds a group (-1 and none hold none).
bool grupoEscolhido(const std::optional<int>& g);

// The first save check that fails, as its message (empty: the save stops
// silently, as without a saved contract); none when the row may be saved.
// The rule-group guard is the caller's.
std::optional<QString> recusaWorkflow(const WorkflowContrato& w, bool contratoSalvo, const LeGrupoSeguranca& grupo);
// What the save writes besides the edited values: the owner group cleared
// for another owner kind, the fatal days 0 when not fatal.
void normalizaWorkflow(WorkflowContrato& w);

// The rule-group guard before a row or one of its dependencies changes.
struct GuardaRegraWorkflow {
    enum Decisao { Livre, Recusa, Pergunta } decisao = Livre;
    QString mensagem;  // the refusal or the question
};
GuardaRegraWorkflow guardaRegraWorkflow(int regra);

// The deletion's question: the principal rows each with its own trigger's
// caption, else the plain confirmation.
struct LinhaPrincipal {
    int id = 0;
    QString descricaoDisparo;
};
QString perguntaExclusaoWorkflows(const QList<LinhaPrincipal>& principais);

// "Dias - avisar antes" takes 0 to 250.
bool avisarAntesValido(int dias);

// The list's texts: the deadline ("1 dia útil", "5 dias corridos" ...) and
// "Possui Regra" ("Sim - Principal", "Sim", "Não").
QString textoPrazoWorkflow(const std::optional<int>& prazo, int tipo);
QString textoRegraWorkflow(int regra);

} // namespace lavrix::contracts
