// The financial report generator on a firm's ledger: 1 000 000 records of
// 2 000 clients over four years in ten sectors (one in ten in dollars),
// with 2 000 000 payments. Built once per engine. Each run reads the three
// datasets of a month by due date (the records, their payments and the
// payments of the period) and fills their values, with and without a
// conversion currency; the time is printed against the 2 s goal beside
// the floor of the same rows read from the tables by plain SQL.
#include "finance_reports/data/dadosgerador.h"
#include "finance_reports/rules/valoresgerador.h"
#include "platform/db/database.h"
#include "benchsupport.h"
#include "support/dbtest.h"

#include <benchmark/benchmark.h>

using namespace lavrix;
using namespace lavrix::finance_reports;

namespace {

// Payments are derived from this count too, two for each record, so changing it scales both
// tables.
const int kRegistrosGerador = bench::tamanho(1000000);
constexpr double kMetaGerador = 2.0;

void preencheGerador(db::Database& db, db::Engine engine)
{
    // Hides the engines' different date syntax: the caller gives only the day offset as an SQL
    // expression in i.
    const auto dia = [engine](const char* expr) { return bench::diaDaSerie(engine, expr); };
    db::Transaction t(db);
    bench::insereSerie(db, 2000, "INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, TipoCF) SELECT 'C' || i, 'Cliente ' || i, "
                                 "'Cliente ' || i || ' SA', CASE WHEN i % 2 = 0 THEN 'A' ELSE 'C' END FROM n");
    bench::insereSerie(db, 0, 9, QStringLiteral("INSERT INTO Rirod_Setor (Codigo, Descricao) SELECT 'S' || i, 'Setor ' || i FROM n"));
    db.exec(QStringLiteral("INSERT INTO Rirod_Tipolan (Codigo, Descricao, Tipo, Custo) VALUES ('HON.1', 'Honorários', 'R', 'F'), "
                           "('DESP', 'Despesas', 'P', 'V')"));
    db.exec(QStringLiteral("INSERT INTO Rirod_ValorMoeda (Data, CodigoM, Valor) VALUES ('2023-01-01 00:00:00', 'US$', 5)"));
    // Three consecutive records share a document number and a date: i = 6, 7 and 8 all give number
    // 2 and day 2. The moduli overlap, so a dollar record (i % 10 = 0) is always of type P and in
    // sector S0. The paid value is 300 for statuses 3 and 4 and zero for the rest. One arg() call
    // fills all three %1 dates.
    bench::insereSerie(db, 1, kRegistrosGerador,
                       QStringLiteral("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Tipolan, Centro, Valor, Valor_Or, "
                                      "Valor_pg, Status, Moeda, Dt_Vencim, Dt_aceite, Dt_baixa, Obs) SELECT 'FAT', '' || (i / 3), "
                                      "'C' || (1 + i % 2000), CASE WHEN i % 2 = 0 THEN 'P' ELSE 'R' END, "
                                      "CASE WHEN i % 2 = 0 THEN 'DESP' ELSE 'HON.1' END, 'S' || (i % 10), 300, 300, "
                                      "CASE WHEN i % 8 IN (3, 4) THEN 300 ELSE 0 END, i % 8, "
                                      "CASE WHEN i % 10 = 0 THEN 'US$' ELSE 'R$' END, %1, %1, %1, 'obs ' || i FROM n")
                           .arg(dia("(i / 3) % 1460")));
    // Numbers 1 to N each occur twice in Ident_Cpr: with a million records, i = 1 and i = 1 000
    // 001 both give 2. Two payments of 150 add up to the record's 300. The payment's date follows
    // its own i, not the record's due date, so the payments of a month's records and the payments
    // made in that month are different sets.
    bench::insereSerie(db, 1, 2 * kRegistrosGerador,
                       QStringLiteral("INSERT INTO Rirod_ContPrBx (Tipodoc, Numdoc, Cliente, Tipo, TipodocOr, NumDocOr, Tipolan, "
                                      "Valor, Centro, Dt_baixa, Dt_Compet, Portador, Ident_Cpr, moeda, dataCambioBX) SELECT "
                                      "'BX', '' || i, 'C1', 'R', 'FAT', '1', 'HON.1', 150, 'S1', %1, %1, 'B1', 1 + i % %2, "
                                      "CASE WHEN i % 10 = 0 THEN 'US$' ELSE 'R$' END, %1 FROM n")
                           .arg(dia("i % 1460"))
                           .arg(qMax(1, kRegistrosGerador)));
    t.commit();
    db.exec(QStringLiteral("ANALYZE"));
}

db::Database& baseGerador(db::Engine engine)
{
    return bench::basePorMotor(engine, [engine](db::Database& db) { preencheGerador(db, engine); });
}

// Runs the whole generator once: three reads through the same filter and environment, then the
// value steps on the records and their payments. The period's payments are only read and counted.
int rodaGerador(db::Database& db, bool conversao)
{
    FiltroFinanceiro f;
    f.FiltroDataIni = QDate(2025, 3, 1).startOfDay();
    f.FiltroDataFim = QDate(2025, 3, 31).startOfDay();
    f.dataUse = 1;
    f.usuario = QStringLiteral("U1");
    AmbienteGerador a;
    // The environment must name the engine before any statement is built, as all three builders
    // receive it.
    a.motor = db.engine();
    TabelaGerador cpr = LeDadosGerador(db, DatasetGerador::CPR, MontaSQLCPR(f, a), f, a);
    TabelaGerador bx = LeDadosGerador(db, DatasetGerador::Baixas, MontaSQLBaixas(f, a), f, a);
    TabelaGerador bx2 = LeDadosGerador(db, DatasetGerador::Baixas2, MontaSQLBaixasPeriodo(f, a), f, a);
    OpcoesValoresGerador o;
    // One flag switches both options, so the run without conversion has neither several currencies
    // nor a target currency.
    o.multiplasMoedas = conversao;
    o.moedaConversao = conversao ? QStringLiteral("R$") : QString();
    // A day inside the month, so some due dates lie before it and others after it, and the result
    // does not depend on the clock.
    o.hoje = QDate(2025, 3, 20);
    // Made anew in each run and shared by both value steps, so nothing it holds carries over from
    // one iteration to the next.
    ConversorMoedas conversor(db);
    CalculaValoresCpr(cpr, o, conversor, {});
    CalculaValoresBx(bx, o, conversor);
    benchmark::DoNotOptimize(bx2.rowCount());
    return cpr.rowCount() + bx.rowCount() + bx2.rowCount();
}

void BM_Gerador(benchmark::State& state, db::Engine engine, bool conversao)
{
    db::Database& banco = baseGerador(engine);
    int linhas = 0;
    // The row count is kept from the last iteration and reported as a counter, which shows whether
    // the runs with and without conversion read the same amount.
    for (auto _ : state) benchmark::DoNotOptimize(linhas = rodaGerador(banco, conversao));
    state.counters["linhas"] = linhas;
}

// The floor: the rows the three datasets come from, read from the tables
// themselves (the month's records, their payments, the month's payments).
std::vector<bench::InstrucaoPiso> instrucoesPisoGerador()
{
    // Both bounds are included, and the upper one is the start of 31 March, so a row of that day
    // counts only if it is dated at that very moment.
    const db::Params periodo{{QStringLiteral("ini"), QDate(2025, 3, 1).startOfDay()},
                             {QStringLiteral("fim"), QDate(2025, 3, 31).startOfDay()}};
    // The second statement reaches payments through their record's key, whatever their own date;
    // the third goes by the payment's Dt_Compet.
    return {{QStringLiteral("SELECT * FROM Rirod_ContaPR WHERE Dt_Vencim >= :ini AND Dt_Vencim <= :fim"), periodo},
            {QStringLiteral("SELECT B.* FROM Rirod_ContPrBx B WHERE B.Ident_Cpr IN (SELECT Cpr_ident FROM Rirod_ContaPR "
                            "WHERE Dt_Vencim >= :ini AND Dt_Vencim <= :fim)"),
             periodo},
            {QStringLiteral("SELECT * FROM Rirod_ContPrBx WHERE Dt_Compet >= :ini AND Dt_Compet <= :fim"), periodo}};
}

} // namespace

int main(int argc, char** argv)
{
    bench::ColetorComMeta reporter(kRegistrosGerador, "registros", kMetaGerador);
    return bench::executa(argc, argv, reporter, [] {
        for (const auto& [engine, name] : bench::motoresMedidos()) {
            // The iteration count is fixed at three because one run is long; otherwise the library
            // would choose it by elapsed time.
            for (const bool conversao : {false, true})
                benchmark::RegisterBenchmark((std::string(conversao ? "BM_GeradorMesConvertido/" : "BM_GeradorMes/") + name).c_str(),
                                             BM_Gerador, engine, conversao)
                    ->Unit(benchmark::kMillisecond)
                    ->Iterations(3);
            // Both variants get the same floor, since conversion changes the calculation and not
            // the rows to be read.
            for (const char* rotulo : {"BM_GeradorMes/", "BM_GeradorMesConvertido/"})
                bench::registraPisoSql(std::string(rotulo) + name, 3, [engine]() -> db::Database& { return baseGerador(engine); },
                                       instrucoesPisoGerador());
        }
    });
}
