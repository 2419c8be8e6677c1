/*
 * Counts, lists and reverses the records behind a service-ticket invoice: receivables, tickets,
 * their associations, apportionment history and slips. Lookups go by an explicit list of
 * receivable ids or by the invoice key, and the writes take ids that such lookups return.
 * Conditions are built as SqlCondition pieces whose text and parameters must travel together into
 * the query. No function here opens a transaction, so grouping several writes into one unit is up
 * to the caller.
 */
#include "billing/data/cancelamentofaturaficha.h"

#include "core/money/comissoes.h"

#include "core/datamodule/tdatam_ger.h"
#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

namespace lavrix::billing {

using ::lavrix::text::s;

namespace {

// SqlCondition::in is given variants, so the id lists of this file pass through here first.
QVariantList listaCancelamento(const QList<int>& numeros)
{
    QVariantList v;
    for (int n : numeros) v << n;
    return v;
}

// Adds a statement's own parameters to those of its condition. On an equal name the second set
// wins, so names such as "linha" or "u" must not clash with names the condition uses.
db::Params juntaCancelamento(db::Params p, const db::Params& outros)
{
    for (auto i = outros.cbegin(); i != outros.cend(); ++i) p.insert(i.key(), i.value());
    return p;
}

// Reads columns by name, so a query passed here must select kColunasReceitaCancelamento. It
// consumes the query to the end and keeps its order; no rows give an empty list.
QList<ReceitaCancelamento> leReceitasCancelamento(db::Query q)
{
    QList<ReceitaCancelamento> l;
    while (q.next()) {
        ReceitaCancelamento r;
        r.cprIdent = q.toInt(s("Cpr_ident"));
        r.status = q.toInt(s("Status"));
        r.tipo = q.text(s("Tipo"));
        r.tipoLan = q.text(s("Tipolan"));
        r.cliente = q.text(s("Cliente"));
        r.codigoBoleto = q.toInt(s("codigo_boleto"));
        l << r;
    }
    return l;
}

// The prefix obliges each query using this list to alias Rirod_ContaPR as R.
const char* const kColunasReceitaCancelamento =
    "R.Cpr_ident, R.Status, R.Tipo, R.Tipolan, R.Cliente, R.codigo_boleto";

} // namespace

// Counts receivables of any status, cancelled ones included. An empty document type or client is
// left out of the condition and so widens the count. ReceitasDaFatura uses the same filter, so a
// change to one belongs in the other too.
int ContaReceitasFatura(db::Database& db, const ChaveFatura& chave)
{
    db::SqlCondition w = db::SqlCondition::equals(s("R.Numdoc"), chave.numero) && core::CondicaoLancamentoVenda(s("R.Tipolan"), false);
    if (!chave.tipoDoc.isEmpty()) w &= db::SqlCondition::equals(s("R.Tipodoc"), chave.tipoDoc);
    if (!chave.cliente.isEmpty()) w &= db::SqlCondition::equals(s("R.Cliente"), chave.cliente);
    return db.scalar(s("SELECT COUNT(*) FROM Rirod_ContaPR R WHERE ") + w.text(), w.params()).toInt();
}

// Looks at the tickets, not the receivables: those with Status 1 that carry the number. With a
// client given the answer can only be 0 or 1; without one, a result above 1 means that clients
// share the number.
int ContaClientesFatura(db::Database& db, const QString& numero, const QString& cliente)
{
    db::SqlCondition w = db::SqlCondition::equals(s("Fatura"), numero) && db::SqlCondition(s("Status = 1"));
    if (!cliente.isEmpty()) w &= db::SqlCondition::equals(s("Cliente"), cliente);
    return db.scalar(s("SELECT COUNT(DISTINCT Cliente) FROM Rirod_FichaT WHERE ") + w.text(), w.params()).toInt();
}

// Leaves chave.cliente out on purpose of the count: the result tells how many clients have
// uncancelled receivables under the same number and document type.
int ContaClientesReceitasFatura(db::Database& db, const ChaveFatura& chave, bool semGrupo)
{
    const db::SqlCondition w = db::SqlCondition::equals(s("R.Numdoc"), chave.numero)
                               && db::SqlCondition::equals(s("R.Tipodoc"), chave.tipoDoc)
                               && db::SqlCondition(s("R.Tipo = 'R' AND R.Status <> 5"))
                               && core::CondicaoLancamentoVenda(s("R.Tipolan"), semGrupo);
    return db.scalar(s("SELECT COUNT(DISTINCT R.Cliente) FROM Rirod_ContaPR R WHERE ") + w.text(), w.params()).toInt();
}

// A non-empty id list replaces the number and document type; the client, when given, narrows
// either route. Both routes require an active association and a ticket with Status 1.
QList<ReceitaCancelamento> ReceitasAssociadasAtivas(db::Database& db, const ChaveFatura& chave, const QList<int>& listaCpr)
{
    db::SqlCondition w(s("A.Status_Fatura = 'Ativo' AND F.Status = 1"));
    if (!listaCpr.isEmpty()) {
        w &= db::SqlCondition::in(s("A.Cpr_Ident"), listaCancelamento(listaCpr));
    } else {
        w &= db::SqlCondition::equals(s("F.Fatura"), chave.numero) && db::SqlCondition::equals(s("R.Tipodoc"), chave.tipoDoc);
    }
    if (!chave.cliente.isEmpty()) w &= db::SqlCondition::equals(s("R.Cliente"), chave.cliente);
    // The join yields one row per associated ticket, so a receivable billed from three tickets
    // would appear three times without DISTINCT.
    return leReceitasCancelamento(db.select(s("SELECT DISTINCT %1 FROM Rirod_Faturamento_Assoc A "
                                              "JOIN Rirod_ContaPR R ON R.Cpr_ident = A.Cpr_Ident "
                                              "JOIN Rirod_FichaT F ON F.Numero = A.Num_FichaT WHERE ")
                                                  .arg(QLatin1String(kColunasReceitaCancelamento)) +
                                                w.text() + s(" ORDER BY R.Cpr_ident"),
                                            w.params()));
}

// Searches the receivables alone, without associations or tickets, so it also finds an invoice
// that has no association rows. Lower statuses come first, then lower ids.
QList<ReceitaCancelamento> ReceitasFaturaSimples(db::Database& db, const ChaveFatura& chave, bool semGrupo)
{
    db::SqlCondition w = db::SqlCondition::equals(s("R.Numdoc"), chave.numero)
                         && db::SqlCondition::equals(s("R.Tipodoc"), chave.tipoDoc)
                         && db::SqlCondition(s("R.Tipo = 'R' AND R.Status <> 5"))
                         && core::CondicaoLancamentoVenda(s("R.Tipolan"), semGrupo);
    if (!chave.cliente.isEmpty()) w &= db::SqlCondition::equals(s("R.Cliente"), chave.cliente);
    return leReceitasCancelamento(
        db.select(s("SELECT %1 FROM Rirod_ContaPR R WHERE ").arg(QLatin1String(kColunasReceitaCancelamento)) + w.text() +
                      s(" ORDER BY R.Status, R.Cpr_ident"),
                  w.params()));
}

// A zero or negative code answers false without querying the database.
bool BoletoExiste(db::Database& db, int codigoBoleto)
{
    return codigoBoleto > 0 &&
           db.scalar(s("SELECT COUNT(*) FROM Rirod_Boleto WHERE codigo_boleto = :c"), {{s("c"), codigoBoleto}}).toInt() > 0;
}

// Statuses 3, 4 and 5 are left untouched, and a null status counts as 0. Of three receivables with
// statuses 0, 3 and null, the first and last become 5 and the second keeps its status and history.
int CancelaReceitas(db::Database& db, const QList<int>& cprs, const QString& linha)
{
    const db::SqlCondition lista = db::SqlCondition::in(s("Cpr_ident"), listaCancelamento(cprs));
    // COALESCE on Historico matters because joining text to NULL gives NULL, which would lose the
    // new line. A blank document type becomes 'FAT'; any other is kept.
    return db.exec(s("UPDATE Rirod_ContaPR SET Status = 5, Historico = COALESCE(Historico, '') || :linha, "
                     "Tipodoc = CASE WHEN COALESCE(Tipodoc, '') = '' THEN 'FAT' ELSE Tipodoc END "
                     "WHERE COALESCE(Status, 0) NOT IN (3, 4, 5) AND ") +
                       lista.text(),
                   juntaCancelamento(lista.params(), {{s("linha"), linha}}));
}

// Reaches the tickets through their associations whatever the association's status, so it finds
// them before or after CancelaHistoricoEAssociacoes. Status and Fatura are reset together, since
// other queries here look for Status 1 plus the number.
int LiberaFichasAssociadas(db::Database& db, const QList<int>& cprs, const QString& linha)
{
    const db::SqlCondition lista = db::SqlCondition::in(s("A.Cpr_Ident"), listaCancelamento(cprs));
    return db.exec(s("UPDATE Rirod_FichaT SET Status = 0, Fatura = NULL, Hist = COALESCE(Hist, '') || :linha "
                     "WHERE Numero IN (SELECT A.Num_FichaT FROM Rirod_Faturamento_Assoc A WHERE ") +
                       lista.text() + s(")"),
                   juntaCancelamento(lista.params(), {{s("linha"), linha}}));
}

// Frees tickets by their own numbers, with no need for associations. A given client limits the
// update, so a listed ticket of another client is not changed.
int LiberaFichasListadas(db::Database& db, const QList<int>& fichas, const QString& cliente, const QString& sufixo)
{
    db::SqlCondition w = db::SqlCondition::in(s("Numero"), listaCancelamento(fichas));
    if (!cliente.isEmpty()) w &= db::SqlCondition::equals(s("Cliente"), cliente);
    // The right-hand sides see the row as it was, so Hist still gets the old number although
    // Fatura is cleared in the same statement. With Fatura "123" and the suffix " cancelada", the
    // text added after the carriage return is "Fatura 123 cancelada".
    return db.exec(s("UPDATE Rirod_FichaT SET Status = 0, "
                     "Hist = COALESCE(Hist, '') || :inicio || COALESCE(Fatura, '') || :sufixo, Fatura = NULL WHERE ") +
                       w.text(),
                   juntaCancelamento(w.params(), {{s("inicio"), s("\rFatura ")}, {s("sufixo"), sufixo}}));
}

void CancelaHistoricoEAssociacoes(db::Database& db, const QList<int>& cprs, const QString& usuario, bool soAtivas)
{
    const QString agora = db.dialect().now();
    const db::SqlCondition hist = db::SqlCondition::in(s("cpr_ident"), listaCancelamento(cprs));
    // Only rows not yet cancelled are touched, so a repeated call keeps the first user and time.
    // The time is filled in before the condition is appended, which leaves the condition's text
    // out of arg().
    db.exec(s("UPDATE Rirod_RateioCPRFT_Hist SET cancelado = 1, datacancelado = %1, usuariocancelado = :u "
              "WHERE cancelado = 0 AND ")
                    .arg(agora) +
                hist.text(),
            juntaCancelamento(hist.params(), {{s("u"), usuario}}));
    db::SqlCondition assoc = db::SqlCondition::in(s("Cpr_Ident"), listaCancelamento(cprs));
    // Without this limit, associations already cancelled get the new user and time as well.
    if (soAtivas) assoc &= db::SqlCondition(s("Status_Fatura = 'Ativo'"));
    db.exec(s("UPDATE Rirod_Faturamento_Assoc SET Status_Fatura = 'Cancelada', Usuario_Cancelamento = :u, "
              "Data_Cancelamento = %1 WHERE ")
                    .arg(agora) +
                assoc.text(),
            juntaCancelamento(assoc.params(), {{s("u"), usuario}}));
}

// Clears the ticket's fixed receivable and recomputes its status from the associations that
// remain. Associations of the same receivables should already be cancelled by then, or they still
// hold the ticket at 1.
int DesvinculaFichasFixas(db::Database& db, const QList<int>& cprs, const QString& linha)
{
    const db::SqlCondition lista = db::SqlCondition::in(s("Cpr_Ident_Fixa"), listaCancelamento(cprs));
    // A ticket with one cancelled and one open association ends at 1; with only cancelled ones, or
    // none, it ends at 0. An association counts as open while Data_Cancelamento is null.
    return db.exec(s("UPDATE Rirod_FichaT SET Status = CASE WHEN EXISTS (SELECT 1 FROM Rirod_Faturamento_Assoc L "
                     "WHERE L.Num_FichaT = Rirod_FichaT.Numero AND L.Data_Cancelamento IS NULL) THEN 1 ELSE 0 END, "
                     "Cpr_Ident_Fixa = NULL, Hist = COALESCE(Hist, '') || :linha WHERE ") +
                       lista.text(),
                   juntaCancelamento(lista.params(), {{s("linha"), linha}}));
}

// Marks the slip and detaches it from each receivable that points to it, not just those of one
// invoice. The link cannot be followed from the receivable afterwards, so the code must be read
// beforehand.
void CancelaBoletoFatura(db::Database& db, int codigoBoleto)
{
    db.exec(s("UPDATE Rirod_Boleto SET situacao = 2 WHERE codigo_boleto = :c"), {{s("c"), codigoBoleto}});
    db.exec(s("UPDATE Rirod_ContaPR SET codigo_boleto = NULL WHERE codigo_boleto = :c"), {{s("c"), codigoBoleto}});
}

} // namespace lavrix::billing

namespace lavrix::billing {

// Returns ids in ascending order, including those of cancelled receivables.
QList<int> ReceitasDaFatura(db::Database& db, const ChaveFatura& chave)
{
    db::SqlCondition w = db::SqlCondition::equals(s("R.Numdoc"), chave.numero) && core::CondicaoLancamentoVenda(s("R.Tipolan"), false);
    if (!chave.tipoDoc.isEmpty()) w &= db::SqlCondition::equals(s("R.Tipodoc"), chave.tipoDoc);
    if (!chave.cliente.isEmpty()) w &= db::SqlCondition::equals(s("R.Cliente"), chave.cliente);
    QList<int> ids;
    db::Query q = db.select(s("SELECT R.Cpr_ident FROM Rirod_ContaPR R WHERE ") + w.text() + s(" ORDER BY R.Cpr_ident"), w.params());
    while (q.next()) ids << q.toInt(s("Cpr_ident"));
    return ids;
}

// The id list, when present, replaces the key entirely. On the key route the client is compared
// even when empty, while an empty document type is skipped.
SomasReceitasFatura SomaReceitasFatura(db::Database& db, const QList<int>& listaCpr, const ChaveFatura& chave)
{
    db::SqlCondition w;
    if (!listaCpr.isEmpty()) {
        w = db::SqlCondition::in(s("Cpr_ident"), listaCancelamento(listaCpr));
    } else {
        w = db::SqlCondition::equals(s("Numdoc"), chave.numero) && db::SqlCondition::equals(s("Cliente"), chave.cliente);
        if (!chave.tipoDoc.isEmpty()) w &= db::SqlCondition::equals(s("Tipodoc"), chave.tipoDoc);
    }
    // SUM gives NULL when there are no rows or only null values, and COALESCE turns that into 0.
    // Values of 100 and 50 with null ISS give valor 150 and iss 0.
    db::Query q = db.select(s("SELECT COALESCE(SUM(IRRF), 0) AS irrf, COALESCE(SUM(CSLL), 0) AS csll, "
                              "COALESCE(SUM(COFINS), 0) AS cofins, COALESCE(SUM(PIS), 0) AS pis, COALESCE(SUM(ISS), 0) AS iss, "
                              "COALESCE(SUM(INSS), 0) AS inss, COALESCE(SUM(Valor), 0) AS valor FROM Rirod_ContaPR WHERE ") +
                                w.text(),
                            w.params());
    SomasReceitasFatura r;
    // Filled by position, so this order must follow the fields of SomasReceitasFatura.
    if (q.next())
        r = {q.money(s("irrf")), q.money(s("csll")), q.money(s("cofins")), q.money(s("pis")),
             q.money(s("iss")),  q.money(s("inss")), q.money(s("valor"))};
    return r;
}

// Takes the document type and client from the matching receivable with the lowest id, and nullopt
// when there is none. The ticket's status and number are checked only when no id list is given.
std::optional<CorrecaoFatura> ReceitaAssociadaFatura(db::Database& db, const QString& numero, const QList<int>& listaCpr,
                                                     const QString& cliente)
{
    db::SqlCondition w(s("A.Status_Fatura = 'Ativo'"));
    if (!listaCpr.isEmpty())
        w &= db::SqlCondition::in(s("A.Cpr_Ident"), listaCancelamento(listaCpr));
    else
        w &= db::SqlCondition(s("A.Num_FichaT IN (SELECT F.Numero FROM Rirod_FichaT F WHERE F.Status = 1 AND F.Fatura = ?)"),
                              {numero});
    if (!cliente.isEmpty()) w &= db::SqlCondition::equals(s("R.Cliente"), cliente);
    db::Query q = db.select(s("SELECT R.Tipodoc, R.Cliente FROM Rirod_Faturamento_Assoc A "
                              "JOIN Rirod_ContaPR R ON R.Cpr_ident = A.Cpr_Ident WHERE ") +
                                w.text() + s(" ORDER BY R.Cpr_ident"),
                            w.params());
    if (!q.next()) return std::nullopt;
    return CorrecaoFatura{q.text(s("Tipodoc")), q.text(s("Cliente"))};
}

// Uses the lowest-id receivable when several match, whatever its status. No match gives a default
// Currency, so the caller cannot tell it from a receivable holding that same value.
Currency DescontoReceitaFatura(db::Database& db, const ChaveFatura& chave)
{
    db::Query q = db.select(s("SELECT Desconto FROM Rirod_ContaPR WHERE Numdoc = :n AND Cliente = :c AND Tipodoc = :t "
                              "AND Tipo = 'R' ORDER BY Cpr_ident"),
                            {{s("n"), chave.numero}, {s("c"), chave.cliente}, {s("t"), chave.tipoDoc}});
    return q.next() ? q.money(s("Desconto")) : Currency();
}

} // namespace lavrix::billing
