// The batch settlement of "Baixa de Conta(s)" on a firm's ledger: 100 000
// records, of which 1 000 selected sales receivables are settled at once,
// each with two apportionment lines (copied to its payment) and a
// commission payable to release. Built once per engine (SQLite always,
// PostgreSQL when the test server is given); each run puts the 1 000 back
// to released outside the clock, then reads them and settles each in its
// own transaction as the dialog does; the time is printed against the
// 10 s goal.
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
constexpr double kMetaLote = 10.0;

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
        for (const CPRLiberapgFX& r : LeCPRsLiberapgFX(db, selecionados)) {
            const GravacaoLiberapgFX g = GravacaoDaCPRLiberapgFX(db, r, d, contexto, modofx::Selecao,
                                                                 QStringLiteral("BENCH"), d.dtBaixa, recorrentes);
            if (BaixaCPRLiberapgFX(db, g).gravado) ++baixadas;
        }
    }
    if (baixadas != kSelecionados) state.SkipWithError("not every selected record was settled");
    state.counters["linhas_rateio"] =
        db.scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_Rateio_CB_Setor")).toDouble();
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
    });
}
