/*
 * Hands documents one by one to the data layer's attach or detach call and counts them in the
 * returned outcome. Invalid ids are passed over before the permission callback is asked, and an
 * empty callback means no check. An exception from the data layer passes through, so the caller
 * then gets no count.
 */
#include "documents/rules/vinculomovimentacaoged.h"

#include "documents/data/vinculomovimentacaoged.h"

namespace lavrix::documents {

DesfechoVinculoMovGed AnexaGedsMovimentacao(db::Database& db, const QString& pasta, int ident, const QList<int>& idsDoc,
                                            const PermissaoDocumentoMovGed& permite)
{
    DesfechoVinculoMovGed r;
    if (pasta.isEmpty() || ident <= 0) return r;
    for (int id : idsDoc) {
        if (id <= 0) continue;
        if (permite && !permite(id)) {
            r.recusado = id;
            return r;
        }
        AnexaDocumentoMovimentoGed(db, pasta, ident, id);
        ++r.alterados;
    }
    return r;
}

DesfechoVinculoMovGed RetiraGedsMovimentacao(db::Database& db, const QString& pasta, const QList<RetiradaMovGed>& linhas,
                                             const PermissaoDocumentoMovGed& permite)
{
    DesfechoVinculoMovGed r;
    if (pasta.isEmpty()) return r;
    // Walks backwards; a row with idLig 0 is skipped unasked, so it can neither be refused nor
    // counted.
    for (auto it = linhas.crbegin(); it != linhas.crend(); ++it) {
        if (it->idLig <= 0 || it->idDoc <= 0) continue;
        if (permite && !permite(it->idDoc)) {
            r.recusado = it->idDoc;
            return r;
        }
        RetiraDocumentoMovimentoGed(db, pasta, it->ident, it->idDoc, it->idLig);
        ++r.alterados;
    }
    return r;
}

} // namespace lavrix::documents
