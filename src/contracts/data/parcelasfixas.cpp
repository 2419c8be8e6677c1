/*
 * Writes, lists and removes the receivables of a contract in Rirod_ContaPR, keeping no state
 * between calls. An instalment is looked up and inserted with the same key parameters, and the
 * insert hands back the Cpr_ident by which later changes find the row. Both contract lists share
 * one column list and one row reader, which have to stay in step. Where a change depends on
 * Status, the condition sits inside the statement itself and the affected row count gives the
 * answer.
 */
#include "contracts/data/parcelasfixas.h"

#include "core/services/rateiopadrao.h"
#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

namespace lavrix::contracts::dados {

using ::lavrix::text::s;

namespace {

// An account left blank keeps the table's mark of none.
QString semConta(const QString& conta) { return conta.trimmed().isEmpty() ? QStringLiteral("0.0") : conta; }

// The key that existeParcela searches by and insereParcela writes. The names must match the
// placeholders of both statements, so a key added here needs a place in each of them.
db::Params chavesParcela(const ParcelaFixa& p)
{
    return {{s("numdoc"), p.numdoc}, {s("cliente"), p.cliente}, {s("tipo"), p.tipo},
            {s("centro"), p.setor},  {s("contrato"), p.contrato}};
}

} // namespace

// No row and a null Tipo both come out as an empty string.
QString tipoDoTipolan(db::Database& db, const QString& tipolan)
{
    return db.scalar(s("SELECT Tipo FROM Rirod_Tipolan WHERE Codigo = :c"), {{s("c"), tipolan}}).toString().trimmed();
}

// Only the value 1 counts: an unknown client or a null flag converts to 0 and answers false.
bool clienteOrgaoPublico(db::Database& db, const QString& cliente)
{
    return db.scalar(s("SELECT Orgao_Publico FROM VW_Rirod_Clientes WHERE Codigo = :c"), {{s("c"), cliente}}).toInt() ==
           1;
}

bool existeParcela(db::Database& db, const ParcelaFixa& p)
{
    // COALESCE lets a stored null Centro match an instalment whose sector is empty. Value, dates
    // and Status take no part, so a receivable with the same key but another amount still counts
    // as existing.
    return db
        .scalar(s("SELECT COUNT(*) FROM Rirod_ContaPR WHERE Tipodoc = 'FAT' AND Numdoc = :numdoc AND Cliente = :cliente "
                  "AND Tipo = :tipo AND COALESCE(Centro, '') = :centro AND Contrato = :contrato"),
                chavesParcela(p))
        .toInt() > 0;
}

int insereParcela(db::Database& db, const ParcelaFixa& p)
{
    // Starts from the key parameters, and the insert below adds the rest. The contract number is
    // bound once but fills both NumDocOr and Contrato.
    db::Params v = chavesParcela(p);
    const core::ContasImpostos& c = p.contas;
    const core::ValoresRetencao& r = p.retencoes;
    // The names cross over here: :valor, the full instalment, goes to Valor_Or, and :liquido, what
    // is left after the retentions, goes to Valor. With an instalment of 1000.00 and retentions of
    // 60.00, Valor_Or is 1000.00 and Valor 940.00. The three dates are stored as midnight of their
    // day.
    v.insert({{s("moeda"), p.moeda},
              {s("valor"), p.valor.toVariant()},
              {s("liquido"), (p.valor - r.total()).toVariant()},
              {s("aceite"), QDateTime(p.aceite, QTime(0, 0))},
              {s("vencim"), QDateTime(p.vencimento, QTime(0, 0))},
              {s("progr"), QDateTime(p.programada, QTime(0, 0))},
              {s("tipolan"), p.tipolan},
              {s("historico"), p.historico},
              {s("obs"), p.obs},
              {s("irrf"), r.irrf.toVariant()},
              {s("csll"), r.csll.toVariant()},
              {s("cofins"), r.cofins.toVariant()},
              {s("pis"), r.pis.toVariant()},
              {s("iss"), r.iss.toVariant()},
              {s("inss"), r.inss.toVariant()},
              {s("digit"), p.digitado},
              {s("unidade"), p.unidade},
              {s("conta"), p.conta},
              {s("rate"), p.identRate},
              {s("dir"), semConta(c.ir.debito)},
              {s("cir"), semConta(c.ir.credito)},
              {s("dcsll"), semConta(c.csll.debito)},
              {s("ccsll"), semConta(c.csll.credito)},
              {s("dcofins"), semConta(c.cofins.debito)},
              {s("ccofins"), semConta(c.cofins.credito)},
              {s("dpis"), semConta(c.pis.debito)},
              {s("cpis"), semConta(c.pis.credito)},
              {s("diss"), semConta(c.iss.debito)},
              {s("ciss"), semConta(c.iss.credito)},
              {s("dinss"), semConta(c.inss.debito)},
              {s("cinss"), semConta(c.inss.credito)}});
    // RETURNING gives the new key in the same statement, so no second query has to find the row
    // again.
    const int id =
        db.scalar(s("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, TipodocOr, NumDocOr, Moeda, Valor, Valor_Or, "
                  "Dt_aceite, Dt_Vencim, Dt_Progr, Valor_pg, Multa, Juros, Desconto, Centro, Tipolan, Baixado, Dt_baixa, "
                  "Portador, NumNf, Bordero, Dt_envio, Repr, Status, Historico, Obs, Irrf, CSLL, COFINS, PIS, ISS, INSS, "
                  "Dt_Digit, Unidade, PRConta, Contrato, Ident_Rate, DIR, CIR, DCSLL, CCSLL, DCOFINS, CCOFINS, DPIS, CPIS, "
                  "DISS, CISS, DINSS, CINSS) VALUES ('FAT', :numdoc, :cliente, :tipo, 'Contrato', :contrato, :moeda, "
                  ":liquido, :valor, :aceite, :vencim, :progr, 0, 0, 0, 0, :centro, :tipolan, 0, NULL, '', '', '', NULL, '', "
                  "0, :historico, :obs, :irrf, :csll, :cofins, :pis, :iss, :inss, :digit, :unidade, :conta, :contrato, "
                  ":rate, :dir, :cir, :dcsll, :ccsll, :dcofins, :ccofins, :dpis, :cpis, :diss, :ciss, :dinss, :cinss) "
                  "RETURNING Cpr_ident"),
                v)
        .toInt();
    // Has to follow the insert, since it works on the row by its new id.
    core::AplicaRateioPadraoCPR(db, id);
    return id;
}

// The order of Ident_RateioDet keeps the template's lines in a stable sequence from one call to
// the next.
QList<LinhaModeloRateio> linhasModeloRateio(db::Database& db, int identRate)
{
    QList<LinhaModeloRateio> l;
    db::Query q = db.select(s("SELECT Setor, Percentual FROM Rirod_Rateio_Det WHERE Ident_Rate = :r ORDER BY Ident_RateioDet"),
                            {{s("r"), identRate}});
    while (q.next()) l << LinhaModeloRateio{q.text(s("Setor")), q.money(s("Percentual"))};
    return l;
}

// A missing receivable gives a default Currency, so the caller can't tell it from a row that holds
// that same value.
Currency valorConta(db::Database& db, int cprIdent)
{
    db::Query q = db.select(s("SELECT Valor FROM Rirod_ContaPR WHERE Cpr_ident = :id"), {{s("id"), cprIdent}});
    return q.next() ? q.money(s("Valor")) : Currency{};
}

void gravaRateioConta(db::Database& db, int cprIdent, const QList<QPair<QString, Currency>>& linhas)
{
    // The lines and the mark on the receivable are written in one transaction, so that they are
    // committed together.
    db::Transaction t(db);
    Currency total;
    for (const auto& [setor, valor] : linhas) {
        db.exec(s("INSERT INTO Rirod_Rateio_CPR_Setor (Setor, Valor_R, Rateio_Or) VALUES (:setor, :valor, :id)"),
                {{s("setor"), setor}, {s("valor"), valor.toVariant()}, {s("id"), cprIdent}});
        total += valor;
    }
    // The mark depends on the sum of the lines given, not on their number: 60.00 and 40.00 give 1,
    // while an empty list, or 50.00 and -50.00, gives 0.
    db.exec(s("UPDATE Rirod_ContaPR SET Ident_Rate = :r WHERE Cpr_ident = :id"),
            {{s("r"), total.isZero() ? 0 : 1}, {s("id"), cprIdent}});
    t.commit();
}

// Commissions are rows of the same table with Tipodoc 'COM', tied to their receivable by
// Origem_cpr.
QList<int> comissoesDaConta(db::Database& db, int cprIdent)
{
    QList<int> l;
    db::Query q = db.select(s("SELECT Cpr_ident FROM Rirod_ContaPR WHERE Tipodoc = 'COM' AND Origem_cpr = :id "
                              "ORDER BY Cpr_ident"),
                            {{s("id"), cprIdent}});
    while (q.next()) l << q.toInt(s("Cpr_ident"));
    return l;
}

namespace {

// Reads columns by name, so the query must select the ones listed in kColunasContaContrato. An
// empty cliente turns the rateada mark off.
QList<ContaContrato> leContasContrato(db::Query q, const QString& cliente)
{
    QList<ContaContrato> l;
    while (q.next()) {
        ContaContrato c;
        c.id = q.toInt(s("Cpr_ident"));
        c.numdoc = q.text(s("Numdoc"));
        c.cliente = q.text(s("Cliente"));
        c.tipo = q.text(s("Tipo"));
        c.tipolan = q.text(s("Tipolan"));
        c.moeda = q.text(s("Moeda"));
        c.unidade = q.text(s("Unidade"));
        c.valor = q.money(s("Valor"));
        // A null Valor_Or is read as 0 below, so this flag is what tells a missing original value
        // from a real zero.
        c.temValorOr = !q.isNull(s("Valor_Or"));
        c.valorOr = q.money(s("Valor_Or"));
        c.valorPg = q.money(s("Valor_pg"));
        c.desconto = q.money(s("Desconto"));
        // This list fills the members by position, with PIS before COFINS, unlike the order in the
        // SELECT. Swapping two entries would still compile and put amounts under the wrong tax.
        c.retencoes = {q.money(s("Irrf")), q.money(s("CSLL")), q.money(s("PIS")),
                       q.money(s("COFINS")), q.money(s("ISS")), q.money(s("INSS"))};
        c.aceite = q.date(s("Dt_aceite"));
        c.vencimento = q.date(s("Dt_Vencim"));
        c.programada = q.date(s("Dt_Progr"));
        c.digitado = q.dateTime(s("Dt_Digit"));
        c.status = q.toInt(s("Status"));
        c.rateada = !cliente.isEmpty() && c.cliente != cliente;
        l << c;
    }
    return l;
}

// Ends in a space because the callers append their WHERE straight after it. A column added here
// also needs a line in leContasContrato to reach the result.
const QString kColunasContaContrato =
    QStringLiteral("SELECT Cpr_ident, Numdoc, Cliente, Tipo, Tipolan, Moeda, Unidade, Valor, Valor_Or, Valor_pg, "
                   "Desconto, Irrf, CSLL, COFINS, PIS, ISS, INSS, Dt_aceite, Dt_Vencim, Dt_Progr, Dt_Digit, Status "
                   "FROM Rirod_ContaPR ");

} // namespace

QList<ContaContrato> contasContrato(db::Database& db, const QString& contrato, const QString& cliente, int limite)
{
    // The limit is exclusive and a null Status counts as 0: with a limit of 4, rows of Status null
    // or 0 to 3 are listed.
    QString sql = kColunasContaContrato + s("WHERE Contrato = :contrato AND COALESCE(Status, 0) < :limite");
    db::Params p{{s("contrato"), contrato}, {s("limite"), limite}};
    if (!cliente.isEmpty()) {
        sql += s(" AND Cliente = :cliente");
        p.insert(s("cliente"), cliente);
    }
    // Cpr_ident settles the order of receivables due on the same day.
    sql += s(" ORDER BY Dt_Vencim, Cpr_ident");
    return leContasContrato(db.select(sql, p), QString());
}

QList<ContaContrato> contasAbaContrato(db::Database& db, const QString& contrato, const QString& cliente, bool semRateio,
                                       bool rateadas)
{
    if (contrato.isEmpty()) return {};
    QString sql = kColunasContaContrato + s("WHERE Contrato = :contrato AND COALESCE(Status, 0) < :limite");
    // With neither box ticked the limit is 4; with either one it rises to 99, which brings in
    // settled and cancelled rows too.
    db::Params p{{s("contrato"), contrato}, {s("limite"), semRateio || rateadas ? 99 : 4}};
    // The client filter is skipped only when both boxes are ticked. Neither box or semRateio alone
    // gives the client's own rows; rateadas alone gives the other clients' rows.
    if (semRateio != rateadas || !semRateio) {
        sql += rateadas ? s(" AND Cliente <> :cliente") : s(" AND Cliente = :cliente");
        p.insert(s("cliente"), cliente);
    }
    sql += s(" ORDER BY Dt_Vencim, Cpr_ident");
    // Only the mixed list needs the rateada mark to tell its rows apart. With a single box the
    // rows are of one kind and the mark stays false.
    return leContasContrato(db.select(sql, p), semRateio && rateadas ? cliente : QString());
}

bool cancelaContaContrato(db::Database& db, int cprIdent, const QString& linha)
{
    // The Status test is part of the UPDATE, so a receivable settled just before is left alone and
    // the answer is false. An empty history becomes the line itself; otherwise the line follows a
    // carriage return. A row already at Status 5 still matches and gets the line again.
    return db.exec(s("UPDATE Rirod_ContaPR SET Status = 5, Historico = CASE WHEN Historico IS NULL OR Historico = '' "
                     "THEN :l ELSE Historico || :quebra || :l END WHERE Cpr_ident = :id AND COALESCE(Status, 0) NOT IN (3, 4)"),
                   {{s("l"), linha}, {s("quebra"), s("\r")}, {s("id"), cprIdent}})
           > 0;
}

// Valor is stored as given: unlike insereParcela, nothing is subtracted here, so the caller passes
// the net amount. Valor_Or and Status stay as they were.
void gravaValorRetencoes(db::Database& db, int cprIdent, const Currency& valor, const core::ValoresRetencao& r)
{
    db.exec(s("UPDATE Rirod_ContaPR SET Valor = :valor, Irrf = :irrf, CSLL = :csll, COFINS = :cofins, PIS = :pis, "
              "ISS = :iss, INSS = :inss WHERE Cpr_ident = :id"),
            {{s("valor"), valor.toVariant()},
             {s("irrf"), r.irrf.toVariant()},
             {s("csll"), r.csll.toVariant()},
             {s("cofins"), r.cofins.toVariant()},
             {s("pis"), r.pis.toVariant()},
             {s("iss"), r.iss.toVariant()},
             {s("inss"), r.inss.toVariant()},
             {s("id"), cprIdent}});
}

bool apagaParcela(db::Database& db, int cprIdent)
{
    // Checking and deleting in one statement leaves no gap in which the Status could change. A
    // null Status counts as 0, and an unknown id answers false.
    return db.exec(s("DELETE FROM Rirod_ContaPR WHERE Cpr_ident = :id AND COALESCE(Status, 0) = 0"),
                   {{s("id"), cprIdent}}) > 0;
}

void liberaFichas(db::Database& db, int cprIdent, const QString& numdoc, int status)
{
    // Must run before the next update, which clears the Cpr_Ident_Fixa that this one searches by.
    // Sheets that carry another number in Fatura keep it.
    db.exec(s("UPDATE Rirod_FichaT SET Fatura = NULL WHERE Cpr_Ident_Fixa = :id AND Fatura = :numdoc"),
            {{s("id"), cprIdent}, {s("numdoc"), numdoc}});
    db.exec(s("UPDATE Rirod_FichaT SET Cpr_Ident_Fixa = NULL, Status = :status WHERE Cpr_Ident_Fixa = :id"),
            {{s("status"), status}, {s("id"), cprIdent}});
}

} // namespace lavrix::contracts::dados

namespace lavrix::contracts::dados {

QString observacoesContrato(db::Database& db, const QString& contrato)
{
    // Naming a column the table lacks would make the SELECT fail, so its presence is checked
    // first.
    if (!db.columnExists(QStringLiteral("Rirod_Contratos"), QStringLiteral("Obs"))) return {};
    return db.scalar(QStringLiteral("SELECT Obs FROM Rirod_Contratos WHERE Numero = :n"), {{QStringLiteral("n"), contrato}})
        .toString();
}

} // namespace lavrix::contracts::dados
