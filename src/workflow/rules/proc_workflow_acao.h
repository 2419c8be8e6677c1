#pragma once
// Applies a folder workflow action to a folder, in one transaction: the
// folder's deadline, status, sub-status and the other fields the action
// changes, its workflow history, the audit rows, the notice deadlines of the
// action's notice rules and the e-mails of its e-mail rules.
#include "core/routines/calendario.h"
#include "platform/db/database.h"

#include <QDateTime>
#include <QString>

namespace lavrix::workflow {

class Proc_Workflow_acao {
public:
    // usuario: the program user applying the action. The calendar's clock
    // gives "now".
    Proc_Workflow_acao(db::Database& db, const core::Calendario& calendario, QString usuario);

    // Does nothing (and answers false) for a non-positive action, an empty
    // folder code, or an action or folder that does not exist. Errors of the
    // database undo everything and reach the caller.
    bool Executa(int acao, const QString& pasta, const QDateTime& horaCliente);

private:
    db::Database& m_db;
    const core::Calendario& m_cal;
    QString m_usuario;
};

} // namespace lavrix::workflow
