// The case-management workbook on a firm's portfolio: 100 000 folders of the
// installation's client (and 20 000 of others) over a year, with sectors
// and phases. Built once per engine. Each run reads the client's folders of
// the year with the report's 109 columns and writes them into a workbook
// as the window's worker does; the time is printed against the 30 s goal.
// The floor reads the same folders' columns alone.
#include "case_utilities/data/gestaoprocessodados.h"
#include "case_utilities/rules/gestaoprocesso.h"
#include "platform/db/database.h"
#include "benchsupport.h"
#include "support/dbtest.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace lavrix;
using namespace lavrix::case_utilities;

namespace {

// Fills one database per engine on first use and times reading and exporting one client's folders
// from it. The measured run and its floor both get that database through the same accessor, so
// whichever comes first pays for the fill, before its timed loop starts. main only registers the
// two; they execute after the registering lambda has returned, and the reporter then pairs them by
// name to print the ratio.
const int kPastasGestao = bench::tamanho(100000);
// Must stay a fifth of the client's count, since the fill deals every sixth folder to the other
// client: 120000 rows give 20000 and 100000, and a smoke run's 120 give 20 and 100.
const int kPastasOutras = bench::tamanho(20000);
constexpr double kMetaGestao = 30.0;

void preencheGestao(db::Database& db, db::Engine engine)
{
    const auto dia = [engine](const char* expr) { return bench::diaDaSerie(engine, expr); };
    db::Transaction t(db);
    db.exec(QStringLiteral("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao) VALUES ('KOR', 'Korvane', 'Korvane SA'), "
                           "('OUT', 'Outro', 'Outro SA')"));
    bench::insereSerie(db, 40, "INSERT INTO Rirod_Setor (Codigo, Descricao) SELECT 'S' || i, 'Setor ' || i FROM n");
    bench::insereSerie(db, 12, "INSERT INTO Rirod_FaseP (Codigo, Descricao) SELECT 'F' || i, 'Fase ' || i FROM n");
    // The remainders keep each folder on an existing sector and phase: i = 40 gives S1 and F5. The
    // dates run from 2023-01-01 to 2023-12-31. Only %1 is a placeholder for arg; the SQL
    // remainders keep a space after the percent sign so that they are not taken for one.
    bench::insereSerie(db, 1, kPastasGestao + kPastasOutras,
                       QStringLiteral("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Setor, FaseP, NumPrc1, "
                                      "UF, Comarca, Status, ValorCausa, ValorPCausa, Dt_Cad, ADV_OUTRAPARTE, PrcDigital) "
                                      "SELECT 'K-' || i, 'K', '' || i, CASE WHEN i % 6 = 0 THEN 'OUT' ELSE 'KOR' END, "
                                      "'S' || (1 + i % 40), 'F' || (1 + i % 12), '000' || i || '-55.2024.8.26.0100', 'SP', "
                                      "'São Paulo', 'Ativa', 1000 + i % 997, CASE WHEN i % 3 = 0 THEN NULL ELSE 500 END, %1, "
                                      "'Dr. Advogado ' || (i % 300), i % 2 FROM n")
                           .arg(dia("i % 365")));
    t.commit();
    // Gives the query planner statistics on the rows just loaded, for the run and the floor alike.
    db.exec(QStringLiteral("ANALYZE"));
}

db::Database& baseGestao(db::Engine engine)
{
    return bench::basePorMotor(engine, [engine](db::Database& db) { preencheGestao(db, engine); });
}

FiltroGestaoProcesso filtroBench()
{
    FiltroGestaoProcesso f;
    // Wider than the filled year, so the dates exclude no folder and the client alone decides
    // which are read.
    f.de = QDate(2020, 1, 1);
    f.ate = QDate(2030, 12, 31);
    f.cliente = QStringLiteral("KOR");
    return f;
}

void BM_PlanilhaGestao(benchmark::State& state, db::Engine engine)
{
    db::Database& banco = baseGestao(engine);
    QTemporaryDir dir;
    // Reading and writing are both on the clock. Each iteration uses the same path, in a directory
    // removed when the function returns.
    for (auto _ : state) {
        const ResultadoGestaoProcesso r = LeGestaoProcessos(banco, filtroBench());
        EscrevePlanilhaGestao(dir.filePath(QStringLiteral("gestao.xlsx")), r, {});
        benchmark::DoNotOptimize(r.linhas.size());
    }
}

} // namespace

int main(int argc, char** argv)
{
    // The size printed is the client's folders, not all those in the table.
    bench::ColetorComMeta reporter(kPastasGestao, "pastas", kMetaGestao);
    return bench::executa(argc, argv, reporter, [] {
        for (const auto& [engine, name] : bench::motoresMedidos()) {
            benchmark::RegisterBenchmark((std::string("BM_PlanilhaGestaoProcessos/") + name).c_str(), BM_PlanilhaGestao, engine)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(2);
            // A plain copy, because C++17 lambdas cannot capture a structured binding; it is held
            // by value since the floor runs after this loop has ended.
            const db::Engine motor = engine;
            // Takes the run's exact name, from which the floor's is derived; a different one would
            // lose the ratio line. The exclusive bound 2031-01-01 matches the filter's last day,
            // 2030-12-31.
            bench::registraPisoSql(std::string("BM_PlanilhaGestaoProcessos/") + name, 2,
                                   [motor]() -> db::Database& { return baseGestao(motor); },
                                   {{QStringLiteral("SELECT P.Codigo_Comp, P.PRConta, P.Dt_Cad, P.Dt_distr_1, P.Dt_Saida, P.NumPrc1, "
                                                    "P.Local, P.TipoP, P.ValorCausa, P.ValorPCausa, S.Descricao, P.Dt_RefValor, P.UF, "
                                                    "P.Comarca, P.Instancia, P.Tribunal, P.Varas, F.Descricao, P.Status, "
                                                    "P.PA_WSub_Descricao, P.ADV_OUTRAPARTE, P.PrcDigital FROM Rirod_Pastas P "
                                                    "LEFT JOIN Rirod_Setor S ON S.Codigo = P.Setor "
                                                    "LEFT JOIN Rirod_FaseP F ON F.Codigo = P.FaseP WHERE P.Cliente = :c "
                                                    "AND P.Dt_Cad >= :de AND P.Dt_Cad < :ate"),
                                     {{QStringLiteral("c"), QStringLiteral("KOR")},
                                      {QStringLiteral("de"), QDate(2020, 1, 1)},
                                      {QStringLiteral("ate"), QDate(2031, 1, 1)}}}});
        }
    });
}
