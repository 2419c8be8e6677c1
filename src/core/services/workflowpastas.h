#pragma once
// The folder workflow's action runner, as the workflow subsystem installs it
// for the case folder screens (after a movement post whose code asks for the
// workflow, and from their "WorkFlow" button).
#include <QString>
#include <QVariant>
#include <functional>

class QWidget;

namespace lavrix::db {
class Database;
}

namespace lavrix::core {

struct EntradaWorkflowPasta {
    QString pasta;           // Codigo_Comp
    int statusAtual = 0;     // PA_Workflowstatus
    QString subStatus;       // PA_WSub_Descricao
    QString setor, unidade, cliente, tipoP, rito;
    QVariant identMovimento; // Ident of the folder screen's current movement
    // The folder screen's pending-workflow marker: 10 while the runner was
    // opened after a movement post and no action was applied yet.
    int* marcadorPendente = nullptr;
    // PW_ID preselected (the screen's own list held exactly one row); 0: none.
    int preselecionado = 0;
    // The folder screen's apply operation (AplicaAcaoWorkflow): applies the
    // action and answers whether it was applied. Empty: the runner applies
    // it itself.
    std::function<bool(int pwId)> aplica;
};

class Clock;

// Carries out one folder workflow action (status, deadline, the folder
// fields the action changes, history, audit, notices) in the caller's
// database, in one transaction, with "now" from the given clock. Answers
// false when the action or the folder does not exist; a database error
// undoes everything and reaches the caller as db::DbError.
class AcaoWorkflowPastas {
public:
    virtual ~AcaoWorkflowPastas() = default;
    virtual bool Executa(db::Database& db, int acao, const QString& pasta, const Clock& relogio) = 0;
};

class WorkflowPastas {
public:
    virtual ~WorkflowPastas() = default;
    // Lists the actions the folder is offered; when there is one, shows the
    // runner modally and answers true, otherwise shows nothing and answers
    // false.
    virtual bool AbreWorkflow(QWidget* parent, const EntradaWorkflowPasta& entrada) = 0;
};

} // namespace lavrix::core
