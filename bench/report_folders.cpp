// The report generator's folder data set on a firm-sized database: the
// folder view of 100 000 folders read on the report connection with every
// corrected column worked out over the rows (the claim, probable and
// arbitrated values, the movements' and judicial deposits' sums and the
// objects' sums, by a monthly index over five years). Under 15 s on each
// engine, beside its floor. SQLite always, PostgreSQL when the test server
// is given.
#include "core/serviceregistry.h"
#include "core/services/correcaomonetaria.h"
#include "core/session.h"
#include "reports/data/tdmrelatorios.h"
#include "benchsupport.h"
#include "support/dbtest.h"

#include <benchmark/benchmark.h>

using namespace lavrix;

namespace {

constexpr double kLimiteSegundos = 15.0;

void preenche(db::Database& db)
{
    const db::Engine e = db.engine();
    const int n = bench::tamanho(100000);
    db::Transaction t(db);
    db.exec(QStringLiteral("INSERT INTO Rirod_Moeda (Codigo, Descricao, Simbolo, Moeda_Indice, Correcao, Periodo_correcao, "
                           "tipo_correcao_taxa) VALUES (1, 'IGP-M', 'IGPM', 1, 0, 1, 0)"));
    // Sixty monthly values from January 2020, growing 0.5 % a month.
    bench::insereSerie(db, 0, 59,
                       QStringLiteral("INSERT INTO Rirod_ValorMoeda (Data, CodigoM, Valor) SELECT ") +
                           (e == db::Engine::SQLite ? QStringLiteral("datetime('2020-01-01', '+' || i || ' months')")
                                                    : QStringLiteral("(TIMESTAMP '2020-01-01' + i * INTERVAL '1 month')")) +
                           QStringLiteral(", 'IGPM', 100 + i * 0.5 FROM n"));
    const QString dia = bench::diaDaSerie(e, "i % 700");
    bench::insereSerie(db, 1, n,
                       QStringLiteral("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, ValorCausa, ValorPCausa, "
                                      "ValorCond, Moeda_Correcao, Dt_RefValor, Dt_CalcPrevisto, Dt_CalcArbitrado) "
                                      "SELECT 'P' || i, 'P', '' || i, 'C' || (i % 500), 1000 + i % 997, 500 + i % 331, 200 + i % 113, "
                                      "'IGPM', ") + dia + QStringLiteral(", ") + dia + QStringLiteral(", ") + dia +
                           QStringLiteral(" FROM n"));
    bench::insereSerie(db, 1, 2 * n,
                       QStringLiteral("INSERT INTO Rirod_ProcMov (Codigo_Comp, Data, CodMov, Valor, moeda_correcao) "
                                      "SELECT 'P' || (1 + (i - 1) / 2), ") + dia +
                           QStringLiteral(", CASE i % 2 WHEN 0 THEN 'GADJ' ELSE 'AUD' END, 100 + i % 71, 'IGPM' FROM n"));
    bench::insereSerie(db, 1, n,
                       QStringLiteral("INSERT INTO Rirod_ObjetosMov (Codigo_Comp, ValorObj, ValorPObj, Dt_RefValor, moeda_correcao, "
                                      "ValorPercent) SELECT 'P' || i, 300 + i % 59, 150 + i % 37, ") + dia +
                           QStringLiteral(", 'IGPM', 0 FROM n"));
    t.commit();
    db.exec(QStringLiteral("ANALYZE"));
}

void BM_PastasCorrigidas(benchmark::State& state, db::Engine engine)
{
    db::Database& banco = bench::basePorMotor(engine, preenche);
    core::setDatabase(banco);
    core::installService<core::CorrecaoMonetaria>(nullptr);
    reports::TdmRelatorios& dm = reports::dmRelatorios();
    dm.Inicia();
    int linhas = 0;
    for (auto _ : state) {
        const reports::ConjuntoRelatorio c =
            dm.AbreConjunto(reports::ConjuntoGeral::Pastas, reports::instrucaoPastasGeral({}, QStringLiteral("V.Pasta")), {},
                            QDate(2024, 12, 1));
        linhas = c.tamanho();
        benchmark::DoNotOptimize(c.linhas.data());
    }
    state.counters["pastas"] = linhas;
    dm.Encerra();
    core::setDatabase(db::Database());
}

// One client's 200 folders, as a client's report reads them: the grouped
// sums of the view must not cost the whole firm's movements.
void BM_PastasDeUmCliente(benchmark::State& state, db::Engine engine)
{
    db::Database& banco = bench::basePorMotor(engine, preenche);
    core::setDatabase(banco);
    core::installService<core::CorrecaoMonetaria>(nullptr);
    reports::TdmRelatorios& dm = reports::dmRelatorios();
    dm.Inicia();
    int linhas = 0;
    for (auto _ : state) {
        const reports::ConjuntoRelatorio c = dm.AbreConjunto(
            reports::ConjuntoGeral::Pastas, reports::instrucaoPastasGeral(QStringLiteral("V.Cod_Cliente = :c"), QStringLiteral("V.Pasta")),
            {{QStringLiteral("c"), QStringLiteral("C7")}}, QDate(2024, 12, 1));
        linhas = c.tamanho();
        benchmark::DoNotOptimize(c.linhas.data());
    }
    state.counters["pastas"] = linhas;
    dm.Encerra();
    core::setDatabase(db::Database());
}

// The floor: the rows the run reads (the folders, their movements and
// objects, the index values) by plain bound SQL, one statement per table,
// in the columns the data fills.
void BM_PisoPastasCorrigidas(benchmark::State& state, db::Engine engine)
{
    db::Database& banco = bench::basePorMotor(engine, preenche);
    const std::vector<bench::InstrucaoPiso> instrucoes{
        {QStringLiteral("SELECT Codigo_Comp, Codigo, Numero, Cliente, ValorCausa, ValorPCausa, ValorCond, Moeda_Correcao, "
                        "Dt_RefValor, Dt_CalcPrevisto, Dt_CalcArbitrado FROM Rirod_Pastas ORDER BY Codigo_Comp"),
         {}},
        {QStringLiteral("SELECT Codigo_Comp, Data, CodMov, Valor, moeda_correcao FROM Rirod_ProcMov"), {}},
        {QStringLiteral("SELECT Id_ObjetoMov, Codigo_Comp, ValorObj, ValorPObj, Dt_RefValor, moeda_correcao, ValorPercent "
                        "FROM Rirod_ObjetosMov"),
         {}},
        {QStringLiteral("SELECT Data, CodigoM, Valor FROM Rirod_ValorMoeda ORDER BY Data"), {}}};
    for (auto _ : state) benchmark::DoNotOptimize(bench::executaPiso(banco, instrucoes));
}

} // namespace

int main(int argc, char** argv)
{
    bench::ColetorComLimite reporter(kLimiteSegundos);
    return bench::executa(argc, argv, reporter, [] {
        for (const auto& [engine, nomeMotor] : bench::motoresMedidos())
            benchmark::RegisterBenchmark((std::string("BM_PastasCorrigidas/") + nomeMotor).c_str(), BM_PastasCorrigidas, engine)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1);
        for (const auto& [engine, nomeMotor] : bench::motoresMedidos())
            benchmark::RegisterBenchmark((std::string("BM_PastasDeUmCliente/") + nomeMotor).c_str(), BM_PastasDeUmCliente, engine)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(5);
        for (const auto& [engine, nomeMotor] : bench::motoresMedidos())
            bench::registraPiso(std::string("BM_PastasCorrigidas/") + nomeMotor, BM_PisoPastasCorrigidas, 1, engine);
    });
}
