/*
 * Answers, by reading alone, whether active invoicing holds a record. The two lookups are
 * independent and each uses its own table's spelling of the active status, 'Ativo' or 'Ativa',
 * which must not be swapped.
 */
#include "payables/data/faturamentocpr.h"

#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

namespace lavrix::payables {

using ::lavrix::text::s;

namespace {
// NULL and blank numbers both come out empty, so callers need a single emptiness test.
QString numeroVinculoCpr(const QVariant& v) { return v.isNull() ? QString() : v.toString().trimmed(); }
} // namespace

std::optional<VinculoFaturamentoCPR> VinculoFaturamentoAtivoCPR(db::Database& db, int cprIdent)
{
    db::Query q = db.select(s("SELECT Num_Debite, Num_FichaT, Num_OS FROM Rirod_Faturamento_Assoc "
                              "WHERE Cpr_Ident = :c AND Status_Fatura = 'Ativo' ORDER BY Id_Faturamento_Assoc LIMIT 1"),
                            {{s("c"), cprIdent}});
    if (!q.next()) return std::nullopt;
    return VinculoFaturamentoCPR{numeroVinculoCpr(q.value(0)), numeroVinculoCpr(q.value(1)), numeroVinculoCpr(q.value(2))};
}

bool FaturaProcessoAtivaCPR(db::Database& db, int cprIdent)
{
    return db.scalar(s("SELECT COUNT(*) FROM Rirod_FatProc_Assoc WHERE Cpr_Ident = :c AND StatusFatura = 'Ativa'"),
                     {{s("c"), cprIdent}})
               .toInt() > 0;
}

} // namespace lavrix::payables
