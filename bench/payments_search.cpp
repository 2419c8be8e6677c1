// The search of the payments screen on a firm's ledger: 1 000 000 payments
// of 2 000 clients over four years on 20 accounts, each with its record.
// Built once per engine (SQLite always, PostgreSQL when the test server is
// given). Each run builds the list's and the totals' statements, opens the
// list with its names and fills the grid's first screen of rows; the time
// is printed against the 200 ms goal: one account over a month and one
// client over a year.
#include "payables/data/baixas.h"
#include "payables/rules/pesquisabaixas.h"
#include "platform/dataset/recordset.h"
#include "platform/db/database.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/grid.h"
#include "benchsupport.h"
#include "support/dbtest.h"

#include <QApplication>
#include <benchmark/benchmark.h>

using namespace lavrix;
using namespace lavrix::payables;

namespace {

// Fills a database per engine with generated payments, then times a whole search: building the
// statements, opening the list, reading the totals and pulling the first rows through the grid's
// model. A filter function describes each search, and main registers it with BM_PesquisaBaixas,
// which calls it once and reuses the filter in every run. The floors restate the same two searches
// as handwritten SQL, so the filter functions and the bound values in main have to change
// together.
const int kBaixas = bench::tamanho(1000000);
// In seconds, while the benchmarks themselves are shown in milliseconds.
constexpr double kMetaBaixas = 0.200;

void preencheBaixas(db::Database& db, db::Engine engine)
{
    const auto dia = [engine](const char* expr) { return bench::diaDaSerie(engine, expr); };
    db::Transaction t(db);
    bench::insereSerie(db, 2000, "INSERT INTO Rirod_CliFor (Codigo, Nome, Razao) SELECT 'C' || i, 'Cliente ' || i, "
                                 "'Cliente ' || i || ' SA' FROM n");
    // The codes BC1 to BC20 match 'BC' || (1 + i % 20) in the payments, and BC7 of the account
    // search is one of them.
    bench::insereSerie(db, 20, "INSERT INTO rirod_banco (Codigo, Descricao, moeda) SELECT 'BC' || i, 'Conta ' || i, "
                               "'R$' FROM n");
    bench::insereSerie(db, 1, kBaixas / 2,
                       QStringLiteral("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Tipolan, Centro, Valor, "
                                      "Valor_pg, Status, Moeda, Dt_Vencim) SELECT 'FAT', '' || i, 'C' || (1 + i % 2000), "
                                      "'R', 'HON', 'S1', 200, 200, 3, 'R$', %1 FROM n")
                           .arg(dia("i % 1460")));
    // Since 1460 is a multiple of 20, the day fixes the account: BC7 is paid where i % 20 is 6, so
    // on days 6, 26, 46 and so on. A month of 31 days holds one or two such days, each with about
    // 685 of 1 000 000 payments. A client gets every 2000th payment, 500 in all or about 125 a
    // year. Changing either divisor changes how many rows the searches find.
    bench::insereSerie(db, 1, kBaixas,
                       QStringLiteral("INSERT INTO Rirod_ContPrBx (Tipodoc, Numdoc, Cliente, Tipo, TipodocOr, NumDocOr, "
                                      "Tipolan, Valor, Centro, Dt_baixa, Dt_Compet, Portador, Ident_Cpr, moeda) SELECT "
                                      "'FAT', '' || i, 'C' || (1 + i % 2000), CASE WHEN i % 3 = 0 THEN 'P' ELSE 'R' END, "
                                      "'FAT', '' || i, 'HON', 100 + i % 900, 'S1', %1, %1, 'BC' || (1 + i % 20), "
                                      "1 + i % %2, 'R$' FROM n")
                           .arg(dia("i % 1460"))
                           .arg(qMax(1, kBaixas / 2)));
    // The rows are committed before ANALYZE, which then gathers the planner's statistics on the
    // full tables.
    t.commit();
    db.exec(QStringLiteral("ANALYZE"));
}

db::Database& baseBaixas(db::Engine engine)
{
    return bench::basePorMotor(engine, [engine](db::Database& db) { preencheBaixas(db, engine); });
}

// The search as the screen runs it, to the grid's first screen of rows and
// the totals.
int rodaPesquisaBaixas(db::Database& db, const FiltroBaixas& f)
{
    const AmbientePesquisaBaixas a{QStringLiteral("U1"), false, db.engine()};
    db::RecordSet rs(db, {});
    rs.setReadOnly(true);
    const ConsultaBaixas q = MontaPesquisaBaixas(f, a);
    rs.setSql(q.sql);
    // The values travel as parameters beside the SQL text, and they have to be in place before
    // open runs it.
    for (auto it = q.params.cbegin(); it != q.params.cend(); ++it) rs.setParam(it.key(), it.value());
    rs.open();
    // Built from the same filter and environment as the list, so the totals answer the same
    // search.
    benchmark::DoNotOptimize(LeTotaisBaixas(db, MontaTotaisBaixas(f, a)).contas);
    // Declared after rs, so it is destroyed first and the record set it is bound to outlives it.
    ui_common::Grid grade;
    ui_common::bindGrid(&grade, &rs,
                        {{QStringLiteral("Tipo"), {}, 40},
                         {QStringLiteral("Tipodoc"), {}, 60},
                         {QStringLiteral("Numdoc"), {}, 80},
                         {QStringLiteral("Dt_baixa"), {}, 80},
                         {QStringLiteral("Clifor"), {}, 200},
                         {QStringLiteral("moeda"), {}, 40},
                         {QStringLiteral("Valor"), {}, 90},
                         {QStringLiteral("Portador"), {}, 80}});
    QAbstractItemModel* m = grade.view()->model();
    // A result shorter than 40 rows is read to its end, and an empty one skips the loop. rowCount
    // is asked again on each pass, so rows the model adds while being read are taken into account.
    for (int linha = 0; linha < qMin(40, m->rowCount()); ++linha)
        for (int coluna = 0; coluna < m->columnCount(); ++coluna) benchmark::DoNotOptimize(m->data(m->index(linha, coluna)));
    return rs.recordCount();
}

FiltroBaixas contaNoMes()
{
    FiltroBaixas f;
    f.banco = QStringLiteral("BC7");
    f.usarDatas = true;
    f.dataUsada = DataPesquisaBaixa::Pagamento;
    f.inicio = QDate(2025, 3, 1);
    f.fim = QDate(2025, 3, 31);
    return f;
}

FiltroBaixas clienteNoAno()
{
    FiltroBaixas f;
    f.cliente = QStringLiteral("C1234");
    f.usarDatas = true;
    f.dataUsada = DataPesquisaBaixa::Pagamento;
    f.inicio = QDate(2025, 1, 1);
    f.fim = QDate(2025, 12, 31);
    return f;
}

void BM_PesquisaBaixas(benchmark::State& state, db::Engine engine, FiltroBaixas (*filtro)())
{
    db::Database& banco = baseBaixas(engine);
    // Called before the loop, so building the filter is not timed, while turning it into SQL is.
    const FiltroBaixas f = filtro();
    for (auto _ : state) benchmark::DoNotOptimize(rodaPesquisaBaixas(banco, f));
}

} // namespace

int main(int argc, char** argv)
{
    bench::ColetorComMeta reporter(kBaixas, "baixas", kMetaBaixas);
    return bench::executa(argc, argv, reporter, [] {
        for (const auto& [engine, name] : bench::motoresMedidos()) {
            // The floors below spell these two labels again by hand; a renamed search has to be
            // renamed there too, or its floor carries another name.
            const std::pair<const char*, FiltroBaixas (*)()> buscas[] = {{"BM_ContaNoMes", contaNoMes},
                                                                         {"BM_ClienteNoAno", clienteNoAno}};
            for (const auto& [rotulo, filtro] : buscas)
                benchmark::RegisterBenchmark((std::string(rotulo) + "/" + name).c_str(), BM_PesquisaBaixas, engine, filtro)
                    ->Unit(benchmark::kMillisecond)
                    ->Iterations(10);
            // The floors: the payments with the grid's columns and the client's name, and their total, by plain bound statements.
            const auto banco = [engine]() -> db::Database& { return baseBaixas(engine); };
            // Ends in an open AND, so a condition must be appended before it is valid SQL. The
            // LEFT JOIN keeps a payment whose client is not found.
            const QString colunas = QStringLiteral("SELECT b.Tipo, b.Tipodoc, b.Numdoc, b.Dt_baixa, c.Nome, b.moeda, b.Valor, b.Portador "
                                                   "FROM Rirod_ContPrBx b LEFT JOIN Rirod_CliFor c ON c.Codigo = b.Cliente "
                                                   "WHERE b.Dt_baixa >= :ini AND b.Dt_baixa < :fim AND ");
            // The condition goes in through %1 because GROUP BY has to follow it.
            const QString soma = QStringLiteral("SELECT b.moeda, SUM(b.Valor) FROM Rirod_ContPrBx b WHERE b.Dt_baixa >= :ini "
                                                "AND b.Dt_baixa < :fim AND %1 GROUP BY b.moeda");
            // The end is the day after the filter's last day and is compared with <, so a payment
            // at any hour of 31 March is counted.
            const db::Params conta{{QStringLiteral("ini"), QDate(2025, 3, 1).startOfDay()},
                                   {QStringLiteral("fim"), QDate(2025, 4, 1).startOfDay()},
                                   {QStringLiteral("v"), QStringLiteral("BC7")}};
            const db::Params cliente{{QStringLiteral("ini"), QDate(2025, 1, 1).startOfDay()},
                                     {QStringLiteral("fim"), QDate(2026, 1, 1).startOfDay()},
                                     {QStringLiteral("v"), QStringLiteral("C1234")}};
            bench::registraPisoSql(std::string("BM_ContaNoMes/") + name, 10, banco,
                                   {{colunas + QStringLiteral("b.Portador = :v"), conta},
                                    {soma.arg(QStringLiteral("b.Portador = :v")), conta}});
            // Both statements take the same parameters, and :v stands for the client here where it
            // was the account above. The 10 runs equal the Iterations of the search.
            bench::registraPisoSql(std::string("BM_ClienteNoAno/") + name, 10, banco,
                                   {{colunas + QStringLiteral("b.Cliente = :v"), cliente},
                                    {soma.arg(QStringLiteral("b.Cliente = :v")), cliente}});
        }
    });
}
