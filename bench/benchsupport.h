#pragma once
// What every benchmark program does before it measures: a headless
// platform, test-mode paths, and the engines to measure (SQLite always,
// PostgreSQL when the test server is configured; scripts/bench.sh starts one).
#include "core/session.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "benchsize.h"
#include "support/dbtest.h"

#include "platform/ui/application.h"

#include <QApplication>
#include <QStandardPaths>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace lavrix::bench {

// Before the QApplication is made.
inline void preparaAmbiente()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    ui::fixaFusoLocal(); // as the program's application object does
}

inline std::vector<std::pair<db::Engine, const char*>> motoresMedidos()
{
    std::vector<std::pair<db::Engine, const char*>> engines{{db::Engine::SQLite, "sqlite"}};
    if (test::TestDatabase::postgresConfigured())
        engines.emplace_back(db::Engine::PostgreSQL, "postgres");
    else
        std::printf("PostgreSQL não medido: LAVRIX_TEST_PGHOST não definido (scripts/bench.sh inicia um servidor).\n");
    return engines;
}

// Runs "INSERT … SELECT … FROM n" over the numbers de..ate (a recursive
// CTE both engines run).
// The SQL of a day counted from 2023-01-01 by an expression of the series
// (its "i"), as a timestamp on either engine.
// A measure run on one engine's database.
using MedidaPorMotor = void (*)(benchmark::State&, db::Engine);
// Registers each measure once per measured engine ("<label><engine>"), in
// milliseconds over 10 iterations.
inline void registraPorMotor(std::initializer_list<std::pair<const char*, MedidaPorMotor>> medidas)
{
    for (const auto& [engine, name] : motoresMedidos())
        for (const auto& [rotulo, funcao] : medidas)
            benchmark::RegisterBenchmark((std::string(rotulo) + name).c_str(), funcao, engine)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(10);
}

inline QString diaDaSerie(db::Engine engine, const char* expr)
{
    return engine == db::Engine::SQLite
               ? QStringLiteral("date('2023-01-01', (%1) || ' days') || ' 00:00:00'").arg(QLatin1String(expr))
               : QStringLiteral("(DATE '2023-01-01' + (%1))::timestamp").arg(QLatin1String(expr));
}

inline void insereSerie(db::Database& db, int de, int ate, const QString& insert)
{
    db.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT %1 UNION ALL SELECT i + 1 FROM n WHERE i < %2) ")
                .arg(de)
                .arg(ate) +
            insert);
}

inline void insereSerie(db::Database& db, int ate, const char* insert)
{
    insereSerie(db, 1, ate, QString::fromUtf8(insert));
}

// One test database per engine, made and filled on first use and kept for
// every run of the program.
struct BasePorMotor {
    std::unique_ptr<test::TestDatabase> banco;
    db::Database db; // closed before its database is removed
};

inline std::map<db::Engine, BasePorMotor>& basesPorMotor()
{
    static std::map<db::Engine, BasePorMotor> bases;
    return bases;
}

inline db::Database& basePorMotor(db::Engine engine, const std::function<void(db::Database&)>& preenche)
{
    BasePorMotor& b = basesPorMotor()[engine];
    if (!b.banco) {
        b.banco = std::make_unique<test::TestDatabase>(engine);
        b.db = b.banco->connect();
        preenche(b.db);
    }
    return b.db;
}

// Closes and removes the databases made, while the QApplication and the SQL
// drivers still exist (left to the exit handlers, the connections outlive
// their driver and the program crashes on its way out).
inline void fechaBases() { basesPorMotor().clear(); }

// The floor of a run: the rows it reads (and, for a run that writes, the
// rows it writes) by plain bound SQL, one statement per table, no rules. A
// statement that returns rows has every value of every row read as the
// driver gives it (no conversion to the program's types); the others are
// run for their writes. Registered beside its run under the run's name
// with "BM_" turned into "BM_Piso_", it is kept apart from the runs and
// printed as the run's ratio to it (ColetorTempos::imprimeRazoes).
struct InstrucaoPiso {
    QString sql;
    db::Params params;
};

inline const char* kPrefixoPiso = "BM_Piso_";

inline std::string nomePiso(const std::string& run) { return kPrefixoPiso + run.substr(run.rfind("BM_", 0) == 0 ? 3 : 0); }

// Registers the floor of the run named run (in milliseconds, iteracoes times).
template<typename Funcao, typename... Args>
void registraPiso(const std::string& run, Funcao funcao, int iteracoes, Args... args)
{
    benchmark::RegisterBenchmark(nomePiso(run).c_str(), funcao, args...)->Unit(benchmark::kMillisecond)->Iterations(iteracoes);
}

// Runs the floor's statements; returns the values read.
inline qint64 executaPiso(db::Database& db, const std::vector<InstrucaoPiso>& instrucoes)
{
    qint64 valores = 0;
    for (const auto& [sql, params] : instrucoes) {
        db::Query q = db.select(sql, params);
        const int colunas = q.columnCount();
        if (colunas == 0) continue;
        QSqlQuery& bruta = q.qt();
        while (bruta.next())
            for (int c = 0; c < colunas; ++c) {
                benchmark::DoNotOptimize(bruta.value(c));
                ++valores;
            }
    }
    return valores;
}

// Registers the floor of the run named run as its statements over the
// database banco gives (built on the floor's first call, as its run's).
inline void registraPisoSql(const std::string& run, int iteracoes, std::function<db::Database&()> banco,
                            std::vector<InstrucaoPiso> instrucoes)
{
    benchmark::RegisterBenchmark(nomePiso(run).c_str(),
                                 [banco = std::move(banco), instrucoes = std::move(instrucoes)](benchmark::State& state) {
                                     db::Database& db = banco();
                                     for (auto _ : state) benchmark::DoNotOptimize(executaPiso(db, instrucoes));
                                 })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(iteracoes);
}

// Registers the floor of a run that writes: its statements inside a
// transaction rolled back after each timed iteration (the rollback untimed),
// so every iteration writes the same rows.
inline void registraPisoEscrita(const std::string& run, int iteracoes, std::function<db::Database&()> banco,
                                std::vector<InstrucaoPiso> instrucoes)
{
    benchmark::RegisterBenchmark(nomePiso(run).c_str(),
                                 [banco = std::move(banco), instrucoes = std::move(instrucoes)](benchmark::State& state) {
                                     db::Database& db = banco();
                                     for (auto _ : state) {
                                         db::Transaction t(db);
                                         benchmark::DoNotOptimize(executaPiso(db, instrucoes));
                                         state.PauseTiming();
                                         t.rollback();
                                         state.ResumeTiming();
                                     }
                                 })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(iteracoes);
}

// The console report plus the seconds per iteration of every run, in the
// order they ran, for the program's summary lines against its limits. The
// floors ("BM_Piso_…") go to pisos, not tempos.
class ColetorTempos : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration) {
                const std::string nome = r.run_name.function_name;
                const double s = r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit);
                (nome.rfind(kPrefixoPiso, 0) == 0 ? pisos : tempos).emplace_back(nome, s);
            }
    }
    // One line per run that has a floor: "<run>: 812.0 ms, piso 95.1 ms, razão 8.5".
    void imprimeRazoes() const
    {
        for (const auto& [nome, segundos] : tempos)
            for (const auto& [piso, sp] : pisos)
                if (piso == nomePiso(nome))
                    std::printf("%s: %.1f ms, piso %.1f ms, razão %.1f\n", nome.c_str(), segundos * 1000, sp * 1000,
                                sp > 0 ? segundos / sp : 0.0);
    }
    std::vector<std::pair<std::string, double>> pisos;
    // Seconds of the named run; nullptr when it did not run.
    const double* tempo(const std::string& nome) const
    {
        for (const auto& [n, s] : tempos)
            if (n == nome) return &s;
        return nullptr;
    }
    std::vector<std::pair<std::string, double>> tempos;
};

// The console report, then one line per run: its seconds against the
// program's limit.
class ColetorComLimite : public ColetorTempos {
public:
    explicit ColetorComLimite(double limiteSegundos) : m_limite(limiteSegundos) {}
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const auto& [nome, segundos] : tempos)
            std::printf("%s: %.3f s (limite %.1f s: %s)\n", nome.c_str(), segundos, m_limite,
                        segundos < m_limite ? "ok" : "ACIMA");
    }

private:
    double m_limite;
};

// ColetorComLimite, then the ratio of each run to a second floor, registered
// as the run's floor name followed by sufixo ("/com_escrita"), printed as
// "<run>: 812.0 ms, <rotulo> 95.1 ms, razão 8.5".
class ColetorComSegundoPiso : public ColetorComLimite {
public:
    ColetorComSegundoPiso(double limiteSegundos, std::string sufixo, std::string rotulo)
        : ColetorComLimite(limiteSegundos), m_sufixo(std::move(sufixo)), m_rotulo(std::move(rotulo))
    {
    }
    void Finalize() override
    {
        ColetorComLimite::Finalize();
        for (const auto& [nome, segundos] : tempos)
            for (const auto& [piso, sp] : pisos)
                if (piso == nomePiso(nome) + m_sufixo)
                    std::printf("%s: %.1f ms, %s %.1f ms, razão %.1f\n", nome.c_str(), segundos * 1000, m_rotulo.c_str(),
                                sp * 1000, sp > 0 ? segundos / sp : 0.0);
    }

private:
    std::string m_sufixo, m_rotulo;
};

// The console report, then one line per run in milliseconds against the
// program's goal, with the data size it ran on: "<run> com 1000000 prazos:
// 12.3 ms (meta 100 ms: ok)" (no size when quantidade is 0). Runs whose name
// begins with semMeta (when given) are printed without the goal.
class ColetorComMeta : public ColetorTempos {
public:
    ColetorComMeta(int quantidade, const char* unidade, double metaSegundos, std::string semMeta = {})
        : m_quantidade(quantidade), m_unidade(unidade), m_meta(metaSegundos), m_semMeta(std::move(semMeta))
    {
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const auto& [nome, segundos] : tempos) {
            const std::string tamanho =
                m_quantidade > 0 ? " com " + std::to_string(m_quantidade) + " " + m_unidade : std::string();
            if (!m_semMeta.empty() && nome.rfind(m_semMeta, 0) == 0)
                std::printf("%s%s: %.1f ms\n", nome.c_str(), tamanho.c_str(), segundos * 1000);
            else
                std::printf("%s%s: %.1f ms (meta %.0f ms: %s)\n", nome.c_str(), tamanho.c_str(), segundos * 1000,
                            m_meta * 1000, segundos < m_meta ? "ok" : "ACIMA");
        }
        imprimeRazoes();
    }

private:
    int m_quantidade;
    const char* m_unidade;
    double m_meta;
    std::string m_semMeta;
};

// The whole program of a benchmark: the headless platform and the
// QApplication, the measures `registra` registers, run and reported through
// `reporter`; then the program's connection let go (a measured routine may
// have taken the database) and the databases closed.
inline int executa(int argc, char** argv, benchmark::BenchmarkReporter& reporter, const std::function<void()>& registra)
{
    preparaAmbiente();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    registra();
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // ColetorComMeta prints the ratios with its goal lines.
    if (const auto* coletor = dynamic_cast<const ColetorTempos*>(&reporter); coletor && !dynamic_cast<const ColetorComMeta*>(coletor))
        coletor->imprimeRazoes();
    benchmark::Shutdown();
    core::setDatabase(db::Database());
    fechaBases();
    return 0;
}

// The whole program of a benchmark whose cases (each with a nome) run on
// every measured engine: each case registered as prefixo/engine/nome and
// called as funcao(state, engine, &caso), timed in milliseconds over a
// fixed number of iterations; then the report with the limit lines, and
// the databases closed.
// A case's floor (piso, when given) is registered beside it, called as
// piso(state, engine, &caso).
template<typename Caso, std::size_t N, typename Funcao>
int executaCasos(int argc, char** argv, const char* prefixo, const Caso (&casos)[N], Funcao funcao,
                 double limiteSegundos, int iteracoes = 5, Funcao piso = nullptr)
{
    ColetorComLimite reporter(limiteSegundos);
    return executa(argc, argv, reporter, [&] {
        for (const auto& [engine, nomeMotor] : motoresMedidos())
            for (const Caso& caso : casos) {
                const std::string nome = std::string(prefixo) + "/" + nomeMotor + "/" + caso.nome;
                benchmark::RegisterBenchmark(nome.c_str(), funcao, engine, &caso)
                    ->Unit(benchmark::kMillisecond)
                    ->Iterations(iteracoes);
                if (piso) registraPiso(nome, piso, iteracoes, engine, &caso);
            }
    });
}

} // namespace lavrix::bench
