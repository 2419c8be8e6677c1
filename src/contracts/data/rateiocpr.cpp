/*
 * Selects receivables and time sheets for the apportionment by cost sector and stores its results.
 * One condition, built from the filter, serves both the list and the totals, so they cover the
 * same receivables. The outcome is kept as sector rows, a mark in Ident_Rate and a note in the
 * history text. A link between sheet and receivable is held twice, in the sheet's Cpr_Ident_Fixa
 * and in Rirod_RateioCPRFT_Hist. The writers open no transaction, so a caller that needs several
 * to succeed together must open one.
 */
#include "contracts/data/rateiocpr.h"

#include "core/datamodule/consultasdados.h"
#include "platform/db/query.h"
#include "platform/db/sqltext.h"
#include "platform/text/texthelpers.h"

#include <algorithm>
#include <tuple>

namespace lavrix::contracts {

using ::lavrix::text::s;
using db::SqlCondition;

namespace {

QDateTime inicioDia(const QDate& d) { return d.startOfDay(); }
// The first instant after the period, for use as an excluded upper limit. For a period ending on
// 31 March it gives the start of 1 April, so a row stamped 31 March 18:30 is still inside.
QDateTime fimExclusivo(const QDate& d) { return d.addDays(1).startOfDay(); }

// The receivables whose four-part key sums to the amount: a condition that
// admits exactly those keys, or nothing when there is none.
SqlCondition condicaoValorTotal(db::Database& db, Currency total)
{
    // The SQL range is one cent wider on each side, and the loop then decides on amounts rounded
    // to two places. For a total of 100.00 the database returns sums from 99.99 to 100.01, of
    // which only those that round to 100.00 are kept.
    const Currency folga = *Currency::parse(u"0.01");
    db::Query q = db.select(s("SELECT Tipodoc, Numdoc, Tipo, Cliente, SUM(Valor) AS soma FROM Rirod_ContaPR "
                              "WHERE Tipo = 'R' GROUP BY Tipodoc, Numdoc, Tipo, Cliente "
                              "HAVING SUM(Valor) BETWEEN :de AND :ate"),
                            {{s("de"), (total - folga).toVariant()}, {s("ate"), (total + folga).toVariant()}});
    QList<SqlCondition> grupos;
    while (q.next()) {
        if (q.money(s("soma")).rounded(2) != total.rounded(2)) continue;
        // The four parts are tied together per key. Separate lists for each column would also
        // admit mixtures, such as the document type of one key with the number of another.
        grupos << (SqlCondition::equals(s("C.Tipodoc"), q.value(s("Tipodoc")))
                   && SqlCondition::equals(s("C.Numdoc"), q.value(s("Numdoc")))
                   && SqlCondition::equals(s("C.Tipo"), q.value(s("Tipo")))
                   && SqlCondition::equals(s("C.Cliente"), q.value(s("Cliente"))));
    }
    // With no matching key the filter must select nothing; leaving the condition out would select
    // everything instead.
    if (grupos.isEmpty()) return SqlCondition(s("1 = 0"));
    return SqlCondition::anyOf(grupos);
}

// Turns the chosen date into a fixed column name, so the number itself never enters the SQL. Every
// value without a case of its own, 2 included, means Dt_Progr.
QString colunaData(int dataUsar)
{
    switch (dataUsar) {
    case 0: return s("C.Dt_aceite");
    case 1: return s("C.Dt_Vencim");
    case 3: return s("C.Dt_baixa");
    case 4: return s("C.Dt_Digit");
    default: return s("C.Dt_Progr");
    }
}

// The clauses use the aliases C for the receivable and K for the client, so the statement must
// join both. A number outside 0 to 7 leaves the rows unordered.
QString ordemContas(int ordem)
{
    switch (ordem) {
    case 0: return s(" ORDER BY C.Tipodoc, C.Numdoc");
    case 1: return s(" ORDER BY K.Razao");
    case 2: return s(" ORDER BY C.TipodocOr, C.NumDocOr");
    case 3: return s(" ORDER BY C.NumNf");
    case 4: return s(" ORDER BY C.Dt_Vencim");
    case 5: return s(" ORDER BY C.Dt_Progr");
    case 6: return s(" ORDER BY C.Dt_aceite");
    case 7: return s(" ORDER BY C.Dt_Digit");
    default: return {};
    }
}

// Shared by the statements whose rows go to leContaRateio, which looks these columns up by name. A
// column added to that reader must be added here too.
const QString kColunasConta = QStringLiteral(
    "C.Cpr_ident, C.Tipodoc, C.Numdoc, C.Cliente, K.Razao, C.Tipo, C.Tipolan, C.Contrato, C.PRConta, C.NumNf, "
    "C.Historico, C.Dt_Vencim, C.Dt_Progr, C.Valor, C.Valor_pg, C.Status, C.Baixado, C.Ident_Rate, C.Id_Projeto");

// Expects the query to stand on a row already, so callers call next() first.
ContaRateio leContaRateio(const db::Query& q)
{
    ContaRateio c;
    c.id = q.toInt(s("Cpr_ident"));
    c.tipoDoc = q.text(s("Tipodoc"));
    c.numDoc = q.text(s("Numdoc"));
    c.cliente = q.text(s("Cliente"));
    c.nomeCliente = q.text(s("Razao"));
    c.tipo = q.text(s("Tipo"));
    c.tipoLan = q.text(s("Tipolan"));
    c.contrato = q.text(s("Contrato"));
    c.conta = q.text(s("PRConta"));
    c.numNf = q.text(s("NumNf"));
    c.historico = q.text(s("Historico"));
    c.vencimento = q.date(s("Dt_Vencim"));
    c.programada = q.date(s("Dt_Progr"));
    c.valor = q.money(s("Valor"));
    c.valorPago = q.money(s("Valor_pg"));
    c.status = q.toInt(s("Status"));
    c.baixado = q.toInt(s("Baixado")) != 0;
    c.identRate = q.toInt(s("Ident_Rate"));
    c.projeto = q.toInt(s("Id_Projeto"));
    return c;
}

// The sheets of the selection: client, contract (or none), account (or
// none) when asked, zero value, dated within the period.
SqlCondition condicaoFichasConta(const SelecaoFichasConta& sel)
{
    SqlCondition c = SqlCondition::equals(s("F.Cliente"), sel.cliente);
    // An empty contract does not mean any contract: it asks for the sheets that have none, stored
    // either as NULL or as ''. The account below follows the same rule, but only when porConta is
    // set.
    c &= sel.contrato.isEmpty() ? SqlCondition(s("(F.contrato IS NULL OR F.contrato = '')"))
                                : SqlCondition::equals(s("F.contrato"), sel.contrato);
    if (sel.porConta)
        c &= sel.conta.isEmpty() ? SqlCondition(s("(F.PRConta IS NULL OR F.PRConta = '')"))
                                 : SqlCondition::equals(s("F.PRConta"), sel.conta);
    // A sheet whose ValorT is NULL does not pass, because in SQL NULL = 0 is not true.
    c &= SqlCondition(s("F.ValorT = 0"));
    c &= SqlCondition::halfOpen(s("F.Data"), inicioDia(sel.inicio), fimExclusivo(sel.fim));
    return c;
}

// The column must be called Numero in the result, whatever its name in the table.
QList<int> numerosFichasRateio(db::Query q)
{
    QList<int> l;
    while (q.next()) l << q.toInt(s("Numero"));
    return l;
}

} // namespace

// Adds one restriction for each filled field of the filter. The columns carry the alias C, which
// the statement using the condition must give to Rirod_ContaPR.
SqlCondition condicaoContasRateio(db::Database& db, const FiltroRateioCPR& f)
{
    // A given id overrides all the other fields, even the restriction to type 'R'. Zero counts as
    // given; a negative number means no id.
    if (f.cprIdent >= 0) return SqlCondition::equals(s("C.Cpr_ident"), f.cprIdent);
    SqlCondition c = SqlCondition::equals(s("C.Tipo"), s("R"));
    if (!f.cliente.isEmpty()) c &= SqlCondition::startsWith(s("C.Cliente"), f.cliente);
    c &= core::MultiWhere(f.clientes, s("C."), s("Cliente"), false);
    c &= core::MultiWhere(f.fornecedores, s("C."), s("Cliente"), false);
    if (!f.setorCusto.isEmpty()) c &= SqlCondition::equals(s("C.Centro"), f.setorCusto);
    if (!f.tipoDoc.isEmpty()) c &= SqlCondition::startsWith(s("C.Tipodoc"), f.tipoDoc);
    if (!f.numDoc.isEmpty()) c &= SqlCondition::startsWith(s("C.Numdoc"), f.numDoc);
    if (!f.representante.isEmpty()) c &= SqlCondition::equals(s("C.Repr"), f.representante);
    if (!f.tipoLan.isEmpty()) c &= SqlCondition::startsWith(s("C.Tipolan"), f.tipoLan);
    c &= core::MultiWhere(f.tiposLan, s("C."), s("Tipolan"), false);
    if (!f.contrato.isEmpty()) c &= SqlCondition::startsWith(s("C.Contrato"), f.contrato);
    c &= core::MultiWhere(f.contratos, s("C."), s("Contrato"), false);
    if (!f.obs.isEmpty())
        c &= SqlCondition(s("fold(C.Obs) LIKE ? ESCAPE '\\'"), {s("%") + db::escapeLike(db::fold(f.obs)) + s("%")});
    if (!f.excluirRepresentante.isEmpty())
        c &= SqlCondition(s("COALESCE(C.Repr, '') <> ?"), {f.excluirRepresentante});
    if (!f.numDocOr.isEmpty()) c &= SqlCondition::startsWith(s("C.NumDocOr"), f.numDocOr);
    if (!f.tipoDocOr.isEmpty()) c &= SqlCondition::equals(s("C.TipodocOr"), f.tipoDocOr);
    if (!f.numNf.isEmpty()) c &= SqlCondition::equals(s("C.NumNf"), f.numNf);
    if (!f.conta.isEmpty()) c &= SqlCondition::equals(s("C.PRConta"), f.conta);
    if (!f.portador.isEmpty()) c &= SqlCondition::equals(s("C.Portador"), f.portador);
    if (f.valor) c &= SqlCondition::equals(s("C.Valor"), f.valor->toVariant());
    if (!f.unidade.isEmpty())
        c &= SqlCondition::startsWith(s("C.Unidade"), f.unidade) || SqlCondition(s("(C.Unidade IS NULL OR C.Unidade = '')"));
    // Unless regeneration is asked, receivables already marked as apportioned are left out. A NULL
    // mark counts as 0, not apportioned.
    if (!f.regerar) c &= SqlCondition(s("COALESCE(C.Ident_Rate, 0) = 0"));
    if (!f.usuario.isEmpty())
        c &= SqlCondition(s("COALESCE(C.Tipolan, '') NOT IN (SELECT B.TIPOLAN FROM RIROD_BLOQUEIOTIPOLAN B WHERE B.USUARIO = ?)"),
                          {f.usuario});
    // This filter runs a query of its own while the condition is being built.
    if (f.valorTotal) c &= condicaoValorTotal(db, *f.valorTotal);
    // In this mode f.status is not consulted: the marked statuses decide, and with none marked
    // there is no status restriction. Outside it, a status of 0 or more is matched exactly, and a
    // negative one admits 0 to 4.
    if (f.porValor) {
        // Without soProjeto, receivables that have no project are admitted beside those of the
        // project. The || binds tighter than the ?:, so the NULL test belongs to the second branch
        // alone.
        if (f.projeto >= 0)
            c &= f.soProjeto ? SqlCondition::equals(s("C.Id_Projeto"), f.projeto)
                             : SqlCondition::equals(s("C.Id_Projeto"), f.projeto) || SqlCondition(s("C.Id_Projeto IS NULL"));
        if (!f.statusMarcados.isEmpty()) {
            QVariantList v;
            for (int st : f.statusMarcados) v << st;
            c &= SqlCondition::in(s("C.Status"), v);
        }
    } else if (f.status >= 0)
        c &= SqlCondition::equals(s("C.Status"), f.status);
    else
        c &= SqlCondition(s("C.Status BETWEEN 0 AND 4"));
    if (f.usarDatas) {
        c &= SqlCondition::halfOpen(colunaData(f.dataUsar), inicioDia(f.inicio), fimExclusivo(f.fim));
        // Choosing the settlement date also demands a settled status, 3 or 4. This adds to the
        // status condition above, so asking for status 1 with this date finds nothing.
        if (f.dataUsar == 3) c &= SqlCondition(s("C.Status IN (3, 4)"));
    }
    return c;
}

QList<ContaRateio> contasRateio(db::Database& db, const FiltroRateioCPR& f)
{
    const SqlCondition c = condicaoContasRateio(db, f);
    // The 1 = 1 gives the AND clause something to follow. The left join keeps a receivable whose
    // client is not registered.
    db::Query q = db.select(s("SELECT ") + kColunasConta + s(" FROM Rirod_ContaPR C LEFT JOIN Rirod_CliFor K ON K.Codigo = C.Cliente "
                                                             "WHERE 1 = 1") + c.andClause() + ordemContas(f.ordem),
                            c.params());
    QList<ContaRateio> l;
    while (q.next()) l << leContaRateio(q);
    return l;
}

TotaisRateioCPR totaisRateio(db::Database& db, const FiltroRateioCPR& f)
{
    const SqlCondition c = condicaoContasRateio(db, f);
    // Missing amounts count as zero in the open balance. With one receivable of 100 and 30 paid,
    // and another of 50 with Valor_pg NULL, atual is 70 + 50 = 120 and liberado is 150; without
    // the COALESCE the second would drop out of atual.
    db::Query q = db.select(s("SELECT COUNT(*) AS n, SUM(COALESCE(C.Valor, 0) - COALESCE(C.Valor_pg, 0)) AS atual, "
                              "SUM(C.Valor) AS liberado FROM Rirod_ContaPR C LEFT JOIN Rirod_CliFor K ON K.Codigo = C.Cliente "
                              "WHERE 1 = 1") + c.andClause(),
                            c.params());
    TotaisRateioCPR t;
    if (q.next()) {
        t.contas = q.toInt(s("n"));
        t.atual = q.money(s("atual"));
        t.liberado = q.money(s("liberado"));
    }
    return t;
}

// Finds the receivable by key alone, without the type or status limits of the filter.
std::optional<ContaRateio> contaRateio(db::Database& db, int cprIdent)
{
    db::Query q = db.select(s("SELECT ") + kColunasConta + s(" FROM Rirod_ContaPR C LEFT JOIN Rirod_CliFor K ON K.Codigo = C.Cliente "
                                                             "WHERE C.Cpr_ident = :id"),
                            {{s("id"), cprIdent}});
    if (!q.next()) return std::nullopt;
    return leContaRateio(q);
}

QList<FichaHoras> fichasHoras(db::Database& db, const SelecaoFichasConta& sel)
{
    const SqlCondition c = condicaoFichasConta(sel);
    // The inner join leaves out a sheet whose lawyer is not registered, as there is no hourly rate
    // for it. The rows come in no set order.
    db::Query q = db.select(s("SELECT F.Numero, F.contrato, F.Setor, F.Advogado, A.Hora, F.Tempo FROM Rirod_FichaT F "
                              "JOIN Rirod_Advogado A ON A.Codigo = F.Advogado WHERE 1 = 1") + c.andClause(),
                            c.params());
    QList<FichaHoras> l;
    while (q.next()) {
        FichaHoras h;
        h.numero = q.toInt(s("Numero"));
        h.contrato = q.text(s("contrato"));
        h.setor = q.text(s("Setor"));
        h.advogado = q.text(s("Advogado"));
        h.hora = q.money(s("Hora"));
        h.tempo = q.text(s("Tempo"));
        l << h;
    }
    return l;
}

QList<int> fichasLivres(db::Database& db, const SelecaoFichasConta& sel, bool comFatura)
{
    // Free means not linked to a receivable. Unless comFatura is set, the sheet must also have no
    // invoice, NULL or ''.
    SqlCondition c = condicaoFichasConta(sel) && SqlCondition(s("F.Cpr_Ident_Fixa IS NULL"));
    if (!comFatura) c &= SqlCondition(s("(F.Fatura IS NULL OR F.Fatura = '')"));
    return numerosFichasRateio(db.select(s("SELECT F.Numero FROM Rirod_FichaT F WHERE 1 = 1") + c.andClause() + s(" ORDER BY F.Numero"),
                             c.params()));
}

// Reads many receivables in one statement. An id that does not exist is simply absent from the
// result, so callers must check before using an entry.
QHash<int, ContaRateio> contasRateioPorId(db::Database& db, const QList<int>& cprIdents)
{
    QHash<int, ContaRateio> contas;
    if (cprIdents.isEmpty()) return contas;
    QVariantList ids;
    for (int id : cprIdents) ids << id;
    const SqlCondition c = SqlCondition::in(s("C.Cpr_ident"), ids);
    db::Query q = db.select(s("SELECT ") + kColunasConta + s(" FROM Rirod_ContaPR C LEFT JOIN Rirod_CliFor K ON K.Codigo = C.Cliente "
                                                             "WHERE 1 = 1") + c.andClause(),
                            c.params());
    while (q.next()) {
        ContaRateio conta = leContaRateio(q);
        contas.insert(conta.id, conta);
    }
    return contas;
}

// The bulk counterpart of fichasHoras and fichasLivres: it loads the zero-value sheets of all the
// clients in the period and notes on each what those functions test in SQL. fichaNaSelecao then
// narrows them by contract and account without going back to the database.
QHash<QString, QList<FichaDaExecucaoRateio>> fichasRateioDosClientes(db::Database& db, const QStringList& clientes,
                                                           const QDate& inicio, const QDate& fim)
{
    QHash<QString, QList<FichaDaExecucaoRateio>> porCliente;
    if (clientes.isEmpty()) return porCliente;
    QVariantList valores;
    for (const QString& c : clientes) valores << c;
    // The lawyers' rates by their own statement, looked up in memory.
    QHash<QString, Currency> horas;
    db::Query a = db.select(s("SELECT Codigo, Hora FROM Rirod_Advogado"));
    while (a.next())
        if (!a.value(0).isNull()) horas.insert(a.value(0).toString(), a.money(1));
    const SqlCondition c = SqlCondition::in(s("F.Cliente"), valores) && SqlCondition(s("F.ValorT = 0")) &&
                           SqlCondition::halfOpen(s("F.Data"), inicioDia(inicio), fimExclusivo(fim));
    db::Query q = db.select(s("SELECT F.Numero, F.Cliente, F.contrato, F.PRConta, F.Setor, F.Advogado, F.Tempo, F.Fatura, "
                              "F.Cpr_Ident_Fixa FROM Rirod_FichaT F WHERE 1 = 1") + c.andClause(),
                            c.params());
    while (q.next()) {
        FichaDaExecucaoRateio f;
        // The values are read by position, so these indexes must follow the column order of the
        // SELECT above.
        f.horas.numero = q.value(0).toInt();
        f.cliente = q.value(1).toString();
        f.horas.contrato = q.value(2).toString();
        f.conta = q.value(3).toString();
        f.horas.setor = q.value(4).toString();
        f.horas.advogado = q.value(5).toString();
        f.horas.tempo = q.value(6).toString();
        // A NULL and an empty invoice both read as empty text, which agrees with the SQL test in
        // fichasLivres.
        f.comFatura = !q.value(7).toString().isEmpty();
        f.vinculada = !q.value(8).isNull();
        // A sheet without a lawyer, or with an unknown one, ends at cend() and gets comAdvogado
        // false. It stays in the result, so a caller wanting what fichasHoras returns must skip
        // it. The iterator stays valid because the rates no longer change.
        const auto h = q.value(5).isNull() ? horas.cend() : horas.constFind(f.horas.advogado);
        f.comAdvogado = h != horas.cend();
        if (f.comAdvogado) f.horas.hora = *h;
        f.contrato = f.horas.contrato;
        porCliente[f.cliente] << f;
    }
    // By number within each client, as the free sheets are taken.
    for (QList<FichaDaExecucaoRateio>& l : porCliente)
        std::sort(l.begin(), l.end(), [](const FichaDaExecucaoRateio& x, const FichaDaExecucaoRateio& y) {
            return x.horas.numero < y.horas.numero;
        });
    return porCliente;
}

// Tests in memory the client, contract and account rules of condicaoFichasConta. A NULL contract
// was read as empty text, so it equals an empty selection, just as in the SQL. The period and the
// zero value are not tested, so the sheets must have been loaded for the same period.
bool fichaNaSelecao(const FichaDaExecucaoRateio& f, const SelecaoFichasConta& sel)
{
    if (f.cliente != sel.cliente || f.contrato != sel.contrato) return false;
    return !sel.porConta || f.conta == sel.conta;
}

QList<PagamentoConta> pagamentosConta(db::Database& db, int cprIdent)
{
    db::Query q = db.select(s("SELECT B_Ident, Valor, Ident_Rate FROM Rirod_ContPrBx WHERE Ident_Cpr = :id ORDER BY B_Ident"),
                            {{s("id"), cprIdent}});
    QList<PagamentoConta> l;
    while (q.next()) l << PagamentoConta{q.toInt(s("B_Ident")), q.money(s("Valor")), q.toInt(s("Ident_Rate"))};
    return l;
}

// Removes the sector rows but not the mark in Ident_Rate. Rateio_Or holds the receivable's id in
// this table and the payment's id in Rirod_Rateio_CB_Setor.
void apagaRateioConta(db::Database& db, int cprIdent)
{
    db.exec(s("DELETE FROM Rirod_Rateio_CPR_Setor WHERE Rateio_Or = :id"), {{s("id"), cprIdent}});
}

void apagaRateioPagamento(db::Database& db, int pagamento)
{
    db.exec(s("DELETE FROM Rirod_Rateio_CB_Setor WHERE Rateio_Or = :id"), {{s("id"), pagamento}});
}

// Adds a row without looking for an earlier one of the same sector, so a repeated apportionment
// must first call apagaRateioConta.
void insereRateioConta(db::Database& db, int cprIdent, const QString& setor, Currency valor)
{
    db.exec(s("INSERT INTO Rirod_Rateio_CPR_Setor (Setor, Valor_R, Rateio_Or) VALUES (:setor, :valor, :id)"),
            {{s("setor"), setor}, {s("valor"), valor.toVariant()}, {s("id"), cprIdent}});
}

void insereRateioPagamento(db::Database& db, int pagamento, const QString& setor, Currency valor)
{
    db.exec(s("INSERT INTO Rirod_Rateio_CB_Setor (Setor, Valor_R, Rateio_Or) VALUES (:setor, :valor, :id)"),
            {{s("setor"), setor}, {s("valor"), valor.toVariant()}, {s("id"), pagamento}});
}

namespace {

// The table name becomes part of the SQL text, so it must be a fixed name, as in the two callers.
// An empty list runs no statement.
void insereLinhasSetorRateio(db::Database& db, const QString& tabela, int origem,
                             const QList<QPair<QString, Currency>>& linhas)
{
    // Up to 100 rows a statement, so the texts the statement cache keeps stay few.
    constexpr int kLinhasPorInstrucao = 100;
    // The parameter numbers start again at 0 in each statement, so all full blocks have the same
    // text. With 250 rows there are three statements, of 100, 100 and 50 rows, in two different
    // texts. The origin is bound once and shared by the rows.
    for (int inicio = 0; inicio < linhas.size(); inicio += kLinhasPorInstrucao) {
        QStringList valores;
        db::Params p{{s("id"), origem}};
        for (int i = inicio; i < std::min<int>(int(linhas.size()), inicio + kLinhasPorInstrucao); ++i) {
            const QString n = QString::number(i - inicio);
            valores << s("(:setor") + n + s(", :valor") + n + s(", :id)");
            p.insert(s("setor") + n, linhas[i].first);
            p.insert(s("valor") + n, linhas[i].second.toVariant());
        }
        db.exec(s("INSERT INTO ") + tabela + s(" (Setor, Valor_R, Rateio_Or) VALUES ") + valores.join(s(", ")), p);
    }
}

} // namespace

void insereRateiosConta(db::Database& db, int cprIdent, const QList<QPair<QString, Currency>>& linhas)
{
    insereLinhasSetorRateio(db, s("Rirod_Rateio_CPR_Setor"), cprIdent, linhas);
}

void insereRateiosPagamento(db::Database& db, int pagamento, const QList<QPair<QString, Currency>>& linhas)
{
    insereLinhasSetorRateio(db, s("Rirod_Rateio_CB_Setor"), pagamento, linhas);
}

// Only inserts and marks: earlier sector rows of these receivables remain, so they have to be
// deleted beforehand when an apportionment is redone.
void gravaRateiosDasContas(db::Database& db, const QList<RateioContaDoBloco>& contas)
{
    // The rows of every receivable in the block's order, up to 100 a
    // statement (their keys ascend in that order), then the marks with their
    // notes, one statement per note and up to 200 receivables.
    constexpr int kLinhasPorInstrucao = 100;
    constexpr int kContasPorMarca = 200;
    QList<std::tuple<int, QString, Currency>> linhas;
    QHash<QString, QVariantList> porNota;
    QStringList notas;
    for (const RateioContaDoBloco& c : contas) {
        for (const auto& l : c.linhas) linhas << std::make_tuple(c.cprIdent, l.first, l.second);
        // The list remembers the order in which the notes first appear, because the hash has no
        // order of its own. Receivables with equal notes share statements: 450 with one note take
        // three updates, of 200, 200 and 50.
        if (!porNota.contains(c.nota)) notas << c.nota;
        // Reached for a receivable without sector rows too, so it is marked and gets its note all
        // the same.
        porNota[c.nota] << c.cprIdent;
    }
    for (int inicio = 0; inicio < linhas.size(); inicio += kLinhasPorInstrucao) {
        QStringList valores;
        db::Params p;
        for (int i = inicio; i < std::min<int>(int(linhas.size()), inicio + kLinhasPorInstrucao); ++i) {
            const QString n = QString::number(i - inicio);
            valores << s("(:setor") + n + s(", :valor") + n + s(", :id") + n + s(")");
            p.insert(s("setor") + n, std::get<1>(linhas[i]));
            p.insert(s("valor") + n, std::get<2>(linhas[i]).toVariant());
            // Here the origin is numbered like the other values, because one statement can hold
            // rows of several receivables.
            p.insert(s("id") + n, std::get<0>(linhas[i]));
        }
        db.exec(s("INSERT INTO Rirod_Rateio_CPR_Setor (Setor, Valor_R, Rateio_Or) VALUES ") + valores.join(s(", ")), p);
    }
    for (const QString& nota : notas) {
        const QVariantList& ids = porNota[nota];
        for (int inicio = 0; inicio < ids.size(); inicio += kContasPorMarca) {
            const SqlCondition naParte = SqlCondition::in(s("Cpr_ident"), ids.mid(inicio, kContasPorMarca));
            db::Params p = naParte.params();
            p.insert(s("l"), nota);
            p.insert(s("quebra"), s("\r"));
            // The first note is stored alone and later ones follow a carriage return: "A" and then
            // "B" give "A\rB". The NULL test is needed because joining text to NULL gives NULL,
            // which would lose the note.
            db.exec(s("UPDATE Rirod_ContaPR SET Ident_Rate = 1, Historico = CASE WHEN Historico IS NULL OR Historico = '' "
                      "THEN :l ELSE Historico || :quebra || :l END WHERE ")
                        + naParte.text(),
                    p);
        }
    }
}

// Sets the mark and appends the note in one statement, which is what marcaContaRateada and
// acrescentaHistoricoConta do in two.
void marcaContaRateadaComNota(db::Database& db, int cprIdent, int identRate, const QString& linha)
{
    db.exec(s("UPDATE Rirod_ContaPR SET Ident_Rate = :r, Historico = CASE WHEN Historico IS NULL OR Historico = '' "
              "THEN :l ELSE Historico || :quebra || :l END WHERE Cpr_ident = :id"),
            {{s("r"), identRate}, {s("l"), linha}, {s("quebra"), s("\r")}, {s("id"), cprIdent}});
}

void marcaContaRateada(db::Database& db, int cprIdent, int identRate)
{
    db.exec(s("UPDATE Rirod_ContaPR SET Ident_Rate = :r WHERE Cpr_ident = :id"), {{s("r"), identRate}, {s("id"), cprIdent}});
}

// Marks every payment of the receivable, not a single one; desmarcaPagamentosRateados reverses it
// in the same way.
void marcaPagamentosRateados(db::Database& db, int cprIdent)
{
    db.exec(s("UPDATE Rirod_ContPrBx SET Ident_Rate = 1 WHERE Ident_Cpr = :id"), {{s("id"), cprIdent}});
}

void desmarcaPagamentosRateados(db::Database& db, int cprIdent)
{
    db.exec(s("UPDATE Rirod_ContPrBx SET Ident_Rate = 0 WHERE Ident_Cpr = :id"), {{s("id"), cprIdent}});
}

void acrescentaHistoricoConta(db::Database& db, int cprIdent, const QString& linha)
{
    db.exec(s("UPDATE Rirod_ContaPR SET Historico = CASE WHEN Historico IS NULL OR Historico = '' THEN :l "
              "ELSE Historico || :quebra || :l END WHERE Cpr_ident = :id"),
            {{s("l"), linha}, {s("quebra"), s("\r")}, {s("id"), cprIdent}});
}

namespace {
// Any statement that includes this fragment must bind :nota and :quebra. The sheets' text uses a
// line feed as separator, while the receivables' history uses a carriage return.
const QString kAcrescentaHist =
    QStringLiteral("Hist = CASE WHEN Hist IS NULL OR Hist = '' THEN :nota ELSE Hist || :quebra || :nota END");
}

void vinculaFicha(db::Database& db, int numero, int cprIdent, const std::optional<QString>& fatura, const QString& nota)
{
    db::Params p{{s("cpr"), cprIdent}, {s("n"), numero}, {s("nota"), nota}, {s("quebra"), s("\n")}};
    // Status 2 is kept, and any other status becomes 1.
    QString sql = s("UPDATE Rirod_FichaT SET Cpr_Ident_Fixa = :cpr, Status = CASE WHEN Status = 2 THEN 2 ELSE 1 END, ")
                  + kAcrescentaHist;
    // Without a value the sheet's invoice is left as it is. A given text replaces it, even an
    // empty one.
    if (fatura) {
        sql += s(", Fatura = :fatura");
        p.insert(s("fatura"), *fatura);
    }
    db.exec(sql + s(" WHERE Numero = :n"), p);
}

// Touches only the active rows of this pair, so an earlier cancellation keeps its own date and
// user. The current time is an SQL expression that depends on the database, so it is placed in the
// text rather than bound.
void cancelaHistoricoVinculo(db::Database& db, int cprIdent, int numero, const QString& usuario)
{
    db.exec(s("UPDATE Rirod_RateioCPRFT_Hist SET cancelado = 1, datacancelado = %1, usuariocancelado = :u "
              "WHERE cpr_ident = :cpr AND numero_ft = :n AND cancelado = 0")
                .arg(db.dialect().now()),
            {{s("u"), usuario}, {s("cpr"), cprIdent}, {s("n"), numero}});
}

// The cancellation has to come first: run after the INSERT, it would cancel the new row as well.
// Done in this order, the pair is left with one active row while its past links stay on record.
void registraVinculoFicha(db::Database& db, int cprIdent, int numero, const QString& usuario)
{
    cancelaHistoricoVinculo(db, cprIdent, numero, usuario);
    db.exec(s("INSERT INTO Rirod_RateioCPRFT_Hist (cpr_ident, numero_ft, data, usuario, cancelado) "
              "VALUES (:cpr, :n, %1, :u, 0)")
                .arg(db.dialect().now()),
            {{s("cpr"), cprIdent}, {s("n"), numero}, {s("u"), usuario}});
}

// Does for many sheets of one receivable what vinculaFicha and registraVinculoFicha do for one.
// Each number should appear once in the list: a repeated one updates its sheet once but adds a
// history row for each occurrence.
void vinculaFichasDaConta(db::Database& db, const QList<int>& numeros, int cprIdent,
                          const std::optional<QString>& fatura, const QString& nota, const QString& usuario)
{
    constexpr int kFichasPorInstrucao = 200;
    const QString agora = db.dialect().now();
    for (int inicio = 0; inicio < numeros.size(); inicio += kFichasPorInstrucao) {
        // With 450 sheets the parts hold 200, 200 and 50. Each part updates its sheets, cancels
        // their old history rows and inserts the new ones before the next part begins.
        const QList<int> parte = numeros.mid(inicio, kFichasPorInstrucao);
        QVariantList valores;
        for (int n : parte) valores << n;
        const SqlCondition naParte = SqlCondition::in(s("Numero"), valores);
        db::Params p = naParte.params();
        p.insert(s("cpr"), cprIdent);
        p.insert(s("nota"), nota);
        p.insert(s("quebra"), s("\n"));
        QString sql = s("UPDATE Rirod_FichaT SET Cpr_Ident_Fixa = :cpr, Status = CASE WHEN Status = 2 THEN 2 ELSE 1 END, ")
                      + kAcrescentaHist;
        if (fatura) {
            sql += s(", Fatura = :fatura");
            p.insert(s("fatura"), *fatura);
        }
        db.exec(sql + s(" WHERE ") + naParte.text(), p);
        // The history: each sheet's active rows of this receivable cancelled,
        // then one new row per sheet.
        const SqlCondition doHistorico = SqlCondition::in(s("numero_ft"), valores);
        db::Params c = doHistorico.params();
        c.insert(s("u"), usuario);
        c.insert(s("cpr"), cprIdent);
        // Must run before the INSERT below, or the rows just added would be cancelled too. The
        // time expression is filled in before the condition is appended, so the condition's own
        // text is not searched for %1.
        db.exec(s("UPDATE Rirod_RateioCPRFT_Hist SET cancelado = 1, datacancelado = %1, usuariocancelado = :u "
                  "WHERE cpr_ident = :cpr AND cancelado = 0 AND ").arg(agora) + doHistorico.text(),
                c);
        QStringList linhas;
        db::Params i{{s("cpr"), cprIdent}, {s("u"), usuario}};
        for (int k = 0; k < parte.size(); ++k) {
            const QString n = s("n") + QString::number(k);
            linhas << s("(:cpr, :") + n + s(", %1, :u, 0)").arg(agora);
            i.insert(n, parte[k]);
        }
        db.exec(s("INSERT INTO Rirod_RateioCPRFT_Hist (cpr_ident, numero_ft, data, usuario, cancelado) VALUES ")
                    + linhas.join(s(", ")),
                i);
    }
}

// Links the sheets of several receivables, so one statement can carry a different receivable, note
// and invoice for each sheet. Unlike vinculaFicha, it writes the invoice column of every sheet. A
// sheet should occur under one receivable only, as the update would otherwise have two rows to
// choose from.
void vinculaFichasDasContas(db::Database& db, const QList<VinculoFichasDoBloco>& vinculos, const QString& usuario)
{
    // (sheet, receivable, invoice, note) in the receivables' and then the
    // sheets' order, up to 200 sheets a statement.
    constexpr int kFichasPorInstrucao = 200;
    struct Par {
        int numero, cpr;
        // Points into the caller's list, which outlives this call, so the note and invoice are not
        // copied for each sheet.
        const VinculoFichasDoBloco* v;
    };
    QList<Par> pares;
    for (const VinculoFichasDoBloco& v : vinculos)
        for (int n : v.numeros) pares << Par{n, v.cprIdent, &v};
    const bool pg = db.engine() == db::Engine::PostgreSQL;
    // A parameter in a VALUES list has no column from which PostgreSQL could infer its type, and
    // it would be taken as text; the cast makes the sheet number comparable with an integer
    // column. Other engines get the bare marker.
    auto tipado = [pg](const QString& marcador, const char* tipo) {
        return pg ? s("CAST(:%1 AS %2)").arg(marcador, QString::fromLatin1(tipo)) : s(":") + marcador;
    };
    const QString agora = db.dialect().now();
    for (int inicio = 0; inicio < pares.size(); inicio += kFichasPorInstrucao) {
        const int fim = std::min<int>(int(pares.size()), inicio + kFichasPorInstrucao);
        // The sheets: each its receivable, its status, its note and invoice.
        QStringList tuplas;
        db::Params p{{s("quebra"), s("\n")}};
        for (int k = inicio; k < fim; ++k) {
            const QString i = QString::number(k - inicio);
            tuplas << s("(") + tipado(s("n") + i, "INTEGER") + s(", ") + tipado(s("c") + i, "INTEGER") + s(", ")
                          + tipado(s("t") + i, "TEXT") + s(", ") + tipado(s("f") + i, "TEXT") + s(")");
            p.insert(s("n") + i, pares[k].numero);
            p.insert(s("c") + i, pares[k].cpr);
            p.insert(s("t") + i, pares[k].v->nota);
            p.insert(s("f") + i, pares[k].v->fatura);
        }
        // The VALUES rows act as a small table V joined by sheet number. For sheet 10 with
        // receivable 5, the row (10, 5, note, invoice) supplies all the new values of that sheet.
        db.exec(s("WITH V (n, cpr, nota, fatura) AS (VALUES ") + tuplas.join(s(", "))
                    + s(") UPDATE Rirod_FichaT SET Cpr_Ident_Fixa = V.cpr, Status = CASE WHEN Status = 2 THEN 2 ELSE 1 END, "
                        "Hist = CASE WHEN Hist IS NULL OR Hist = '' THEN V.nota ELSE Hist || :quebra || V.nota END, "
                        "Fatura = V.fatura FROM V WHERE Rirod_FichaT.Numero = V.n"),
                p);
        // The history: the active rows of each (receivable, sheet) cancelled,
        // then one new row per sheet.
        QList<SqlCondition> grupos;
        // The loop has no step of its own because the inner one advances k past each run of equal
        // receivables. Pairs (10, 5), (11, 5), (12, 6) give two groups: receivable 5 with sheets
        // 10 and 11, and receivable 6 with sheet 12. Keeping them apart avoids cancelling a link
        // such as 12 with 5, which is not in the block.
        for (int k = inicio; k < fim;) {
            const int cpr = pares[k].cpr;
            QVariantList numeros;
            for (; k < fim && pares[k].cpr == cpr; ++k) numeros << pares[k].numero;
            grupos << (SqlCondition::equals(s("cpr_ident"), cpr) && SqlCondition::in(s("numero_ft"), numeros));
        }
        const SqlCondition doHistorico = SqlCondition::anyOf(grupos);
        db::Params c = doHistorico.params();
        c.insert(s("u"), usuario);
        // As in registraVinculoFicha, the old rows are cancelled before the new ones exist.
        db.exec(s("UPDATE Rirod_RateioCPRFT_Hist SET cancelado = 1, datacancelado = %1, usuariocancelado = :u "
                  "WHERE cancelado = 0 AND ").arg(agora) + doHistorico.text(),
                c);
        QStringList linhas;
        db::Params i{{s("u"), usuario}};
        for (int k = inicio; k < fim; ++k) {
            const QString n = QString::number(k - inicio);
            linhas << s("(:c") + n + s(", :n") + n + s(", %1, :u, 0)").arg(agora);
            i.insert(s("c") + n, pares[k].cpr);
            i.insert(s("n") + n, pares[k].numero);
        }
        db.exec(s("INSERT INTO Rirod_RateioCPRFT_Hist (cpr_ident, numero_ft, data, usuario, cancelado) VALUES ")
                    + linhas.join(s(", ")),
                i);
    }
}

// Works on the history alone; the sheets keep pointing to the receivable until liberaFicha
// releases them.
void cancelaHistoricoConta(db::Database& db, int cprIdent, const QString& usuario)
{
    db.exec(s("UPDATE Rirod_RateioCPRFT_Hist SET cancelado = 1, datacancelado = %1, usuariocancelado = :u "
              "WHERE cpr_ident = :cpr")
                .arg(db.dialect().now()),
            {{s("u"), usuario}, {s("cpr"), cprIdent}});
}

// Goes by the sheet alone, so it reaches its links with every receivable.
void cancelaHistoricoFicha(db::Database& db, int numero, const QString& usuario)
{
    db.exec(s("UPDATE Rirod_RateioCPRFT_Hist SET cancelado = 1, datacancelado = %1, usuariocancelado = :u "
              "WHERE numero_ft = :n")
                .arg(db.dialect().now()),
            {{s("u"), usuario}, {s("n"), numero}});
}

void liberaFicha(db::Database& db, int numero, const QString& numDocConta, const QString& nota)
{
    db::Params p{{s("n"), numero}, {s("numdoc"), numDocConta}};
    // Status 2 stays; a sheet that still has an invoicing association not cancelled goes to 1, and
    // the others return to 0. The invoice is cleared only when it is this receivable's number:
    // with numDocConta "123", a sheet with Fatura "123" loses it and one with "900" keeps it.
    QString sql = s("UPDATE Rirod_FichaT SET Cpr_Ident_Fixa = NULL, "
                    "Status = CASE WHEN Status = 2 THEN 2 WHEN EXISTS (SELECT 1 FROM Rirod_Faturamento_Assoc A "
                    "WHERE A.Num_FichaT = Rirod_FichaT.Numero AND A.Data_Cancelamento IS NULL) THEN 1 ELSE 0 END, "
                    "Fatura = CASE WHEN Fatura = :numdoc THEN NULL ELSE Fatura END");
    // An empty note leaves the history text untouched, so no bare separator is added.
    if (!nota.isEmpty()) {
        sql += s(", ") + kAcrescentaHist;
        p.insert(s("nota"), nota);
        p.insert(s("quebra"), s("\n"));
    }
    db.exec(sql + s(" WHERE Numero = :n"), p);
}

bool fichaDoCliente(db::Database& db, int numero, const QString& cliente)
{
    return db.scalar(s("SELECT COUNT(*) FROM Rirod_FichaT WHERE Numero = :n AND Cliente = :c"),
                     {{s("n"), numero}, {s("c"), cliente}})
               .toInt()
           > 0;
}

// Follows the current link stored on the sheets, whereas fichasVinculadas goes by the active
// history rows.
QList<int> fichasDaConta(db::Database& db, int cprIdent)
{
    return numerosFichasRateio(db.select(s("SELECT Numero FROM Rirod_FichaT WHERE Cpr_Ident_Fixa = :id ORDER BY Numero"),
                             {{s("id"), cprIdent}}));
}

QList<int> fichasVinculadas(db::Database& db, int cprIdent)
{
    // Renamed to Numero for numerosFichasRateio. DISTINCT returns a sheet once even if several
    // active rows link it to the receivable.
    return numerosFichasRateio(db.select(s("SELECT DISTINCT numero_ft AS Numero FROM Rirod_RateioCPRFT_Hist "
                               "WHERE cpr_ident = :id AND cancelado = 0 AND datacancelado IS NULL ORDER BY numero_ft"),
                             {{s("id"), cprIdent}}));
}

QPair<QDate, QDate> periodoFichasConta(db::Database& db, int cprIdent)
{
    db::Query q = db.select(s("SELECT MIN(Data) AS de, MAX(Data) AS ate FROM Rirod_FichaT WHERE Cpr_Ident_Fixa = :id"),
                            {{s("id"), cprIdent}});
    // An aggregate gives one row even when no sheet is linked, so that case passes this test with
    // both dates NULL.
    if (!q.next()) return {};
    return {q.date(s("de")), q.date(s("ate"))};
}

namespace {

// A whole statement up to its WHERE, to which callers append conditions that begin with AND. The
// left joins keep sheets whose lawyer, sector or client is not registered.
const QString kColunasFicha = QStringLiteral(
    "SELECT F.Numero, F.Data, F.Pasta, F.TempoSimplificado, F.ValorT, F.ValorT_Se_Faturavel, A.Nome AS NomeAdv, "
    "F.Setor, S.Descricao AS DescSetor, K.Razao FROM Rirod_FichaT F "
    "LEFT JOIN Rirod_Advogado A ON A.Codigo = F.Advogado LEFT JOIN Rirod_Setor S ON S.Codigo = F.Setor "
    "LEFT JOIN Rirod_CliFor K ON K.Codigo = F.Cliente WHERE 1 = 1");

// The linked flag is not read from the row: the caller states it for the whole list, according to
// the query it ran.
QList<FichaRateio> leFichasRateio(db::Query q, bool vinculada)
{
    QList<FichaRateio> l;
    while (q.next()) {
        FichaRateio f;
        f.numero = q.toInt(s("Numero"));
        f.data = q.date(s("Data"));
        f.pasta = q.text(s("Pasta"));
        f.horas = q.text(s("TempoSimplificado"));
        f.valor = q.money(s("ValorT"));
        f.valorSeFaturavel = q.money(s("ValorT_Se_Faturavel"));
        f.advogado = q.text(s("NomeAdv"));
        f.setor = q.text(s("Setor"));
        f.descricaoSetor = q.text(s("DescSetor"));
        f.cliente = q.text(s("Razao"));
        f.vinculada = vinculada;
        l << f;
    }
    return l;
}

} // namespace

QList<FichaRateio> fichasCandidatas(db::Database& db, const SelecaoCandidatas& sel)
{
    SqlCondition c = SqlCondition::equals(s("F.Cliente"), sel.cliente) && SqlCondition(s("F.Cpr_Ident_Fixa IS NULL"));
    if (!sel.comFatura) c &= SqlCondition(s("(F.Fatura IS NULL OR F.Fatura = '')"));
    c &= sel.contrato.isEmpty() ? SqlCondition(s("(F.contrato IS NULL OR F.contrato = '')"))
                                : SqlCondition::equals(s("F.contrato"), sel.contrato);
    // Explicit statuses win over somenteOkCobranca, and without either a sheet needs a zero value
    // or status 2. With status {1} and somenteOkCobranca set, only status 1 is sought.
    if (!sel.status.isEmpty()) {
        QVariantList v;
        for (int st : sel.status) v << st;
        c &= SqlCondition::in(s("F.Status"), v);
    } else if (sel.somenteOkCobranca) {
        c &= SqlCondition(s("F.Status = 0"));
    } else {
        c &= SqlCondition(s("(F.ValorT = 0 OR F.Status = 2)"));
    }
    c &= SqlCondition::halfOpen(s("F.Data"), inicioDia(sel.inicio), fimExclusivo(sel.fim));
    c &= core::MultiWhere(sel.pastas, s("F."), s("Pasta"), false);
    return leFichasRateio(db.select(kColunasFicha + c.andClause() + s(" ORDER BY F.Numero"), c.params()), false);
}

QList<FichaRateio> fichasVinculadasDetalhe(db::Database& db, int cprIdent, const QString& cliente)
{
    // Using IN on the history lists a sheet once even with repeated links. The client is tested as
    // well, so a linked sheet of another client does not appear.
    return leFichasRateio(db.select(kColunasFicha + s(" AND F.Cliente = :cli AND F.Numero IN (SELECT H.numero_ft FROM "
                                                      "Rirod_RateioCPRFT_Hist H WHERE H.cpr_ident = :cpr AND H.cancelado = 0) "
                                                      "ORDER BY F.Numero"),
                                    {{s("cli"), cliente}, {s("cpr"), cprIdent}}),
                          true);
}

QList<QPair<QString, Currency>> pesosSetoresFichas(db::Database& db, const QString& cliente, const QList<int>& ns)
{
    QList<QPair<QString, Currency>> l;
    if (ns.isEmpty()) return l;
    QVariantList v;
    for (int n : ns) v << n;
    const SqlCondition c = SqlCondition::equals(s("Cliente"), cliente) && SqlCondition::in(s("Numero"), v);
    // NULL and '' sectors are summed together under ''. The grouping repeats the expression
    // because the alias has the column's own name and could be read as the plain column, which
    // would split the two. Only sheets of the given client count, whatever numbers are passed.
    db::Query q = db.select(s("SELECT COALESCE(Setor, '') AS Setor, SUM(ValorT_Se_Faturavel) AS soma FROM Rirod_FichaT "
                              "WHERE 1 = 1") + c.andClause() + s(" GROUP BY COALESCE(Setor, '') ORDER BY 1"),
                            c.params());
    while (q.next()) l << qMakePair(q.text(s("Setor")), q.money(s("soma")));
    return l;
}

QString descricaoSetor(db::Database& db, const QString& setor)
{
    return db.scalar(s("SELECT Descricao FROM Rirod_Setor WHERE Codigo = :c"), {{s("c"), setor}}).toString();
}

namespace {
// Reads by column name, so the statement must return Codigo and Descricao.
QList<QPair<QString, QString>> paresCodigo(db::Query q)
{
    QList<QPair<QString, QString>> l;
    while (q.next()) l << qMakePair(q.text(s("Codigo")), q.text(s("Descricao")));
    return l;
}
} // namespace

QList<QPair<QString, QString>> setoresCustoRateio(db::Database& db)
{
    return paresCodigo(db.select(s("SELECT Codigo, Descricao FROM Rirod_Setor ORDER BY Codigo")));
}

QList<QPair<QString, QString>> unidadesRateio(db::Database& db)
{
    return paresCodigo(db.select(s("SELECT Codigo, Descricao FROM Rirod_Unidade ORDER BY Codigo")));
}

} // namespace lavrix::contracts
