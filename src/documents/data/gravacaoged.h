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

// A check-in's new version: the history row and the document's new state
// written in one transaction, the document updated only while it still has
// the status (and, for a check-out's return, the holder) it was read with.
// False, with nothing written, when another user changed it meanwhile; a
// history row of that version already there throws (nothing written).
struct NovaVersaoGed {
    int idDoc = 0;
    QString statusLido;      // Arq_Status when read
    QString titularLido;     // Arq_usuario when read (checked for "Retirado")
    int versao = 0;          // Arq_Versao and Hist_versao
    QString nick;            // Arq_nick and Hist_Nick
    QString link;            // Link: the stored version (and Hist_link)
    QString arqTipo;         // Arq_tipo
    QVariant texto;          // Texto, or invalid to keep it
    QString histUsuario;     // Hist_usuario: Arq_usuario at the check-in
    QString usuario;         // Arq_usuario after it: the logged user
    QDateTime data;          // Data_hist
};
bool GravaVersaoGed(db::Database& db, const NovaVersaoGed& v);

// A change of status guarded by the status read (and the holder when given):
// false when the row no longer has them. link and usuario, when set, are
// written with it.
struct MudancaStatusGed {
    int idDoc = 0;
    QString de;
    QString titular;                 // empty: any holder
    QString para;
    std::optional<QString> link;
    std::optional<QString> usuario;
};
bool MudaStatusGed(db::Database& db, const MudancaStatusGed& m);

// The row, or nullopt.
std::optional<DocumentoGed> LeDocumentoGed(db::Database& db, int idDoc);

} // namespace lavrix::documents
