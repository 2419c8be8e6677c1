// A transfer file of 100 000 time sheets imported into an empty firm, on
// each engine (SQLite always, PostgreSQL when the test server is given):
// every record checked, then all stored in one transaction with their
// numbers from the insert and their audit rows (against the 10 s goal). The file is written once by the record writer.
#include "core/files/registrotransferencia.h"
#include "timesheets/rules/importacaotransferencia.h"
#include "benchsize.h"
#include "benchsupport.h"
#include "support/dbtest.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace lavrix;

namespace {

const int kRegistros = bench::tamanho(100000);
constexpr double kMetaTransferencia = 10.0;

QString arquivoTransferencia(const QTemporaryDir& dir)
{
    const QString caminho = dir.filePath(QStringLiteral("transferencia.txt"));
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly)) return {};
    core::RegistroTransferencia r;
    r.advogado = QStringLiteral("A");
    r.tipo = QStringLiteral("CONS");
    r.setor = QStringLiteral("S1");
    r.usuario = QStringLiteral("remoto");
    r.tempo = QStringLiteral("01:30");
    r.tempoSimplificado = QStringLiteral("01:30");
    r.obs = QString(400, QLatin1Char('x'));
    r.hist = QStringLiteral("Ficha inserida na origem");
    r.valor = Currency(150);
    r.valorT = Currency(225);
    for (int i = 0; i < kRegistros; ++i) {
        r.cliente = QStringLiteral("C%1").arg(1 + i % 100);
        r.data = QDateTime(QDate(2024, 1, 1).addDays(i % 365), QTime(0, 0));
        f.write(core::EscreveRegistroTransferencia(r));
    }
    return caminho;
}

void BM_TransferenciaFichas(benchmark::State& state, db::Engine engine, const QString* caminho)
{
    for (auto _ : state) {
        state.PauseTiming();
        test::TestDatabase banco(engine);
        db::Database db = banco.connect();
        timesheets::ContextoTransferencia c;
        c.usuario = {QStringLiteral("ana"), QStringLiteral("ANA")};
        c.agora = QDateTime::currentDateTime();
        state.ResumeTiming();
        const auto r = timesheets::ImportaTransferencia(db, timesheets::TipoTransferencia::Fichas, *caminho, c);
        state.PauseTiming();
        if (r.numeros.size() != kRegistros) state.SkipWithError("registros perdidos");
        db.close();
        state.ResumeTiming();
    }
}

// The floor: the same rows written into an empty firm by plain bound SQL,
// one statement (the import reads almost nothing from the database: its
// work is its writes).
void BM_PisoTransferenciaFichas(benchmark::State& state, db::Engine engine, const QString*)
{
    const db::Params p{{QStringLiteral("obs"), QString(400, QLatin1Char('x'))},
                       {QStringLiteral("hist"), QStringLiteral("Ficha inserida na origem")}};
    const QString insere =
        QStringLiteral("INSERT INTO Rirod_FichaT (Advogado, Cliente, Data, Tipo, Setor, Usuario, Tempo, TempoSimplificado, "
                       "Obs, Hist, Valor, ValorT, Status) SELECT 'A', 'C' || (1 + i % 100), %1, 'CONS', 'S1', 'remoto', "
                       "'01:30', '01:30', :obs, :hist, 150, 225, 0 FROM n")
            .arg(bench::diaDaSerie(engine, "i % 365"));
    for (auto _ : state) {
        state.PauseTiming();
        test::TestDatabase banco(engine);
        db::Database db = banco.connect();
        state.ResumeTiming();
        db::Transaction t(db);
        db.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ")
                    .arg(kRegistros - 1) + insere, p);
        t.commit();
        state.PauseTiming();
        db.close();
        state.ResumeTiming();
    }
}

} // namespace

int main(int argc, char** argv)
{
    bench::ColetorComMeta reporter(kRegistros, "fichas", kMetaTransferencia);
    // The file outlives the registration: every run reads it.
    QTemporaryDir dir;
    QString caminho;
    return bench::executa(argc, argv, reporter, [&] {
        caminho = arquivoTransferencia(dir);
        for (const auto& [engine, nomeMotor] : bench::motoresMedidos())
            benchmark::RegisterBenchmark((std::string("BM_TransferenciaFichas/") + nomeMotor).c_str(), BM_TransferenciaFichas, engine,
                                         &caminho)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1);
        for (const auto& [engine, nomeMotor] : bench::motoresMedidos())
            bench::registraPiso(std::string("BM_TransferenciaFichas/") + nomeMotor, BM_PisoTransferenciaFichas, 1, engine,
                                &caminho);
    });
}
