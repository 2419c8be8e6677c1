#pragma once
// The folder workflow actions that fit a folder: its scope (sector, client,
// rite, project type, unit), where it stands in its workflow (no status yet:
// the start actions; otherwise what its status and sub-status offer) and who
// may run them. One statement, every value bound.
#include "platform/db/database.h"

#include <QList>
#include <QString>

namespace lavrix::folders {

// The folder's values the choice depends on.
struct DadosWorkflowPasta {
    int status = 0;     // PA_Workflowstatus; below 1: not in a workflow yet
    QString subStatus;  // PA_WSub_Descricao
    QString setor, cliente, rito, tipoP, unidade;
};

// Who asks: the user (his code and, through it, his security groups) and the
// session's lawyer (his lawyer group and cost sector).
struct UsuarioWorkflow {
    QString usuario;
    QString advogado;
};

struct AcaoWorkflowPasta {
    int id = 0;          // PW_ID
    QString descricao;   // PW_Descricao
    int tipo = 0;        // PW_Tipo: non-zero an action, 0 a status
    // "AÇÃO" or "STATUS", and that text + " - " + the description.
    QString tipoTexto() const;
    QString nome() const;
};

// The fitting rows ordered by PW_Descricao.
QList<AcaoWorkflowPasta> AcoesWorkflowPasta(db::Database& db, const DadosWorkflowPasta& pasta, const UsuarioWorkflow& quem);

} // namespace lavrix::folders
