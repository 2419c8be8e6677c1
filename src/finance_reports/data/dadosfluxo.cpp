/*
 * Reads and writes the day rows of Rirod_Fluxo and queries the record, payment and bank tables for
 * the amounts behind them. Unit and sector filters are built as SqlCondition values, appended to
 * the statements and bound as parameters, so the reads and the clearing of days share one meaning
 * of "unit". No function here begins or ends a transaction: a rebuild does that in its caller,
 * which takes TravaFluxo before it reads, clears or inserts days. The grid reaches the same rows
 * through a RecordSet, whose calculated fields call DiaFluxo's own methods.
 */
#include "finance_reports/data/dadosfluxo.h"

#include "finance_reports/rules/condicoesfinanceiras.h"
#include "platform/db/query.h"

#include <stdexcept>

namespace lavrix::finance_reports {

using db::SqlCondition;

namespace {

// Shared by the selects that list day rows, so leDiaFluxo finds each column it asks for. A new
// column must be added here, in leDiaFluxo, in valoresDiaFluxo and in the INSERT and UPDATE texts.
const char* const kColunasFluxo = "Id, Data, Pagar, Receber, Saldo, OBS, ModPag, ModRec, Unidade, Moeda";

// Reads the row the query stands on, so next() must have returned true first.
DiaFluxo leDiaFluxo(const db::Query& q)
{
    DiaFluxo d;
    d.Id = q.toLongLong(QStringLiteral("Id"));
    d.Data = q.date(QStringLiteral("Data"));
    d.Pagar = q.money(QStringLiteral("Pagar"));
    d.Receber = q.money(QStringLiteral("Receber"));
    d.Saldo = q.money(QStringLiteral("Saldo"));
    d.OBS = q.text(QStringLiteral("OBS"));
    d.ModPag = q.money(QStringLiteral("ModPag"));
    d.ModRec = q.money(QStringLiteral("ModRec"));
    d.Unidade = q.text(QStringLiteral("Unidade"));
    d.Moeda = q.text(QStringLiteral("Moeda"));
    return d;
}

// The keys are the placeholder names of the UPDATE, and of the INSERT once Id is removed; renaming
// one means renaming it in both statements.
db::Params valoresDiaFluxo(const DiaFluxo& d)
{
    // The date is bound as the first moment of its day, the lower bound that DiasFluxoNaData
    // compares with.
    return {{"Data", d.Data.startOfDay()}, {"Pagar", QVariant::fromValue(d.Pagar)},
            {"Receber", QVariant::fromValue(d.Receber)}, {"Saldo", QVariant::fromValue(d.Saldo)},
            {"OBS", d.OBS}, {"ModPag", QVariant::fromValue(d.ModPag)}, {"ModRec", QVariant::fromValue(d.ModRec)},
            {"Unidade", d.Unidade}, {"Moeda", d.Moeda}, {"Id", d.Id}};
}

// The sector of the dialog ("" = every sector).
SqlCondition condicaoSetorFluxo(const QString& coluna, const QString& setor)
{
    // A sector must match exactly, unlike a unit, which matches as a prefix.
    return setor.trimmed().isEmpty() ? SqlCondition() : SqlCondition::equals(coluna, setor.trimmed());
}

// The period's open records: programmed in the period, not fully paid,
// cancelled, rejected or awaiting exchange.
SqlCondition condicaoAbertosFluxo(const ParametrosFluxo& p)
{
    // The last day is included by stopping before the midnight that follows it. A period of 1 to
    // 31 March becomes >= 1 March 00:00 and < 1 April 00:00, so a record at 15:00 on the 31st
    // still counts.
    return SqlCondition::halfOpen(QStringLiteral("CPR.Dt_Progr"), p.inicio.startOfDay(), p.fim.addDays(1).startOfDay()) &&
           SqlCondition(QStringLiteral("CPR.Status < 4")) && condicaoSetorFluxo(QStringLiteral("CPR.Centro"), p.setor) &&
           condicaoUnidadeFluxo(QStringLiteral("CPR.Unidade"), p.unidade);
}

// A column before the start of the period. These ranges take most of the
// history: the dates the cash flow's covering indexes hold are read from
// them; another (the reconciliation date) is read by a scan of the table on
// SQLite ("+column"), which reads far less than a lookup per row.
SqlCondition antesDoInicioFluxo(db::Database& db, const QString& coluna, const QDate& inicio, bool semIndiceProprio = false)
{
    // The column name is joined into the SQL text, where it can't be a bound value, so anything
    // but a plain column reference is refused.
    if (!SqlCondition::isColumnReference(coluna)) throw std::invalid_argument("coluna inválida");
    // The unary plus leaves the value as it is and only keeps SQLite from choosing an index on the
    // column.
    const QString c = semIndiceProprio && db.engine() == db::Engine::SQLite ? QStringLiteral("+") + coluna : coluna;
    // The comparison is strict: a record dated on the first day belongs to the period and must not
    // be counted in the opening sums as well.
    return SqlCondition(c + QStringLiteral(" < ?"), {inicio.startOfDay()});
}

} // namespace

SqlCondition condicaoUnidadeFluxo(const QString& coluna, const QString& unidade)
{
    if (unidade.trimmed().isEmpty()) return {};
    // COALESCE makes NULL and '' the same "no unit". With unit "01" the rows of "01", "0102" and
    // those without a unit pass, and "02" does not.
    return SqlCondition::startsWith(coluna, unidade.trimmed()) ||
           SqlCondition(QStringLiteral("COALESCE(") + coluna + QStringLiteral(", '') = ''"));
}

std::vector<DiaFluxo> LeDiasFluxo(db::Database& db, const QString& unidade)
{
    const SqlCondition c = condicaoUnidadeFluxo(QStringLiteral("Unidade"), unidade);
    // WHERE 1 = 1 gives the optional condition something to follow with AND. Id settles the order
    // of rows that share a date.
    db::Query q = db.select(QStringLiteral("SELECT %1 FROM Rirod_Fluxo WHERE 1 = 1").arg(QLatin1String(kColunasFluxo)) +
                                c.andClause() + QStringLiteral(" ORDER BY Data, Id"),
                            c.params());
    std::vector<DiaFluxo> r;
    while (q.next()) r.push_back(leDiaFluxo(q));
    return r;
}

void InsereDiaFluxo(db::Database& db, DiaFluxo& d)
{
    db::Params v = valoresDiaFluxo(d);
    // The INSERT has no :Id placeholder because the database assigns the key. RETURNING brings it
    // back into d, so the same object can then go to AtualizaDiaFluxo or ApagaDiaFluxo.
    v.remove(QStringLiteral("Id"));
    d.Id = db.scalar(QStringLiteral("INSERT INTO Rirod_Fluxo (Data, Pagar, Receber, Saldo, OBS, ModPag, ModRec, Unidade, "
                                    "Moeda) VALUES (:Data, :Pagar, :Receber, :Saldo, :OBS, :ModPag, :ModRec, :Unidade, "
                                    ":Moeda) RETURNING Id"),
                     v)
               .toLongLong();
}

void AtualizaDiaFluxo(db::Database& db, const DiaFluxo& d)
{
    // Each column is overwritten with what d holds, so d must be a completely filled row; a field
    // left at its default would replace the stored value.
    const int n = db.exec(QStringLiteral("UPDATE Rirod_Fluxo SET Data = :Data, Pagar = :Pagar, Receber = :Receber, "
                                         "Saldo = :Saldo, OBS = :OBS, ModPag = :ModPag, ModRec = :ModRec, "
                                         "Unidade = :Unidade, Moeda = :Moeda WHERE Id = :Id"),
                          valoresDiaFluxo(d));
    // The WHERE tests only the key, so zero rows means that the row is gone and not that its
    // values were unchanged. Throwing keeps the user's edit from vanishing silently.
    if (n == 0)
        throw std::runtime_error("O dia do fluxo de caixa não existe mais: outro usuário o apagou ou refez o fluxo.");
}

void ApagaDiaFluxo(db::Database& db, qint64 id)
{
    // The row count is not looked at: deleting a row that is already gone is no error, unlike
    // updating it.
    db.exec(QStringLiteral("DELETE FROM Rirod_Fluxo WHERE Id = :Id"), {{"Id", id}});
}

int ApagaDiasFluxo(db::Database& db, const QString& unidade)
{
    // The condition is the one LeDiasFluxo uses, so the rows deleted are the rows it would list.
    // An empty unit therefore empties the whole table.
    const SqlCondition c = condicaoUnidadeFluxo(QStringLiteral("Unidade"), unidade);
    return db.exec(QStringLiteral("DELETE FROM Rirod_Fluxo WHERE 1 = 1") + c.andClause(), c.params());
}

std::vector<DiaFluxo> DiasFluxoNaData(db::Database& db, const QDate& data, qint64 menosId)
{
    // The day is tested as a range so that a stored time of day doesn't matter. The row with key
    // menosId is left out, which lets a caller look for others beside the one it holds. Units are
    // not filtered: rows of every unit on that date come back.
    db::Query q = db.select(QStringLiteral("SELECT %1 FROM Rirod_Fluxo WHERE Data >= :de AND Data < :ate AND Id <> :id "
                                           "ORDER BY Id")
                                .arg(QLatin1String(kColunasFluxo)),
                            {{"de", data.startOfDay()}, {"ate", data.addDays(1).startOfDay()}, {"id", menosId}});
    std::vector<DiaFluxo> r;
    while (q.next()) r.push_back(leDiaFluxo(q));
    return r;
}

void TravaFluxo(db::Database& db)
{
    // EXCLUSIVE mode blocks other writers and a second EXCLUSIVE lock, while plain SELECTs go on
    // reading. PostgreSQL refuses LOCK TABLE outside a transaction. The SQLite branch changes no
    // row, since its WHERE is false, and is run only for the lock.
    if (db.engine() == db::Engine::PostgreSQL)
        db.exec(QStringLiteral("LOCK TABLE Rirod_Fluxo IN EXCLUSIVE MODE"));
    else
        // A write takes the database's write lock until the transaction ends.
        db.exec(QStringLiteral("UPDATE Rirod_Fluxo SET Id = Id WHERE 1 = 0"));
}

std::vector<AbertoFluxo> LeAbertosFluxo(db::Database& db, const ParametrosFluxo& p)
{
    const SqlCondition c = condicaoAbertosFluxo(p);
    // Missing amounts count as zero; otherwise a record with Valor 100 and a NULL Valor_pg would
    // yield NULL and drop out of the sum instead of adding 100. The currency gets the same
    // COALESCE in the select and in the grouping, which puts NULL and '' into one group.
    db::Query q = db.select(QStringLiteral("SELECT CPR.Dt_Progr AS Dia, CPR.Tipo AS Tipo, COALESCE(CPR.Moeda, '') AS Moeda, "
                                           "SUM(COALESCE(CPR.Valor, 0) - COALESCE(CPR.Valor_pg, 0)) AS Aberto "
                                           "FROM Rirod_ContaPR CPR WHERE CPR.Dt_Progr IS NOT NULL") +
                                c.andClause() +
                                QStringLiteral(" GROUP BY CPR.Dt_Progr, CPR.Tipo, COALESCE(CPR.Moeda, '') ORDER BY CPR.Dt_Progr"),
                            c.params());
    std::vector<AbertoFluxo> r;
    while (q.next())
        r.push_back({q.date(QStringLiteral("Dia")), q.text(QStringLiteral("Tipo")), q.text(QStringLiteral("Moeda")),
                     q.money(QStringLiteral("Aberto"))});
    return r;
}

// Uses the same condition as LeAbertosFluxo, so both see the same records, here one by one. The
// valor returned is the record's whole Valor, without the payments taken off.
std::vector<RegistroAbertoFluxo> LeRegistrosAbertosFluxo(db::Database& db, const ParametrosFluxo& p)
{
    const SqlCondition c = condicaoAbertosFluxo(p);
    db::Query q = db.select(QStringLiteral("SELECT CPR.Cpr_ident, CPR.Dt_Progr, CPR.Tipo, CPR.Moeda, CPR.Status, CPR.Valor "
                                           "FROM Rirod_ContaPR CPR WHERE CPR.Dt_Progr IS NOT NULL") +
                                c.andClause() + QStringLiteral(" ORDER BY CPR.Dt_Progr, CPR.Cpr_ident"),
                            c.params());
    std::vector<RegistroAbertoFluxo> r;
    while (q.next())
        r.push_back({q.toInt(QStringLiteral("Cpr_ident")), q.date(QStringLiteral("Dt_Progr")), q.text(QStringLiteral("Tipo")),
                     q.text(QStringLiteral("Moeda")), q.toInt(QStringLiteral("Status")), q.money(QStringLiteral("Valor"))});
    return r;
}

TaxasBaixasFluxo LeTaxasBaixasFluxo(db::Database& db, int cprIdent)
{
    TaxasBaixasFluxo t;
    // COUNT(DISTINCT) skips NULL, so a record without payments, or with no rate on them, gives 0.
    // Rates of 5.10, 5.10 and 5.25 give 2.
    t.distintas = db.scalar(QStringLiteral("SELECT COUNT(DISTINCT valorCambioBX) FROM Rirod_ContPrBx WHERE Ident_Cpr = :id"),
                            {{"id", cprIdent}})
                      .toInt();
    db::Query q = db.select(QStringLiteral("SELECT valorCambioBX FROM Rirod_ContPrBx WHERE Ident_Cpr = :id "
                                           "ORDER BY Dt_baixa, B_Ident"),
                            {{"id", cprIdent}});
    // "First" goes by payment date, with B_Ident deciding between payments of the same date.
    // Without a payment, primeira keeps its default.
    if (q.next()) t.primeira = q.money(QStringLiteral("valorCambioBX"));
    return t;
}

std::pair<Currency, Currency> SomaAtrasoFluxo(db::Database& db, const ParametrosFluxo& p)
{
    // Only VencApos with a valid date adds a lower bound; otherwise everything before the period
    // counts. With a period from 1 March and vencApos 10 February, records from 10 February up to
    // the end of February are summed. A vencApos on or after the period's start leaves nothing.
    SqlCondition c = antesDoInicioFluxo(db, QStringLiteral("CPR.Dt_Progr"), p.inicio) &&
                     (p.atraso == ContasEmAtraso::VencApos && p.vencApos.isValid()
                          ? SqlCondition::halfOpen(QStringLiteral("CPR.Dt_Progr"), p.vencApos.startOfDay(), QVariant())
                          : SqlCondition()) &&
                     SqlCondition(QStringLiteral("CPR.Status < 4")) && condicaoSetorFluxo(QStringLiteral("CPR.Centro"), p.setor) &&
                     condicaoUnidadeFluxo(QStringLiteral("CPR.Unidade"), p.unidade);
    db::Query q = db.select(QStringLiteral("SELECT CPR.Tipo AS Tipo, SUM(COALESCE(CPR.Valor, 0) - COALESCE(CPR.Valor_pg, 0)) "
                                           "AS Aberto FROM Rirod_ContaPR CPR WHERE CPR.Tipo IN ('R', 'P')") +
                                c.andClause() + QStringLiteral(" GROUP BY CPR.Tipo"),
                            c.params());
    std::pair<Currency, Currency> r;
    // Grouping gives at most one row per side, and the IN list ensures that a row that isn't "R"
    // is "P". A side without records keeps the pair's default.
    while (q.next())
        (q.text(QStringLiteral("Tipo")) == QLatin1String("R") ? r.first : r.second) = q.money(QStringLiteral("Aberto"));
    return r;
}

// Sums the payments before the period from the view of the chosen accounts. A transfer of 100
// between two accounts that both qualify adds 100 to each result and so cancels out in the
// difference; if only the receiving account qualifies, the 100 is counted as received alone.
std::pair<Currency, Currency> SaldoBancarioFluxo(db::Database& db, const ParametrosFluxo& p, bool porDataConciliacao)
{
    // One pass over the payments before the period: the paying account
    // (Portador) and, for transfers, the receiving one (Cliente), each a
    // firm's account of the unit and of the bank prefix. A transfer's code
    // has at least the six letters of "TRANSF", a cheap test before fold().
    const QString data = porDataConciliacao ? QStringLiteral("X.Dt_Concil") : QStringLiteral("X.Dt_baixa");
    // The same test serves both roles. The unit is looked up in the joined bank row, whereas the
    // bank prefix is compared with the account code held by the payment itself.
    const auto conta = [&](const QString& alias, const QString& coluna) {
        return SqlCondition(QStringLiteral("COALESCE(") + alias + QStringLiteral(".daempresa, 0) = 0")) &&
               condicaoUnidadeFluxo(alias + QStringLiteral(".Unidade"), p.unidade) &&
               (p.banco.trimmed().isEmpty() ? SqlCondition() : SqlCondition::startsWith(coluna, p.banco.trimmed()));
    };
    const SqlCondition pagadora = conta(QStringLiteral("BP"), QStringLiteral("X.Portador"));
    const SqlCondition recebedora = conta(QStringLiteral("BC"), QStringLiteral("X.Cliente"));
    // A payment whose chosen date is NULL fails the comparison, so by reconciliation date the
    // unreconciled payments are left out.
    const SqlCondition onde = antesDoInicioFluxo(db, data, p.inicio, porDataConciliacao) && condicaoSetorFluxo(QStringLiteral("X.Centro"), p.setor);
    const SqlCondition transferencia = condicaoTransferencia(QStringLiteral("X.Tipolan"));
    // The COALESCE matters for the NOT in R1: a payment with no launch type gives false here, and
    // NOT false lets it count as a receipt. With a bare NULL the whole test could become NULL and
    // the receipt would be lost.
    const QString transf = QStringLiteral("LENGTH(COALESCE(X.Tipolan, '')) >= 6 AND ") + transferencia.text(QStringLiteral("t"));
    // The conditions share one statement, so each gets its own parameter prefix; otherwise their
    // names could collide in the map. The prefix given to params() must equal the one given to
    // text() or andClause().
    db::Params params = pagadora.params(QStringLiteral("bp"));
    params.insert(recebedora.params(QStringLiteral("bc")));
    params.insert(onde.params(QStringLiteral("w")));
    params.insert(transferencia.params(QStringLiteral("t")));
    // The account tests sit in the ON clauses, not in the WHERE: a payment whose paying account
    // doesn't qualify must survive with BP.Codigo NULL, since its receiving account may still
    // count in R2. A transfer is paid out whatever its Tipo, hence its exclusion from R1. The
    // texts go in through a single arg() call, which doesn't search inserted text for further
    // markers.
    const QString sql =
        QStringLiteral("SELECT SUM(CASE WHEN BP.Codigo IS NOT NULL AND X.Tipo = 'R' AND NOT (%1) THEN X.Valor END) AS R1, "
                       "SUM(CASE WHEN BP.Codigo IS NOT NULL AND (X.Tipo = 'P' OR (%1)) THEN X.Valor END) AS P1, "
                       "SUM(CASE WHEN BC.Codigo IS NOT NULL AND (%1) THEN X.Valor END) AS R2 "
                       "FROM Rirod_ContPrBx X LEFT JOIN Rirod_Banco BP ON BP.Codigo = X.Portador%2 "
                       "LEFT JOIN Rirod_Banco BC ON BC.Codigo = X.Cliente%3 WHERE 1 = 1%4")
            .arg(transf, pagadora.isEmpty() ? QString() : QStringLiteral(" AND ") + pagadora.text(QStringLiteral("bp")),
                 recebedora.isEmpty() ? QString() : QStringLiteral(" AND ") + recebedora.text(QStringLiteral("bc")),
                 onde.andClause(QStringLiteral("w")));
    db::Query q = db.select(sql, params);
    if (!q.next()) return {};
    return {q.money(QStringLiteral("R1")) + q.money(QStringLiteral("R2")), q.money(QStringLiteral("P1"))};
}

std::vector<DetalheCprFluxo> LeDetalheFluxo(db::Database& db, const ConsultaDetalheFluxo& c)
{
    // Repeats the open, unit and sector tests of the day sums for one day and one side. The filter
    // on the user's launch types is extra, so the records listed may add up to less than the day's
    // amount.
    const SqlCondition w = SqlCondition(QStringLiteral("CPR.Status < 4")) && SqlCondition::equals(QStringLiteral("CPR.Tipo"), c.lado) &&
                           SqlCondition::halfOpen(QStringLiteral("CPR.Dt_Progr"), c.data.startOfDay(), c.data.addDays(1).startOfDay()) &&
                           condicaoUnidadeFluxo(QStringLiteral("CPR.Unidade"), c.unidade) &&
                           condicaoSetorFluxo(QStringLiteral("CPR.Centro"), c.centro) &&
                           condicaoBloqueioTipoLan(QStringLiteral("CPR.Tipolan"), c.usuario);
    db::Query q = db.select(QStringLiteral("SELECT CPR.Cpr_ident, CPR.Tipodoc, CPR.Numdoc, CPR.Cliente, CPR.Tipo, CPR.Valor, "
                                           "CPR.Dt_aceite, CPR.Dt_Vencim, CPR.Dt_Progr, CPR.Valor_pg, CPR.Tipolan, CPR.Desconto, "
                                           "CPR.Status, CPR.Moeda FROM Rirod_ContaPR CPR WHERE 1 = 1") +
                                w.andClause() + QStringLiteral(" ORDER BY CPR.Cpr_ident"),
                            w.params());
    std::vector<DetalheCprFluxo> r;
    while (q.next()) {
        DetalheCprFluxo d;
        d.Cpr_Ident = q.toInt(QStringLiteral("Cpr_ident"));
        d.Tipodoc = q.text(QStringLiteral("Tipodoc"));
        d.Numdoc = q.text(QStringLiteral("Numdoc"));
        d.Cliente = q.text(QStringLiteral("Cliente"));
        d.Tipo = q.text(QStringLiteral("Tipo"));
        d.Valor = q.money(QStringLiteral("Valor"));
        d.Dt_aceite = q.date(QStringLiteral("Dt_aceite"));
        d.Dt_Vencim = q.date(QStringLiteral("Dt_Vencim"));
        d.Dt_Progr = q.date(QStringLiteral("Dt_Progr"));
        d.Valor_pg = q.money(QStringLiteral("Valor_pg"));
        d.TipolanO = q.text(QStringLiteral("Tipolan"));
        d.Desconto = q.money(QStringLiteral("Desconto"));
        d.Status = q.toInt(QStringLiteral("Status"));
        d.moeda = q.text(QStringLiteral("Moeda"));
        r.push_back(d);
    }
    return r;
}

} // namespace lavrix::finance_reports

namespace lavrix::finance_reports {

ObsHistoricoCpr LeObsHistoricoCpr(db::Database& db, int cprIdent)
{
    db::Query q = db.select(QStringLiteral("SELECT Obs, Historico FROM Rirod_ContaPR WHERE Cpr_ident = :id"), {{"id", cprIdent}});
    // An unknown record gives two empty texts, which a caller can't tell from a record with both
    // left blank.
    if (!q.next()) return {};
    return {q.text(QStringLiteral("Obs")), q.text(QStringLiteral("Historico"))};
}

QString DescricaoTipoLanFluxo(db::Database& db, const QString& codigo)
{
    // No code means no description, so the query is spared.
    if (codigo.isEmpty()) return {};
    return db.scalar(QStringLiteral("SELECT Descricao FROM Rirod_Tipolan WHERE Codigo = :c"), {{"c", codigo}}).toString();
}

QString DescricaoSetorFluxo(db::Database& db, const QString& codigo)
{
    // The code is compared as given, without the trim that condicaoSetorFluxo applies.
    if (codigo.isEmpty()) return {};
    return db.scalar(QStringLiteral("SELECT Descricao FROM Rirod_Setor WHERE Codigo = :c"), {{"c", codigo}}).toString();
}

} // namespace lavrix::finance_reports

#include "platform/dataset/recordset.h"

namespace lavrix::finance_reports {

void AbreDiasFluxo(db::RecordSet& rs, db::Database& db, const QString& unidade)
{
    // The same record set is reopened when the unit changes, so it is closed before its statement
    // and parameters are replaced.
    rs.close();
    // The calculated fields are added on the first opening only. SaldoDia stands for all four in
    // this test, so they have to be added together.
    if (!rs.findField(QStringLiteral("SaldoDia"))) {
        // Copies just the columns set below. If a DiaFluxo method used by these fields came to
        // read Saldo, Unidade or Moeda, it would see a default value until that column is copied
        // here too. The calculators capture this lambda by value because they run after this
        // function has returned.
        const auto dia = [](const db::RecordView& r) {
            DiaFluxo d;
            d.Data = r.value(QStringLiteral("Data")).toDate();
            d.Pagar = Currency::fromVariant(r.value(QStringLiteral("Pagar")));
            d.Receber = Currency::fromVariant(r.value(QStringLiteral("Receber")));
            d.OBS = r.value(QStringLiteral("OBS")).toString();
            d.ModPag = Currency::fromVariant(r.value(QStringLiteral("ModPag")));
            d.ModRec = Currency::fromVariant(r.value(QStringLiteral("ModRec")));
            return d;
        };
        rs.addCalculatedField(QStringLiteral("SaldoDia"), db::ColumnType::Numeric,
                              [dia](const db::RecordView& r) { return QVariant::fromValue(dia(r).SaldoDia()); })
            .setDisplayFormat(QStringLiteral("#,##0.00"));
        rs.addCalculatedField(QStringLiteral("DataMes"), db::ColumnType::Text,
                              [dia](const db::RecordView& r) { return QVariant(dia(r).DataMes()); });
        rs.addCalculatedField(QStringLiteral("OBS1"), db::ColumnType::Text,
                              [dia](const db::RecordView& r) { return QVariant(dia(r).OBS1()); });
        rs.addCalculatedField(QStringLiteral("ins"), db::ColumnType::Text,
                              [dia](const db::RecordView& r) { return QVariant(dia(r).ins()); });
    }
    const SqlCondition c = condicaoUnidadeFluxo(QStringLiteral("Unidade"), unidade);
    rs.setDatabase(db);
    rs.setSql(QStringLiteral("SELECT %1 FROM Rirod_Fluxo WHERE 1 = 1").arg(QLatin1String(kColunasFluxo)) + c.andClause() +
              QStringLiteral(" ORDER BY Data, Id"));
    // Parameters of an earlier opening must go: with an empty unit the new statement has no
    // placeholder for them.
    rs.clearParams();
    const db::Params p = c.params();
    for (auto it = p.cbegin(); it != p.cend(); ++it) rs.setParam(it.key(), it.value());
    // Id must stay in the select list, since edits in the grid find their row through it.
    rs.setUpdateTable(QStringLiteral("Rirod_Fluxo"), {QStringLiteral("Id")});
    rs.open();
    rs.fieldByName(QStringLiteral("Id")).setAutoIncrement().setVisible(false);
    rs.fieldByName(QStringLiteral("Data")).setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    for (const char* n : {"Pagar", "Receber", "Saldo", "ModPag", "ModRec"})
        rs.fieldByName(QString::fromLatin1(n)).setDisplayFormat(QStringLiteral("#,##0.00"));
}

DiaFluxo DiaFluxoAtual(const db::RecordSet& rs)
{
    DiaFluxo d;
    // With no current row the result is a default DiaFluxo, whose date is invalid; callers can
    // test for that.
    if (!rs.isActive() || rs.isEmpty()) return d;
    d.Id = rs.value(QStringLiteral("Id")).toLongLong();
    d.Data = rs.value(QStringLiteral("Data")).toDate();
    // A value that gives no valid date directly is tried as a date with time, of which only the
    // day is kept.
    if (!d.Data.isValid()) d.Data = rs.value(QStringLiteral("Data")).toDateTime().date();
    d.Pagar = Currency::fromVariant(rs.value(QStringLiteral("Pagar")));
    d.Receber = Currency::fromVariant(rs.value(QStringLiteral("Receber")));
    d.Saldo = Currency::fromVariant(rs.value(QStringLiteral("Saldo")));
    d.OBS = rs.value(QStringLiteral("OBS")).toString();
    d.ModPag = Currency::fromVariant(rs.value(QStringLiteral("ModPag")));
    d.ModRec = Currency::fromVariant(rs.value(QStringLiteral("ModRec")));
    d.Unidade = rs.value(QStringLiteral("Unidade")).toString();
    d.Moeda = rs.value(QStringLiteral("Moeda")).toString();
    return d;
}

} // namespace lavrix::finance_reports
