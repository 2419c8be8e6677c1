#pragma once
// The statements of attaching a folder's documents to its movements: the
// folder's documents no movement holds, the movements with the documents
// attached to each, and the two writes (attach one document to a movement,
// detach it), each of one document in one transaction.
//
// A document is attached to a movement by a "Pastas" link of the folder's
// code whose Id_id_or is the movement's Ident; a link with Id_id_or 0
// attaches it to the folder. The document's own ID_OR names the movement it
// was first placed on (0: none).
#include "platform/db/database.h"
#include "platform/db/sqlcondition.h"

#include <QDateTime>
#include <QList>

namespace lavrix::documents {

struct DocumentoPastaSemMovimentoGed {
    int idDoc = 0;
    QString descricao;
    QString tabelaOr; // the document's own owner kind (any: it is linked to the folder)
    QString codigoOr;
};

// Every document linked to the folder that no link attaches to one of its
// movements, by id; only the documents the visibility condition (on
// Rirod_Ged_Main, alias "G") keeps.
QList<DocumentoPastaSemMovimentoGed> GedsNaoVinculadosMovimentoGed(db::Database& db, const QString& pasta,
                                                                    const db::SqlCondition& visivel);

struct LinhaMovimentoGed {
    int ident = 0;           // "Nº Movimentação"
    QDateTime data;          // "Data"
    QString codMov;          // "Cód. Mov."
    QString descricao;       // "Descrição": the movement's text
    QString codMovDescricao; // "Descrição Cód. Mov."
    // A document row (idLig > 0) or the movement's own row (all 0/empty).
    QString nome;            // "Nome arquivo"
    int idLig = 0;
    int idOr = 0;            // the document's own ID_OR
    int idDoc = 0;
    bool documento() const { return idLig > 0; }
};

// Every movement of the folder (its own row first) followed by the rows of
// the documents attached to it, by movement and link; only the documents
// the visibility condition (alias "G") keeps.
QList<LinhaMovimentoGed> MovimentosGedPasta(db::Database& db, const QString& pasta, const db::SqlCondition& visivel);

// Attaches the document to the movement: the document takes the movement as
// its own ID_OR when it has none, and a new link attaches it (its folder
// link stays). One transaction; a second link to the same movement is
// refused by the link table's unique key (nothing written).
void AnexaDocumentoMovimentoGed(db::Database& db, const QString& pasta, int ident, int idDoc);

// Detaches the document of the link idLig from its movement `ident`: the
// document's own ID_OR is cleared when it names that movement; when the link
// is the document's only link to the folder it stays, attaching the
// document to the folder (Id_id_or 0), otherwise it goes. One transaction.
void RetiraDocumentoMovimentoGed(db::Database& db, const QString& pasta, int ident, int idDoc, int idLig);

} // namespace lavrix::documents
