// The statistics screen's result on a firm-sized database: 100 000 folders
// in 20 sectors with their cause values corrected by a monthly index, a
// count grouped by sector (every folder read, counted and summed, the
// corrected value included) under 3 s and a listing's first screen (the
// folders that pass found, the first page of their rows read as the grid
// gets it) under 1 s, on each engine. SQLite always, PostgreSQL when the test
// server is given.
#include "core/serviceregistry.h"
#include "core/services/correcaomonetaria.h"
#include "platform/db/query.h"
#include "reports/data/resultadoestatistica.h"
#include "reports/data/selecaoestatistica.h"
#include "benchsupport.h"
#include "support/dbtest.h"

#include <benchmark/benchmark.h>

#include <cstdio>

using namespace lavrix;

namespace {

void preencheEstatistica(db::Database& db)
{
    const db::Engine e = db.engine();
    const int n = bench::tamanho(100000);
    db::Transaction t(db);
    db.exec(QStringLiteral("INSERT INTO Rirod_Moeda (Codigo, Descricao, Simbolo, Moeda_Indice, Correcao, Periodo_correcao, "
                           "tipo_correcao_taxa) VALUES (1, 'IGP-M', 'IGPM', 1, 0, 1, 0)"));
    bench::insereSerie(db, 0, 59,
                       QStringLiteral("INSERT INTO Rirod_ValorMoeda (Data, CodigoM, Valor) SELECT ") +
                           (e == db::Engine::SQLite ? QStringLiteral("datetime('2020-01-01', '+' || i || ' months')")
                                                    : QStringLiteral("(TIMESTAMP '2020-01-01' + i * INTERVAL '1 month')")) +
                           QStringLiteral(", 'IGPM', 100 + i * 0.5 FROM n"));
    bench::insereSerie(db, 1, 20, QStringLiteral("INSERT INTO Rirod_Setor (Codigo, Descricao) SELECT 'S' || i, 'Setor ' || i FROM n"));
    bench::insereSerie(db, 1, 500, QStringLiteral("INSERT INTO Rirod_CliFor (Codigo, Nome, TipoCF, Status) SELECT 'C' || i, 'Cliente ' || i, 'C', 'Ativo' FROM n"));
    const QString dia = bench::diaDaSerie(e, "i % 700");
    bench::insereSerie(db, 1, n,
                       QStringLiteral("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Setor, NumPrc1, ValorCausa, "
                                      "ValorPCausa, Moeda_Correcao, Dt_RefValor) SELECT 'P' || i, 'P', '' || i, 'C' || (1 + i % 500), "
                                      "'S' || (1 + i % 20), 'N' || i, 1000 + i % 997, 500 + i % 331, 'IGPM', ") +
                           dia + QStringLiteral(" FROM n"));
    t.commit();
    db.exec(QStringLiteral("ANALYZE"));
}

reports::PedidoResultadoEstatistica pedidoEstatistica()
{
    reports::PedidoResultadoEstatistica p;
    p.selecao = reports::MontaSQLView({}, {}, std::nullopt);
    p.dataCorrecao = QDate(2024, 12, 1);
    return p;
}

void BM_ContagemPorSetor(benchmark::State& state, db::Engine engine)
{
    db::Database& banco = bench::basePorMotor(engine, preencheEstatistica);
    core::installService<core::CorrecaoMonetaria>(nullptr);
    reports::PedidoResultadoEstatistica p = pedidoEstatistica();
    p.agrupamento = {reports::CampoAgrupamento{QStringLiteral("Setor"), false}};
    int grupos = 0, pastas = 0;
    for (auto _ : state) {
        const reports::ResultadoEstatistica r = reports::LeResultadoEstatistica(banco, p);
        grupos = int(r.linhas.size());
        pastas = 0;
        for (const QVariantList& l : r.linhas) pastas += l[r.coluna(QStringLiteral("quantidade"))].toInt();
        benchmark::DoNotOptimize(r.linhas.data());
    }
    state.counters["grupos"] = grupos;
    state.counters["pastas"] = pastas;
}

// The listing's first screen as the grid gets it: the folders that pass
// found and the first page of their rows read.
void BM_PrimeiraTelaDaListagem(benchmark::State& state, db::Engine engine)
{
    db::Database& banco = bench::basePorMotor(engine, preencheEstatistica);
    core::installService<core::CorrecaoMonetaria>(nullptr);
    reports::PedidoResultadoEstatistica p = pedidoEstatistica();
    p.mostrar = reports::MostrarEstatistica::Processos;
    int linhas = 0, pastas = 0;
    for (auto _ : state) {
        const reports::ListagemEstatistica l(banco, p);
        linhas = int(l.inicio().linhas.size());
        pastas = l.pastas();
        benchmark::DoNotOptimize(linhas);
    }
    state.counters["linhas"] = linhas;
    state.counters["pastas"] = pastas;
}

// Each run against its own limit.
class ColetorEstatistica : public bench::ColetorTempos {
public:
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const auto& [nome, segundos] : tempos) {
            const double limite = nome.rfind("BM_Contagem", 0) == 0 ? 3.0 : 1.0;
            std::printf("%s: %.3f s (limite %.1f s: %s)\n", nome.c_str(), segundos, limite, segundos < limite ? "ok" : "ACIMA");
        }
    }
};

} // namespace

int main(int argc, char** argv)
{
    ColetorEstatistica reporter;
    return bench::executa(argc, argv, reporter, [] {
        for (const auto& [engine, nomeMotor] : bench::motoresMedidos()) {
            benchmark::RegisterBenchmark((std::string("BM_ContagemPorSetor/") + nomeMotor).c_str(), BM_ContagemPorSetor, engine)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1);
            benchmark::RegisterBenchmark((std::string("BM_PrimeiraTelaDaListagem/") + nomeMotor).c_str(), BM_PrimeiraTelaDaListagem, engine)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(3);
            // The floors: the count and sums by sector with the sector's name, and the listing's first screen, over the
            // folders table by plain statements (no correction).
            const auto banco = [engine]() -> db::Database& { return bench::basePorMotor(engine, preencheEstatistica); };
            bench::registraPisoSql(std::string("BM_ContagemPorSetor/") + nomeMotor, 1, banco,
                                   {{QStringLiteral("SELECT P.Setor, S.Descricao, COUNT(*), SUM(P.ValorCausa), SUM(P.ValorPCausa) "
                                                    "FROM Rirod_Pastas P LEFT JOIN Rirod_Setor S ON S.Codigo = P.Setor "
                                                    "GROUP BY P.Setor, S.Descricao"),
                                     {}}});
            bench::registraPisoSql(std::string("BM_PrimeiraTelaDaListagem/") + nomeMotor, 3, banco,
                                   {{QStringLiteral("SELECT P.Codigo_Comp, P.Numero, P.Cliente, C.Nome, P.Setor, P.NumPrc1, P.ValorCausa, "
                                                    "P.ValorPCausa FROM Rirod_Pastas P LEFT JOIN Rirod_CliFor C ON C.Codigo = P.Cliente "
                                                    "LIMIT 40"),
                                     {}}});
        }
    });
}
