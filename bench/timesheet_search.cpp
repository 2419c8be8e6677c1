// The time-sheet search on a firm-sized table: 1 000 000 entries of 300
// lawyers over two years for 3 000 clients. Built once per engine (SQLite
// always, PostgreSQL when the test server is given); each search builds its
// statement, runs it and fills the result model with the footer count and
// sums, printed against the 200 ms goal: one lawyer's month, and one
// client's year with statuses 0 and 2. Each beside its floor: the same rows
// and columns read by one plain bound statement.
#include "timesheets/data/pesquisafichas.h"
#include "timesheets/screens/modelofichas.h"
#include "platform/db/database.h"
#include "benchsize.h"
#include "benchsupport.h"
#include "support/dbtest.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdio>

using namespace lavrix;

namespace {

const int kFichas = bench::tamanho(1000000);
constexpr int kAdvogados = 300;
constexpr int kClientes = 3000;
constexpr double kMetaSegundos = 0.200;

void preenche(db::Database& db, db::Engine engine)
{
    const bool sqlite = engine == db::Engine::SQLite;
    db::Transaction t(db);
    bench::insereSerie(db, kAdvogados, "INSERT INTO Rirod_Advogado (Codigo, Nome, Status) SELECT 'A' || i, 'Advogado ' || i, 'Ativo' FROM n");
    bench::insereSerie(db, kClientes, "INSERT INTO Rirod_CliFor (Codigo, Nome, Razao) SELECT 'C' || i, 'Cliente ' || i, 'Cliente ' || i || ' SA' FROM n");
    bench::insereSerie(db, 20, "INSERT INTO Rirod_Codigo (Codigo, Descricao) SELECT 'T' || i, 'Serviço ' || i FROM n");
    const QString data = sqlite ? QStringLiteral("date('2024-01-01', (i % 730) || ' days') || ' 00:00:00'")
                                : QStringLiteral("(DATE '2024-01-01' + (i % 730))::timestamp");
    db.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                           "INSERT INTO Rirod_FichaT (Advogado, Cliente, Data, Tipo, TempoSimplificado, Tempo, TipoF, Valor, ValorT, "
                           "Status, Usuario, Obs, Revisado_FT, possui_obs, ValorT_Se_Faturavel, FT_Externo) "
                           "SELECT 'A' || (1 + i % %2), 'C' || (1 + (i / 3) % %3), %4, 'T' || (1 + i % 20), '01:30', '01:00', 0, "
                           "150, 150, i % 3, 'u' || (i % %2), 'Trabalho ' || i, 0, 0, 150, 0 FROM n")
                .arg(kFichas)
                .arg(kAdvogados)
                .arg(kClientes)
                .arg(data));
    t.commit();
    db.exec(QStringLiteral("ANALYZE"));
}

db::Database& base(db::Engine engine)
{
    return bench::basePorMotor(engine, [engine](db::Database& db) { preenche(db, engine); });
}

// Built, run and shown: the model filled, its footer count and sums read.
int roda(db::Database& db, const timesheets::FiltroFichas& f)
{
    timesheets::UsuarioPesquisa u;
    u.login = QStringLiteral("chefe");
    u.acessoTodas = true;
    timesheets::ModeloFichas modelo;
    modelo.carrega(db, timesheets::MontaPesquisaFichas(db, f, u));
    benchmark::DoNotOptimize(modelo.somaHoras(QStringLiteral("Tempo")));
    return modelo.rowCount();
}

void BM_AdvogadoMes(benchmark::State& state, db::Engine engine)
{
    db::Database& banco = base(engine);
    timesheets::FiltroFichas f;
    f.advogado = QStringLiteral("A17");
    f.status = timesheets::StatusTodos;
    f.usarDatas = true;
    f.inicio = QDate(2024, 6, 1);
    f.fim = QDate(2024, 6, 30);
    for (auto _ : state) benchmark::DoNotOptimize(roda(banco, f));
}

void BM_ClienteAno(benchmark::State& state, db::Engine engine)
{
    db::Database& banco = base(engine);
    timesheets::FiltroFichas f;
    f.cliente = QStringLiteral("C42");
    f.clienteIgual = true;
    f.status = timesheets::StatusOkBloqueado;
    f.usarDatas = true;
    f.inicio = QDate(2024, 1, 1);
    f.fim = QDate(2024, 12, 31);
    for (auto _ : state) benchmark::DoNotOptimize(roda(banco, f));
}

// The floor of each search: the entries with the columns the grid shows,
// one bound statement over the same period.
void BM_PisoFichas(benchmark::State& state, db::Engine engine, const char* filtro, const char* valor, QDate inicio, QDate fim)
{
    db::Database& banco = base(engine);
    const std::vector<bench::InstrucaoPiso> instrucoes{
        {QStringLiteral("SELECT f.Advogado, f.Cliente, c.Nome, f.Data, f.Tipo, f.Tempo, f.TempoSimplificado, f.Valor, f.ValorT, "
                        "f.Status, f.Usuario, f.Obs FROM Rirod_FichaT f LEFT JOIN Rirod_CliFor c ON c.Codigo = f.Cliente "
                        "WHERE %1 = :v AND f.Data >= :ini AND f.Data <= :fim")
             .arg(QLatin1String(filtro)),
         {{QStringLiteral("v"), QString::fromLatin1(valor)},
          {QStringLiteral("ini"), inicio.startOfDay()},
          {QStringLiteral("fim"), fim.startOfDay()}}}};
    for (auto _ : state) benchmark::DoNotOptimize(bench::executaPiso(banco, instrucoes));
}

} // namespace

int main(int argc, char** argv)
{
    bench::ColetorComMeta reporter(kFichas, "fichas", kMetaSegundos);
    return bench::executa(argc, argv, reporter, [] {
        bench::registraPorMotor({{"BM_AdvogadoMes/", BM_AdvogadoMes}, {"BM_ClienteAno/", BM_ClienteAno}});
        for (const auto& [engine, nome] : bench::motoresMedidos()) {
            bench::registraPiso(std::string("BM_AdvogadoMes/") + nome, BM_PisoFichas, 10, engine, "f.Advogado", "A17", QDate(2024, 6, 1),
                                QDate(2024, 6, 30));
            bench::registraPiso(std::string("BM_ClienteAno/") + nome, BM_PisoFichas, 10, engine, "f.Cliente", "C42", QDate(2024, 1, 1),
                                QDate(2024, 12, 31));
        }
    });
}
