// A bank's return file read and settled for one account: 200 000 slips of
// two accounts and 1 000 000 receivables; the file holds 10 000 paid
// records of one account's slips. The reading (each record found by its
// digits, judged and listed) is timed against 5 s, and the settlement of
// 1 000 of its paid slips (two receivables each, each slip a transaction
// with its return-log row) against 10 s. Built once per engine (SQLite
// always, PostgreSQL when the test server is given); the settled slips
// are put back outside the clock.
#include "bankslips/record/boleto.h"
#include "bankslips/rules/baixaretornoboleto.h"
#include "bankslips/rules/retornoboleto.h"
#include "benchsistema.h"
#include "support/dbtest.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace lavrix;
using namespace lavrix::bankslips;

namespace {

const int kBoletos = bench::tamanho(200000);
const int kReceber = bench::tamanho(1000000);
const int kRegistros = bench::tamanho(10000);
// Capped by the record count because the slips to settle are taken from the records read from the
// file; there can't be more of them than lines.
const int kBaixados = std::min(bench::tamanho(1000), kRegistros);
// Reading and settling have separate goals, which ColetorRetorno chooses between by benchmark
// name.
constexpr double kMetaLeitura = 5.0;
constexpr double kMetaBaixa = 10.0;

// Returns an SQL expression, not a value: the row number i padded with zeros to 11 digits. In
// SQLite, i = 42 becomes 13 characters, of which the last 11 are kept: 00000000042. PostgreSQL's
// substr doesn't count a negative start from the end, so lpad is used there. The fixed width
// matters because the file places these digits in fixed columns.
QString nossoNumeroBench(db::Engine engine)
{
    return engine == db::Engine::SQLite ? QStringLiteral("substr('00000000000' || i, -11, 11)")
                                        : QStringLiteral("lpad(i::text, 11, '0')");
}

// Builds the accounts, clients, slips and receivables in one transaction. Later code addresses the
// slips by codigo_boleto ranges starting at 1, so the order of the inserted rows is part of the
// setup.
void preencheRetorno(db::Database& db, db::Engine engine)
{
    const QString vencimento = bench::diaDaSerie(engine, "i % 365");
    db::Transaction t(db);
    // This is an update, so it relies on the system base already holding the defaults row; on an
    // empty table it would change nothing.
    db.exec(QStringLiteral("UPDATE Rirod_Default_ SET LanJuros = 'JUR', Numcpr = 100, LanVenda = 'HON', "
                           "LanComissao = 'COMIS', obriga_unidade = 0, DT_FECHA_FIN = NULL"));
    db.exec(QStringLiteral("INSERT INTO Rirod_Banco (Codigo, Descricao, moeda, b_numerobanco, b_agencia, b_conta, "
                           "b_conta_dv, ger_boleto) VALUES ('BRA', 'Bradesco', 'R$', '237', '1234', '98765', '0', 1), "
                           "('ITA', 'Itaú', 'R$', '341', '4321', '11111', '1', 1)"));
    bench::insereSerie(db, 2000, "INSERT INTO Rirod_CliFor (Codigo, Nome) SELECT 'C' || i, 'Cliente ' || i FROM n");
    // The first half of the slips is the account's, the rest another's.
    bench::insereSerie(db, 1, kBoletos,
                       QStringLiteral("INSERT INTO Rirod_Boleto (codigo_conta_bancaria, situacao, nosso_numero, "
                                      "valor_boleto, valor_liquido, juros_manual, data_vencimento, nome_sacado, "
                                      "cpfcnpj_sacado, codigo_cliente) SELECT CASE WHEN i <= %3 THEN 'BRA' ELSE 'ITA' END, "
                                      "0, %1, 100, 100, 0, %2, 'Cliente ' || (1 + i % 2000), '12345678909', "
                                      "'C' || (1 + i % 2000) FROM n")
                           .arg(nossoNumeroBench(engine), vencimento)
                           .arg(std::max(kRegistros, kBoletos / 2)));
    // Two receivables for each slip to settle, the rest spread over the others.
    const QString receber = QStringLiteral(
        "INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Tipolan, Centro, Valor, Valor_Or, Valor_pg, Moeda, "
        "Status, Dt_aceite, Dt_Vencim, Historico, codigo_boleto) SELECT 'FAT', '' || i, 'C' || (1 + i % 2000), 'R', "
        "'HON', 'ADM', %1, %1, 0, 'R$', 2, %2, %2, 'Criada', %3 FROM n");
    // Slip 1 + (i - 1) % 1000 gets rows i and i + 1000, so slips 1 to 1 000 have exactly two
    // receivables of 50, adding up to the slip's value of 100. The template's three markers are
    // the value, the date and the slip expression.
    bench::insereSerie(db, 1, 2 * kBaixados, receber.arg(QStringLiteral("50"), bench::diaDaSerie(engine, "0"),
                                                         QStringLiteral("1 + (i - 1) % %1").arg(kBaixados)));
    // The number of slips left after those to be settled, 199 000 at full size. The max keeps the
    // modulo below from dividing by zero when there are none.
    const int outrosBoletos = std::max(1, kBoletos - kBaixados);
    // Continues the series where the previous insert stopped: i = 2 001 gives slip 1 001, and the
    // numbers wrap after slip 200 000. Starting past kBaixados keeps the slips to settle at two
    // receivables. The upper end is never below the start, so the range holds at least one row.
    bench::insereSerie(db, 2 * kBaixados + 1, std::max(kReceber, 2 * kBaixados + 1),
                       receber.arg(QStringLiteral("20"), bench::diaDaSerie(engine, "0"),
                                   QStringLiteral("%1 + (i - %2) % %3").arg(kBaixados + 1).arg(2 * kBaixados + 1).arg(outrosBoletos)));
    t.commit();
    // SQLite keeps its default statistics: analysed, a ledger without any
    // commission makes it scan for the commissions of each receivable.
    if (engine == db::Engine::PostgreSQL) db.exec(QStringLiteral("ANALYZE"));
}

// The user code belongs to the process's session, so it is set on each call and not in the fill,
// which runs only when the base is built.
db::Database& baseRetorno(db::Engine engine)
{
    db::Database& db = bench::baseDoSistema(engine, [engine](db::Database& d) { preencheRetorno(d, engine); });
    core::session().userCode = QStringLiteral("BENCH");
    return db;
}

// Bradesco's CNAB 400 return of the account's first slips, each paid in full.
QString arquivoRetornoBench(const QTemporaryDir& pasta, db::Database& db)
{
    const QString caminho = pasta.filePath(QStringLiteral("CB010101.RET"));
    QFile f(caminho);
    // A file that can't be opened gives an empty path, which the callers pass on to
    // LeArquivoRetorno and then check its result.
    if (!f.open(QIODevice::WriteOnly)) return {};
    // Builds one line from pairs of column and text. Columns count from 1 as in the CNAB layout,
    // hence inicio - 1. Each text replaces as many blanks as it has characters, so the line stays
    // at 400 as long as no field runs past the end: six digits at 395 fill 395 to 400. Latin-1
    // gives one byte per character, so columns and bytes agree.
    auto registro = [](const QList<std::pair<int, QString>>& campos) {
        QString linha(400, QLatin1Char(' '));
        for (const auto& [inicio, valor] : campos) linha.replace(inicio - 1, valor.size(), valor);
        return linha.toLatin1() + "\r\n";
    };
    // The header takes sequence number 000001. The 00321 in it is the file number that
    // BM_BaixaRetorno repeats as 321 in its request.
    f.write(registro({{1, QStringLiteral("02RETORNO01COBRANCA")}, {47, QStringLiteral("ADVOCACIA EXEMPLO LTDA")},
                      {77, QStringLiteral("237BRADESCO")}, {95, QStringLiteral("130327")}, {109, QStringLiteral("00321")},
                      {395, QStringLiteral("000001")}}));
    // Slips 1 to kRegistros belong to BRA, since the fill gives that account at least kRegistros
    // slips. The ordering puts the slips with two receivables first in the file, where
    // BM_BaixaRetorno takes them from.
    auto q = db.select(QStringLiteral("SELECT nosso_numero, data_vencimento FROM Rirod_Boleto WHERE codigo_boleto <= :n "
                                      "ORDER BY codigo_boleto"),
                       {{QStringLiteral("n"), kRegistros}});
    int seq = 1;
    while (q.next()) {
        ++seq;
        // The 11 digits at column 71 are the ones the fill stored, followed by one more digit.
        // Amounts are 13 digits with two implied decimals: 0000000010000 is 100.00, the slip's
        // full value. Dates are day, month and two-digit year, so 130327 is 13 March 2027. Without
        // equal values the records would not count as paid in full.
        f.write(registro({{1, QStringLiteral("1")}, {71, q.text(QStringLiteral("nosso_numero")) + QStringLiteral("0")},
                          {109, QStringLiteral("06")}, {111, QStringLiteral("130327")},
                          {147, q.date(QStringLiteral("data_vencimento")).toString(QStringLiteral("ddMMyy"))},
                          {153, QStringLiteral("0000000010000")}, {176, QStringLiteral("0000000000250")},
                          {254, QStringLiteral("0000000010000")}, {267, QStringLiteral("0000000000000")},
                          {296, QStringLiteral("130327")}, {319, QStringLiteral("0000000000")},
                          {395, QString::number(seq).rightJustified(6, QLatin1Char('0'))}}));
    }
    f.write(registro({{1, QStringLiteral("9")}, {395, QString::number(seq + 1).rightJustified(6, QLatin1Char('0'))}}));
    // The QFile is closed by its destructor on return, which flushes the buffered lines, so the
    // caller reads a complete file.
    return caminho;
}

// Describes the BRA account by hand instead of reading it. The values have to match the fill's
// bank row, and the bank number also has to match the file's header.
ContaBancaria contaBench()
{
    ContaBancaria c;
    c.codigo = QStringLiteral("BRA");
    c.numeroBanco = QStringLiteral("237");
    c.agencia = QStringLiteral("1234");
    c.conta = QStringLiteral("98765");
    return c;
}

void BM_LeituraRetorno(benchmark::State& state, db::Engine engine)
{
    db::Database& db = baseRetorno(engine);
    QTemporaryDir pasta;
    // The file is written once before the loop, so the clock covers the reading alone. The folder
    // object has to live as long as the loop, because it deletes the file with itself.
    const QString caminho = arquivoRetornoBench(pasta, db);
    int ok = 0;
    for (auto _ : state) {
        const Resultado<LeituraRetorno> r = LeArquivoRetorno(db, contaBench(), caminho);
        if (!r) {
            state.SkipWithError(r.erro().toStdString().c_str());
            return;
        }
        // Reset in each run, so the check after the loop compares one reading with kRegistros and
        // not a sum of three.
        ok = 0;
        for (const RegistroRetorno& l : r->registros)
            if (l.status == RetornoOk) ++ok;
    }
    // A record that isn't RetornoOk makes the result invalid, so a quick run that failed to match
    // its slips is not reported as a good time. It needs the slips to be open, which
    // BM_BaixaRetorno restores when it finishes.
    if (ok != kRegistros) state.SkipWithError("not every record found its slip");
}

// The settled slips open again, their payments and log rows removed.
void reabreRetorno(db::Database& db)
{
    // The slips to settle are the codes 1 to kBaixados, so one upper limit selects them, their
    // receivables and their payments.
    const QString ate = QString::number(kBaixados);
    db::Transaction t(db);
    // Payments carry no slip code; they are reached through the receivable they settle, Ident_Cpr
    // to Cpr_ident.
    db.exec(QStringLiteral("DELETE FROM Rirod_ContPrBx WHERE Ident_Cpr IN (SELECT Cpr_ident FROM Rirod_ContaPR "
                           "WHERE codigo_boleto <= %1)").arg(ate));
    // These are the values preencheRetorno inserted. If the fill changes its Status or Historico,
    // this has to follow, or later runs would start from a different state than the first.
    db.exec(QStringLiteral("UPDATE Rirod_ContaPR SET Status = 2, Valor_pg = 0, Baixado = 0, Dt_baixa = NULL, "
                           "Historico = 'Criada' WHERE codigo_boleto <= %1").arg(ate));
    db.exec(QStringLiteral("UPDATE Rirod_Boleto SET situacao = 0 WHERE codigo_boleto <= %1").arg(ate));
    db.exec(QStringLiteral("DELETE FROM Rirod_Boleto_Retorno"));
    t.commit();
}

void BM_BaixaRetorno(benchmark::State& state, db::Engine engine)
{
    db::Database& db = baseRetorno(engine);
    QTemporaryDir pasta;
    // The reading is preparation here and stays outside the clock; its records become the input of
    // the settlement.
    const Resultado<LeituraRetorno> lido = LeArquivoRetorno(db, contaBench(), arquivoRetornoBench(pasta, db));
    if (!lido) {
        state.SkipWithError(lido.erro().toStdString().c_str());
        return;
    }
    // The file is ordered by slip code, so its first records are slips 1 to kBaixados, the same
    // ones reabreRetorno puts back. They are then marked, as the settlement's selected lines.
    QList<RegistroRetorno> linhas = lido->registros.mid(0, kBaixados);
    for (RegistroRetorno& l : linhas) l.marcado = true;
    PedidoBaixaRetorno p;
    p.tipoDoc = QStringLiteral("BOL");
    p.conta = contaBench();
    p.textoConta = QStringLiteral("Bradesco  Agência 1234  Conta 98765");
    p.numeroArquivo = QStringLiteral("321");
    p.nomeArquivo = QStringLiteral("CB010101.RET");
    p.pasta = pasta.path();
    p.usuario = QStringLiteral("BENCH");
    int conciliados = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Reopening before each run gives every iteration unsettled slips; without it the second
        // run would meet the slips the first one had already settled.
        reabreRetorno(db);
        state.ResumeTiming();
        const ResultadoBaixaRetorno r = BaixaAutomaticaRetorno(db, linhas, p, {});
        if (!r.ok) {
            state.SkipWithError(r.erro.toStdString().c_str());
            return;
        }
        conciliados = r.conciliados;
    }
    // Compares the last run's count with the number of slips chosen, so a settlement that passed
    // some over isn't reported as a valid time.
    if (conciliados != kBaixados) state.SkipWithError("not every slip was settled");
    // The base is shared with the reading benchmark and the floors, so the last run's settlement
    // is undone as well.
    reabreRetorno(db);
}

// The report: milliseconds per run against its own goal.
class ColetorRetorno : public bench::ColetorTempos {
public:
    // Lets the console reporter finish its own output first, then prints one line per measured
    // name.
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const auto& [nome, segundos] : tempos) {
            // Searching backwards from position 0 can match only at the start, so this tests the
            // prefix and ignores the engine name that follows the slash. Other names fall to the
            // settlement's goal.
            const bool leitura = nome.rfind("BM_LeituraRetorno", 0) == 0;
            const double meta = leitura ? kMetaLeitura : kMetaBaixa;
            // Times are held in seconds and printed in milliseconds: 1.234 s appears as 1234.0 ms,
            // and the reading's goal of 5 s as 5000 ms. A time equal to the goal counts as above
            // it.
            std::printf("%s com %d %s: %.1f ms (meta %.0f ms: %s)\n", nome.c_str(), leitura ? kRegistros : kBaixados,
                        leitura ? "registros lidos" : "boletos baixados", segundos * 1000, meta * 1000,
                        segundos < meta ? "ok" : "ACIMA");
        }
    }
};

} // namespace

int main(int argc, char** argv)
{
    ColetorRetorno reporter;
    return bench::executa(argc, argv, reporter, [] {
        for (const auto& [engine, nome] : bench::motoresMedidos()) {
            // Three fixed runs, matching the count passed to the floors, so both sides average
            // over the same number.
            benchmark::RegisterBenchmark((std::string("BM_LeituraRetorno/") + nome).c_str(), BM_LeituraRetorno, engine)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(3);
            benchmark::RegisterBenchmark((std::string("BM_BaixaRetorno/") + nome).c_str(), BM_BaixaRetorno, engine)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(3);
            // The floors: the file's slips with their receivables read by one plain statement; the settlement as one
            // insert of the receivables' payments and one update each of the receivables and the slips.
            const auto banco = [engine]() -> db::Database& { return baseRetorno(engine); };
            // The join gives one row per receivable, so slip 1 comes back twice. The limit is the
            // number of records in the file, which covers the same slips as the reading.
            bench::registraPisoSql(std::string("BM_LeituraRetorno/") + nome, 3, banco,
                                   {{QStringLiteral("SELECT b.codigo_boleto, b.nosso_numero, b.situacao, b.valor_boleto, b.data_vencimento, "
                                                    "b.nome_sacado, r.Cpr_ident, r.Valor, r.Valor_pg, r.Status FROM Rirod_Boleto b "
                                                    "LEFT JOIN Rirod_ContaPR r ON r.codigo_boleto = b.codigo_boleto "
                                                    "WHERE b.codigo_conta_bancaria = 'BRA' AND b.codigo_boleto <= :n"),
                                     {{QStringLiteral("n"), kRegistros}}}});
            // The date is the 13 March 2027 that the return file carries as 130327, and the limit
            // is the range reabreRetorno reopens.
            const db::Params baixados{{QStringLiteral("n"), kBaixados}, {QStringLiteral("d"), QDate(2027, 3, 13).startOfDay()}};
            // The payments are inserted from the receivables first, two for each slip, so 2 000
            // rows at full size; the receivables and the slips are then marked as settled in one
            // update each.
            bench::registraPisoEscrita(std::string("BM_BaixaRetorno/") + nome, 3, banco,
                                       {{QStringLiteral("INSERT INTO Rirod_ContPrBx (Tipodoc, Numdoc, Cliente, Tipo, TipodocOr, NumDocOr, "
                                                        "Tipolan, Valor, Centro, Dt_baixa, Portador, Ident_Cpr, moeda) SELECT 'BOL', Numdoc, "
                                                        "Cliente, Tipo, Tipodoc, Numdoc, Tipolan, Valor, Centro, :d, 'BRA', Cpr_ident, Moeda "
                                                        "FROM Rirod_ContaPR WHERE codigo_boleto <= :n"),
                                         baixados},
                                        {QStringLiteral("UPDATE Rirod_ContaPR SET Status = 3, Valor_pg = Valor, Baixado = 1, Dt_baixa = :d "
                                                        "WHERE codigo_boleto <= :n"),
                                         baixados},
                                        {QStringLiteral("UPDATE Rirod_Boleto SET situacao = 3 WHERE codigo_boleto <= :n"), baixados}});
        }
    });
}
