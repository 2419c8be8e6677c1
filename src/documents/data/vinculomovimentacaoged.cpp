/*
 * Lists and changes which of a folder's documents hang on which of its movements, with
 * Rirod_GEDlig as the table that ties them together. The two readers each build one SELECT around
 * the caller's visibility condition and copy its rows into plain structs. The two writers keep the
 * link row and the document's own Id_OR in step inside one transaction. The idLig that the
 * movement listing returns is what a later detach takes.
 */
#include "documents/data/vinculomovimentacaoged.h"

#include "platform/db/query.h"

namespace lavrix::documents {

namespace {
const QString kTabelaPastasVinculoMov = QStringLiteral("Pastas");
}

// The subquery collects the documents that have a movement link in this folder, and NOT IN drops
// them. A null Id_id_or counts as unattached, since NULL <> 0 is not true in SQL. Links under
// other folder codes play no part, because the subquery is bound to :pasta as well.
QList<DocumentoPastaSemMovimentoGed> GedsNaoVinculadosMovimentoGed(db::Database& db, const QString& pasta,
                                                                    const db::SqlCondition& visivel)
{
    // The "vis" prefix must be the same here and in andClause, or the condition's placeholders and
    // values no longer match.
    db::Params p = visivel.params(QStringLiteral("vis"));
    p.insert(QStringLiteral("pasta"), pasta);
    p.insert(QStringLiteral("tab"), kTabelaPastasVinculoMov);
    const QString sql =
        QStringLiteral("SELECT G.Descricao, G.Tabela_OR, G.Codigo_OR, G.ID_doc FROM Rirod_Ged_Main G "
                       "JOIN Rirod_GEDlig GL ON G.ID_doc = GL.Id_id_doc "
                       "WHERE GL.Id_codigo_or = :pasta AND GL.Id_tabela_or = :tab "
                       "AND GL.Id_id_doc NOT IN (SELECT M.Id_id_doc FROM Rirod_GEDlig M WHERE M.Id_codigo_or = :pasta "
                       "AND M.Id_tabela_or = :tab AND M.Id_id_or <> 0)")
        + visivel.andClause(QStringLiteral("vis")) + QStringLiteral(" ORDER BY G.ID_doc");
    QList<DocumentoPastaSemMovimentoGed> l;
    db::Query q = db.select(sql, p);
    while (q.next())
        l.append({q.toInt(QStringLiteral("ID_doc")), q.text(QStringLiteral("Descricao")), q.text(QStringLiteral("Tabela_OR")),
                  q.text(QStringLiteral("Codigo_OR"))});
    return l;
}

// The condition follows the last WHERE, so it filters the document branch alone: a movement whose
// documents are all hidden still gives its own row. ORDER BY 1, 7 sorts the whole union by
// position, Ident then ID_lig, so a movement with links 31 and 40 reads 0, 31, 40. Both branches
// must keep the same nine columns in the same order.
QList<LinhaMovimentoGed> MovimentosGedPasta(db::Database& db, const QString& pasta, const db::SqlCondition& visivel)
{
    db::Params p = visivel.params(QStringLiteral("vis"));
    p.insert(QStringLiteral("pasta"), pasta);
    p.insert(QStringLiteral("tab"), kTabelaPastasVinculoMov);
    // The movement's own row sorts first (no link), then its documents.
    const QString sql =
        QStringLiteral("SELECT PM.Ident, PM.Data, PM.CodMov, PM.Descricao, CM.Descricao AS CodMov_Desc, "
                       "NULL AS Nome, 0 AS ID_lig, 0 AS Id_OR, 0 AS ID_doc "
                       "FROM Rirod_ProcMov PM LEFT JOIN Rirod_CodMov CM ON CM.Codigo = PM.CodMov "
                       "WHERE PM.Codigo_Comp = :pasta "
                       "UNION ALL "
                       "SELECT PM.Ident, PM.Data, PM.CodMov, PM.Descricao, CM.Descricao AS CodMov_Desc, "
                       "G.Nome, GL.ID_lig, G.Id_OR, G.ID_doc "
                       "FROM Rirod_ProcMov PM "
                       "JOIN Rirod_GEDlig GL ON GL.Id_codigo_or = PM.Codigo_Comp AND GL.Id_id_or = PM.Ident "
                       "AND GL.Id_tabela_or = :tab "
                       "JOIN Rirod_Ged_Main G ON G.ID_doc = GL.Id_id_doc "
                       "LEFT JOIN Rirod_CodMov CM ON CM.Codigo = PM.CodMov "
                       "WHERE PM.Codigo_Comp = :pasta")
        + visivel.andClause(QStringLiteral("vis")) + QStringLiteral(" ORDER BY 1, 7");
    QList<LinhaMovimentoGed> l;
    db::Query q = db.select(sql, p);
    while (q.next()) {
        LinhaMovimentoGed r;
        r.ident = q.toInt(QStringLiteral("Ident"));
        r.data = q.dateTime(QStringLiteral("Data"));
        r.codMov = q.text(QStringLiteral("CodMov"));
        r.descricao = q.text(QStringLiteral("Descricao"));
        r.codMovDescricao = q.text(QStringLiteral("CodMov_Desc"));
        r.nome = q.text(QStringLiteral("Nome"));
        r.idLig = q.toInt(QStringLiteral("ID_lig"));
        r.idOr = q.toInt(QStringLiteral("Id_OR"));
        r.idDoc = q.toInt(QStringLiteral("ID_doc"));
        l.append(r);
    }
    return l;
}

void AnexaDocumentoMovimentoGed(db::Database& db, const QString& pasta, int ident, int idDoc)
{
    db::Transaction t(db);
    // The Id_OR = 0 test preserves the first placing: a document attached to movement 7 and then
    // to 9 keeps Id_OR 7 and gains a second link.
    db.exec(QStringLiteral("UPDATE Rirod_Ged_Main SET Id_OR = :mov WHERE ID_doc = :d AND Id_OR = 0"),
            {{QStringLiteral("mov"), ident}, {QStringLiteral("d"), idDoc}});
    db.exec(QStringLiteral("INSERT INTO Rirod_GEDlig (Id_tabela_or, Id_codigo_or, Id_id_doc, Id_id_or) VALUES (:t, :c, :d, :mov)"),
            {{QStringLiteral("t"), kTabelaPastasVinculoMov}, {QStringLiteral("c"), pasta}, {QStringLiteral("d"), idDoc},
             {QStringLiteral("mov"), ident}});
    t.commit();
}

void RetiraDocumentoMovimentoGed(db::Database& db, const QString& pasta, int ident, int idDoc, int idLig)
{
    db::Transaction t(db);
    // Only the detached movement is cleared from the document: one it names
    // otherwise (its first placing elsewhere) stays.
    db.exec(QStringLiteral("UPDATE Rirod_Ged_Main SET Id_OR = 0 WHERE ID_doc = :d AND Id_OR = :mov"),
            {{QStringLiteral("d"), idDoc}, {QStringLiteral("mov"), ident}});
    // Counts the document's links to this folder before any is changed, a plain folder link
    // included. With a folder link and a movement link the count is 2 and the movement link is
    // deleted; with the movement link alone it is 1 and that row becomes the folder link, so the
    // document does not drop out of the folder.
    const int ligacoesPasta = db.scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_GEDlig WHERE Id_codigo_or = :c "
                                                       "AND Id_tabela_or = :t AND Id_id_doc = :d"),
                                        {{QStringLiteral("c"), pasta}, {QStringLiteral("t"), kTabelaPastasVinculoMov},
                                         {QStringLiteral("d"), idDoc}})
                                  .toInt();
    if (ligacoesPasta == 1)
        db.exec(QStringLiteral("UPDATE Rirod_GEDlig SET Id_id_or = 0 WHERE ID_lig = :l"), {{QStringLiteral("l"), idLig}});
    else
        db.exec(QStringLiteral("DELETE FROM Rirod_GEDlig WHERE ID_lig = :l"), {{QStringLiteral("l"), idLig}});
    t.commit();
}

} // namespace lavrix::documents
