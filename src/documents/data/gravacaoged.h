#pragma once
// The documents' one writer: every insert, update and delete of a document
// row goes through here, each in one transaction, with the rules that come
// with the tables: the owner kind saved with single backslashes, a new
// document's own link row, a "Debite" description prefixed with the expense
// number when ConcatenaNumeroNomeOrigDebite is on, a "Pastas" row's folder
// id, and on delete its links, versions and tags (never its files).
#include "documents/record/documentoged.h"
#include "platform/db/database.h"

#include <QList>
#include <optional>

namespace lavrix::documents {

struct OpcoesGravacaoGed {
    bool concatenaNumeroDebite = false; // parameter ConcatenaNumeroNomeOrigDebite
};

// The parameter as the data module reads it.
OpcoesGravacaoGed LeOpcoesGravacaoGed();

// Inserts the document and its link row; returns the new ID_doc (also set in doc).
int InsereDocumentoGed(db::Database& db, DocumentoGed& doc, const OpcoesGravacaoGed& opcoes);
// Writes every column but ID_doc of the row doc.idDoc.
void AtualizaDocumentoGed(db::Database& db, DocumentoGed& doc);
// Deletes the documents with their links, versions and tags.
void ApagaDocumentosGed(db::Database& db, const QList<int>& ids);

// The row, or nullopt.
std::optional<DocumentoGed> LeDocumentoGed(db::Database& db, int idDoc);

} // namespace lavrix::documents
