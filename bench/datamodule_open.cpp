// Opening of the main data module (Abre, what every login waits for) on a
// firm-sized database: 100 000 clients and suppliers in Rirod_CliFor with the
// registries around them. The database is built once per engine: SQLite
// always, PostgreSQL when the test server is given (LAVRIX_TEST_PGHOST and
// the other variables ./test.sh sets; scripts/bench.sh starts one). Each
// engine's figure is printed after the runs against the one-second limit,
// with the first read of the client list, which waits for its first use,
// against its 300 ms limit.
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "platform/db/database.h"
#include "benchsupport.h"
#include "support/dbtest.h"

#include <QApplication>
#include <QStandardPaths>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>

using namespace lavrix;

namespace {

const int kClientes = bench::tamanho(100000);
constexpr double kLimiteSegundos = 1.0;
constexpr double kLimitePrimeiroUsoSegundos = 0.3;

void preenche(db::Database& db)
{
    db::Transaction t(db);
    // Clients, with one supplier in fifty and one client-and-supplier in a
    // hundred; a tenth inactive.
    bench::insereSerie(db, kClientes,
           "INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, TipoCF, Ing, Desconto, DiaFat, Cob_endereco, "
           "Cob_Bairro, Cob_CEP, Cob_Cidade, Cob_UF, Carencia, Moeda, Retem, Contato, Idioma, CEP, R_ISS, R_IRRF, "
           "pessoa_fisica, Orgao_Publico, Unidade) "
           "SELECT 'C' || i, 'Cliente ' || i, 'Razão Social do Cliente ' || i || ' Ltda', "
           "CASE WHEN i % 10 = 0 THEN 'Inativo' ELSE 'Ativo' END, "
           "CASE WHEN i % 50 = 0 THEN 'F' WHEN i % 100 = 1 THEN 'A' ELSE 'C' END, 0, i % 15, 1 + i % 28, "
           "'Rua das Palmeiras, ' || i, 'Centro', '01001-000', 'São Paulo', 'SP', 30, 'R$', i % 2, 'Contato ' || i, "
           "2, '01001-000', 2, 1.5, i % 3, 0, 'U1' FROM n");
    bench::insereSerie(db, kClientes,
           "INSERT INTO Rirod_Contato_Cli (Cliente, Nome, E_mail) "
           "SELECT 'C' || i, 'Contato ' || i, 'contato' || i || '@exemplo.com.br' FROM n");
    bench::insereSerie(db, 20, "INSERT INTO Rirod_GrupoAdvogado (Codigo, Descricao) SELECT 'G' || i, 'Grupo ' || i FROM n");
    bench::insereSerie(db, 400,
           "INSERT INTO Rirod_Advogado (Codigo, Nome, Razao, Hora, Setor, Status, GrupoAdv, OAB) "
           "SELECT 'A' || i, 'Advogado ' || i, 'Advogado ' || i, 350, 'S' || (1 + i % 60), "
           "CASE WHEN i % 8 = 0 THEN 'Inativo' ELSE 'Ativo' END, 'G' || (1 + i % 20), 'SP' || (100000 + i) FROM n");
    bench::insereSerie(db, 5000,
           "INSERT INTO Rirod_Horas (Advogado, Cliente, TipoRem, HoraTrab, Percentual) "
           "SELECT 'A' || (1 + i % 400), 'C' || i, 'H', 400, 0 FROM n");
    bench::insereSerie(db, 800,
           "INSERT INTO Rirod_Codigo (Codigo, Descricao, Valor, Ativo) SELECT '01.' || i, 'Serviço ' || i, 100, 1 FROM n");
    bench::insereSerie(db, 60, "INSERT INTO Rirod_Setor (Codigo, Descricao, Ativo) SELECT 'S' || i, 'Setor ' || i, 1 FROM n");
    bench::insereSerie(db, 12, "INSERT INTO Rirod_Unidade (Codigo, Descricao) SELECT 'U' || i, 'Unidade ' || i FROM n");
    t.commit();
    db.exec(QStringLiteral("ANALYZE"));
}

db::Database& base(db::Engine engine) { return bench::basePorMotor(engine, preenche); }

void entra(db::Database& db)
{
    core::setDatabase(db);
    core::session().clear();
    core::session().userCode = QStringLiteral("adm");
    core::session().access = QStringLiteral("R8M8P8B8D8A8C8T8");
}

void BM_Abre(benchmark::State& state, db::Engine engine)
{
    db::Database& banco = base(engine);
    entra(banco);
    core::TDatam_Ger& dm = core::datamGer();
    for (auto _ : state) {
        dm.Abre();
        state.PauseTiming();
        dm.Fecha();
        state.ResumeTiming();
    }
    core::setDatabase(db::Database());
}

// The first screen that asks for the client list pays for reading it.
void BM_ClientesPrimeiroUso(benchmark::State& state, db::Engine engine)
{
    db::Database& banco = base(engine);
    entra(banco);
    core::TDatam_Ger& dm = core::datamGer();
    for (auto _ : state) {
        state.PauseTiming();
        dm.Abre();
        state.ResumeTiming();
        benchmark::DoNotOptimize(dm.lookup(QStringLiteral("Tcliente"))->recordCount());
        state.PauseTiming();
        dm.Fecha();
        state.ResumeTiming();
    }
    core::setDatabase(db::Database());
}

// The floors: the registries the opening reads, and the client list, by
// plain SQL, one statement per table (the rows of each table it opens: the
// lawyers, codes, sectors, units and settings, each lawyer's hours, the
// suppliers, the kinds of expense, document and court, the currencies,
// banks, groups and the user's audit rows of today).
void BM_PisoAbre(benchmark::State& state, db::Engine engine)
{
    db::Database& banco = base(engine);
    std::vector<bench::InstrucaoPiso> instrucoes{
        {QStringLiteral("SELECT Codigo, Nome, Razao, Hora, Setor, Status, GrupoAdv, OAB FROM Rirod_Advogado"), {}}, {QStringLiteral("SELECT * FROM Rirod_GrupoAdvogado"), {}},
        {QStringLiteral("SELECT Codigo, Descricao, Valor, Ativo FROM Rirod_Codigo"), {}},   {QStringLiteral("SELECT Codigo, Descricao, Ativo FROM Rirod_Setor"), {}},
        {QStringLiteral("SELECT Codigo, Descricao FROM Rirod_Unidade"), {}},  {QStringLiteral("SELECT * FROM Rirod_Default_"), {}},
        {QStringLiteral("SELECT Advogado, Cliente, TipoRem, HoraTrab, Percentual FROM Rirod_Horas"), {}},
        {QStringLiteral("SELECT Codigo, Nome, Razao, Status, RetemFor, R_ISS, R_INSS, R_CSLL, R_IRRF, R_PIS, R_Cofins, Ing "
                        "FROM VW_Rirod_Fornec"), {}},
        {QStringLiteral("SELECT * FROM Rirod_TipoDebite"), {}}, {QStringLiteral("SELECT codigo, valor FROM Rirod_AdicionalFicha"), {}},
        {QStringLiteral("SELECT Codigo, Descricao, TipoTributo, Transferencia, FormaLancamento FROM Rirod_Tipodoc"), {}},
        {QStringLiteral("SELECT Codigo, Descricao, Inativo FROM rirod_tipovara"), {}},
        {QStringLiteral("SELECT id, descricao FROM Rirod_CPR_SubStatus"), {}},
        {QStringLiteral("SELECT Codigo, Descricao, codCliente, codAdvogado, moeda, contaPertence FROM rirod_banco"), {}},
        {QStringLiteral("SELECT * FROM Rirod_Moeda"), {}}, {QStringLiteral("SELECT Ident_Rate, Descricao, Status_Rate FROM Rirod_Rateio"), {}},
        {QStringLiteral("SELECT * FROM rirod_empreendimento"), {}}, {QStringLiteral("SELECT * FROM rirod_grupofinanceiro"), {}},
        {QStringLiteral("SELECT * FROM Rirod_GrupoCliente"), {}},
        {QStringLiteral("SELECT * FROM Rirod_AUDIT WHERE usuario = :u AND hora >= :d"),
         {{QStringLiteral("u"), QStringLiteral("adm")}, {QStringLiteral("d"), QDate::currentDate().startOfDay()}}}};
    if (banco.tableExists(QStringLiteral("Rirod_Feriados")))
        instrucoes.push_back({QStringLiteral("SELECT Dia, Mes, Descricao FROM Rirod_Feriados"), {}});
    for (auto _ : state) benchmark::DoNotOptimize(bench::executaPiso(banco, instrucoes));
}

void BM_PisoClientesPrimeiroUso(benchmark::State& state, db::Engine engine)
{
    db::Database& banco = base(engine);
    const std::vector<bench::InstrucaoPiso> instrucoes{{QStringLiteral("SELECT Codigo, Nome, Razao, Status, TipoCF, Ing, Desconto, DiaFat, Cob_endereco, Cob_Bairro, "
                        "Cob_CEP, Cob_Cidade, Cob_UF, Carencia, Moeda, Retem, Contato, Idioma, CEP, R_ISS, R_IRRF, "
                        "pessoa_fisica, Orgao_Publico, Unidade FROM Rirod_CliFor"), {}}};
    for (auto _ : state) benchmark::DoNotOptimize(bench::executaPiso(banco, instrucoes));
}

class LimitReporter : public bench::ColetorTempos {
public:
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const char* engine : {"sqlite", "postgres"}) {
            const double* abre = tempo(std::string("BM_Abre/") + engine);
            if (!abre) continue;
            const double* uso = tempo(std::string("BM_ClientesPrimeiroUso/") + engine);
            std::printf("Abre com %d clientes (%s): %.3f s (limite %.1f s: %s)", kClientes, engine, *abre,
                        kLimiteSegundos, *abre < kLimiteSegundos ? "ok" : "ACIMA");
            if (uso)
                std::printf("; primeira leitura de Tcliente: %.3f s (limite %.1f s: %s)", *uso, kLimitePrimeiroUsoSegundos,
                            *uso < kLimitePrimeiroUsoSegundos ? "ok" : "ACIMA");
            std::printf("\n");
        }
    }
};

} // namespace

int main(int argc, char** argv)
{
    LimitReporter reporter;
    return bench::executa(argc, argv, reporter, [] {
        const auto engines = bench::motoresMedidos();
        for (const auto& [engine, name] : engines) {
            benchmark::RegisterBenchmark((std::string("BM_Abre/") + name).c_str(), BM_Abre, engine)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(5);
            benchmark::RegisterBenchmark((std::string("BM_ClientesPrimeiroUso/") + name).c_str(), BM_ClientesPrimeiroUso,
                                         engine)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(3);
            bench::registraPiso(std::string("BM_Abre/") + name, BM_PisoAbre, 5, engine);
            bench::registraPiso(std::string("BM_ClientesPrimeiroUso/") + name, BM_PisoClientesPrimeiroUso, 3, engine);
        }
    });
}
