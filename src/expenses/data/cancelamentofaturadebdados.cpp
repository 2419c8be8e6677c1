/*
 * Holds the database steps for cancelling an invoice of expenses. ReceitasFaturaDeb reads the
 * receivables, and their identifiers and boleto codes feed the functions that cancel receivables,
 * associations and boletos. That reading must come first, because the cancellation sets the status
 * its filter leaves out and clears the boleto codes. No function here opens a transaction, so a
 * caller that needs the steps to stand or fall together must hold one around them.
 */
#include "expenses/data/cancelamentofaturadebdados.h"

#include "platform/db/query.h"
#include "platform/db/sqlcondition.h"
#include "platform/text/texthelpers.h"

namespace lavrix::expenses {

using ::lavrix::text::s;

namespace {

// Selects the invoice's receivables that are not yet cancelled (status 5); a null status counts as
// 0. An empty client leaves that column out, so rows of every client with the same number and
// types match.
db::SqlCondition condicaoReceitasDeb(const ChaveFaturaDeb& c)
{
    db::SqlCondition w = db::SqlCondition::equals(s("Numdoc"), c.numero.trimmed())
                         && db::SqlCondition::equals(s("Tipodoc"), c.tipoDoc)
                         && db::SqlCondition::equals(s("Tipolan"), c.tipoLan)
                         && db::SqlCondition(s("Tipo = 'R' AND COALESCE(Status, 0) <> 5"));
    if (!c.cliente.isEmpty()) w &= db::SqlCondition::equals(s("Cliente"), c.cliente);
    return w;
}

db::SqlCondition listaReceitasDeb(const QString& coluna, const QList<int>& cprs)
{
    QVariantList v;
    for (int c : cprs) v << c;
    return db::SqlCondition::in(coluna, v);
}

// p is a copy, so the condition's own parameters stay unchanged.
db::Params comParametros(db::Params p, const db::Params& outros)
{
    for (auto i = outros.begin(); i != outros.end(); ++i) p.insert(i.key(), i.value());
    return p;
}

} // namespace

// With no client in the key, a result above 1 shows that the same number and types belong to
// several clients. Null clients are not counted.
int ContaClientesReceitasDeb(db::Database& db, const ChaveFaturaDeb& chave)
{
    const db::SqlCondition w = condicaoReceitasDeb(chave);
    return db.scalar(s("SELECT COUNT(DISTINCT Cliente) FROM Rirod_ContaPR WHERE ") + w.text(), w.params()).toInt();
}

QList<ReceitaCancelamentoDeb> ReceitasFaturaDeb(db::Database& db, const ChaveFaturaDeb& chave)
{
    const db::SqlCondition w = condicaoReceitasDeb(chave);
    // Rows come lowest status first, and a receivable without a boleto returns 0 in that column.
    db::Query q = db.select(s("SELECT Cpr_ident, COALESCE(Status, 0) AS Status, Cliente, COALESCE(codigo_boleto, 0) AS Boleto "
                              "FROM Rirod_ContaPR WHERE ") +
                                w.text() + s(" ORDER BY COALESCE(Status, 0), Cpr_ident"),
                            w.params());
    QList<ReceitaCancelamentoDeb> r;
    while (q.next())
        r.append({q.toInt(s("Cpr_ident")), q.toInt(s("Status")), q.text(s("Cliente")), q.toInt(s("Boleto"))});
    return r;
}

int CancelaReceitasDeb(db::Database& db, const QList<int>& cprs, const QString& linha)
{
    if (cprs.isEmpty()) return 0;
    const db::SqlCondition lista = listaReceitasDeb(s("Cpr_ident"), cprs);
    // Statuses 3, 4 and 5 are left untouched, so the returned count can be lower than the list:
    // identifiers 10, 11 and 12 with statuses 0, 3 and null give 2. COALESCE on Historico matters
    // because joining text to a null gives null in standard SQL and the new line would be lost.
    return db.exec(s("UPDATE Rirod_ContaPR SET Status = 5, Historico = COALESCE(Historico, '') || :linha "
                     "WHERE COALESCE(Status, 0) NOT IN (3, 4, 5) AND ") +
                       lista.text(),
                   comParametros(lista.params(), {{s("linha"), linha}}));
}

void CancelaVinculosDeb(db::Database& db, const QList<int>& cprs, const QString& usuario)
{
    if (cprs.isEmpty()) return;
    const db::SqlCondition lista = listaReceitasDeb(s("Cpr_Ident"), cprs);
    // The current time is an SQL expression of the dialect, so it is placed in the text rather
    // than bound. It is filled in before the condition is appended.
    db.exec(s("UPDATE Rirod_Faturamento_Assoc SET Status_Fatura = 'Cancelada', Usuario_Cancelamento = :u, "
              "Data_Cancelamento = %1 WHERE ")
                    .arg(db.dialect().now()) +
                lista.text(),
            comParametros(lista.params(), {{s("u"), usuario}}));
}

int ReabreDebitesFatura(db::Database& db, const QString& numero, const QString& cliente, const QString& linha)
{
    // Only expenses with status 1 are reopened. The update sets the status to 0 and clears Fatura,
    // so a second run finds none of them and returns 0.
    db::SqlCondition w = db::SqlCondition::equals(s("Fatura"), numero.trimmed()) && db::SqlCondition(s("Status = 1"));
    if (!cliente.isEmpty()) w &= db::SqlCondition::equals(s("Cliente"), cliente);
    return db.exec(s("UPDATE Rirod_Debite SET Status = 0, Fatura = NULL, Hist = COALESCE(Hist, '') || :linha WHERE ") + w.text(),
                   comParametros(w.params(), {{s("linha"), linha}}));
}

void CancelaBoletoFaturaDeb(db::Database& db, int codigoBoleto, const QString& usuario)
{
    const db::Params p{{s("c"), codigoBoleto}};
    db.exec(s("UPDATE Rirod_Boleto SET situacao = 2, usuario_cancela = :u, data_cancela = %1 WHERE codigo_boleto = :c")
                .arg(db.dialect().now()),
            {{s("c"), codigoBoleto}, {s("u"), usuario}});
    db.exec(s("UPDATE Rirod_ContaPR SET codigo_boleto = NULL WHERE codigo_boleto = :c"), p);
    // The notes are found through Rirod_Boleto_Assoc, so clearing codigo_boleto in the receivables
    // just before does not hide them. The test against '' also drops null note codes.
    db.exec(s("UPDATE Rirod_NotaF SET nossonumero = NULL WHERE Numero IN (SELECT A.codigo_nf FROM Rirod_Boleto_Assoc A "
              "WHERE A.codigo_boleto = :c AND COALESCE(A.codigo_nf, '') <> '')"),
            p);
}

} // namespace lavrix::expenses

namespace lavrix::expenses {

// Unlike condicaoReceitasDeb this does not filter by status, so the texts can still be read after
// the receivables are cancelled.
std::optional<TextosFaturaDeb> TextosDaFaturaEmitidaDeb(db::Database& db, const ChaveFaturaDeb& chave)
{
    db::SqlCondition w = db::SqlCondition::equals(s("R.Numdoc"), chave.numero.trimmed())
                         && db::SqlCondition::equals(s("R.Tipodoc"), chave.tipoDoc)
                         && db::SqlCondition::equals(s("R.Tipolan"), chave.tipoLan) && db::SqlCondition(s("R.Tipo = 'R'"));
    if (!chave.cliente.isEmpty()) w &= db::SqlCondition::equals(s("R.Cliente"), chave.cliente);
    // Takes the lowest receivable that has texts: with receivables 40, 41 and 42 and texts on 41
    // and 42, it is 41. MIN over no rows gives null, which becomes an empty result below.
    const QVariant primeiro = db.scalar(s("SELECT MIN(T.CPR_Ident) FROM Rirod_Textos_Fatura T "
                                          "JOIN Rirod_ContaPR R ON R.Cpr_ident = T.CPR_Ident WHERE ") +
                                            w.text(),
                                        w.params());
    if (primeiro.isNull() || primeiro.toInt() == 0) return std::nullopt;
    return LeTextosFaturaDeb(db, primeiro.toInt());
}

} // namespace lavrix::expenses
