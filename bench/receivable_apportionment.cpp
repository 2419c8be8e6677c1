// "Ratear" of the receivable apportionment in hours mode over 500
// receivables of 500 clients whose 200 000 zero-value time sheets (400 each,
// three sectors, two lawyers) weigh them; the receivables and the sheets
// are read once, each receivable is written and linked as a unit of the
// run's one transaction. Built once per engine; each run is rolled back;
// the time per receivable is printed against the goal of 1 s for the run.
#include "contracts/rules/rateiohoras.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "benchsize.h"
#include "benchsupport.h"
#include "support/dbtest.h"

#include <QApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>

using namespace lavrix;

namespace {

const int kContasRateio = bench::tamanho(500) < 2 ? 2 : bench::tamanho(500);
const int kFichasRateio = bench::tamanho(200000) < 10 ? 10 : bench::tamanho(200000);
constexpr double kMetaPorConta = 0.002;

void preencheRateio(db::Database& db, db::Engine engine)
{
    const bool sqlite = engine == db::Engine::SQLite;
    db::Transaction t(db);
    db.exec(QStringLiteral("INSERT INTO Rirod_Advogado (Codigo, Nome, Hora) VALUES ('A', 'Ana', 150), ('B', 'Bia', 220)"));
    db.exec(QStringLiteral("INSERT INTO Rirod_Setor (Codigo, Descricao) VALUES ('S1', 'Cível'), ('S2', 'Trabalhista'), "
                           "('S3', 'Tributário')"));
    bench::insereSerie(db, kContasRateio, "INSERT INTO Rirod_CliFor (Codigo, Nome, Razao) SELECT 'C' || i, 'Cliente ' || i, "
                                          "'Cliente ' || i || ' SA' FROM n");
    const QString hoje = sqlite ? QStringLiteral("'2026-03-10 00:00:00'") : QStringLiteral("TIMESTAMP '2026-03-10'");
    bench::insereSerie(db, 1, kContasRateio,
                       QStringLiteral("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Valor, Valor_pg, Status, "
                                      "Baixado, Ident_Rate, Dt_Progr, Contrato) SELECT 'FAT', 'F' || i, 'C' || i, 'R', 1000, 0, "
                                      "0, 0, 0, %1, 'K' || i FROM n")
                           .arg(hoje));
    const QString data = sqlite ? QStringLiteral("date('2026-01-01', (i % 180) || ' days') || ' 09:00:00'")
                                : QStringLiteral("(DATE '2026-01-01' + (i % 180))::timestamp");
    bench::insereSerie(db, 1, kFichasRateio,
                       QStringLiteral("INSERT INTO Rirod_FichaT (Advogado, Cliente, contrato, Data, Tempo, TempoSimplificado, "
                                      "Status, ValorT, ValorT_Se_Faturavel, Setor) SELECT CASE WHEN i % 2 = 0 THEN 'A' ELSE "
                                      "'B' END, 'C' || (1 + i % %1), 'K' || (1 + i % %1), %2, '01:30', '01:30', 0, 0, 0, "
                                      "'S' || (1 + i % 3) FROM n")
                           .arg(kContasRateio)
                           .arg(data));
    t.commit();
    db.exec(QStringLiteral("ANALYZE"));
}

struct CasoRateio {
    const char* nome;
};
const CasoRateio casosRateio[] = {{"rateio_por_horas"}};

void BM_RateioPorHoras(benchmark::State& state, db::Engine engine, const CasoRateio*)
{
    db::Database& banco = bench::basePorMotor(engine, [engine](db::Database& db) { preencheRateio(db, engine); });
    contracts::PedidoRateioHoras p;
    db::Query q = banco.select(QStringLiteral("SELECT Cpr_ident FROM Rirod_ContaPR ORDER BY Cpr_ident"));
    while (q.next()) p.contas << q.toInt(QStringLiteral("Cpr_ident"));
    p.inicioFichas = QDate(2026, 1, 1);
    p.fimFichas = QDate(2026, 12, 31);
    p.usuario = QStringLiteral("ana");
    p.agora = QDateTime(QDate(2026, 4, 1), QTime(10, 0));
    QElapsedTimer relogio;
    qint64 nanos = 0;
    bool alterou = false;
    for (auto _ : state) {
        db::Transaction t(banco);
        relogio.start();
        alterou = contracts::rateiaPorHoras(banco, p).alterou;
        nanos += relogio.nsecsElapsed();
        t.rollback();
    }
    const double porConta = p.contas.isEmpty() ? 0 : double(nanos) / 1e6 / double(state.iterations()) / p.contas.size();
    std::printf("Ratear por horas (%s): %lld contas, %d fichas, %.2f ms por conta (meta %.0f ms: %s)%s\n",
                engine == db::Engine::SQLite ? "SQLite" : "PostgreSQL", static_cast<long long>(p.contas.size()),
                kFichasRateio, porConta, kMetaPorConta * 1000, porConta < kMetaPorConta * 1000 ? "ok" : "ACIMA",
                alterou ? "" : " (nada gravado)");
}

// The floor: the receivables, their clients' sheets of the period, the
// lawyers and the sectors, by plain bound SQL, one statement per table.
void BM_PisoRateioPorHoras(benchmark::State& state, db::Engine engine, const CasoRateio*)
{
    db::Database& banco = bench::basePorMotor(engine, [engine](db::Database& db) { preencheRateio(db, engine); });
    const db::Params periodo{{QStringLiteral("de"), QDateTime(QDate(2026, 1, 1), QTime(0, 0))},
                             {QStringLiteral("ate"), QDateTime(QDate(2027, 1, 1), QTime(0, 0))}};
    const std::vector<bench::InstrucaoPiso> instrucoes{
        {QStringLiteral("SELECT Cpr_ident, Tipodoc, Numdoc, Cliente, Tipo, Valor, Valor_pg, Status, Baixado, Ident_Rate, "
                        "Dt_Progr, Contrato FROM Rirod_ContaPR"), {}},
        {QStringLiteral("SELECT Numero, Advogado, Cliente, contrato, Data, Tempo, TempoSimplificado, Status, ValorT, "
                        "ValorT_Se_Faturavel, Setor FROM Rirod_FichaT WHERE Data >= :de AND Data < :ate AND Cliente IN "
                        "(SELECT Cliente FROM Rirod_ContaPR)"), periodo},
        {QStringLiteral("SELECT Codigo, Nome, Hora FROM Rirod_Advogado"), {}},
        {QStringLiteral("SELECT * FROM Rirod_Setor"), {}}};
    for (auto _ : state) benchmark::DoNotOptimize(bench::executaPiso(banco, instrucoes));
}

} // namespace

int main(int argc, char** argv)
{
    // The limit of the whole run: 1 s over the 500 receivables (2 ms each).
    return bench::executaCasos(argc, argv, "BM_RateioPorHoras", casosRateio, BM_RateioPorHoras, kMetaPorConta * kContasRateio,
                               1, BM_PisoRateioPorHoras);
}
