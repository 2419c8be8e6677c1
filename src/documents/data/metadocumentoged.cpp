/*
 * Each function runs one statement on the link between a document and a tag, so none opens a
 * transaction.
 */
#include "documents/data/metadocumentoged.h"

namespace lavrix::documents {

int InsereMetaDocumentoGed(db::Database& db, int idDoc, int idMeta)
{
    return db.scalar(QStringLiteral("INSERT INTO Rirod_ged_Meta (MD_IDDOC, MD_IDMETA) VALUES (:d, :m) RETURNING MD_ID"),
                     {{QStringLiteral("d"), idDoc}, {QStringLiteral("m"), idMeta}})
        .toInt();
}

// Can move the row to another document as well as another tag. An mdId that matches no row changes
// nothing and is not reported.
void AtualizaMetaDocumentoGed(db::Database& db, int mdId, int idDoc, int idMeta)
{
    db.exec(QStringLiteral("UPDATE Rirod_ged_Meta SET MD_IDDOC = :d, MD_IDMETA = :m WHERE MD_ID = :id"),
            {{QStringLiteral("d"), idDoc}, {QStringLiteral("m"), idMeta}, {QStringLiteral("id"), mdId}});
}

void ApagaMetaDocumentoGed(db::Database& db, int mdId)
{
    db.exec(QStringLiteral("DELETE FROM Rirod_ged_Meta WHERE MD_ID = :id"), {{QStringLiteral("id"), mdId}});
}

} // namespace lavrix::documents
