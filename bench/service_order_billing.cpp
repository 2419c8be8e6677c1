// The service-order billing search on a firm-sized agenda: 1 000 000
// deadlines of 500 lawyers, 50 000 of them service orders of 100
// correspondents over two years, in 20 000 folders. Built once per engine
// (SQLite always, PostgreSQL when the test server is given); the time of one
// correspondent's billable orders of a month, with their folders' values,
// and of their sector totals is printed against the 200 ms goal.
#include "expenses/data/faturaosdados.h"
#include "platform/db/database.h"
#include "benchsupport.h"
#include "support/dbtest.h"

#include <QApplication>
#include <benchmark/benchmark.h>

using namespace lavrix;

namespace {

// These four sizes go through tamanho when the program starts, before main runs; the number of
// correspondents below stays fixed.
const int kPrazos = bench::tamanho(1000000);
const int kOrdens = bench::tamanho(50000);
const int kPastas = bench::tamanho(20000);
const int kAdvogados = bench::tamanho(500);
// Orders go to lawyers A1 to A100, so kAdvogados has to be at least this for each of them to have
// a lawyer row. The filter's A7 is one of them.
constexpr int kCorrespondentes = 100;
constexpr double kMetaSegundos = 0.200;

// The lookup tables are filled first, then the agenda that refers to them by computed code. The
// engine matters for the date expression alone.
void preenche(db::Database& db, db::Engine engine)
{
    const bool sqlite = engine == db::Engine::SQLite;
    db::Transaction t(db);
    bench::insereSerie(db, kAdvogados, "INSERT INTO Rirod_Advogado (Codigo, Nome, Razao, Status, Correspondente) "
                                       "SELECT 'A' || i, 'Advogado ' || i, 'Razão ' || i, 'Ativo', 1 FROM n");
    bench::insereSerie(db, 2000, "INSERT INTO Rirod_CliFor (Codigo, Nome, Status) SELECT 'C' || i, 'Cliente ' || i, 'Ativo' FROM n");
    bench::insereSerie(db, 20, "INSERT INTO Rirod_CodMov (Codigo, Descricao) SELECT 'M' || i, 'Providência ' || i FROM n");
    // The remainder gets 1 added because client codes start at C1: folder P1 belongs to C2 and
    // P2000 to C1.
    bench::insereSerie(db, kPastas,
                       "INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Unidade) "
                       "SELECT 'P' || i, '' || i, '' || i, 'C' || (1 + i % 2000), 'U1' FROM n");
    // Offsets 0 to 729 cover 2024-01-01 to 2025-12-30, all at 10:00. SQLite joins date and time as
    // text, while PostgreSQL adds them into a timestamp.
    const QString data = sqlite ? QStringLiteral("date('2024-01-01', (i % 730) || ' days') || ' 10:00:00'")
                                : QStringLiteral("(DATE '2024-01-01' + (i % 730)) + TIME '10:00'");
    // Every twentieth deadline is a service order of one of the first 100
    // lawyers, most complied and one in ten already billed.
    const int passo = std::max(1, kPrazos / kOrdens);
    // With passo = 20, row 120 is an order: 120 / 20 = 6, so it goes to A7, as do rows 2120, 4120
    // and so on, 500 in all. Row 200 is a multiple of 20 * 10 and is billed. The max above keeps
    // passo from being 0, which would break the modulo. In this text a modulo needs a space after
    // the percent sign: arg would take one followed by a digit as a placeholder, also inside the
    // inserted date expression.
    db.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                           "INSERT INTO Rirod_Agenda_table (Pasta, Advogado, CodMov, Data_Prazo, Data_Fech, Status, Ag_EOS, "
                           "Ag_StatusExecucao, Fatura, valor_agenda, AG_Setor) "
                           "SELECT 'P' || (1 + i % %2), "
                           "CASE WHEN i % %5 = 0 THEN 'A' || (1 + (i / %5) % %6) ELSE 'A' || (1 + i % %3) END, "
                           "'M' || (1 + i % 20), %4, %4, CASE WHEN i % 4 = 0 THEN 0 ELSE 1 END, "
                           "CASE WHEN i % %5 = 0 THEN 1 ELSE 0 END, CASE WHEN i % %5 = 0 THEN 'Cumprida' END, "
                           "CASE WHEN i % (%5 * 10) = 0 THEN '7' END, 100, 'S' || (1 + i % 5) FROM n")
                .arg(kPrazos)
                .arg(kPastas)
                .arg(kAdvogados)
                .arg(data)
                .arg(passo)
                .arg(kCorrespondentes));
    t.commit();
    // Comes after the load so the planner knows the table sizes and how the values are spread.
    db.exec(QStringLiteral("ANALYZE"));
}

// Binds the engine to the fill, since basePorMotor passes it just the database. The measured runs
// and their floors all come through here, so they read the same data.
db::Database& base(db::Engine engine)
{
    return bench::basePorMotor(engine, [engine](db::Database& db) { preenche(db, engine); });
}

// At the full sizes A7 has 18 to 21 orders dated in June 2024: its rows fall on every tenth day of
// the cycle, here June 9, 19 and 29, six or seven on each. The floors state the same lawyer and
// month on their own, so a change here must be made there too.
expenses::FiltroFaturaOS filtroDoMes()
{
    expenses::FiltroFaturaOS f;
    f.correspondente = QStringLiteral("A7");
    f.inicio = QDate(2024, 6, 1);
    f.fim = QDate(2024, 6, 30);
    return f;
}

void BM_OrdensFaturaveisDoMes(benchmark::State& state, db::Engine engine)
{
    db::Database& banco = base(engine);
    // Passing the size to DoNotOptimize keeps the compiler from dropping the result as unused.
    for (auto _ : state) benchmark::DoNotOptimize(expenses::ListaOrdensOS(banco, filtroDoMes()).size());
}

// Uses the same filter as the listing, so the two times concern the same lawyer and month.
void BM_TotaisSetorDoMes(benchmark::State& state, db::Engine engine)
{
    db::Database& banco = base(engine);
    for (auto _ : state) benchmark::DoNotOptimize(expenses::TotaisSetorOS(banco, filtroDoMes()).size());
}

} // namespace

int main(int argc, char** argv)
{
    // The first two arguments are the agenda size and its label, the third the goal in seconds.
    bench::ColetorComMeta reporter(kPrazos, "prazos", kMetaSegundos);
    return bench::executa(argc, argv, reporter, [] {
        bench::registraPorMotor({{"BM_OrdensFaturaveisDoMes/", BM_OrdensFaturaveisDoMes}, {"BM_TotaisSetorDoMes/", BM_TotaisSetorDoMes}});
        // The floors: the correspondent's orders closed in the month with their folder, client and action, and their
        // totals by sector, by plain bound statements.
        const QString doMes = QStringLiteral("FROM Rirod_Agenda_table a WHERE a.Advogado = :a AND a.Ag_EOS = 1 AND a.Data_Fech >= :ini "
                                             "AND a.Data_Fech < :fim");
        // The end is the start of July 1 and is compared with less than, so orders of June 30 at
        // 10:00 count; an end at midnight of June 30 would lose them. Both floors bind these
        // values.
        const db::Params mes{{QStringLiteral("a"), QStringLiteral("A7")},
                             {QStringLiteral("ini"), QDate(2024, 6, 1).startOfDay()},
                             {QStringLiteral("fim"), QDate(2024, 7, 1).startOfDay()}};
        for (const auto& [engine, nome] : bench::motoresMedidos()) {
            // Captures the engine by value because the function is kept for the run, after this
            // loop variable is gone.
            const auto banco = [engine]() -> db::Database& { return base(engine); };
            // The conditions are written out again because the joins must stand between FROM and
            // WHERE, which doMes holds as one piece.
            bench::registraPisoSql(std::string("BM_OrdensFaturaveisDoMes/") + nome, 10, banco,
                                   {{QStringLiteral("SELECT a.Ident, a.Pasta, p.Cliente, c.Nome, a.CodMov, m.Descricao, a.Data_Fech, "
                                                    "a.valor_agenda, a.AG_Setor, a.Fatura FROM Rirod_Agenda_table a "
                                                    "JOIN Rirod_Pastas p ON p.Codigo_Comp = a.Pasta LEFT JOIN Rirod_CliFor c ON c.Codigo = p.Cliente "
                                                    "LEFT JOIN Rirod_CodMov m ON m.Codigo = a.CodMov WHERE a.Advogado = :a AND a.Ag_EOS = 1 "
                                                    "AND a.Data_Fech >= :ini AND a.Data_Fech < :fim"),
                                     mes}});
            // One table is enough here, so doMes is used whole and just the grouping is added.
            bench::registraPisoSql(std::string("BM_TotaisSetorDoMes/") + nome, 10, banco,
                                   {{QStringLiteral("SELECT a.AG_Setor, COUNT(*), SUM(a.valor_agenda) ") + doMes +
                                         QStringLiteral(" GROUP BY a.AG_Setor"),
                                     mes}});
        }
    });
}
