// The search of the payables/receivables screen on a firm's ledger:
// 1 000 000 records of 2 000 clients over four years, one in ten in dollars,
// a payment for one in five. Built once per engine (SQLite always,
// PostgreSQL when the test server is given). Each run builds the statement,
// opens the listing with its displayed values, converts the values when
// asked and fills the grid with its footer sums; the time is printed against
// the 200 ms goal, with and without the converted columns. Over a listing
// of 100 000 of those records already loaded, the totals below the grid and
// the payables ready for a payment remittance are measured against the same
// goal.
#include "payables/data/conversaocpr.h"
#include "payables/rules/camposcalculadoscpr.h"
#include "payables/rules/gradecpr.h"
#include "payables/rules/pesquisacpr.h"
#include "platform/dataset/recordset.h"
#include "platform/db/database.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/grid.h"
#include "benchsupport.h"
#include "support/dbtest.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>

using namespace lavrix;
using namespace lavrix::payables;

namespace {

// The seed, the payment count and the reporter's label all use this number; the goal beside it is
// in seconds.
const int kRegistros = bench::tamanho(1000000);
constexpr double kMetaSegundos = 0.200;

// Every property of a record follows from its number i, so a search's expected rows can be worked
// out by hand. Record 30, for example, belongs to client C31, is payable, is worth 130 with 50
// paid, has status 6, is in dollars, falls due on day 30, was entered on day 0 and belongs to unit
// U3.
void preencheRegistros(db::Database& db, db::Engine engine)
{
    const auto dia = [engine](const char* expr) { return bench::diaDaSerie(engine, expr); };
    db::Transaction t(db);
    bench::insereSerie(db, 2000, "INSERT INTO Rirod_CliFor (Codigo, Nome, Razao) SELECT 'C' || i, 'Cliente ' || i, "
                                 "'Cliente ' || i || ' SA' FROM n");
    // Rates cover days 0 to 1460 and cycle from 5.00 to 5.99. Due days stop at 1459, so each has a
    // rate. Entry days start at -30, so records due in the first thirty days were entered before
    // the first rate.
    bench::insereSerie(db, 0, 1460, QStringLiteral("INSERT INTO Rirod_ValorMoeda (Data, CodigoM, Valor) SELECT %1, 'US$', "
                                                   "5 + (i % 100) / 100.0 FROM n")
                                        .arg(dia("i")));
    bench::insereSerie(db, 1, kRegistros,
                       QStringLiteral("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Tipolan, Centro, Valor, "
                                      "Valor_Or, Valor_pg, Status, Moeda, Dt_Vencim, Dt_Digit, Unidade) SELECT 'FAT', '' || i, "
                                      "'C' || (1 + i % 2000), CASE WHEN i % 3 = 0 THEN 'P' ELSE 'R' END, 'HON', 'S1', "
                                      "100 + i % 900, 100 + i % 900, CASE WHEN i % 5 = 0 THEN 50 ELSE 0 END, i % 8, "
                                      "CASE WHEN i % 10 = 0 THEN 'US$' ELSE 'R$' END, %1, %2, 'U' || (1 + i % 4) FROM n")
                           .arg(dia("i % 1460"), dia("(i % 1460) - 30")));
    // Payment i belongs to record i * 5, the same records the seed gave a paid value of 50, so the
    // payment rows and Valor_pg agree. Even payments are in dollars at 5.1 and fall on multiples
    // of ten, which are the dollar records: payment 2 settles part of record 10.
    bench::insereSerie(db, 1, kRegistros / 5,
                       QStringLiteral("INSERT INTO Rirod_ContPrBx (Tipodoc, Numdoc, Cliente, Tipo, TipodocOr, NumDocOr, "
                                      "Tipolan, Valor, Centro, Dt_baixa, Portador, Ident_Cpr, moeda, dataCambioBX, "
                                      "valorCambioBX) SELECT 'FAT', '' || (i * 5), 'C1', 'R', 'FAT', '' || (i * 5), 'HON', 50, "
                                      "'S1', %1, 'CX', i * 5, CASE WHEN i % 2 = 0 THEN 'US$' ELSE 'R$' END, %1, "
                                      "CASE WHEN i % 2 = 0 THEN 5.1 ELSE 0 END FROM n")
                           .arg(dia("i % 1460")));
    t.commit();
    // The statistics are gathered once the rows are committed; without them the planner would
    // choose its paths for the searches without knowing the table sizes.
    db.exec(QStringLiteral("ANALYZE"));
}

// The benchmarks reach the data through this function before their timed loops, so filling a
// database is not part of a measured search.
db::Database& baseRegistros(db::Engine engine)
{
    return bench::basePorMotor(engine, [engine](db::Database& db) { preencheRegistros(db, engine); });
}

// The search as the screen runs it, up to the grid's first screen of rows
// and its footer sums.
int rodaPesquisaCPR(db::Database& db, const CriteriosPesquisaCPR& c, bool converte)
{
    // The calculated fields get a pointer to this map. It is declared before the record set so
    // that it is still alive when the record set is destroyed, and it stays empty when no
    // conversion is asked for.
    QHash<int, ValoresReaisCPR> reais;
    db::RecordSet rs(db, {});
    rs.setReadOnly(true);
    // Today is fixed at 10 March 2026, the date also given to the conversion below, so the
    // calculated values do not change with the day the benchmark runs.
    AdicionaCamposCalculadosCPR(rs, [] { return QDate(2026, 3, 10); }, &reais);
    const ConsultaCPR q = MontaPesquisaCPR(c, {QStringLiteral("U1"), false});
    rs.setSql(q.sql);
    // The builder returns the SQL and its values apart. They are bound by name after the text is
    // set and before the set is opened.
    for (auto it = q.params.cbegin(); it != q.params.cend(); ++it) rs.setParam(it.key(), it.value());
    rs.open();
    // The conversion needs the rows already open. It copies the five fields it works on from every
    // row, not just the visible ones, and converts the whole list in one call, so its cost grows
    // with the listing.
    if (converte) {
        QList<RegistroConversaoCPR> lista;
        for (int i = 0; i < rs.recordCount(); ++i) {
            RegistroConversaoCPR r;
            r.id = rs.valueAt(i, QStringLiteral("Cpr_ident")).toInt();
            r.moeda = rs.valueAt(i, QStringLiteral("Moeda")).toString();
            r.dtDigit = rs.valueAt(i, QStringLiteral("Dt_Digit")).toDate();
            r.valores.valor = Currency::fromVariant(rs.valueAt(i, QStringLiteral("Valor")));
            r.valores.valorOr = Currency::fromVariant(rs.valueAt(i, QStringLiteral("Valor_Or")));
            lista << r;
        }
        // Assigned into the map the record set already points to, so the calculated column can
        // find the values without reopening. This has to happen before the grid is bound and its
        // footers are summed.
        reais = ConverteValoresCPR(db, lista, QDate(2026, 3, 10));
    }
    // Declared after the record set, so the grid is destroyed first, while the data it is bound to
    // still exists.
    ui_common::Grid grade;
    ui_common::bindGrid(&grade, &rs,
                        {{QStringLiteral("Grade"), {}, 40},
                         {QStringLiteral("Numdoc"), {}, 80},
                         {QStringLiteral("CliFor"), {}, 200},
                         {QStringLiteral("StatusNome"), {}, 120},
                         {QStringLiteral("Valor"), {}, 90},
                         {QStringLiteral("ValorAtual"), {}, 90},
                         {QStringLiteral("ValorReal"), {}, 90}});
    // Columns are found by field name, so these names must match fields bound just above. The sum
    // flags have to be set before refreshFooter, which works from them.
    for (const char* campo : {"Valor", "ValorAtual", "ValorReal"})
        grade.updateColumn(grade.columnByField(QString::fromLatin1(campo)), [](ui_common::GridColumn& col) { col.footerSum = true; });
    grade.setFooterVisible(true);
    grade.refreshFooter();
    // No window is shown, so nothing would ask the model for its cells. Reading them here makes
    // the displayed values count in the time. The limit of 40 rows stands for one screen, and qMin
    // covers a listing shorter than that.
    QAbstractItemModel* m = grade.view()->model();
    for (int linha = 0; linha < qMin(40, m->rowCount()); ++linha)
        for (int coluna = 0; coluna < m->columnCount(); ++coluna) benchmark::DoNotOptimize(m->data(m->index(linha, coluna)));
    return rs.recordCount();
}

// Client C123 owns the records where i % 2000 is 122, 500 of them at full size. Since 2000 is a
// multiple of 8, they all have status 2, so the status list is evaluated but removes none of them;
// the month does the narrowing.
CriteriosPesquisaCPR clienteEMes()
{
    CriteriosPesquisaCPR c;
    c.cliente = QStringLiteral("C123");
    c.clienteIgual = true;
    c.usarDatas = true;
    c.dataUsada = DataPesquisaCPR::Vencimento;
    c.inicio = QDate(2025, 3, 1);
    c.fim = QDate(2025, 3, 31);
    c.status = {0, 2, 3};
    return c;
}

// Every seeded record has type FAT, so the number does the selecting. Taken as a prefix among a
// million records, 12345 matches itself and 123450 to 123459, eleven in all.
CriteriosPesquisaCPR prefixoDocumento()
{
    CriteriosPesquisaCPR c;
    c.tipoDoc = QStringLiteral("FAT");
    c.numDoc = QStringLiteral("12345");
    return c;
}

// The keys are passed as typed text, commas and spaces included. All ten are multiples of ten, so
// these records are in dollars and have a payment, which gives the converted run a currency to
// convert on every row.
CriteriosPesquisaCPR listaIds()
{
    CriteriosPesquisaCPR c;
    c.idCpr = QStringLiteral("10, 20, 30, 40, 50, 60, 70, 80, 90, 100");
    return c;
}

// The criteria are made once, outside the loop. Building the statement happens inside
// rodaPesquisaCPR, so it is timed on every iteration along with the query and the grid.
void BM_Pesquisa(benchmark::State& state, db::Engine engine, CriteriosPesquisaCPR (*criterios)(), bool converte)
{
    db::Database& banco = baseRegistros(engine);
    const CriteriosPesquisaCPR c = criterios();
    for (auto _ : state) benchmark::DoNotOptimize(rodaPesquisaCPR(banco, c, converte));
}

// The listing of the first 146 due days: one record in ten (100 000 of a
// million), loaded once per engine as the screen holds it. Kept to the end
// of the run (never destroyed after the databases the run closes).
db::RecordSet& listagemCarregada(db::Engine engine)
{
    static std::map<db::Engine, db::RecordSet*> listagens;
    // A reference to the map's own slot, which operator[] creates as null on first use. Assigning
    // the new record set through it is what stores it for the next caller.
    db::RecordSet*& rs = listagens[engine];
    if (rs) return *rs;
    db::Database& banco = baseRegistros(engine);
    CriteriosPesquisaCPR c;
    c.usarDatas = true;
    c.dataUsada = DataPesquisaCPR::Vencimento;
    c.inicio = QDate(2023, 1, 1);
    // The end date is included in the search, so 145 days after the first gives 146 due days, a
    // tenth of the 1460 the seed cycles through.
    c.fim = QDate(2023, 1, 1).addDays(145);
    rs = new db::RecordSet(banco, QString());
    rs->setReadOnly(true);
    // No map of converted values is passed, because this listing is loaded without conversion.
    AdicionaCamposCalculadosCPR(*rs, [] { return QDate(2026, 3, 10); }, nullptr);
    const ConsultaCPR q = MontaPesquisaCPR(c, {QStringLiteral("U1"), false});
    rs->setSql(q.sql);
    for (auto it = q.params.cbegin(); it != q.params.cend(); ++it) rs->setParam(it.key(), it.value());
    rs->open();
    return *rs;
}

// The listing is fetched before the loop, so whichever benchmark asks first pays for loading it
// outside its own time. The row counter shows how large the listing really was, which matters when
// the run is reduced.
void BM_TotalizadorCPRs(benchmark::State& state, db::Engine engine)
{
    const db::RecordSet& rs = listagemCarregada(engine);
    state.counters["linhas"] = rs.recordCount();
    for (auto _ : state) benchmark::DoNotOptimize(TotalizaCPRs(rs));
}

// Shares the loaded listing with the totals benchmark. Both take it as const, so neither changes
// what the other measures.
void BM_ListaCPRsPagFor(benchmark::State& state, db::Engine engine)
{
    const db::RecordSet& rs = listagemCarregada(engine);
    state.counters["linhas"] = rs.recordCount();
    for (auto _ : state) benchmark::DoNotOptimize(ListaCPRsPagFor(rs));
}

} // namespace

int main(int argc, char** argv)
{
    bench::ColetorComMeta reporter(kRegistros, "registros", kMetaSegundos);
    return bench::executa(argc, argv, reporter, [] {
        for (const auto& [engine, name] : bench::motoresMedidos()) {
            // Each label is paired with the function that builds its criteria. With and without
            // conversion, the three give six searches per engine, named for example BM_ListaIdCPR/
            // and BM_ListaIdCPRConvertido/ followed by the engine's name.
            const std::pair<const char*, CriteriosPesquisaCPR (*)()> buscas[] = {{"BM_ClienteMesStatus", clienteEMes},
                                                                                {"BM_PrefixoDocumento", prefixoDocumento},
                                                                                {"BM_ListaIdCPR", listaIds}};
            for (const auto& [rotulo, criterios] : buscas)
                for (const bool converte : {false, true})
                    benchmark::RegisterBenchmark((std::string(rotulo) + (converte ? "Convertido/" : "/") + name).c_str(),
                                                 BM_Pesquisa, engine, criterios, converte)
                        ->Unit(benchmark::kMillisecond)
                        ->Iterations(10);
            // The floors: the records with the grid's columns, their client's name and their payments' sum, by
            // one plain bound statement each (a converted search reads the same rows).
            const auto banco = [engine]() -> db::Database& { return baseRegistros(engine); };
            // Ends in WHERE so that each floor can append its own condition. The payments are
            // summed in a subselect, which keeps one row per record however many payments it has.
            const QString colunas = QStringLiteral(
                "SELECT r.Cpr_ident, r.Tipodoc, r.Numdoc, r.Cliente, c.Nome, r.Tipo, r.Status, r.Valor, r.Valor_Or, r.Valor_pg, "
                "r.Moeda, r.Dt_Vencim, r.Dt_Digit, (SELECT SUM(b.Valor) FROM Rirod_ContPrBx b WHERE b.Ident_Cpr = r.Cpr_ident) "
                "FROM Rirod_ContaPR r LEFT JOIN Rirod_CliFor c ON c.Codigo = r.Cliente WHERE ");
            // The conditions must select what the criteria functions above ask for, so a change
            // there has to be repeated here. The month is written as from 1 March to before 1
            // April, which takes in any time of day on the 31st.
            const std::pair<const char*, bench::InstrucaoPiso> pisos[] = {
                {"BM_ClienteMesStatus",
                 {colunas + QStringLiteral("r.Cliente = :c AND r.Dt_Vencim >= :ini AND r.Dt_Vencim < :fim AND r.Status IN (0, 2, 3)"),
                  {{QStringLiteral("c"), QStringLiteral("C123")},
                   {QStringLiteral("ini"), QDate(2025, 3, 1).startOfDay()},
                   {QStringLiteral("fim"), QDate(2025, 4, 1).startOfDay()}}}},
                {"BM_PrefixoDocumento",
                 {colunas + QStringLiteral("r.Tipodoc = :t AND r.Numdoc LIKE :n"),
                  {{QStringLiteral("t"), QStringLiteral("FAT")}, {QStringLiteral("n"), QStringLiteral("12345%")}}}},
                {"BM_ListaIdCPR", {colunas + QStringLiteral("r.Cpr_ident IN (10, 20, 30, 40, 50, 60, 70, 80, 90, 100)"), {}}}};
            for (const auto& [rotulo, piso] : pisos) {
                bench::registraPisoSql(std::string(rotulo) + "/" + name, 10, banco, {piso});
                bench::registraPisoSql(std::string(rotulo) + "Convertido/" + name, 10, banco, {piso});
            }
            // The two benchmarks over the loaded listing are registered without a floor.
            benchmark::RegisterBenchmark((std::string("BM_TotalizadorCPRs/") + name).c_str(), BM_TotalizadorCPRs, engine)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(10);
            benchmark::RegisterBenchmark((std::string("BM_ListaCPRsPagFor/") + name).c_str(), BM_ListaCPRsPagFor, engine)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(10);
        }
    });
}
