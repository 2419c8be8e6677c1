// The expense search on a firm-sized table: 1 000 000 expenses of 300
// lawyers over two years for 100 000 clients, one in a hundred with a stored
// document. Built once per engine (SQLite always, PostgreSQL when the test
// server is given); each search builds its statement and reads the first
// screen of rows (50), printed against the 200 ms goal: a user limited to
// his own expenses of a month, a client prefix in a month, and the month's
// expenses with documents.
#include "expenses/data/pesquisadebites.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "benchsupport.h"
#include "support/dbtest.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdio>

using namespace lavrix;

namespace {

// The counts also act as moduli in the inserts: lawyer codes wrap at kAdvogados and client codes
// at kClientes, which keeps each expense pointing at a code from those ranges.
const int kDebites = bench::tamanho(1000000);
const int kClientes = bench::tamanho(100000);
constexpr int kAdvogados = 300;
constexpr int kTela = 50;
constexpr double kMetaSegundos = 0.200;

// Lawyers and clients go in first, then the expenses, then the documents and the links selected
// from them. It all commits together, and ANALYZE then works on the finished tables.
void preenche(db::Database& db, db::Engine engine)
{
    const bool sqlite = engine == db::Engine::SQLite;
    db::Transaction t(db);
    bench::insereSerie(db, kAdvogados, "INSERT INTO Rirod_Advogado (Codigo, Nome, Status) SELECT 'A' || i, 'Advogado ' || i, 'Ativo' FROM n");
    bench::insereSerie(db, 1, kClientes,
                       QStringLiteral("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao) SELECT 'C' || i, 'Cliente ' || i, 'Cliente ' || i FROM n"));
    const QString data = sqlite ? QStringLiteral("date('2024-01-01', (i % 730) || ' days') || ' 00:00:00'")
                                : QStringLiteral("(DATE '2024-01-01' + (i % 730))::timestamp");
    // Integer division gives runs of seven consecutive expenses to one client: i = 287 to 293 all
    // yield 1 + 41, client C42. Lawyer and user share a number, so A17 always pairs with u17.
    // Since 300 is a multiple of 4, a lawyer's expenses all have the same status: A17 comes from i
    // % 300 = 16, which is always status 0.
    bench::insereSerie(db, 1, kDebites,
                       QStringLiteral("INSERT INTO Rirod_Debite (Numero, Advogado, Usuario, Cliente, Data, Status, DebPago, Tipo, "
                                      "Quantidade, ValorUnitario_Adv, Valor_Adv, ValorT, Obs) "
                                      "SELECT i, 'A' || (1 + i % %1), 'u' || (1 + i % %1), 'C' || (1 + (i / 7) % %2), %3, i % 4, 'N', "
                                      "'D', 1, 25, 25, 30, 'Cópias ' || i FROM n")
                           .arg(kAdvogados)
                           .arg(kClientes)
                           .arg(data));
    // At least one document is kept when the division gives zero, that is, below 100 expenses.
    // Full size gives 10 000.
    const int documentos = std::max(1, kDebites / 100);
    // Document i belongs to expense i * 100 and repeats that expense's date formula. For i = 8 the
    // expense is 800, and 800 % 730 = 70 puts both on 2024-03-11.
    bench::insereSerie(db, 1, documentos,
                       QStringLiteral("INSERT INTO Rirod_Ged_Main (Tabela_OR, Codigo_OR, Descricao, Data) "
                                      "SELECT 'Debite', CAST(i * 100 AS VARCHAR(20)), 'Recibo', %1 FROM n")
                           .arg(sqlite ? QStringLiteral("date('2024-01-01', ((i * 100) % 730) || ' days') || ' 00:00:00'")
                                       : QStringLiteral("(DATE '2024-01-01' + ((i * 100) % 730))::timestamp")));
    // The link takes its code from the document, so the documents must already be there. ID_doc is
    // read back because the insert above leaves it to the database.
    db.exec(QStringLiteral("INSERT INTO Rirod_GEDlig (Id_id_doc, Id_tabela_or, Id_codigo_or) "
                           "SELECT ID_doc, 'Debite', Codigo_OR FROM Rirod_Ged_Main WHERE Tabela_OR = 'Debite'"));
    t.commit();
    db.exec(QStringLiteral("ANALYZE"));
}

db::Database& base(db::Engine engine)
{
    // The fill is handed over as a function, and the engine is captured because the date
    // expressions depend on it.
    return bench::basePorMotor(engine, [engine](db::Database& db) { preenche(db, engine); });
}

// Built and run: the first screen of rows read.
int roda(db::Database& db, const expenses::FiltroRegistroDebites& f, const expenses::UsuarioPesquisaDebite& u)
{
    // Filter and user are turned into SQL again on each call, so that cost counts in the measured
    // time along with the reading of at most 50 rows.
    const expenses::ConsultaPesquisaDebites c = expenses::MontaPesquisaDebites(f, u);
    db::Query q = db.select(c.sql, c.params);
    int linhas = 0;
    while (linhas < kTela && q.next()) ++linhas;
    return linhas;
}

// The period is given by its first and last day, 1 and 30 June, which are offsets 152 to 181 in
// the stored dates.
expenses::FiltroRegistroDebites mes()
{
    expenses::FiltroRegistroDebites f;
    f.usarDatas = true;
    f.de = QDate(2024, 6, 1);
    f.ate = QDate(2024, 6, 30);
    return f;
}

expenses::UsuarioPesquisaDebite chefe()
{
    expenses::UsuarioPesquisaDebite u;
    u.login = QStringLiteral("chefe");
    u.todosStatus = true;
    // A fixed day, after the last stored date of 2025-12-30, gives every run the same input
    // whatever the clock says.
    u.hoje = QDate(2025, 12, 31);
    return u;
}

void BM_ProprioMes(benchmark::State& state, db::Engine engine)
{
    db::Database& banco = base(engine);
    expenses::FiltroRegistroDebites f = mes();
    f.status = 1; // the restricted user still sees status 0 only
    // Starts from the unrestricted user and narrows it. Login and lawyer must keep the same
    // number, as the stored expenses pair them. A17 also has status 0 throughout; A18 would have
    // only status 1, and the status 0 floor would find nothing for it.
    expenses::UsuarioPesquisaDebite u = chefe();
    u.todosStatus = false;
    u.advogado = QStringLiteral("A17");
    u.login = QStringLiteral("u17");
    for (auto _ : state) benchmark::DoNotOptimize(roda(banco, f, u));
}

void BM_ClienteMes(benchmark::State& state, db::Engine engine)
{
    db::Database& banco = base(engine);
    expenses::FiltroRegistroDebites f = mes();
    // The value is also the beginning of C420 to C429 and of longer codes, which a prefix search
    // takes in as well.
    f.cliente = QStringLiteral("C42");
    for (auto _ : state) benchmark::DoNotOptimize(roda(banco, f, chefe()));
}

void BM_ComGedMes(benchmark::State& state, db::Engine engine)
{
    db::Database& banco = base(engine);
    expenses::FiltroRegistroDebites f = mes();
    // Only expense numbers divisible by 100 have a document. In June those are the ones with
    // number % 730 equal to 160, 170 or 180, three in every 7 300 expenses, or over 400 at full
    // size.
    f.ged = expenses::GedDebite::Com;
    for (auto _ : state) benchmark::DoNotOptimize(roda(banco, f, chefe()));
}

} // namespace

int main(int argc, char** argv)
{
    bench::ColetorComMeta reporter(kDebites, "debites", kMetaSegundos);
    return bench::executa(argc, argv, reporter, [] {
        bench::registraPorMotor({{"BM_ProprioMes/", BM_ProprioMes}, {"BM_ClienteMes/", BM_ClienteMes}, {"BM_ComGedMes/", BM_ComGedMes}});
        // The floors: the month's first screen of expenses by one plain bound statement.
        const QString colunas = QStringLiteral("SELECT d.Numero, d.Advogado, d.Cliente, c.Nome, d.Data, d.Status, d.Tipo, d.Quantidade, "
                                               "d.ValorUnitario_Adv, d.Valor_Adv, d.ValorT, d.Obs FROM Rirod_Debite d "
                                               "LEFT JOIN Rirod_CliFor c ON c.Codigo = d.Cliente WHERE d.Data >= :ini AND d.Data < :fim ");
        // Numero breaks the ties: about 1 370 expenses share the date 1 June, so ordering by date
        // alone would leave the choice of the first 50 open.
        const QString fimTela = QStringLiteral(" ORDER BY d.Data, d.Numero LIMIT %1").arg(kTela);
        // The upper bound is the first instant of July and is excluded, which covers the whole of
        // 30 June. Inside this lambda the name hides the function mes().
        const db::Params mes{{QStringLiteral("ini"), QDate(2024, 6, 1).startOfDay()}, {QStringLiteral("fim"), QDate(2024, 7, 1).startOfDay()}};
        for (const auto& [engine, nome] : bench::motoresMedidos()) {
            const auto banco = [engine]() -> db::Database& { return base(engine); };
            // Each statement gets its own copy of the period, so the extra value bound for one
            // does not travel to the next.
            db::Params proprio = mes;
            proprio.insert(QStringLiteral("a"), QStringLiteral("A17"));
            bench::registraPisoSql(std::string("BM_ProprioMes/") + nome, 10, banco,
                                   {{colunas + QStringLiteral("AND d.Advogado = :a AND d.Status = 0") + fimTela, proprio}});
            db::Params cliente = mes;
            cliente.insert(QStringLiteral("c"), QStringLiteral("C42"));
            bench::registraPisoSql(std::string("BM_ClienteMes/") + nome, 10, banco,
                                   {{colunas + QStringLiteral("AND d.Cliente = :c") + fimTela, cliente}});
            // The link stores the expense number as text, hence the cast. EXISTS returns an
            // expense once, however many links it has.
            bench::registraPisoSql(std::string("BM_ComGedMes/") + nome, 10, banco,
                                   {{colunas + QStringLiteral("AND EXISTS (SELECT 1 FROM Rirod_GEDlig g WHERE g.Id_tabela_or = 'Debite' "
                                                              "AND g.Id_codigo_or = CAST(d.Numero AS VARCHAR(20)))") + fimTela,
                                     mes}});
        }
    });
}
