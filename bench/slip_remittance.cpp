// The slip remittance of one Bradesco account: 5 000 of its slips among
// 500 000 slips of the firm's accounts, listed (with the due date of each
// one's latest remittance), turned into titles, written as a CNAB 400 file
// and logged with the account's number and one list row per slip, in one
// transaction. Built once per engine (SQLite always, PostgreSQL when the
// test server is given); each run takes the number back and empties the log
// outside the clock; the time is printed against the 5 s goal.
#include "bankslips/rules/remessaboleto.h"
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

const int kBoletos = bench::tamanho(500000);
// Every hundredth slip is the account's.
const int kDaConta = std::max(1, kBoletos / 100);
constexpr double kMetaRemessa = 5.0;

// Fills one unit, one account and the slips in a single transaction, then gathers the statistics.
void preencheBoletos(db::Database& db, db::Engine engine)
{
    const QString dia = bench::diaDaSerie(engine, "i % 720");
    db::Transaction t(db);
    db.exec(QStringLiteral("INSERT INTO Rirod_Unidade (Codigo, Descricao, Razao, CNPJ, Endereco, Bairro, Cidade, Cep, UF) "
                           "VALUES ('U1', 'Matriz', 'Advocacia Exemplo', '11222333000181', 'Rua Um', 'Centro', "
                           "'Belo Horizonte', '30110000', 'MG')"));
    // The account starts with seq_remessa_boleto at 1. desfazRemessas writes that same value back,
    // so the two have to be changed together.
    db.exec(QStringLiteral("INSERT INTO Rirod_Banco (Codigo, Descricao, moeda, b_numerobanco, b_agencia, b_agencia_dv, "
                           "b_conta, b_conta_dv, b_carteira, b_codigocedente, ger_boleto, layoutRemessa, seq_remessa_boleto, "
                           "Unidade, cod_instrucao1, cod_instrucao2) VALUES ('BRA', 'Bradesco', 'R$', '237', '1234', '5', "
                           "'98765', '0', '09', '4567', 1, 'C400', 1, 'U1', '06', '07')"));
    // Slip 900 is divisible by both 9 and 100: it goes to BRA and, through the "<> 0" condition,
    // stays at situacao 0. Slip 9 goes to C2 with situacao 3. All the slips of BRA are thus open,
    // which the final count in BM_RemessaBoletos relies on.
    bench::insereSerie(
        db, 1, kBoletos,
        QStringLiteral("INSERT INTO Rirod_Boleto (codigo_conta_bancaria, situacao, nosso_numero, valor_liquido, valor_boleto, "
                       "data_vencimento, data_emissao, nome_sacado, cpfcnpj_sacado, especie_doc, aceite, carteira, "
                       "CodigoMora, endereco_sacado, numero_sacado, bairro_sacado, cidade_sacado, uf_sacado, cep_sacado, "
                       "instrucao, local_pagto) SELECT CASE WHEN i % 100 = 0 THEN 'BRA' ELSE 'C' || (i % 7) END, "
                       "CASE WHEN i % 9 = 0 AND i % 100 <> 0 THEN 3 ELSE 0 END, '' || i, 100 + i % 900, 100 + i % 900, %1, %1, "
                       "'Cliente ' || i, '12345678909', 'DM', 'NAO', '09', '1', 'Rua Dois', '10', 'Centro', "
                       "'São Paulo', 'SP', '01310100', 'Não receber após 30 dias', 'Pagável em qualquer banco' FROM n")
            .arg(dia));
    t.commit();
    // Done after the commit, over the complete tables, so the planner can tell how small a share
    // of the slips BRA has.
    db.exec(QStringLiteral("ANALYZE"));
}

// Used by the benchmark and by its floor. The user code lives in the session and not in the
// database, so it is set on each call, even when the base was already built.
db::Database& baseRemessa(db::Engine engine)
{
    db::Database& db = bench::baseDoSistema(engine, [engine](db::Database& d) { preencheBoletos(d, engine); });
    core::session().userCode = QStringLiteral("BENCH");
    return db;
}

// Returns the codes of the account's open slips. The list is both the input of the remittance and
// the number of titles it is expected to hold.
QList<int> boletosDaConta(db::Database& db)
{
    QList<int> ids;
    auto q = db.select(QStringLiteral("SELECT codigo_boleto FROM Rirod_Boleto WHERE codigo_conta_bancaria = 'BRA' "
                                      "AND situacao = 0"));
    while (q.next()) ids << q.value(0).toInt();
    return ids;
}

// The log emptied and the number taken back.
void desfazRemessas(db::Database& db)
{
    // The list rows go before the log rows they refer to through codigo_remessa, so no list row is
    // left pointing at a missing remittance. The three changes are committed together, leaving log
    // and number in step.
    db::Transaction t(db);
    db.exec(QStringLiteral("DELETE FROM Rirod_Boleto_Remessa_Lista"));
    db.exec(QStringLiteral("DELETE FROM Rirod_Boleto_Remessa"));
    db.exec(QStringLiteral("UPDATE Rirod_Banco SET seq_remessa_boleto = 1 WHERE Codigo = 'BRA'"));
    t.commit();
}

void BM_RemessaBoletos(benchmark::State& state, db::Engine engine)
{
    db::Database& db = baseRemessa(engine);
    // Read once before the loop; sending doesn't alter this list, so each run starts from the same
    // slips.
    const QList<int> ids = boletosDaConta(db);
    QTemporaryDir programa;
    QTemporaryDir pasta;
    int titulos = 0;
    for (auto _ : state) {
        // The cleanup comes before the run and not after it, so the first iteration also starts
        // from an empty log and number 1, whatever another benchmark left in the shared base. The
        // clock is stopped meanwhile.
        state.PauseTiming();
        desfazRemessas(db);
        state.ResumeTiming();
        // The first of three timed stages. The listing supplies the lines and the account's
        // configuration, and the next two stages both take that configuration, so a failed listing
        // ends the loop here.
        Resultado<ListagemRemessa> l = ListaBoletosRemessa(db, ids, QStringLiteral("BRA"), programa.path());
        if (!l) {
            state.SkipWithError(l.erro().toStdString().c_str());
            break;
        }
        QList<EscolhaRemessa> escolhas;
        // Each listed line becomes a choice with the operation the listing proposed for it, and
        // the flag is true throughout, so nothing listed is left out.
        for (const LinhaRemessa& r : l->linhas) escolhas << EscolhaRemessa{r.boleto.codigo, r.operacao, true};
        const TitulosRemessa t = MontaTitulosRemessa(db, l->configuracao, escolhas, {}, nullptr);
        // Takes the titles built just above and writes into the temporary folder, which is removed
        // when the function ends.
        const Resultado<RemessaGerada> g = GravaRemessaBoletos(
            db, l->configuracao, t, {QStringLiteral("BRA"), pasta.path(), int(escolhas.size()), Currency(), QStringLiteral("BENCH")});
        if (!g) {
            state.SkipWithError(g.erro().toStdString().c_str());
            break;
        }
        titulos = int(t.titulos.size());
    }
    // A run that dropped slips would look fast, so the time counts only if the last file held as
    // many titles as the account has open slips, 5 000 at full size.
    if (titulos != ids.size()) state.SkipWithError("not every slip of the account was sent");
    state.counters["titulos"] = titulos;
}

// The floor: the account's slips read and their list rows and log row
// written by plain bound SQL, in one transaction.
void BM_PisoRemessaBoletos(benchmark::State& state, db::Engine engine)
{
    db::Database& db = baseRemessa(engine);
    // The statements run in this order: read the slips, raise the account's number, add the log
    // row, add the list rows. The last one copies the slips inside the database with INSERT ...
    // SELECT, so no row travels through the program.
    const std::vector<bench::InstrucaoPiso> instrucoes{
        {QStringLiteral("SELECT b.*, c.b_agencia, c.b_conta FROM Rirod_Boleto b LEFT JOIN Rirod_Banco c ON c.Codigo = "
                        "b.codigo_conta_bancaria WHERE b.codigo_conta_bancaria = 'BRA' AND b.situacao IN (0, 2)"),
         {}},
        {QStringLiteral("UPDATE Rirod_Banco SET seq_remessa_boleto = seq_remessa_boleto + 1 WHERE Codigo = 'BRA'"), {}},
        {QStringLiteral("INSERT INTO Rirod_Boleto_Remessa (usuario, qtd_arquivos, codigo_conta_bancaria) VALUES ('B', 1, 'BRA')"),
         {}},
        {QStringLiteral("INSERT INTO Rirod_Boleto_Remessa_Lista (codigo_remessa, codigo_boleto, vencimento, valor_boleto) "
                        "SELECT 1, codigo_boleto, data_vencimento, valor_liquido FROM Rirod_Boleto WHERE "
                        "codigo_conta_bancaria = 'BRA' AND situacao = 0"),
         {}}};
    for (auto _ : state) {
        state.PauseTiming();
        desfazRemessas(db);
        state.ResumeTiming();
        // The transaction is opened after the clock resumes and committed before the iteration
        // ends, so the cost of the commit is part of the floor.
        db::Transaction t(db);
        benchmark::DoNotOptimize(bench::executaPiso(db, instrucoes));
        t.commit();
    }
    // Clears what the last run wrote, so the shared base is left with an empty log and number 1.
    desfazRemessas(db);
}

} // namespace

int main(int argc, char** argv)
{
    // The reported quantity is the account's share, one slip in a hundred, since that is what one
    // remittance carries.
    bench::ColetorComMeta reporter(kDaConta, "boletos na remessa", kMetaRemessa);
    return bench::executa(argc, argv, reporter, [] {
        for (const auto& [engine, nome] : bench::motoresMedidos())
            benchmark::RegisterBenchmark((std::string("BM_RemessaBoletos/") + nome).c_str(), BM_RemessaBoletos, engine)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(3);
        // This floor is a benchmark function of its own and not a plain list of statements,
        // because its inserts have to be undone between runs with the clock stopped. It gets the
        // same name and three runs as the remittance it is compared with.
        for (const auto& [engine, nome] : bench::motoresMedidos())
            bench::registraPiso(std::string("BM_RemessaBoletos/") + nome, BM_PisoRemessaBoletos, 3, engine);
    });
}
