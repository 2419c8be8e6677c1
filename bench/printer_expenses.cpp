// The client check of the printer's counter file on a firm-sized client
// table: 100 000 clients with six-digit short codes, a file of 300
// accounts (the codes typed without their leading zeros). Built once per
// engine (SQLite always, PostgreSQL when the test server is given); each
// run finds every account's client and its state, printed against the
// 1 s goal for the whole file.
#include "expenses/rules/debiteimpressora.h"
#include "platform/db/database.h"
#include "benchsupport.h"
#include "support/dbtest.h"

#include <QApplication>
#include <benchmark/benchmark.h>

using namespace lavrix;

namespace {

const int kClientes = bench::tamanho(100000);
constexpr int kContas = 300;
constexpr double kMetaSegundos = 1.0;

void preenche(db::Database& db)
{
    db::Transaction t(db);
    bench::insereSerie(db, 1, kClientes,
                       QStringLiteral("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, TipoCF, Short_code) "
                                      "SELECT 'C' || i, 'Cliente ' || i, 'Cliente ' || i, 'Ativo', 'C', "
                                      "substr('00000' || i, length('00000' || i) - 5, 6) FROM n"));
    t.commit();
    db.exec(QStringLiteral("ANALYZE"));
}

db::Database& base(db::Engine engine) { return bench::basePorMotor(engine, preenche); }

void BM_ClientesDoArquivo(benchmark::State& state, db::Engine engine)
{
    db::Database& banco = base(engine);
    std::vector<expenses::TotalImpressao> contas;
    for (int i = 0; i < kContas; ++i) contas.push_back({1 + (i * 337) % kClientes, 10, QStringLiteral("Conta")});
    for (auto _ : state) {
        const expenses::ClientesImpressora r = expenses::VerificaClientesImpressora(banco, contas);
        if (r.recusa || r.contas.size() != contas.size()) state.SkipWithError("client not found");
        benchmark::DoNotOptimize(r.contas.data());
    }
}

} // namespace

int main(int argc, char** argv)
{
    bench::ColetorComMeta reporter(kContas, "contas", kMetaSegundos);
    return bench::executa(argc, argv, reporter, [] {
        bench::registraPorMotor({{"BM_ClientesDoArquivo/", BM_ClientesDoArquivo}});
        // The floor: the file's clients by their short codes in one plain statement.
        QStringList codigos;
        for (int i = 0; i < kContas; ++i) {
            const QString n = QString::number(1 + (i * 337) % kClientes);
            codigos << QStringLiteral("'%1'").arg(n.rightJustified(6, QLatin1Char('0')));
        }
        for (const auto& [engine, nome] : bench::motoresMedidos())
            bench::registraPisoSql(std::string("BM_ClientesDoArquivo/") + nome, 10, [engine]() -> db::Database& { return base(engine); },
                                   {{QStringLiteral("SELECT Codigo, Nome, Razao, Status, Short_code FROM Rirod_CliFor WHERE Short_code IN (%1)")
                                         .arg(codigos.join(QStringLiteral(", "))),
                                     {}}});
    });
}
