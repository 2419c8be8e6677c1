/*
 * Writes records, payments and the apportionment lines that split them by sector, and updates
 * records under an optimistic check. Column names coming from a caller are checked before they
 * enter the SQL text, while values are bound. An insert hands back what the next step needs; the
 * split then comes from the sector's formula or, for a payment of a record, from the record's own
 * lines, so those must exist before the payment goes in. The batch versions do this work with a
 * few wide statements, and LeRateiosParaBaixas can leave a run's lines ready for the payments that
 * follow.
 */
#include "payables/data/gravacaocpr.h"

#include "core/routines/leiturasdaexecucao.h"
#include "payables/rules/historicocpr.h"
#include "registries/rules/setor_regras.h"
#include "platform/db/dberror.h"
#include "platform/db/query.h"
#include "platform/db/sqlcondition.h"
#include "platform/money/currency.h"
#include "platform/money/exactamount.h"
#include "platform/text/texthelpers.h"

#include <QHash>
#include <QSet>
#include <functional>
#include <optional>
#include <stdexcept>

namespace lavrix::payables {

using ::lavrix::text::s;

namespace gravacaocpr {

// The table's column names, lower-cased (read once per connection).
QSet<QString> colunasDe(db::Database& db, const QString& tabela)
{
    QSet<QString> nomes;
    for (const QString& nome : db.columnNames(tabela)) nomes.insert(nome.toLower());
    return nomes;
}

// Names are concatenated into the SQL, where they cannot be bound, so the inserts and AtualizaCPR
// pass them through here first. The comparison ignores case: VALOR matches valor. The first
// unknown name throws, before the insert or update runs.
void confereColunas(const QSet<QString>& existentes, const db::Params& colunas, const QString& tabela)
{
    for (auto it = colunas.cbegin(); it != colunas.cend(); ++it)
        if (!existentes.contains(it.key().toLower()))
            throw db::DbError(db::ErrorKind::UndefinedObject, {},
                              s("A coluna %1 não existe em %2.").arg(it.key(), tabela));
}

// Inserts the row and hands the insert's one row (the `retorno` expressions
// of the new row) to `le`; the statement is done when this returns.
void insereRetornando(db::Database& db, const QString& tabela, const db::Params& colunas, const QString& retorno,
                      const std::function<void(const db::Query&)>& le)
{
    confereColunas(colunasDe(db, tabela), colunas, tabela);
    QStringList nomes, marcadores;
    db::Params valores;
    int i = 0;
    // One index numbers column and placeholder together, so the third column pairs with :v2
    // whatever its name is.
    for (auto it = colunas.cbegin(); it != colunas.cend(); ++it, ++i) {
        nomes << it.key();
        marcadores << s(":v%1").arg(i);
        valores.insert(s("v%1").arg(i), it.value());
    }
    // RETURNING makes the insert give a row, so it runs through select and the new row's columns
    // come back without a second read.
    db::Query q = db.select(s("INSERT INTO %1 (%2) VALUES (%3) RETURNING %4")
                                .arg(tabela, nomes.join(s(", ")), marcadores.join(s(", ")), retorno),
                            valores);
    q.next();
    le(q);
}

int insere(db::Database& db, const QString& tabela, const QString& chave, const db::Params& colunas)
{
    int k = 0;
    insereRetornando(db, tabela, colunas, chave, [&k](const db::Query& q) { k = q.value(0).toInt(); });
    return k;
}

// valor already holds the line's share, not a percentage. The QVariant fields carry a NULL from
// the source line to the copy unchanged.
struct LinhaRateio {
    QString setor;
    Currency valor;
    QVariant unidade, tipoLan, tipoCusteio, codCusteio;
};

// The lines of the active default formula of a sector over a value.
QList<LinhaRateio> linhasFormulaPadrao(db::Database& db, const QString& setor, Currency valor)
{
    QList<LinhaRateio> linhas;
    db::Query f = db.select(s("SELECT R.Ident_Rate, R.Status_Rate FROM Rirod_Setor S "
                              "JOIN Rirod_Rateio R ON R.Ident_Rate = S.Ident_Rate WHERE S.Codigo = :setor"),
                            {{s("setor"), setor}});
    // A sector that is unknown or has no formula gives no row in the join. Both cases, and an
    // inactive formula, answer an empty list, which the callers take as no apportionment.
    if (!f.next() || !registries::RateioAtivo(f.value(s("Status_Rate")))) return linhas;
    db::Query q = db.select(s("SELECT Setor, Percentual, Unidade, TipoLan, TipoCusteio, CodCusteio "
                              "FROM Rirod_Rateio_Det WHERE Ident_Rate = :f ORDER BY Ident_RateioDet"),
                            {{s("f"), f.value(s("Ident_Rate"))}});
    // Each line is rounded on its own to four decimals: 33.33 percent of 250.10 is 83.35833 and
    // becomes 83.3583.
    while (q.next())
        linhas << LinhaRateio{q.text(s("Setor")), mulDiv(valor, q.money(s("Percentual")), Currency(100), Rounding::HalfAwayFromZero),
                              q.value(s("Unidade")), q.value(s("TipoLan")), q.value(s("TipoCusteio")),
                              q.value(s("CodCusteio"))};
    return linhas;
}

// The lines in one insert.
void gravaLinhas(db::Database& db, const QString& tabela, int origem, const QList<LinhaRateio>& linhas)
{
    // An empty list would leave VALUES without a tuple, which is invalid SQL.
    if (linhas.isEmpty()) return;
    QStringList tuplas;
    db::Params valores{{s("origem"), origem}};
    for (int i = 0; i < linhas.size(); ++i) {
        const LinhaRateio& l = linhas[i];
        tuplas << s("(:setor%1, :valor%1, :origem, :unidade%1, :tipolan%1, :tipocusteio%1, :codcusteio%1)").arg(i);
        valores.insert(s("setor%1").arg(i), l.setor);
        valores.insert(s("valor%1").arg(i), l.valor.toVariant());
        valores.insert(s("unidade%1").arg(i), l.unidade);
        valores.insert(s("tipolan%1").arg(i), l.tipoLan);
        valores.insert(s("tipocusteio%1").arg(i), l.tipoCusteio);
        valores.insert(s("codcusteio%1").arg(i), l.codCusteio);
    }
    db.exec(s("INSERT INTO %1 (Setor, Valor_R, Rateio_Or, Unidade, TipoLan, TipoCusteio, CodCusteio) VALUES ")
                    .arg(tabela)
                + tuplas.join(s(", ")),
            valores);
}

bool temLinhas(db::Database& db, const QString& tabela, int origem)
{
    return db.scalar(s("SELECT COUNT(*) FROM %1 WHERE Rateio_Or = :o").arg(tabela), {{s("o"), origem}}).toInt() > 0;
}

// An equality that also holds between two NULLs. With a plain = a column read as NULL would never
// match itself, and an untouched record would be reported as changed.
QString mesmoValor(db::Engine engine)
{
    return engine == db::Engine::PostgreSQL ? s("IS NOT DISTINCT FROM") : s("IS");
}

} // namespace gravacaocpr

using namespace gravacaocpr;

int InsereCPR(db::Database& db, const db::Params& colunas)
{
    // The record and its lines go in under one transaction. RateiaCPRPadrao reads the row back by
    // its key, so the split works on the values as stored.
    db::Transaction t(db);
    const int chave = insere(db, s("Rirod_ContaPR"), s("Cpr_ident"), colunas);
    RateiaCPRPadrao(db, chave);
    t.commit();
    return chave;
}

namespace gravacaocpr {

// What the apportionment of a payment reads of it; the insert returns it.
const char* const kBaixaParaRateio =
    "B_Ident, Ident_Cpr, Ident_Rate, Valor, Centro, "
    "(SELECT COUNT(*) FROM Rirod_Rateio_CB_Setor L WHERE L.Rateio_Or = Rirod_ContPrBx.B_Ident) AS Linhas";

// rateada is the row's Ident_Rate and temLinhas tells whether lines already exist; together with
// cpr they select the branch in rateiaBaixaLida.
struct BaixaParaRateio {
    int bIdent = 0;
    int cpr = 0;
    int rateada = 0;
    Currency valor;
    QString centro;
    bool temLinhas = false;
};

// Reads by column name, so the query must be built from kBaixaParaRateio, as the RETURNING of the
// inserts and the SELECT of RateiaBaixaPadrao are.
BaixaParaRateio leBaixaParaRateio(const db::Query& q)
{
    return {q.toInt(s("B_Ident")), q.toInt(s("Ident_Cpr")), q.toInt(s("Ident_Rate")), q.money(s("Valor")),
            q.text(s("Centro")), q.toInt(s("Linhas")) > 0};
}

void rateiaBaixaLida(db::Database& db, const BaixaParaRateio& bx);

} // namespace gravacaocpr

int InsereBaixa(db::Database& db, const db::Params& colunas)
{
    db::Transaction t(db);
    BaixaParaRateio bx;
    // The new key comes back with the fields the split needs, as the database stored them, column
    // defaults included.
    insereRetornando(db, s("Rirod_ContPrBx"), colunas, QLatin1String(kBaixaParaRateio),
                     [&bx](const db::Query& q) { bx = leBaixaParaRateio(q); });
    rateiaBaixaLida(db, bx);
    t.commit();
    return bx.bIdent;
}

void RateiaCPRPadrao(db::Database& db, int cprIdent)
{
    db::Query q = db.select(s("SELECT Ident_Rate, Valor, Centro FROM Rirod_ContaPR WHERE Cpr_ident = :k"),
                            {{s("k"), cprIdent}});
    // An Ident_Rate other than 0 marks a record already handled, so a second call after a
    // successful one ends here.
    if (!q.next() || q.toInt(s("Ident_Rate")) != 0) return;
    // Lines that exist while Ident_Rate is still 0 are left alone, and the mark stays 0.
    if (temLinhas(db, s("Rirod_Rateio_CPR_Setor"), cprIdent)) return;
    const QList<LinhaRateio> linhas = linhasFormulaPadrao(db, q.text(s("Centro")), q.money(s("Valor")));
    if (linhas.isEmpty()) return;
    gravaLinhas(db, s("Rirod_Rateio_CPR_Setor"), cprIdent, linhas);
    // Reached only after lines were written. A sector without an active formula leaves Ident_Rate
    // at 0, so a later call tries again.
    db.exec(s("UPDATE Rirod_ContaPR SET Ident_Rate = 1 WHERE Cpr_ident = :k"), {{s("k"), cprIdent}});
}

void RateiaBaixaPadrao(db::Database& db, int bIdent)
{
    // The row is copied out and the query ends with its block, so this read is not left open while
    // rateiaBaixaLida inserts. A key that matches no payment does nothing.
    std::optional<BaixaParaRateio> bx;
    {
        db::Query q = db.select(s("SELECT %1 FROM Rirod_ContPrBx WHERE B_Ident = :k").arg(QLatin1String(kBaixaParaRateio)),
                                {{s("k"), bIdent}});
        if (q.next()) bx = leBaixaParaRateio(q);
    }
    if (bx) rateiaBaixaLida(db, *bx);
}

namespace gravacaocpr {

// A record's line as a payment copies it, with the record's value.
struct LinhaRateioDaCPR {
    LinhaRateio linha; // valor: the record's Valor_R
    Currency valorCPR;
};
// The name under which LeRateiosParaBaixas stores the lines and linhasRateioDaCPR takes them; both
// sides must agree on the name, the key text and the list type.
const char* const kRateioParaBaixa = "RateioParaBaixa";

LinhaRateioDaCPR leLinhaRateioDaCPR(const db::Query& r)
{
    return {LinhaRateio{r.text(s("Setor")), r.money(s("Valor_R")), r.value(s("Unidade")), r.value(s("TipoLan")),
                        r.value(s("TipoCusteio")), r.value(s("CodCusteio"))},
            r.money(s("ValorCPR"))};
}

// A list left for this record by the current run is used as it is, even when empty, which means
// the record has no lines. Otherwise the lines are read here, with the record's value repeated on
// each, so that a share can be computed from one row.
QList<LinhaRateioDaCPR> linhasRateioDaCPR(db::Database& db, int cpr)
{
    if (std::optional<QList<LinhaRateioDaCPR>> lidas =
            core::tomaDaExecucao<QList<LinhaRateioDaCPR>>(db, kRateioParaBaixa, QString::number(cpr)))
        return *lidas;
    QList<LinhaRateioDaCPR> linhas;
    db::Query r = db.select(s("SELECT Setor, Valor_R, Unidade, TipoLan, TipoCusteio, CodCusteio, "
                              "(SELECT Valor FROM Rirod_ContaPR WHERE Cpr_ident = :cpr) AS ValorCPR "
                              "FROM Rirod_Rateio_CPR_Setor WHERE Rateio_Or = :k ORDER BY Ident_Rat"),
                            {{s("k"), cpr}, {s("cpr"), cpr}});
    while (r.next()) linhas << leLinhaRateioDaCPR(r);
    return linhas;
}

// Chooses between the two sources. With a record, the payment must have Ident_Rate 1 and gets the
// record's lines; without one, it must have Ident_Rate 0 and gets the sector's formula. Other
// combinations write nothing.
void rateiaBaixaLida(db::Database& db, const BaixaParaRateio& bx)
{
    const int bIdent = bx.bIdent;
    const int cpr = bx.cpr;
    const int rateada = bx.rateada;
    const Currency valorBaixa = bx.valor;
    // Keeps the lines from being doubled when RateiaBaixaPadrao is called for a payment that
    // InsereBaixa already split.
    if (bx.temLinhas) return;
    if (cpr > 0) {
        if (rateada != 1) return;
        // The record's lines with the record's value beside each.
        QList<LinhaRateio> linhas;
        for (const LinhaRateioDaCPR& l : linhasRateioDaCPR(db, cpr)) {
            LinhaRateio linha = l.linha;
            // Lines of 600 and 400 on a record of 1000 become 150 and 100 for a payment of 250. A
            // record of value 0 offers no proportion and would mean dividing by zero, so its lines
            // keep their amounts.
            if (!l.valorCPR.isZero()) linha.valor = mulDiv(linha.valor, valorBaixa, l.valorCPR, Rounding::HalfAwayFromZero);
            linhas << linha;
        }
        gravaLinhas(db, s("Rirod_Rateio_CB_Setor"), bIdent, linhas);
        return;
    }
    if (rateada != 0) return;
    const QList<LinhaRateio> linhas = linhasFormulaPadrao(db, bx.centro, valorBaixa);
    if (linhas.isEmpty()) return;
    gravaLinhas(db, s("Rirod_Rateio_CB_Setor"), bIdent, linhas);
    // The branch with a record has no such update because its payments already carry 1.
    db.exec(s("UPDATE Rirod_ContPrBx SET Ident_Rate = 1 WHERE B_Ident = :k"), {{s("k"), bIdent}});
}

} // namespace gravacaocpr

void LeRateiosParaBaixas(db::Database& db, const QList<int>& cprIdents)
{
    // Without a run on this connection there is nowhere to keep the lines, so the query is skipped
    // and each payment reads its own.
    if (cprIdents.isEmpty() || !core::detail::leiturasDaConexao(db)) return;
    QVariantList valores;
    for (int k : cprIdents) valores << k;
    const db::SqlCondition c = db::SqlCondition::in(s("C.Cpr_ident"), valores);
    QHash<int, QList<LinhaRateioDaCPR>> porCPR;
    // Each key gets a list before the query, so a record without lines is stored as an empty list;
    // left out, it would be read again by its payment.
    for (int k : cprIdents) porCPR.insert(k, {});
    db::Query r = db.select(s("SELECT R.Rateio_Or, R.Setor, R.Valor_R, R.Unidade, R.TipoLan, R.TipoCusteio, "
                              "R.CodCusteio, C.Valor AS ValorCPR FROM Rirod_Rateio_CPR_Setor R "
                              "JOIN Rirod_ContaPR C ON C.Cpr_ident = R.Rateio_Or WHERE ") +
                                c.text() + s(" ORDER BY R.Rateio_Or, R.Ident_Rat"),
                            c.params());
    while (r.next()) porCPR[r.toInt(s("Rateio_Or"))] << leLinhaRateioDaCPR(r);
    for (auto it = porCPR.cbegin(); it != porCPR.cend(); ++it)
        core::guardaNaExecucao(db, kRateioParaBaixa, QString::number(it.key()), it.value());
}

db::Params LeCPR(db::Database& db, int cprIdent)
{
    db::Query q = db.select(s("SELECT * FROM Rirod_ContaPR WHERE Cpr_ident = :k"), {{s("k"), cprIdent}});
    if (!q.next()) return {};
    return ColunasDaLinhaCPR(q);
}

// The query must already stand on a row. The resulting map can be passed to AtualizaCPR as lidos.
db::Params ColunasDaLinhaCPR(db::Query& q)
{
    db::Params lidos;
    for (int i = 0; i < q.columnCount(); ++i) {
        // Numeric columns are read as money so that the amount compared later is exact. A NULL is
        // kept as NULL, because turning it into an amount would make the condition of AtualizaCPR
        // fail.
        const bool exato = q.columnType(i) == db::ColumnType::Numeric && !q.value(i).isNull();
        lidos.insert(q.columnName(i), exato ? q.money(i).toVariant() : q.value(i));
    }
    return lidos;
}

// The check and the write are a single UPDATE: its condition repeats the values read, and the
// count of affected rows tells whether they still held. Nothing has to stay locked between LeCPR
// and this call.
ResultadoAtualizacao AtualizaCPR(db::Database& db, int cprIdent, const db::Params& lidos,
                                 const db::Params& novos, const QString& linhaHistorico)
{
    const QSet<QString> existentes = colunasDe(db, s("Rirod_ContaPR"));
    confereColunas(existentes, lidos, s("Rirod_ContaPR"));
    confereColunas(existentes, novos, s("Rirod_ContaPR"));
    QStringList sets, condicoes;
    db::Params valores{{s("chave"), cprIdent}};
    int i = 0;
    for (auto it = novos.cbegin(); it != novos.cend(); ++it, ++i) {
        sets << s("%1 = :n%2").arg(it.key()).arg(i);
        valores.insert(s("n%1").arg(i), it.value());
    }
    if (!linhaHistorico.isEmpty()) {
        sets << acrescentaHistoricoSql();
        valores.insert(s("linhaHistorico"), linhaHistorico);
    }
    // With no new column and no history line no statement runs, and the values read are not
    // compared.
    if (sets.isEmpty()) return ResultadoAtualizacao::Gravado;
    const QString igual = mesmoValor(db.engine());
    i = 0;
    for (auto it = lidos.cbegin(); it != lidos.cend(); ++it, ++i) {
        const QString nome = it.key().toLower();
        // The key enters the condition through :chave instead. The index still advances over a
        // skipped column, so the :o numbers can have gaps.
        if (nome == s("historico") || nome == s("obs") || nome == s("cpr_ident")) continue;
        condicoes << s("%1 %2 :o%3").arg(it.key(), igual).arg(i);
        valores.insert(s("o%1").arg(i), it.value());
    }
    condicoes.prepend(s("Cpr_ident = :chave"));
    const int linhas = db.exec(s("UPDATE Rirod_ContaPR SET %1 WHERE %2")
                                   .arg(sets.join(s(", ")), condicoes.join(s(" AND "))),
                               valores);
    // A record that no longer exists matches no row either and also answers AlteradoPorOutro.
    return linhas == 0 ? ResultadoAtualizacao::AlteradoPorOutro : ResultadoAtualizacao::Gravado;
}

QList<int> InsereBaixas(db::Database& db, const QList<db::Params>& colunas)
{
    if (colunas.isEmpty()) return {};
    const QString tabela = s("Rirod_ContPrBx");
    // The first payment fixes the column list of the whole statement. A payment with other columns
    // would not fit that list, so it is refused before the transaction starts.
    const QStringList nomes = colunas.first().keys();
    const QSet<QString> existentes = colunasDe(db, tabela);
    QStringList tuplas;
    db::Params valores;
    for (int r = 0; r < colunas.size(); ++r) {
        const db::Params& c = colunas[r];
        confereColunas(existentes, c, tabela);
        if (c.keys() != nomes) throw std::invalid_argument("InsereBaixas: payments with different columns");
        QStringList marcadores;
        for (int i = 0; i < nomes.size(); ++i) {
            // Row number, then column number: the third column of the second payment is :v1_2.
            const QString nome = s("v%1_%2").arg(r).arg(i);
            marcadores << s(":") + nome;
            valores.insert(nome, c.value(nomes[i]));
        }
        tuplas << s("(") + marcadores.join(s(", ")) + s(")");
    }
    db::Transaction t(db);
    // Matched back by their records: RETURNING promises no order.
    QHash<int, BaixaParaRateio> porCPR;
    {
        db::Query q = db.select(s("INSERT INTO %1 (%2) VALUES %3 RETURNING %4")
                                    .arg(tabela, nomes.join(s(", ")), tuplas.join(s(", ")),
                                         QLatin1String(kBaixaParaRateio)),
                                valores);
        while (q.next()) {
            const BaixaParaRateio bx = leBaixaParaRateio(q);
            // Two payments of one record fall on the same key and leave the hash smaller than the
            // input, which the size test below turns into an exception before the commit.
            porCPR.insert(bx.cpr, bx);
        }
    }
    if (porCPR.size() != colunas.size()) throw std::invalid_argument("InsereBaixas: records not distinct");
    // Each payment's lines as rateiaBaixaLida writes them, up to 500 lines a
    // statement (SQLite binds at most 32 766 values in one).
    QList<int> chaves;
    QStringList linhasSql;
    db::Params linhasValores;
    int n = 0;
    // Writes the lines gathered so far and restarts the numbering, so the next statement begins
    // again at :setor0. With nothing gathered it returns, since VALUES needs a tuple.
    auto gravaLinhasDasBaixas = [&] {
        if (n == 0) return;
        db.exec(s("INSERT INTO Rirod_Rateio_CB_Setor (Setor, Valor_R, Rateio_Or, Unidade, TipoLan, TipoCusteio, "
                  "CodCusteio) VALUES ") +
                    linhasSql.join(s(", ")),
                linhasValores);
        linhasSql.clear();
        linhasValores.clear();
        n = 0;
    };
    // Walks the input and not the hash, so that the keys come out in the caller's order.
    for (const db::Params& c : colunas) {
        const BaixaParaRateio& bx = porCPR[c.value(s("Ident_Cpr")).toInt()];
        chaves << bx.bIdent;
        // The proportional copy needs a record. Payments without one belong to InsereBaixa, which
        // can use the sector's formula.
        if (bx.cpr <= 0) throw std::invalid_argument("InsereBaixas: a payment without record");
        // The same conditions as rateiaBaixaLida applies to a payment with a record. A payment
        // skipped here stays as inserted and its key is still returned.
        if (bx.temLinhas || bx.rateada != 1) continue;
        for (const LinhaRateioDaCPR& l : linhasRateioDaCPR(db, bx.cpr)) {
            LinhaRateio linha = l.linha;
            if (!l.valorCPR.isZero()) linha.valor = mulDiv(linha.valor, bx.valor, l.valorCPR, Rounding::HalfAwayFromZero);
            linhasSql << s("(:setor%1, :valor%1, :origem%1, :unidade%1, :tipolan%1, :tipocusteio%1, :codcusteio%1)").arg(n);
            linhasValores.insert(s("setor%1").arg(n), linha.setor);
            linhasValores.insert(s("valor%1").arg(n), linha.valor.toVariant());
            // The origin is numbered per line, unlike in gravaLinhas, because one statement can
            // mix lines of several payments.
            linhasValores.insert(s("origem%1").arg(n), bx.bIdent);
            linhasValores.insert(s("unidade%1").arg(n), linha.unidade);
            linhasValores.insert(s("tipolan%1").arg(n), linha.tipoLan);
            linhasValores.insert(s("tipocusteio%1").arg(n), linha.tipoCusteio);
            linhasValores.insert(s("codcusteio%1").arg(n), linha.codCusteio);
            // Each line binds seven values, so a full statement carries 3500. With 1200 lines the
            // statements hold 500, 500 and 200, the last one written after the loop.
            if (++n == 500) gravaLinhasDasBaixas();
        }
    }
    gravaLinhasDasBaixas();
    t.commit();
    return chaves;
}

namespace gravacaocpr {

// The SQL types of the columns AtualizaCPRs compares and writes (a value
// list's column is typed on PostgreSQL; on SQLite the table column's
// affinity applies, as in AtualizaCPR).
QString tipoColunaAtualizacaoCPR(const QString& coluna)
{
    // This is also the list of columns the batch update accepts: their names enter the SQL text
    // after this lookup, so a further column needs its type here first. Keys are in lower case
    // because the lookup lowers the name.
    static const QHash<QString, QString> tipos{{s("status"), s("INTEGER")},
                                               {s("baixado"), s("INTEGER")},
                                               {s("status_envio_pagfor"), s("INTEGER")},
                                               {s("valor"), s("NUMERIC")},
                                               {s("valor_pg"), s("NUMERIC")},
                                               {s("dt_baixa"), s("TIMESTAMP")}};
    const QString tipo = tipos.value(coluna.toLower());
    if (tipo.isEmpty()) throw std::invalid_argument("AtualizaCPRs: a column of no known type");
    return tipo;
}

} // namespace gravacaocpr

// The records become rows of a value list V matched to the table by key. Each row carries the key,
// the history line, the new values and the read values, and changes its record only if the read
// values still hold.
bool AtualizaCPRs(db::Database& db, const QList<AtualizacaoCPR>& atualizacoes)
{
    if (atualizacoes.isEmpty()) return true;
    const bool pg = db.engine() == db::Engine::PostgreSQL;
    // PostgreSQL would take untyped parameters in a value list as text and refuse to compare them
    // with numbers or dates, hence CAST(:n0_1 AS NUMERIC) there and plain :n0_1 otherwise.
    auto tipado = [pg](const QString& marcador, const QString& tipo) {
        return pg ? s("CAST(:%1 AS %2)").arg(marcador, tipo) : s(":") + marcador;
    };
    QStringList lidos;
    // The first record decides which read columns are compared. The skipped ones never reach
    // tipoColunaAtualizacaoCPR, which would throw on them.
    for (auto it = atualizacoes.first().lidos.cbegin(); it != atualizacoes.first().lidos.cend(); ++it) {
        const QString nome = it.key().toLower();
        if (nome == s("historico") || nome == s("obs") || nome == s("cpr_ident")) continue;
        lidos << it.key();
    }
    const QStringList novos = atualizacoes.first().novos.keys();
    QStringList tiposLidos, tiposNovos;
    for (const QString& c : lidos) tiposLidos << tipoColunaAtualizacaoCPR(c);
    for (const QString& c : novos) tiposNovos << tipoColunaAtualizacaoCPR(c);
    // These names must follow the order in which m is filled for each record: key, history line,
    // new values, read values. Two new columns and one read column give k, linha, n0, n1, o0.
    QStringList nomesV{s("k"), s("linha")};
    for (int i = 0; i < novos.size(); ++i) nomesV << s("n%1").arg(i);
    for (int i = 0; i < lidos.size(); ++i) nomesV << s("o%1").arg(i);
    QStringList tuplas;
    db::Params valores;
    for (int r = 0; r < atualizacoes.size(); ++r) {
        const AtualizacaoCPR& a = atualizacoes[r];
        if (a.novos.keys() != novos) throw std::invalid_argument("AtualizaCPRs: records with different columns");
        QStringList m{tipado(s("k%1").arg(r), s("INTEGER")), tipado(s("l%1").arg(r), s("TEXT"))};
        valores.insert(s("k%1").arg(r), a.cprIdent);
        valores.insert(s("l%1").arg(r), a.linhaHistorico);
        for (int i = 0; i < novos.size(); ++i) {
            m << tipado(s("n%1_%2").arg(r).arg(i), tiposNovos[i]);
            valores.insert(s("n%1_%2").arg(r).arg(i), a.novos.value(novos[i]));
        }
        for (int i = 0; i < lidos.size(); ++i) {
            // A column missing from this record's reads has no value to compare and would pass for
            // a conflict, so it throws instead.
            if (!a.lidos.contains(lidos[i])) throw std::invalid_argument("AtualizaCPRs: records with different reads");
            m << tipado(s("o%1_%2").arg(r).arg(i), tiposLidos[i]);
            valores.insert(s("o%1_%2").arg(r).arg(i), a.lidos.value(lidos[i]));
        }
        tuplas << s("(") + m.join(s(", ")) + s(")");
    }
    QStringList sets, condicoes{s("Rirod_ContaPR.Cpr_ident = V.k")};
    for (int i = 0; i < novos.size(); ++i) sets << s("%1 = V.n%2").arg(novos[i]).arg(i);
    // As acrescentaHistoricoSql, each record's own line (none: unchanged).
    sets << s("Historico = CASE WHEN V.linha = '' THEN Historico ELSE COALESCE(Historico, '') || V.linha END");
    const QString igual = mesmoValor(db.engine());
    for (int i = 0; i < lidos.size(); ++i) condicoes << s("Rirod_ContaPR.%1 %2 V.o%3").arg(lidos[i], igual).arg(i);
    const int linhas = db.exec(s("WITH V (%1) AS (VALUES %2) UPDATE Rirod_ContaPR SET %3 FROM V WHERE %4")
                                   .arg(nomesV.join(s(", ")), tuplas.join(s(", ")), sets.join(s(", ")),
                                        condicoes.join(s(" AND "))),
                               valores);
    // Fewer rows than records means that at least one did not match. The same record given twice
    // also answers false, since UPDATE FROM changes a row at most once.
    return linhas == atualizacoes.size();
}

// EXISTS lists a record once however many payments it has.
QList<int> CPRsComStatusIncorreto(db::Database& db, const QString& tipo)
{
    QList<int> chaves;
    db::Query q = db.select(s("SELECT C.Cpr_ident FROM Rirod_ContaPR C WHERE C.Tipo = :tipo AND C.Status = 2 "
                              "AND EXISTS (SELECT 1 FROM Rirod_ContPrBx B WHERE B.Ident_Cpr = C.Cpr_ident) "
                              "ORDER BY C.Cpr_ident"),
                            {{s("tipo"), tipo}});
    while (q.next()) chaves << q.toInt(s("Cpr_ident"));
    return chaves;
}

// The same test as CPRsComStatusIncorreto without the filter on Tipo, so a change to one condition
// belongs in both. An unknown key counts 0 and answers false.
bool CPRComStatusIncorreto(db::Database& db, int cprIdent)
{
    return db.scalar(s("SELECT COUNT(*) FROM Rirod_ContaPR C WHERE C.Cpr_ident = :k AND C.Status = 2 "
                       "AND EXISTS (SELECT 1 FROM Rirod_ContPrBx B WHERE B.Ident_Cpr = C.Cpr_ident)"),
                   {{s("k"), cprIdent}})
               .toInt() > 0;
}

} // namespace lavrix::payables
