// The robot's results on a firm-sized database: 1 000 000 events over
// 20 000 monitored instances, each of its own folder, received over about
// two years. Measured: the search of one week of receipts, the search of
// one folder, and the import of 1 000 chosen events as folder movements
// (the keyword chosen per event, each event's movement and mark together in
// its savepoint of the run's one transaction).
// SQLite always, PostgreSQL when the test server is given (scripts/bench.sh
// starts one).
#include "core/session.h"
#include "monitoring/data/eventosvigilo.h"
#include "monitoring/rules/importacaovigilo.h"
#include "platform/db/database.h"
#include "benchsupport.h"
#include "support/dbtest.h"

#include <benchmark/benchmark.h>

using namespace lavrix;

namespace {

constexpr double kLimiteBuscaSegundos = 0.1;
const int kEventos = bench::tamanho(1000000);
const int kInstancias = std::max(1, kEventos / 50);
const int kImportados = std::max(1, bench::tamanho(1000000) / 1000);

void preencheEventos(db::Database& db)
{
    db::Transaction t(db);
    db.execBatch(QStringLiteral(
        "INSERT INTO Rirod_CodMov (Codigo, Descricao) VALUES ('1.01', 'Audiência designada'), ('1.02', 'Sentença publicada');"
        "INSERT INTO Rirod_Advogado (Codigo, Nome, Status) VALUES ('ADV1', 'Ana Prado', 'Ativo');"
        "INSERT INTO Rirod_PluvoConfigMov (palavra_chave, cod_movimentacao) VALUES ('sentença', '1.02'), "
        "('audiência', '1.01'), ('Todas', '1.01');"));
    bench::insereSerie(db, 1, kInstancias,
                       QStringLiteral("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Status, Advogado) "
                                      "SELECT 'P' || i, 'P' || i, 'P' || i, 'Ativa', 'ADV1' FROM n"));
    bench::insereSerie(db, 1, kInstancias,
                       QStringLiteral("INSERT INTO Rirod_PluvoMovimento (chave, codigo_comp, nr_processo, sigla_orgao, peca) "
                                      "SELECT 'Tessar_And_' || i, 'P' || i, '' || (1000000 + i), 'TJSP', 0 FROM n"));
    // One event every ~63 seconds from 2024-01-01: about two years.
    bench::insereSerie(db, 1, kEventos,
                       QStringLiteral("INSERT INTO Rirod_PluvoHistorico (id, chave, Texto, data, instancia, dt_rec, importado) "
                                      "SELECT i, 'Tessar_And_' || (1 + i % %1), "
                                      "CASE i % 3 WHEN 0 THEN 'Sentença publicada ' ELSE 'Audiência designada ' END || i, "
                                      "%2, 1, %2, 0 FROM n")
                           .arg(kInstancias)
                           .arg(db.engine() == db::Engine::PostgreSQL
                                    ? QStringLiteral("TIMESTAMP '2024-01-01' + (i * 63) * INTERVAL '1 second'")
                                    : QStringLiteral("datetime('2024-01-01', '+' || (i * 63) || ' seconds')")));
    t.commit();
    db.exec(QStringLiteral("ANALYZE"));
}

db::Database& baseEventos(db::Engine engine) { return bench::basePorMotor(engine, preencheEventos); }

void BM_BuscaSemana(benchmark::State& state, db::Engine engine)
{
    db::Database& banco = baseEventos(engine);
    monitoring::FiltroEventosVigilo f;
    f.recebidoDe = QDate(2025, 3, 3);
    f.recebidoAte = QDate(2025, 3, 9);
    qsizetype linhas = 0;
    for (auto _ : state) linhas = monitoring::PesquisaEventosVigilo(banco, f).size();
    state.counters["linhas"] = double(linhas);
}

void BM_BuscaPasta(benchmark::State& state, db::Engine engine)
{
    db::Database& banco = baseEventos(engine);
    monitoring::FiltroEventosVigilo f;
    f.pasta = QStringLiteral("P%1").arg(kInstancias / 2);
    qsizetype linhas = 0;
    for (auto _ : state) linhas = monitoring::PesquisaEventosVigilo(banco, f).size();
    state.counters["linhas"] = double(linhas);
}

void BM_Importacao(benchmark::State& state, db::Engine engine)
{
    db::Database& banco = baseEventos(engine);
    core::setDatabase(banco);
    core::session().userCode = QStringLiteral("adm");
    // The events of the first folders not yet imported.
    monitoring::FiltroEventosVigilo f;
    f.naoImportados = true;
    f.recebidoDe = QDate(2024, 1, 1);
    f.recebidoAte = QDate(2024, 1, 31);
    int importados = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QList<monitoring::EventoVigilo> eventos = monitoring::PesquisaEventosVigilo(banco, f);
        if (eventos.size() > kImportados) eventos.resize(kImportados);
        state.ResumeTiming();
        // As the screen does: the rules and texts read once, the codes
        // chosen, then the run in one transaction.
        const QList<monitoring::RegraMovPalavra> regras = monitoring::RegrasMovPalavra(banco);
        QList<qlonglong> codigos;
        for (const monitoring::EventoVigilo& e : eventos) codigos << e.codigo;
        const QHash<qlonglong, QString> textos = monitoring::TextosEventosVigilo(banco, codigos);
        QList<monitoring::EventoAImportar> plano;
        for (const monitoring::EventoVigilo& e : eventos)
            plano << monitoring::EventoAImportar{e, monitoring::CodMovEvento(regras, textos.value(e.codigo))};
        importados += monitoring::ImportarMovimentacoes(banco, plano).importados;
    }
    state.counters["eventos"] = importados;
    core::setDatabase(db::Database());
}

// The floors: the rows each run reads, by plain bound SQL, one statement
// per table (the events with their instances and folders; for the import,
// the events chosen and the keyword rules, then the movements and marks
// written in one statement each and rolled back).
void BM_PisoSemana(benchmark::State& state, db::Engine engine)
{
    db::Database& banco = baseEventos(engine);
    const db::Params semana{{QStringLiteral("de"), QDateTime(QDate(2025, 3, 3), QTime(0, 0))},
                            {QStringLiteral("ate"), QDateTime(QDate(2025, 3, 10), QTime(0, 0))}};
    const QString chaves = QStringLiteral("SELECT chave FROM Rirod_PluvoHistorico WHERE dt_rec >= :de AND dt_rec < :ate");
    const std::vector<bench::InstrucaoPiso> instrucoes{
        {QStringLiteral("SELECT * FROM Rirod_PluvoHistorico WHERE dt_rec >= :de AND dt_rec < :ate"), semana},
        {QStringLiteral("SELECT * FROM Rirod_PluvoMovimento WHERE chave IN (%1)").arg(chaves), semana},
        {QStringLiteral("SELECT Codigo_Comp, Codigo, Numero, Status, Advogado FROM Rirod_Pastas WHERE Codigo_Comp IN (SELECT codigo_comp FROM Rirod_PluvoMovimento "
                        "WHERE chave IN (%1))").arg(chaves), semana}};
    for (auto _ : state) benchmark::DoNotOptimize(bench::executaPiso(banco, instrucoes));
}

void BM_PisoPasta(benchmark::State& state, db::Engine engine)
{
    db::Database& banco = baseEventos(engine);
    const db::Params pasta{{QStringLiteral("p"), QStringLiteral("P%1").arg(kInstancias / 2)}};
    const std::vector<bench::InstrucaoPiso> instrucoes{
        {QStringLiteral("SELECT Codigo_Comp, Codigo, Numero, Status, Advogado FROM Rirod_Pastas WHERE Codigo_Comp = :p"), pasta},
        {QStringLiteral("SELECT * FROM Rirod_PluvoMovimento WHERE codigo_comp = :p"), pasta},
        {QStringLiteral("SELECT * FROM Rirod_PluvoHistorico WHERE chave IN (SELECT chave FROM Rirod_PluvoMovimento "
                        "WHERE codigo_comp = :p)"), pasta}};
    for (auto _ : state) benchmark::DoNotOptimize(bench::executaPiso(banco, instrucoes));
}

void BM_PisoImportacao(benchmark::State& state, db::Engine engine)
{
    db::Database& banco = baseEventos(engine);
    const db::Params mes{{QStringLiteral("de"), QDateTime(QDate(2024, 1, 1), QTime(0, 0))},
                         {QStringLiteral("ate"), QDateTime(QDate(2024, 2, 1), QTime(0, 0))},
                         {QStringLiteral("n"), kImportados}};
    const QString escolhidos = QStringLiteral("SELECT * FROM Rirod_PluvoHistorico WHERE importado = 0 AND dt_rec >= :de "
                                              "AND dt_rec < :ate ORDER BY id LIMIT :n");
    const std::vector<bench::InstrucaoPiso> instrucoes{
        {QStringLiteral("SELECT * FROM Rirod_PluvoConfigMov"), {}},
        {escolhidos, mes},
        // The same movements and marks written, one statement each.
        {QStringLiteral("INSERT INTO Rirod_ProcMov (Codigo_Comp, id_pasta, Data, Data_Mov, Descricao, Advogado, CodMov, "
                        "codigo_hist_Pluvo) SELECT P.Codigo_Comp, P.id_pasta, H.data, CURRENT_TIMESTAMP, H.Texto, P.Advogado, "
                        "'1.02', H.codigo FROM (%1) H JOIN Rirod_PluvoMovimento M ON M.chave = H.chave "
                        "JOIN Rirod_Pastas P ON P.Codigo_Comp = M.codigo_comp").arg(escolhidos), mes},
        {QStringLiteral("UPDATE Rirod_PluvoHistorico SET importado = 1, dt_importado = CURRENT_TIMESTAMP "
                        "WHERE codigo IN (SELECT codigo FROM (%1) H)").arg(escolhidos), mes}};
    for (auto _ : state) {
        db::Transaction t(banco);
        benchmark::DoNotOptimize(bench::executaPiso(banco, instrucoes));
        t.rollback();
    }
}

} // namespace

int main(int argc, char** argv)
{
    bench::preparaAmbiente();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    for (const auto& [engine, nomeMotor] : bench::motoresMedidos()) {
        const std::string sufixo = std::string("/") + nomeMotor + "/" + std::to_string(kEventos);
        benchmark::RegisterBenchmark(("BM_BuscaSemana" + sufixo).c_str(), BM_BuscaSemana, engine)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(5);
        benchmark::RegisterBenchmark(("BM_BuscaPasta" + sufixo).c_str(), BM_BuscaPasta, engine)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(5);
        benchmark::RegisterBenchmark(("BM_Importacao" + sufixo).c_str(), BM_Importacao, engine)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
        bench::registraPiso("BM_BuscaSemana" + sufixo, BM_PisoSemana, 5, engine);
        bench::registraPiso("BM_BuscaPasta" + sufixo, BM_PisoPasta, 5, engine);
        bench::registraPiso("BM_Importacao" + sufixo, BM_PisoImportacao, 1, engine);
    }
    bench::ColetorTempos reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const auto& [nome, segundos] : reporter.tempos)
        if (nome.rfind("BM_Busca", 0) == 0)
            std::printf("%s: %.3f s (limite %.1f s: %s)\n", nome.c_str(), segundos, kLimiteBuscaSegundos,
                        segundos < kLimiteBuscaSegundos ? "ok" : "ACIMA");
        else
            std::printf("%s: %.3f s para %d eventos\n", nome.c_str(), segundos, kImportados);
    reporter.imprimeRazoes();
    benchmark::Shutdown();
    bench::fechaBases();
    return 0;
}
