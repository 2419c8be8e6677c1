/*
 * Reads the expenses picked for a transfer export and afterwards marks or deletes them. The
 * functions share one condition on Numero, built by numerosExportados, and return early on an
 * empty list. Both writes test the status again in their own WHERE, so an expense that stopped
 * being open since it was read is left untouched. DebitesNaoAbertos has to be asked before the
 * marking, which itself takes expenses out of Status 0.
 */
#include "expenses/data/debitesexportados.h"

#include "platform/db/query.h"
#include "platform/db/sqlcondition.h"
#include "platform/text/texthelpers.h"

#include <QHash>

namespace lavrix::expenses {

using ::lavrix::text::s;

namespace {

db::SqlCondition numerosExportados(const QList<int>& numeros)
{
    QVariantList v;
    for (int n : numeros) v << n;
    return db::SqlCondition::in(s("Numero"), v);
}

// Null becomes a zero amount, so the record cannot tell an unset ValorFaturar from one of 0.
Currency valorExportado(const db::Query& q, const QString& campo)
{
    const QVariant v = q.value(campo);
    return v.isNull() ? Currency() : Currency::fromVariant(v);
}

} // namespace

std::vector<DebiteExportado> LeDebitesExportacao(db::Database& db, const QList<int>& numeros)
{
    std::vector<DebiteExportado> r;
    if (numeros.isEmpty()) return r;
    const db::SqlCondition w = numerosExportados(numeros);
    db::Query q = db.select(s("SELECT Numero, Advogado, Cliente, TipoDeb, Setor, Pasta, Unidade, PRConta, Obs, Hist, Data, "
                              "Valor_Adv, ValorT, ValorFaturar, Quantidade, ValorUnitarioCliente, ValorUnitario_Adv "
                              "FROM Rirod_Debite WHERE ") +
                                w.text(),
                            w.params());
    // The query has no ORDER BY, so rows are held by number and then picked in the caller's order:
    // for 9, 4, 7 with 7 not found the result is 9, 4. A number given twice comes back twice.
    QHash<int, DebiteExportado> lidos;
    while (q.next()) {
        DebiteExportado d;
        d.numero = q.toInt(s("Numero"));
        d.advogado = q.text(s("Advogado"));
        d.cliente = q.text(s("Cliente"));
        d.tipoDeb = q.text(s("TipoDeb"));
        d.setor = q.text(s("Setor"));
        d.pasta = q.text(s("Pasta"));
        d.unidade = q.text(s("Unidade"));
        d.prConta = q.text(s("PRConta"));
        d.obs = q.text(s("Obs"));
        d.hist = q.text(s("Hist"));
        d.data = q.value(s("Data")).toDateTime();
        d.valorAdv = valorExportado(q, s("Valor_Adv"));
        d.valorT = valorExportado(q, s("ValorT"));
        d.valorFaturar = valorExportado(q, s("ValorFaturar"));
        d.quantidade = valorExportado(q, s("Quantidade"));
        d.valorUnitarioCliente = valorExportado(q, s("ValorUnitarioCliente"));
        d.valorUnitarioAdv = valorExportado(q, s("ValorUnitario_Adv"));
        lidos.insert(d.numero, d);
    }
    for (int n : numeros)
        if (lidos.contains(n)) r.push_back(lidos.value(n));
    return r;
}

int MarcaDebitesExportados(db::Database& db, const QList<int>& numeros, const QString& lote, const QString& linha)
{
    if (numeros.isEmpty()) return 0;
    const db::SqlCondition w = numerosExportados(numeros);
    // A copy of the condition's parameters, extended with the two names of the SET clause, so that
    // one map serves the whole statement.
    db::Params p = w.params();
    p.insert(s("lote"), lote);
    p.insert(s("linha"), linha);
    // A null status counts as open. A second run over the same numbers changes 0 rows, as the
    // first left them at Status 1.
    return db.exec(s("UPDATE Rirod_Debite SET Status = 1, Fatura = :lote, Hist = COALESCE(Hist, '') || :linha "
                     "WHERE COALESCE(Status, 0) = 0 AND ") +
                       w.text(),
                   p);
}

int ApagaDebitesExportados(db::Database& db, const QList<int>& numeros)
{
    if (numeros.isEmpty()) return 0;
    const db::SqlCondition w = numerosExportados(numeros);
    return db.exec(s("DELETE FROM Rirod_Debite WHERE COALESCE(Status, 0) = 0 AND ") + w.text(), w.params());
}

QList<int> DebitesNaoAbertos(db::Database& db, const QList<int>& numeros)
{
    QList<int> r;
    if (numeros.isEmpty()) return r;
    const db::SqlCondition w = numerosExportados(numeros);
    db::Query q = db.select(s("SELECT Numero FROM Rirod_Debite WHERE COALESCE(Status, 0) <> 0 AND ") + w.text() +
                                s(" ORDER BY Numero"),
                            w.params());
    while (q.next()) r << q.toInt(s("Numero"));
    return r;
}

} // namespace lavrix::expenses
