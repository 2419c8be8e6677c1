/*
 * Lists and deletes the link rows that tie documents to their owners, and lists the owner kinds in
 * use. LigacoesDocumentoGed yields the link ids that ApagaLigacoesGed takes, so a caller can
 * remove all of a document's links or just some. The document row itself is not touched here.
 */
#include "documents/data/exclusaoged.h"

#include "platform/db/query.h"

namespace lavrix::documents {

QList<LigacaoDocumentoGed> LigacoesDocumentoGed(db::Database& db, int idDoc)
{
    QList<LigacaoDocumentoGed> l;
    db::Query q = db.select(QStringLiteral("SELECT ID_lig, Id_tabela_or, Id_codigo_or, Id_id_or FROM Rirod_GEDlig "
                                           "WHERE Id_id_doc = :d ORDER BY ID_lig"),
                            {{QStringLiteral("d"), idDoc}});
    while (q.next())
        l.append({q.toInt(QStringLiteral("ID_lig")), q.text(QStringLiteral("Id_tabela_or")), q.text(QStringLiteral("Id_codigo_or")),
                  q.toInt(QStringLiteral("Id_id_or"))});
    return l;
}

// One statement per id and no transaction of its own, so all-or-none depends on the caller holding
// one. An empty list does nothing, and an id already gone matches no row.
void ApagaLigacoesGed(db::Database& db, const QList<int>& idsLig)
{
    for (int id : idsLig) db.exec(QStringLiteral("DELETE FROM Rirod_GEDlig WHERE ID_lig = :l"), {{QStringLiteral("l"), id}});
}

QList<LinhaVinculoGed> VinculosGed(db::Database& db, bool todos, const QString& codigoPasta, int idDoc,
                                   const db::SqlCondition& visivel)
{
    // The same prefix must go to params and andClause, or the names in the statement and the bound
    // values part ways.
    db::Params p = visivel.params(QStringLiteral("vis"));
    QString sql = QStringLiteral("SELECT L.ID_lig, L.Id_tabela_or, L.Id_codigo_or, L.Id_id_or, L.Id_id_doc, L.dt_inserido, "
                                 "L.usuario_insercao, GED.Descricao FROM Rirod_GEDlig L "
                                 "JOIN Rirod_Ged_Main GED ON GED.ID_doc = L.Id_id_doc WHERE ");
    if (todos) {
        // The inner query picks the folder's documents; the outer one then returns their links to
        // other owners too. idDoc plays no part in this branch.
        sql += QStringLiteral("L.Id_id_doc IN (SELECT P.Id_id_doc FROM Rirod_GEDlig P WHERE P.Id_tabela_or = :pastas "
                              "AND P.Id_codigo_or = :codigo)");
        p.insert(QStringLiteral("pastas"), QStringLiteral("Pastas"));
        p.insert(QStringLiteral("codigo"), codigoPasta);
    } else {
        sql += QStringLiteral("L.Id_id_doc = :doc");
        p.insert(QStringLiteral("doc"), idDoc);
    }
    // A document with three links gives three rows, one with a single link gives none.
    sql += QStringLiteral(" AND (SELECT COUNT(*) FROM Rirod_GEDlig C WHERE C.Id_id_doc = L.Id_id_doc) > 1")
           + visivel.andClause(QStringLiteral("vis")) + QStringLiteral(" ORDER BY L.Id_codigo_or, L.ID_lig");
    QList<LinhaVinculoGed> l;
    db::Query q = db.select(sql, p);
    while (q.next())
        l.append({q.toInt(QStringLiteral("ID_lig")), q.text(QStringLiteral("Id_tabela_or")), q.text(QStringLiteral("Id_codigo_or")),
                  q.toInt(QStringLiteral("Id_id_or")), q.toInt(QStringLiteral("Id_id_doc")), q.dateTime(QStringLiteral("dt_inserido")),
                  q.text(QStringLiteral("usuario_insercao")), q.text(QStringLiteral("Descricao"))});
    return l;
}

QStringList TiposDonoDocumentosGed(db::Database& db)
{
    QStringList l;
    // COALESCE folds NULL into the empty string, so one test drops both.
    db::Query q = db.select(QStringLiteral("SELECT DISTINCT Tabela_OR FROM Rirod_Ged_Main WHERE COALESCE(Tabela_OR, '') <> '' "
                                           "ORDER BY Tabela_OR"));
    while (q.next()) l << q.text(QStringLiteral("Tabela_OR"));
    return l;
}

} // namespace lavrix::documents
