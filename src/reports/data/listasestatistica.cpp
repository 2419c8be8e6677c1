/*
 * Two independent read-only queries fill the lists, and each copies its rows out in the order the
 * database sorted them. The workflow list is filtered by user inside the SQL; the sub-status list
 * is the same for everybody.
 */
#include "reports/data/listasestatistica.h"

#include "platform/db/query.h"

namespace lavrix::reports {

QList<QPair<int, QString>> LeWorkflowsEstatistica(db::Database& db, const QString& usuario)
{
    // A workflow with a PWP_Tipo 0 row for user X shows only to X, or to members of a group named
    // in such a row. One with only PWP_Tipo 1 rows shows to nobody, since those rows defeat the
    // NOT EXISTS branch without granting access.
    db::Query q = db.select(
        QStringLiteral("SELECT W.PW_ID, W.PW_Descricao FROM Rirod_Pastas_workflow W WHERE W.PW_Tipo = 0 AND ("
                       "EXISTS (SELECT 1 FROM Rirod_Pastas_workflow_Perm P WHERE P.PWP_PW_ID = W.PW_ID AND P.PWP_Tipo = 0 "
                       "AND (P.PWP_Usuarios = :u OR P.PWP_Grupo IN (SELECT G.SecGU_SecG_id FROM Rirod_SecUsers G "
                       "WHERE G.JS_Codigo = :u))) "
                       "OR NOT EXISTS (SELECT 1 FROM Rirod_Pastas_workflow_Perm P WHERE P.PWP_PW_ID = W.PW_ID "
                       "AND P.PWP_Tipo IN (0, 1))) ORDER BY W.PW_Descricao"),
        {{QStringLiteral("u"), usuario}});
    QList<QPair<int, QString>> r;
    while (q.next()) r << qMakePair(q.value(0).toInt(), q.value(1).toString());
    return r;
}

QStringList LeSubStatusWorkflow(db::Database& db)
{
    db::Query q = db.select(QStringLiteral("SELECT WSub_descricao FROM Rirod_pastas_Workflow_subStatus ORDER BY WSub_descricao"));
    QStringList r;
    while (q.next()) r << q.value(0).toString();
    return r;
}

} // namespace lavrix::reports
