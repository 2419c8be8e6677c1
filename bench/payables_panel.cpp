// The record panel's refresh of the payables/receivables screen on a firm's
// ledger: 1 000 000 records, one receivable billed by 500 time sheets and
// 200 expenses, a payable paying 50 expenses, and billing links spread over
// the other records. Each run reads which links the record has, opens the
// lists the tabs show and sums their footers (the hours beyond a day among
// them), against the 100 ms goal; its floor reads the same rows by plain
// bound SQL.
#include "core/session.h"
#include "payables/screens/painelfaturamentocpr.h"
#include "platform/db/database.h"
#include "benchsupport.h"
#include "support/dbtest.h"

#include <QApplication>
#include <QTabWidget>
#include <benchmark/benchmark.h>
#include <memory>

using namespace lavrix;
using namespace lavrix::payables;

namespace {

// The sheets and expenses are scaled by dividing by 1000, so a full run gives 500 and 200. The
// lower bounds of 5 and 2 matter in a much reduced run, where the division could give zero and
// leave the receivable with empty lists.
const int kRegistrosPainel = bench::tamanho(1000000);
const int kFichasPainel = std::max(5, bench::tamanho(500000) / 1000);
const int kDebitesPainel = std::max(2, bench::tamanho(200000) / 1000);
constexpr double kMetaPainel = 0.100;
// These keys must agree with the seed, which makes odd records receivable ('R') and even ones
// payable ('P'): record 7 is the first kind and 8 the second. No Cpr_ident is inserted, so the
// seed counts on the database numbering the records from 1 in insertion order.
constexpr int kReceberPainel = 7;
constexpr int kPagarPainel = 8;

// Fills an empty database in one transaction. Billing links refer to rows by their position in the
// series, so the seed counts on sheets and expenses being numbered from 1 in insertion order.
void preenchePainel(db::Database& db, db::Engine engine)
{
    const auto dia = [engine](const char* expr) { return bench::diaDaSerie(engine, expr); };
    db::Transaction t(db);
    bench::insereSerie(db, 200, "INSERT INTO Rirod_CliFor (Codigo, Nome, Razao) SELECT 'C' || i, 'Cliente ' || i, "
                                "'Cliente ' || i || ' SA' FROM n");
    bench::insereSerie(db, 1, kRegistrosPainel,
                       QStringLiteral("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Tipolan, Centro, Valor, "
                                      "Valor_Or, Valor_pg, Status, Moeda, Dt_Vencim) SELECT 'FAT', '' || i, 'C' || (1 + i % 200), "
                                      "CASE WHEN i % 2 = 0 THEN 'P' ELSE 'R' END, 'HON', 'S1', 100, 100, 0, 2, 'R$', %1 FROM n")
                           .arg(dia("i % 1460")));
    // The record's billed items, then one link for every hundredth record.
    bench::insereSerie(db, 1, kFichasPainel,
                       QStringLiteral("INSERT INTO Rirod_FichaT (Advogado, Cliente, Data, Status, Valor, ValorT, Tempo, Pasta) "
                                      "SELECT 'A1', 'C1', %1, 2, 50, 50, '0' || (i % 10) || ':30', 'P-1' FROM n")
                           .arg(dia("i % 30")));
    // Sheet i is linked by its number. Its Tempo runs from 00:30 to 09:30 with i % 10, so ten
    // sheets add up to 50 hours and 500 to 2 500, which takes the hours footer far beyond a day.
    bench::insereSerie(db, 1, kFichasPainel,
                       QStringLiteral("INSERT INTO Rirod_Faturamento_Assoc (Cpr_Ident, Num_FichaT) SELECT %1, i FROM n").arg(kReceberPainel));
    // Fifty expenses more than the receivable needs: at full size, 1 to 200 are billed by record 7
    // and 201 to 250 are paid by record 8. The two ranges must not overlap, or an expense would
    // show under both records.
    bench::insereSerie(db, 1, kDebitesPainel + 50,
                       QStringLiteral("INSERT INTO Rirod_Debite (Cliente, Advogado, Data, Status, TipoDeb, ValorT, DebPago, Pasta) "
                                      "SELECT 'C1', 'A1', %1, 1, 'COP', 10, 'S', 'P-1' FROM n")
                           .arg(dia("i % 30")));
    bench::insereSerie(db, 1, kDebitesPainel,
                       QStringLiteral("INSERT INTO Rirod_Faturamento_Assoc (Cpr_Ident, Num_Debite) SELECT %1, i FROM n").arg(kReceberPainel));
    bench::insereSerie(db, kDebitesPainel + 1, kDebitesPainel + 50,
                       QStringLiteral("INSERT INTO Rirod_Debite_Assoc (Cod_Debite, Cpr_Ident) SELECT i, %1 FROM n").arg(kPagarPainel));
    // The first of these links goes to record 200, so records 7 and 8 keep exactly the links given
    // above.
    bench::insereSerie(db, 1, kRegistrosPainel / 100,
                       QStringLiteral("INSERT INTO Rirod_Faturamento_Assoc (Cpr_Ident, Num_OS) SELECT 100 + i * 100, i FROM n"));
    t.commit();
    // Run after the commit, so that the planner's statistics describe the full tables.
    db.exec(QStringLiteral("ANALYZE"));
}

db::Database& basePainel(db::Engine engine)
{
    return bench::basePorMotor(engine, [engine](db::Database& db) { preenchePainel(db, engine); });
}

void BM_AtualizaPainelCPR(benchmark::State& state, db::Engine engine, int cpr)
{
    db::Database& banco = basePainel(engine);
    // The panel receives a tab widget and no database, so the session's database has to be set
    // before the panel is built.
    core::setDatabase(banco);
    // Declared before the panel, so the tabs are destroyed after it and the panel never outlives
    // the widget it was given.
    QTabWidget abas;
    PainelFaturamentoCPR painel(&abas);
    for (auto _ : state) {
        painel.atualiza(cpr, true);
        benchmark::DoNotOptimize(painel.lista(ListaFaturamentoCPR::Fichas).recordCount());
    }
    // Read once after the loop. The seed links 500 sheets to record 7 at full size and none to
    // record 8, so the counter shows whether the list was really filled.
    state.counters["fichas"] = painel.lista(ListaFaturamentoCPR::Fichas).recordCount();
    core::setDatabase(db::Database());
}

void BM_Piso_AtualizaPainelCPR(benchmark::State& state, db::Engine engine, int cpr)
{
    db::Database& banco = basePainel(engine);
    const db::Params p{{QStringLiteral("c"), cpr}};
    // One bound key serves the four statements. The last one reaches expenses by both routes,
    // billed (record 7) or paid (record 8), and its OR returns an expense once even if both match.
    const std::vector<bench::InstrucaoPiso> instrucoes = {
        {QStringLiteral("SELECT Num_FichaT, Num_Debite FROM Rirod_Faturamento_Assoc WHERE Cpr_Ident = :c"), p},
        {QStringLiteral("SELECT Cod_Debite FROM Rirod_Debite_Assoc WHERE Cpr_Ident = :c"), p},
        {QStringLiteral("SELECT Numero, Advogado, Data, Tipo, Valor, ValorT, Pasta, Fatura, Tempo, Setor FROM Rirod_FichaT "
                        "WHERE Numero IN (SELECT Num_FichaT FROM Rirod_Faturamento_Assoc WHERE Cpr_Ident = :c)"), p},
        {QStringLiteral("SELECT Numero, Advogado, Tipo, Fatura, Data, TipoDeb, Pasta, Setor, ValorT, DataPag FROM Rirod_Debite "
                        "WHERE Numero IN (SELECT Num_Debite FROM Rirod_Faturamento_Assoc WHERE Cpr_Ident = :c) "
                        "OR Numero IN (SELECT Cod_Debite FROM Rirod_Debite_Assoc WHERE Cpr_Ident = :c)"), p}};
    for (auto _ : state) benchmark::DoNotOptimize(bench::executaPiso(banco, instrucoes));
}

} // namespace

int main(int argc, char** argv)
{
    bench::ColetorComMeta reporter(kRegistrosPainel, "registros", kMetaPainel);
    return bench::executa(argc, argv, reporter, [] {
        for (const auto& [engine, name] : bench::motoresMedidos()) {
            // std::pair deduces const char* from the literals, so labels of different lengths
            // still form one list type.
            for (const auto& [rotulo, cpr] : {std::pair{"BM_AtualizaPainelCPR_Receber/", kReceberPainel},
                                             std::pair{"BM_AtualizaPainelCPR_Pagar/", kPagarPainel}}) {
                const std::string run = std::string(rotulo) + name;
                benchmark::RegisterBenchmark(run.c_str(), BM_AtualizaPainelCPR, engine, cpr)
                    ->Unit(benchmark::kMillisecond)
                    ->Iterations(10);
                // The floor takes the same run name and the same ten iterations as the measured
                // refresh, so the two can be compared.
                bench::registraPiso(run, BM_Piso_AtualizaPainelCPR, 10, engine, cpr);
            }
        }
    });
}
