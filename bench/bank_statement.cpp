// The bank statement on a firm's ledger: 2 000 000 payments over four years
// in five accounts, one in fifty a transfer to the next account. Built once
// per engine. Each run asks one account for a month: the statement's rows,
// the opening balance over every earlier movement (no stored balance), the
// balance of every row and the standard layout laid out into pages; the
// time is printed against the 1 s goal, detailed and consolidated, beside
// the floor of reading the same month's payments of the account by plain
// SQL.
#include "finance_reports/data/extratobancario.h"
#include "finance_reports/reports/layoutsextrato.h"
#include "finance_reports/rules/extratobancario.h"
#include "platform/db/database.h"
#include "benchsupport.h"
#include "support/dbtest.h"

#include <benchmark/benchmark.h>

using namespace lavrix;
using namespace lavrix::finance_reports;

namespace {

const int kBaixasExtrato = bench::tamanho(2000000);
constexpr double kMetaExtrato = 1.0;

void preencheExtrato(db::Database& db, db::Engine engine)
{
    const auto dia = [engine](const char* expr) { return bench::diaDaSerie(engine, expr); };
    db::Transaction t(db);
    bench::insereSerie(db, 2000, "INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, TipoCF) SELECT 'C' || i, 'Cliente ' || i, "
                                 "'Cliente ' || i || ' SA', 'C' FROM n");
    bench::insereSerie(db, 0, 4, QStringLiteral("INSERT INTO rirod_banco (Codigo, Descricao) SELECT 'B' || i, 'Banco ' || i FROM n"));
    db.exec(QStringLiteral("INSERT INTO Rirod_Tipolan (Codigo, Descricao, Tipo, Custo) VALUES ('HON', 'Honorários', 'R', 'F'), "
                           "('DESP', 'Despesas', 'P', 'V')"));
    bench::insereSerie(db, 1, kBaixasExtrato,
                       QStringLiteral("INSERT INTO Rirod_ContPrBx (Tipodoc, Numdoc, Cliente, Tipo, TipodocOr, NumDocOr, Tipolan, "
                                      "Valor, Centro, Dt_baixa, Portador, moeda, Obs, Unidade) SELECT 'BX', '' || (i / 3), "
                                      "CASE WHEN i % 50 = 0 THEN 'B' || ((i + 1) % 5) ELSE 'C' || (1 + i % 2000) END, "
                                      "CASE WHEN i % 2 = 0 THEN 'P' ELSE 'R' END, 'FAT', '' || i, CASE WHEN i % 50 = 0 THEN "
                                      "'TRANSF' WHEN i % 2 = 0 THEN 'DESP' ELSE 'HON' END, 150.125, 'S1', %1, 'B' || (i % 5), "
                                      "'R$', 'obs ' || i, 'U1' FROM n")
                           .arg(dia("i % 1460")));
    t.commit();
    db.exec(QStringLiteral("ANALYZE"));
}

db::Database& baseExtrato(db::Engine engine)
{
    return bench::basePorMotor(engine, [engine](db::Database& db) { preencheExtrato(db, engine); });
}

int rodaExtrato(db::Database& db, bool consolidado)
{
    FiltroExtrato f;
    f.EditBan = QStringLiteral("B1");
    f.DataI = QStringLiteral("01/03/2025");
    f.DataF = QStringLiteral("31/03/2025");
    f.Consbox = consolidado;
    f.usuario = QStringLiteral("U1");
    ValidaFiltrosExtrato(f, std::nullopt);
    ImpressaoExtrato p;
    p.filtro = f;
    p.linhas = LeLinhasExtrato(db, MontaSQLExtrato(f));
    p.saldoAnterior = CalculaSaldoAnterior(db, f);
    AtualizaSaldoExtrato(p.linhas, p.saldoAnterior, f.conta());
    const report::Document d = relatoCExtrato(p)->prepare();
    benchmark::DoNotOptimize(d.pages.size());
    return int(p.linhas.size());
}

void BM_Extrato(benchmark::State& state, db::Engine engine, bool consolidado)
{
    db::Database& banco = baseExtrato(engine);
    int linhas = 0;
    for (auto _ : state) linhas = rodaExtrato(banco, consolidado);
    state.counters["linhas"] = linhas;
}

// The floor: the account's month of payments and the transfers into it,
// one bound statement.
void BM_PisoExtratoMes(benchmark::State& state, db::Engine engine)
{
    db::Database& banco = baseExtrato(engine);
    const std::vector<bench::InstrucaoPiso> instrucoes{
        {QStringLiteral("SELECT b.Tipodoc, b.Numdoc, b.Cliente, b.Tipo, b.TipodocOr, b.NumDocOr, b.Tipolan, b.Valor, b.Centro, "
                        "b.Dt_baixa, b.Portador, b.moeda, b.Obs, b.Unidade FROM Rirod_ContPrBx b "
                        "WHERE (b.Portador = :c OR b.Cliente = :c) AND b.Dt_baixa >= :ini AND b.Dt_baixa < :fim "
                        "ORDER BY b.Dt_baixa, b.Numdoc, b.Cliente"),
         {{QStringLiteral("c"), QStringLiteral("B1")},
          {QStringLiteral("ini"), QDate(2025, 3, 1).startOfDay()},
          {QStringLiteral("fim"), QDate(2025, 4, 1).startOfDay()}}}};
    for (auto _ : state) benchmark::DoNotOptimize(bench::executaPiso(banco, instrucoes));
}

} // namespace

int main(int argc, char** argv)
{
    bench::ColetorComMeta reporter(kBaixasExtrato, "baixas", kMetaExtrato);
    return bench::executa(argc, argv, reporter, [] {
        for (const auto& [engine, name] : bench::motoresMedidos()) {
            const struct {
                const char* rotulo;
                bool consolidado;
            } casos[] = {{"BM_ExtratoMes", false}, {"BM_ExtratoConsolidadoMes", true}};
            for (const auto& k : casos)
                benchmark::RegisterBenchmark((std::string(k.rotulo) + "/" + name).c_str(), BM_Extrato, engine, k.consolidado)
                    ->Unit(benchmark::kMillisecond)
                    ->Iterations(3);
            for (const auto& k : casos) bench::registraPiso(std::string(k.rotulo) + "/" + name, BM_PisoExtratoMes, 3, engine);
        }
    });
}
