// The NFS-e send queue's consultation phase on a firm's invoices: 500 000
// invoices of 20 units, 50 000 of them sent in 10 000 lots of five, the
// lots spread over the four situations. Built once per engine (SQLite
// always, PostgreSQL when the test server is given); the time of each
// selection of the phase (lots of waiting notes, issued notes without
// emission date, lots still processing, processed lots of notes without
// code) is printed against the 200 ms goal, the connection-error
// recomputation against 100 ms.
#include "invoices/data/envionfse.h"
#include "invoices/data/filaenvionfse.h"
#include "platform/db/database.h"
#include "benchsupport.h"
#include "support/dbtest.h"

#include <QApplication>
#include <benchmark/benchmark.h>

using namespace lavrix;

namespace {

const int kNotasFila = bench::tamanho(500000);
const int kLotesFila = bench::tamanho(10000);
constexpr double kMetaFila = 0.200;
constexpr double kMetaRecalculo = 0.100;

void preencheFila(db::Database& db)
{
    db::Transaction t(db);
    bench::insereSerie(db, 20, "INSERT INTO Rirod_Unidade (Codigo, Descricao, CNPJ, codigo_municipio) "
                               "SELECT 'U' || i, 'Unidade ' || i, '123456780001' || (10 + i), '3106200' FROM n");
    // Invoice i is in lot (i - 1) / 5 + 1 while i <= 5 lots; of a lot in
    // situation 2 most invoices came back with their code.
    db.exec(QStringLiteral(
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                "INSERT INTO Rirod_NotaF (Numero, Cliente, Unidade, Valor, Status, rps_Enviada, rps_numero, "
                "rps_CodVerificacao, Numero_NFSE, rps_DataEmissao, Erro_Conexao) "
                "SELECT '' || i, 'C' || (1 + i % 2000), 'U' || (1 + i % 20), 100, 1, CASE WHEN i <= %2 THEN 1 ELSE 0 END, "
                "CASE WHEN i <= %2 THEN '' || ((i - 1) / 5 + 1) END, "
                "CASE WHEN i <= %2 AND ((i - 1) / 5) % 4 = 1 AND i % 7 <> 0 THEN 'cv' || i END, "
                "CASE WHEN i <= %2 AND ((i - 1) / 5) % 4 = 1 AND i % 7 <> 0 THEN 'N' || i END, "
                "CASE WHEN i <= %2 AND ((i - 1) / 5) % 4 = 1 AND i % 11 <> 0 THEN '2026-03-10' END, "
                "CASE WHEN i <= %2 THEN 1 ELSE 0 END FROM n")
                .arg(kNotasFila)
                .arg(kLotesFila * 5));
    bench::insereSerie(db, kLotesFila,
                       "INSERT INTO Rirod_NFSe_Lote (numero_lote, cnpj, num_protocolo, codigo_situacao_lote, ambiente) "
                       "SELECT '' || i, '12345678000111', 'P' || i, 1 + (i - 1) % 4, 1 FROM n");
    bench::insereSerie(db, kLotesFila * 5,
                       "INSERT INTO Rirod_NFSe_Lote_NF (codigo_nfse_lote, numero_nota, lote_erro) "
                       "SELECT (i - 1) / 5 + 1, '' || i, 0 FROM n");
    t.commit();
    db.exec(QStringLiteral("ANALYZE"));
}

db::Database& baseFila(db::Engine engine)
{
    return bench::basePorMotor(engine, [](db::Database& db) { preencheFila(db); });
}

// Step 2: notes without code of lots in situation 2 or 4, by unit.
void BM_LotesDeNotasAguardando(benchmark::State& state, db::Engine engine)
{
    db::Database& banco = baseFila(engine);
    for (auto _ : state) benchmark::DoNotOptimize(invoices::NotasLoteEmSituacaoNFSe(banco, {2, 4}, true).size());
}

// Step 3: issued notes without emission date.
void BM_EmitidasSemData(benchmark::State& state, db::Engine engine)
{
    db::Database& banco = baseFila(engine);
    for (auto _ : state) benchmark::DoNotOptimize(invoices::NotasLoteEmSituacaoNFSe(banco, {2, 4}, true, true).size());
}

// Step 4: each pass's lots still processing.
void BM_LotesEmProcessamento(benchmark::State& state, db::Engine engine)
{
    db::Database& banco = baseFila(engine);
    for (auto _ : state) benchmark::DoNotOptimize(invoices::NotasLoteEmSituacaoNFSe(banco, {4}, true).size());
}

// Step 5: processed lots of notes still without code, by number.
void BM_ProcessadosSemCodigo(benchmark::State& state, db::Engine engine)
{
    db::Database& banco = baseFila(engine);
    for (auto _ : state) benchmark::DoNotOptimize(invoices::NotasLoteEmSituacaoNFSe(banco, {2}, false).size());
}

// The close of each lot the queue sends: the connection-error marks
// recomputed. The sent invoices without a protocol carry their mark (the
// queue keeps them so); before each run the five of one lot lose it, as a
// lot sent without an answer leaves them.
void BM_RecalculoErroConexao(benchmark::State& state, db::Engine engine)
{
    db::Database& banco = baseFila(engine);
    int lote = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const int primeira = 1 + 5 * (lote++ % kLotesFila);
        banco.exec(QStringLiteral("UPDATE Rirod_NotaF SET Erro_Conexao = 0 WHERE Numero IN ('%1', '%2', '%3', '%4', '%5')")
                       .arg(primeira).arg(primeira + 1).arg(primeira + 2).arg(primeira + 3).arg(primeira + 4));
        state.ResumeTiming();
        invoices::EncerraEnvioLoteNFSe(banco, QStringLiteral("U1"), {QStringLiteral("21"), QStringLiteral("41")}, false);
    }
}

// The floors: the lots in the situations asked, their notes' links and the
// notes, by plain bound SQL, one statement per table; for the
// recomputation, the unit and the sent notes' marks.
std::vector<bench::InstrucaoPiso> instrucoesPisoLotes(const QString& situacoes, bool emitidasSemData = false)
{
    const QString lotes = QStringLiteral("SELECT codigo FROM Rirod_NFSe_Lote WHERE codigo_situacao_lote IN (%1)")
                              .arg(situacoes);
    const QString notas = QStringLiteral("SELECT numero_nota FROM Rirod_NFSe_Lote_NF WHERE COALESCE(lote_erro, 0) = 0 "
                                         "AND codigo_nfse_lote IN (%1)").arg(lotes);
    const QString semCodigo = emitidasSemData
        ? QStringLiteral("COALESCE(rps_CodVerificacao, '') <> '' AND COALESCE(Numero_NFSE, '') <> '' "
                         "AND COALESCE(rps_DataEmissao, '') = ''")
        : QStringLiteral("COALESCE(rps_CodVerificacao, '') = ''");
    return {{QStringLiteral("SELECT codigo, numero_lote FROM Rirod_NFSe_Lote WHERE codigo_situacao_lote IN (%1)").arg(situacoes), {}},
            {QStringLiteral("SELECT codigo_nfse_lote, numero_nota FROM Rirod_NFSe_Lote_NF WHERE COALESCE(lote_erro, 0) = 0 "
                            "AND codigo_nfse_lote IN (%1)").arg(lotes), {}},
            {QStringLiteral("SELECT Numero, Unidade, rps_numero FROM Rirod_NotaF WHERE %1 AND Numero IN (%2)").arg(semCodigo, notas), {}}};
}

void BM_PisoDuasQuatro(benchmark::State& state, db::Engine engine)
{
    db::Database& banco = baseFila(engine);
    const auto instrucoes = instrucoesPisoLotes(QStringLiteral("2, 4"));
    for (auto _ : state) benchmark::DoNotOptimize(bench::executaPiso(banco, instrucoes));
}

void BM_PisoEmitidas(benchmark::State& state, db::Engine engine)
{
    db::Database& banco = baseFila(engine);
    const auto instrucoes = instrucoesPisoLotes(QStringLiteral("2, 4"), true);
    for (auto _ : state) benchmark::DoNotOptimize(bench::executaPiso(banco, instrucoes));
}

void BM_PisoQuatro(benchmark::State& state, db::Engine engine)
{
    db::Database& banco = baseFila(engine);
    const auto instrucoes = instrucoesPisoLotes(QStringLiteral("4"));
    for (auto _ : state) benchmark::DoNotOptimize(bench::executaPiso(banco, instrucoes));
}

void BM_PisoDois(benchmark::State& state, db::Engine engine)
{
    db::Database& banco = baseFila(engine);
    const auto instrucoes = instrucoesPisoLotes(QStringLiteral("2"));
    for (auto _ : state) benchmark::DoNotOptimize(bench::executaPiso(banco, instrucoes));
}

void BM_PisoRecalculo(benchmark::State& state, db::Engine engine)
{
    db::Database& banco = baseFila(engine);
    const std::vector<bench::InstrucaoPiso> instrucoes{
        {QStringLiteral("SELECT * FROM Rirod_Unidade WHERE Codigo = 'U1'"), {}},
        {QStringLiteral("SELECT Numero, protocolo_numero, Erro_Conexao FROM Rirod_NotaF WHERE rps_Enviada = 1"), {}}};
    for (auto _ : state) benchmark::DoNotOptimize(bench::executaPiso(banco, instrucoes));
}

} // namespace

// The selections against their goal; the recomputation against its own.
class ColetorFila : public bench::ColetorComMeta {
public:
    ColetorFila() : ColetorComMeta(kNotasFila, "notas", kMetaFila, "BM_RecalculoErroConexao") {}
    void Finalize() override
    {
        ColetorComMeta::Finalize();
        for (const auto& [nome, segundos] : tempos)
            if (nome.rfind("BM_RecalculoErroConexao", 0) == 0)
                std::printf("%s: %.1f ms (meta %.0f ms: %s)\n", nome.c_str(), segundos * 1000, kMetaRecalculo * 1000,
                            segundos < kMetaRecalculo ? "ok" : "ACIMA");
    }
};

int main(int argc, char** argv)
{
    ColetorFila reporter;
    return bench::executa(argc, argv, reporter, [] {
        bench::registraPorMotor({{"BM_LotesDeNotasAguardando/", BM_LotesDeNotasAguardando},
                                 {"BM_EmitidasSemData/", BM_EmitidasSemData},
                                 {"BM_LotesEmProcessamento/", BM_LotesEmProcessamento},
                                 {"BM_ProcessadosSemCodigo/", BM_ProcessadosSemCodigo},
                                 {"BM_RecalculoErroConexao/", BM_RecalculoErroConexao}});
        for (const auto& [engine, nome] : bench::motoresMedidos()) {
            const std::string m = nome;
            bench::registraPiso("BM_LotesDeNotasAguardando/" + m, BM_PisoDuasQuatro, 10, engine);
            bench::registraPiso("BM_EmitidasSemData/" + m, BM_PisoEmitidas, 10, engine);
            bench::registraPiso("BM_LotesEmProcessamento/" + m, BM_PisoQuatro, 10, engine);
            bench::registraPiso("BM_ProcessadosSemCodigo/" + m, BM_PisoDois, 10, engine);
            bench::registraPiso("BM_RecalculoErroConexao/" + m, BM_PisoRecalculo, 10, engine);
        }
    });
}
