// The payments listing on a firm's ledger: 2 000 000 payments over four
// years of 1 000 000 records carrying retentions, ten sectors, one payment
// in ten in dollars. Built once per engine. Each run reads a month by
// payment date, values (the retention gross-up, the conversion), merges and
// calculates its rows and lays the standard layout out into pages; the time
// is printed against the 2 s goal: detailed and consolidated, beside the
// floor of reading the same month's payments and their records by plain SQL.
#include "finance_reports/data/listagembaixas.h"
#include "finance_reports/data/listagemcpr.h"
#include "finance_reports/reports/layoutsbaixas.h"
#include "finance_reports/rules/listagembaixas.h"
#include "platform/db/database.h"
#include "benchsupport.h"
#include "support/dbtest.h"

#include <benchmark/benchmark.h>

using namespace lavrix;
using namespace lavrix::finance_reports;

namespace {

// Fills a database per engine with generated payments and records, then times the way from a
// filter to a paged document for March 2025. main registers three cases for each engine, and each
// case goes through rodaBaixas, which completes the context, picks the SQL by the consolidated
// flag, opens the rows and prepares the layout. The floor of each case runs one joined SELECT on
// the same database under the same name. The number of records is derived from the number of
// payments, so the links between the two hold when the size changes.
const int kBaixasListagem = bench::tamanho(2000000);
constexpr double kMetaBaixas = 2.0;

void preencheBaixas(db::Database& db, db::Engine engine)
{
    const auto dia = [engine](const char* expr) { return bench::diaDaSerie(engine, expr); };
    // The count is also the divisor in Ident_Cpr below. A size of 1 would halve to 0 and give i %
    // 0, so it is held at 1 or more.
    const int registros = qMax(1, kBaixasListagem / 2);
    db::Transaction t(db);
    bench::insereSerie(db, 2000, "INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, TipoCF) SELECT 'C' || i, 'Cliente ' || i, "
                                 "'Cliente ' || i || ' SA', CASE WHEN i % 2 = 0 THEN 'A' ELSE 'C' END FROM n");
    // The codes S0 to S9 have to cover every value of 'S' || (i % 10) that the records and
    // payments write in Centro.
    bench::insereSerie(db, 0, 9, QStringLiteral("INSERT INTO Rirod_Setor (Codigo, Descricao) SELECT 'S' || i, 'Setor ' || i FROM n"));
    db.exec(QStringLiteral("INSERT INTO Rirod_Tipolan (Codigo, Descricao, Tipo, Custo) VALUES ('HON', 'Honorários', 'R', 'F'), "
                           "('DESP', 'Despesas', 'P', 'V')"));
    // Cpr_ident is not in the column list, so the payments' links count on the database numbering
    // these rows from 1 in a fresh table.
    bench::insereSerie(db, 1, registros,
                       QStringLiteral("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Tipolan, Centro, Valor, Valor_Or, "
                                      "Valor_pg, Status, Moeda, Dt_Vencim, ISS, Irrf) SELECT 'FAT', '' || i, 'C' || (1 + i % 2000), "
                                      "CASE WHEN i % 2 = 0 THEN 'P' ELSE 'R' END, CASE WHEN i % 2 = 0 THEN 'DESP' ELSE 'HON' END, "
                                      "'S' || (i % 10), 300, 300, 300, 4, 'R$', %1, 6, 4.5 FROM n")
                           .arg(dia("(i / 2) % 1460")));
    // With 1 000 000 records, payments 1 and 1 000 001 both point at record 2, and their 150 + 150
    // make up its 300 paid. Dollars fall where i % 10 is 0, so those rows are all of type P, in
    // sector S0 and at rate 5. Keep the space after the SQL modulo sign: QString::arg would read
    // "i %2 = 0" as a place marker and put registros there.
    bench::insereSerie(db, 1, kBaixasListagem,
                       QStringLiteral("INSERT INTO Rirod_ContPrBx (Tipodoc, Numdoc, Cliente, Tipo, TipodocOr, NumDocOr, Tipolan, "
                                      "Valor, Centro, Dt_baixa, Dt_Compet, Portador, Ident_Cpr, moeda, dataCambioBX, valorCambioBX, "
                                      "Obs) SELECT 'BX', '' || (i / 3), 'C' || (1 + i % 2000), CASE WHEN i % 2 = 0 THEN 'P' ELSE "
                                      "'R' END, 'FAT', '' || i, CASE WHEN i % 2 = 0 THEN 'DESP' ELSE 'HON' END, 150, "
                                      "'S' || (i % 10), %1, %1, 'B' || (i % 5), 1 + i % %2, CASE WHEN i % 10 = 0 THEN 'US$' ELSE "
                                      "'R$' END, %1, 5 + i % 2, 'obs ' || i FROM n")
                           .arg(dia("i % 1460"))
                           .arg(registros));
    t.commit();
    // Gives the planner statistics on the filled tables; without them the timings could rest on
    // plans chosen from default estimates.
    db.exec(QStringLiteral("ANALYZE"));
}

db::Database& baseBaixas(db::Engine engine)
{
    return bench::basePorMotor(engine, [engine](db::Database& db) { preencheBaixas(db, engine); });
}

int rodaBaixas(db::Database& db, bool consolidado, bool conversao)
{
    FiltroFinanceiro f;
    f.tipoRelatorio = TipoRelatorioFin::Baixas;
    // The floor binds these same two values on its own, so a change of month has to be made in
    // both places.
    f.FiltroDataIni = QDate(2025, 3, 1).startOfDay();
    f.FiltroDataFim = QDate(2025, 3, 31).startOfDay();
    f.dataUse = 0;
    f.cbConsolidado = consolidado;
    f.usuario = QStringLiteral("U1");
    if (conversao) f.DBLookMoeda = f.DBLookMoedaSimbolo = QStringLiteral("R$");
    ImpressaoListagemBaixas p;
    // A reference into p, so what is set here reaches the query as c and the layout as p.
    ContextoListagemBaixas& c = p.contexto;
    c.filtro = f;
    c.multiplasMoedas = true;
    // Read again in each run, so its cost counts in the measured time.
    c.cadastros = LeCadastrosListagemCpr(db);
    const AmbienteListagemBaixas a;
    p.linhas = AbreConsulta(db, c, consolidado ? MontaSQLConsolidado(f, a) : MontaSQLDetalhado(f, a));
    const report::Document d = montaLayoutBaixas(LayoutListagemBaixas::relatoC, p)->prepare();
    benchmark::DoNotOptimize(d.pages.size());
    return int(p.linhas.size());
}

void BM_ListagemBaixas(benchmark::State& state, db::Engine engine, bool consolidado, bool conversao)
{
    // Fetched before the state loop, which keeps the fill out of the timing.
    db::Database& banco = baseBaixas(engine);
    int linhas = 0;
    for (auto _ : state) linhas = rodaBaixas(banco, consolidado, conversao);
    state.counters["linhas"] = linhas;
}

// The floor: the month's payments with the columns the listing reads of
// them and of their records, one bound statement.
void BM_PisoBaixasMes(benchmark::State& state, db::Engine engine)
{
    db::Database& banco = baseBaixas(engine);
    const std::vector<bench::InstrucaoPiso> instrucoes{
        {QStringLiteral("SELECT b.Tipodoc, b.Numdoc, b.Cliente, b.Tipo, b.TipodocOr, b.NumDocOr, b.Tipolan, b.Valor, b.Centro, "
                        "b.Dt_baixa, b.Dt_Compet, b.Portador, b.moeda, b.dataCambioBX, b.valorCambioBX, b.Obs, c.Valor, c.ISS, "
                        "c.Irrf, c.Moeda FROM Rirod_ContPrBx b JOIN Rirod_ContaPR c ON c.Cpr_ident = b.Ident_Cpr "
                        "WHERE b.Dt_baixa >= :ini AND b.Dt_baixa <= :fim"),
         {{QStringLiteral("ini"), QDate(2025, 3, 1).startOfDay()}, {QStringLiteral("fim"), QDate(2025, 3, 31).startOfDay()}}}};
    for (auto _ : state) benchmark::DoNotOptimize(bench::executaPiso(banco, instrucoes));
}

} // namespace

int main(int argc, char** argv)
{
    bench::ColetorComMeta reporter(kBaixasListagem, "baixas", kMetaBaixas);
    return bench::executa(argc, argv, reporter, [] {
        for (const auto& [engine, name] : bench::motoresMedidos()) {
            const struct {
                const char* rotulo;
                bool consolidado, conversao;
            } casos[] = {{"BM_BaixasDetalhadoMes", false, false},
                         {"BM_BaixasConsolidadoMes", true, false},
                         {"BM_BaixasDetalhadoMesConvertido", false, true}};
            for (const auto& k : casos)
                benchmark::RegisterBenchmark((std::string(k.rotulo) + "/" + name).c_str(), BM_ListagemBaixas, engine, k.consolidado,
                                             k.conversao)
                    ->Unit(benchmark::kMillisecond)
                    ->Iterations(3);
            // All three cases share this floor because they read the same month; it takes no
            // flags.
            for (const auto& k : casos) bench::registraPiso(std::string(k.rotulo) + "/" + name, BM_PisoBaixasMes, 3, engine);
        }
    });
}
