// The slip manager on a firm's slips: 500 000 slips of 2 000 clients over
// four years on 10 accounts, 1 000 000 e-mail history rows (most of them
// the manager's, naming slips) and 100 000 remittance list rows. Built once
// per engine (SQLite always, PostgreSQL when the test server is given). Each
// run builds the statement, opens the list, fills the grid's first screen of
// rows and reads the first slip's detail lists; the time is printed against
// the 200 ms goal: the opening list, and one client over a due range among
// the slips sent by e-mail.
#include "bankslips/data/gerenciadorboletodados.h"
#include "platform/dataset/recordset.h"
#include "platform/db/database.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/grid.h"
#include "benchsupport.h"
#include "support/dbtest.h"

#include <QApplication>
#include <benchmark/benchmark.h>

using namespace lavrix;
using namespace lavrix::bankslips;

namespace {

// The sizes pass through bench::tamanho, and the fill works for small results too: divisors and
// series ends derived from them are wrapped in qMax(1, ...), so a modulo by zero or an empty range
// can't arise.
const int kBoletos = bench::tamanho(500000);
const int kEmails = bench::tamanho(1000000);
const int kListaRemessa = bench::tamanho(100000);
constexpr double kMetaGerenciador = 0.200;
// "Today" of the runs: the data's days run from 2023-01-01 over 1 460 days.
const QDate kHojeBench(2026, 6, 1);

// Fills the tables in one transaction. The columns are computed from the row number i, so two
// builds of the same size hold the same data, and later conditions can be worked out by hand from
// the modulo expressions.
void preencheBoletos(db::Database& db, db::Engine engine)
{
    // Wraps the engine's own SQL for turning a day offset into a date, so the inserts below can be
    // written once for both engines.
    const auto dia = [engine](const char* expr) { return bench::diaDaSerie(engine, expr); };
    db::Transaction t(db);
    bench::insereSerie(db, 2000, "INSERT INTO Rirod_CliFor (Codigo, Nome, Razao) SELECT 'C' || i, 'Cliente ' || i, "
                                 "'Cliente ' || i || ' SA' FROM n");
    bench::insereSerie(db, 10, "INSERT INTO rirod_banco (Codigo, Descricao, moeda, b_agencia, b_conta) SELECT 'BC' || i, "
                               "'Conta ' || i, 'R$', '1234', '5678' FROM n");
    // Slip i = 5233 gets client C1234 (1 + 5233 % 2000), account BC4, day offset 853, situacao 3
    // and tipo_boleto 1. The moduli share factors, so the columns are not independent: situacao 0
    // needs i divisible by 4, which also makes tipo_boleto 0. Changing one modulus shifts which
    // combinations exist.
    bench::insereSerie(db, 1, kBoletos,
                       QStringLiteral("INSERT INTO Rirod_Boleto (codigo_conta_bancaria, nosso_numero, codigo_cliente, "
                                      "data_vencimento, data_emissao, situacao, tipo_boleto, valor_boleto, valor_liquido, "
                                      "nome_sacado, num_doc) SELECT 'BC' || (1 + i % 10), '' || i, 'C' || (1 + i % 2000), %1, "
                                      "%1, CASE WHEN i % 4 = 0 THEN 0 ELSE 3 END, i % 2, 100 + i % 900, 100 + i % 900, "
                                      "'Cliente ' || (1 + i % 2000), '' || i FROM n")
                           .arg(dia("i % 1460")));
    // identificacao is text holding a slip code: i = 1 names slip 8, from 1 + 7 % 500000. The
    // spaces in "i % 1460" matter, because the chained arg calls would take a percent sign
    // directly followed by a digit for a place marker. Every tenth row belongs to another modulo
    // and must not count as a mail of the manager.
    bench::insereSerie(db, 1, kEmails,
                       QStringLiteral("INSERT INTO Rirod_EnvioEmail (destinatario, assunto, modulo, identificacao, erro_envio, "
                                      "datahora) SELECT 'fin@cliente.com.br', 'Boleto', CASE WHEN i % 10 = 0 THEN 'Outro' ELSE "
                                      "'GerenciadorBoleto' END, '' || (1 + (i * 7) % %2), 0, %1 FROM n")
                           .arg(dia("i % 1460"))
                           .arg(qMax(1, kBoletos)));
    // One remittance for every hundred list rows, so 1 000 at full size. The stored 100 files and
    // total of 50000 agree with the list insert below, which gives each remittance 100 rows of
    // 500.
    bench::insereSerie(db, 1, qMax(1, kListaRemessa / 100),
                       QStringLiteral("INSERT INTO Rirod_Boleto_Remessa (usuario, data, qtd_arquivos, valor_total, nome_arquivo, "
                                      "codigo_conta_bancaria) SELECT 'ANA', %1, 100, 50000, 'CB' || i || '.REM', "
                                      "'BC' || (1 + i % 10) FROM n")
                           .arg(dia("i % 1460")));
    // Row i = 1 goes to remittance 2 and slip 4. At full size i * 3 reaches 300 000, below the 500
    // 000 slips, so the modulo doesn't wrap and no slip is listed twice. The remittance modulus
    // must stay equal to the row count of the insert above.
    bench::insereSerie(db, 1, kListaRemessa,
                       QStringLiteral("INSERT INTO Rirod_Boleto_Remessa_Lista (codigo_remessa, codigo_boleto, vencimento, "
                                      "valor_boleto) SELECT 1 + i % %1, 1 + (i * 3) % %2, %3, 500 FROM n")
                           .arg(qMax(1, kListaRemessa / 100))
                           .arg(qMax(1, kBoletos))
                           .arg(dia("i % 1460")));
    // Receivable i belongs to slip 1 + 2i: the first to slip 3, the second to slip 5.
    // Even-numbered slips therefore have no receivable.
    bench::insereSerie(db, 1, qMax(1, kBoletos / 2),
                       QStringLiteral("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Valor, Status, Dt_Vencim, "
                                      "codigo_boleto) SELECT 'FAT', '' || i, 'C' || (1 + i % 2000), 'R', 200, 0, %1, 1 + i * 2 "
                                      "FROM n")
                           .arg(dia("i % 1460")));
    t.commit();
    // Run once the rows are in, so that the planner's statistics describe the filled tables and
    // not empty ones.
    db.exec(QStringLiteral("ANALYZE"));
}

// The benchmark and its floors both fetch their database here, so they measure the same rows.
db::Database& baseBoletos(db::Engine engine)
{
    return bench::basePorMotor(engine, [engine](db::Database& db) { preencheBoletos(db, engine); });
}

// The list as the manager opens it, to the grid's first screen of rows and
// the current slip's details.
int rodaGerenciador(db::Database& db, const ConsultaBoletos& q)
{
    // The record set and the grid are created anew in each run, so their construction and binding
    // are part of the measured time and no rows carry over from the previous run.
    db::RecordSet rs(db, {});
    rs.setReadOnly(true);
    rs.setSql(q.sql);
    // The values are bound after the SQL is set and before open(), which runs the statement with
    // them.
    for (auto it = q.params.cbegin(); it != q.params.cend(); ++it) rs.setParam(it.key(), it.value());
    rs.open();
    ui_common::Grid grade;
    ui_common::bindGrid(&grade, &rs,
                        {{QStringLiteral("codigo_boleto"), {}, 60},
                         {QStringLiteral("Remessa"), {}, 50},
                         {QStringLiteral("nome_sacado"), {}, 200},
                         {QStringLiteral("nosso_numero"), {}, 90},
                         {QStringLiteral("num_doc"), {}, 90},
                         {QStringLiteral("data_vencimento"), {}, 80},
                         {QStringLiteral("valor_liquido"), {}, 90},
                         {QStringLiteral("DescSituacao"), {}, 90},
                         {QStringLiteral("Banco"), {}, 120},
                         {QStringLiteral("DescTipo"), {}, 40},
                         {QStringLiteral("NumeroNFSe"), {}, 80}});
    QAbstractItemModel* m = grade.view()->model();
    // A model hands out cell values on request, so the cells are asked for here as a painting grid
    // would: at most 40 rows by the 11 bound columns, 440 values. A shorter list stops at its own
    // row count. DoNotOptimize keeps the compiler from dropping the unused results.
    for (int linha = 0; linha < qMin(40, m->rowCount()); ++linha)
        for (int coluna = 0; coluna < m->columnCount(); ++coluna) benchmark::DoNotOptimize(m->data(m->index(linha, coluna)));
    // With an empty list there is no current slip, so the detail read is skipped. Otherwise the
    // cursor is put on the first row explicitly, because value() reads from the current row.
    if (!rs.isEmpty()) {
        rs.first();
        benchmark::DoNotOptimize(LeDetalhesBoleto(db, rs.value(QStringLiteral("codigo_boleto")).toInt(),
                                                  rs.value(QStringLiteral("situacao")).toInt(),
                                                  rs.value(QStringLiteral("tipo_boleto")).toInt())
                                     .cprs.size());
    }
    return rs.recordCount();
}

// Shares its signature with clienteEnviados, so BM_Gerenciador can take either one as a function
// pointer. The fixed date keeps the statement the same on whatever day the benchmark is run.
ConsultaBoletos abertura(const db::Dialect& d) { return ConsultaAberturaBoletos(d, kHojeBench); }

ConsultaBoletos clienteEnviados(const db::Dialect& d)
{
    // Code and name must agree with the client fill. Client C1234 owns the slips with i % 2000 =
    // 1233, 250 at full size. The due range covers day offsets 365 to 1095, so slip 5233 at offset
    // 853 is inside and slip 1233 at offset 1233 is outside.
    FiltroBoletos f;
    f.codigoCliente = QStringLiteral("C1234");
    f.nomeCliente = QStringLiteral("Cliente 1234");
    f.vencimento = {QDate(2024, 1, 1), QDate(2025, 12, 31)};
    f.email = EnvioEmailFiltro::Enviados;
    return ConsultaPesquisaBoletos(d, f, kHojeBench);
}

void BM_Gerenciador(benchmark::State& state, db::Engine engine, ConsultaBoletos (*consulta)(const db::Dialect&))
{
    // Fetching the base and composing the query happen before the loop, so a first-time fill is
    // not timed; an iteration covers rodaGerenciador alone.
    db::Database& banco = baseBoletos(engine);
    const ConsultaBoletos q = consulta(banco.dialect());
    for (auto _ : state) benchmark::DoNotOptimize(rodaGerenciador(banco, q));
}

} // namespace

int main(int argc, char** argv)
{
    bench::ColetorComMeta reporter(kBoletos, "boletos", kMetaGerenciador);
    return bench::executa(argc, argv, reporter, [] {
        for (const auto& [engine, name] : bench::motoresMedidos()) {
            const std::pair<const char*, ConsultaBoletos (*)(const db::Dialect&)> buscas[] = {
                {"BM_Abertura", abertura}, {"BM_ClienteVencimentoEnviados", clienteEnviados}};
            // Ten fixed iterations, the same count the floors below are given, so the two times
            // rest on equally many runs.
            for (const auto& [rotulo, consulta] : buscas)
                benchmark::RegisterBenchmark((std::string(rotulo) + "/" + name).c_str(), BM_Gerenciador, engine, consulta)
                    ->Unit(benchmark::kMillisecond)
                    ->Iterations(10);
            // The floors: the slips with the grid's columns and their bank, then the first one's receivables, by plain
            // bound statements.
            const auto banco = [engine]() -> db::Database& { return baseBoletos(engine); };
            // The text ends in "WHERE " with its space, because each floor appends its own
            // conditions directly.
            const QString colunas = QStringLiteral("SELECT b.codigo_boleto, b.nome_sacado, b.nosso_numero, b.num_doc, b.data_vencimento, "
                                                   "b.valor_liquido, b.situacao, b.tipo_boleto, c.Descricao FROM Rirod_Boleto b "
                                                   "LEFT JOIN rirod_banco c ON c.Codigo = b.codigo_conta_bancaria WHERE ");
            const bench::InstrucaoPiso receber{QStringLiteral("SELECT Tipodoc, Numdoc, Cliente, Valor, Status, Dt_Vencim FROM Rirod_ContaPR "
                                                              "WHERE codigo_boleto = 1"),
                                               {}};
            // The day is a half-open range, from 2026-06-01 00:00 up to but not including
            // 2026-06-02 00:00, so a time of day stored with the due date doesn't matter.
            bench::registraPisoSql(std::string("BM_Abertura/") + name, 10, banco,
                                   {{colunas + QStringLiteral("b.situacao = 0 AND b.data_vencimento >= :ini AND b.data_vencimento < :fim"),
                                     {{QStringLiteral("ini"), kHojeBench.startOfDay()}, {QStringLiteral("fim"), kHojeBench.addDays(1).startOfDay()}}},
                                    receber});
            // The exclusive end of 2026-01-01 matches the filter's inclusive 2025-12-31. The slip
            // code is cast because identificacao is text, and PostgreSQL won't compare the two
            // types without it. EXISTS returns a slip once even when several mails name it.
            bench::registraPisoSql(
                std::string("BM_ClienteVencimentoEnviados/") + name, 10, banco,
                {{colunas + QStringLiteral("b.codigo_cliente = :c AND b.data_vencimento >= :ini AND b.data_vencimento < :fim AND EXISTS "
                                           "(SELECT 1 FROM Rirod_EnvioEmail e WHERE e.modulo = 'GerenciadorBoleto' "
                                           "AND e.identificacao = CAST(b.codigo_boleto AS VARCHAR(20)))"),
                  {{QStringLiteral("c"), QStringLiteral("C1234")},
                   {QStringLiteral("ini"), QDate(2024, 1, 1).startOfDay()},
                   {QStringLiteral("fim"), QDate(2026, 1, 1).startOfDay()}}},
                 receber});
        }
    });
}
