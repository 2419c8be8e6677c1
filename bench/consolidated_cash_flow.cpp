// The consolidated cash flow on a firm's ledger: 2 000 000 payments and
// 1 000 000 payables and receivables over four years in 500 launch types
// (50 groups of 9 leaves, one in 97 payments a transfer). A month's
// "&Procurar" in each date mode (goal 2 s each), on each engine (SQLite
// always, PostgreSQL when the test server is given), with the month's
// qualifying rows printed.
#include "finance_reports/rules/fluxoconsol.h"
#include "platform/db/database.h"
#include "benchsupport.h"
#include "support/dbtest.h"

#include <benchmark/benchmark.h>

using namespace lavrix;
using namespace lavrix::finance_reports;

namespace {

const int kRegistros = bench::tamanho(1000000);
const int kPagamentos = bench::tamanho(2000000);
constexpr double kMetaConsol = 2.0;

void preencheConsol(db::Database& db, db::Engine engine)
{
    const auto dia = [engine](const char* expr) { return bench::diaDaSerie(engine, expr); };
    db::Transaction t(db);
    db.exec(QStringLiteral("DELETE FROM Rirod_Tipolan"));
    bench::insereSerie(db, 50, "INSERT INTO Rirod_Tipolan (Codigo, Descricao, Ativo, Custo) SELECT 'G' || (i % 50) || '.', "
                               "'Grupo ' || i, 1, 'V' FROM n");
    bench::insereSerie(db, 450, "INSERT INTO Rirod_Tipolan (Codigo, Descricao, Ativo, Custo) SELECT 'G' || (i % 50) || '.' || "
                                "(i % 450), 'Tipo ' || i, i % 2, CASE WHEN i % 3 = 0 THEN 'F' ELSE 'V' END FROM n");
    bench::insereSerie(db, 1, kRegistros,
                       QStringLiteral("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Tipolan, Centro, Valor, Valor_pg, "
                                      "Status, Moeda, Dt_aceite, Dt_Progr, Dt_Vencim, Desconto, Portador) SELECT 'FAT', '' || i, "
                                      "'C' || (1 + i % 2000), CASE WHEN i % 3 = 0 THEN 'P' ELSE 'R' END, 'G' || (i % 50) || '.' || "
                                      "(i % 450), 'S1', 100 + i % 900, CASE WHEN i % 5 = 0 THEN 50 ELSE 0 END, i % 5, 'R$', %1, %2, "
                                      "%2, 0, 'BC' || (1 + i % 20) FROM n")
                           .arg(dia("i % 1460"), dia("(i + 9) % 1460")));
    bench::insereSerie(db, 1, kPagamentos,
                       QStringLiteral("INSERT INTO Rirod_ContPrBx (Tipodoc, Numdoc, Cliente, Tipo, TipodocOr, NumDocOr, Tipolan, "
                                      "Valor, Centro, Dt_baixa, Dt_Compet, DT_Concil, Portador, Ident_Cpr, moeda) SELECT 'FAT', '' || i, "
                                      "'C' || (1 + i % 2000), CASE WHEN i % 3 = 0 THEN 'P' ELSE 'R' END, 'FAT', '' || i, "
                                      "CASE WHEN i % 97 = 0 THEN 'TRANSF' ELSE 'G' || (i % 50) || '.' || (i % 450) END, "
                                      "100 + i % 900, 'S1', %1, %2, %3, 'BC' || (1 + i % 20), 1 + i % %4, 'R$' FROM n")
                           .arg(dia("i % 1460"), dia("(i + 3) % 1460"), dia("(i + 5) % 1460"))
                           .arg(qMax(1, kRegistros)));
    t.commit();
    db.exec(QStringLiteral("ANALYZE"));
}

db::Database& baseConsol(db::Engine engine)
{
    return bench::basePorMotor(engine, [engine](db::Database& db) { preencheConsol(db, engine); });
}

// The series' days start at 2023-01-01; a month in its third year.
FiltroFluxoConsol mesConsol(ModoDataConsol modo)
{
    FiltroFluxoConsol f;
    f.inicio = QDate(2025, 3, 1);
    f.fim = QDate(2025, 3, 31);
    f.modo = modo;
    f.usuario = QStringLiteral("U1");
    f.hoje = QDate(2025, 3, 15);
    return f;
}

void BM_Consolidado(benchmark::State& state, db::Engine engine, ModoDataConsol modo)
{
    db::Database& banco = baseConsol(engine);
    ResultadoFluxoConsol r;
    for (auto _ : state) r = CalculaFluxoConsol(banco, mesConsol(modo));
    state.counters["linhas"] = double(r.linhas.size());
    state.counters["pagos"] = r.resumo.pagos.toDouble();
    state.counters["a_receber"] = r.resumo.aReceber.toDouble();
}

class ColetorConsol : public bench::ColetorTempos {
public:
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
        const std::pair<const char*, ModoDataConsol> modos[] = {
            {"Competencia", ModoDataConsol::Competencia},    {"Pagamento", ModoDataConsol::Pagamento},
            {"CompComCPR", ModoDataConsol::CompComCpr},       {"SomenteCPR", ModoDataConsol::SomenteCpr},
            {"Conciliacao", ModoDataConsol::Conciliacao},     {"DravikCPR", ModoDataConsol::DravikCpr},
            {"DravikCompetencia", ModoDataConsol::DravikCompetencia}, {"DravikProgramacao", ModoDataConsol::DravikProgramacao}};
        for (const auto& [engine, name] : bench::motoresMedidos())
            for (const auto& [rotulo, modo] : modos)
                benchmark::RegisterBenchmark((std::string("BM_Consolidado") + rotulo + "/" + name).c_str(),
                                             [engine, modo](benchmark::State& s) { BM_Consolidado(s, engine, modo); })
                    ->Unit(benchmark::kMillisecond)
                    ->Iterations(3);
    });
}
