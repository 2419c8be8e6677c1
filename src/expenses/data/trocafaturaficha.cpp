/*
 * Finds the receivables for an invoice exchange, counts what hangs on them and rewrites those
 * rows. The two receivable reads share one SELECT text and one row reader, so their columns must
 * change together. The two counts use the same conditions as the matching moves, so a caller can
 * compare a count with the number of rows a move answers.
 */
#include "expenses/data/trocafaturaficha.h"

#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

namespace lavrix::expenses {

namespace {

using ::lavrix::text::s;

// The left joins keep a receivable whose entry type or client has no matching row; its description
// or name is then NULL. The trailing space lets each caller append its own WHERE.
const char* const kSelectReceitaTroca =
    "SELECT C.Cpr_Ident, C.Numdoc, C.Tipodoc, C.Tipolan, C.Cliente, C.Status, T.Descricao, F.Nome "
    "FROM Rirod_ContaPR C LEFT JOIN Rirod_Tipolan T ON T.Codigo = C.Tipolan "
    "LEFT JOIN Rirod_CliFor F ON F.Codigo = C.Cliente ";

// Reads the current row by column name, so next() must have answered true before the call.
ReceitaTroca leReceitaTroca(const db::Query& q)
{
    ReceitaTroca r;
    r.cprIdent = q.toInt(s("Cpr_Ident"));
    r.numDoc = q.text(s("Numdoc"));
    r.tipoDoc = q.text(s("Tipodoc"));
    r.tipoLan = q.text(s("Tipolan"));
    r.descricaoTipoLan = q.text(s("Descricao"));
    r.cliente = q.text(s("Cliente"));
    r.nomeCliente = q.text(s("Nome"));
    r.status = q.toInt(s("Status"));
    return r;
}

} // namespace

QList<ReceitaTroca> ReceitasDoNumero(db::Database& db, const QString& numDoc, const QString& tipoDoc)
{
    auto q = db.select(s(kSelectReceitaTroca) + s("WHERE C.Tipo = 'R' AND C.Numdoc = :num AND C.Tipodoc = :tipo "
                                                 "ORDER BY C.Cpr_Ident"),
                      {{s("num"), numDoc}, {s("tipo"), tipoDoc}});
    QList<ReceitaTroca> lista;
    while (q.next()) lista << leReceitaTroca(q);
    return lista;
}

ReceitaTroca ReceitaDaTroca(db::Database& db, int cprIdent)
{
    // An identity whose Tipo is not R finds no row and gives the default struct.
    auto q = db.select(s(kSelectReceitaTroca) + s("WHERE C.Cpr_Ident = :cpr AND C.Tipo = 'R'"), {{s("cpr"), cprIdent}});
    return q.next() ? leReceitaTroca(q) : ReceitaTroca{};
}

int ContaAssociacoes(db::Database& db, int cprIdent)
{
    return db.scalar(s("SELECT COUNT(*) FROM Rirod_Faturamento_Assoc WHERE Cpr_Ident = :cpr"), {{s("cpr"), cprIdent}})
        .toInt();
}

int ContaFichasDaFatura(db::Database& db, const QString& cliente, const QString& numero)
{
    return db.scalar(s("SELECT COUNT(*) FROM Rirod_FichaT WHERE Cliente = :cli AND Fatura = :num"),
                     {{s("cli"), cliente}, {s("num"), numero}})
        .toInt();
}

int MoveFichasDaFatura(db::Database& db, const QString& cliente, const QString& origem, const QString& destino,
                       const QString& sufixo)
{
    // COALESCE keeps the suffix when Hist is NULL, since NULL joined to a text gives NULL.
    return db.exec(s("UPDATE Rirod_FichaT SET Fatura = :dest, Hist = COALESCE(Hist, '') || :suf "
                     "WHERE Cliente = :cli AND Fatura = :orig"),
                   {{s("dest"), destino}, {s("suf"), sufixo}, {s("cli"), cliente}, {s("orig"), origem}});
}

int CancelaReceitaTroca(db::Database& db, int cprIdent, const QString& sufixo)
{
    // The previous Status is not tested, so a second call appends the suffix again.
    return db.exec(s("UPDATE Rirod_ContaPR SET Status = 5, Historico = COALESCE(Historico, '') || :suf "
                     "WHERE Cpr_Ident = :cpr AND Tipo = 'R'"),
                   {{s("suf"), sufixo}, {s("cpr"), cprIdent}});
}

int MoveAssociacoes(db::Database& db, int origem, int destino)
{
    return db.exec(s("UPDATE Rirod_Faturamento_Assoc SET Cpr_Ident = :dest WHERE Cpr_Ident = :orig"),
                   {{s("dest"), destino}, {s("orig"), origem}});
}

} // namespace lavrix::expenses
