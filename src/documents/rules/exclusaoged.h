#pragma once
// Deleting a document or only one owner's links to it. A document goes
// whole (row, links, history, tags; its stored files stay) when no other
// owner links it; from the search screen (no owner) a document several
// owners share is refused with the list of its links; under an owner only
// that owner's links go while another owner (another kind or code) still
// links it. A folder's movement links count as the folder's own, so a
// folder document attached to its movements never stays as a row no screen
// shows. Everything of one document runs in one transaction.
#include "platform/db/database.h"

#include <QString>

namespace lavrix::documents {

struct DonoExclusaoGed {
    QString tabela; // TabelaDono: empty in search mode
    QString codigo; // CodigoDono
    bool completo() const { return !tabela.isEmpty() && !codigo.isEmpty(); }
};

enum class ExclusaoGed {
    DocumentoApagado, // the document went whole
    VinculoApagado,   // only the owner's links went
    Recusada,         // search mode and several owners: nothing written
};

struct DesfechoExclusaoGed {
    ExclusaoGed tipo = ExclusaoGed::DocumentoApagado;
    QString aviso; // the warning of a refusal
};

DesfechoExclusaoGed ApagaDocumentoOuVinculo(db::Database& db, int idDoc, const DonoExclusaoGed& dono);

// The refusal's warning for the document's links ("kind code" joined by ", ").
QString AvisoVariosVinculosGed(int idDoc, const QStringList& vinculos);

} // namespace lavrix::documents
