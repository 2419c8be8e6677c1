/*
 * Reads a period's records from Rirod_ContaPR and replaces the rows of Rirod_FluxoDet with those
 * its caller has computed. The grouped sums, the record list and the totals share one condition,
 * so they cover the same records and differ in how they add them up. A rebuild runs inside one
 * transaction of the caller: TravaFluxoDet, then ApagaFluxoDet, then InsereFluxoDet; nothing here
 * opens or commits it.
 */
#include "finance_reports/data/dadosfluxodet.h"

#include "finance_reports/data/dadosfluxo.h"
#include "platform/db/query.h"

namespace lavrix::finance_reports {

using db::SqlCondition;

namespace {

// The alias CPR is fixed in the text, so a statement using this must name Rirod_ContaPR that way.
// A blank centro adds no restriction, and a null Status fails the comparison and drops the record.
SqlCondition condicaoFluxoDet(const FiltroFluxoDet& f)
{
    // The upper bound is the start of the day after fim: a period of 1 to 31 March takes a
    // Dt_Progr of 31 March 18:00 but not 1 April 00:00.
    return SqlCondition::halfOpen(QStringLiteral("CPR.Dt_Progr"), f.inicio.startOfDay(), f.fim.addDays(1).startOfDay()) &&
           SqlCondition(QStringLiteral("CPR.Status < 4")) &&
           (f.centro.trimmed().isEmpty() ? SqlCondition() : SqlCondition::equals(QStringLiteral("CPR.Centro"), f.centro.trimmed())) &&
           condicaoUnidadeFluxo(QStringLiteral("CPR.Unidade"), f.unidade);
}

} // namespace

std::vector<std::pair<QString, QString>> LeTiposLanFluxoDet(db::Database& db)
{
    db::Query q = db.select(QStringLiteral("SELECT Codigo, Descricao FROM Rirod_Tipolan ORDER BY Codigo"));
    std::vector<std::pair<QString, QString>> r;
    while (q.next()) r.emplace_back(q.text(QStringLiteral("Codigo")), q.text(QStringLiteral("Descricao")));
    return r;
}

std::vector<AbertoTipoLan> LeAbertosPorTipoLan(db::Database& db, const FiltroFluxoDet& f)
{
    const SqlCondition c = condicaoFluxoDet(f);
    // COALESCE puts null and empty launch types in one group. It also keeps a record without
    // payments in the sum: Valor 1000 with a null Valor_pg counts 1000, where the bare difference
    // would be null and SUM would skip it.
    db::Query q = db.select(QStringLiteral("SELECT COALESCE(CPR.Tipolan, '') AS Tipolan, CPR.Tipo AS Tipo, "
                                           "SUM(COALESCE(CPR.Valor, 0) - COALESCE(CPR.Valor_pg, 0)) AS Aberto "
                                           "FROM Rirod_ContaPR CPR WHERE CPR.Tipo IN ('P', 'R')") +
                                c.andClause() + QStringLiteral(" GROUP BY COALESCE(CPR.Tipolan, ''), CPR.Tipo"),
                            c.params());
    std::vector<AbertoTipoLan> r;
    while (q.next())
        r.push_back({q.text(QStringLiteral("Tipolan")), q.text(QStringLiteral("Tipo")), q.money(QStringLiteral("Aberto"))});
    return r;
}

std::vector<RegistroFluxoDet> LeRegistrosFluxoDet(db::Database& db, const FiltroFluxoDet& f)
{
    const SqlCondition c = condicaoFluxoDet(f);
    // Valor is the whole value here, without Valor_pg taken off, unlike the sums above.
    db::Query q = db.select(QStringLiteral("SELECT CPR.Cpr_ident, COALESCE(CPR.Tipolan, '') AS Tipolan, CPR.Tipo, CPR.Moeda, "
                                           "CPR.Status, CPR.Valor FROM Rirod_ContaPR CPR WHERE CPR.Tipo IN ('P', 'R')") +
                                c.andClause() + QStringLiteral(" ORDER BY CPR.Cpr_ident"),
                            c.params());
    std::vector<RegistroFluxoDet> r;
    while (q.next())
        r.push_back({q.toInt(QStringLiteral("Cpr_ident")), q.text(QStringLiteral("Tipolan")), q.text(QStringLiteral("Tipo")),
                     q.text(QStringLiteral("Moeda")), q.toInt(QStringLiteral("Status")), q.money(QStringLiteral("Valor"))});
    return r;
}

void TravaFluxoDet(db::Database& db)
{
    // EXCLUSIVE mode conflicts with itself, so a second rebuild waits, while plain SELECTs still
    // read the table.
    if (db.engine() == db::Engine::PostgreSQL)
        db.exec(QStringLiteral("LOCK TABLE Rirod_FluxoDet IN EXCLUSIVE MODE"));
    else
        // A write takes the database's write lock until the transaction ends.
        db.exec(QStringLiteral("UPDATE Rirod_FluxoDet SET tipo = tipo WHERE 1 = 0"));
}

void ApagaFluxoDet(db::Database& db) { db.exec(QStringLiteral("DELETE FROM Rirod_FluxoDet")); }

void InsereFluxoDet(db::Database& db, const std::vector<LinhaFluxoDet>& linhas)
{
    // An empty list inserts nothing, so after ApagaFluxoDet the table stays empty.
    for (const LinhaFluxoDet& l : linhas)
        db.exec(QStringLiteral("INSERT INTO Rirod_FluxoDet (tipo, Pagar, Receber, Saldo, Moeda) "
                               "VALUES (:tipo, :pagar, :receber, :saldo, :moeda)"),
                {{"tipo", l.tipo}, {"pagar", QVariant::fromValue(l.Pagar)}, {"receber", QVariant::fromValue(l.Receber)},
                 {"saldo", QVariant::fromValue(l.Saldo)}, {"moeda", l.Moeda}});
}

std::vector<LinhaFluxoDet> LeFluxoDet(db::Database& db)
{
    db::Query q = db.select(QStringLiteral("SELECT tipo, Pagar, Receber, Saldo, Moeda FROM Rirod_FluxoDet ORDER BY tipo"));
    std::vector<LinhaFluxoDet> r;
    while (q.next())
        r.push_back({q.text(QStringLiteral("tipo")), q.money(QStringLiteral("Pagar")), q.money(QStringLiteral("Receber")),
                     q.money(QStringLiteral("Saldo")), q.text(QStringLiteral("Moeda"))});
    return r;
}

TotaisFluxoDet LeTotaisFluxoDet(db::Database& db, const FiltroFluxoDet& f)
{
    const SqlCondition c = condicaoFluxoDet(f);
    // One pass fills both sides, each record adding 0 to the other one: open amounts of 500 on 'P'
    // and 800 on 'R' give debitos 500, creditos 800 and total() 300.
    db::Query q = db.select(QStringLiteral("SELECT SUM(CASE WHEN CPR.Tipo = 'P' THEN COALESCE(CPR.Valor, 0) - COALESCE(CPR.Valor_pg, 0) "
                                           "ELSE 0 END) AS debitos, SUM(CASE WHEN CPR.Tipo = 'R' THEN COALESCE(CPR.Valor, 0) - "
                                           "COALESCE(CPR.Valor_pg, 0) ELSE 0 END) AS creditos FROM Rirod_ContaPR CPR "
                                           "WHERE CPR.Tipo IN ('P', 'R')") +
                                c.andClause(),
                            c.params());
    TotaisFluxoDet t;
    // An aggregate without GROUP BY returns one row even when no record matches, with null sums.
    if (q.next()) {
        t.debitos = q.money(QStringLiteral("debitos"));
        t.creditos = q.money(QStringLiteral("creditos"));
    }
    return t;
}

} // namespace lavrix::finance_reports
