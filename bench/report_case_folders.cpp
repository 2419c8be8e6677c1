// The case-folder report's run on 10 000 folders with the correction on:
// the selection into the working table, the folder rows within the rights
// and every derived field (corrected values and note, current lawsuit,
// instances, client texts), by a monthly index over five years. Under 5 s
// on each engine, beside its floor. SQLite always, PostgreSQL when the test
// server is given.
#include "core/session.h"
#include "reports/rules/valoresrelproc.h"
#include "benchsupport.h"
#include "support/dbtest.h"

#include <benchmark/benchmark.h>

using namespace lavrix;

namespace {

constexpr double kLimiteRelProcSegundos = 5.0;

void preencheRelProc(db::Database& db)
{
    const db::Engine e = db.engine();
    const int n = bench::tamanho(10000);
    db::Transaction t(db);
    db.exec(QStringLiteral("INSERT INTO Rirod_Moeda (Codigo, Descricao, Simbolo, Moeda_Indice, Correcao, Periodo_correcao, "
                           "tipo_correcao_taxa) VALUES (1, 'IGP-M', 'IGPM', 1, 0, 1, 0)"));
    bench::insereSerie(db, 0, 59,
                       QStringLiteral("INSERT INTO Rirod_ValorMoeda (Data, CodigoM, Valor) SELECT ") +
                           (e == db::Engine::SQLite ? QStringLiteral("datetime('2020-01-01', '+' || i || ' months')")
                                                    : QStringLiteral("(TIMESTAMP '2020-01-01' + i * INTERVAL '1 month')")) +
                           QStringLiteral(", 'IGPM', 100 + i * 0.5 FROM n"));
    bench::insereSerie(db, 0, 499, QStringLiteral("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao) SELECT 'C' || i, 'Cliente ' || i, "
                                                  "'Cliente ' || i || ' SA' FROM n"));
    const QString dia = bench::diaDaSerie(e, "i % 700");
    bench::insereSerie(db, 1, n,
                       QStringLiteral("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Status, ValorCausa, ValorPCausa, "
                                      "ValorCond, ValorFinal, Moeda, Moeda_Correcao, Dt_Cad, Dt_RefValor, NumPrc1, OutraParte, PRConta) "
                                      "SELECT 'P' || i, 'P', '' || i, 'C' || (i % 500), 'Ativa', 1000 + i % 997, 500 + i % 331, "
                                      "200 + i % 113, 100 + i % 71, 'R$', CASE WHEN i % 10 = 0 THEN NULL ELSE 'IGPM' END, ") +
                           dia + QStringLiteral(", ") + dia +
                           QStringLiteral(", '000' || i, 'Parte ' || i, CASE WHEN i % 3 = 0 THEN 'K' || (i % 7) END FROM n"));
    bench::insereSerie(db, 1, n,
                       QStringLiteral("INSERT INTO Rirod_Distribuicao (Codigo_Comp, D_Atual, D_Data_Ent, D_NumPrc) "
                                      "SELECT 'P' || i, 1, ") + dia + QStringLiteral(", '000' || i FROM n"));
    t.commit();
    db.exec(QStringLiteral("ANALYZE"));
}

void BM_RelatorioPastasCorrigidas(benchmark::State& state, db::Engine engine)
{
    db::Database& banco = bench::basePorMotor(engine, preencheRelProc);
    core::setDatabase(banco);
    reports::FiltroRelProc f;
    f.correcao = true;
    f.finalCorrecao = reports::FinalCorrecaoRelProc::UltimaDataIndice;
    const reports::ContextoRelProc c;
    int linhas = 0;
    for (auto _ : state) {
        const QList<reports::PastaRelProc> r = reports::AbreRelProc(banco, f, c);
        linhas = int(r.size());
        benchmark::DoNotOptimize(r.constData());
    }
    state.counters["pastas"] = linhas;
    core::setDatabase(db::Database());
}

// The floor: the folders with their names read by plain bound SQL.
void BM_PisoRelatorioPastas(benchmark::State& state, db::Engine engine)
{
    db::Database& banco = bench::basePorMotor(engine, preencheRelProc);
    const std::vector<bench::InstrucaoPiso> instrucoes{
        {QStringLiteral("SELECT P.*, (SELECT CF.Razao FROM Rirod_CliFor CF WHERE CF.Codigo = P.Cliente) AS NomeCli "
                        "FROM Rirod_Pastas P ORDER BY P.Codigo_Comp"),
         {}},
        {QStringLiteral("SELECT Data, CodigoM, Valor FROM Rirod_ValorMoeda ORDER BY Data"), {}}};
    for (auto _ : state) benchmark::DoNotOptimize(bench::executaPiso(banco, instrucoes));
}

} // namespace

int main(int argc, char** argv)
{
    bench::ColetorComLimite reporter(kLimiteRelProcSegundos);
    return bench::executa(argc, argv, reporter, [] {
        for (const auto& [engine, nomeMotor] : bench::motoresMedidos())
            benchmark::RegisterBenchmark((std::string("BM_RelatorioPastasCorrigidas/") + nomeMotor).c_str(),
                                         BM_RelatorioPastasCorrigidas, engine)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1);
        for (const auto& [engine, nomeMotor] : bench::motoresMedidos())
            bench::registraPiso(std::string("BM_RelatorioPastasCorrigidas/") + nomeMotor, BM_PisoRelatorioPastas, 1, engine);
    });
}
