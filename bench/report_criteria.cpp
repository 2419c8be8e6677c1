// The report generator's criteria on a firm-sized database: one client's
// folder set (SQLCodigos) and folder statement (SQLPastas), alone and with
// a movement-page criterion, over 100 000 folders and 1 000 000 movements,
// inside the folder security of a lawyer without the confidential access.
// Under 1 s on each engine. SQLite always, PostgreSQL when the test server
// is given.
#include "platform/db/query.h"
#include "reports/rules/montasql.h"
#include "benchsupport.h"
#include "support/dbtest.h"

#include <benchmark/benchmark.h>

using namespace lavrix;

namespace {

// Shared by the two runs, with and without the movement-page criterion, on each engine measured;
// the reporter gets it in main.
constexpr double kLimiteSegundos = 1.0;

// Given to basePorMotor as the fill routine. It loads clients, then folders, then movements in one
// transaction, and the codes in the three inserts must agree, because folders and movements find
// their parents by computed code.
void preenche(db::Database& db)
{
    const db::Engine e = db.engine();
    // Folder and movement counts both derive from n, so the ratio of ten movements per folder
    // holds at whatever size tamanho returns.
    const int n = bench::tamanho(100000);
    db::Transaction t(db);
    // Codes start at C0 because the folders pick their client with i % 500, which gives 0 to 499.
    bench::insereSerie(db, 0, 499,
                       QStringLiteral("INSERT INTO Rirod_CliFor (Codigo, Nome, TipoCF, Status) SELECT 'C' || i, 'Cliente ' || i, "
                                      "'C', 'Ativo' FROM n"));
    // Client C7 gets folders 7, 507, 1007 and so on, one in 500, which is 200 of 100 000. Every
    // tenth folder is confidential.
    bench::insereSerie(db, 1, n,
                       QStringLiteral("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Descricao, Advogado, "
                                      "pasta_confidencial, ValorCausa) SELECT 'P' || i, 'P', '' || i, 'C' || (i % 500), "
                                      "'Pasta ' || i, 'A' || (i % 40), CASE WHEN i % 10 = 0 THEN 1 ELSE 0 END, 1000 + i % 997 FROM n"));
    const QString dia = bench::diaDaSerie(e, "i % 700");
    // Integer division puts ten consecutive rows in one folder: i = 1 to 10 go to P1 and i = 11
    // starts P2. SENT falls on multiples of 97, so a folder has at most one: i = 97 lands in P10.
    bench::insereSerie(db, 1, 10 * n,
                       QStringLiteral("INSERT INTO Rirod_ProcMov (Codigo_Comp, Data, CodMov) SELECT 'P' || (1 + (i - 1) / 10), ") +
                           dia + QStringLiteral(", CASE i % 97 WHEN 0 THEN 'SENT' ELSE 'AUD' END FROM n"));
    t.commit();
    // Run after the commit so the planner has statistics on the loaded rows; without them the
    // plans, and so the times, would rest on default estimates.
    db.exec(QStringLiteral("ANALYZE"));
}

reports::CriteriosRelatorio criteriosDoCliente(bool paginaMovimentos)
{
    reports::CriteriosRelatorio c;
    c.cliente = QStringLiteral("C7");
    // This one filter line is the whole difference between the two runs. SENT is the rare code of
    // the fill, about one movement in 97, so the criterion has to search for its folders.
    if (paginaMovimentos) {
        core::LinhaFiltroDireto l;
        l.campo = QStringLiteral("Cod_Movimentacao");
        l.valor1 = QStringLiteral("SENT");
        c.movimentacoesFiltro.linhas = {l};
    }
    // The value carries its own leading space and the ORDER BY words, not just a column name.
    c.pastas.ordenacao = QStringLiteral(" ORDER BY P.Pasta");
    return c;
}

void BM_CriteriosGerador(benchmark::State& state, db::Engine engine, bool paginaMovimentos)
{
    // Fetched before the timed loop, so filling the database is not measured.
    db::Database& banco = bench::basePorMotor(engine, preenche);
    reports::ContextoSegurancaPastas seg;
    seg.usaPastaConfidencial = true;
    seg.advogado = QStringLiteral("A3");
    int codigos = 0, pastas = 0;
    for (auto _ : state) {
        // Built inside the loop, so the time covers composing the SQL as well as running it.
        const reports::SQLRelatorio s = reports::MontaSQLView(criteriosDoCliente(paginaMovimentos), seg, engine);
        // Reset on each pass so the counters show the rows of one pass, not the sum of three.
        codigos = pastas = 0;
        // Each statement goes with its own parameters. The rows are stepped through to the end, so
        // the whole result is fetched and not just its first row.
        db::Query q = banco.select(s.SQLCodigos.text(), s.SQLCodigos.params());
        while (q.next()) ++codigos;
        db::Query p = banco.select(s.SQLPastas.text(), s.SQLPastas.params());
        while (p.next()) ++pastas;
    }
    state.counters["codigos"] = codigos;
    state.counters["pastas"] = pastas;
}

} // namespace

int main(int argc, char** argv)
{
    bench::ColetorComLimite reporter(kLimiteSegundos);
    return bench::executa(argc, argv, reporter, [] {
        for (const auto& [engine, nomeMotor] : bench::motoresMedidos()) {
            benchmark::RegisterBenchmark((std::string("BM_CriteriosDoCliente/") + nomeMotor).c_str(), BM_CriteriosGerador, engine,
                                         false)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(3);
            benchmark::RegisterBenchmark((std::string("BM_CriteriosComPaginaDeMovimentos/") + nomeMotor).c_str(),
                                         BM_CriteriosGerador, engine, true)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(3);
            // The floors: the client's folders the lawyer may see (not confidential, or his own), ordered, with their
            // movements for the movement page, by plain statements.
            const auto banco = [engine]() -> db::Database& { return bench::basePorMotor(engine, preenche); };
            // The parentheses matter: AND binds tighter than OR, so without them every folder of
            // A3 would come in, whatever its client. COALESCE counts a null flag as not
            // confidential. C7 and A3 must match criteriosDoCliente and the security context
            // above.
            const QString visiveis = QStringLiteral("P.Cliente = 'C7' AND (COALESCE(P.pasta_confidencial, 0) = 0 OR P.Advogado = 'A3')");
            const bench::InstrucaoPiso pastas{QStringLiteral("SELECT P.Codigo_Comp, P.Numero, P.Cliente, P.Descricao, P.Advogado, "
                                                             "P.ValorCausa FROM Rirod_Pastas P WHERE ") +
                                                  visiveis + QStringLiteral(" ORDER BY P.Codigo_Comp"),
                                              {}};
            bench::registraPisoSql(std::string("BM_CriteriosDoCliente/") + nomeMotor, 3, banco,
                                   {{QStringLiteral("SELECT P.Codigo_Comp FROM Rirod_Pastas P WHERE ") + visiveis, {}}, pastas});
            // EXISTS returns a folder once however many of its movements match, where a join would
            // repeat it.
            bench::registraPisoSql(std::string("BM_CriteriosComPaginaDeMovimentos/") + nomeMotor, 3, banco,
                                   {{QStringLiteral("SELECT P.Codigo_Comp FROM Rirod_Pastas P WHERE ") + visiveis +
                                         QStringLiteral(" AND EXISTS (SELECT 1 FROM Rirod_ProcMov M WHERE M.Codigo_Comp = P.Codigo_Comp "
                                                        "AND M.CodMov = 'SENT')"),
                                     {}},
                                    pastas});
        }
    });
}
