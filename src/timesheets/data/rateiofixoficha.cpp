/*
 * Reads and changes the rows involved when a time sheet leaves a fixed-fee apportionment. The
 * removal first cancels the history rows, then resets the sheet; it opens no transaction itself,
 * so the caller must hold one for both updates to stand or fall together.
 */
#include "timesheets/data/rateiofixoficha.h"
#include "core/routines/fichasdaexecucao.h"

#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

namespace lavrix::timesheets {

using ::lavrix::text::s;

std::optional<QString> statusUltimaFaturaFicha(db::Database& db, int numero)
{
    db::Query q = db.select(s("SELECT Status_Fatura FROM Rirod_Faturamento_Assoc WHERE Num_FichaT = :n "
                              "ORDER BY Id_Faturamento_Assoc DESC LIMIT 1"),
                            {{s("n"), numero}});
    if (!q.next()) return std::nullopt;
    return q.text(s("Status_Fatura"));
}

QString numeroContaFixa(db::Database& db, int cprIdent)
{
    return db.scalar(s("SELECT Numdoc FROM Rirod_ContaPR WHERE Cpr_ident = :id"), {{s("id"), cprIdent}}).toString();
}

int removeRateioFichaDados(db::Database& db, const RemocaoRateioFicha& r)
{
    db.exec(s("UPDATE Rirod_RateioCPRFT_Hist SET cancelado = 1, datacancelado = %1, usuariocancelado = :u "
              "WHERE cpr_ident = :cpr AND numero_ft = :n")
                .arg(db.dialect().now()),
            {{s("u"), r.usuario}, {s("cpr"), r.cprIdent}, {s("n"), r.numero}});
    core::esqueceFichasNaExecucao(db);
    // COALESCE is needed because NULL || text is NULL, which would lose the line on a sheet
    // without history. The count returned is of this update alone; 0 means no such sheet.
    return db.exec(s("UPDATE Rirod_FichaT SET Fatura = NULL, Cpr_Ident_Fixa = NULL, Status = :st, "
                     "Hist = COALESCE(Hist, '') || :linha WHERE Numero = :n"),
                   {{s("st"), r.novoStatus}, {s("linha"), s("\n") + r.linhaHistorico}, {s("n"), r.numero}});
}

Currency valorTFicha(db::Database& db, int numero)
{
    db::Query q = db.select(s("SELECT ValorT FROM Rirod_FichaT WHERE Numero = :n"), {{s("n"), numero}});
    // An unknown sheet gives a default Currency, which the caller cannot tell from a stored value
    // equal to it.
    return q.next() ? q.money(s("ValorT")) : Currency{};
}

} // namespace lavrix::timesheets
