#pragma once
// The folder screen's own statements: the settings row it lays itself out
// by, the unit list of the folder tab, the client's short code its key check
// reads, the user's client and workflow, the court of the current lawsuit,
// the folder's lawyers, the workflow action and the co-litigant columns it
// writes. Column names live here; the screen speaks in the typed values below.
#include "platform/db/database.h"

#include <QList>
#include <QString>
#include <QVariant>

namespace lavrix::folders {

// What the settings row (Rirod_Default_) tells the folder screen; a missing
// column or row gives each default.
struct DefaultTelaPastas {
    bool permiteAlteracao = true;   // Permite_Alt_Proc
    bool clienteSetor = false;      // cliente_setor
    bool setorCustoInativo = false; // setorcustoinativo = "1"
    bool pastaConfidencial = false; // usa_pasta_confidencial
    bool statusSimples = false;     // Status: only active and inactive
    bool restringeUnidade = false;  // RestringeUsuarioUnidade
    // The main tabs the row shows or hides (caption, shown), in the row's order.
    QList<QPair<QString, bool>> abas;
};
DefaultTelaPastas LeDefaultTelaPastas(db::Database& db);

// A unit of the folder tab's list (Rirod_Unidade), by description.
struct UnidadePasta {
    QString codigo;
    QString descricao;
};
QList<UnidadePasta> UnidadesDaPasta(db::Database& db);
// PU_ID of a unit; 0 when none.
int IdDaUnidade(db::Database& db, const QString& unidade);

// The client's short code (Rirod_CliFor), trimmed; empty when none.
QString ShortCodeDoCliente(db::Database& db, const QString& cliente);
// The client a user is bound to (Cliente_codigo of Rirod_Sistema), trimmed.
QString ClienteDoUsuario(db::Database& db, const QString& usuario);
// The workflow of the user's security group; null when none.
QVariant WorkflowDoGrupoDoUsuario(db::Database& db, const QString& usuario);
// The court of the folder's current lawsuit (the latest D_Atual = 1); empty when none.
QString TribunalDoProcessoAtual(db::Database& db, const QString& pasta);
// Whether the lawyer is among the folder's lawyers (Rirod_PASTAS_ADV).
bool AdvogadoNaPasta(db::Database& db, const QString& pasta, const QString& advogado);
// Whether the folder workflow action exists (Rirod_Pastas_workflow).
bool AcaoWorkflowExiste(db::Database& db, int pwId);
// Writes only the folder's co-litigant columns (Litis, litisconsorcio).
void GravaLitisconsorcioDaPasta(db::Database& db, const QString& pasta, const QVariant& litis,
                                const QVariant& litisconsorcio);

} // namespace lavrix::folders
