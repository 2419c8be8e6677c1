/*
 * Inserts a movement from its common columns and tells the registered movement rules about it
 * before committing, so row and rule effects stand or fall together.
 */
#include "folders/movements/gravamovimentacao.h"

#include "core/serviceregistry.h"
#include "core/session.h"

namespace lavrix::folders {

int InsereMovimentacao(db::Database& db, const NovaMovimentacao& mov, core::OrigemMovimentacao origem)
{
    db::Transaction t(db);
    const int ident =
        db.scalar(QStringLiteral("INSERT INTO Rirod_ProcMov (Codigo_Comp, id_pasta, Advogado, CodMov, Data, Descricao, "
                                 "Documento) VALUES (:pasta, (SELECT id_pasta FROM Rirod_Pastas WHERE Codigo_Comp = :pasta), "
                                 ":adv, :cod, :data, :desc, :doc) RETURNING Ident"),
                  {{QStringLiteral("pasta"), mov.pasta},
                   {QStringLiteral("adv"), mov.advogado},
                   {QStringLiteral("cod"), mov.codMov},
                   {QStringLiteral("data"), mov.data},
                   {QStringLiteral("desc"), mov.descricao},
                   {QStringLiteral("doc"), mov.documento}})
            .toInt();
    // Has to stay before the commit: an exception from the rules then leaves the insert
    // uncommitted.
    MovimentacaoInserida(db, ident, origem);
    t.commit();
    return ident;
}

void MovimentacaoInserida(db::Database& db, int ident, core::OrigemMovimentacao origem)
{
    // With no rules registered the insert simply stands.
    if (auto* regras = core::service<core::RegrasMovimentacao>())
        regras->MovimentacaoInserida(db, ident, core::session().userCode, origem);
}

} // namespace lavrix::folders
