// The bank balances on a firm's ledger: 2 000 000 payments over four years
// in 50 accounts (half with a stored opening balance), one in fifty a
// transfer to the next account and one in ten in dollars at its own rate.
// Built once per engine. Each run lists every account's balance at a base
// date and lays the balance list out into pages, in one currency and
// converted into reais; the time is printed against the 2 s goal beside the
// floor of one plain grouped sum of the same payments.
#include "finance_reports/reports/relsaldoban.h"
#include "finance_reports/rules/saldobancario.h"
#include "platform/db/database.h"
#include "benchsupport.h"
#include "support/dbtest.h"

#include <benchmark/benchmark.h>

using namespace lavrix;
using namespace lavrix::finance_reports;

namespace {

const int kBaixasSaldo = bench::tamanho(2000000);
constexpr double kMetaSaldo = 2.0;

void preencheSaldo(db::Database& db, db::Engine engine)
{
    const auto dia = [engine](const char* expr) { return bench::diaDaSerie(engine, expr); };
    db::Transaction t(db);
    bench::insereSerie(db, 2000, "INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, TipoCF) SELECT 'C' || i, 'Cliente ' || i, "
                                 "'Cliente ' || i || ' SA', 'C' FROM n");
    bench::insereSerie(db, 0, 49,
                       QStringLiteral("INSERT INTO rirod_banco (Codigo, Descricao, Agencia, Conta, Daempresa, moeda, DataSdAnt, ValorSdAnt) "
                                      "SELECT 'B' || i, 'Banco ' || i, '0001', '' || (1000 + i), i % 3 / 2, 'R$', "
                                      "CASE WHEN i % 2 = 0 THEN %1 END, CASE WHEN i % 2 = 0 THEN 1000 + i END FROM n")
                           .arg(dia("400")));
    db.exec(QStringLiteral("INSERT INTO Rirod_Tipolan (Codigo, Descricao, Tipo, Custo) VALUES ('HON', 'Honorários', 'R', 'F'), "
                           "('DESP', 'Despesas', 'P', 'V')"));
    bench::insereSerie(db, 1, kBaixasSaldo,
                       QStringLiteral("INSERT INTO Rirod_ContPrBx (Tipodoc, Numdoc, Cliente, Tipo, TipodocOr, NumDocOr, Tipolan, "
                                      "Valor, Centro, Dt_baixa, DT_Concil, Portador, moeda, dataCambioBX, valorCambioBX, Unidade) "
                                      "SELECT 'BX', '' || (i / 3), "
                                      "CASE WHEN i % 50 = 0 THEN 'B' || ((i + 1) % 50) ELSE 'C' || (1 + i % 2000) END, "
                                      "CASE WHEN i % 2 = 0 THEN 'P' ELSE 'R' END, 'FAT', '' || i, CASE WHEN i % 50 = 0 THEN "
                                      "'Transf' WHEN i % 2 = 0 THEN 'DESP' ELSE 'HON' END, 100 + (i % 997) * 0.125, 'S1', %1, %1, "
                                      "'B' || (i % 50), CASE WHEN i % 10 = 3 THEN 'US$' ELSE 'R$' END, %1, "
                                      "CASE WHEN i % 10 = 3 THEN 5 + (i % 7) * 0.1 ELSE 0 END, 'U1' FROM n")
                           .arg(dia("i % 1460")));
    t.commit();
    db.exec(QStringLiteral("ANALYZE"));
}

db::Database& baseSaldo(db::Engine engine)
{
    return bench::basePorMotor(engine, [engine](db::Database& db) { preencheSaldo(db, engine); });
}

int rodaSaldo(db::Database& db, bool converte)
{
    ImpressaoSaldoBan p;
    p.filtro.base = QDate(2026, 6, 30);
    p.filtro.converte = converte;
    p.filtro.moedaDestino = QStringLiteral("R$");
    p.filtro.multiplasMoedas = converte;
    p.dataBaseDigitada = QStringLiteral("30/06/2026");
    p.saldos = CalculaSaldosBancarios(db, p.filtro, p.filtro.base);
    const report::Document d = relatorioSaldoBan(p)->prepare();
    benchmark::DoNotOptimize(d.pages.size());
    return int(p.saldos.size());
}

void BM_Saldo(benchmark::State& state, db::Engine engine, bool converte)
{
    db::Database& banco = baseSaldo(engine);
    int contas = 0;
    for (auto _ : state) contas = rodaSaldo(banco, converte);
    state.counters["contas"] = contas;
}

// The floor: every payment summed per account and type, one statement.
void BM_PisoSaldo(benchmark::State& state, db::Engine engine)
{
    db::Database& banco = baseSaldo(engine);
    const std::vector<bench::InstrucaoPiso> instrucoes{
        {QStringLiteral("SELECT b.Portador, b.Tipo, SUM(b.Valor) FROM Rirod_ContPrBx b WHERE b.Dt_baixa < :fim "
                        "GROUP BY b.Portador, b.Tipo"),
         {{QStringLiteral("fim"), QDate(2026, 7, 1).startOfDay()}}}};
    for (auto _ : state) benchmark::DoNotOptimize(bench::executaPiso(banco, instrucoes));
}

} // namespace

int main(int argc, char** argv)
{
    bench::ColetorComMeta reporter(kBaixasSaldo, "baixas", kMetaSaldo);
    return bench::executa(argc, argv, reporter, [] {
        for (const auto& [engine, name] : bench::motoresMedidos()) {
            const struct {
                const char* rotulo;
                bool converte;
            } casos[] = {{"BM_SaldoContas", false}, {"BM_SaldoContasConvertido", true}};
            for (const auto& k : casos)
                benchmark::RegisterBenchmark((std::string(k.rotulo) + "/" + name).c_str(), BM_Saldo, engine, k.converte)
                    ->Unit(benchmark::kMillisecond)
                    ->Iterations(3);
            for (const auto& k : casos) bench::registraPiso(std::string(k.rotulo) + "/" + name, BM_PisoSaldo, 3, engine);
        }
    });
}
