// A series of slips from the slip-issuing screen: 200 receivables listed on
// the receivable screen (among 1 000 000 records) issued as 200 managed
// Bradesco slips, each with its nosso número, its payer and its link in its
// own transaction, then printed into one PDF, as "Gerar boleto" does for the
// print-all flag. Built once per engine (SQLite always, PostgreSQL when the
// test server is given); each run removes the slips of the last one outside
// the clock; the time is printed against the 20 s goal. The floor writes the
// same slips and links and reads the same receivables and payers by plain
// bound SQL (the PDF has no floor: it is drawn, not queried).
#include "bankslips/reports/geraboletopdf.h"
#include "bankslips/rules/telaboletos.h"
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

const int kRegistrosSerie = bench::tamanho(1000000);
const int kListados = std::min(200, kRegistrosSerie);
const int kClientesSerie = std::max(1, std::min(5000, kRegistrosSerie / 200));
constexpr double kMetaSerie = 20.0;

void preencheSerie(db::Database& db, db::Engine engine)
{
    const QString dia = bench::diaDaSerie(engine, "i % 1460");
    db::Transaction t(db);
    db.exec(QStringLiteral("INSERT INTO Rirod_Unidade (Codigo, Descricao, Razao, CNPJ, Endereco, Cidade, UF, Cep) VALUES "
                           "('U1', 'Matriz', 'Firma Modelo Advogados', '11222333000181', 'Rua A', 'Belo Horizonte', 'MG', "
                           "'30100000')"));
    db.exec(QStringLiteral("INSERT INTO Rirod_Banco (Codigo, Descricao, moeda, b_numerobanco, b_agencia, b_agencia_dv, "
                           "b_conta, b_conta_dv, b_carteira, b_especietitulo, b_aceite, ger_boleto, layoutImpressao, "
                           "NossoNumeroGer, b_mensagem, percentual_multa, Juros_Dias, Unidade) VALUES ('BRA', "
                           "'Bradesco Centro', 'R$', '237', '1234', '5', '12345', '6', '09', 'DM - Duplicata', 'N', 1, "
                           "'01 - Padrão', 1, 'Não receber após o vencimento', 2, 0.033, 'U1')"));
    bench::insereSerie(db, 1, kClientesSerie,
                       "INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, TipoCF, Endereco, Numero, Complemento, "
                       "Bairro, CEP, Cidade, UF) SELECT '' || (11222333000000 + i), 'Cliente ' || i, 'Cliente ' || i || "
                       "' Ltda', 'Ativo', 'C', 'Rua ' || i, '' || i, 'sala 1', 'Centro', '30100000', 'Belo Horizonte', "
                       "'MG' FROM n");
    // The listed ones are the first keys: open sales receivables without a slip.
    bench::insereSerie(db, 1, kRegistrosSerie,
                       QStringLiteral("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Valor, Valor_Or, "
                                      "Valor_pg, Moeda, Status, Dt_Vencim, Dt_Progr, codigo_boleto) SELECT 'FAT', 'F' || i, "
                                      "'' || (11222333000000 + 1 + i % %2), CASE WHEN i <= %3 OR i % 2 = 0 THEN 'R' "
                                      "ELSE 'P' END, 100 + i % 900, 100 + i % 900, 0, 'R$', CASE WHEN i <= %3 THEN 0 "
                                      "ELSE i % 5 END, %1, %1, CASE WHEN i <= %3 THEN NULL ELSE i % 7 END FROM n")
                           .arg(dia)
                           .arg(kClientesSerie)
                           .arg(kListados));
    t.commit();
    db.exec(QStringLiteral("ANALYZE"));
}

db::Database& baseSerie(db::Engine engine)
{
    db::Database& db = bench::baseDoSistema(engine, [engine](db::Database& d) { preencheSerie(d, engine); });
    core::session().userCode = QStringLiteral("BENCH");
    return db;
}

// The listed receivables without their slips again.
void desfazSerie(db::Database& db)
{
    db::Transaction t(db);
    db.exec(QStringLiteral("DELETE FROM Rirod_Boleto_Assoc"));
    db.exec(QStringLiteral("DELETE FROM Rirod_Boleto"));
    db.exec(QStringLiteral("UPDATE Rirod_ContaPR SET codigo_boleto = NULL WHERE Cpr_Ident <= :n"),
            {{QStringLiteral("n"), kListados}});
    t.commit();
}

QList<int> listados()
{
    QList<int> r;
    for (int k = 1; k <= kListados; ++k) r << k;
    return r;
}

CamposBoleto camposDaTela()
{
    CamposBoleto c;
    c.conta = QStringLiteral("BRA");
    c.carteira = QStringLiteral("09");
    c.aceite = QStringLiteral("N");
    c.localPagamento = QStringLiteral("Pagável em qualquer banco até a data do vencimento.");
    c.instrucoes = QStringLiteral("Não receber após o vencimento");
    c.unidade = QStringLiteral("U1");
    return c;
}

void BM_SerieDeBoletos(benchmark::State& state, db::Engine engine)
{
    db::Database& db = baseSerie(engine);
    ui::setCloseDelay(0);
    QTemporaryDir pasta;
    OrigemBoleto o;
    o.origem = 1;
    o.todos = true;
    o.cprs = listados();
    AmbienteEmissao amb;
    amb.empresa.nome = QStringLiteral("Firma Modelo Advogados");
    amb.empresa.cpfCnpj = QStringLiteral("11222333000181");
    amb.pastaPrograma = pasta.path();
    amb.usuario = QStringLiteral("BENCH");
    amb.agora = QDateTime(QDate(2026, 3, 16), QTime(10, 0));
    const CamposBoleto campos = camposDaTela();
    int emitidos = 0;
    qint64 bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        desfazSerie(db);
        state.ResumeTiming();
        const ResultadoEmissao r = InserirBoletoGerenciador(db, campos, o, amb);
        if (!r.recusa.isEmpty() || !r.geraPdf) {
            state.SkipWithError(("série recusada: " + r.recusa).toStdString().c_str());
            return;
        }
        Resultado<ConfiguracaoBoleto> c = ConfiguraBoletoBanco(db, r.conta, QString(), false, amb.empresa, amb.pastaPrograma);
        if (!c) {
            state.SkipWithError(c.erro().toStdString().c_str());
            return;
        }
        const Resultado<QString> pdf = GeraBoletoPDF(db, *c, r.boletos, true);
        if (!pdf) {
            state.SkipWithError(pdf.erro().toStdString().c_str());
            return;
        }
        emitidos = int(r.boletos.size());
        bytes = QFileInfo(*pdf).size();
    }
    if (emitidos != kListados) state.SkipWithError("not every listed receivable got its slip");
    state.counters["boletos"] = emitidos;
    state.counters["vinculos"] = db.scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_Boleto_Assoc")).toDouble();
    state.counters["kb"] = double(bytes) / 1024;
    desfazSerie(db);
}

// The floor: the listed receivables and their payers read, and the slips,
// their links and the receivables' slip column written, one statement per
// table, in one transaction.
void BM_PisoSerieDeBoletos(benchmark::State& state, db::Engine engine)
{
    db::Database& db = baseSerie(engine);
    const db::Params p{{QStringLiteral("n"), kListados}, {QStringLiteral("dt"), QDate(2026, 3, 16).startOfDay()}};
    const std::vector<bench::InstrucaoPiso> instrucoes{
        {QStringLiteral("SELECT c.Cpr_Ident, c.Numdoc, c.Cliente, c.Status, c.codigo_boleto, c.Dt_vencim, c.Valor, f.Nome, "
                        "f.Endereco, f.Numero, f.Complemento, f.Bairro, f.CEP, f.Cidade, f.UF FROM Rirod_ContaPR c "
                        "JOIN Rirod_CliFor f ON f.Codigo = c.Cliente WHERE c.Cpr_Ident <= :n"),
         p},
        {QStringLiteral("SELECT * FROM Rirod_Banco WHERE Codigo = 'BRA'"), {}},
        {QStringLiteral("INSERT INTO Rirod_Boleto (codigo_conta_bancaria, nosso_numero, especie_doc, aceite, carteira, "
                        "num_doc, local_pagto, valor_boleto, valor_liquido, data_emissao, data_vencimento, nome_sacado, "
                        "cpfcnpj_sacado, endereco_sacado, numero_sacado, complemento_sacado, bairro_sacado, cidade_sacado, "
                        "cep_sacado, uf_sacado, situacao, tipo_boleto, instrucao, codigo_cliente, unidade) SELECT 'BRA', "
                        "'' || c.Cpr_Ident, 'DM', 'NAO', '09', c.Numdoc, 'Pagável', c.Valor, c.Valor, :dt, c.Dt_vencim, "
                        "f.Nome, f.Codigo, f.Endereco, f.Numero, f.Complemento, f.Bairro, f.Cidade, f.CEP, f.UF, 0, 0, "
                        "'Não receber após o vencimento', c.Cliente, 'U1' FROM Rirod_ContaPR c JOIN Rirod_CliFor f "
                        "ON f.Codigo = c.Cliente WHERE c.Cpr_Ident <= :n"),
         p},
        {QStringLiteral("INSERT INTO Rirod_Boleto_Assoc (codigo_boleto, codigo_cpr) SELECT b.codigo_boleto, (SELECT "
                        "c.Cpr_Ident FROM Rirod_ContaPR c WHERE c.Cpr_Ident <= :n AND c.Numdoc = b.num_doc) FROM "
                        "Rirod_Boleto b"),
         p},
        {QStringLiteral("UPDATE Rirod_ContaPR SET codigo_boleto = (SELECT a.codigo_boleto FROM Rirod_Boleto_Assoc a "
                        "WHERE a.codigo_cpr = Rirod_ContaPR.Cpr_Ident) WHERE Cpr_Ident <= :n"),
         p}};
    for (auto _ : state) {
        state.PauseTiming();
        desfazSerie(db);
        state.ResumeTiming();
        db::Transaction t(db);
        benchmark::DoNotOptimize(bench::executaPiso(db, instrucoes));
        t.commit();
    }
    desfazSerie(db);
}

} // namespace

int main(int argc, char** argv)
{
    bench::ColetorComMeta reporter(kListados, "boletos emitidos", kMetaSerie);
    return bench::executa(argc, argv, reporter, [] {
        for (const auto& [engine, nome] : bench::motoresMedidos())
            benchmark::RegisterBenchmark((std::string("BM_SerieDeBoletos/") + nome).c_str(), BM_SerieDeBoletos, engine)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(3);
        for (const auto& [engine, nome] : bench::motoresMedidos())
            bench::registraPiso(std::string("BM_SerieDeBoletos/") + nome, BM_PisoSerieDeBoletos, 3, engine);
    });
}
