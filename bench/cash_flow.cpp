// The daily cash flow on a firm's ledger: 1 000 000 open payables and
// receivables programmed over four years in 500 launch types and 2 000 000
// payments on 20 of the firm's accounts. A month's "&Transferir dados" with
// the overdue items and the bank balance (goal 2 s), the records behind one
// day (goal 200 ms), the month's breakdown by launch type (goal 2 s) and
// the release tab's re-read of the month's 10 000 payables with the
// accounts' balances (goal 500 ms), on each engine (SQLite always,
// PostgreSQL when the test server is given).
#include "finance_reports/data/dadosliberacao.h"
#include "finance_reports/rules/detalhefluxo.h"
#include "finance_reports/rules/fluxocaixa.h"
#include "finance_reports/rules/fluxodet.h"
#include "platform/db/database.h"
#include "benchsupport.h"
#include "support/dbtest.h"

#include <benchmark/benchmark.h>

using namespace lavrix;
using namespace lavrix::finance_reports;

namespace {

// Both sizes go through bench::tamanho, so the code below must work with whatever count comes back
// and not only with the full million. kAbertos also bounds the Ident_Cpr values of the payments,
// and both counts are printed in the report.
const int kAbertos = bench::tamanho(1000000);
const int kPagamentos = bench::tamanho(2000000);
// The four goals are in seconds, the unit in which ColetorFluxo compares them; they become
// milliseconds only when printed.
constexpr double kMetaTransferencia = 2.0;
constexpr double kMetaDetalhe = 0.200;
constexpr double kMetaDescritivo = 2.0;
constexpr double kMetaLiberacao = 0.500;
// The month's payables beyond the series' own, so the month holds about 10 000.
const int kPagarDoMes = bench::tamanho(3000);

// Fills the ledger from one counter i, so a given size gives the same rows on each engine and on
// each run. The inserts share one transaction. The benchmarks' dates and the floors depend on the
// day formulas used here, so change them together.
void preencheFluxo(db::Database& db, db::Engine engine)
{
    // Binds the engine, so each insert only names the day number; the result is SQL text that
    // takes the place of %1.
    const auto dia = [engine](const char* expr) { return bench::diaDaSerie(engine, expr); };
    db::Transaction t(db);
    // Codes BC1 to BC20 match the 'BC' || (1 + i % 20) that the payments and the extra payables
    // write as Portador.
    bench::insereSerie(db, 20, "INSERT INTO rirod_banco (Codigo, Descricao, daempresa) SELECT 'BC' || i, 'Conta ' || i, 0 FROM n");
    // One record in three is a payable. The leaf number i % 450 also fixes the group, as 450 is a
    // multiple of 50: i = 507 gives G7.57. The value is at least 100 and at most 50 is paid, so
    // each record stays open: i = 5 is worth 105, has 50 paid and 55 left. The SQL modulo needs
    // its space after the percent sign, since QString::arg would take a percent sign followed by a
    // digit for a marker.
    bench::insereSerie(db, 1, kAbertos,
                       QStringLiteral("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Tipolan, Centro, Valor, "
                                      "Valor_pg, Status, Moeda, Dt_Progr, Desconto) SELECT 'FAT', '' || i, 'C' || (1 + i % 2000), "
                                      "CASE WHEN i % 3 = 0 THEN 'P' ELSE 'R' END, 'G' || (i % 50) || '.' || (i % 450), 'S1', 100 + i % 900, "
                                      "CASE WHEN i % 5 = 0 THEN 50 ELSE 0 END, i % 4, 'R$', %1, 0 FROM n")
                           .arg(dia("i % 1460")));
    // 50 groups and 450 leaves; each record's type is a leaf of its group.
    db.exec(QStringLiteral("DELETE FROM Rirod_Tipolan"));
    // A group's code ends in a dot and is the prefix of its leaves' codes: 'G7.' for 'G7.57'. The
    // table is emptied first, so only these codes are in it.
    bench::insereSerie(db, 50, "INSERT INTO Rirod_Tipolan (Codigo, Descricao) SELECT 'G' || (i % 50) || '.', 'Grupo ' || i FROM n");
    // Uses the same formula as the records' Tipolan; if one changes without the other, the records
    // no longer find their type.
    bench::insereSerie(db, 450,
                       "INSERT INTO Rirod_Tipolan (Codigo, Descricao) SELECT 'G' || (i % 50) || '.' || (i % 450), 'Tipo ' || i FROM n");
    // Day 790 of the series is 1 March 2025 (365 + 366 + 59), so i % 31 spreads these over the
    // whole month being measured. The main series gives about 685 records a day, some 21 200 in
    // the month and a third of them payables, about 7 100; these 3 000 bring it to about 10 000.
    // The 'NF' type and 'M' numbers keep them apart from the 'FAT' documents.
    bench::insereSerie(db, 1, kPagarDoMes,
                       QStringLiteral("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Tipolan, Centro, Valor, Valor_pg, "
                                      "Status, Moeda, Dt_Progr, Desconto, Portador) SELECT 'NF', 'M' || i, 'C' || (1 + i % 2000), 'P', "
                                      "'G' || (i % 50) || '.' || (i % 450), 'S1', 100 + i % 900, 0, i % 4, 'R$', %1, 0, "
                                      "'BC' || (1 + i % 20) FROM n")
                           .arg(dia("790 + i % 31")));
    // Ident_Cpr runs from 1 to kAbertos, so at full size each number gets two payments: i = 7 and
    // i = 1 000 007 both give 8. qMax keeps the modulo from dividing by zero. One payment in 97 is
    // a 'TRANSF', about 20 600 of the two million.
    bench::insereSerie(db, 1, kPagamentos,
                       QStringLiteral("INSERT INTO Rirod_ContPrBx (Tipodoc, Numdoc, Cliente, Tipo, TipodocOr, NumDocOr, "
                                      "Tipolan, Valor, Centro, Dt_baixa, Portador, Ident_Cpr, moeda) SELECT 'FAT', '' || i, "
                                      "'C' || (1 + i % 2000), CASE WHEN i % 3 = 0 THEN 'P' ELSE 'R' END, 'FAT', '' || i, "
                                      "CASE WHEN i % 97 = 0 THEN 'TRANSF' ELSE 'HON' END, 100 + i % 900, 'S1', %1, "
                                      "'BC' || (1 + i % 20), 1 + i % %2, 'R$' FROM n")
                           .arg(dia("i % 1460"))
                           .arg(qMax(1, kAbertos)));
    t.commit();
    // Refreshes the planner's statistics after the bulk load, so that queries are not planned on
    // what was known of the tables before it.
    db.exec(QStringLiteral("ANALYZE"));
}

// The benchmarks and their floors all get their database here, so they read the same rows. The
// benchmarks call it before their timed loop, which keeps the fill out of the measured time.
db::Database& baseFluxo(db::Engine engine)
{
    return bench::basePorMotor(engine, [engine](db::Database& db) { preencheFluxo(db, engine); });
}

// The series' days start at 2023-01-01 (bench::diaDaSerie); a month in its third year.
ParametrosFluxo mesDoFluxo()
{
    // The end is the month's last day, while the floors cover the same month with an upper bound
    // of 1 April, excluded. Overdue items and bank balance are both switched on, as the goal is
    // for the full transfer.
    ParametrosFluxo p;
    p.inicio = QDate(2025, 3, 1);
    p.fim = QDate(2025, 3, 31);
    p.atraso = ContasEmAtraso::Usar;
    p.saldoBancario = true;
    return p;
}

void BM_TransferenciaDoMes(benchmark::State& state, db::Engine engine)
{
    db::Database& banco = baseFluxo(engine);
    AmbienteFluxo amb;
    // A fixed day in the middle of the month keeps the run independent of the clock and leaves
    // days of the month on both sides of it.
    amb.hoje = QDate(2025, 3, 15);
    for (auto _ : state) TransfereFluxo(banco, mesDoFluxo(), amb);
}

// The series puts about 685 records on 12 March 2025, two in three of them receivables, so some
// 457 match this side and day. The extra payables of the month are all 'P' and add nothing here.
void BM_DetalheDoDia(benchmark::State& state, db::Engine engine)
{
    db::Database& banco = baseFluxo(engine);
    ConsultaDetalheFluxo c;
    c.lado = QStringLiteral("R");
    c.data = QDate(2025, 3, 12);
    c.usuario = QStringLiteral("U1");
    for (auto _ : state) benchmark::DoNotOptimize(DetalheFluxo(banco, c).size());
}

void BM_DescritivoDoMes(benchmark::State& state, db::Engine engine)
{
    db::Database& banco = baseFluxo(engine);
    ParametrosFluxoDet p;
    p.filtro = {QDate(2025, 3, 1), QDate(2025, 3, 31), QString(), QString()};
    p.hoje = QDate(2025, 3, 15);
    for (auto _ : state) AtualFluxDet(banco, p);
}

// The records and the balances are read in the same iteration because the goal covers the two
// together. The balances take their range from c, so both reads stay on the same month.
void BM_ReleituraLiberacao(benchmark::State& state, db::Engine engine)
{
    db::Database& banco = baseFluxo(engine);
    const ConsultaLiberacao c{QDate(2025, 3, 1), QDate(2025, 3, 31), 2, QString(), QStringLiteral("U1")};
    std::size_t lidas = 0;
    for (auto _ : state) {
        lidas = LeCprLiberacao(banco, c).size();
        benchmark::DoNotOptimize(LeSaldosLiberacao(banco, QDate(2025, 3, 15), c.inicio, c.fim, QString()).size());
    }
    // Reports the count of the last iteration, which shows whether the month really held the
    // volume the goal assumes.
    state.counters["contas"] = double(lidas);
}

// Each run against its own goal.
class ColetorFluxo : public bench::ColetorTempos {
public:
    // Prints the verdicts after the library's own closing step, from the name and seconds of each
    // entry in the base class's tempos.
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const auto& [nome, segundos] : tempos) {
            // rfind(prefix, 0) == 0 tests how the name starts, as the engine's name follows the
            // slash. A name that matches none of the three prefixes is held to the day detail's
            // 200 ms, so a new benchmark with another goal needs its own branch.
            const double meta = nome.rfind("BM_Transferencia", 0) == 0 ? kMetaTransferencia
                                : nome.rfind("BM_Descritivo", 0) == 0  ? kMetaDescritivo
                                : nome.rfind("BM_Releitura", 0) == 0   ? kMetaLiberacao
                                                                        : kMetaDetalhe;
            // The goal must be beaten, not just met: a transfer of 1.5 s prints 1500.0 ms against
            // 2000 ms and "ok", one of exactly 2 s prints "ACIMA".
            std::printf("%s com %d contas e %d baixas: %.1f ms (meta %.0f ms: %s)\n", nome.c_str(), kAbertos, kPagamentos,
                        segundos * 1000, meta * 1000, segundos < meta ? "ok" : "ACIMA");
        }
    }
};

} // namespace

int main(int argc, char** argv)
{
    ColetorFluxo reporter;
    return bench::executa(argc, argv, reporter, [] {
        for (const auto& [engine, name] : bench::motoresMedidos()) {
            // The engine is passed on to the function as its extra argument. The fixed iteration
            // count replaces the library's own choice, which would repeat a slow run for as long
            // as its minimum time asks.
            benchmark::RegisterBenchmark((std::string("BM_TransferenciaDoMes/") + name).c_str(), BM_TransferenciaDoMes, engine)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(3);
            benchmark::RegisterBenchmark((std::string("BM_DetalheDoDia/") + name).c_str(), BM_DetalheDoDia, engine)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(10);
            benchmark::RegisterBenchmark((std::string("BM_DescritivoDoMes/") + name).c_str(), BM_DescritivoDoMes, engine)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(3);
            benchmark::RegisterBenchmark((std::string("BM_ReleituraLiberacao/") + name).c_str(), BM_ReleituraLiberacao, engine)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(5);
            // The floors: what each run reads, by plain bound statements over the same rows.
            const auto banco = [engine]() -> db::Database& { return baseFluxo(engine); };
            // The range is half-open, from midnight on 1 March to midnight on 1 April, so a time
            // of day on the 31st still falls inside it.
            const db::Params mes{{QStringLiteral("ini"), QDate(2025, 3, 1).startOfDay()}, {QStringLiteral("fim"), QDate(2025, 4, 1).startOfDay()}};
            const db::Params ateHoje{{QStringLiteral("hoje"), QDate(2025, 3, 15).startOfDay()}};
            // Balance per account before today: receipts add and payments subtract, so 300
            // received and 120 paid give 180. Both the transfer's and the release's floors use it.
            const bench::InstrucaoPiso saldos{QStringLiteral("SELECT Portador, SUM(CASE WHEN Tipo = 'R' THEN Valor ELSE -Valor END) "
                                                             "FROM Rirod_ContPrBx WHERE Dt_baixa < :hoje GROUP BY Portador"),
                                              ateHoje};
            // Three parts stand for the transfer's reads: the month's open amounts by side and
            // day, what was overdue before today, and the balances.
            bench::registraPisoSql(std::string("BM_TransferenciaDoMes/") + name, 3, banco,
                                   {{QStringLiteral("SELECT Tipo, Dt_Progr, SUM(Valor - Valor_pg) FROM Rirod_ContaPR WHERE Dt_Progr >= :ini "
                                                    "AND Dt_Progr < :fim GROUP BY Tipo, Dt_Progr"),
                                     mes},
                                    {QStringLiteral("SELECT Tipo, SUM(Valor - Valor_pg) FROM Rirod_ContaPR WHERE Dt_Progr < :hoje "
                                                    "AND Valor > Valor_pg GROUP BY Tipo"),
                                     ateHoje},
                                    saldos});
            // Must keep the side and day of BM_DetalheDoDia, or the floor and the run would read
            // different records.
            bench::registraPisoSql(std::string("BM_DetalheDoDia/") + name, 10, banco,
                                   {{QStringLiteral("SELECT Cpr_ident, Tipodoc, Numdoc, Cliente, Tipolan, Valor, Valor_pg, Status, Dt_Progr "
                                                    "FROM Rirod_ContaPR WHERE Tipo = 'R' AND Dt_Progr >= :ini AND Dt_Progr < :fim"),
                                     {{QStringLiteral("ini"), QDate(2025, 3, 12).startOfDay()},
                                      {QStringLiteral("fim"), QDate(2025, 3, 13).startOfDay()}}}});
            // The LEFT JOIN keeps records whose launch type has no row in the types table. Records
            // are taken by programmed date, payments by payment date.
            bench::registraPisoSql(std::string("BM_DescritivoDoMes/") + name, 3, banco,
                                   {{QStringLiteral("SELECT r.Tipolan, t.Descricao, r.Tipo, SUM(r.Valor), SUM(r.Valor_pg) FROM Rirod_ContaPR r "
                                                    "LEFT JOIN Rirod_Tipolan t ON t.Codigo = r.Tipolan WHERE r.Dt_Progr >= :ini "
                                                    "AND r.Dt_Progr < :fim GROUP BY r.Tipolan, t.Descricao, r.Tipo"),
                                     mes},
                                    {QStringLiteral("SELECT Tipolan, Tipo, SUM(Valor) FROM Rirod_ContPrBx WHERE Dt_baixa >= :ini "
                                                    "AND Dt_baixa < :fim GROUP BY Tipolan, Tipo"),
                                     mes}});
            bench::registraPisoSql(std::string("BM_ReleituraLiberacao/") + name, 5, banco,
                                   {{QStringLiteral("SELECT Cpr_ident, Tipodoc, Numdoc, Cliente, Tipolan, Valor, Valor_pg, Status, Dt_Progr, "
                                                    "Portador FROM Rirod_ContaPR WHERE Tipo = 'P' AND Dt_Progr >= :ini AND Dt_Progr < :fim"),
                                     mes},
                                    saldos});
        }
    });
}
