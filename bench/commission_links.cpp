// The two searches and the links grid of the commission-link screen on a
// firm's ledger: 1 000 000 records of 2 000 clients and 200 salespeople,
// two in three sales receivables, the rest commissions, half of them linked.
// Built once per engine (SQLite always, PostgreSQL when the test server is
// given); each run reads the rows the screen lists; the time is printed
// against the 200 ms goal.
#include "core/session.h"
#include "payables/data/vinculoscomissao.h"
#include "platform/db/database.h"
#include "benchsistema.h"
#include "support/dbtest.h"

#include <QApplication>
#include <benchmark/benchmark.h>

using namespace lavrix;
using namespace lavrix::payables;

namespace {

// The count goes through bench::tamanho, so a reduced set must still reach i = 1002, the
// commission that BM_VinculosDeUmaReceber looks for.
const int kRegistrosVinculo = bench::tamanho(1000000);
constexpr double kMetaVinculo = 0.200;

// Derives each record from i alone, so the clients, salespeople and links that the benchmarks ask
// for can be worked out from the formulas below.
void preencheVinculos(db::Database& db, db::Engine engine)
{
    const QString dia = bench::diaDaSerie(engine, "i % 1460");
    db::Transaction t(db);
    // '3.01' and '2.09' are the launch types given to the sales and commissions below; the
    // defaults and the records have to agree.
    db.exec(QStringLiteral("UPDATE Rirod_Default_ SET LanVenda = '3.01', Lan_G_Venda = '3.5', LanComissao = '2.09'"));
    bench::insereSerie(db, 2000, "INSERT INTO Rirod_CliFor (Codigo, Nome) SELECT 'C' || i, 'Cliente ' || i FROM n");
    bench::insereSerie(db, 200, "INSERT INTO Rirod_CliFor (Codigo, Nome) SELECT 'V' || i, 'Vendedor ' || i FROM n");
    // A multiple of 3 is a commission of a salesperson, the rest are client receivables. Multiples
    // of 6 link to record i - 1, which is a receivable; the CASE has no ELSE, so other rows get
    // NULL. Thus i = 6 is a commission of V7 linked to 5, and i = 3 has no link. The link relies
    // on Cpr_ident being numbered from 1 in the order of insertion.
    bench::insereSerie(db, 1, kRegistrosVinculo,
                       QStringLiteral("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Tipolan, Valor, Status, "
                                      "Dt_Progr, Origem_cpr) SELECT CASE WHEN i % 3 = 0 THEN 'COM' ELSE 'FAT' END, '' || i, "
                                      "CASE WHEN i % 3 = 0 THEN 'V' || (1 + i % 200) ELSE 'C' || (1 + i % 2000) END, "
                                      "CASE WHEN i % 3 = 0 THEN 'P' ELSE 'R' END, CASE WHEN i % 3 = 0 THEN '2.09' "
                                      "ELSE '3.01' END, 100 + i % 900, i % 6, %1, CASE WHEN i % 6 = 0 THEN i - 1 END FROM n")
                           .arg(dia));
    t.commit();
    db.exec(QStringLiteral("ANALYZE"));
}

db::Database& baseVinculos(db::Engine engine)
{
    db::Database& db = bench::baseDoSistema(engine, [engine](db::Database& d) { preencheVinculos(d, engine); });
    return db;
}

// C12 has the records with i % 2000 = 11, 500 in a million. Their days fall on only two dates of
// March 2025, the 2nd and the 22nd, so about nine receivables match: this measures a narrow
// search.
void BM_ReceberClienteMes(benchmark::State& state, db::Engine engine)
{
    db::Database& db = baseVinculos(engine);
    FiltroVinculo f;
    f.codigo = QStringLiteral("C12");
    f.usarDatas = true;
    f.inicio = QDate(2025, 3, 1);
    f.fim = QDate(2025, 3, 31);
    for (auto _ : state) benchmark::DoNotOptimize(PesquisaReceberVinculo(db, f).size());
}

// V17 needs i % 200 = 16 and i a multiple of 3, that is i = 216, 816, 1416 and so on: about 1 667
// commissions in a million. No date range is set, so this is the search with the larger result.
void BM_ComissoesFornecedor(benchmark::State& state, db::Engine engine)
{
    db::Database& db = baseVinculos(engine);
    FiltroVinculo f;
    f.codigo = QStringLiteral("V17");
    f.igual = true;
    f.tipoDoc = QStringLiteral("COM");
    for (auto _ : state) benchmark::DoNotOptimize(PesquisaComissoesVinculo(db, f).size());
}

// Receivable 1001 is the origin of commission 1002, a multiple of 6, so the grid has one row to
// find. Another number would need the same check, as most records have no link.
void BM_VinculosDeUmaReceber(benchmark::State& state, db::Engine engine)
{
    db::Database& db = baseVinculos(engine);
    for (auto _ : state) benchmark::DoNotOptimize(VinculosDaReceber(db, 1001).size());
}

} // namespace

int main(int argc, char** argv)
{
    bench::ColetorComMeta reporter(kRegistrosVinculo, "registros", kMetaVinculo);
    return bench::executa(argc, argv, reporter, [] {
        // The part before the slash must match the names given to the floors below, which add the
        // engine's name in the same way.
        bench::registraPorMotor({{"BM_ReceberClienteMes/", BM_ReceberClienteMes},
                                 {"BM_ComissoesFornecedor/", BM_ComissoesFornecedor},
                                 {"BM_VinculosDeUmaReceber/", BM_VinculosDeUmaReceber}});
        // The floors: the same records with the search's columns and their client's name by one plain bound statement.
        const QString colunas = QStringLiteral("SELECT r.Cpr_ident, r.Tipodoc, r.Numdoc, r.Cliente, c.Nome, r.Tipo, r.Tipolan, r.Valor, "
                                               "r.Status, r.Dt_Progr, r.Origem_cpr FROM Rirod_ContaPR r "
                                               "LEFT JOIN Rirod_CliFor c ON c.Codigo = r.Cliente WHERE ");
        for (const auto& [engine, nome] : bench::motoresMedidos()) {
            // The return type is spelled out because a lambda would otherwise deduce a plain
            // Database and try to return a copy.
            const auto banco = [engine]() -> db::Database& { return baseVinculos(engine); };
            // The shared column text ends in WHERE, so each floor adds only its condition. The
            // upper bound is 1 April, excluded, to take in all of the 31st.
            bench::registraPisoSql(std::string("BM_ReceberClienteMes/") + nome, 10, banco,
                                   {{colunas + QStringLiteral("r.Tipo = 'R' AND r.Cliente = :c AND r.Dt_Progr >= :ini AND r.Dt_Progr < :fim"),
                                     {{QStringLiteral("c"), QStringLiteral("C12")},
                                      {QStringLiteral("ini"), QDate(2025, 3, 1).startOfDay()},
                                      {QStringLiteral("fim"), QDate(2025, 4, 1).startOfDay()}}}});
            bench::registraPisoSql(std::string("BM_ComissoesFornecedor/") + nome, 10, banco,
                                   {{colunas + QStringLiteral("r.Tipo = 'P' AND r.Cliente = :c AND r.Tipodoc = 'COM'"),
                                     {{QStringLiteral("c"), QStringLiteral("V17")}}}});
            // The number is written into the statement, so the parameter list is empty; it has to
            // follow the one in BM_VinculosDeUmaReceber.
            bench::registraPisoSql(std::string("BM_VinculosDeUmaReceber/") + nome, 10, banco,
                                   {{colunas + QStringLiteral("r.Origem_cpr = 1001"), {}}});
        }
    });
}
