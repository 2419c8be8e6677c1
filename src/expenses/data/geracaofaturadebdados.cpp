/*
 * Turns a set of expenses into an issued reimbursement invoice and reads back what was issued. The
 * receivable is inserted first, because its key is what the bearer, the links to the expenses, the
 * issued texts and a linked document are then stored under. The expenses themselves are marked
 * with the invoice number instead of that key. Nothing is kept between calls and no transaction is
 * opened here, so the steps of one invoice hold together only inside the caller's.
 */
#include "expenses/data/geracaofaturadebdados.h"

#include "payables/data/gravacaocpr.h"
#include "platform/db/nullvalue.h"
#include "platform/db/query.h"
#include "platform/db/sqlcondition.h"
#include "platform/text/texthelpers.h"

namespace lavrix::expenses {

using ::lavrix::text::s;

namespace {

// Midnight of the day, so 5 March 2024 is sent as 2024-03-05 00:00. An unset date becomes an empty
// variant instead of an invalid date.
QVariant dataGeracaoDeb(const QDate& d) { return d.isValid() ? QVariant(QDateTime(d, QTime(0, 0))) : QVariant(); }

using db::textoOuNulo;

} // namespace

QString NomeClienteDeb(db::Database& db, const QString& cliente)
{
    return db.scalar(s("SELECT Nome FROM Rirod_CliFor WHERE Codigo = :c"), {{s("c"), cliente}}).toString();
}

QString TipoDoLancamentoDeb(db::Database& db, const QString& tipolan)
{
    // Trimmed before the test below, so a kind holding only spaces falls back to "R" like an empty
    // one.
    const QString tipo =
        db.scalar(s("SELECT Tipo FROM Rirod_Tipolan WHERE Codigo = :c"), {{s("c"), tipolan}}).toString().trimmed();
    return tipo.isEmpty() ? s("R") : tipo;
}

int InsereReceitaFaturaDeb(db::Database& db, const ReceitaFaturaDeb& r)
{
    // The receivable starts with nothing paid, no fine or interest, and not settled (Baixado 0).
    // The answered key is what VinculaDebitesFatura, GravaTextosFaturaDeb and VinculaDocumentoCPR
    // take as cprIdent.
    return payables::InsereCPR(db, {{s("Tipodoc"), r.tipoDoc},
                                    {s("Numdoc"), r.numdoc},
                                    {s("Cliente"), r.cliente},
                                    {s("Tipo"), r.tipo},
                                    {s("TipodocOr"), QString()},
                                    {s("NumDocOr"), r.numDocOr},
                                    {s("Moeda"), r.moeda},
                                    {s("Valor"), r.valor.toVariant()},
                                    {s("Dt_aceite"), dataGeracaoDeb(r.aceite)},
                                    {s("Dt_Vencim"), dataGeracaoDeb(r.vencimento)},
                                    {s("Dt_Progr"), dataGeracaoDeb(r.programada)},
                                    {s("Valor_pg"), 0},
                                    {s("Multa"), 0},
                                    {s("Juros"), 0},
                                    {s("Centro"), r.centro},
                                    {s("Tipolan"), r.tipolan},
                                    {s("Desconto"), r.desconto.toVariant()},
                                    {s("Baixado"), 0},
                                    {s("Status"), 2},
                                    {s("Historico"), r.historico},
                                    {s("NumNf"), textoOuNulo(r.numNf)},
                                    {s("Valor_Or"), r.valorOr.toVariant()},
                                    {s("Bordero"), QString()},
                                    {s("Portador"), r.portador},
                                    {s("Dt_Digit"), dataGeracaoDeb(r.digitado)},
                                    {s("Unidade"), r.unidade},
                                    {s("PRConta"), r.conta},
                                    {s("Contrato"), r.contrato},
                                    {s("nossonumero"), r.nossoNumero},
                                    {s("Ident_Rate"), r.identRate}});
}

void DefinePortadorReceitaDeb(db::Database& db, int cprIdent, const QString& portador)
{
    db.exec(s("UPDATE Rirod_ContaPR SET Portador = :p WHERE Cpr_ident = :id"), {{s("p"), portador}, {s("id"), cprIdent}});
}

void VinculaDebitesFatura(db::Database& db, int cprIdent, const QList<int>& debites, const QString& usuario)
{
    // Cancelling comes before the insert because the unique index admits one active link per
    // expense. With expense 7 active on receivable 10, a call for 11 leaves the row of 10 as
    // "Cancelada" and adds an active row for 11. A number repeated in the list cancels the link
    // just made and adds another, still ending with one active.
    for (int n : debites) {
        db.exec(s("UPDATE Rirod_Faturamento_Assoc SET Status_Fatura = 'Cancelada', Usuario = :u "
                  "WHERE Num_Debite = :n AND Status_Fatura = 'Ativo'"),
                {{s("u"), usuario}, {s("n"), n}});
        db.exec(s("INSERT INTO Rirod_Faturamento_Assoc (Cpr_Ident, Num_Debite, Status_Fatura, Usuario) "
                  "VALUES (:cpr, :n, 'Ativo', :u)"),
                {{s("cpr"), cprIdent}, {s("n"), n}, {s("u"), usuario}});
    }
}

void GravaTextosFaturaDeb(db::Database& db, const TextosFaturaDeb& t)
{
    // This inserts and does not replace. LeTextosFaturaDeb takes one row without any ordering, so
    // the pair relies on a single row per cprIdent.
    db.exec(s("INSERT INTO Rirod_Textos_Fatura (CPR_Ident, Texto_Recibo, Texto_Fatura, Texto_Desconto, Valor_Desconto, "
              "Valor_Liquido, moeda) VALUES (:cpr, :recibo, :fatura, :textodesc, :desconto, :liquido, :moeda)"),
            {{s("cpr"), t.cprIdent},
             {s("recibo"), t.textoRecibo},
             {s("fatura"), t.textoFatura},
             {s("textodesc"), t.textoDesconto},
             {s("desconto"), t.valorDesconto.toVariant()},
             {s("liquido"), t.valorLiquido.toVariant()},
             {s("moeda"), t.moeda}});
}

TextosFaturaDeb LeTextosFaturaDeb(db::Database& db, int cprIdent)
{
    TextosFaturaDeb t;
    db::Query q = db.select(s("SELECT CPR_Ident, Texto_Recibo, Texto_Fatura, Texto_Desconto, Valor_Desconto, Valor_Liquido, "
                              "moeda FROM Rirod_Textos_Fatura WHERE CPR_Ident = :cpr"),
                            {{s("cpr"), cprIdent}});
    if (!q.next()) return t;
    // The positions follow the column list of the SELECT, while the two amounts are read by name;
    // reordering the columns means changing the positions here.
    t.cprIdent = q.value(0).toInt();
    t.textoRecibo = q.value(1).toString();
    t.textoFatura = q.value(2).toString();
    t.textoDesconto = q.value(3).toString();
    t.valorDesconto = q.money(s("Valor_Desconto"));
    t.valorLiquido = q.money(s("Valor_Liquido"));
    t.moeda = q.value(6).toString();
    return t;
}

int MarcaDebitesFaturados(db::Database& db, const QList<int>& debites, const QString& numero, const QDateTime& agora,
                          const QString& usuario, const QString& clienteFatura, const QString& nomeCliente)
{
    if (debites.isEmpty()) return 0;
    QVariantList numeros;
    for (int n : debites) numeros << n;
    const db::SqlCondition lista = db::SqlCondition::in(s("Numero"), numeros);
    db::Params p = lista.params();
    p.insert({{s("numero"), numero},
              {s("linha"), s("\r") + s("Debite Faturado em ") + agora.toString(s("dd/MM/yyyy HH:mm:ss")) + s(" por ") + usuario},
              {s("outro"), s("\r") + s("Faturado para o cliente: ") + clienteFatura + s(" - ") + nomeCliente},
              {s("cliente"), clienteFatura}});
    // The test on Status keeps an expense that was invoiced meanwhile from being invoiced again:
    // of three numbers with one already at Status 1, two rows change and the answer is 2. COALESCE
    // on Hist is needed because null joined to text gives null, which would lose the new line. A
    // null Cliente counts as another client than the invoice's.
    return db.exec(s("UPDATE Rirod_Debite SET Status = 1, Fatura = :numero, Hist = COALESCE(Hist, '') || :linha || "
                     "CASE WHEN COALESCE(Cliente, '') <> :cliente THEN :outro ELSE '' END WHERE Status = 0 AND ") +
                       lista.text(),
                   p);
}

ReceitaEmitidaDeb ReceitaDaFaturaDeb(db::Database& db, const QString& numero, const QString& tipoDoc,
                                     const QString& cliente, const QString& tipolan)
{
    ReceitaEmitidaDeb r;
    // When several receivables match, the ordering makes the one with the lowest Cpr_ident the
    // answer.
    db::Query q = db.select(s("SELECT Cpr_ident, Centro, Obs, Dt_Vencim, Dt_Digit FROM Rirod_ContaPR WHERE Numdoc = :n "
                              "AND Tipodoc = :t AND Tipo = 'R' AND Cliente = :c AND Tipolan = :l ORDER BY Cpr_ident"),
                            {{s("n"), numero}, {s("t"), tipoDoc}, {s("c"), cliente}, {s("l"), tipolan}});
    if (!q.next()) return r;
    r.cprIdent = q.value(0).toInt();
    r.centro = q.value(1).toString();
    r.obs = q.value(2).toString();
    r.vencimento = q.value(3).toDateTime();
    r.digitado = q.value(4).toDateTime();
    return r;
}

void VinculaDocumentoCPR(db::Database& db, int idDoc, int cprIdent)
{
    // The owner's key goes in as text, hence QString::number, while the document's key stays a
    // number.
    db.exec(s("INSERT INTO Rirod_GEDlig (Id_tabela_or, Id_codigo_or, Id_id_or, Id_id_doc) VALUES ('CPR', :cpr, 0, :doc)"),
            {{s("cpr"), QString::number(cprIdent)}, {s("doc"), idDoc}});
}

} // namespace lavrix::expenses
