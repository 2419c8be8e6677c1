// The consolidated cash flow on a firm's ledger: 2 000 000 payments and
// 1 000 000 payables and receivables over four years in 500 launch types
// (50 groups of 9 leaves, one in 97 payments a transfer). A month's
// "&Procurar" in each date mode (goal 2 s each), on each engine (SQLite
// always, PostgreSQL when the test server is given), with the month's
// qualifying rows printed. The advanced flow by sector and unit over the
// apportioned shares (one payment and one record in four split over two
// sectors), for the same month.
#include "finance_reports/rules/fluxoconsol.h"
#include "finance_reports/rules/fluxoconsolav.h"
#include "platform/db/database.h"
#include "benchsupport.h"
#include "support/dbtest.h"

#include <benchmark/benchmark.h>

using namespace lavrix;
using namespace lavrix::finance_reports;

namespace {

// Besides setting the row count, this bounds the Ident_Cpr values of the payments.
const int kRegistros = bench::tamanho(1000000);
const int kPagamentos = bench::tamanho(2000000);
constexpr double kMetaConsol = 2.0;

// The order matters: the shares are selected from the records and payments, so both have to be
// inserted before them.
void preencheConsol(db::Database& db, db::Engine engine)
{
    const auto dia = [engine](const char* expr) { return bench::diaDaSerie(engine, expr); };
    db::Transaction t(db);
    db.exec(QStringLiteral("DELETE FROM Rirod_Tipolan"));
    bench::insereSerie(db, 50, "INSERT INTO Rirod_Tipolan (Codigo, Descricao, Ativo, Custo) SELECT 'G' || (i % 50) || '.', "
                               "'Grupo ' || i, 1, 'V' FROM n");
    // Since 50 is even, i % 2 is the same for all nine leaves of a group: the leaves of odd groups
    // are active and those of even groups are not. Leaf 57 is G7.57, active and, as a multiple of
    // 3, with cost 'F'.
    bench::insereSerie(db, 450, "INSERT INTO Rirod_Tipolan (Codigo, Descricao, Ativo, Custo) SELECT 'G' || (i % 50) || '.' || "
                                "(i % 450), 'Tipo ' || i, i % 2, CASE WHEN i % 3 = 0 THEN 'F' ELSE 'V' END FROM n");
    // The programmed and due dates fall nine days after Dt_aceite, and the modulo keeps them
    // within the four years: day 1455 wraps round to day 4. The two day texts go into one arg
    // call, which fills both markers in a single pass.
    bench::insereSerie(db, 1, kRegistros,
                       QStringLiteral("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Tipolan, Centro, Valor, Valor_pg, "
                                      "Status, Moeda, Dt_aceite, Dt_Progr, Dt_Vencim, Desconto, Portador, Unidade) SELECT 'FAT', '' || i, "
                                      "'C' || (1 + i % 2000), CASE WHEN i % 3 = 0 THEN 'P' ELSE 'R' END, 'G' || (i % 50) || '.' || "
                                      "(i % 450), 'S1', 100 + i % 900, CASE WHEN i % 5 = 0 THEN 50 ELSE 0 END, i % 5, 'R$', %1, %2, "
                                      "%2, 0, 'BC' || (1 + i % 20), 'U' || (i % 4) FROM n")
                           .arg(dia("i % 1460"), dia("(i + 9) % 1460")));
    // The three dates lie 0, 3 and 5 days after day i, so the date modes do not pick the same
    // payments. With i = 788 the payment is on 27 February 2025, but Dt_Compet is 2 March and
    // DT_Concil 4 March. The first arg call fills markers 1 to 3 and leaves the fourth for the
    // next one.
    bench::insereSerie(db, 1, kPagamentos,
                       QStringLiteral("INSERT INTO Rirod_ContPrBx (Tipodoc, Numdoc, Cliente, Tipo, TipodocOr, NumDocOr, Tipolan, "
                                      "Valor, Centro, Dt_baixa, Dt_Compet, DT_Concil, Portador, Ident_Cpr, moeda, Unidade) SELECT 'FAT', '' || i, "
                                      "'C' || (1 + i % 2000), CASE WHEN i % 3 = 0 THEN 'P' ELSE 'R' END, 'FAT', '' || i, "
                                      "CASE WHEN i % 97 = 0 THEN 'TRANSF' ELSE 'G' || (i % 50) || '.' || (i % 450) END, "
                                      "100 + i % 900, 'S1', %1, %2, %3, 'BC' || (1 + i % 20), 1 + i % %4, 'R$', 'U' || (i % 4) FROM n")
                           .arg(dia("i % 1460"), dia("(i + 3) % 1460"), dia("(i + 5) % 1460"))
                           .arg(qMax(1, kRegistros)));
    // The shares: 40 to S2 and the rest to S3.
    for (const char* tabela : {"CB", "CPR"}) {
        // The suffix picks the shares table as well as its source and key: payments go by B_Ident,
        // records by Cpr_ident. QLatin1String makes this a comparison of text and not of pointers.
        const bool baixas = QLatin1String(tabela) == "CB";
        const QString origem = baixas ? QStringLiteral("Rirod_ContPrBx") : QStringLiteral("Rirod_ContaPR");
        const QString chave = baixas ? QStringLiteral("B_Ident") : QStringLiteral("Cpr_ident");
        // Rows whose key is a multiple of 4 get two shares that add up to their value: 108 becomes
        // 40 and 68. Values start at 100, so the second share is at least 60 and never negative.
        db.exec(QStringLiteral("INSERT INTO Rirod_Rateio_%1_Setor (Setor, Valor_R, Rateio_Or) SELECT 'S2', 40, %3 FROM %2 "
                               "WHERE %3 % 4 = 0 UNION ALL SELECT 'S3', Valor - 40, %3 FROM %2 WHERE %3 % 4 = 0")
                    .arg(QString::fromLatin1(tabela), origem, chave));
    }
    t.commit();
    // Run after the load, so the planner's statistics take in the new rows and their shares.
    db.exec(QStringLiteral("ANALYZE"));
}

// The modes and the advanced flow share this database, and each asks for it before its timed loop,
// so the fill is not measured.
db::Database& baseConsol(db::Engine engine)
{
    return bench::basePorMotor(engine, [engine](db::Database& db) { preencheConsol(db, engine); });
}

// The series' days start at 2023-01-01; a month in its third year.
FiltroFluxoConsol mesConsol(ModoDataConsol modo)
{
    // Only the mode varies between runs; month, user and a fixed today stay the same, so the times
    // of the modes can be compared and do not depend on the clock.
    FiltroFluxoConsol f;
    f.inicio = QDate(2025, 3, 1);
    f.fim = QDate(2025, 3, 31);
    f.modo = modo;
    f.usuario = QStringLiteral("U1");
    f.hoje = QDate(2025, 3, 15);
    return f;
}

// The result lives outside the loop so that the counters can be read from the last iteration. They
// show whether a mode really found rows: a quick run with zero lines would say nothing about the
// goal.
void BM_Consolidado(benchmark::State& state, db::Engine engine, ModoDataConsol modo)
{
    db::Database& banco = baseConsol(engine);
    ResultadoFluxoConsol r;
    for (auto _ : state) r = CalculaFluxoConsol(banco, mesConsol(modo));
    state.counters["linhas"] = double(r.linhas.size());
    state.counters["pagos"] = r.resumo.pagos.toDouble();
    state.counters["a_receber"] = r.resumo.aReceber.toDouble();
}

// By sector and unit over the shares, payments and open records.
void BM_ConsolidadoAvancado(benchmark::State& state, db::Engine engine)
{
    db::Database& banco = baseConsol(engine);
    FiltroFluxoConsolAv f;
    f.inicio = QDate(2025, 3, 1);
    f.fim = QDate(2025, 3, 31);
    f.modo = ModoDataConsolAv::CompComCpr;
    // Turns on the split by shares together with the sector and unit keys, the combination that
    // makes the run go through the shares tables.
    f.rateio = f.usaSetor = f.usaUnidade = true;
    f.usuario = QStringLiteral("U1");
    f.hoje = QDate(2025, 3, 15);
    ResultadoFluxoConsolAv r;
    for (auto _ : state) r = CalculaFluxoConsolAv(banco, f);
    state.counters["linhas"] = double(r.linhas.size());
    state.counters["pagos"] = r.resumo.pagos.toDouble();
}

class ColetorConsol : public bench::ColetorTempos {
public:
    // One goal serves for the simple modes and the advanced flow alike, so no choice by name is
    // needed; a time equal to the goal counts as "ACIMA".
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const auto& [nome, segundos] : tempos)
            std::printf("%s com %d contas e %d baixas: %.1f ms (meta %.0f ms: %s)\n", nome.c_str(), kRegistros, kPagamentos,
                        segundos * 1000, kMetaConsol * 1000, segundos < kMetaConsol ? "ok" : "ACIMA");
    }
};

} // namespace

int main(int argc, char** argv)
{
    ColetorConsol reporter;
    return bench::executa(argc, argv, reporter, [] {
        // The label becomes part of the benchmark's name, as in BM_ConsolidadoPagamento followed
        // by the engine, so it must be unique among the modes.
        const std::pair<const char*, ModoDataConsol> modos[] = {
            {"Competencia", ModoDataConsol::Competencia},    {"Pagamento", ModoDataConsol::Pagamento},
            {"CompComCPR", ModoDataConsol::CompComCpr},       {"SomenteCPR", ModoDataConsol::SomenteCpr},
            {"Conciliacao", ModoDataConsol::Conciliacao},     {"DravikCPR", ModoDataConsol::DravikCpr},
            {"DravikCompetencia", ModoDataConsol::DravikCompetencia}, {"DravikProgramacao", ModoDataConsol::DravikProgramacao}};
        // The lambda takes engine and mode by value, because the array and the loop variables do
        // not outlive the registration while the benchmark does. A new mode needs only a row in
        // the array.
        for (const auto& [engine, name] : bench::motoresMedidos())
            for (const auto& [rotulo, modo] : modos)
                benchmark::RegisterBenchmark((std::string("BM_Consolidado") + rotulo + "/" + name).c_str(),
                                             [engine, modo](benchmark::State& s) { BM_Consolidado(s, engine, modo); })
                    ->Unit(benchmark::kMillisecond)
                    ->Iterations(3);
        // A second loop over the engines registers the advanced flow after all the simple modes,
        // which groups its lines at the end of the report.
        for (const auto& [engine, name] : bench::motoresMedidos())
            benchmark::RegisterBenchmark((std::string("BM_ConsolidadoAvancadoSetorUnidadeRateio/") + name).c_str(),
                                         [engine](benchmark::State& s) { BM_ConsolidadoAvancado(s, engine); })
                ->Unit(benchmark::kMillisecond)
                ->Iterations(3);
    });
}
