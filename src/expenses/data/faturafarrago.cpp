/*
 * Runs the queries that feed an English invoice cover for one client: time sheets, expense totals,
 * accounts and the client's name. FichasFarrago and DespesasFarrago share condicaoFarrago, so both
 * select by the same client, account, status and period, each over its own table alias. The
 * functions only read and are independent of one another.
 */
#include "expenses/data/faturafarrago.h"

#include "platform/db/query.h"
#include "platform/db/sqlcondition.h"
#include "platform/text/texthelpers.h"

namespace lavrix::expenses {

namespace {

using ::lavrix::text::s;

// Client, account (when chosen), status 0 and the period over the alias's
// columns; the last day counts whole.
db::SqlCondition condicaoFarrago(const QString& alias, const FiltroFarrago& f)
{
    // A period from the 1st to the 31st becomes Data from the 1st up to, but not including, the
    // next day, so times during the 31st count.
    db::SqlCondition c = db::SqlCondition::equals(alias + s(".Cliente"), f.cliente) &&
                         db::SqlCondition::equals(alias + s(".Status"), 0) &&
                         db::SqlCondition::halfOpen(alias + s(".Data"), f.inicio, f.fim.addDays(1));
    if (!f.conta.trimmed().isEmpty()) c = c && db::SqlCondition::equals(alias + s(".PRConta"), f.conta.trimmed());
    return c;
}

} // namespace

QList<FichaFarrago> FichasFarrago(db::Database& db, const FiltroFarrago& f)
{
    const db::SqlCondition c = condicaoFarrago(s("F"), f);
    // The left join keeps lawyers without a group, whose title comes out empty; a time sheet
    // without a lawyer or client row drops out. "WHERE 1 = 1" is there because andClause begins
    // with AND.
    auto q = db.select(s("SELECT A.Nome, G.DescIng, F.Valor, C.Desconto, F.Tempo, F.ValorT FROM Rirod_FichaT F "
                        "JOIN Rirod_Advogado A ON A.Codigo = F.Advogado JOIN Rirod_CliFor C ON C.Codigo = F.Cliente "
                        "LEFT JOIN Rirod_GrupoAdvogado G ON G.Codigo = A.GrupoAdv WHERE 1 = 1") +
                          c.andClause() + s(" ORDER BY A.Nome, F.Valor DESC, F.Numero"),
                      c.params());
    QList<FichaFarrago> lista;
    while (q.next())
        lista << FichaFarrago{q.text(s("Nome")), q.text(s("DescIng")).trimmed(), q.money(s("Valor")),
                              q.money(s("Desconto")), q.text(s("Tempo")), q.money(s("ValorT"))};
    return lista;
}

QList<DespesaFarrago> DespesasFarrago(db::Database& db, const FiltroFarrago& f)
{
    const db::SqlCondition c = condicaoFarrago(s("D"), f);
    // Grouping is by the text chosen in the inner select, not by the type code: two types both
    // described as "Copies", with 100 and 50, give one line of 150.
    auto q = db.select(s("SELECT X.Disbursement, SUM(X.ValorT) AS Total FROM (SELECT CASE WHEN COALESCE(T.DescricaoIng, '') "
                        "<> '' THEN T.DescricaoIng ELSE T.Descricao END AS Disbursement, D.ValorT FROM Rirod_Debite D "
                        "JOIN Rirod_CliFor C ON C.Codigo = D.Cliente JOIN Rirod_TipoDebite T ON T.Codigo = D.TipoDeb "
                        "WHERE 1 = 1") +
                          c.andClause() + s(") X GROUP BY X.Disbursement ORDER BY X.Disbursement"),
                      c.params());
    QList<DespesaFarrago> lista;
    while (q.next()) lista << DespesaFarrago{q.text(s("Disbursement")), q.money(s("Total"))};
    return lista;
}

QList<ContaFarrago> ContasFarrago(db::Database& db, const QString& cliente)
{
    auto q = db.select(s("SELECT Codigo, Descricao FROM Rirod_ProjetoConta WHERE Cliente = :cli ORDER BY Codigo"),
                      {{s("cli"), cliente}});
    QList<ContaFarrago> lista;
    while (q.next()) lista << ContaFarrago{q.text(s("Codigo")), q.text(s("Descricao"))};
    return lista;
}

QString NomeClienteFarrago(db::Database& db, const QString& cliente)
{
    return db.scalar(s("SELECT Nome FROM Rirod_CliFor WHERE Codigo = :cli"), {{s("cli"), cliente}}).toString();
}

} // namespace lavrix::expenses
