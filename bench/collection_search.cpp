// The collection remittance among 1 000 000 receivables: the search by
// status and programmed-date range (one week) as "Procurar Contas" runs it,
// against 200 ms; and 500 chosen titles (the most a bank 001 file holds)
// copied into the work table, written as a bank 001 file, numbered and
// confirmed into their receivables, against 10 s. Built once per engine (SQLite always, PostgreSQL when the
// test server is given); each run of the second empties the work table and
// takes the receivables back outside the clock.
#include "bankslips/data/conveniocobrancadados.h"
#include "bankslips/data/enviocobrancadados.h"
#include "bankslips/rules/arquivos/remessacobranca400.h"
#include "bankslips/rules/enviocobranca.h"
#include "core/session.h"
#include "platform/db/database.h"
#include "benchsistema.h"
#include "support/dbtest.h"

#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>

using namespace lavrix;
using namespace lavrix::bankslips;

namespace {

const int kReceber = bench::tamanho(1000000);
// A bank 001 borderô numbers its titles 1, 3 ... 999 in three digits of the
// nosso número: 500 titles is the most one file holds.
// Every kCadaEnvio-th receivable is sent (every 2000th; the trial's small set still sends some).
const int kCadaEnvio = std::clamp(kReceber / 2, 1, 2000);
const int kEnviados = std::max(1, kReceber / kCadaEnvio);
constexpr double kMetaBusca = 0.2;
constexpr double kMetaEnvio = 10.0;
// The first day of the series (bench::diaDaSerie).
const QDate kPrimeiroDia(2023, 1, 1);

void preencheReceber(db::Database& db, db::Engine engine)
{
    const QString dia = bench::diaDaSerie(engine, "i % 720");
    db::Transaction t(db);
    bench::insereSerie(db, 1, 200,
                       QStringLiteral("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, TipoCF, Cob_endereco, "
                                      "Cob_Bairro, Cob_CEP, Cob_Cidade, Cob_UF) SELECT '' || (10000000000 + i), 'Cliente ' || i, "
                                      "'Cliente ' || i, 'Ativo', 'C', 'Rua Um, 1', 'Centro', '30110000', 'Recife', 'PE' FROM n"));
    db.exec(QStringLiteral("INSERT INTO RIROD_COBRANCA (Codigo, Numero, Nome, Agencia, DVAgencia, Conta, DVConta, Bordero, "
                           "TipoContrato) VALUES ('BB1', '001', 'Banco do Brasil', '1234', '5', '12345678', '9', 1, '17')"));
    // Every kCadaEnvio-th receivable is one the run sends: status 2, not yet
    // collected, programmed on day 1000 (outside the searched week).
    bench::insereSerie(
        db, 1, kReceber,
        QStringLiteral("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Valor, Valor_pg, Valor_Or, Desconto, "
                       "Dt_aceite, Dt_Vencim, Dt_Progr, Status, StatusCob, Historico) SELECT 'DM', '' || i, '' || (10000000001 + i % 200), "
                       "'R', 100 + i % 900, 0, 100 + i % 900, 0, %1, %1, CASE WHEN i % %3 = 0 THEN %2 ELSE %1 END, "
                       "CASE WHEN i % %3 = 0 THEN 2 ELSE i % 7 END, CASE WHEN i % %3 = 0 THEN 0 ELSE i % 11 END, '' FROM n")
            .arg(dia, bench::diaDaSerie(engine, "1000"))
            .arg(kCadaEnvio));
    t.commit();
    db.exec(QStringLiteral("ANALYZE"));
}

db::Database& baseCobranca(db::Engine engine)
{
    db::Database& db = bench::baseDoSistema(engine, [engine](db::Database& d) { preencheReceber(d, engine); });
    core::session().userCode = QStringLiteral("BENCH");
    return db;
}

CriteriosEnvioCobranca criteriosSemana(db::Database& db)
{
    CriteriosEnvioCobranca c;
    c.usaDatas = true;
    c.data = DataFiltroCobranca::Programacao;
    (void)db;
    c.inicio = kPrimeiroDia.addDays(100);
    c.fim = c.inicio.addDays(6);
    c.ordem = OrdemCobranca::NumeroDocumento;
    return c;
}

void BM_BuscaCobranca(benchmark::State& state, db::Engine engine)
{
    db::Database& db = baseCobranca(engine);
    const CriteriosEnvioCobranca c = criteriosSemana(db);
    int linhas = 0;
    for (auto _ : state) {
        linhas = int(ProcuraContasEnvio(db, c, QDate(2026, 12, 30)).size());
        benchmark::DoNotOptimize(TotaisContasCobranca(db, c));
    }
    state.counters["linhas"] = linhas;
}

void desfazEnvio(db::Database& db)
{
    db::Transaction t(db);
    db.exec(QStringLiteral("DELETE FROM CobrTemp_Titulos"));
    db.exec(QStringLiteral("DELETE FROM CobrTemp"));
    db.exec(QStringLiteral("UPDATE Rirod_ContaPR SET StatusCob = 0, Bordero = NULL, Portador = NULL, Historico = '' "
                           "WHERE Status = 2 AND StatusCob = 3"));
    t.commit();
}

void BM_EnvioCobranca(benchmark::State& state, db::Engine engine)
{
    db::Database& db = baseCobranca(engine);
    const ConvenioCobranca convenio = *LeConvenioCobranca(db, QStringLiteral("BB1"));
    CriteriosEnvioCobranca c;
    c.usaDatas = true;
    c.inicio = c.fim = kPrimeiroDia.addDays(1000);
    QTemporaryDir pasta;
    EnvioCobranca envio;
    envio.carteira = QStringLiteral("17");
    envio.convenio = QStringLiteral("1234567");
    envio.razaoSocial = QStringLiteral("Advocacia Exemplo");
    envio.cnpj = QStringLiteral("11222333000181");
    int confirmados = 0;
    for (auto _ : state) {
        state.PauseTiming();
        desfazEnvio(db);
        state.ResumeTiming();
        const QList<ContaEnvioCobranca> contas = ProcuraContasEnvio(db, c, QDate(2026, 12, 30));
        const auto s = SelecionaTitulosCobranca(db, {convenio, envio.carteira, 0, {}, true}, contas);
        const auto g = GravaRemessaCobrancaConvenio(db, convenio, envio, pasta.filePath(QStringLiteral("c.rem")));
        if (!s.ok() || !g.ok()) {
            state.SkipWithError((s.ok() ? g.erro() : s.erro()).toStdString().c_str());
            break;
        }
        TomaBorderoCobranca(db, convenio.codigo, FormaBordero::Arquivo, QStringLiteral("BENCH"));
        PedidoConfirmacaoCobranca p;
        p.convenio = convenio;
        p.marca = QStringLiteral("IMEDIAT");
        p.carteira = envio.carteira;
        p.usuario = QStringLiteral("BENCH");
        p.agora = QDateTime(QDate(2026, 12, 30), QTime(10, 0));
        const auto r = ConfirmaCnab(db, p);
        confirmados = r.ok() ? r->confirmados : 0;
    }
    if (confirmados != kEnviados) state.SkipWithError("not every title was confirmed");
    state.counters["titulos"] = confirmados;
}

} // namespace

int main(int argc, char** argv)
{
    bench::ColetorComMeta reporter(kReceber, "contas a receber", kMetaBusca, "BM_EnvioCobranca");
    const int r = bench::executa(argc, argv, reporter, [] {
        for (const auto& [engine, nome] : bench::motoresMedidos())
            benchmark::RegisterBenchmark((std::string("BM_BuscaCobranca/") + nome).c_str(), BM_BuscaCobranca, engine)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(5);
        // The floor: the week's receivables with their client's billing address and their total, by plain statements.
        for (const auto& [engine, nome] : bench::motoresMedidos()) {
            const db::Params semana{{QStringLiteral("ini"), kPrimeiroDia.addDays(100).startOfDay()},
                                    {QStringLiteral("fim"), kPrimeiroDia.addDays(107).startOfDay()}};
            const QString onde = QStringLiteral("FROM Rirod_ContaPR r JOIN Rirod_CliFor c ON c.Codigo = r.Cliente WHERE r.Tipo = 'R' "
                                                "AND r.Dt_Progr >= :ini AND r.Dt_Progr < :fim");
            bench::registraPisoSql(std::string("BM_BuscaCobranca/") + nome, 5, [engine]() -> db::Database& { return baseCobranca(engine); },
                                   {{QStringLiteral("SELECT r.Tipodoc, r.Numdoc, r.Cliente, c.Nome, c.Cob_endereco, c.Cob_Bairro, c.Cob_CEP, "
                                                    "c.Cob_Cidade, c.Cob_UF, r.Valor, r.Valor_pg, r.Desconto, r.Dt_Vencim, r.Dt_Progr, "
                                                    "r.Status, r.StatusCob ") + onde + QStringLiteral(" ORDER BY r.Numdoc"),
                                     semana},
                                    {QStringLiteral("SELECT COUNT(*), SUM(r.Valor) ") + onde, semana}});
        }
        for (const auto& [engine, nome] : bench::motoresMedidos())
            benchmark::RegisterBenchmark((std::string("BM_EnvioCobranca/") + nome).c_str(), BM_EnvioCobranca, engine)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1);
    });
    for (const auto& [nome, segundos] : reporter.tempos)
        if (nome.rfind("BM_EnvioCobranca", 0) == 0)
            std::printf("%s com %d títulos: %.2f s (meta %.0f s: %s)\n", nome.c_str(), kEnviados, segundos, kMetaEnvio,
                        segundos < kMetaEnvio ? "ok" : "ACIMA");
    return r;
}
