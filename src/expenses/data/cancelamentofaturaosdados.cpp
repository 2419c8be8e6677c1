/*
 * Finds and cancels a service-order invoice with bound statements on the caller's connection; no
 * transaction is opened or committed here, so the caller decides whether the writes stand
 * together. An invoice number leads to payable keys, and a payable key leads to its expenses
 * through Rirod_Debite_Assoc. Those expenses have to be read before CancelaDebitesPagavelOS, which
 * deletes the links the read goes through.
 */
#include "expenses/data/cancelamentofaturaosdados.h"

#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

namespace lavrix::expenses {

using ::lavrix::text::s;

std::vector<PagavelFaturaOS> PagaveisDaFaturaOS(db::Database& db, const QString& numero)
{
    db::Query q = db.select(s("SELECT Cpr_ident, Valor, Valor_Or, Desconto FROM Rirod_ContaPR "
                              "WHERE Numdoc = :n AND Tipo = 'P' AND Tipodoc = 'FAT' ORDER BY Cpr_ident"),
                            {{s("n"), numero}});
    std::vector<PagavelFaturaOS> r;
    while (q.next()) r.push_back({q.toInt("Cpr_ident"), q.money("Valor"), q.money("Valor_Or"), q.money("Desconto")});
    return r;
}

QList<int> PagaveisComVinculoOS(db::Database& db, const QString& numero)
{
    // One payable can carry several order links, hence DISTINCT; Tipodoc is not tested here,
    // unlike in PagaveisDaFaturaOS.
    db::Query q = db.select(s("SELECT DISTINCT F.Cpr_Ident FROM Rirod_Faturamento_Assoc F "
                              "JOIN Rirod_ContaPR C ON C.Cpr_ident = F.Cpr_Ident "
                              "WHERE F.Data_Cancelamento IS NULL AND F.Status_Fatura = 'Ativo' AND C.Numdoc = :n "
                              "AND C.Tipo = 'P' AND F.Num_OS IS NOT NULL ORDER BY F.Cpr_Ident"),
                            {{s("n"), numero}});
    QList<int> r;
    while (q.next()) r << q.toInt("Cpr_Ident");
    return r;
}

std::vector<DebiteFaturaOS> DebitesDoPagavelOS(db::Database& db, int cpr)
{
    // A null status reads as 0, and a link without an expense row drops out through the inner
    // join.
    db::Query q = db.select(s("SELECT D.Numero, COALESCE(D.Status, 0) AS Status FROM Rirod_Debite_Assoc A "
                              "JOIN Rirod_Debite D ON D.Numero = A.Cod_Debite WHERE A.Cpr_Ident = :c ORDER BY D.Numero"),
                            {{s("c"), cpr}});
    std::vector<DebiteFaturaOS> r;
    while (q.next()) r.push_back({q.toInt("Numero"), q.toInt("Status")});
    return r;
}

void CancelaPagavelOS(db::Database& db, int cpr, const QString& linha)
{
    // COALESCE matters because null || text is null, which would lose the line; no separator is
    // added, so any has to come in linha.
    db.exec(s("UPDATE Rirod_ContaPR SET Historico = COALESCE(Historico, '') || :linha, Status = 5 WHERE Cpr_ident = :c"),
            {{s("linha"), linha}, {s("c"), cpr}});
}

void LiberaOrdensFaturaOS(db::Database& db, const QString& numero)
{
    db.exec(s("UPDATE Rirod_Agenda_table SET Fatura = NULL WHERE Fatura = :n"), {{s("n"), numero}});
}

void CancelaDebitesPagavelOS(db::Database& db, int cpr, const QString& linha)
{
    // The expenses are picked through their links, so this update has to run before the delete
    // below.
    db.exec(s("UPDATE Rirod_Debite SET DebPago = 'N', TipoDocPag = NULL, NomeBanco = NULL, NumDocPag = NULL, DataPag = NULL, "
              "Hist = COALESCE(Hist, '') || :linha, Status = 3 "
              "WHERE Numero IN (SELECT A.Cod_Debite FROM Rirod_Debite_Assoc A WHERE A.Cpr_Ident = :c)"),
            {{s("linha"), QLatin1Char('\r') + linha}, {s("c"), cpr}});
    db.exec(s("DELETE FROM Rirod_Debite_Assoc WHERE Cpr_Ident = :c"), {{s("c"), cpr}});
}

} // namespace lavrix::expenses
