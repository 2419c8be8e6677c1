// The payables and receivables listing on a firm's ledger: 1 000 000
// records of 2 000 clients over four years in ten sectors (one in ten in
// dollars), with 2 000 000 payments. Built once per engine. Each run reads
// a month by due date, converts, consolidates and calculates its rows and
// lays the standard layout out into pages; the time is printed against the
// 2 s goal: detailed and consolidated, with and without a conversion
// currency.
#include "finance_reports/data/listagemcpr.h"
#include "finance_reports/reports/layoutslistagemcpr.h"
#include "finance_reports/rules/listagemcpr.h"
#include "platform/db/database.h"
#include "benchsupport.h"
#include "support/dbtest.h"

#include <benchmark/benchmark.h>

using namespace lavrix;
using namespace lavrix::finance_reports;

namespace {

using InstrucaoPisoListagem = bench::InstrucaoPiso;

// The payment insert doubles this count and wraps at it, so each record number from 1 up to it
// receives two payments.
const int kRegistrosListagem = bench::tamanho(1000000);
constexpr double kMetaListagem = 2.0;

// Clients, sectors, launch types and the dollar rate go in before the records and payments that
// use their codes. The codes are repeated as literals in the inserts, so renaming one means
// changing it in each place.
void preencheListagem(db::Database& db, db::Engine engine)
{
    const auto dia = [engine](const char* expr) { return bench::diaDaSerie(engine, expr); };
    db::Transaction t(db);
    bench::insereSerie(db, 2000, "INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, TipoCF) SELECT 'C' || i, 'Cliente ' || i, "
                                 "'Cliente ' || i || ' SA', CASE WHEN i % 2 = 0 THEN 'A' ELSE 'C' END FROM n");
    bench::insereSerie(db, 0, 9, QStringLiteral("INSERT INTO Rirod_Setor (Codigo, Descricao) SELECT 'S' || i, 'Setor ' || i FROM n"));
    db.exec(QStringLiteral("INSERT INTO Rirod_Tipolan (Codigo, Descricao, Tipo, Custo) VALUES ('HON', 'Honorários', 'R', 'F'), "
                           "('DESP', 'Despesas', 'P', 'V')"));
    db.exec(QStringLiteral("INSERT INTO Rirod_ValorMoeda (Data, CodigoM, Valor) VALUES ('2023-01-01 00:00:00', 'US$', 5)"));
    // Type and launch type follow the parity of i, so P always goes with DESP and R with HON. For
    // i = 20 the record is number 6, client C21, type P, sector S0, status 4, paid 300 and in
    // dollars.
    bench::insereSerie(db, 1, kRegistrosListagem,
                       QStringLiteral("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Tipolan, Centro, Valor, Valor_Or, "
                                      "Valor_pg, Status, Moeda, Dt_Vencim, Dt_aceite, Obs) SELECT 'FAT', '' || (i / 3), "
                                      "'C' || (1 + i % 2000), CASE WHEN i % 2 = 0 THEN 'P' ELSE 'R' END, "
                                      "CASE WHEN i % 2 = 0 THEN 'DESP' ELSE 'HON' END, 'S' || (i % 10), 300, 300, "
                                      "CASE WHEN i % 8 IN (3, 4) THEN 300 ELSE 0 END, i % 8, "
                                      "CASE WHEN i % 10 = 0 THEN 'US$' ELSE 'R$' END, %1, %1, 'obs ' || i FROM n")
                           .arg(dia("(i / 3) % 1460")));
    // These payments are all in R$, with an exchange value of 5 or 6 by the parity of i. A
    // record's two payments lie 1 000 000 apart at full size, an even distance, so both carry the
    // same value: record 10 gets its payments from i = 9 and i = 1 000 009, both with 6.
    bench::insereSerie(db, 1, 2 * kRegistrosListagem,
                       QStringLiteral("INSERT INTO Rirod_ContPrBx (Tipodoc, Numdoc, Cliente, Tipo, TipodocOr, NumDocOr, Tipolan, "
                                      "Valor, Centro, Dt_baixa, Portador, Ident_Cpr, moeda, dataCambioBX, valorCambioBX) SELECT "
                                      "'BX', '' || i, 'C1', 'R', 'FAT', '1', 'HON', 150, 'S1', %1, 'B1', 1 + i % %2, 'R$', %1, "
                                      "5 + i % 2 FROM n")
                           .arg(dia("i % 1460"))
                           .arg(qMax(1, kRegistrosListagem)));
    t.commit();
    db.exec(QStringLiteral("ANALYZE"));
}

db::Database& baseListagem(db::Engine engine)
{
    return bench::basePorMotor(engine, [engine](db::Database& db) { preencheListagem(db, engine); });
}

// Goes the whole way from filter to pages: statement, rows and totals, then the layout prepared
// from them. The lookup tables are read again in each run, so their cost is part of the time.
int rodaListagem(db::Database& db, bool consolidado, bool conversao)
{
    FiltroFinanceiro f;
    f.FiltroDataIni = QDate(2025, 3, 1).startOfDay();
    f.FiltroDataFim = QDate(2025, 3, 31).startOfDay();
    f.dataUse = 1;
    f.cbConsolidado = consolidado;
    f.usuario = QStringLiteral("U1");
    // Sets the currency and its symbol together. Without conversion both keep their defaults,
    // while multiplasMoedas stays on in either case.
    if (conversao) f.DBLookMoeda = f.DBLookMoedaSimbolo = QStringLiteral("R$");
    ImpressaoListagemCpr p;
    // A reference into p, not a copy: what is set here is what the layout later receives through
    // p.
    ContextoListagemCpr& c = p.contexto;
    // The filter is copied at this point, so any change to f has to come before it.
    c.filtro = f;
    c.multiplasMoedas = true;
    c.hoje = QDate(2025, 3, 20);
    c.cadastros = LeCadastrosListagemCpr(db);
    const AmbienteListagemCpr a;
    // The flag that picks the statement is the one already stored in cbConsolidado, so filter and
    // SQL agree. The rows are returned and the totals written through the pointer; both must be in
    // p before the layout is built.
    p.linhas = AbreConsulta(db, c, consolidado ? MontaSQLConsolidado(f, a) : MontaSQLDetalhado(f, a), &p.totais);
    // prepare() does the pagination, so the time includes laying out every page and not only the
    // queries.
    const report::Document d = montaLayoutCpr(LayoutListagemCpr::relatoC, p)->prepare();
    benchmark::DoNotOptimize(d.pages.size());
    return int(p.linhas.size());
}

void BM_ListagemCpr(benchmark::State& state, db::Engine engine, bool consolidado, bool conversao)
{
    // The first call for an engine may have to fill the ledger, which takes far longer than a run,
    // so it stands outside the timed loop.
    db::Database& banco = baseListagem(engine);
    for (auto _ : state) benchmark::DoNotOptimize(rodaListagem(banco, consolidado, conversao));
}

} // namespace

int main(int argc, char** argv)
{
    bench::ColetorComMeta reporter(kRegistrosListagem, "registros", kMetaListagem);
    return bench::executa(argc, argv, reporter, [] {
        for (const auto& [engine, name] : bench::motoresMedidos()) {
            // Consolidated and converted are independent choices, and the four entries cover each
            // combination. A new case needs only a line here, since the benchmarks and their
            // floors are both registered from this array.
            const struct {
                const char* rotulo;
                bool consolidado, conversao;
            } casos[] = {{"BM_DetalhadoMes", false, false},
                         {"BM_ConsolidadoMes", true, false},
                         {"BM_DetalhadoMesConvertido", false, true},
                         {"BM_ConsolidadoMesConvertido", true, true}};
            // The flags are passed by value, so the registered benchmarks do not depend on this
            // local array once the callback returns.
            for (const auto& k : casos)
                benchmark::RegisterBenchmark((std::string(k.rotulo) + "/" + name).c_str(), BM_ListagemCpr, engine, k.consolidado,
                                             k.conversao)
                    ->Unit(benchmark::kMillisecond)
                    ->Iterations(3);
            // The floor of each: the month's records (by due date) with the columns the listing prints and their
            // client's and launch type's names, by one plain bound statement.
            const InstrucaoPisoListagem piso{
                QStringLiteral("SELECT r.Tipodoc, r.Numdoc, r.Cliente, c.Nome, r.Tipo, r.Tipolan, t.Descricao, r.Centro, r.Valor, "
                               "r.Valor_Or, r.Valor_pg, r.Status, r.Moeda, r.Dt_Vencim, r.Obs FROM Rirod_ContaPR r "
                               "LEFT JOIN Rirod_CliFor c ON c.Codigo = r.Cliente LEFT JOIN Rirod_Tipolan t ON t.Codigo = r.Tipolan "
                               "WHERE r.Dt_Vencim >= :ini AND r.Dt_Vencim < :fim"),
                {{QStringLiteral("ini"), QDate(2025, 3, 1).startOfDay()}, {QStringLiteral("fim"), QDate(2025, 4, 1).startOfDay()}}};
            // The label is composed exactly as in the registration above, so each floor carries
            // the name of its case.
            for (const auto& k : casos)
                bench::registraPisoSql(std::string(k.rotulo) + "/" + name, 3,
                                       [engine]() -> db::Database& { return baseListagem(engine); }, {piso});
        }
    });
}
