/*
 * Undoes the payment of expenses found by an invoice number. The number is searched among payables
 * or payments; the identities form an AlvoEstornoDebites, from which the expenses and the earliest
 * date are read, and ExecutaEstornoDebites then writes the reversal. The reads must come first,
 * since the execution deletes links and payments they rely on. It runs several statements without
 * opening a transaction, so the caller has to supply one for them to stand or fall together.
 */
#include "expenses/data/estornodebites.h"

#include "platform/db/query.h"
#include "platform/db/sqlcondition.h"
#include "platform/text/texthelpers.h"

namespace lavrix::expenses {

using ::lavrix::text::s;

namespace {

QVariantList variantesEstorno(const QList<int>& numeros)
{
    QVariantList v;
    for (int n : numeros) v << n;
    return v;
}

QList<int> inteirosEstorno(db::Query q)
{
    QList<int> r;
    while (q.next()) r << q.value(0).toInt();
    return r;
}

// The expenses reached: links to the found payables/receivables or payments.
db::SqlCondition ligacoesDoAlvo(const AlvoEstornoDebites& alvo)
{
    // Payables take precedence: when both lists are filled, the payments are not used to find
    // expenses. DebitesDoEstorno tests vazio() before calling, so that a target with nothing in it
    // builds no condition.
    if (!alvo.cprs.isEmpty()) return db::SqlCondition::in(s("a.Cpr_Ident"), variantesEstorno(alvo.cprs));
    return db::SqlCondition::in(s("a.Baixa_Ident"), variantesEstorno(alvo.baixas));
}

} // namespace

QList<int> ProcuraCprsEstornoDebites(db::Database& db, const QString& numeroFatura)
{
    // Payables that also carry service-order links are left out by the NOT EXISTS, so this search
    // does not offer them for reversal.
    return inteirosEstorno(db.select(
        s("SELECT DISTINCT a.Cpr_Ident FROM Rirod_Debite_Assoc a "
          "JOIN Rirod_ContaPR c ON c.Cpr_Ident = a.Cpr_Ident "
          "WHERE c.Numdoc = :n AND NOT EXISTS (SELECT 1 FROM Rirod_Faturamento_Assoc f "
          "WHERE f.Cpr_Ident = a.Cpr_Ident AND f.Num_OS IS NOT NULL) ORDER BY a.Cpr_Ident"),
        {{s("n"), numeroFatura}}));
}

QList<int> ProcuraBaixasEstornoDebites(db::Database& db, const QString& numeroFatura)
{
    return inteirosEstorno(db.select(s("SELECT DISTINCT a.Baixa_Ident FROM Rirod_Debite_Assoc a "
                                       "JOIN Rirod_ContPrBx b ON b.B_Ident = a.Baixa_Ident "
                                       "WHERE b.Numdoc = :n ORDER BY a.Baixa_Ident"),
                                     {{s("n"), numeroFatura}}));
}

QList<DebiteEstorno> DebitesDoEstorno(db::Database& db, const AlvoEstornoDebites& alvo)
{
    QList<DebiteEstorno> r;
    if (alvo.vazio()) return r;
    const db::SqlCondition c = ligacoesDoAlvo(alvo);
    // IN over the links lists an expense once even if several links lead to it. The names come
    // from subqueries, so a missing client or lawyer row leaves a blank name and the expense stays
    // in the list.
    db::Query q = db.select(s("SELECT d.Numero, d.Cliente, d.Advogado, d.NumDocPag, "
                              "(SELECT cf.Nome FROM Rirod_CliFor cf WHERE cf.Codigo = d.Cliente) AS NomeCliente, "
                              "(SELECT ad.Nome FROM Rirod_Advogado ad WHERE ad.Codigo = d.Advogado) AS NomeAdvogado "
                              "FROM Rirod_Debite d WHERE d.Numero IN (SELECT a.Cod_Debite FROM Rirod_Debite_Assoc a WHERE ") +
                                c.text() + s(") ORDER BY d.Numero"),
                            c.params());
    while (q.next())
        r << DebiteEstorno{q.toInt(s("Numero")), q.text(s("Cliente")), q.text(s("NomeCliente")),
                           q.text(s("Advogado")), q.text(s("NomeAdvogado")), q.text(s("NumDocPag"))};
    return r;
}

int ContaDebitesFaturados(db::Database& db, const QList<int>& numeros)
{
    const db::SqlCondition c = db::SqlCondition::in(s("f.Num_Debite"), variantesEstorno(numeros));
    return db.scalar(s("SELECT COUNT(*) FROM Rirod_Faturamento_Assoc f JOIN Rirod_Debite d ON d.Numero = f.Num_Debite "
                       "WHERE f.Status_Fatura = 'Ativo' AND d.Status <> 2") +
                         c.andClause(),
                     c.params())
        .toInt();
}

QDateTime PrimeiraDataEstornoDebites(db::Database& db, const AlvoEstornoDebites& alvo)
{
    QDateTime menor;
    // Keeps the smaller valid date. 30 December 1899 is the zero day of the Delphi and OLE date
    // format, so a date up to that day counts as none.
    auto considera = [&menor](const QDateTime& d) {
        if (d.isValid() && d.date() > QDate(1899, 12, 30) && (!menor.isValid() || d < menor)) menor = d;
    };
    if (!alvo.baixas.isEmpty()) {
        const db::SqlCondition c = db::SqlCondition::in(s("B_Ident"), variantesEstorno(alvo.baixas));
        db::Query q = db.select(s("SELECT MIN(Dt_baixa) AS Menor FROM Rirod_ContPrBx WHERE ") + c.text(), c.params());
        if (q.next()) considera(q.dateTime(s("Menor")));
    }
    if (!alvo.cprs.isEmpty()) {
        const db::SqlCondition b = db::SqlCondition::in(s("Ident_Cpr"), variantesEstorno(alvo.cprs));
        db::Query qb = db.select(s("SELECT MIN(Dt_baixa) AS Menor FROM Rirod_ContPrBx WHERE ") + b.text(), b.params());
        if (qb.next()) considera(qb.dateTime(s("Menor")));
        // A receivable counts by its settlement date, or its competence while unsettled.
        const db::SqlCondition c = db::SqlCondition::in(s("Cpr_Ident"), variantesEstorno(alvo.cprs));
        db::Query qc = db.select(s("SELECT Dt_baixa, Dt_aceite FROM Rirod_ContaPR WHERE ") + c.text(), c.params());
        while (qc.next()) {
            const QDateTime baixa = qc.dateTime(s("Dt_baixa"));
            // Settled on 10 March with a Dt_aceite of 2 February, the row counts as 10 March;
            // without a usable Dt_baixa it counts as 2 February.
            considera(baixa.isValid() && baixa.date() > QDate(1899, 12, 30) ? baixa : qc.dateTime(s("Dt_aceite")));
        }
    }
    // Stays invalid when no usable date was found, so test isValid() before comparing.
    return menor;
}

void ExecutaEstornoDebites(db::Database& db, const EstornoDebites& e)
{
    const db::SqlCondition numeros = db::SqlCondition::in(s("Numero"), variantesEstorno(e.debites));
    db::Params p = numeros.params();
    p.insert(s("linha"), e.linhaHistorico);
    // An empty history takes the line as it is, a filled one takes it after a carriage return:
    // with line B, an empty Hist becomes B, and A becomes A, return, B.
    p.insert(s("linhaCr"), QString(QChar(u'\r') + e.linhaHistorico));
    // With voltaStatus an expense at Status 1 goes back to 0 and other statuses stay as they are.
    db.exec(s("UPDATE Rirod_Debite SET DebPago = 'N', TipoDocPag = NULL, NomeBanco = NULL, NumDocPag = NULL, "
              "DataPag = NULL, ") +
                (e.voltaStatus ? s("Status = CASE WHEN Status = 1 THEN 0 ELSE Status END, ") : QString()) +
                s("Hist = CASE WHEN Hist IS NULL OR Hist = '' THEN :linha ELSE Hist || :linhaCr END WHERE ") +
                numeros.text(),
            p);
    if (!e.alvo.baixas.isEmpty()) {
        const db::SqlCondition c = db::SqlCondition::in(s("B_Ident"), variantesEstorno(e.alvo.baixas));
        db.exec(s("DELETE FROM Rirod_ContPrBx WHERE ") + c.text(), c.params());
    }
    if (!e.alvo.cprs.isEmpty()) {
        const db::SqlCondition b = db::SqlCondition::in(s("Ident_Cpr"), variantesEstorno(e.alvo.cprs));
        // The payments of the payables are deleted, while the payables themselves stay as rows
        // with Status 5.
        db.exec(s("DELETE FROM Rirod_ContPrBx WHERE ") + b.text(), b.params());
        const db::SqlCondition c = db::SqlCondition::in(s("Cpr_Ident"), variantesEstorno(e.alvo.cprs));
        db.exec(s("UPDATE Rirod_ContaPR SET Status = 5 WHERE ") + c.text(), c.params());
    }
    // Deleted by expense, not by target, so links of these expenses to other payables go as well.
    const db::SqlCondition a = db::SqlCondition::in(s("Cod_Debite"), variantesEstorno(e.debites));
    db.exec(s("DELETE FROM Rirod_Debite_Assoc WHERE ") + a.text(), a.params());
}

} // namespace lavrix::expenses
