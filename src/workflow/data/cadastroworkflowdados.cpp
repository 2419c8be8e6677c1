#include "workflow/data/cadastroworkflowdados.h"

#include "core/session.h"
#include "platform/dataset/recordset.h"

namespace lavrix::workflow {

using db::RecordSet;

namespace {

RecordSet* fonte(QObject* pai, const char* nome, const QString& sql)
{
    auto* rs = new RecordSet(pai);
    rs->setObjectName(QString::fromLatin1(nome));
    rs->setDatabase(core::database());
    rs->setSql(sql);
    rs->setReadOnly(true);
    return rs;
}

RecordSet* tabela(QObject* pai, const char* nome, const QString& sql, const QString& tabela, const QString& chave)
{
    auto* rs = new RecordSet(pai);
    rs->setObjectName(QString::fromLatin1(nome));
    rs->setDatabase(core::database());
    rs->setSql(sql);
    rs->setUpdateTable(tabela, {chave});
    return rs;
}

} // namespace

QString SqlPesquisaWorkflow()
{
    return QStringLiteral(
        "-- Pesquisa\n"
        "SELECT Rirod_Pastas_workflow.*,\n"
        " (SELECT S.Descricao FROM Rirod_Setor S WHERE S.Codigo = Rirod_Pastas_workflow.PW_Setor) AS Setor_Ext,\n"
        " (SELECT V.PW_Descricao FROM Rirod_Pastas_workflow V WHERE V.PW_ID = Rirod_Pastas_workflow.PW_VaiPara) AS VaiParaExt,\n"
        " (SELECT T.Descricao FROM Rirod_TipoP T WHERE T.Codigo = Rirod_Pastas_workflow.PW_TipoP_Codigo) AS TipoP_Ext,\n"
        " (SELECT F.Descricao FROM Rirod_FaseP F WHERE F.Codigo = Rirod_Pastas_workflow.PW_Fase_Codigo) AS Fase_Ext,\n"
        " (SELECT C.Nome FROM Rirod_CliFor C WHERE C.Codigo = Rirod_Pastas_workflow.PW_Cliente_Codigo) AS CliFor_Ext,\n"
        " CASE WHEN PW_PRAZO_HORA_UTIL = 1 THEN 'Sim' ELSE 'Não' END AS PW_Prazo_Hora_Util_Ext,\n"
        " CASE WHEN PW_TipoHoraCad = 0 THEN 'Corridas' WHEN PW_TipoHoraCad = 1 THEN 'Úteis' END AS PW_TipoHoraCad_Ext\n"
        "FROM Rirod_Pastas_workflow\n"
        "WHERE 1 = 1 ");
}

QStringList CamposExtrasWorkflow()
{
    return {QStringLiteral("Setor_Ext"),  QStringLiteral("VaiParaExt"), QStringLiteral("TipoP_Ext"),
            QStringLiteral("Fase_Ext"),   QStringLiteral("CliFor_Ext"), QStringLiteral("PW_Prazo_Hora_Util_Ext"),
            QStringLiteral("PW_TipoHoraCad_Ext")};
}

QString CondicaoExibidoParaStatus()
{
    return QStringLiteral("AND PW_ID IN (SELECT PWM_PW_ID_mostra FROM Rirod_pastas_workflow_Mostrar WHERE PWM_PW_ID = :exibido)");
}

ConsultasCadastroWorkflow CriaConsultasCadastroWorkflow(QObject* pai)
{
    ConsultasCadastroWorkflow c;
    const QString folha = QStringLiteral(" WHERE COALESCE(Codigo, '') NOT LIKE '%.' ");
    c.listaWorkFlowPasta = fonte(pai, "qryListaWorkFlowPasta",
                                 QStringLiteral("SELECT PW_ID, PW_Descricao FROM Rirod_Pastas_workflow ORDER BY PW_Descricao"));
    c.rito = fonte(pai, "qryRito", QStringLiteral("SELECT Codigo, Descricao FROM Rirod_Rito ORDER BY Codigo"));
    c.tipoP = fonte(pai, "qryTipoP",
                    QStringLiteral("SELECT Codigo, Descricao FROM Rirod_TipoP") + folha + QStringLiteral("ORDER BY Descricao"));
    c.unidades = fonte(pai, "qryUnidade",
                       QStringLiteral("SELECT Codigo, Descricao FROM Rirod_Unidade") + folha + QStringLiteral("ORDER BY Descricao"));
    c.fases = fonte(pai, "qryFase", QStringLiteral("SELECT Codigo, Descricao FROM Rirod_FaseP ORDER BY Descricao"));
    c.statusCliente = fonte(pai, "qryTipoDema", QStringLiteral("SELECT Codigo, Descricao FROM Rirod_TipoDema ORDER BY Codigo"));
    c.esferas = fonte(pai, "qryEsfera", QStringLiteral("SELECT Descricao FROM Rirod_Esfera ORDER BY Descricao"));
    c.advogados = fonte(pai, "qryAdvogados",
                        QStringLiteral("SELECT Codigo, Nome FROM Rirod_Advogado WHERE Status = 'Ativo' ORDER BY Nome"));
    c.socios = fonte(pai, "qryAdvSocios",
                     QStringLiteral("SELECT A.Codigo, A.Nome FROM Rirod_Advogado A JOIN Rirod_GrupoAdvogado G ON G.Codigo = A.GrupoAdv "
                                    "WHERE A.Status = 'Ativo' AND COALESCE(G.Socio, 0) <> 0 ORDER BY A.Nome"));
    c.escritorios = fonte(pai, "qryEscritorios",
                          QStringLiteral("SELECT Codigo, Nome, Status, GrupoAdv, COALESCE(Correspondente, 0) AS Correspondente "
                                         "FROM Rirod_Advogado ORDER BY Nome"));
    c.gruposSeg = fonte(pai, "qryGruposSeg",
                        QStringLiteral("SELECT SecG_id, SecG_descricao FROM Rirod_Sec_Grupos ORDER BY SecG_descricao"));
    c.gruposAdv = fonte(pai, "qryGrupoAdv", QStringLiteral("SELECT Codigo, Descricao FROM Rirod_GrupoAdvogado ORDER BY Descricao"));
    c.setores = fonte(pai, "qrySetorAdv", QStringLiteral("SELECT Codigo, Descricao FROM Rirod_Setor ORDER BY Descricao"));
    c.codMov = fonte(pai, "qryCodMovAviso",
                     QStringLiteral("SELECT Codigo, Descricao, Status, COALESCE(SomentePastas, 0) AS SomentePastas FROM Rirod_CodMov "
                                    "ORDER BY Descricao"));
    // Every user and "Todos os usuários"; the lookup narrows it by the kind of rule while dropped down.
    c.usuarios = fonte(pai, "qryUsuarios",
                       QStringLiteral("SELECT * FROM (SELECT 'Todos' AS Codigo, 'Todos os usuários' AS Nome, "
                                      "'Permissão usuários' AS Ac_area, 0 AS Ordem UNION ALL "
                                      "SELECT Codigo, Nome, COALESCE(Ac_area, '') AS Ac_area, 1 AS Ordem FROM Rirod_Sistema) U "
                                      "ORDER BY Ordem, Nome"));
    c.subStatus = tabela(pai, "qrySubStatus",
                         QStringLiteral("SELECT ID, WSub_descricao FROM Rirod_pastas_Workflow_subStatus ORDER BY WSub_descricao"),
                         QStringLiteral("Rirod_pastas_Workflow_subStatus"), QStringLiteral("ID"));
    c.prazoRef = fonte(pai, "TPrazoRef",
                       QStringLiteral("SELECT A.id, A.codmov, C.Descricao FROM Rirod_MovPrazoRef_Assoc A "
                                      "LEFT JOIN Rirod_CodMov C ON C.Codigo = A.codmov WHERE A.id_workflow = :id ORDER BY A.id"));
    return c;
}

RecordSet* CriaUsuariosWorkflow(QObject* pai)
{
    RecordSet* rs = tabela(
        pai, "qryListarUsuarios",
        QStringLiteral(
            "-- qryListarUsuarios\n"
            "SELECT P.PWP_ID, P.PWP_PW_ID, P.PWP_Tipo,\n"
            " CASE WHEN COALESCE(P.PWP_Usuarios, '') = '' AND P.TipoAcesso = 99 THEN 'Todos' ELSE P.PWP_Usuarios END AS PWP_Usuarios,\n"
            " P.PWP_Grupo, P.PWP_TipoMov, P.PWP_AvisoDias, P.emails, P.email_responsavel, P.PWP_TipoHora, P.PWP_AvisoHoras,\n"
            " P.GrupoAdv, P.Setor, P.AdvogadoSocio, P.EscritorioCorresp, P.UsuarioEntradaWorkflow, P.TipoAcesso, P.Obs,\n"
            " CASE P.PWP_Tipo WHEN 0 THEN 'Acesso' WHEN 1 THEN 'Aviso' WHEN 2 THEN 'Aviso Resp.' WHEN 3 THEN 'Envio Email' END AS PWP_Tipo_ext,\n"
            " CASE WHEN COALESCE(P.PWP_Usuarios, '') = '' AND P.TipoAcesso = 99 THEN 'Todos Usuários'\n"
            "      ELSE (SELECT S.Nome FROM Rirod_Sistema S WHERE S.Codigo = P.PWP_Usuarios) END AS NomeUsuario,\n"
            " (SELECT G.Descricao FROM Rirod_GrupoAdvogado G WHERE G.Codigo = P.GrupoAdv) AS GrupoAdv_ext,\n"
            " (SELECT SG.SecG_descricao FROM Rirod_Sec_Grupos SG WHERE SG.SecG_id = P.PWP_Grupo) AS NomeGrupo,\n"
            " CASE WHEN P.PWP_TipoHora IS NULL THEN NULL WHEN P.PWP_TipoHora = 0 THEN 'Corridas' ELSE 'Úteis' END AS TipoHora_ext,\n"
            " (SELECT ST.Descricao FROM Rirod_Setor ST WHERE ST.Codigo = P.Setor) AS Setor_ext\n"
            "FROM Rirod_Pastas_workflow_Perm P WHERE P.PWP_PW_ID = :PWP_PW_ID ORDER BY P.PWP_Usuarios"),
        QStringLiteral("Rirod_Pastas_workflow_Perm"), QStringLiteral("PWP_ID"));
    for (const char* e : {"PWP_Tipo_ext", "NomeUsuario", "GrupoAdv_ext", "NomeGrupo", "TipoHora_ext", "Setor_ext"})
        rs->addField(QLatin1String(e), db::ColumnType::Text).setReadOnly(true).setInUpdate(false);
    // "Todos" is stored as no user with the access kind 99.
    rs->beforePost = [](RecordSet& ds) {
        if (ds.value(QStringLiteral("PWP_Usuarios")).toString().toUpper() == QLatin1String("TODOS")) {
            ds.setValue(QStringLiteral("PWP_Usuarios"), QVariant());
            ds.setValue(QStringLiteral("TipoAcesso"), 99);
        } else {
            ds.setValue(QStringLiteral("TipoAcesso"), QVariant());
        }
    };
    return rs;
}

RecordSet* CriaAcoesMostradas(QObject* pai, RecordSet* listaWorkFlowPasta)
{
    RecordSet* rs = tabela(pai, "qryMostrar", QStringLiteral("SELECT * FROM Rirod_pastas_workflow_Mostrar WHERE PWM_PW_ID = :PWM_PW_ID"),
                           QStringLiteral("Rirod_pastas_workflow_Mostrar"), QStringLiteral("PWM_Id"));
    rs->addLookupField(QStringLiteral("Acao_ext"), db::ColumnType::Text, QStringLiteral("PWM_PW_ID_mostra"),
                       [listaWorkFlowPasta](const QVariant& k) -> QVariant {
                           for (int r = 0; r < listaWorkFlowPasta->recordCount(); ++r)
                               if (listaWorkFlowPasta->valueAt(r, QStringLiteral("PW_ID")) == k)
                                   return listaWorkFlowPasta->valueAt(r, QStringLiteral("PW_Descricao"));
                           return {};
                       });
    return rs;
}

void AssociaMovimentoReferencia(db::Database& db, const QString& codMov, int idWorkflow)
{
    db.exec(QStringLiteral("INSERT INTO Rirod_MovPrazoRef_Assoc (codmov, id_workflow) VALUES (:c, :w)"),
            {{QStringLiteral("c"), codMov}, {QStringLiteral("w"), idWorkflow}});
}

void RemoveMovimentosReferencia(db::Database& db, const QVariantList& ids)
{
    db::Transaction tr(db);
    for (const QVariant& v : ids) db.exec(QStringLiteral("DELETE FROM Rirod_MovPrazoRef_Assoc WHERE id = :id"), {{QStringLiteral("id"), v}});
    tr.commit();
}

bool SubStatusExiste(db::Database& db, const QString& nome)
{
    return db.scalar(QStringLiteral("SELECT COUNT(0) AS QTD FROM Rirod_pastas_Workflow_subStatus WHERE WSub_descricao = :subs"),
                     {{QStringLiteral("subs"), nome}})
               .toInt() > 0;
}

bool FiltraCorrespondente(db::Database& db)
{
    return db.scalar(QStringLiteral("SELECT COALESCE(MAX(filtra_correspondente), 0) FROM Rirod_Default_")).toInt() != 0;
}

} // namespace lavrix::workflow
