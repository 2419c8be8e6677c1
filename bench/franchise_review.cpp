// "Revisar Saldos" of a contract with three accumulating franchise periods
// over 36 months and 50 000 time sheets (a fifth of them blocked). Built
// once per engine (SQLite always, PostgreSQL when the test server is
// given); each run deletes and rebuilds every monthly row of the contract
// and charges the sheets, printed against the 2 s goal.
#include "contracts/rules/distribuicaofranquia.h"
#include "platform/db/database.h"
#include "benchsize.h"
#include "benchsupport.h"
#include "support/dbtest.h"

#include <QApplication>
#include <benchmark/benchmark.h>

using namespace lavrix;

namespace {

const int kFichasFranquia = bench::tamanho(50000);
constexpr double kMetaRevisao = 2.0;

void preencheFranquia(db::Database& db, db::Engine engine)
{
    const bool sqlite = engine == db::Engine::SQLite;
    db::Transaction t(db);
    db.exec(QStringLiteral("INSERT INTO Rirod_Contratos (Numero, Cliente, Status, AcumulaSaldo) VALUES ('K', 'C1', 1, 1)"));
    for (int ano = 2024; ano <= 2026; ++ano)
        db.exec(QStringLiteral("INSERT INTO Rirod_Periodo_Franquia (Numero_Contrato, DataI, DataF, Horas) "
                               "VALUES ('K', :i, :f, 1200)"),
                {{QStringLiteral("i"), QDate(ano, 1, 1)}, {QStringLiteral("f"), QDate(ano, 12, 31)}});
    const QString data = sqlite ? QStringLiteral("date('2024-01-01', (i % 1095) || ' days') || ' 00:00:00'")
                                : QStringLiteral("(DATE '2024-01-01' + (i % 1095))::timestamp");
    db.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                           "INSERT INTO Rirod_FichaT (contrato, Cliente, Advogado, Data, Tempo, Status) "
                           "SELECT 'K', 'C1', 'A' || (i % 40), %2, '01:30', CASE WHEN i % 5 = 0 THEN 2 ELSE 0 END FROM n")
                .arg(kFichasFranquia)
                .arg(data));
    t.commit();
    db.exec(QStringLiteral("ANALYZE"));
}

void BM_RevisarSaldos(benchmark::State& state, db::Engine engine)
{
    db::Database& banco =
        bench::basePorMotor(engine, [engine](db::Database& db) { preencheFranquia(db, engine); });
    for (auto _ : state) contracts::RevisaSaldosFranquia(banco, QStringLiteral("K"), true);
}

} // namespace

int main(int argc, char** argv)
{
    bench::ColetorComMeta reporter(kFichasFranquia, "fichas", kMetaRevisao);
    return bench::executa(argc, argv, reporter, [] {
        for (const auto& [engine, name] : bench::motoresMedidos())
        {
            benchmark::RegisterBenchmark((std::string("BM_RevisarSaldos/") + name).c_str(), BM_RevisarSaldos, engine)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(5);
            // The floor: the contract's periods and its time sheets with their hours, by plain statements.
            bench::registraPisoSql(std::string("BM_RevisarSaldos/") + name, 5,
                                   [engine]() -> db::Database& {
                                       return bench::basePorMotor(engine, [engine](db::Database& db) { preencheFranquia(db, engine); });
                                   },
                                   {{QStringLiteral("SELECT DataI, DataF, Horas FROM Rirod_Periodo_Franquia WHERE Numero_Contrato = 'K'"), {}},
                                    {QStringLiteral("SELECT Data, Tempo, Status FROM Rirod_FichaT WHERE contrato = 'K' ORDER BY Data"), {}}});
        }
    });
}
