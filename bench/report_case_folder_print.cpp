// The case-folder report's model-1 dossier of 1 000 folders, five
// movements each, laid out and written to a PDF: the selection, each
// folder's detail rows with their derived values, the page flow and the
// PDF. Under 20 s on each engine, beside its floor. SQLite always,
// PostgreSQL when the test server is given.
#include "core/session.h"
#include "platform/report/render.h"
#include "reports/reports/layoutsrelproc.h"
#include "reports/rules/valoresrelproc.h"
#include "benchsupport.h"
#include "support/dbtest.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace lavrix;

namespace {

constexpr double kLimiteDossieSegundos = 20.0;

void preencheDossie(db::Database& db)
{
    const db::Engine e = db.engine();
    const int n = bench::tamanho(1000);
    db::Transaction t(db);
    bench::insereSerie(db, 0, 99, QStringLiteral("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao) SELECT 'C' || i, 'Cliente ' || i, "
                                                 "'Cliente ' || i || ' SA' FROM n"));
    const QString dia = bench::diaDaSerie(e, "i % 700");
    bench::insereSerie(db, 1, n,
                       QStringLiteral("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Status, ValorCausa, ValorPCausa, "
                                      "Moeda, Dt_Cad, NumPrc1, OutraParte, Descricao, Obs) "
                                      "SELECT 'P' || i, 'P', '' || i, 'C' || (i % 100), 'Ativa', 1000 + i % 997, 500 + i % 331, 'R$', ") +
                           dia +
                           QStringLiteral(", '000' || i, 'Parte contrária ' || i, 'Ação ordinária ' || i, "
                                          "'Observação da pasta ' || i FROM n"));
    bench::insereSerie(db, 1, n * 5,
                       QStringLiteral("INSERT INTO Rirod_ProcMov (Codigo_Comp, Data, CodMov, Descricao, Valor) SELECT 'P' || (1 + i % ") +
                           QString::number(n) + QStringLiteral("), ") + dia +
                           QStringLiteral(", 'AND', 'Andamento ' || i || ' do processo, com o texto publicado no diário', 10 FROM n"));
    t.commit();
    db.exec(QStringLiteral("ANALYZE"));
}

void BM_DossieRelProcPdf(benchmark::State& state, db::Engine engine)
{
    db::Database& banco = bench::basePorMotor(engine, preencheDossie);
    core::setDatabase(banco);
    reports::FiltroRelProc f;
    f.tipo = reports::TipoRelProc::Relatorio;
    f.movimentacoes = true;
    f.objetos = true;
    const reports::ContextoRelProc c;
    QTemporaryDir dir;
    int paginas = 0;
    for (auto _ : state) {
        const QList<reports::PastaRelProc> pastas = reports::AbreRelProc(banco, f, c);
        reports::CalculoRelProc calculo(banco, f, c);
        reports::AmbienteRelProc a;
        a.filtro = f;
        a.pastas = &pastas;
        a.detalhes = [&](int i) {
            reports::DetalhesRelProc d = reports::LeDetalhesRelProc(banco, pastas[i].codigo(), f, c);
            calculo.calculaDetalhes(d, pastas[i]);
            return d;
        };
        const report::Document doc = reports::MontaLayoutRelProc(reports::LayoutRelProc::Dossie, a)->prepare();
        report::writePdf(doc, dir.filePath(QStringLiteral("dossie.pdf")));
        paginas = int(doc.pages.size());
    }
    state.counters["paginas"] = paginas;
    core::setDatabase(db::Database());
}

// The floor: the folders and their movements read by plain bound SQL.
void BM_PisoDossieRelProc(benchmark::State& state, db::Engine engine)
{
    db::Database& banco = bench::basePorMotor(engine, preencheDossie);
    const std::vector<bench::InstrucaoPiso> instrucoes{
        {QStringLiteral("SELECT P.* FROM Rirod_Pastas P ORDER BY P.Codigo_Comp"), {}},
        {QStringLiteral("SELECT * FROM Rirod_ProcMov ORDER BY Codigo_Comp, Data DESC"), {}}};
    for (auto _ : state) benchmark::DoNotOptimize(bench::executaPiso(banco, instrucoes));
}

} // namespace

int main(int argc, char** argv)
{
    bench::ColetorComLimite reporter(kLimiteDossieSegundos);
    return bench::executa(argc, argv, reporter, [] {
        for (const auto& [engine, nomeMotor] : bench::motoresMedidos())
            benchmark::RegisterBenchmark((std::string("BM_DossieRelProcPdf/") + nomeMotor).c_str(), BM_DossieRelProcPdf, engine)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1);
        for (const auto& [engine, nomeMotor] : bench::motoresMedidos())
            bench::registraPiso(std::string("BM_DossieRelProcPdf/") + nomeMotor, BM_PisoDossieRelProc, 1, engine);
    });
}
