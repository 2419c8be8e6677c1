#include "folders/tabs/acoesworkflowpasta.h"

#include "platform/db/query.h"

namespace lavrix::folders {

namespace {

// A scope condition holds when the action's own column names the folder's
// value, or the column is empty and the action has no list, or the folder's
// value is in the action's list.
QString escopo(const char* coluna, const char* lista, const char* chave, const char* valorLista, const char* param)
{
    return QStringLiteral(" AND (W.%1 = :%5 OR (COALESCE(W.%1, '') = '' AND NOT EXISTS (SELECT 1 FROM %2 L WHERE "
                          "L.%3 = W.PW_ID)) OR EXISTS (SELECT 1 FROM %2 L WHERE L.%3 = W.PW_ID AND L.%4 = :%5))")
        .arg(QLatin1String(coluna), QLatin1String(lista), QLatin1String(chave), QLatin1String(valorLista),
             QLatin1String(param));
}

} // namespace

QString AcaoWorkflowPasta::tipoTexto() const
{
    return tipo != 0 ? QStringLiteral("AÇÃO") : QStringLiteral("STATUS");
}

QString AcaoWorkflowPasta::nome() const
{
    return tipoTexto() + QStringLiteral(" - ") + descricao;
}

QList<AcaoWorkflowPasta> AcoesWorkflowPasta(db::Database& db, const DadosWorkflowPasta& pasta, const UsuarioWorkflow& quem)
{
    QString sql = QStringLiteral("-- WORKFLOW DE PASTAS\n"
                                 "SELECT W.PW_ID, W.PW_Descricao, W.PW_Tipo FROM Rirod_Pastas_workflow W WHERE 1 = 1");
    sql += escopo("PW_Setor", "Rirod_Pastas_workflow_Setor", "PWS_PW_ID", "PWS_Setor", "setor");
    sql += escopo("PW_Cliente_Codigo", "Rirod_Pastas_workflow_cliente", "PWS_PW_ID", "PWS_Cliente", "cliente");
    sql += QStringLiteral(" AND (W.PW_Cliente_Codigo = :cliente OR COALESCE(W.PW_Cliente_Codigo, '') = '')");
    sql += QStringLiteral(" AND (W.PW_Rito_Codigo = :rito OR COALESCE(W.PW_Rito_Codigo, '') = '')");
    sql += escopo("PW_TipoP_Codigo", "Rirod_Pastas_workflow_tipoP", "PWTP_PW_ID", "PWTP_TipoP", "tipoP");
    sql += escopo("PW_Unidade_Cond", "Rirod_Pastas_workflow_Unidade", "PWS_PW_ID", "PWS_Unidade", "unidade");
    db::Params p{{QStringLiteral("setor"), pasta.setor.trimmed()},   {QStringLiteral("cliente"), pasta.cliente.trimmed()},
                 {QStringLiteral("rito"), pasta.rito.trimmed()},     {QStringLiteral("tipoP"), pasta.tipoP.trimmed()},
                 {QStringLiteral("unidade"), pasta.unidade.trimmed()}};
    if (pasta.status < 1) {
        sql += QStringLiteral(" AND W.PW_EInicio = 1");
    } else {
        // What the current status offers, for the folder's sub-status or any.
        sql += QStringLiteral(
            " AND W.PW_ID IN (SELECT M.PWM_PW_ID_mostra FROM Rirod_pastas_workflow_Mostrar M WHERE M.PWM_PW_ID = :status"
            " AND (M.Pwm_WSub = :sub OR COALESCE(M.Pwm_WSub, '') = ''))");
        p.insert(QStringLiteral("status"), pasta.status);
        p.insert(QStringLiteral("sub"), pasta.subStatus.trimmed());
    }
    // Start actions and the others alike, to whom may run them: everybody,
    // the user, one of his security groups, the session lawyer's group or
    // cost sector, or anyone when the action has no access or notice rule.
    sql += QStringLiteral(
        " AND (EXISTS (SELECT 1 FROM Rirod_Pastas_workflow_Perm P WHERE P.PWP_PW_ID = W.PW_ID AND ("
        "P.TipoAcesso = 99 OR P.PWP_Usuarios = :usuario"
        " OR P.PWP_Grupo IN (SELECT G.SecG_id FROM Rirod_SecUsers U JOIN Rirod_Sec_Grupos G ON G.SecG_id = "
        "U.SecGU_SecG_id WHERE U.JS_Codigo = :usuario)"
        " OR P.GrupoAdv IN (SELECT A.GrupoAdv FROM Rirod_Advogado A WHERE A.Codigo = :advogado)"
        " OR P.Setor IN (SELECT A.Setor FROM Rirod_Advogado A WHERE A.Codigo = :advogado)))"
        " OR NOT EXISTS (SELECT 1 FROM Rirod_Pastas_workflow_Perm P WHERE P.PWP_PW_ID = W.PW_ID AND P.PWP_Tipo IN "
        "(0, 1)))");
    p.insert(QStringLiteral("usuario"), quem.usuario.trimmed());
    p.insert(QStringLiteral("advogado"), quem.advogado.trimmed());
    sql += QStringLiteral(" ORDER BY W.PW_Descricao");

    QList<AcaoWorkflowPasta> acoes;
    db::Query q = db.select(sql, p);
    while (q.next()) acoes.append({q.toInt("PW_ID"), q.text("PW_Descricao"), q.toInt("PW_Tipo")});
    return acoes;
}

} // namespace lavrix::folders
