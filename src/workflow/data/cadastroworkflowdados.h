#pragma once
// Every statement of the folder workflow designer's window: the status
// list with its search, the lookups its boxes offer, the users and notices,
// the offered actions, the sub-status names and the reference movements of
// a status.
#include "platform/db/database.h"

#include <QString>
#include <QVariantList>

class QObject;

namespace lavrix::db {
class RecordSet;
}

namespace lavrix::workflow {

// The status list's statement up to its conditions ("WHERE 1 = 1 "): the
// row and the captions of its sector, next status, project type, phase and
// client.
QString SqlPesquisaWorkflow();
// The calculated captions the search statement adds.
QStringList CamposExtrasWorkflow();
// The search condition "shown for the status" (parameter :exibido).
QString CondicaoExibidoParaStatus();

// The window's record sets, owned by the parent given and not yet open:
// the lookups (read only), the status names, the sub-status names, the
// reference movements (:id), the users and notices (:PWP_PW_ID) and the
// offered actions (:PWM_PW_ID, with the caption of the action shown).
struct ConsultasCadastroWorkflow {
    db::RecordSet* listaWorkFlowPasta = nullptr;
    db::RecordSet* rito = nullptr;
    db::RecordSet* tipoP = nullptr;
    db::RecordSet* unidades = nullptr;
    db::RecordSet* fases = nullptr;
    db::RecordSet* statusCliente = nullptr;
    db::RecordSet* esferas = nullptr;
    db::RecordSet* advogados = nullptr;
    db::RecordSet* socios = nullptr;
    db::RecordSet* escritorios = nullptr;
    db::RecordSet* gruposSeg = nullptr;
    db::RecordSet* gruposAdv = nullptr;
    db::RecordSet* setores = nullptr;
    db::RecordSet* codMov = nullptr;
    db::RecordSet* usuarios = nullptr;
    db::RecordSet* subStatus = nullptr;
    db::RecordSet* prazoRef = nullptr;
};
ConsultasCadastroWorkflow CriaConsultasCadastroWorkflow(QObject* pai);
// Created where their tab is built (their order among the window's children).
db::RecordSet* CriaUsuariosWorkflow(QObject* pai);
db::RecordSet* CriaAcoesMostradas(QObject* pai, db::RecordSet* listaWorkFlowPasta);

// The reference movement joins the status.
void AssociaMovimentoReferencia(db::Database& db, const QString& codMov, int idWorkflow);
// The reference movements of those ids leave, in one transaction.
void RemoveMovimentosReferencia(db::Database& db, const QVariantList& ids);
// A sub-status of that name exists.
bool SubStatusExiste(db::Database& db, const QString& nome);
// The settings row filters correspondents in the office lists.
bool FiltraCorrespondente(db::Database& db);

} // namespace lavrix::workflow
