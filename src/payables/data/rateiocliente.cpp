/*
 * Reads a client's apportionment formula and a record's sector rows, and writes the rows and marks
 * an apportionment leaves behind. SetoresRateioCPR and InsereSetoresRateioCPR use the same struct,
 * so rows read from one record can be inserted for another.
 */
#include "payables/data/rateiocliente.h"

#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

namespace lavrix::payables {

using ::lavrix::text::s;

QList<CotaRateioCliente> FormulaRateioCliente(db::Database& db, const QString& cliente)
{
    db::Query q = db.select(s("SELECT rateio, percentual FROM Rirod_Rateio_Cliente WHERE cliente = :c ORDER BY RC_Id"),
                            {{s("c"), cliente}});
    QList<CotaRateioCliente> l;
    while (q.next()) l << CotaRateioCliente{q.text(s("rateio")).trimmed(), q.money(s("percentual"))};
    return l;
}

QList<SetorRateioCPR> SetoresRateioCPR(db::Database& db, int cprIdent)
{
    db::Query q = db.select(s("SELECT Setor, Valor_R FROM Rirod_Rateio_CPR_Setor WHERE Rateio_Or = :c ORDER BY Ident_Rat"),
                            {{s("c"), cprIdent}});
    QList<SetorRateioCPR> l;
    while (q.next()) l << SetorRateioCPR{q.text(s("Setor")), q.money(s("Valor_R"))};
    return l;
}

// Adds to whatever rows the record has, deleting none, so a second call with the same list doubles
// the shares.
void InsereSetoresRateioCPR(db::Database& db, int cprIdent, const QList<SetorRateioCPR>& setores)
{
    for (const SetorRateioCPR& r : setores)
        db.exec(s("INSERT INTO Rirod_Rateio_CPR_Setor (Setor, Valor_R, Rateio_Or) VALUES (:s, :v, :c)"),
                {{s("s"), r.setor}, {s("v"), r.valor.toVariant()}, {s("c"), cprIdent}});
}

void MarcaCPRRateada(db::Database& db, int cprIdent, const QString& linhaHistorico)
{
    // Joining text to a null history would give null and lose the new line, hence the COALESCE. No
    // separator is added, so linhaHistorico must bring its own.
    db.exec(s("UPDATE Rirod_ContaPR SET Status = 6, Historico = COALESCE(Historico, '') || :h WHERE Cpr_ident = :c"),
            {{s("c"), cprIdent}, {s("h"), linhaHistorico}});
}

void PropagaIdentRateBaixas(db::Database& db, int cprIdent)
{
    // The mark is read from the record when this runs, so the record's Ident_Rate must be set
    // before the call.
    db.exec(s("UPDATE Rirod_ContPrBx SET Ident_Rate = (SELECT c.Ident_Rate FROM Rirod_ContaPR c WHERE c.Cpr_ident = :c)"
              " WHERE Ident_Cpr = :b"),
            {{s("c"), cprIdent}, {s("b"), cprIdent}});
}

} // namespace lavrix::payables
