#pragma once
// The statements of deleting a document or one owner's links to it (the
// document's link rows, the delete of an owner's links) and the "Vínculos"
// listing of the documents several links share.
#include "platform/db/database.h"
#include "platform/db/sqlcondition.h"

#include <QDateTime>

#include <QList>
#include <QStringList>

namespace lavrix::documents {

struct LigacaoDocumentoGed {
    int idLig = 0;
    QString tabela; // Id_tabela_or
    QString codigo; // Id_codigo_or
    int idOr = 0;   // Id_id_or (a folder's movement, or 0)
};

// Every link row of the document, in key order.
QList<LigacaoDocumentoGed> LigacoesDocumentoGed(db::Database& db, int idDoc);
// Deletes the link rows of these ID_lig.
void ApagaLigacoesGed(db::Database& db, const QList<int>& idsLig);

struct LinhaVinculoGed {
    int idLig = 0;
    QString tabela;
    QString codigo;    // "Pasta (vinculada)"
    int idOr = 0;
    int idDoc = 0;
    QDateTime inserido; // "Data inserção"
    QString usuario;    // "Usuário inserção"
    QString descricao;  // "Nome arquivo (GED)": the document's Descricao
};

// Every link row of the documents with more than one link, by linked code:
// with todos those linked to the folder `codigoPasta`, otherwise the
// document idDoc; only documents the visibility condition (on
// Rirod_Ged_Main, alias "GED") keeps.
QList<LinhaVinculoGed> VinculosGed(db::Database& db, bool todos, const QString& codigoPasta, int idDoc,
                                   const db::SqlCondition& visivel);

// The distinct non-empty owner kinds of the stored documents, by name (the
// "Tipo de GED" list of the security choice).
QStringList TiposDonoDocumentosGed(db::Database& db);

} // namespace lavrix::documents
