// The movements report on a firm's case base: 1 000 000 folders of 2 000
// clients with 5 000 000 movements. Built once per engine. Each run reads
// every movement of one client's folders (500 folders, 2 500 movements),
// grouped by folder, and lays the report out into pages; the time is
// printed against the 3 s goal.
#include "case_utilities/data/relatoriospastasdados.h"
#include "case_utilities/reports/relatoriospastas.h"
#include "platform/db/database.h"
#include "benchsupport.h"
#include "support/dbtest.h"

#include <benchmark/benchmark.h>

using namespace lavrix;
using namespace lavrix::case_utilities;

namespace {

const int kPastasMov = bench::tamanho(1000000);
const int kMovimentos = bench::tamanho(5000000);
constexpr double kMetaMovimentos = 3.0;

void preencheMovimentos(db::Database& db, db::Engine engine)
{
    const auto dia = [engine](const char* expr) { return bench::diaDaSerie(engine, expr); };
    db::Transaction t(db);
    bench::insereSerie(db, 2000, "INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, TipoCF, Status) SELECT 'C' || (10000 + i), "
                                 "'Cliente ' || i, 'Cliente ' || i || ' SA', 'C', 'Ativo' FROM n");
    db.exec(QStringLiteral("INSERT INTO Rirod_Advogado (Codigo, Nome, Razao) VALUES ('A1', 'Alice', 'Dra. Alice'), "
                           "('A2', 'Bruno', 'Dr. Bruno')"));
    db.exec(QStringLiteral("INSERT INTO Rirod_CodMov (Codigo, Descricao) VALUES ('01', 'Audiência'), ('02.01', 'Apelação')"));
    bench::insereSerie(db, 1, kPastasMov,
                       QStringLiteral("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Advogado, NumPrc1, "
                                      "Descricao, Setor) SELECT 'P' || i, 'P', '' || i, 'C' || (10000 + 1 + i % 2000), "
                                      "CASE WHEN i % 2 = 0 THEN 'A1' ELSE 'A2' END, '000' || i, 'Pasta ' || i, '01.01' FROM n"));
    bench::insereSerie(db, 1, kMovimentos,
                       QStringLiteral("INSERT INTO Rirod_ProcMov (Codigo_Comp, Data, Advogado, CodMov, Valor, MCliente, "
                                      "Descricao) SELECT 'P' || (1 + i % %1), %2, 'A1', CASE WHEN i % 3 = 0 THEN '01' "
                                      "ELSE '02.01' END, 10, i % 2, 'Andamento ' || i FROM n")
                           .arg(qMax(1, kPastasMov))
                           .arg(dia("i % 1460")));
    t.commit();
    db.exec(QStringLiteral("ANALYZE"));
}

db::Database& baseMovimentos(db::Engine engine)
{
    return bench::basePorMotor(engine, [engine](db::Database& db) { preencheMovimentos(db, engine); });
}

int rodaMovimentos(db::Database& db)
{
    FiltroMovimentos f;
    f.cliente = QStringLiteral("C10008");
    f.mostra = MostraMovimentos::Todas;
    const QList<LinhaMovimento> linhas = LeMovimentosRelatorio(db, f);
    CabecalhoRelPastas c;
    c.empresa = QStringLiteral("Firma");
    const auto r = RelMovimentos(c, OpcoesRelMovimentos{}, linhas);
    const report::Document d = r->prepare();
    benchmark::DoNotOptimize(d.pages.size());
    return int(linhas.size());
}

void BM_Movimentos(benchmark::State& state, db::Engine engine)
{
    db::Database& banco = baseMovimentos(engine);
    for (auto _ : state) benchmark::DoNotOptimize(rodaMovimentos(banco));
}

} // namespace

int main(int argc, char** argv)
{
    bench::ColetorComMeta reporter(kMovimentos, "movimentos", kMetaMovimentos);
    return bench::executa(argc, argv, reporter, [] {
        for (const auto& [engine, name] : bench::motoresMedidos())
            benchmark::RegisterBenchmark((std::string("BM_RelatorioMovimentosCliente/") + name).c_str(), BM_Movimentos, engine)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(3);
    });
}
