/*
 * Reads one recorded movement together with its folder and returns the keys that the contract
 * workflows are matched on, or nothing when the joined row does not exist.
 */
#include "catalogues/data/movimentacaoworkflow.h"

#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

namespace lavrix::catalogues::dados {

using ::lavrix::text::s;

std::optional<core::MovimentacaoWorkflow> movimentacaoWorkflow(db::Database& db, int ident)
{
    db::Query q = db.select(s("SELECT m.CodMov, m.Descricao, p.Codigo_Comp, p.Cliente, p.PRConta, p.Setor FROM Rirod_ProcMov m "
                              "JOIN Rirod_Pastas p ON p.Codigo_Comp = m.Codigo_Comp WHERE m.Ident = :m"),
                            {{s("m"), ident}});
    if (!q.next()) return std::nullopt;
    core::MovimentacaoWorkflow m;
    // The four keys are filled by position, so their order must follow the members of `chaves`.
    // Trimming turns a padded "ABC  " into "ABC".
    m.chaves = {q.text(s("Codigo_Comp")).trimmed(), q.text(s("Cliente")).trimmed(), q.text(s("PRConta")).trimmed(),
                q.text(s("Setor")).trimmed()};
    m.codMov = q.text(s("CodMov")).trimmed();
    m.texto = q.text(s("Descricao")).trimmed();
    m.movimento = ident;
    return m;
}

} // namespace lavrix::catalogues::dados
