/*
 * Gathers the texts that describe the expense of a service order and links that expense to a
 * payable. The readers are independent lookups by folder, type code or order identity; where
 * nothing is found they answer empty values, except LePastaDebiteOS, whose nullopt tells a missing
 * folder from one with empty fields. InsereVinculoDebiteCpr takes the numbers of both records, so
 * it comes once they are known.
 */
#include "expenses/data/debiteos.h"

#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

namespace lavrix::expenses {

using ::lavrix::text::s;

std::optional<PastaDebiteOS> LePastaDebiteOS(db::Database& db, const QString& pasta)
{
    db::Query q = db.select(s("SELECT Cliente, OutraParte, PRConta FROM Rirod_Pastas WHERE Codigo_Comp = :pasta"),
                            {{s("pasta"), pasta}});
    if (!q.next()) return std::nullopt;
    return PastaDebiteOS{q.value(0).toString(), q.value(1).toString(), q.value(2).toString()};
}

QString LeTipoDebiteOS(db::Database& db, const QString& codMov)
{
    // MIN reduces several rows of one code to a single description and gives null, hence an empty
    // text, when there is none.
    return db.scalar(s("SELECT MIN(Descricao) FROM Rirod_CodMov WHERE Codigo = :c"), {{s("c"), codMov}}).toString();
}

ProcessoDebiteOS LeDadosProcesso(db::Database& db, const QString& pasta)
{
    // The CASE ranks a lawsuit with D_Atual 1 first: of codes 3 (not current) and 7 (current) it
    // takes 7, and 3 when neither is current. Court names come from subqueries, so an unknown
    // court leaves a blank and does not drop the lawsuit.
    db::Query q = db.select(s("SELECT d.D_NumPrc, d.D_Comarca, "
                              "(SELECT MIN(t.Descricao) FROM Rirod_Tribunais t WHERE t.Codigo = d.D_Tribunal), "
                              "(SELECT MIN(v.Descricao) FROM rirod_tipovara v WHERE v.Codigo = d.cod_vara) "
                              "FROM Rirod_Distribuicao d WHERE d.Codigo_Comp = :pasta "
                              "ORDER BY CASE WHEN d.D_Atual = 1 THEN 0 ELSE 1 END, d.D_Codigo LIMIT 1"),
                            {{s("pasta"), pasta}});
    ProcessoDebiteOS p;
    if (!q.next()) return p;
    p.numero = q.value(0).toString();
    p.comarca = q.value(1).toString();
    p.tribunal = q.value(2).toString();
    p.vara = q.value(3).toString();
    return p;
}

QString DescricaoInicialOS(db::Database& db, int identOrdem)
{
    db::Query q = db.select(s("SELECT observacao FROM Rirod_agenda_table_hist WHERE ident_agenda = :id AND observacao IS NOT NULL "
                              "ORDER BY data, id LIMIT 1"),
                            {{s("id"), identOrdem}});
    return q.next() ? q.value(0).toString() : QString();
}

void InsereVinculoDebiteCpr(db::Database& db, int debite, int cpr)
{
    db.exec(s("INSERT INTO Rirod_Debite_Assoc (Cod_Debite, Cpr_Ident) VALUES (:d, :c)"), {{s("d"), debite}, {s("c"), cpr}});
}

} // namespace lavrix::expenses
