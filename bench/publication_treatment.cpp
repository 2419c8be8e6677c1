// The treatment of stored publications on a firm-sized database: 10 000
// untreated publications matched to 1 000 000 folders (half by the lawsuit
// number of their instance, a quarter by its protocol number, a quarter
// without a folder, one in fifty matching two folders and so cloned), the
// whole load timed from the selection to the marked work table. Measured
// at 100 000 and at 1 000 000 folders with the same publications, so that a
// cost growing with the folders shows. SQLite always, PostgreSQL when the
// test server is given (scripts/bench.sh starts one).
#include "core/session.h"
#include "platform/db/database.h"
#include "publications/rules/tratapublicacoes.h"
#include "benchsupport.h"
#include "support/dbtest.h"

#include <benchmark/benchmark.h>
#include <map>

using namespace lavrix;

namespace {

constexpr double kLimiteSegundos = 10.0;
const int kPublicacoes = bench::tamanho(10000);

// The lawsuit digits of folder i and the protocol digits of its instance.
const char* kNumero = "'' || (1000000 + i) || '452020826' || '0100'";
const char* kProtocolo = "'9' || (1000000 + i) || '0000'";

void registros(db::Database& db)
{
    db.exec(QStringLiteral("INSERT INTO Rirod_CodMov (Codigo, Descricao, MostraCli) VALUES ('999', 'Publicação', 1)"));
}

void pastas(db::Database& db, int de, int ate)
{
    db::Transaction t(db);
    bench::insereSerie(db, de, ate,
                       QStringLiteral("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Tribunal, OutraParte) "
                                      "SELECT 'P' || i, 'P', '' || i, 'C' || (1 + i % 20000), 'T' || (i % 29), 'Parte ' || i FROM n"));
    bench::insereSerie(db, de, ate,
                       QStringLiteral("INSERT INTO Rirod_Distribuicao (Codigo_Comp, D_Atual, D_NumPrc_Sonumeros, D_Protocolo_Sonumeros) "
                                      "SELECT 'P' || i, 1, %1, %2 FROM n")
                           .arg(QLatin1String(kNumero), QLatin1String(kProtocolo)));
    t.commit();
    db.exec(QStringLiteral("ANALYZE"));
}

// The publications point at folders spread over the first 100 000, so both
// sizes find the same ones; every fiftieth folder's lawsuit has a second folder.
void publicacoes(db::Database& db)
{
    db::Transaction t(db);
    bench::insereSerie(db, 1, kPublicacoes,
                       QStringLiteral("INSERT INTO Rirod_Publicacoes (publicador, numero_processo, data_publicacao, texto, status, Md5) "
                                      "SELECT 'AASP', CASE i % 4 WHEN 0 THEN '555' || i WHEN 1 THEN "
                                      "(SELECT '9' || (1000000 + i * 9) || '0000') ELSE "
                                      "(SELECT '' || (1000000 + i * 9) || '452020826' || '0100') END, "
                                      "'2024-01-02 00:00:00', 'Intimação ' || i, 0, 'MD5' || i FROM n"));
    bench::insereSerie(db, 1, kPublicacoes / 50,
                       QStringLiteral("INSERT INTO Rirod_Distribuicao (Codigo_Comp, D_Atual, D_NumPrc_Sonumeros) "
                                      "SELECT 'P' || (i * 450 + 1), 0, '' || (1000000 + i * 450) || '452020826' || '0100' FROM n"));
    t.commit();
}

db::Database& base(db::Engine engine, int quantidade)
{
    static std::map<db::Engine, int> feitas;
    db::Database& db = bench::basePorMotor(engine, [](db::Database& d) {
        registros(d);
        publicacoes(d);
    });
    int& n = feitas[engine];
    if (n < quantidade) {
        pastas(db, n + 1, quantidade);
        n = quantidade;
    }
    return db;
}

void BM_Tratamento(benchmark::State& state, db::Engine engine, int quantidade)
{
    db::Database& banco = base(engine, quantidade);
    core::setDatabase(banco);
    core::session().userCode = QStringLiteral("adm");
    publications::OpcoesTratamento o;
    o.de = QDateTime(QDate(2024, 1, 1), QTime(0, 0));
    o.ate = QDateTime(QDate(2024, 1, 3), QTime(0, 0));
    o.usaNovaDistribuicao = true;
    o.usuario = QStringLiteral("adm");
    int linhas = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Each run starts from the untreated store: the clones of the last run go.
        banco.exec(QStringLiteral("DELETE FROM Rirod_Publicacoes WHERE COALESCE(CloneID, 0) <> 0"));
        banco.exec(QStringLiteral("UPDATE Rirod_Publicacoes SET status = 0, codigo_comp = NULL"));
        state.ResumeTiming();
        linhas = publications::TrataPublicacoes(banco, o).linhas;
    }
    state.counters["linhas"] = linhas;
    core::setDatabase(db::Database());
}

} // namespace

int main(int argc, char** argv)
{
    bench::ColetorComLimite reporter(kLimiteSegundos);
    return bench::executa(argc, argv, reporter, [] {
        for (const auto& [engine, nomeMotor] : bench::motoresMedidos())
            for (const int quantidade : {bench::tamanho(100000), bench::tamanho(1000000)}) {
                const std::string nome = std::string("BM_Tratamento/") + nomeMotor + "/" + std::to_string(quantidade);
                benchmark::RegisterBenchmark(nome.c_str(), BM_Tratamento, engine, quantidade)
                    ->Unit(benchmark::kMillisecond)
                    ->Iterations(2);
                // The floor: each publication of the period given the folder of its lawsuit number, then of its
                // protocol, by two plain updates (rolled back).
                const QString folha = QStringLiteral("UPDATE Rirod_Publicacoes SET status = 1, codigo_comp = (SELECT d.Codigo_Comp "
                                                     "FROM Rirod_Distribuicao d WHERE d.%1 = Rirod_Publicacoes.numero_processo "
                                                     "AND d.D_Atual = 1 LIMIT 1) WHERE data_publicacao >= :de AND data_publicacao < :ate "
                                                     "AND codigo_comp IS NULL");
                const db::Params periodo{{QStringLiteral("de"), QDate(2024, 1, 1).startOfDay()},
                                         {QStringLiteral("ate"), QDate(2024, 1, 3).startOfDay()}};
                bench::registraPisoEscrita(nome, 2, [engine, quantidade]() -> db::Database& { return base(engine, quantidade); },
                                           {{folha.arg(QStringLiteral("D_NumPrc_Sonumeros")), periodo},
                                            {folha.arg(QStringLiteral("D_Protocolo_Sonumeros")), periodo}});
            }
    });
}
