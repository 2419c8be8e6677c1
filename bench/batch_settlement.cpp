// The batch settlement of "Baixa de Conta(s)" on a firm's ledger: 100 000
// records, of which 1 000 selected sales receivables are settled at once,
// each with two apportionment lines (copied to its payment) and a
// commission payable to release. Built once per engine (SQLite always,
// PostgreSQL when the test server is given); each run puts the 1 000 back
// to released outside the clock, then reads them and settles them as the
// dialog does (one transaction for the batch, the records written a block
// at a time, a failed block again record by record, each record undone
// whole on its own failure); the time is printed against the 1 s goal.
#include "core/routines/leiturasdaexecucao.h"
#include "core/session.h"
#include "payables/data/baixas.h"
#include "payables/data/liberapgfxdados.h"
#include "platform/db/database.h"
#include "benchsistema.h"
#include "support/dbtest.h"

#include <QApplication>
#include <benchmark/benchmark.h>

using namespace lavrix;
using namespace lavrix::payables;

namespace {

const int kRegistrosLote = bench::tamanho(100000);
const int kSelecionados = std::min(1000, kRegistrosLote);
constexpr double kMetaLote = 1.0;

void preencheLote(db::Database& db, db::Engine engine)
{
    const QString dia = bench::diaDaSerie(engine, "i % 1460");
    db::Transaction t(db);
    db.exec(QStringLiteral("UPDATE Rirod_Default_ SET LanVenda = '3.01', Lan_G_Venda = '3.5', LanComissao = '2.09', "
                           "obriga_unidade = 0, DT_FECHA_FIN = NULL"));
    db.exec(QStringLiteral("INSERT INTO Rirod_Banco (Codigo, Descricao, moeda) VALUES ('BB', 'Banco', 'R$')"));
    bench::insereSerie(db, 2000, "INSERT INTO Rirod_CliFor (Codigo, Nome) SELECT 'C' || i, 'Cliente ' || i FROM n");
    // The selected ones are the first keys: released sales receivables, apportioned.
    bench::insereSerie(db, 1, kRegistrosLote,
                       QStringLiteral("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Tipolan, Centro, Valor, "
                                      "Valor_Or, Valor_pg, Moeda, Status, Ident_Rate, Dt_aceite, Dt_Progr) SELECT 'FAT', "
                                      "'' || i, 'C' || (1 + i % 2000), 'R', '3.01', 'S1', 100 + i % 900, 100 + i % 900, "
                                      "0, 'R$', CASE WHEN i <= %2 THEN 2 ELSE i % 5 END, CASE WHEN i <= %2 THEN 1 "
                                      "ELSE 0 END, %1, %1 FROM n")
                           .arg(dia)
                           .arg(kSelecionados));
    bench::insereSerie(db, 1, kSelecionados,
                       "INSERT INTO Rirod_Rateio_CPR_Setor (Setor, Valor_R, Rateio_Or) SELECT 'S1', 60, i FROM n");
    bench::insereSerie(db, 1, kSelecionados,
                       "INSERT INTO Rirod_Rateio_CPR_Setor (Setor, Valor_R, Rateio_Or) SELECT 'S2', 40, i FROM n");
    bench::insereSerie(db, 1, kSelecionados,
                       "INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Tipolan, Centro, Valor, Valor_pg, "
                       "Moeda, Status, Origem_cpr) SELECT 'COM', 'C' || i, 'V1', 'P', '2.09', 'S1', 10, 0, 'R$', 0, i "
                       "FROM n");
    t.commit();
    db.exec(QStringLiteral("ANALYZE"));
}

db::Database& baseLote(db::Engine engine)
{
    db::Database& db = bench::baseDoSistema(engine, [engine](db::Database& d) { preencheLote(d, engine); });
    core::session().userCode = QStringLiteral("BENCH");
    return db;
}

// The selected records released again, their payments and commissions undone.
void reabreLote(db::Database& db)
{
    const QString ate = QString::number(kSelecionados);
    db::Transaction t(db);
    db.exec(QStringLiteral("DELETE FROM Rirod_Rateio_CB_Setor WHERE Rateio_Or IN (SELECT B_Ident FROM Rirod_ContPrBx "
                           "WHERE Ident_Cpr <= %1)").arg(ate));
    db.exec(QStringLiteral("DELETE FROM Rirod_ContPrBx WHERE Ident_Cpr <= %1").arg(ate));
    db.exec(QStringLiteral("UPDATE Rirod_ContaPR SET Status = 2, Valor_pg = 0, Baixado = 0, Dt_baixa = NULL, "
                           "Historico = NULL WHERE Cpr_ident <= %1").arg(ate));
    db.exec(QStringLiteral("UPDATE Rirod_ContaPR SET Status = 0 WHERE Tipodoc = 'COM'"));
    t.commit();
}

void BM_BaixaPorSelecao(benchmark::State& state, db::Engine engine)
{
    db::Database& db = baseLote(engine);
    QList<int> selecionados;
    for (int k = 1; k <= kSelecionados; ++k) selecionados << k;
    DigitadoLiberapgFX d{QStringLiteral("DEP"), QStringLiteral("1"), QStringLiteral("BB"), QString(),
                         QDate(2026, 3, 16).startOfDay(), {}};
    ContextoValorLiberapgFX contexto;
    contexto.conta = d.portador;
    contexto.moedaConta = MoedaDaConta(db, d.portador);
    contexto.dtBaixa = d.dtBaixa;
    contexto.hoje = QDate(2026, 3, 16);
    int baixadas = 0;
    for (auto _ : state) {
        state.PauseTiming();
        reabreLote(db);
        state.ResumeTiming();
        baixadas = 0;
        const QSet<QString> recorrentes = TiposLanRecorrentes(db);
        const QList<CPRLiberapgFX> registros = LeCPRsLiberapgFX(db, selecionados);
        LoteLiberapgFX lote(db, registros);
        // As the dialog: a block of records at a time, one by one if the block fails.
        QList<GravacaoLiberapgFX> bloco;
        auto gravaBloco = [&] {
            if (bloco.size() > 1 && BaixaBlocoLiberapgFX(db, bloco))
                baixadas += int(bloco.size());
            else
                for (const GravacaoLiberapgFX& g : bloco)
                    if (BaixaCPRLiberapgFX(db, g).gravado) ++baixadas;
            bloco.clear();
        };
        for (const CPRLiberapgFX& r : registros) {
            const GravacaoLiberapgFX g = GravacaoDaCPRLiberapgFX(db, r, d, contexto, modofx::Selecao,
                                                                 QStringLiteral("BENCH"), d.dtBaixa, recorrentes);
            if (!EmBlocoLiberapgFX(g)) {
                gravaBloco();
                if (BaixaCPRLiberapgFX(db, g).gravado) ++baixadas;
                continue;
            }
            bloco << g;
            if (bloco.size() >= kRegistrosPorBlocoLiberapgFX) gravaBloco();
        }
        gravaBloco();
        lote.confirma();
    }
    if (baixadas != kSelecionados) state.SkipWithError("not every selected record was settled");
    state.counters["linhas_rateio"] =
        db.scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_Rateio_CB_Setor")).toDouble();
}

// The floor: the same rows read (the selection, its apportionment lines and
// commissions) and written (the payments, their apportionment lines, the
// receivables settled and the commissions released) by plain bound SQL, one
// statement per table, in one transaction.
void BM_PisoBaixaPorSelecao(benchmark::State& state, db::Engine engine)
{
    db::Database& db = baseLote(engine);
    const db::Params p{{QStringLiteral("n"), kSelecionados}, {QStringLiteral("dt"), QDate(2026, 3, 16).startOfDay()}};
    const QString colunas = QStringLiteral("Cpr_ident, Tipodoc, Numdoc, Cliente, Tipo, Tipolan, Centro, Valor, Valor_Or, "
                                           "Valor_pg, Moeda, Status, Ident_Rate, Dt_aceite, Dt_Progr, Origem_cpr");
    const std::vector<bench::InstrucaoPiso> instrucoes{
        {QStringLiteral("SELECT %1 FROM Rirod_ContaPR WHERE Cpr_ident <= :n").arg(colunas), p},
        {QStringLiteral("SELECT * FROM Rirod_Rateio_CPR_Setor WHERE Rateio_Or <= :n"), p},
        {QStringLiteral("SELECT %1 FROM Rirod_ContaPR WHERE Tipodoc = 'COM' AND Origem_cpr <= :n").arg(colunas), p},
        {QStringLiteral("INSERT INTO Rirod_ContPrBx (Tipodoc, Numdoc, Cliente, Tipo, TipodocOr, NumDocOr, Tipolan, Valor, "
                        "Centro, Dt_baixa, Portador, Ident_Cpr) SELECT Tipodoc, Numdoc, Cliente, Tipo, 'DEP', '1', Tipolan, "
                        "Valor, Centro, :dt, 'BB', Cpr_ident FROM Rirod_ContaPR WHERE Cpr_ident <= :n"), p},
        {QStringLiteral("INSERT INTO Rirod_Rateio_CB_Setor (Setor, Valor_R, Rateio_Or) SELECT R.Setor, R.Valor_R, B.B_Ident "
                        "FROM Rirod_Rateio_CPR_Setor R JOIN Rirod_ContPrBx B ON B.Ident_Cpr = R.Rateio_Or "
                        "WHERE R.Rateio_Or <= :n"), p},
        {QStringLiteral("UPDATE Rirod_ContaPR SET Status = 3, Valor_pg = Valor, Baixado = 1, Dt_baixa = :dt "
                        "WHERE Cpr_ident <= :n"), p},
        {QStringLiteral("UPDATE Rirod_ContaPR SET Status = 2 WHERE Tipodoc = 'COM' AND Origem_cpr <= :n"), p}};
    for (auto _ : state) {
        state.PauseTiming();
        reabreLote(db);
        state.ResumeTiming();
        db::Transaction t(db);
        benchmark::DoNotOptimize(bench::executaPiso(db, instrucoes));
        t.commit();
    }
    reabreLote(db);
}

} // namespace

int main(int argc, char** argv)
{
    bench::ColetorComMeta reporter(kSelecionados, "registros baixados", kMetaLote);
    return bench::executa(argc, argv, reporter, [] {
        for (const auto& [engine, nome] : bench::motoresMedidos())
            benchmark::RegisterBenchmark((std::string("BM_BaixaPorSelecao/") + nome).c_str(), BM_BaixaPorSelecao, engine)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(3);
        for (const auto& [engine, nome] : bench::motoresMedidos())
            bench::registraPiso(std::string("BM_BaixaPorSelecao/") + nome, BM_PisoBaixaPorSelecao, 3, engine);
    });
}
