// The fixed-layout workbook import on a firm's register: 100 000 clients
// and 1 000 000 folders (with their current lawsuits), built once per
// engine (SQLite always, PostgreSQL when the test server is given). Each
// iteration runs a 5 000-row workbook of new processes: once with one row
// missing a mandatory field (staged and checked, nothing written; limit
// 20 s) and once whole (staged, checked and every folder written with its
// lawsuit, object, movement, deadline and product; limit 60 s).
#include "case_intake/rules/importplanfixo.h"
#include "case_intake/rules/layoutfixo.h"
#include "core/session.h"
#include "platform/db/database.h"
#include "benchsupport.h"
#include "support/dbtest.h"

#include <QApplication>
#include <benchmark/benchmark.h>

using namespace lavrix;
using namespace lavrix::case_intake;

namespace {

// The client count also sets how folders and workbook rows are spread, so all three sizes shape
// the data and not only its volume.
const int kClientes = bench::tamanho(100000);
const int kPastas = bench::tamanho(1000000);
const int kLinhas = bench::tamanho(5000);

// The single lookup rows are the ones the workbook refers to, some by code (01, 1, AUD, ADV1) and
// others by description (Danos morais, Televisor). Change one here and planilha() must change with
// it.
void preencheRegistro(db::Database& db)
{
    db::Transaction t(db);
    db.exec("INSERT INTO Rirod_Setor (Codigo, Descricao) VALUES ('01', 'Contencioso')");
    db.exec("INSERT INTO Rirod_Instancia (Codigo, Descicao) VALUES ('1', '1ª Instância')");
    db.exec("INSERT INTO Rirod_Objetos (Codigo, Descricao) VALUES ('DANO', 'Danos morais')");
    db.exec("INSERT INTO Rirod_CodMov (Codigo, Descricao) VALUES ('AUD', 'Audiência')");
    db.exec("INSERT INTO Rirod_Advogado (Codigo, Nome) VALUES ('ADV1', 'Ana Souza')");
    db.exec("INSERT INTO rirod_produto (codigo_produto, descricao) VALUES ('TV', 'Televisor')");
    bench::insereSerie(db, 1, kClientes,
                       QStringLiteral("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, TipoCF, Short_code) "
                                      "SELECT 'C' || i, 'Cliente ' || i, 'Cliente ' || i || ' Ltda', 'Ativo', 'C', 'S' || i FROM n"));
    // For i = 5 the folder is S6-5 of client C6, with process 10000000005. Concatenating with an
    // empty text turns the numbers into strings, and the single arg() fills every %1.
    bench::insereSerie(db, 1, kPastas,
                       QStringLiteral("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Setor, NumPrc1, "
                                      "NumPrc1_Sonumeros) SELECT 'S' || ((i % %1) + 1) || '-' || i, 'S' || ((i % %1) + 1), "
                                      "'' || i, 'C' || ((i % %1) + 1), '01', '' || (10000000000 + i), '' || (10000000000 + i) "
                                      "FROM n")
                           .arg(kClientes));
    // Codigo_Comp and the process number repeat the folder insert's expressions, which is what
    // ties each lawsuit to its folder. Change both statements together.
    bench::insereSerie(db, 1, kPastas,
                       QStringLiteral("INSERT INTO Rirod_Distribuicao (Codigo_Comp, D_Atual, D_NumPrc, D_NumPrc_Sonumeros, "
                                      "D_Codigo_Inst) SELECT 'S' || ((i % %1) + 1) || '-' || i, 1, '' || (10000000000 + i), "
                                      "'' || (10000000000 + i), '1' FROM n")
                           .arg(kClientes));
    t.commit();
    db.exec("ANALYZE");
}

db::Database& baseRegistro(db::Engine engine)
{
    return bench::basePorMotor(engine, [](db::Database& db) { preencheRegistro(db); });
}

// A workbook of new processes from `primeiro` on, spread over the clients.
PlanilhaImportacao planilha(qlonglong primeiro, bool comErro)
{
    PlanilhaImportacao p;
    p.cabecalho = CabecalhoLayoutFixo();
    // Columns are found by their heading, so the workbook does not depend on the order of the
    // layout's fields.
    auto col = [&p](const char* c) { return p.coluna(QString::fromUtf8(c)); };
    for (int i = 0; i < kLinhas; ++i) {
        // The row is as wide as the header, and cells not set below stay empty.
        std::vector<spreadsheet::Cell> l(size_t(p.cabecalho.size()));
        const QString processo = QString::number(primeiro + i);
        auto poe = [&](const char* c, const QString& v) { l[size_t(col(c))] = spreadsheet::textCell(v); };
        poe("Pasta.Processo", processo);
        // Since 37 shares no factor with 100 000, the 5 000 rows fall on 5 000 different clients:
        // row 0 goes to C1, row 1 to C38 and row 4 999 to C84964.
        poe("Pasta.Cliente", QStringLiteral("C%1").arg(1 + (i * 37) % kClientes));
        // Only the last row loses its sector, so all the rows before it are complete and the error
        // turns up at the very end.
        if (!(comErro && i == kLinhas - 1)) poe("Pasta.Setor", QStringLiteral("01"));
        poe("Pasta.Descricao", QStringLiteral("Indenização"));
        poe("Pasta.ValorDaCausa", QStringLiteral("1500.25"));
        poe("Distribuicao.Processo", processo);
        poe("Distribuicao.Instancia", QStringLiteral("1"));
        poe("Objeto.Objeto", QStringLiteral("Danos morais"));
        poe("Movimentacao.Movimentacao", QStringLiteral("AUD"));
        // Dates go in as date cells, unlike the case value above, which is text with a decimal
        // point.
        l[size_t(col("Movimentacao.Data"))] = spreadsheet::dateCell(QDate(2025, 3, 1));
        l[size_t(col("Prazo.Prazo"))] = spreadsheet::dateCell(QDate(2025, 4, 10));
        poe("Prazo.PrazoPara", QStringLiteral("ADV1"));
        poe("Produto.Nome", QStringLiteral("Televisor"));
        p.linhas.push_back(std::move(l));
    }
    return p;
}

// Answers each question with an empty value and ignores progress, so an import can run unattended
// without waiting for a person.
class SemPerguntas : public InteracaoImportacao {
public:
    void informa(const QString&, int, int) override {}
    QString associa(const PedidoAssociacao&) override { return {}; }
    QString codigoPasta(const QString&) override { return {}; }
};

ContextoImportPlanFixo contexto()
{
    ContextoImportPlanFixo c;
    c.usuario = QStringLiteral("BENCH");
    c.computador = QStringLiteral("BENCH");
    // Goes through the whole header and lists the association key of each field that is not always
    // mandatory; the always mandatory ones are left out of the list.
    for (const QString& campo : CabecalhoLayoutFixo())
        if (!CampoSempreObrigatorio(campo)) c.naoSolicita << ChaveAssociacaoCampo(campo);
    return c;
}

// Next free process number, shared by both benchmarks and all engines. Its twelve digits keep it
// clear of the register's eleven-digit numbers, and it moves on by a whole workbook each time, so
// no process is used twice.
qlonglong g_proximo = 900000000000LL;

// Measures a rejected import. The workbook is built while the clock is stopped; the context and
// the import itself are timed.
void BM_EstagiaConfere(benchmark::State& state, db::Engine engine)
{
    db::Database& banco = baseRegistro(engine);
    // The current database is set for the length of the benchmark and replaced by an empty one at
    // the end, so the next benchmark has to set its own.
    core::setDatabase(banco);
    SemPerguntas ui;
    std::atomic<bool> abortar{false};
    for (auto _ : state) {
        state.PauseTiming();
        const PlanilhaImportacao p = planilha(g_proximo, true);
        g_proximo += kLinhas;
        state.ResumeTiming();
        const ResultadoImportPlanFixo r = ExecutaImportPlanFixo(banco, p, contexto(), ui, abortar);
        // Any other status means the faulty row went through, and the run is then reported as an
        // error instead of a valid time.
        if (r.status != StatusErros) state.SkipWithError("a linha com erro não foi apontada");
    }
    core::setDatabase(db::Database());
}

// Measures a complete import. Nothing here removes the folders it writes, so each iteration leaves
// the register larger than it found it.
void BM_Importa(benchmark::State& state, db::Engine engine)
{
    db::Database& banco = baseRegistro(engine);
    core::setDatabase(banco);
    SemPerguntas ui;
    std::atomic<bool> abortar{false};
    for (auto _ : state) {
        state.PauseTiming();
        const PlanilhaImportacao p = planilha(g_proximo, false);
        g_proximo += kLinhas;
        state.ResumeTiming();
        const ResultadoImportPlanFixo r = ExecutaImportPlanFixo(banco, p, contexto(), ui, abortar);
        // Success alone is not enough: the result must also list one folder for each workbook row,
        // or the time would stand for less work.
        if (r.status != StatusSucesso || r.pastas.size() != kLinhas) state.SkipWithError("pastas não gravadas");
    }
    core::setDatabase(db::Database());
}

// The console report, then each run against its own limit.
class ColetorDoisLimites : public bench::ColetorTempos {
public:
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const auto& [nome, segundos] : tempos) {
            // Searching backwards from position 0 can only match at the start, so this is a prefix
            // test. BM_EstagiaConfere5000/ gets 20 seconds, and any other name falls to 60.
            const double limite = nome.rfind("BM_EstagiaConfere", 0) == 0 ? 20.0 : 60.0;
            std::printf("%s com %d linhas: %.3f s (limite %.0f s: %s)\n", nome.c_str(), kLinhas, segundos, limite,
                        segundos < limite ? "ok" : "ACIMA");
        }
    }
};

} // namespace

int main(int argc, char** argv)
{
    ColetorDoisLimites reporter;
    return bench::executa(argc, argv, reporter, [] {
        // The session's user is the same code that contexto() gives the import.
        core::session().userCode = QStringLiteral("BENCH");
        // One run each: a run writes 5 000 folders into the register.
        for (const auto& [engine, nome] : bench::motoresMedidos()) {
            // Registered ahead of the import, so in the library's default order the check runs
            // before that engine's register receives new folders. The 5000 in the label is fixed
            // text; the closing report prints the real row count from kLinhas.
            benchmark::RegisterBenchmark((std::string("BM_EstagiaConfere5000/") + nome).c_str(), BM_EstagiaConfere, engine)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1);
            benchmark::RegisterBenchmark((std::string("BM_Importa5000/") + nome).c_str(), BM_Importa, engine)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1);
        }
    });
}
