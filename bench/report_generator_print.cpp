// The report generator's general print on a firm-sized selection: 10 000
// folders with 100 000 movements and 20 000 objects read into the data sets
// of the print (the eight statements, corrected values computed) and laid
// out by a layout of folder columns, the movements and the objects with
// their sums into a PDF. Under 20 s on each engine. SQLite always,
// PostgreSQL when the test server is given.
#include "platform/report/render.h"
#include "reports/data/conjuntosrelatorio.h"
#include "reports/data/dadosimpressaogerador.h"
#include "reports/rules/arquivomodelo.h"
#include "reports/rules/impressaogerador.h"
#include "reports/rules/relatoriomodelo.h"
#include "benchsupport.h"
#include "support/dbtest.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace lavrix;

namespace {

constexpr double kLimiteSegundos = 20.0;

// Loads parents before children in one transaction. Movements and objects reach their folder
// through a code computed from the row number, so the formulas below must stay in step with the
// folder codes.
void preenche(db::Database& db)
{
    const db::Engine e = db.engine();
    // The movement and object counts are multiples of n, so a folder keeps ten movements and two
    // objects at whatever size tamanho returns.
    const int n = bench::tamanho(10000);
    db::Transaction t(db);
    // Starts at C0 to match the folders' i % 50: folder P50 belongs to C0 and P51 to C1.
    bench::insereSerie(db, 0, 49,
                       QStringLiteral("INSERT INTO Rirod_CliFor (Codigo, Nome, TipoCF, Status) SELECT 'C' || i, 'Cliente ' || i, "
                                      "'C', 'Ativo' FROM n"));
    // The one object type; all the object rows below point to DM, so their description is found.
    db.exec(QStringLiteral("INSERT INTO Rirod_Objetos (Codigo, Descricao) VALUES ('DM', 'Danos morais')"));
    bench::insereSerie(db, 1, n,
                       QStringLiteral("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Descricao, ValorCausa) "
                                      "SELECT 'P' || i, 'P', '' || i, 'C' || (i % 50), 'Pasta ' || i, 1000 + i % 997 FROM n"));
    const QString dia = bench::diaDaSerie(e, "i % 700");
    // Ten consecutive rows share a folder: i = 1 to 10 give P1, i = 11 gives P2. Values run from 0
    // to 299 and MCliente alternates between 1 and 0.
    bench::insereSerie(db, 1, 10 * n,
                       QStringLiteral("INSERT INTO Rirod_ProcMov (Codigo_Comp, Data, CodMov, Descricao, Valor, MCliente) "
                                      "SELECT 'P' || (1 + (i - 1) / 10), ") +
                           dia + QStringLiteral(", 'AUD', 'Andamento ' || i, i % 300, i % 2 FROM n"));
    // Two rows per folder by integer division: i = 1 and 2 give P1, i = 3 and 4 give P2.
    bench::insereSerie(db, 1, 2 * n,
                       QStringLiteral("INSERT INTO Rirod_ObjetosMov (Codigo_Comp, Objeto, ValorObj, ValorPercent) "
                                      "SELECT 'P' || (1 + (i - 1) / 2), 'DM', 100 + i % 900, 0 FROM n"));
    t.commit();
    // Gives the planner statistics on the rows just committed, so both engines plan for the real
    // table sizes.
    db.exec(QStringLiteral("ANALYZE"));
}

// Starts from the standard Pastas layout, hides all its sections and turns three back on with
// columns of its own, so the work of the layout does not depend on what the standard one shows.
reports::ModeloRelatorio modeloDoBench(const reports::CatalogosRelatorio& cat)
{
    using reports::CampoModelo;
    reports::ModeloRelatorio m = reports::ModeloPadrao(cat, QStringLiteral("Pastas"));
    // Must come before the sections are turned on below, or it would hide them again. The loop
    // takes references, since a copy would leave m unchanged.
    for (reports::SecaoModelo& s : m.secoes) s.exibir = false;
    m.formaPastas = reports::FormaPastasModelo::Colunas;
    // The standard layout has to hold sections named Pastas, Movimentacao and Objeto: the pointers
    // are used directly.
    reports::SecaoModelo* p = m.secao(QStringLiteral("Pastas"));
    p->exibir = true;
    // The last flag is true on the value column alone, here and in the two sections below.
    p->campos = {CampoModelo{QStringLiteral("Pasta"), {}, 25, false}, CampoModelo{QStringLiteral("Cliente"), {}, 50, false},
                 CampoModelo{QStringLiteral("Descricao"), {}, 60, false}, CampoModelo{QStringLiteral("ValorCausa"), {}, 28, true}};
    reports::SecaoModelo* mov = m.secao(QStringLiteral("Movimentacao"));
    mov->exibir = true;
    mov->campos = {CampoModelo{QStringLiteral("Data"), {}, 22, false}, CampoModelo{QStringLiteral("Descricao"), {}, 80, false},
                   CampoModelo{QStringLiteral("Valor"), {}, 28, true}};
    reports::SecaoModelo* obj = m.secao(QStringLiteral("Objeto"));
    obj->exibir = true;
    obj->campos = {CampoModelo{QStringLiteral("Objeto"), {}, 60, false}, CampoModelo{QStringLiteral("ValorObjet"), {}, 28, true}};
    return m;
}

void BM_ImpressaoGeral(benchmark::State& state, db::Engine engine)
{
    db::Database& banco = bench::basePorMotor(engine, preenche);
    // One catalogue set serves the reading, the layout and the report, and is built outside the
    // timed loop.
    const reports::CatalogosRelatorio cat;
    reports::CriteriosRelatorio c;
    c.movimentacoes = 0;
    // Lives outside the loop because each pass writes into it; the directory and the PDF are
    // removed when it goes out of scope.
    QTemporaryDir dir;
    int paginas = 0, pastas = 0;
    for (auto _ : state) {
        const reports::SQLRelatorio s = reports::MontaSQLView(c, {}, engine);
        const reports::InstrucoesImpressaoGerador instrucoes = reports::MontaInstrucoesImpressao(c, s);
        // New on each pass, so no pass finds data sets that an earlier one read.
        reports::DadosRelatorioGerador dados;
        // Each result is stored under the set its instruction names, which is where the report and
        // the folder count below look for it.
        for (const reports::InstrucaoConjuntoGeral& i : instrucoes.conjuntos)
            dados[i.conjunto] = reports::LeConjunto(banco, i.conjunto, i.sql, i.params, cat);
        // Has to follow the loop above, because these statements are made from the folders already
        // read. Their rows are dropped: the reading counts in the time but does not feed the
        // report.
        for (const reports::InstrucaoConjuntoGeral& i : reports::InstrucoesTrabalhista(dados.pastas()))
            reports::LeConjunto(banco, i.conjunto, i.sql, i.params, cat);
        reports::RelatorioModelo r(modeloDoBench(cat), dados, cat, {});
        // Lays out the pages in memory; the PDF is written from that document in a separate step,
        // and both are timed.
        const report::Document doc = r.prepare();
        // The file name is fixed, so a further pass would write to the same path.
        report::writePdf(doc, dir.filePath(QStringLiteral("geral.pdf")));
        paginas = int(doc.pages.size());
        pastas = dados[reports::ConjuntoGeral::Pastas].tamanho();
    }
    // Taken from the last pass, the counters tell whether a time belongs to the full selection or
    // to a smaller or empty one.
    state.counters["pastas"] = pastas;
    state.counters["paginas"] = paginas;
}

} // namespace

int main(int argc, char** argv)
{
    bench::ColetorComLimite reporter(kLimiteSegundos);
    return bench::executa(argc, argv, reporter, [] {
        for (const auto& [engine, nomeMotor] : bench::motoresMedidos()) {
            // A single pass, and the floor below is registered under the same name with the same
            // count of 1.
            benchmark::RegisterBenchmark((std::string("BM_ImpressaoGeral/") + nomeMotor).c_str(), BM_ImpressaoGeral, engine)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1);
            // The floor: the rows the print reads (folders with their client, movements, objects) by plain statements;
            // the layout and the PDF are the print's own.
            bench::registraPisoSql(std::string("BM_ImpressaoGeral/") + nomeMotor, 1,
                                   [engine]() -> db::Database& { return bench::basePorMotor(engine, preenche); },
                                   {{QStringLiteral("SELECT P.Codigo_Comp, P.Cliente, C.Nome, P.Descricao, P.ValorCausa FROM Rirod_Pastas P "
                                                    "LEFT JOIN Rirod_CliFor C ON C.Codigo = P.Cliente ORDER BY P.Codigo_Comp"),
                                     {}},
                                    {QStringLiteral("SELECT Codigo_Comp, Data, Descricao, Valor FROM Rirod_ProcMov ORDER BY Codigo_Comp, Data"), {}},
                                    {QStringLiteral("SELECT O.Codigo_Comp, B.Descricao, O.ValorObj FROM Rirod_ObjetosMov O "
                                                    "LEFT JOIN Rirod_Objetos B ON B.Codigo = O.Objeto ORDER BY O.Codigo_Comp"),
                                     {}}});
        }
    });
}
