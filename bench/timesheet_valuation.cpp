// One time sheet valued under its contract (Get_Valor_FT) for each limit
// kind, on a table of 1 000 000 sheets of 100 clients over three years
// (the measured client has 10 000). Built once per engine (SQLite always,
// PostgreSQL when the test server is given); each valuation runs in a
// transaction rolled back afterwards, printed against the 100 ms goal.
#include "contracts/data/franquiacontrato.h"
#include "contracts/rules/distribuicaofranquia.h"
#include "contracts/rules/regrascontrato.h"
#include "platform/db/database.h"
#include "benchsize.h"
#include "benchsupport.h"
#include "support/dbtest.h"

#include <QApplication>
#include <benchmark/benchmark.h>

using namespace lavrix;

namespace {

// Row count of the sheet table, passed through bench::tamanho; the sheet insert uses it as the
// upper bound of its counter.
const int kFichasValor = bench::tamanho(1000000);
constexpr double kMetaValor = 0.100;

// Fills one database so that a single number links everything in a case: folder Pk belongs to
// contract Kk, whose Limite_Ft is k. Client, lawyer and sector stay the same, so the cases differ
// by limit kind and the extra rows that K9, K10 and P11 get below.
void preencheValor(db::Database& db, db::Engine engine)
{
    const bool sqlite = engine == db::Engine::SQLite;
    // One transaction around all the inserts avoids a commit for each statement.
    db::Transaction t(db);
    db.exec(QStringLiteral("INSERT INTO Rirod_Advogado (Codigo, Nome, Status) VALUES ('A', 'Ana', 'Ativo')"));
    bench::insereSerie(db, 100, "INSERT INTO Rirod_CliFor (Codigo, Nome, Razao) SELECT 'C' || i, 'Cliente ' || i, "
                                "'Cliente ' || i || ' SA' FROM n");
    // The bounds must cover each limite in casosValor, because the benchmarks build the P and K
    // keys from it.
    for (int k = 1; k <= 11; ++k) {
        const QString n = QStringLiteral("K%1").arg(k);
        // The contract runs through 2026 while the sheets start in 2024, so only about the last
        // third of a folder's sheets fall inside its dates.
        db.exec(QStringLiteral("INSERT INTO Rirod_Contratos (Numero, Cliente, Status, Tipo_Cli, Fichat, Limite_Ft, "
                               "Quant_Lim_Ft, valor_teto, Horas_Franquia_Periodo, HorasLancadas, Dt_FranquiaIni, "
                               "Dt_FranquiaFim, Dt_Inicio, Responsavel) VALUES (:n, 'C1', 1, 'Cliente', 3, :k, 40, 60, "
                               "40, 0, :i, :f, :i, 'A')"),
                {{QStringLiteral("n"), n}, {QStringLiteral("k"), k}, {QStringLiteral("i"), QDate(2026, 1, 1)},
                 {QStringLiteral("f"), QDate(2026, 12, 31)}});
        db.exec(QStringLiteral("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Descricao, Contrato) "
                               "VALUES (:p, :p, :p, 'C1', 'Pasta', :n)"),
                {{QStringLiteral("p"), QStringLiteral("P%1").arg(k)}, {QStringLiteral("n"), n}});
        db.exec(QStringLiteral("INSERT INTO Rirod_Ft_Contrato (Contrato, Tipo, Advogado, Valor, Valor_Feri, "
                               "valor_hora_carencia) VALUES (:n, 'Advogado', 'A', 150, 200, 40)"),
                {{QStringLiteral("n"), n}});
    }
    // June 2026 contains the valuation date, 16 June, so the 30 hours of this row apply to the day
    // being valued.
    db.exec(QStringLiteral("INSERT INTO Rirod_Carencia_Flex (Numero_Contrato, DataI, DataF, Horas) VALUES "
                           "('K10', :i, :f, 30)"),
            {{QStringLiteral("i"), QDate(2026, 6, 1)}, {QStringLiteral("f"), QDate(2026, 6, 30)}});
    db.exec(QStringLiteral("INSERT INTO Rirod_ProcLink (Principal, Apenso) VALUES ('P11', 'P1')"));
    // The id starts at 0 and is replaced by the one gravaPeriodoFranquia returns. This must happen
    // before geraMesesFranquia, which builds the month rows from per.
    contracts::PeriodoFranquia per{0, QStringLiteral("K9"), QDate(2026, 1, 1), QDate(2026, 12, 31), 120, false};
    per.id = contracts::dados::gravaPeriodoFranquia(db, per);
    for (const contracts::MesFranquia& m : contracts::geraMesesFranquia(per, 0))
        contracts::dados::insereMesFranquia(db, m);
    // Each engine has its own date arithmetic. Both forms give midnight on one of 1095 days, from
    // 2024-01-01 to 2026-12-30.
    const QString data = sqlite ? QStringLiteral("date('2024-01-01', (i % 1095) || ' days') || ' 00:00:00'")
                                : QStringLiteral("(DATE '2024-01-01' + (i % 1095))::timestamp");
    // Integer division moves to the next folder every 100 rows, so each folder gets sheets of all
    // 100 clients. For i = 250 the row has client C51, folder P3, status 1 and date 2024-09-07.
    // Keep the space after each modulo sign: arg() would read a percent sign followed directly by
    // a digit as a place marker.
    db.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                           "INSERT INTO Rirod_FichaT (Advogado, Cliente, Pasta, Data, Tempo, Status, ValorT, "
                           "ValorT_Se_Faturavel, Setor) SELECT 'A', 'C' || (1 + i % 100), 'P' || (1 + (i / 100) % 11), "
                           "%2, '01:00', i % 3, 150, 150, 'S1' FROM n")
                .arg(kFichasValor)
                .arg(data));
    t.commit();
    // Refreshes the planner's statistics after the bulk load, so query plans are chosen for the
    // full table and not for an empty one.
    db.exec(QStringLiteral("ANALYZE"));
}

// limite is both the Limite_Ft value and the suffix of the folder and contract keys; nome is the
// case's label.
struct CasoValor {
    const char* nome;
    int limite;
};

const CasoValor casosValor[] = {{"teto", 1},         {"carencia", 2},     {"carencia_acum", 3}, {"setor", 4},
                                {"total_servico", 5}, {"teto_total", 6},   {"carencia_teto", 7}, {"por_meses", 8},
                                {"distribuida", 9},   {"flexivel", 10},    {"teto_pasta", 11}};

// Times Get_Valor_FT for a two-hour sheet of lawyer A in the case's folder.
void BM_ValorFicha(benchmark::State& state, db::Engine engine, const CasoValor* caso)
{
    db::Database& banco = bench::basePorMotor(engine, [engine](db::Database& db) { preencheValor(db, engine); });
    // Fixed options replace stored settings: contract options keep their defaults, and valorBasico
    // answers 100 whatever it is asked, so no lookup of a basic rate enters the timing.
    contracts::RegrasContratoHonorarios regras([](db::Database&) { return contracts::OpcoesRegrasContrato{}; }, [] {
        contracts::OpcoesValorFT o;
        o.usaFranquiaPeriodo = true;
        o.naoUtil = 50;
        o.valorBasico = [](const QString&, const QString&, const QDate&, bool) { return Currency::fromDouble(100); };
        return o;
    });
    core::PedidoValorFT p;
    p.chaves = {QStringLiteral("P%1").arg(caso->limite), QStringLiteral("C1"), QString(), QStringLiteral("S1")};
    p.advogado = QStringLiteral("A");
    p.tempo = QStringLiteral("02:00");
    // This date lies inside the contract year, K9's period and K10's June row, so one request
    // serves all the cases.
    p.data = QDate(2026, 6, 16);
    // Opening and rolling back the transaction are inside the timed loop, so their cost is part of
    // the result. The rollback gives the next pass the same data.
    for (auto _ : state) {
        db::Transaction t(banco);
        benchmark::DoNotOptimize(regras.Get_Valor_FT(banco, p).valorHora);
        t.rollback();
    }
}

// The floor: what a valuation reads by plain statements: the folder's
// contract, its rates for the lawyer, its period and the hours already
// entered in the period.
void BM_PisoValorFicha(benchmark::State& state, db::Engine engine, const CasoValor* caso)
{
    db::Database& banco = bench::basePorMotor(engine, [engine](db::Database& db) { preencheValor(db, engine); });
    const QString contrato = QStringLiteral("K%1").arg(caso->limite);
    // Built before the loop, so only running the statements is timed. The date range is half open:
    // ending before 2027-01-01 takes in all of 31 December whatever the time of day.
    const std::vector<bench::InstrucaoPiso> instrucoes{
        {QStringLiteral("SELECT Contrato FROM Rirod_Pastas WHERE Codigo_Comp = :p"), {{QStringLiteral("p"), QStringLiteral("P%1").arg(caso->limite)}}},
        {QStringLiteral("SELECT * FROM Rirod_Contratos WHERE Numero = :n"), {{QStringLiteral("n"), contrato}}},
        {QStringLiteral("SELECT Valor, Valor_Feri, valor_hora_carencia FROM Rirod_Ft_Contrato WHERE Contrato = :n AND Advogado = 'A'"),
         {{QStringLiteral("n"), contrato}}},
        {QStringLiteral("SELECT COUNT(*), SUM(ValorT) FROM Rirod_FichaT WHERE Pasta = :p AND Data >= :i AND Data < :f"),
         {{QStringLiteral("p"), QStringLiteral("P%1").arg(caso->limite)},
          {QStringLiteral("i"), QDate(2026, 1, 1).startOfDay()},
          {QStringLiteral("f"), QDate(2027, 1, 1).startOfDay()}}}};
    for (auto _ : state) benchmark::DoNotOptimize(bench::executaPiso(banco, instrucoes));
}

} // namespace

int main(int argc, char** argv)
{
    return bench::executaCasos(argc, argv, "BM_ValorFicha", casosValor, BM_ValorFicha, kMetaValor, 5, BM_PisoValorFicha);
}
