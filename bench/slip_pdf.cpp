// The slip PDF of one account: 200 slips of Bradesco among 100 000 slips
// of 500 accounts, read, given their units' beneficiaries and barcodes, drawn
// and written into one PDF, as the slip manager's print does. Built once per
// engine (SQLite always, PostgreSQL when the test server is given); the
// time is printed against the 10 s goal.
#include "bankslips/reports/geraboletopdf.h"
#include "benchsistema.h"
#include "platform/ui/tfrm_nfse_mensagem.h"
#include "support/dbtest.h"

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace lavrix;
using namespace lavrix::bankslips;

namespace {

const int kBoletos = bench::tamanho(100000);
// Accounts shrink with the slips so that one account keeps about 200 of them: 100 000 slips give
// 500 accounts, 1 000 give 5. Below 200 slips the division yields 0, and the outer max leaves one
// account holding them all.
const int kContas = std::max(1, std::min(500, kBoletos / 200));
const int kDaConta = std::max(1, kBoletos / kContas);
constexpr double kMetaPdf = 10.0;

// Fills accounts, units and slips in one transaction; the codes the slips refer to are built with
// the same series as the rows they name.
void preencheBoletos(db::Database& db, db::Engine engine)
{
    const QString dia = bench::diaDaSerie(engine, "i % 1460");
    db::Transaction t(db);
    // The series starts at 0 because slips pick their account with i % kContas, whose results run
    // from 0 to kContas - 1. C0, the account printed below, therefore exists at whatever size is
    // chosen.
    bench::insereSerie(db, 0, kContas - 1,
                       "INSERT INTO Rirod_Banco (Codigo, Descricao, moeda, b_numerobanco, b_agencia, b_agencia_dv, b_conta, "
                       "b_conta_dv, b_carteira, b_especietitulo, ger_boleto, layoutImpressao) SELECT 'C' || i, 'Conta ' || i, "
                       "'R$', '237', '1234', '5', '' || (10000 + i), '0', '09', 'DM - Duplicata', 1, '01 - Padrão' FROM n");
    bench::insereSerie(db, 1, 20,
                       "INSERT INTO Rirod_Unidade (Codigo, Descricao, Razao, CNPJ, Endereco, Cidade, UF, Cep) SELECT 'U' || i, "
                       "'Unidade ' || i, 'Unidade ' || i || ' Advogados', '11222333000181', 'Rua ' || i, 'Belo Horizonte', "
                       "'MG', '30100000' FROM n");
    // At full size C0 owns the multiples of 500. Slip 500 has value 600, day offset 500, situacao
    // 0 and unit U1. As 500 is divisible by both 4 and 20, the other slips of C0 share that state
    // and unit; another account count would change the mix that is printed.
    bench::insereSerie(db, 1, kBoletos,
                       QStringLiteral("INSERT INTO Rirod_Boleto (codigo_conta_bancaria, situacao, nosso_numero, valor_liquido, "
                                      "data_vencimento, data_emissao, num_doc, especie_doc, aceite, carteira, nome_sacado, "
                                      "cpfcnpj_sacado, endereco_sacado, cidade_sacado, uf_sacado, cep_sacado, instrucao, "
                                      "local_pagto, unidade) SELECT 'C' || (i % %2), i % 4, '' || i, 100 + i % 900, %1, %1, "
                                      "'' || i, 'DM', 'NAO', '09', 'Cliente ' || i, '11144477735', 'Rua ' || i, "
                                      "'Belo Horizonte', 'MG', '30100000', 'Não receber após o vencimento', "
                                      "'Pagável em qualquer banco', 'U' || (1 + i % 20) FROM n")
                           .arg(dia)
                           .arg(kContas));
    t.commit();
    db.exec(QStringLiteral("ANALYZE"));
}

void BM_BoletosPDF(benchmark::State& state, db::Engine engine)
{
    db::Database& db = bench::baseDoSistema(engine, [engine](db::Database& d) { preencheBoletos(d, engine); });
    // The delay is set through a UI function and is not an argument of GeraBoletoPDF, so it has to
    // be in place before the first timed call.
    ui::setCloseDelay(0);
    // The directory is deleted when this object goes out of scope, so it has to outlive the loop
    // that works with its path.
    QTemporaryDir pasta;
    // The account is configured once, outside the clock. The result holds either a configuration
    // or an error, so it is tested before *c is used in the loop.
    Resultado<ConfiguracaoBoleto> c = ConfiguraBoletoBanco(db, QStringLiteral("C0"), QString(), false, Cedente(), pasta.path());
    if (!c) {
        state.SkipWithError(c.erro().toStdString().c_str());
        return;
    }
    // The slip codes are gathered before timing starts, and each run prints the same list.
    QList<int> ids;
    auto q = db.select(QStringLiteral("SELECT codigo_boleto FROM Rirod_Boleto WHERE codigo_conta_bancaria = 'C0'"));
    while (q.next()) ids << q.value(0).toInt();
    qint64 bytes = 0;
    for (auto _ : state) {
        const Resultado<QString> r = GeraBoletoPDF(db, *c, ids, true);
        if (!r) {
            // SkipWithError only marks the run as failed; it doesn't leave the function, so the
            // return is needed to end the loop.
            state.SkipWithError(r.erro().toStdString().c_str());
            return;
        }
        // The result carries the path of the PDF. The size is overwritten on each run, so the
        // counter below reports the last file.
        bytes = QFileInfo(*r).size();
    }
    state.counters["boletos"] = double(ids.size());
    state.counters["kb"] = double(bytes) / 1024;
}

} // namespace

int main(int argc, char** argv)
{
    // The count given is that of one account, 200 at full size, not the 100 000 in the table,
    // because the goal is for a single PDF.
    bench::ColetorComMeta reporter(kDaConta, "boletos num PDF", kMetaPdf);
    return bench::executa(argc, argv, reporter, [] {
        for (const auto& [engine, nome] : bench::motoresMedidos()) {
            // The floor registered below uses the same name and the same three runs, so the two
            // results can be set side by side.
            benchmark::RegisterBenchmark((std::string("BM_BoletosPDF/") + nome).c_str(), BM_BoletosPDF, engine)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(3);
            // The floor: the account's slips with their unit's beneficiary by one plain statement; drawing and
            // writing the PDF are the print's own.
            bench::registraPisoSql(std::string("BM_BoletosPDF/") + nome, 3,
                                   [engine]() -> db::Database& {
                                       // This must stay the same fill the benchmark passes, since
                                       // either of the two may be the one that builds the base.
                                       // The engine is captured by value, so the function remains
                                       // usable after this loop step.
                                       return bench::baseDoSistema(engine, [engine](db::Database& d) { preencheBoletos(d, engine); });
                                   },
                                   {{QStringLiteral("SELECT b.codigo_boleto, b.nosso_numero, b.valor_liquido, b.data_vencimento, b.data_emissao, "
                                                    "b.num_doc, b.especie_doc, b.aceite, b.carteira, b.nome_sacado, b.cpfcnpj_sacado, "
                                                    "b.endereco_sacado, b.cidade_sacado, b.uf_sacado, b.cep_sacado, b.instrucao, b.local_pagto, "
                                                    "u.Razao, u.CNPJ, u.Endereco, u.Cidade, u.UF, u.Cep FROM Rirod_Boleto b "
                                                    "LEFT JOIN Rirod_Unidade u ON u.Codigo = b.unidade WHERE b.codigo_conta_bancaria = 'C0'"),
                                     {}}});
        }
    });
}
