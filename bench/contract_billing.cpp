// The contract billing worksheet over a firm: 5 000 contracts with their
// per-process conditions and bands, movement and phase fees, 100 000
// folders with lawsuits and links, 1 000 000 movements and 1 000 000 time
// sheets (the billing central reads the same database). Built once per
// engine; each run builds the worksheet of one client's contract with every
// kind ticked (goal 300 ms) and of the whole firm's month without a client
// (goal 10 s, printed without the line's goal).
#include "billing/rules/planilhafaturamento.h"
#include "platform/db/database.h"
#include "benchsize.h"
#include "benchsupport.h"
#include "support/dbtest.h"

#include <QApplication>
#include <benchmark/benchmark.h>

using namespace lavrix;

namespace {

const int kContratosFat = bench::tamanho(5000);
const int kPastasFat = bench::tamanho(100000);
const int kMovimentosFat = bench::tamanho(1000000);

void preencheFaturamento(db::Database& db, db::Engine engine)
{
    const bool sqlite = engine == db::Engine::SQLite;
    db::Transaction t(db);
    bench::insereSerie(db, 1, kContratosFat,
                       QStringLiteral("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status) "
                                      "SELECT 'C' || i, 'Cliente ' || i, 'Cliente ' || i, 'Ativo' FROM n"));
    bench::insereSerie(db, 1, kContratosFat,
                       QStringLiteral("INSERT INTO Rirod_Contratos (Numero, Cliente, Status, Master, Fat_Proj_Ativo, "
                                      "Fat_Proj_Novos, Fat_Proj_Encer) SELECT 'K' || i, 'C' || i, 1, 1, 10, 20, 30 FROM n"));
    bench::insereSerie(db, 1, kContratosFat,
                       QStringLiteral("INSERT INTO rirod_contrato_fatprocesso (Contrato, Valor, Franquia, FaixaIni, "
                                      "FaixaFim, Tipo_FaixaSomada) SELECT 'K' || i, 100, 1, 1, 10, 'Faixa Acumulativa' "
                                      "FROM n UNION ALL SELECT 'K' || i, 50, 0, 0, 0, 'Normal' FROM n"));
    bench::insereSerie(db, 1, kContratosFat,
                       QStringLiteral("INSERT INTO Rirod_Proc_Contrato (Contrato, Tipo, Codigo, Valor, Tipo_Valor, Sobre) "
                                      "SELECT 'K' || i, 'Movimentacao', 'AUD', 200, 'Valor', 'Movimentacao' FROM n "
                                      "UNION ALL SELECT 'K' || i, 'Fase Projeto', 'F1', 300, 'Valor', 'Projeto Pedido' FROM n"));
    db.exec(QStringLiteral("INSERT INTO Rirod_FaseP (Codigo, Descricao) VALUES ('F1', 'Sentença')"));
    const QString cadastro = sqlite ? QStringLiteral("date('2025-01-01', (i % 400) || ' days') || ' 00:00:00'")
                                    : QStringLiteral("(DATE '2025-01-01' + (i % 400))::timestamp");
    bench::insereSerie(db, 1, kPastasFat,
                       QStringLiteral("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Contrato, Setor, "
                                      "Status, StatusPrc, Dt_Cad, NumPrc1, FaseP) SELECT 'P' || i, 'P' || i, '1', "
                                      "'C' || (i % %1 + 1), 'K' || (i % %1 + 1), 'S' || (i % 7), 'Ativa', 'Ativo', %2, "
                                      "'000' || i, CASE WHEN i % 10 = 0 THEN 'F1' END FROM n")
                           .arg(kContratosFat)
                           .arg(cadastro));
    bench::insereSerie(db, 1, kPastasFat / 10,
                       QStringLiteral("INSERT INTO Rirod_Distribuicao (Codigo_Comp, D_Atual, D_Origem, D_UF, D_Comarca) "
                                      "SELECT 'P' || i, 1, 1, 'SP', 'São Paulo' FROM n"));
    bench::insereSerie(db, 1, kPastasFat / 20,
                       QStringLiteral("INSERT INTO Rirod_ProcLink (Principal, Apenso) SELECT 'P' || i, 'P' || (i + 1) FROM n"));
    const QString data = sqlite ? QStringLiteral("date('2025-06-01', (i % 300) || ' days') || ' 09:00:00'")
                                : QStringLiteral("(DATE '2025-06-01' + (i % 300))::timestamp");
    bench::insereSerie(db, 1, kMovimentosFat,
                       QStringLiteral("INSERT INTO Rirod_ProcMov (Codigo_Comp, Data, CodMov, Valor) "
                                      "SELECT 'P' || (i % %1 + 1), %2, CASE WHEN i % 4 = 0 THEN 'AUD' ELSE 'DES' END, 1000 FROM n")
                           .arg(kPastasFat)
                           .arg(data));
    bench::insereSerie(db, 1, kMovimentosFat,
                       QStringLiteral("INSERT INTO Rirod_FichaT (contrato, Cliente, Advogado, Data, Tempo, Status) "
                                      "SELECT 'K' || (i % %1 + 1), 'C' || (i % %1 + 1), 'A' || (i % 40), %2, '01:00', 0 FROM n")
                           .arg(kContratosFat)
                           .arg(data));
    t.commit();
    db.exec(QStringLiteral("ANALYZE"));
}

billing::CriteriosFatCont criteriosFaturamento(bool umCliente)
{
    billing::CriteriosFatCont c;
    c.fatAtivos = c.fatNovos = c.fatEncerrados = c.fatCond = c.fatLitis = true;
    c.inicio = QStringLiteral("01/03/2026");
    c.fim = QStringLiteral("31/03/2026");
    if (umCliente) {
        c.cliente = QStringLiteral("C17");
        c.clienteIgual = true;
        c.contrato = QStringLiteral("K17");
    }
    return c;
}

void BM_PlanilhaFaturamento(benchmark::State& state, db::Engine engine, bool umCliente)
{
    db::Database& banco =
        bench::basePorMotor(engine, [engine](db::Database& db) { preencheFaturamento(db, engine); });
    const billing::CriteriosFatCont c = criteriosFaturamento(umCliente);
    for (auto _ : state) {
        billing::PlanilhaFaturamento planilha(banco);
        planilha.pesquisa(c);
        benchmark::DoNotOptimize(planilha.linhas().size());
    }
}

} // namespace

int main(int argc, char** argv)
{
    bench::preparaAmbiente();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    for (const auto& [engine, name] : bench::motoresMedidos()) {
        benchmark::RegisterBenchmark((std::string("BM_PlanilhaContrato/") + name).c_str(), BM_PlanilhaFaturamento,
                                     engine, true)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(5);
        benchmark::RegisterBenchmark((std::string("BM_PlanilhaFirma/") + name).c_str(), BM_PlanilhaFaturamento,
                                     engine, false)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    }
    bench::ColetorComMeta reporter(kPastasFat, "pastas", 0.3, "BM_PlanilhaFirma");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    bench::fechaBases();
    return 0;
}
