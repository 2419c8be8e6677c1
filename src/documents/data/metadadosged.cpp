/*
 * Keeps the tag catalogue and reads what the detail view of a document shows: versions, tags and
 * owner data. Tags live in two tables, the catalogue and its uses on documents, so listing a
 * document's tags joins them and deleting a tag clears both. Single-version lookups share one
 * helper that differs only in its condition.
 */
#include "documents/data/metadadosged.h"

#include "platform/db/query.h"

namespace lavrix::documents {

// Groups have no table of their own: they are the distinct categories of the existing tags, so a
// group disappears once its last tag is deleted or moved to another one.
QStringList GruposMetaGed(db::Database& db)
{
    QStringList l;
    db::Query q = db.select(QStringLiteral("SELECT DISTINCT MDC_Categoria FROM Rirod_ged_MetaCod ORDER BY MDC_Categoria"));
    while (q.next()) l << q.text(QStringLiteral("MDC_Categoria"));
    return l;
}

QList<CodigoMetaGed> CodigosMetaGed(db::Database& db, const QString& categoria)
{
    QList<CodigoMetaGed> l;
    db::Query q = db.select(QStringLiteral("SELECT MDC_ID, MDC_Categoria, MDC_Descricao FROM Rirod_ged_MetaCod "
                                           "WHERE MDC_Categoria = :c ORDER BY MDC_Descricao"),
                            {{QStringLiteral("c"), categoria}});
    while (q.next())
        l << CodigoMetaGed{q.toInt(QStringLiteral("MDC_ID")), q.text(QStringLiteral("MDC_Categoria")),
                           q.text(QStringLiteral("MDC_Descricao"))};
    return l;
}

// Any id of 0 or less inserts. A positive id is returned unchanged after the update, even when no
// row has it.
int GravaCodigoMetaGed(db::Database& db, const CodigoMetaGed& c)
{
    const db::Params p = {{QStringLiteral("c"), c.categoria}, {QStringLiteral("d"), c.descricao}, {QStringLiteral("i"), c.id}};
    if (c.id > 0) {
        db.exec(QStringLiteral("UPDATE Rirod_ged_MetaCod SET MDC_Categoria = :c, MDC_Descricao = :d WHERE MDC_ID = :i"), p);
        return c.id;
    }
    // Binds its own two values, since the shared map also holds :i, which this statement does not
    // use.
    return db.scalar(QStringLiteral("INSERT INTO Rirod_ged_MetaCod (MDC_Categoria, MDC_Descricao) VALUES (:c, :d) RETURNING MDC_ID"),
                     {{QStringLiteral("c"), c.categoria}, {QStringLiteral("d"), c.descricao}})
        .toInt();
}

void ApagaCodigoMetaGed(db::Database& db, int id)
{
    db::Transaction t(db);
    // Uses go first, in the same transaction as the tag, so no document keeps a row for a tag that
    // is gone; the inner join in MetasDocumentoGed would hide such a row.
    db.exec(QStringLiteral("DELETE FROM Rirod_ged_Meta WHERE MD_IDMETA = :i"), {{QStringLiteral("i"), id}});
    db.exec(QStringLiteral("DELETE FROM Rirod_ged_MetaCod WHERE MDC_ID = :i"), {{QStringLiteral("i"), id}});
    t.commit();
}

QList<VersaoGed> VersoesGed(db::Database& db, int idDoc)
{
    QList<VersaoGed> l;
    db::Query q = db.select(QStringLiteral("SELECT Hist_versao, Data_hist, Hist_link, Hist_Nick, Hist_usuario FROM Rirod_Ged_Hist "
                                           "WHERE Id_doc = :d ORDER BY Hist_versao DESC"),
                            {{QStringLiteral("d"), idDoc}});
    while (q.next())
        l << VersaoGed{q.toInt(QStringLiteral("Hist_versao")), q.dateTime(QStringLiteral("Data_hist")),
                       q.text(QStringLiteral("Hist_link")), q.text(QStringLiteral("Hist_Nick")),
                       q.text(QStringLiteral("Hist_usuario"))};
    return l;
}

namespace {
// The condition is spliced into the SQL text, so callers pass fixed fragments and put the values
// in p. Descending order with LIMIT 1 picks the highest version among the matches.
std::optional<VersaoGed> umaVersaoGed(db::Database& db, const QString& condicao, const db::Params& p)
{
    db::Query q = db.select(QStringLiteral("SELECT Hist_versao, Data_hist, Hist_link, Hist_Nick, Hist_usuario FROM Rirod_Ged_Hist "
                                           "WHERE %1 ORDER BY Hist_versao DESC LIMIT 1")
                                .arg(condicao),
                            p);
    if (!q.next()) return std::nullopt;
    return VersaoGed{q.toInt(QStringLiteral("Hist_versao")), q.dateTime(QStringLiteral("Data_hist")), q.text(QStringLiteral("Hist_link")),
                     q.text(QStringLiteral("Hist_Nick")), q.text(QStringLiteral("Hist_usuario"))};
}
} // namespace

// With versions 1, 2 and 3 stored this gives 3; a document without history gives nullopt.
std::optional<VersaoGed> UltimaVersaoGed(db::Database& db, int idDoc)
{
    return umaVersaoGed(db, QStringLiteral("Id_doc = :d"), {{QStringLiteral("d"), idDoc}});
}

// Matches the exact number and does not fall back to a nearby version.
std::optional<VersaoGed> VersaoGedDe(db::Database& db, int idDoc, int versao)
{
    return umaVersaoGed(db, QStringLiteral("Id_doc = :d AND Hist_versao = :v"), {{QStringLiteral("d"), idDoc}, {QStringLiteral("v"), versao}});
}

QList<MetaDocumentoGed> MetasDocumentoGed(db::Database& db, int idDoc)
{
    QList<MetaDocumentoGed> l;
    // MD_ID identifies this use of the tag and is what AtualizaMetaDocumentoGed and
    // ApagaMetaDocumentoGed take; MD_IDMETA identifies the tag in the catalogue.
    db::Query q = db.select(QStringLiteral("SELECT M.MD_ID, M.MD_IDMETA, C.MDC_Categoria, C.MDC_Descricao FROM Rirod_ged_Meta M "
                                           "JOIN Rirod_ged_MetaCod C ON C.MDC_ID = M.MD_IDMETA WHERE M.MD_IDDOC = :d "
                                           "ORDER BY C.MDC_Categoria, C.MDC_Descricao"),
                            {{QStringLiteral("d"), idDoc}});
    while (q.next())
        l << MetaDocumentoGed{q.toInt(QStringLiteral("MD_ID")), q.toInt(QStringLiteral("MD_IDMETA")),
                              q.text(QStringLiteral("MDC_Categoria")), q.text(QStringLiteral("MDC_Descricao"))};
    return l;
}

// Returns a list because the view may hold more than one row for a document; with no row the list
// is empty.
QList<DadosDonoDocumentoGed> DadosDonoDocumento(db::Database& db, int idDoc)
{
    QList<DadosDonoDocumentoGed> l;
    db::Query q = db.select(QStringLiteral("SELECT * FROM VW_Rirod_Meta_dados WHERE meta_id_doc = :d"), {{QStringLiteral("d"), idDoc}});
    while (q.next()) {
        // Declared inside the loop so that each row starts from empty fields.
        DadosDonoDocumentoGed d;
        d.descricao = q.text(QStringLiteral("Meta_descricao"));
        d.cliente = q.text(QStringLiteral("Meta_cliente"));
        // The client's name comes from the Ext column, while Meta_cliente above fills the separate
        // cliente field.
        d.clienteNome = q.text(QStringLiteral("Meta_Cliente_Ext"));
        d.par1 = q.text(QStringLiteral("Meta_par1"));
        d.setor = q.text(QStringLiteral("Meta_setor"));
        d.processo = q.text(QStringLiteral("Meta_processo"));
        d.conta = q.text(QStringLiteral("Meta_Prconta"));
        d.tipo = q.text(QStringLiteral("Meta_tipo"));
        d.tabela = q.text(QStringLiteral("Meta_tabela"));
        d.unidade = q.text(QStringLiteral("meta_unidade"));
        d.pasta = q.text(QStringLiteral("meta_pasta"));
        l << d;
    }
    return l;
}

} // namespace lavrix::documents
