/*
 * Runs one query for the currencies a user can pick and returns them with trimmed texts, as an
 * empty vector when no row qualifies.
 */
#include "payables/data/moedasselecao.h"

namespace lavrix::payables {

std::vector<MoedaRegistrada> MoedasRegistradas(db::Database& db)
{
    // A null Moeda_Indice counts as 0, so such a row is still listed.
    db::Query q = db.select(QStringLiteral("SELECT Codigo, Simbolo, Descricao FROM Rirod_Moeda "
                                           "WHERE Simbolo IS NOT NULL AND Simbolo <> '' AND COALESCE(Moeda_Indice, 0) = 0 "
                                           "ORDER BY Codigo"));
    std::vector<MoedaRegistrada> r;
    while (q.next())
        r.push_back({q.text(QStringLiteral("Codigo")).trimmed(), q.text(QStringLiteral("Simbolo")).trimmed(),
                     q.text(QStringLiteral("Descricao")).trimmed()});
    return r;
}

} // namespace lavrix::payables
