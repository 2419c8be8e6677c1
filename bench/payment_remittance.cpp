// The payment remittance on a firm's ledger: 1 000 000 records, of which
// 2 000 released payables not yet sent are given to the wizard. Built once
// per engine (SQLite always, PostgreSQL when the test server is given);
// each run puts the 2 000 back to unsent outside the clock, then lists them
// as the selection page does and writes them into a PagFor file, linked to
// the remittance and marked as sent with their history lines, in one
// transaction; the time is printed against the 5 s goal. The CNAB 240 case
// sends the same 2 000 from an Itaú account as a mix of slips of the bank,
// slips of another bank and transfers, validated and sorted into batches.
#include "bankslips/data/pagfordados.h"
#include "bankslips/rules/arquivos/tpagfor_bradesco.h"
#include "bankslips/rules/remessapagamento.h"
#include "bankslips/rules/remessacnab240.h"
#include "bankslips/rules/remessapagfor.h"
#include "core/routines/codigosfebraban.h"
#include "core/session.h"
#include "platform/db/database.h"
#include "benchsistema.h"
#include "support/dbtest.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace lavrix;
using namespace lavrix::bankslips;

namespace {

// kEnviados is capped by the record count, so a run reduced below 2 000 records does not expect
// more payables to be sent than exist.
const int kRegistrosRemessa = bench::tamanho(1000000);
const int kEnviados = std::min(2000, kRegistrosRemessa);
constexpr double kMetaRemessa = 5.0;

// The candidates listed as the wizard lists them, all checked.
QList<int> marcadasCandidatas(db::Database& db, const QList<int>& chaves)
{
    QList<int> marcadas;
    // The listing decides which keys come back. A candidate it leaves out is never sent, and the
    // count check after the timed loop then reports it.
    for (const CPRCandidata& c : LeCPRsCandidatas(db, chaves, QStringLiteral("R$"))) marcadas << c.cprIdent;
    return marcadas;
}

// Fills an empty database with one unit, one paying account and 2 000 suppliers before the records
// that refer to them. Records up to kEnviados are payables with status 2 and sending status 0;
// later ones vary by i, so the candidates sit among many other states.
void preencheRemessa(db::Database& db, db::Engine engine)
{
    // The expression keeps a space after its percent sign. The result is inserted with
    // QString::arg and a second arg follows, which would take a percent sign directly followed by
    // a digit for a place to fill.
    const QString dia = bench::diaDaSerie(engine, "i % 1460");
    db::Transaction t(db);
    db.exec(QStringLiteral("INSERT INTO Rirod_Unidade (Codigo, Descricao, CNPJ, Razao) VALUES ('U1', 'Matriz', "
                           "'12345678000195', 'Advocacia Exemplo')"));
    db.exec(QStringLiteral("INSERT INTO Rirod_Banco (Codigo, Descricao, Moeda, Unidade, b_numerobanco, b_agencia, "
                           "b_agencia_dv, b_conta, b_conta_dv, ger_CNABPagFor, CodigoComunicacao) VALUES ('BRA', "
                           "'Bradesco', 'R$', 'U1', '237', 1234, 5, '98765', 0, 1, '4567')"));
    // Supplier codes run from 11222333000001 to 11222333002000. The records use the same base plus
    // 1 + i % 2000, so every record finds its supplier, which the joins below depend on.
    bench::insereSerie(db, 2000,
                       "INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Endereco, Numero, Cep, b_numerobanco, b_agencia, "
                       "b_agencia_dv, b_conta, b_conta_dv, b_tipoconta) SELECT '' || (11222333000000 + i), "
                       "'Fornecedor ' || i, 'Fornecedor ' || i || ' Ltda', 'Rua ' || i, '' || i, '30100000', '001', "
                       "1 + i % 9000, 1, '' || (10000 + i), 2, '1' FROM n");
    // The candidates are the first keys: released payables never sent.
    bench::insereSerie(db, 1, kRegistrosRemessa,
                       QStringLiteral("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Valor, Moeda, Status, "
                                      "status_envio_pagfor, Dt_Vencim, Dt_Progr, Dt_Digit, NumNf, Historico) SELECT "
                                      "'NF', '' || i, '' || (11222333000000 + 1 + i % 2000), CASE WHEN i > %2 AND i % 3 = 0 THEN 'R' "
                                      "ELSE 'P' END, 100 + i % 900, 'R$', CASE WHEN i <= %2 THEN 2 ELSE i % 5 END, "
                                      "CASE WHEN i <= %2 THEN 0 ELSE i % 3 END, %1, %1, %1, '' || i, 'Criada' FROM n")
                           .arg(dia)
                           .arg(kEnviados));
    t.commit();
    // Outside the transaction, once the rows are in place, so the engine plans the candidate
    // queries with real table sizes.
    db.exec(QStringLiteral("ANALYZE"));
}

db::Database& baseRemessa(db::Engine engine)
{
    db::Database& db = bench::baseDoSistema(engine, [engine](db::Database& d) { preencheRemessa(d, engine); });
    // Set on every call, not just when the database is built, because the session is shared by the
    // whole process and the user must be in place for each benchmark.
    core::session().userCode = QStringLiteral("BENCH");
    return db;
}

// The candidates unsent again, without the remittances of the last run.
void reabreRemessa(db::Database& db, const QString& pasta)
{
    const QString ate = QString::number(kEnviados);
    db::Transaction t(db);
    // The links are deleted before the remittances they refer to, so no link is left pointing at a
    // missing one.
    db.exec(QStringLiteral("DELETE FROM Rirod_PagFor_Remessa_ContaPr"));
    db.exec(QStringLiteral("DELETE FROM Rirod_PagFor_Remessa"));
    // Puts back exactly what the seed wrote. Without it the next run would meet payables already
    // marked as sent, and their history text would grow from run to run.
    db.exec(QStringLiteral("UPDATE Rirod_ContaPR SET status_envio_pagfor = 0, Historico = 'Criada' "
                           "WHERE Cpr_ident <= %1").arg(ate));
    t.commit();
    // The files are removed after the commit. Each run therefore starts with an empty folder, as
    // the first one did.
    for (const QString& f : QDir(pasta).entryList(QDir::Files)) QFile::remove(QDir(pasta).filePath(f));
}

// Lists the keys 1 to kEnviados. This is right as long as the database numbers records in
// insertion order, since the seed gives the candidate state to the first rows.
QList<int> candidatasRemessa()
{
    QList<int> chaves;
    for (int k = 1; k <= kEnviados; ++k) chaves << k;
    return chaves;
}

void BM_RemessaPagFor(benchmark::State& state, db::Engine engine)
{
    db::Database& db = baseRemessa(engine);
    QTemporaryDir pasta;
    const QList<int> chaves = candidatasRemessa();
    // The occurrences, the account and the layout are prepared once before the loop, so the time
    // covers listing, writing and marking but not this setup.
    TPagFor_Bradesco arquivo(TPagFor_Bradesco::CarregaOcorrencias(db));
    // Takes the first account in reais. The seed creates a single one, but preparaCnab240 later
    // adds a second to the same database, so this benchmark is meant to run before that one.
    // value(0) gives a default account if the list is empty.
    const ContaPagamento conta = LeContasPagamento(db, QStringLiteral("R$")).value(0);
    OpcoesPagFor opcoes;
    opcoes.modalidade = {1, QStringLiteral("CRÉDITO EM CONTA-CORRENTE OU POUPANÇA")};
    opcoes.tipoDocumento = QStringLiteral("01");
    const RemessaPagFor leiaute(arquivo, conta, opcoes, {QStringLiteral("12345678000195"), QStringLiteral("Advocacia")});
    int enviadas = 0;
    for (auto _ : state) {
        // The database and the folder are put back with the clock stopped, so the time starts
        // again at the listing of the candidates.
        state.PauseTiming();
        reabreRemessa(db, pasta.path());
        state.ResumeTiming();
        const QList<int> marcadas = marcadasCandidatas(db, chaves);
        // The callback answers yes to every question, so the generation never waits for a user.
        const ResultadoRemessa r = GeraRemessaPagamento(
            db, leiaute, {marcadas, pasta.path(), QStringLiteral("BENCH")}, [](const QString&) { return true; });
        // Any outcome other than Gerada counts as zero sent, so a refused or failed remittance
        // cannot pass for a fast one.
        enviadas = r.situacao == SituacaoRemessa::Gerada ? r.enviadas : 0;
    }
    // Each iteration overwrites the count, so this judges the last run. A partial remittance is an
    // error here, because its time would not be for 2 000 payables.
    if (enviadas != kEnviados) state.SkipWithError("not every candidate was sent");
    // Leaves the payables unsent for the next benchmark on this database.
    reabreRemessa(db, pasta.path());
}

// The floor: the same rows read, linked and marked by plain bound SQL, one
// statement each, in one transaction (no file).
void BM_PisoRemessaPagFor(benchmark::State& state, db::Engine engine)
{
    db::Database& db = baseRemessa(engine);
    QTemporaryDir pasta;
    const db::Params p{{QStringLiteral("n"), kEnviados}};
    // The order matters: the remittance is inserted before the links, which take its key as the
    // highest codigo. The reset empties the remittance table before each run, so that key is the
    // new one. The added 'x' stands for a history line.
    const std::vector<bench::InstrucaoPiso> instrucoes{
        {QStringLiteral("SELECT C.Cpr_ident, C.Numdoc, C.Dt_Vencim, F.Razao, C.Valor, C.codigo_barras FROM Rirod_ContaPR C "
                        "JOIN Rirod_CliFor F ON F.Codigo = C.Cliente WHERE C.Cpr_ident <= :n"), p},
        {QStringLiteral("SELECT F.*, C.* FROM Rirod_ContaPR C JOIN Rirod_CliFor F ON F.Codigo = C.Cliente "
                        "WHERE C.Cpr_ident <= :n"), p},
        {QStringLiteral("INSERT INTO Rirod_PagFor_Remessa (num_remessa_dia, numero_banco, user_create) VALUES (1, '237', "
                        "'BENCH')"), {}},
        {QStringLiteral("INSERT INTO Rirod_PagFor_Remessa_ContaPr (ident_remessa, ident_cpr) SELECT "
                        "(SELECT MAX(codigo) FROM Rirod_PagFor_Remessa), Cpr_ident FROM Rirod_ContaPR "
                        "WHERE Cpr_ident <= :n"), p},
        {QStringLiteral("UPDATE Rirod_ContaPR SET status_envio_pagfor = 1, Historico = Historico || 'x' "
                        "WHERE Cpr_ident <= :n"), p}};
    for (auto _ : state) {
        state.PauseTiming();
        reabreRemessa(db, pasta.path());
        state.ResumeTiming();
        // Opened after the clock resumes and committed before the next pause, so the cost of the
        // commit is part of the floor, as it is part of the measured remittance.
        db::Transaction t(db);
        benchmark::DoNotOptimize(bench::executaPiso(db, instrucoes));
        t.commit();
    }
    reabreRemessa(db, pasta.path());
}

// Outside the clock: an Itaú account, a valid supplier for the candidates,
// due dates ahead and, by thirds, a slip line of bank 341, one of 237 or a
// TED document type.
ContaPagamento preparaCnab240(db::Database& db)
{
    // The account, the candidates and their slip lines are changed in one transaction, so a
    // failure partway does not leave a half-prepared mix.
    db::Transaction t(db);
    // The rows are inserted once per database. The benchmark function can be entered again on the
    // same database, and a second insert would then duplicate the account, the document type and
    // the supplier.
    if (db.scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_Banco WHERE Codigo = 'ITA'")).toInt() == 0) {
        db.exec(QStringLiteral("UPDATE Rirod_Unidade SET Endereco = 'Av Central', Cidade = 'Belo Horizonte', UF = 'MG', "
                               "Cep = '30110010', num_endereco = '500' WHERE Codigo = 'U1'"));
        db.exec(QStringLiteral("INSERT INTO Rirod_Banco (Codigo, Descricao, Moeda, Unidade, b_numerobanco, b_agencia, "
                               "b_conta, b_conta_dv, ger_CNABPagFor, cnpj_empresa, seq_remessa_pagfor) VALUES ('ITA', "
                               "'Itau', 'R$', 'U1', '341', 1234, '56789', 3, 1, '12345678000195', 20)"));
        db.exec(QStringLiteral("INSERT INTO Rirod_Tipodoc (Codigo, Descricao, Transferencia, FormaLancamento) VALUES "
                               "('TEDB', 'TED', 1, 'TED_OUTRA')"));
        db.exec(QStringLiteral("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Endereco, Numero, Cep, b_numerobanco, "
                               "b_agencia, b_agencia_dv, b_conta, b_conta_dv) VALUES ('11444777000161', 'Papelaria', "
                               "'Papelaria Central Ltda', 'Rua A', '10', '30100-000', '001', 321, 4, '5555', 1)"));
    }
    // Counted from the current day and not fixed, so the due dates lie ahead whenever the
    // benchmark runs. The slip lines carry a factor worked out from this same date.
    const QDate venc = QDate::currentDate().addDays(30);
    // Keys divisible by three become transfers and the rest stay ordinary invoices. Of 2 000
    // candidates that makes 666 transfers and 667 slips for each of the two banks.
    db.exec(QStringLiteral("UPDATE Rirod_ContaPR SET Cliente = '11444777000161', Dt_Vencim = :d, Dt_Progr = :d, "
                           "Tipodoc = CASE WHEN Cpr_ident % 3 = 0 THEN 'TEDB' ELSE 'NF' END WHERE Cpr_ident <= :n"),
            {{QStringLiteral("d"), venc.startOfDay()}, {QStringLiteral("n"), kEnviados}});
    const QString fator = QStringLiteral("%1").arg(core::FatorVencimento(venc), 4, 10, QLatin1Char('0'));
    for (int k = 1; k <= kEnviados; ++k) {
        if (k % 3 == 0) continue;
        // The value is read back from the record, so the amount inside the slip line equals the
        // payable's own.
        const Currency valor = Currency::fromVariant(
            db.scalar(QStringLiteral("SELECT Valor FROM Rirod_ContaPR WHERE Cpr_ident = :k"), {{QStringLiteral("k"), k}}));
        // Builds the 43 digits of a slip barcode without its check digit: 4 for bank and currency,
        // 4 for the due date factor, 10 for the value in cents and 25 for the free field, here the
        // key k. Record 1 is worth 101.00, so its value part is 0000010100 and its bank part 3419.
        const QString semDv = QString::fromLatin1(k % 3 == 1 ? "3419" : "2379") + fator +
                              QStringLiteral("%1").arg(valor.raw() / 100, 10, 10, QLatin1Char('0')) +
                              QStringLiteral("%1").arg(k, 25, 10, QLatin1Char('0'));
        // The general check digit is computed over the 43 digits and goes in as the fifth, giving
        // 44. The result is then turned into the line a user would type, which is the form stored
        // in codigo_barras.
        const QString linha = core::ConverteCodigoBarrasLinhaDigitavel(
            semDv.left(4) + QString::number(core::DigitoGeralCodigoBarras(semDv)) + semDv.mid(4));
        db.exec(QStringLiteral("UPDATE Rirod_ContaPR SET codigo_barras = :l WHERE Cpr_ident = :k"),
                {{QStringLiteral("l"), linha}, {QStringLiteral("k"), k}});
    }
    t.commit();
    ContaPagamento conta;
    // Two accounts in reais exist by now, so this one is picked by its code and not by its
    // position. If it is missing, a default account is returned.
    for (const ContaPagamento& c : LeContasPagamento(db, QStringLiteral("R$")))
        if (c.codigo == QLatin1String("ITA")) conta = c;
    return conta;
}

void BM_RemessaCnab240(benchmark::State& state, db::Engine engine)
{
    db::Database& db = baseRemessa(engine);
    QTemporaryDir pasta;
    const QList<int> chaves = candidatasRemessa();
    // Done once before the loop. reabreRemessa resets the sending state and the history but leaves
    // the suppliers, due dates and slip lines made here, so they hold for every iteration.
    const ContaPagamento conta = preparaCnab240(db);
    OpcoesRemessaCnab opcoes;
    opcoes.homologacao = true;
    // Both kinds of question are answered yes, so no prompt stops the run.
    const PerguntasRemessaCnab perguntas{[](const QString&) { return true; }, [](const QString&) { return true; }};
    int enviadas = 0;
    for (auto _ : state) {
        state.PauseTiming();
        reabreRemessa(db, pasta.path());
        state.ResumeTiming();
        const QList<int> marcadas = marcadasCandidatas(db, chaves);
        const ResultadoRemessaCnab r =
            GeraRemessaCNAB(db, conta, {marcadas, pasta.path(), QStringLiteral("BENCH")}, opcoes, perguntas);
        enviadas = r.situacao == SituacaoRemessa::Gerada ? r.enviadas : 0;
        // Reports the remittance's own message when nothing was sent, which tells why a validation
        // refused it. The check after the loop covers a run that sent some but not all.
        if (enviadas == 0) state.SkipWithError(r.mensagem.toStdString().c_str());
    }
    if (enviadas != kEnviados) state.SkipWithError("not every candidate was sent");
    reabreRemessa(db, pasta.path());
}

} // namespace

int main(int argc, char** argv)
{
    // The reporter is given the number of payables sent, not the size of the ledger, because the
    // goal is set for those.
    bench::ColetorComMeta reporter(kEnviados, "contas enviadas", kMetaRemessa);
    return bench::executa(argc, argv, reporter, [] {
        for (const auto& [engine, nome] : bench::motoresMedidos())
            benchmark::RegisterBenchmark((std::string("BM_RemessaPagFor/") + nome).c_str(), BM_RemessaPagFor, engine)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(3);
        // Registered under the names of the PagFor runs, with the same three iterations, so each
        // floor can be set against its measurement.
        for (const auto& [engine, nome] : bench::motoresMedidos())
            bench::registraPiso(std::string("BM_RemessaPagFor/") + nome, BM_PisoRemessaPagFor, 3, engine);
        // Registered last, because its preparation changes the supplier, dates and document type
        // of the shared candidates and adds a second account.
        for (const auto& [engine, nome] : bench::motoresMedidos())
            benchmark::RegisterBenchmark((std::string("BM_RemessaCnab240/") + nome).c_str(), BM_RemessaCnab240, engine)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(3);
    });
}
