// "&Recalcular Contratos" of the time-sheet review over 10 000 listed
// sheets of 50 hourly contracts (200 each), valued through the real
// contract rules and saved contract by contract. Built once per engine;
// each run is rolled back; printed per sheet against the goal of 2 s for
// the whole run (0.2 ms a sheet).
#include "contracts/rules/regrascontrato.h"
#include "core/serviceregistry.h"
#include "platform/db/database.h"
#include "timesheets/data/revisaofichas.h"
#include "timesheets/rules/revisaoficha.h"
#include "timesheets/rules/valorficha.h"
#include "benchsize.h"
#include "benchsupport.h"
#include "support/dbtest.h"

#include <QApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>

using namespace lavrix;

namespace {

const int kContratosRevisao = 50;
const int kFichasRevisao = bench::tamanho(10000) < kContratosRevisao ? kContratosRevisao : bench::tamanho(10000);
constexpr double kMetaPorFicha = 0.0002;

void preencheRevisao(db::Database& db, db::Engine engine)
{
    const bool sqlite = engine == db::Engine::SQLite;
    db::Transaction t(db);
    db.exec(QStringLiteral("UPDATE Rirod_Default_ SET Forca_cumprimento_Contr = 1"));
    db.exec(QStringLiteral("INSERT INTO Rirod_Advogado (Codigo, Nome, Status) VALUES ('A', 'Ana', 'Ativo')"));
    db.exec(QStringLiteral("INSERT INTO Rirod_Codigo (Codigo, Descricao) VALUES ('CONS', 'Consulta')"));
    db.exec(QStringLiteral("INSERT INTO Rirod_Setor (Codigo, Descricao) VALUES ('S1', 'Cível')"));
    const QString n = QString::number(kContratosRevisao);
    bench::insereSerie(db, kContratosRevisao, "INSERT INTO Rirod_CliFor (Codigo, Nome, Razao) SELECT 'C' || i, 'Cliente ' || i, "
                                              "'Cliente ' || i || ' SA' FROM n");
    bench::insereSerie(db, kContratosRevisao, "INSERT INTO Rirod_Contratos (Numero, Cliente, Status, Tipo_Cli, Fichat, Limite_Ft, "
                                              "Quant_Lim_Ft, valor_teto, HorasLancadas, Dt_Inicio) SELECT 'K' || i, 'C' || i, 1, "
                                              "'Cliente', 3, 1, 400, 60, 0, NULL FROM n");
    bench::insereSerie(db, kContratosRevisao, "INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Descricao, Contrato) "
                                              "SELECT 'P' || i, 'P' || i, i, 'C' || i, 'Pasta', 'K' || i FROM n");
    bench::insereSerie(db, kContratosRevisao, "INSERT INTO Rirod_Ft_Contrato (Contrato, Tipo, Advogado, Valor, Valor_Feri) "
                                              "SELECT 'K' || i, 'Advogado', 'A', 150, 200 FROM n");
    const QString data = sqlite ? QStringLiteral("date('2026-01-01', (i % 300) || ' days') || ' 00:00:00'")
                                : QStringLiteral("(DATE '2026-01-01' + (i % 300))::timestamp");
    db.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                           "INSERT INTO Rirod_FichaT (Advogado, Cliente, Pasta, Data, Tipo, Tempo, TempoSimplificado, Status, "
                           "Valor, ValorT, ValorT_Se_Faturavel, Setor, Usuario, Revisado_FT, possui_obs) SELECT 'A', "
                           "'C' || (1 + i % %2), 'P' || (1 + i % %2), %3, 'CONS', '01:00', '01:00', 0, 100, 100, 0, 'S1', "
                           "'ana', 0, 0 FROM n")
                .arg(kFichasRevisao)
                .arg(n)
                .arg(data));
    t.commit();
    db.exec(QStringLiteral("ANALYZE"));
}

struct CasoRevisao {
    const char* nome;
};
const CasoRevisao casosRevisao[] = {{"recalcula_contratos"}};

void BM_RecalculaContratos(benchmark::State& state, db::Engine engine, const CasoRevisao*)
{
    db::Database& banco = bench::basePorMotor(engine, [engine](db::Database& db) { preencheRevisao(db, engine); });
    core::installService<core::RegrasContrato>(std::make_shared<contracts::RegrasContratoHonorarios>(
        [](db::Database&) { return contracts::OpcoesRegrasContrato{}; }, [] { return contracts::OpcoesValorFT{}; }));
    timesheets::DefineAmbienteGravacaoFicha([] {
        timesheets::AmbienteGravacaoFicha a;
        a.acessoP6 = true;
        a.acessoMesFechado = true;
        return a;
    });
    timesheets::RegistraSequenciaGravacaoFicha();
    timesheets::FiltroRevisao f;
    f.pesquisa.status = timesheets::StatusTodos;
    f.listarPor = QStringLiteral("Data");
    std::vector<timesheets::FichaTempo> listadas;
    for (const timesheets::LinhaRevisao& l : timesheets::ListaRevisao(banco, f, {QStringLiteral("ana"), QStringLiteral("A"), true, {}}))
        listadas.push_back(l.ficha);
    QStringList contratos;
    int gravadas = 0;
    QElapsedTimer relogio;
    qint64 nanos = 0;
    for (auto _ : state) {
        db::Transaction t(banco);
        relogio.start();
        gravadas = timesheets::RecalculaContratos(banco, listadas, {}, {QStringLiteral("ana"), QStringLiteral("A")}, contratos).gravadas;
        nanos += relogio.nsecsElapsed();
        t.rollback();
    }
    const double porFicha = gravadas > 0 ? double(nanos) / 1e6 / double(state.iterations()) / gravadas : 0;
    std::printf("Recalcular Contratos (%s): %d fichas, %.2f ms por ficha (meta %.1f ms: %s)\n",
                engine == db::Engine::SQLite ? "SQLite" : "PostgreSQL", gravadas, porFicha, kMetaPorFicha * 1000,
                porFicha < kMetaPorFicha * 1000 ? "ok" : "ACIMA");
    timesheets::RemoveSequenciaGravacaoFicha();
    core::installService<core::RegrasContrato>(nullptr);
}

// The floor's reads: the listed sheets with their folders, contracts,
// contract rates and clients, by plain bound SQL, one statement per table.
std::vector<bench::InstrucaoPiso> leiturasPisoRevisao()
{
    return {
        {QStringLiteral("SELECT Numero, Advogado, Cliente, Pasta, Data, Tipo, Tempo, TempoSimplificado, Status, Valor, "
                        "ValorT, ValorT_Se_Faturavel, Setor, Usuario, Revisado_FT, possui_obs FROM Rirod_FichaT"), {}},
        {QStringLiteral("SELECT Codigo_Comp, Codigo, Numero, Cliente, Descricao, Contrato FROM Rirod_Pastas"), {}},
        {QStringLiteral("SELECT Numero, Cliente, Status, Tipo_Cli, Fichat, Limite_Ft, Quant_Lim_Ft, valor_teto, "
                        "HorasLancadas, Dt_Inicio FROM Rirod_Contratos"), {}},
        {QStringLiteral("SELECT * FROM Rirod_Ft_Contrato"), {}},
        {QStringLiteral("SELECT Codigo, Nome, Razao FROM Rirod_CliFor"), {}}};
}

void BM_PisoRecalculaContratos(benchmark::State& state, db::Engine engine, const CasoRevisao*)
{
    db::Database& banco = bench::basePorMotor(engine, [engine](db::Database& db) { preencheRevisao(db, engine); });
    const std::vector<bench::InstrucaoPiso> instrucoes = leiturasPisoRevisao();
    for (auto _ : state) benchmark::DoNotOptimize(bench::executaPiso(banco, instrucoes));
}

// The floor with the writes: the same reads, then the rows the run writes
// by plain SQL in one statement, rolled back after each timed iteration:
// every listed sheet's written columns set (the sheet's own values, the
// folder's contract where the run puts it), and the audit row the run writes
// for each. The run's read floor leaves the writes out, so its ratio there
// measures them too.
void BM_PisoEscritaRecalculaContratos(benchmark::State& state, db::Engine engine)
{
    db::Database& banco = bench::basePorMotor(engine, [engine](db::Database& db) { preencheRevisao(db, engine); });
    std::vector<bench::InstrucaoPiso> instrucoes = leiturasPisoRevisao();
    instrucoes.push_back(
        {QStringLiteral("UPDATE Rirod_FichaT SET Tipo = Tipo, TempoSimplificado = TempoSimplificado, Tempo = Tempo, "
                        "Tempoold = Tempoold, Quant = Quant, TipoF = TipoF, Valor = Valor, ValorT = ValorT, "
                        "ValorT_Se_Faturavel = ValorT_Se_Faturavel, Status = Status, Hist = Hist, Obs = Obs, "
                        "Setor = Setor, Unidade = Unidade, PRConta = PRConta, Codigo_Comp = Codigo_Comp, "
                        "Usuario = Usuario, Revisado_FT = Revisado_FT, possui_obs = possui_obs, "
                        "Solicitante = Solicitante, Hora_inicio = Hora_inicio, HoraFim = HoraFim, moeda = moeda, "
                        "Instancia = Instancia, FT_Tornel = FT_Tornel, contrato = (SELECT p.Contrato FROM "
                        "Rirod_Pastas p WHERE p.Codigo_Comp = Rirod_FichaT.Pasta)"),
         {}});
    // The run's audit row of each saved sheet, its times as the run writes
    // them (on SQLite one time, bound, for both columns).
    const bool sqlite = engine == db::Engine::SQLite;
    instrucoes.push_back(
        {sqlite ? QStringLiteral("INSERT INTO Rirod_AUDIT (usuario, Arquivo, Operacao, par1, par2, Cliente, valor, hora, HoraServidor) "
                                 "SELECT 'ana', 'TFicha', 'Gravar', '' || Numero, '' || Valor || '-TC' || TempoSimplificado || "
                                 "'-TT' || Tempo, Cliente, Valor, :h, :h FROM Rirod_FichaT")
                : QStringLiteral("INSERT INTO Rirod_AUDIT (usuario, Arquivo, Operacao, par1, par2, Cliente, valor, hora) "
                                 "SELECT 'ana', 'TFicha', 'Gravar', '' || Numero, '' || Valor || '-TC' || TempoSimplificado || "
                                 "'-TT' || Tempo, Cliente, Valor, LOCALTIMESTAMP FROM Rirod_FichaT"),
         sqlite ? db::Params{{QStringLiteral("h"), QStringLiteral("2026-12-31 12:00:00.000")}} : db::Params{}});
    for (auto _ : state) {
        db::Transaction t(banco);
        benchmark::DoNotOptimize(bench::executaPiso(banco, instrucoes));
        state.PauseTiming();
        t.rollback();
        state.ResumeTiming();
    }
}

} // namespace

int main(int argc, char** argv)
{
    // The limit of the whole run: 2 s over the 10 000 listed sheets.
    bench::ColetorComSegundoPiso reporter(kMetaPorFicha * kFichasRevisao, "/com_escrita", "piso com escrita");
    return bench::executa(argc, argv, reporter, [] {
        for (const auto& [engine, nomeMotor] : bench::motoresMedidos())
            for (const CasoRevisao& caso : casosRevisao) {
                const std::string nome = std::string("BM_RecalculaContratos/") + nomeMotor + "/" + caso.nome;
                benchmark::RegisterBenchmark(nome.c_str(), BM_RecalculaContratos, engine, &caso)
                    ->Unit(benchmark::kMillisecond)
                    ->Iterations(1);
                bench::registraPiso(nome, BM_PisoRecalculaContratos, 1, engine, &caso);
                benchmark::RegisterBenchmark((bench::nomePiso(nome) + "/com_escrita").c_str(),
                                             BM_PisoEscritaRecalculaContratos, engine)
                    ->Unit(benchmark::kMillisecond)
                    ->Iterations(1);
            }
    });
}
