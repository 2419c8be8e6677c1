#pragma once
// Attaching a folder's ticked documents to one of its movements and
// detaching selected documents from theirs, one document at a time, each in
// its own transaction: a document the user may not change stops the command
// there (the documents before it stay changed), as a database error does.
#include "platform/db/database.h"

#include <QList>
#include <QString>
#include <functional>

namespace lavrix::documents {

// Whether the user may change the document (the record rules' answer; it
// tells the user why when not).
using PermissaoDocumentoMovGed = std::function<bool(int idDoc)>;

struct DesfechoVinculoMovGed {
    int alterados = 0; // documents changed
    int recusado = 0;  // the document that stopped the command, 0 when none did
};

// The ticked documents, first to last, attached to the movement `ident`.
DesfechoVinculoMovGed AnexaGedsMovimentacao(db::Database& db, const QString& pasta, int ident, const QList<int>& idsDoc,
                                            const PermissaoDocumentoMovGed& permite);

// A selected row of the movements' tree.
struct RetiradaMovGed {
    int ident = 0;
    int idDoc = 0;
    int idLig = 0; // 0: the movement's own row (changes nothing)
};

// The selected document rows, last to first, detached from their movement.
DesfechoVinculoMovGed RetiraGedsMovimentacao(db::Database& db, const QString& pasta, const QList<RetiradaMovGed>& linhas,
                                             const PermissaoDocumentoMovGed& permite);

} // namespace lavrix::documents
