// The agenda's commonest searches on a firm-sized agenda: 1 000 000 deadlines
// (one in five copied to another lawyer) of 500 lawyers over two years, in
// 20 000 folders of 60 cost sectors. Built once per engine (SQLite always,
// PostgreSQL when the test server is given); each search's time is printed
// against the 100 ms goal: one lawyer's open deadlines of a month, a day's
// deadlines of a sector, and the due count of the login check; each beside
// its floor, the same rows read by one plain bound statement.
#include "agenda/rules/pesquisaagenda.h"
#include "core/routines/contadores.h"
#include "core/session.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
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

// These sizes pass through bench::tamanho, so the SQL below receives them as arguments. The 2000
// clients and 60 sectors are fixed numbers, repeated in the folder insert: change them in both
// places.
const int kPrazos = bench::tamanho(1000000);
const int kAdvogados = bench::tamanho(500);
const int kPastas = bench::tamanho(20000);
// In seconds, although the benchmarks report in milliseconds.
constexpr double kMetaSegundos = 0.100;

// Fills lawyers, sectors, clients and folders before the deadlines that refer to them. Every value
// is computed from the row number, so each engine gets the same data and their times can be
// compared.
void preenche(db::Database& db, db::Engine engine)
{
    const bool sqlite = engine == db::Engine::SQLite;
    db::Transaction t(db);
    bench::insereSerie(db, kAdvogados, "INSERT INTO Rirod_Advogado (Codigo, Nome, Status) SELECT 'A' || i, 'Advogado ' || i, 'Ativo' FROM n");
    bench::insereSerie(db, 60, "INSERT INTO Rirod_Setor (Codigo, Descricao, Ativo) SELECT 'S' || i, 'Setor ' || i, 1 FROM n");
    bench::insereSerie(db, 2000, "INSERT INTO Rirod_CliFor (Codigo, Nome, Razao) SELECT 'C' || i, 'Cliente ' || i, 'Cliente ' || i || ' SA' FROM n");
    // References are written 1 + i % N, which stays within 1..N: folder 61 gets client C62 and
    // sector S2.
    bench::insereSerie(db, kPastas,
           "INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Descricao, Setor, Comarca, UF) "
           "SELECT 'P' || i, '' || i, '' || i, 'C' || (1 + i % 2000), 'Ação ' || i, 'S' || (1 + i % 60), 'São Paulo', 'SP' FROM n");
    // Deadlines spread over 730 days from 01/01/2024, a third still open,
    // with 0 to 5 warning days.
    const QString prazo = sqlite ? QStringLiteral("date('2024-01-01', (i % 730) || ' days') || ' 10:00:00'")
                                 : QStringLiteral("(DATE '2024-01-01' + (i % 730)) + TIME '10:00'");
    // With 500 lawyers and 20 000 folders, row 6 becomes folder P7, lawyer A7, original lawyer A1
    // (6 / 7 is 0 in integer division), due on 7 January 2024 at 10:00, no warning days, status 0
    // (open). Keep the space after each SQL modulo sign: arg() would take "%6" for a place marker.
    db.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                           "INSERT INTO Rirod_Agenda_table (Pasta, Advogado, Advogado_or, Data_Prazo, Aviso_dias, Status, CodMov, Obs) "
                           "SELECT 'P' || (1 + i % %2), 'A' || (1 + i % %3), 'A' || (1 + (i / 7) % %3), %4, i % 6, "
                           "CASE WHEN i % 3 = 0 THEN 0 ELSE 1 END, '1.01', 'Prazo ' || i FROM n")
                .arg(kPrazos)
                .arg(kPastas)
                .arg(kAdvogados)
                .arg(prazo));
    // Runs after the deadlines exist, since it reads their generated Ident. With 500 lawyers,
    // deadline 10 is copied to A31 (1 + 30 % 500).
    db.exec(QStringLiteral("INSERT INTO Rirod_Copia_prazo (Ident_Agenda, Advogado) "
                           "SELECT Ident, 'A' || (1 + (Ident * 3) % %1) FROM Rirod_Agenda_table WHERE Ident % 5 = 0")
                .arg(kAdvogados));
    t.commit();
    // Gives the query planner statistics on the rows just loaded; without them its plans, and so
    // the times, would rest on guesses.
    db.exec(QStringLiteral("ANALYZE"));
}

// Searches and floors both get their database here, so they are measured on the same rows.
db::Database& base(db::Engine engine)
{
    return bench::basePorMotor(engine, [engine](db::Database& db) { preenche(db, engine); });
}

// The statement is built anew on each call, so the measured time covers building it, running it
// and fetching every row. The count returned gives the caller a result to pass to DoNotOptimize.
int roda(db::Database& db, const agenda::FiltroAgenda& f)
{
    const agenda::PesquisaAgenda p = agenda::MontaPesquisaAgenda(f, db.dialect());
    db::Query q = db.query(p.sql, p.params);
    q.exec();
    int n = 0;
    while (q.next()) ++n;
    return n;
}

// One lawyer's open deadlines of a month (the filters the menu opens with).
void BM_PrazosDoMes(benchmark::State& state, db::Engine engine)
{
    // Fetched before the loop, because timing starts with the loop and loading the data must not
    // count.
    db::Database& banco = base(engine);
    agenda::FiltroAgenda f;
    f.prazoPara = QStringLiteral("A7");
    // Both days belong to the range. The matching floor states the same month as from 1 June up
    // to, but not including, 1 July.
    f.datas = {true, QDate(2024, 6, 1), QDate(2024, 6, 30)};
    for (auto _ : state) benchmark::DoNotOptimize(roda(banco, f));
}

// A day's deadlines of a cost sector, every status.
void BM_PrazosDoDiaDoSetor(benchmark::State& state, db::Engine engine)
{
    db::Database& banco = base(engine);
    agenda::FiltroAgenda f;
    f.setor = QStringLiteral("S13");
    f.todos = true;
    f.ativos = false;
    // One day, given as both ends. Deadlines are stored at 10:00, so the floor has to run to
    // midnight of 3 September to cover it.
    f.datas = {true, QDate(2024, 9, 2), QDate(2024, 9, 2)};
    for (auto _ : state) benchmark::DoNotOptimize(roda(banco, f));
}

// The login check's count of due deadlines (responsible, copied, inserted).
void BM_ContagemChecagem(benchmark::State& state, db::Engine engine)
{
    db::Database& banco = base(engine);
    // ContaPrazosPendentes takes no database argument, so the one to measure is set for the
    // session first.
    core::setDatabase(banco);
    for (auto _ : state) benchmark::DoNotOptimize(core::ContaPrazosPendentes(QStringLiteral("A42"), true));
    // Puts an empty database back, so that nothing run later works on this engine's by accident.
    core::setDatabase(db::Database());
}

} // namespace

int main(int argc, char** argv)
{
    bench::ColetorComMeta reporter(kPrazos, "prazos", kMetaSegundos);
    return bench::executa(argc, argv, reporter, [] {
        const auto engines = bench::motoresMedidos();
        for (const auto& [engine, name] : engines) {
            using Funcao = void (*)(benchmark::State&, db::Engine);
            // Each label ends in a slash and is completed with the engine's name. The floors below
            // spell the same names again, so rename both together.
            const std::pair<const char*, Funcao> medidas[] = {{"BM_PrazosDoMes/", BM_PrazosDoMes},
                                                              {"BM_PrazosDoDiaDoSetor/", BM_PrazosDoDiaDoSetor},
                                                              {"BM_ContagemChecagem/", BM_ContagemChecagem}};
            // The iteration count is fixed at 10 instead of being chosen by the library, and the
            // floors are given the same 10.
            for (const auto& [rotulo, funcao] : medidas)
                benchmark::RegisterBenchmark((std::string(rotulo) + name).c_str(), funcao, engine)
                    ->Unit(benchmark::kMillisecond)
                    ->Iterations(10);
            // The return type is written out because a plain lambda would return a copy of the
            // database object. The engine is captured by value, as the loop variable does not last
            // until the benchmarks run.
            const auto banco = [engine]() -> db::Database& { return base(engine); };
            // Shared start of the two row-reading floors; each adds its own WHERE.
            const QString colunas = QStringLiteral("SELECT a.Ident, a.Pasta, a.Advogado, a.Data_Prazo, a.Aviso_dias, a.Status, a.CodMov, "
                                                   "a.Obs, p.Cliente, p.Descricao, p.Setor FROM Rirod_Agenda_table a "
                                                   "JOIN Rirod_Pastas p ON p.Codigo_Comp = a.Pasta ");
            bench::registraPisoSql(std::string("BM_PrazosDoMes/") + name, 10, banco,
                                   {{colunas + QStringLiteral("WHERE a.Advogado = :a AND a.Status = 0 AND a.Data_Prazo >= :ini "
                                                              "AND a.Data_Prazo < :fim"),
                                     {{QStringLiteral("a"), QStringLiteral("A7")},
                                      {QStringLiteral("ini"), QDate(2024, 6, 1).startOfDay()},
                                      {QStringLiteral("fim"), QDate(2024, 7, 1).startOfDay()}}}});
            // No condition on Status, matching the search that takes every status.
            bench::registraPisoSql(std::string("BM_PrazosDoDiaDoSetor/") + name, 10, banco,
                                   {{colunas + QStringLiteral("WHERE p.Setor = :s AND a.Data_Prazo >= :ini AND a.Data_Prazo < :fim"),
                                     {{QStringLiteral("s"), QStringLiteral("S13")},
                                      {QStringLiteral("ini"), QDate(2024, 9, 2).startOfDay()},
                                      {QStringLiteral("fim"), QDate(2024, 9, 3).startOfDay()}}}});
            // The current time is taken once, at registration, and stays the same for all runs.
            // The generated deadlines end on 30 December 2025 (day 729 counted from 1 January
            // 2024), so before that date the count depends on the day of the run.
            bench::registraPisoSql(std::string("BM_ContagemChecagem/") + name, 10, banco,
                                   {{QStringLiteral("SELECT COUNT(*) FROM Rirod_Agenda_table WHERE Advogado = :a AND Status = 0 "
                                                    "AND Data_Prazo <= :agora"),
                                     {{QStringLiteral("a"), QStringLiteral("A42")},
                                      {QStringLiteral("agora"), QDateTime::currentDateTime()}}}});
        }
    });
}
