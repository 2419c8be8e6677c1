// The bank's answer to a payment remittance on a firm's ledger: 1 000 000
// records, of which 5 000 sent payables come back in a PagFor return.
// Built once per engine (SQLite always, PostgreSQL when the test server is
// given). BM_RetornoLeitura reads, validates and lists the 5 000 payments
// (a situation that asks no action), against the 3 s goal; BM_RetornoBaixa
// settles 1 000 of them paid exactly, each in its own transaction with its
// number, payable update, payment row and mark, against the 10 s goal of
// the batch settlement. The settled payables are put back outside the clock.
#include "bankslips/data/pagfordados.h"
#include "bankslips/data/retornopagamentodados.h"
#include "bankslips/rules/retornopagamento.h"
#include "core/session.h"
#include "platform/db/database.h"
#include "benchsistema.h"
#include "support/dbtest.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace lavrix;
using namespace lavrix::bankslips;

namespace {

// Each count is capped by the one before it, so even a reduced run settles no more payables than
// it reads and reads no more than the ledger holds.
const int kRegistrosRetorno = bench::tamanho(1000000);
const int kPagamentos = std::min(bench::tamanho(5000), kRegistrosRetorno);
const int kBaixados = std::min(bench::tamanho(1000), kPagamentos);
constexpr double kMetaLeitura = 3.0;
constexpr double kMetaBaixa = 10.0;

// Fills the ledger as it stands after a remittance went out: the first kPagamentos records are
// payables with status 2, sending status 1 and nothing paid. Their value, 100 + i % 900, is
// repeated in escreveRetorno, so the two formulas must change together.
void preencheRetorno(db::Database& db, db::Engine engine)
{
    const QString dia = bench::diaDaSerie(engine, "i % 1460");
    db::Transaction t(db);
    db.exec(QStringLiteral("INSERT INTO Rirod_Unidade (Codigo, Descricao, CNPJ, Razao) VALUES ('U1', 'Matriz', "
                           "'12345678000195', 'Advocacia Exemplo')"));
    db.exec(QStringLiteral("INSERT INTO Rirod_Banco (Codigo, Descricao, Moeda, Unidade, b_numerobanco, b_agencia, "
                           "b_agencia_dv, b_conta, b_conta_dv, ger_CNABPagFor, CodigoComunicacao) VALUES ('BRA', "
                           "'Bradesco', 'R$', 'U1', '237', 1234, 5, '98765', 0, 1, '4567')"));
    // Sets the starting number once, while the database is filled. The reset between settlement
    // runs does not put it back.
    db.exec(QStringLiteral("UPDATE Rirod_Default_ SET Numcpr = 1"));
    bench::insereSerie(db, 2000,
                       "INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, TipoCF) SELECT '' || (11222333000000 + i), "
                       "'Fornecedor ' || i, 'Fornecedor ' || i || ' Ltda', 'Ativo', 'F' FROM n");
    // The first keys are the payables sent in the remittance.
    bench::insereSerie(db, 1, kRegistrosRetorno,
                       QStringLiteral("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Tipolan, Centro, Valor, "
                                      "Valor_pg, Moeda, Status, status_envio_pagfor, Dt_Vencim, Historico) SELECT 'NF', "
                                      "'' || i, '' || (11222333000000 + 1 + i % 2000), CASE WHEN i > %2 AND i % 3 = 0 "
                                      "THEN 'R' ELSE 'P' END, 'DESP', 'ADM', 100 + i % 900, 0, 'R$', CASE WHEN i <= %2 "
                                      "THEN 2 ELSE i % 5 END, CASE WHEN i <= %2 THEN 1 ELSE i % 3 END, %1, 'Criada' FROM n")
                           .arg(dia)
                           .arg(kPagamentos));
    t.commit();
    db.exec(QStringLiteral("ANALYZE"));
}

db::Database& baseRetorno(db::Engine engine)
{
    db::Database& db = bench::baseDoSistema(engine, [engine](db::Database& d) { preencheRetorno(d, engine); });
    // The session belongs to the process, not to the database, so the user is set on each call,
    // even when the database is already filled.
    core::session().userCode = QStringLiteral("BENCH");
    return db;
}

// The return of the first `quantos` payables with the situation, each paid
// its own value.
QString escreveRetorno(const QString& pasta, int quantos, const char* situacao)
{
    // Positions are counted from 1, as in a file layout, and turned into string indexes here. The
    // text overwrites as many characters as it has, so a line stays 500 long as long as the field
    // ends within it.
    const auto poe = [](QString& l, int p, const QString& v) { l.replace(p - 1, v.size(), v); };
    // The sequence takes the last six columns, 495 to 500, padded with zeros.
    const auto seq = [&](QString& l, int n) { poe(l, 495, QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0'))); };
    QByteArray dados;
    QString h(500, QLatin1Char(' '));
    poe(h, 1, QStringLiteral("000004567212345678000195"));
    // Written over the text placed just before, of which the first nine characters remain. These
    // end in 4567, the communication code of the seeded account, and the fourteen digits from
    // column 12 are the seeded unit's CNPJ. The order of these calls therefore matters.
    poe(h, 10, QStringLiteral("20"));
    poe(h, 12, QStringLiteral("12345678000195"));
    seq(h, 1);
    // Latin-1 gives one byte per character, so the columns counted in the string are also the byte
    // positions in the file.
    dados += h.toLatin1() + "\r\n";
    for (int i = 1; i <= quantos; ++i) {
        QString t(500, QLatin1Char(' '));
        poe(t, 1, QStringLiteral("1"));
        // The payable's key is what ties a payment to its record. It is written from column 120
        // without padding, and the blanks after it remain.
        poe(t, 120, QString::number(i));
        // The value in cents, with fifteen digits and no decimal point: payable 1 is worth 101.00
        // and gives 000000000010100. It equals the seeded value, so the payment is exact and
        // neither short nor over.
        poe(t, 205, QStringLiteral("%1").arg(qint64(100 + i % 900) * 100, 15, 10, QLatin1Char('0')));
        poe(t, 266, QStringLiteral("20270415"));
        poe(t, 277, QString::fromLatin1(situacao));
        poe(t, 373, QStringLiteral("0"));
        seq(t, i + 1);
        dados += t.toLatin1() + "\r\n";
    }
    QString f(500, QLatin1Char(' '));
    poe(f, 1, QStringLiteral("9"));
    seq(f, quantos + 2);
    dados += f.toLatin1() + "\r\n";
    // The situation is part of the name, so the files of the two benchmarks are PG05.RET and
    // PG02.RET.
    const QString caminho = QDir(pasta).filePath(QStringLiteral("PG%1.RET").arg(QString::fromLatin1(situacao)));
    QFile arquivo(caminho);
    arquivo.open(QIODevice::WriteOnly);
    // The file is flushed and closed when the QFile goes out of scope at the return, so the caller
    // can open the path at once.
    arquivo.write(dados);
    return caminho;
}

// The seed creates one account in reais, so the first is the one whose code and CNPJ are in the
// file's header. An empty list would give a default account.
ContaPagamento contaRetorno(db::Database& db) { return LeContasPagamento(db, QStringLiteral("R$")).value(0); }

void BM_RetornoLeitura(benchmark::State& state, db::Engine engine)
{
    db::Database& db = baseRetorno(engine);
    QTemporaryDir pasta;
    // Written once, before the loop. Situation 05 asks for no action, so the payables stay as they
    // are and the iterations need no reset between them.
    const QString arquivo = escreveRetorno(pasta.path(), kPagamentos, "05");
    const ContaPagamento conta = contaRetorno(db);
    const QList<OcorrenciaPagFor> entradas = LeOcorrenciasRetorno(db, QStringLiteral("237"));
    int linhas = 0;
    for (auto _ : state) {
        // A new importer for each iteration, so nothing it holds can carry over and make a later
        // run cheaper.
        ImportacaoRetornoPagamento importacao(db);
        const ImportacaoRetorno r = importacao.Importar(conta, arquivo, entradas, QString());
        linhas = 0;
        // Counts the lines that found their payable. The count starts again each time, so the
        // check after the loop judges the last run.
        for (const LinhaRetornoPagamento& l : r.linhas) linhas += l.temCPR() ? 1 : 0;
        benchmark::DoNotOptimize(CalcularTotais(r.linhas));
    }
    if (linhas != kPagamentos) state.SkipWithError("not every payment was listed with its payable");
}

// The settled payables released and sent again, without their payments.
void reabreBaixados(db::Database& db)
{
    const db::Params p{{QStringLiteral("n"), kBaixados}};
    db::Transaction t(db);
    // Removes the payments of the first kBaixados records in the same transaction that reopens the
    // payables, so a record is never seen open with its old payment still there.
    db.exec(QStringLiteral("DELETE FROM Rirod_ContPrBx WHERE Ident_Cpr <= :n"), p);
    // Every field listed returns to its state before settlement. Without this, the second run
    // would meet payables already paid and would have nothing left to settle.
    db.exec(QStringLiteral("UPDATE Rirod_ContaPR SET Status = 2, Valor_pg = 0, Baixado = 0, Dt_baixa = NULL, "
                           "status_envio_pagfor = 1, Historico = 'Criada' WHERE Cpr_ident <= :n"),
            p);
    t.commit();
}

void BM_RetornoBaixa(benchmark::State& state, db::Engine engine)
{
    db::Database& db = baseRetorno(engine);
    QTemporaryDir pasta;
    // Holds just the payables to be settled, under situation 02, so the time is not spread over
    // payments that change nothing.
    const QString arquivo = escreveRetorno(pasta.path(), kBaixados, "02");
    const ContaPagamento conta = contaRetorno(db);
    const QList<OcorrenciaPagFor> entradas = LeOcorrenciasRetorno(db, QStringLiteral("237"));
    int pagos = 0;
    for (auto _ : state) {
        // The payables are reopened with the clock stopped. Reading the file is timed along with
        // the settlement, because Importar does both.
        state.PauseTiming();
        reabreBaixados(db);
        state.ResumeTiming();
        ImportacaoRetornoPagamento importacao(db);
        const ImportacaoRetorno r = importacao.Importar(conta, arquivo, entradas, QString());
        pagos = 0;
        // Counts the lines whose final status says paid and settled. A payable that was listed but
        // refused leaves the count short, and the benchmark is then reported as an error.
        for (const LinhaRetornoPagamento& l : r.linhas)
            pagos += l.status == QString::fromUtf8(StatusPagoBaixado) ? 1 : 0;
    }
    if (pagos != kBaixados) state.SkipWithError("not every paid payable was settled");
    // Leaves the payables open again for whatever runs next on this database.
    reabreBaixados(db);
}

// Each run against its own goal.
class ColetorRetorno : public bench::ColetorTempos {
public:
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const auto& [nome, segundos] : tempos) {
            // rfind with position 0 can match at the start alone, so this tests for the prefix. A
            // name without it is judged by the reading goal and count.
            const bool baixa = nome.rfind("BM_RetornoBaixa", 0) == 0;
            const double meta = baixa ? kMetaBaixa : kMetaLeitura;
            // Times and goals are held in seconds and printed in milliseconds, so the 3.0 goal
            // appears as 3000 ms. A time exactly equal to the goal is reported as ACIMA.
            std::printf("%s com %d pagamentos entre %d registros: %.1f ms (meta %.0f ms: %s)\n", nome.c_str(),
                        baixa ? kBaixados : kPagamentos, kRegistrosRetorno, segundos * 1000, meta * 1000,
                        segundos < meta ? "ok" : "ACIMA");
        }
    }
};

} // namespace

int main(int argc, char** argv)
{
    ColetorRetorno reporter;
    return bench::executa(argc, argv, reporter, [] {
        // The reading runs are registered before the settlements, which are the ones that change
        // the payables both use.
        for (const auto& [engine, nome] : bench::motoresMedidos())
            benchmark::RegisterBenchmark((std::string("BM_RetornoLeitura/") + nome).c_str(), BM_RetornoLeitura, engine)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(3);
        for (const auto& [engine, nome] : bench::motoresMedidos())
            benchmark::RegisterBenchmark((std::string("BM_RetornoBaixa/") + nome).c_str(), BM_RetornoBaixa, engine)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(3);
        // The floors: the file's payables with their supplier read by one plain statement; the settlement as one
        // insert of their payments and one update of the payables.
        for (const auto& [engine, nome] : bench::motoresMedidos()) {
            // The engine is captured by value, because the loop variable is gone by the time the
            // floor asks for its database.
            const auto banco = [engine]() -> db::Database& { return baseRetorno(engine); };
            bench::registraPisoSql(std::string("BM_RetornoLeitura/") + nome, 3, banco,
                                   {{QStringLiteral("SELECT r.Cpr_ident, r.Tipodoc, r.Numdoc, r.Cliente, c.Nome, r.Valor, r.Valor_pg, r.Status, "
                                                    "r.status_envio_pagfor, r.Dt_Vencim FROM Rirod_ContaPR r LEFT JOIN Rirod_CliFor c "
                                                    "ON c.Codigo = r.Cliente WHERE r.Cpr_ident <= :n"),
                                     {{QStringLiteral("n"), kPagamentos}}}});
            // The date is the one escreveRetorno writes into its payments, 15 April 2027, so the
            // floor stores the same settlement date.
            const db::Params baixados{{QStringLiteral("n"), kBaixados}, {QStringLiteral("d"), QDate(2027, 4, 15).startOfDay()}};
            // Both statements work on the whole key range at once, where the measured settlement
            // runs a transaction for each payable. The distance between them therefore includes
            // the cost of up to 1 000 separate commits.
            bench::registraPisoEscrita(std::string("BM_RetornoBaixa/") + nome, 3, banco,
                                       {{QStringLiteral("INSERT INTO Rirod_ContPrBx (Tipodoc, Numdoc, Cliente, Tipo, TipodocOr, NumDocOr, "
                                                        "Tipolan, Valor, Centro, Dt_baixa, Portador, Ident_Cpr, moeda) SELECT Tipodoc, Numdoc, "
                                                        "Cliente, Tipo, Tipodoc, Numdoc, Tipolan, Valor, Centro, :d, 'BRA', Cpr_ident, Moeda "
                                                        "FROM Rirod_ContaPR WHERE Cpr_ident <= :n"),
                                         baixados},
                                        {QStringLiteral("UPDATE Rirod_ContaPR SET Status = 3, Valor_pg = Valor, Baixado = 1, Dt_baixa = :d, "
                                                        "Historico = 'Baixada' WHERE Cpr_ident <= :n"),
                                         baixados}});
        }
    });
}
