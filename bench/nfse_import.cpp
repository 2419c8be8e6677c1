// The import of NFS-e issued outside the program on a firm's register:
// 200 000 invoices and 100 000 clients, built once per engine (SQLite
// always, PostgreSQL when the test server is given). Each iteration imports
// 1 000 new documents of registered clients (the unit, client, existing-NFS-e
// and CNAE lookups read once, the numbered insert, the item and the stored
// XML, the run one transaction); the seconds are printed against the 1 s limit
// and against two floors: the reads with the notes' insert rolled back, and
// every row the run writes committed as the run commits.
#include "core/session.h"
#include "expenses/rules/importacaonfse.h"
#include "invoices/nfse/listanfse.h"
#include "platform/db/database.h"
#include "benchsupport.h"
#include "support/dbtest.h"

#include <QApplication>
#include <benchmark/benchmark.h>

using namespace lavrix;

namespace {

const int kNotasBase = bench::tamanho(200000);
const int kClientesBase = bench::tamanho(100000);
const int kDocumentos = bench::tamanho(1000);
constexpr double kLimiteSegundos = 1.0;

void preencheRegistro(db::Database& db)
{
    db::Transaction t(db);
    db.exec("INSERT INTO Rirod_Municipio_ibge (codigo, nome, nfse_integrada) VALUES ('3106200', 'Belo Horizonte', 1)");
    db.exec("INSERT INTO Rirod_Unidade (Codigo, CNPJ, inscricaom, codigo_municipio, nfse_tipo_servico) "
            "VALUES ('U1', '12345678000190', '0123', '3106200', '1714')");
    db.exec("INSERT INTO rirod_cnae (Codigo_CNAE, Descricao) VALUES ('6911701', 'Advocacia')");
    bench::insereSerie(db, 1, kClientesBase,
                       QStringLiteral("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, TipoCF) "
                                      "SELECT '' || (10000000000 + i), 'Cliente ' || i, 'Cliente ' || i || ' Ltda', 'Ativo', "
                                      "'C' FROM n"));
    bench::insereSerie(db, 1, kNotasBase,
                       QStringLiteral("INSERT INTO Rirod_NotaF (Numero, Cliente, Unidade, Numero_NFSE, rps_NumRPS, Valor, Status) "
                                      "SELECT '' || i, '' || (10000000000 + (i % %1) + 1), 'U1', '' || i, '' || i, 100, 1 "
                                      "FROM n")
                           .arg(kClientesBase));
    db.exec(QStringLiteral("UPDATE Rirod_Default_ SET UltimaNotaFiscal = '%1'").arg(kNotasBase));
    t.commit();
    db.exec("ANALYZE");
}

db::Database& baseRegistro(db::Engine engine)
{
    return bench::basePorMotor(engine, [](db::Database& db) { preencheRegistro(db); });
}

// A city hall's file of documents whose NFS-e numbers start after the
// register's (and after the earlier iterations').
QList<invoices::DocumentoNFSe> documentosNovos(int primeiro)
{
    QByteArray x = "<ListaNfse>";
    for (int i = 0; i < kDocumentos; ++i) {
        const QByteArray n = QByteArray::number(primeiro + i);
        const QByteArray tomador = QByteArray::number(10000000000LL + 1 + (i * 97) % kClientesBase);
        x += "<CompNfse><Nfse><InfNfse><Numero>" + n + "</Numero><CodigoVerificacao>V" + n +
             "</CodigoVerificacao><DataEmissao>2026-03-10T09:15:00</DataEmissao><IdentificacaoRps><Numero>" + n +
             "</Numero></IdentificacaoRps><Servico><Valores><ValorServicos>500.00</ValorServicos><ValorIss>25.00</ValorIss>"
             "<Aliquota>0.05</Aliquota></Valores><ItemListaServico>17.14</ItemListaServico><CodigoCnae>6911701</CodigoCnae>"
             "<Discriminacao>Honorarios</Discriminacao></Servico><PrestadorServico><IdentificacaoPrestador><Cnpj>"
             "12345678000190</Cnpj><InscricaoMunicipal>0123</InscricaoMunicipal></IdentificacaoPrestador></PrestadorServico>"
             "<TomadorServico><IdentificacaoTomador><CpfCnpj><Cpf>" +
             tomador + "</Cpf></CpfCnpj></IdentificacaoTomador><RazaoSocial>Cliente</RazaoSocial></TomadorServico>"
                       "</InfNfse></Nfse></CompNfse>";
    }
    return invoices::LeListaNFSe(x + "</ListaNfse>", QStringLiteral("prefeitura.xml"));
}

void BM_Importa1000(benchmark::State& state, db::Engine engine)
{
    db::Database& banco = baseRegistro(engine);
    core::setDatabase(banco);
    static int proximo = 10000000;
    for (auto _ : state) {
        state.PauseTiming();
        const QList<invoices::DocumentoNFSe> docs = documentosNovos(proximo);
        proximo += kDocumentos;
        state.ResumeTiming();
        const expenses::ResultadoImportacaoNFSe r = expenses::ImportarNFSe(banco, docs, {});
        if (r.importadas != kDocumentos) state.SkipWithError("documentos não importados");
    }
    core::setDatabase(db::Database());
}

// The floor: the rows the import reads (the takers among the clients, the
// register's notes of the same NFS-e numbers, the unit and the CNAE) and
// the notes it writes, by plain bound SQL, one statement per table; the
// writes rolled back.
void BM_PisoImporta1000(benchmark::State& state, db::Engine engine)
{
    db::Database& banco = baseRegistro(engine);
    db::Params p;
    QStringList tomadores, numeros;
    for (int i = 0; i < kDocumentos; ++i) {
        p.insert(QStringLiteral("t%1").arg(i), QString::number(10000000000LL + 1 + (i * 97) % kClientesBase));
        p.insert(QStringLiteral("n%1").arg(i), QString::number(90000000 + i));
        tomadores << QStringLiteral(":t%1").arg(i);
        numeros << QStringLiteral(":n%1").arg(i);
    }
    const QString emTomadores = tomadores.join(QLatin1Char(','));
    const QString emNumeros = numeros.join(QLatin1Char(','));
    const std::vector<bench::InstrucaoPiso> instrucoes{
        {QStringLiteral("SELECT Codigo, CNPJ, inscricaom, codigo_municipio, nfse_tipo_servico FROM Rirod_Unidade WHERE CNPJ = '12345678000190'"), {}},
        {QStringLiteral("SELECT * FROM rirod_cnae WHERE Codigo_CNAE = '6911701'"), {}},
        {QStringLiteral("SELECT Codigo, Nome, Razao, Status, TipoCF FROM Rirod_CliFor WHERE Codigo IN (%1)").arg(emTomadores), p},
        {QStringLiteral("SELECT Numero, Cliente, Unidade, Numero_NFSE, rps_NumRPS, Valor, Status FROM Rirod_NotaF WHERE Numero_NFSE IN (%1)").arg(emNumeros), p},
        {QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                        "INSERT INTO Rirod_NotaF (Numero, Cliente, Unidade, Numero_NFSE, rps_NumRPS, Valor, Status) "
                        "SELECT '' || (90000000 + i), '' || (10000000001 + (i * 97) % %2), 'U1', '' || (90000000 + i), "
                        "'' || (90000000 + i), 500, 1 FROM n").arg(kDocumentos - 1).arg(kClientesBase), {}}};
    for (auto _ : state) {
        db::Transaction t(banco);
        benchmark::DoNotOptimize(bench::executaPiso(banco, instrucoes));
        t.rollback();
    }
}

// The floor with the durable writes: the same reads, then every row the
// import writes for its documents (the notes, their stored documents with a
// document's text, their items), one plain statement per table, committed as
// the run commits (each iteration new numbers). The floor above rolls its
// notes back, so neither the commit's log and checkpoint writes nor the
// documents and items are in it.
void BM_PisoGravacaoImporta1000(benchmark::State& state, db::Engine engine)
{
    db::Database& banco = baseRegistro(engine);
    const QList<invoices::DocumentoNFSe> modelo = documentosNovos(1);
    static int primeiro = 90000000;
    for (auto _ : state) {
        state.PauseTiming();
        primeiro += kDocumentos;
        db::Params p;
        QStringList tomadores, numeros;
        for (int i = 0; i < kDocumentos; ++i) {
            p.insert(QStringLiteral("t%1").arg(i), QString::number(10000000000LL + 1 + (i * 97) % kClientesBase));
            p.insert(QStringLiteral("n%1").arg(i), QString::number(primeiro + i));
            tomadores << QStringLiteral(":t%1").arg(i);
            numeros << QStringLiteral(":n%1").arg(i);
        }
        const QString serie = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ")
                                  .arg(kDocumentos - 1);
        const QString numero = QStringLiteral("'' || (%1 + i)").arg(primeiro);
        const std::vector<bench::InstrucaoPiso> instrucoes{
            {QStringLiteral("SELECT Codigo, CNPJ, inscricaom, codigo_municipio, nfse_tipo_servico FROM Rirod_Unidade WHERE CNPJ = '12345678000190'"), {}},
            {QStringLiteral("SELECT * FROM rirod_cnae WHERE Codigo_CNAE = '6911701'"), {}},
            {QStringLiteral("SELECT Codigo, Nome, Razao, Status, TipoCF FROM Rirod_CliFor WHERE Codigo IN (%1)").arg(tomadores.join(QLatin1Char(','))), p},
            {QStringLiteral("SELECT Numero, Cliente, Unidade, Numero_NFSE, rps_NumRPS, Valor, Status FROM Rirod_NotaF WHERE Numero_NFSE IN (%1)").arg(numeros.join(QLatin1Char(','))), p},
            {serie + QStringLiteral("INSERT INTO Rirod_NotaF (Numero, Data, Vencimento, Nome, Cliente, Valor, Valor_ISS, Status, rps_status, "
                                    "Numero_NFSE, rps_NumRPS, rps_CodVerificacao, rps_DataEmissao, rps_CNAE, Unidade, OBS, "
                                    "protocolo_numero, Cidade_NFSe) "
                                    "SELECT %1, :d, :d, 'Cliente', '' || (10000000001 + (i * 97) % %2), "
                                    "500, 25, 1, 1, %1, %1, 'V' || %1, '2026-03-10T09:15:00', '6911701', 'U1', 'Honorarios', "
                                    "'IMPORTADO', 99 FROM n").arg(numero).arg(kClientesBase),
             {{QStringLiteral("d"), QDateTime(QDate(2026, 3, 10), QTime(0, 0))}}},
            {serie + QStringLiteral("INSERT INTO Rirod_NFSe_XML (codigo_nfse, numero_nfse, usuario, XML) "
                                    "SELECT %1, %1, 'BENCH', :x FROM n").arg(numero),
             {{QStringLiteral("x"), QString::fromUtf8(modelo.first().xml)}}},
            {serie + QStringLiteral("INSERT INTO Rirod_NotaFDet (Numero, Valor_Unit, Valor, A_ISS, Unidade, rps_lista_servico, Quantidade) "
                                    "SELECT %1, 500, 500, 0.05, 'U1', '17.14', 1 FROM n").arg(numero), {}}};
        state.ResumeTiming();
        db::Transaction t(banco);
        benchmark::DoNotOptimize(bench::executaPiso(banco, instrucoes));
        t.commit();
    }
}

} // namespace

int main(int argc, char** argv)
{
    bench::ColetorComSegundoPiso reporter(kLimiteSegundos, "/com_gravacao", "piso com gravação");
    return bench::executa(argc, argv, reporter, [] {
        core::session().userCode = QStringLiteral("BENCH");
        bench::registraPorMotor({{"BM_Importa1000NFSe/", BM_Importa1000}});
        for (const auto& [engine, nome] : bench::motoresMedidos()) {
            const std::string run = std::string("BM_Importa1000NFSe/") + nome;
            bench::registraPiso(run, BM_PisoImporta1000, 10, engine);
            benchmark::RegisterBenchmark((bench::nomePiso(run) + "/com_gravacao").c_str(), BM_PisoGravacaoImporta1000, engine)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(10);
        }
    });
}
