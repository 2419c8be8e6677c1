// The import of NFS-e issued outside the program on both engines: the
// document list read safely, new invoices with their item and stored
// document, the completed return of a sent invoice, refusals, substitution,
// created clients and municipalities, the stops and the summary.
#include "expenses/data/municipiosibge.h"
#include "expenses/rules/importacaonfse.h"
#include "importacaonfsefixture.h"
#include "invoices/nfse/listanfse.h"
#include "invoices/nfse/nfseengine.h"

#include <QSqlRecord>
#include <string>
#include <vector>

using namespace lavrix;
using namespace lavrix::expenses;

namespace lavrix::test {
namespace {

// Drives the NFS-e import from XML files to database rows. The inherited fixture supplies sample
// documents, files, seeded tables and scripted prompt answers; importa() loads the files and runs
// the import, and the tests compare its result lines and the stored rows. Single-document tests
// fix the column values, the refusals and the stops. Two larger ones run the same documents twice,
// restoring the tables and the invoice counter in between, and demand identical rows and messages.
// The counter matters throughout: it starts at 41, so the first imported invoice is number 42.
class ImportacaoNFSe : public ImportacaoNFSeTest {
protected:
    ResultadoImportacaoNFSe importa(const QStringList& arquivos)
    {
        // The context is left at its defaults, so these tests run with batched writing. The test
        // that compares both ways of writing has to switch it off explicitly.
        return ImportarNFSe(db(), CarregaDocumentosNFSe(arquivos), ContextoImportacaoNFSe{});
    }
    // Flattens each result line to 'file|number|message', so one list comparison checks content,
    // count and order together.
    QStringList mensagens(const ResultadoImportacaoNFSe& r)
    {
        QStringList l;
        for (const LinhaImportacaoNFSe& x : r.linhas) l << x.arquivo + "|" + x.numero + "|" + x.mensagem;
        return l;
    }
    // Counts the whole table, including invoices a test inserted itself, so an expected 1 can mean
    // that a seeded invoice was completed and none was added.
    int notas() { return scalar("SELECT COUNT(*) FROM Rirod_NotaF").toInt(); }
};

TEST_P(ImportacaoNFSe, ALeituraTrazCadaDocumentoSemBuscarEntidadesExternas)
{
    NFSeTeste a;
    NFSeTeste b;
    b.numero = "202";
    b.cnpjPrestador = "11222333000181";
    b.issRetido = "1";
    b.substituida = "150";
    b.cancelada = true;
    // An external entity is neither fetched nor expanded.
    const QString doctype = QStringLiteral("<?xml version=\"1.0\"?><!DOCTYPE ConsultarNfseResposta [<!ENTITY ext SYSTEM "
                                           "\"file:///etc/passwd\">]>");
    // The DOCTYPE must not stop the reading: both documents are still expected from this file.
    const QList<invoices::DocumentoNFSe> l = invoices::CarregaListaNFSe(arquivo("dois.xml", {a, b}, doctype));
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0].numero, "101");
    EXPECT_EQ(l[0].prestadorCnpj, "12345678000190");
    EXPECT_EQ(l[0].tomadorCpfCnpj, "98765432000155");
    EXPECT_EQ(l[0].tomadorRazaoSocial, "Cliente Um Ltda");
    EXPECT_EQ(l[0].tomadorBairro, "Centro");
    EXPECT_EQ(l[0].discriminacao, QString::fromUtf8("Honorários de março"));
    EXPECT_EQ(l[0].valorServicos, Currency::fromDouble(1000));
    // The reader keeps the rate as written, 0.05. Turning it into a percentage is left to the
    // import.
    EXPECT_DOUBLE_EQ(l[0].aliquota, 0.05);
    EXPECT_FALSE(l[0].issRetido);
    // A document counts as cancelled when this text isn't empty. There is no separate flag to
    // check, as the second document shows below.
    EXPECT_TRUE(l[0].motivoCancelamento.isEmpty());
    EXPECT_EQ(l[0].dataEmissao, QDateTime(QDate(2026, 3, 10), QTime(9, 15)));
    EXPECT_EQ(l[1].prestadorCnpj, "11222333000181");
    EXPECT_TRUE(l[1].issRetido);
    EXPECT_EQ(l[1].nfseSubstituida, "150");
    EXPECT_FALSE(l[1].motivoCancelamento.isEmpty());
    // Each document carries its own CompNfse fragment, not the whole file. The import stores a
    // document's XML per invoice, so a file with two invoices must be split.
    EXPECT_TRUE(l[1].xml.startsWith("<CompNfse"));
    // Malformed XML raises ErroNFSe. It must not come back as an empty or partial list, which
    // would look like a file without invoices.
    EXPECT_THROW(invoices::LeListaNFSe("<a><b>", "x.xml"), invoices::ErroNFSe);
}

TEST_P(ImportacaoNFSe, UmaNotaNovaGravaLinhaItemEXmlEASegundaImportacaoNadaInsere)
{
    NFSeTeste d;
    // The two discounts take different routes. The unconditional 20.00 goes to the Desconto
    // column, while the conditional one is just written into OBS, formatted as 'R$ 1.234,50'.
    d.descontoIncond = "20.00";
    d.descontoCond = "1234.5";
    const QString a = arquivo("n101.xml", {d});
    const ResultadoImportacaoNFSe r = importa({a});
    EXPECT_EQ(mensagens(r), QStringList{"n101.xml|101|Importado com sucesso"});
    EXPECT_FALSE(r.advertencia);
    db::Query q = db().select("SELECT * FROM Rirod_NotaF WHERE Numero_NFSE = '101'");
    ASSERT_TRUE(q.next());
    // The invoice's own number comes from the counter, 41 + 1 = 42. The number given by the city,
    // 101, is kept apart in Numero_NFSE.
    EXPECT_EQ(q.text("Numero").trimmed(), "42");
    EXPECT_EQ(q.text("Cliente").trimmed(), "98765432000155");
    EXPECT_EQ(q.text("Unidade").trimmed(), "U1");
    EXPECT_EQ(q.value("Data").toDate(), QDate(2026, 3, 10));
    EXPECT_EQ(q.money("Desconto"), Currency::fromDouble(20));
    EXPECT_EQ(q.text("OBS"), QString::fromUtf8("Honorários de março\r  DESCONTO CONDICIONADO: R$ 1.234,50"));
    // 1000 at 5% gives 50.
    EXPECT_EQ(q.money("Valor_ISS"), Currency::fromDouble(50));
    EXPECT_EQ(q.money("Retencoes"), Currency::fromDouble(62.5));
    // The document says 0.05 and the invoice stores 5, the same rate as a percentage.
    EXPECT_DOUBLE_EQ(q.toDouble("nfse_aliquota_iss"), 5);
    EXPECT_EQ(q.text("protocolo_numero"), "IMPORTADO");
    EXPECT_EQ(q.toInt("Cidade_NFSe"), 99);
    EXPECT_EQ(q.toInt("Status"), 1);
    EXPECT_EQ(q.toInt("rps_regime_tributacao"), 6);
    EXPECT_EQ(q.toInt("rps_optante_simples"), 2);
    EXPECT_EQ(q.text("rps_DataEmissao"), "2026-03-10T09:15:00");
    EXPECT_EQ(q.text("rps_CNAE"), "6911-7/01");
    // The invoice keeps the service code without the dot, while its item and the service list use
    // '17.14'.
    EXPECT_EQ(q.text("rps_lista_servico"), "1714");
    EXPECT_EQ(q.text("Cidade"), QString::fromUtf8("São Paulo"));
    EXPECT_EQ(q.text("codigo_municipio_IBGE"), "3106200");
    EXPECT_EQ(texto("SELECT UltimaNotaFiscal FROM Rirod_Default_"), "42");
    EXPECT_EQ(texto("SELECT Descricao FROM Rirod_NotaFDet WHERE Numero = '42'"), "-");
    EXPECT_EQ(texto("SELECT rps_lista_servico FROM Rirod_NotaFDet WHERE Numero = '42'"), "17.14");
    EXPECT_TRUE(texto("SELECT XML FROM Rirod_NFSe_XML WHERE codigo_nfse = '42'").contains("CV101"));
    // The service list starts empty, so this row was created by the import, with a fixed text as
    // its description.
    EXPECT_EQ(texto("SELECT descricao_servico FROM rirod_lista_servico WHERE codigo_servico = '17.14'"),
              QString::fromUtf8("Código Serviços NFSe"));

    // Running the same file again must be harmless. The document is recognized, reported with the
    // RPS number of the existing invoice and flagged as a warning, and nothing is inserted.
    const ResultadoImportacaoNFSe segunda = importa({a});
    EXPECT_EQ(mensagens(segunda), QStringList{QString::fromUtf8("n101.xml|101|NFSe já cadastrada ( RPS:55)")});
    EXPECT_TRUE(segunda.advertencia);
    EXPECT_EQ(notas(), 1);
}

// The stored document failing on the second of two documents stops the run
// there: the first stays whole, the second leaves no invoice, item or
// document, and the counter keeps only the first's number.
TEST_P(ImportacaoNFSe, FalhaAoGuardarOXmlDesfazOSegundoDocumentoInteiro)
{
    // Both documents would be accepted on their own. They differ in NFS-e and RPS number, so the
    // failure can come only from the index created below.
    NFSeTeste a;
    NFSeTeste b;
    b.numero = "102";
    b.rps = "56";
    const QString arq = arquivo("dois.xml", {a, b});
    // The second document's XML row is refused by the store.
    db().exec("CREATE UNIQUE INDEX ix_teste_xml_unico ON Rirod_NFSe_XML (usuario)");
    const ResultadoImportacaoNFSe r = importa({arq});
    // A store error ends the run, whereas a refused document just leaves a line and lets the run
    // go on.
    EXPECT_TRUE(r.interrompida);
    EXPECT_EQ(r.importadas, 1);
    EXPECT_EQ(notas(), 1);
    // The first document must survive even though new invoices are written together in a batch.
    // The failure of one may not take down those that came before it.
    EXPECT_EQ(texto("SELECT Numero_NFSE FROM Rirod_NotaF WHERE Numero = '42'"), "101");
    EXPECT_EQ(texto("SELECT COUNT(*) FROM Rirod_NotaFDet"), "1");
    EXPECT_EQ(texto("SELECT COUNT(*) FROM Rirod_NFSe_XML"), "1");
    // The second document would have taken 43. The counter has to go back with it, or the
    // numbering would have a gap.
    EXPECT_EQ(texto("SELECT UltimaNotaFiscal FROM Rirod_Default_"), "42");
}

TEST_P(ImportacaoNFSe, UnidadeComCnpjPontuadoReconheceASegundaImportacao)
{
    NFSeTeste d;
    // The document brings this CNPJ as digits only. The second run must resolve it to the same
    // unit as the first, because that is how the existing invoice is found.
    d.cnpjPrestador = "11222333000181";
    d.inscricao = "";
    // With no CNAE in the document the unit's default is used, here 8211300. A unit without a
    // default stops the run, as a later test shows.
    d.cnae = "";
    const QString a = arquivo("u2.xml", {d});
    EXPECT_EQ(importa({a}).importadas, 1);
    EXPECT_EQ(texto("SELECT rps_CNAE FROM Rirod_NotaF WHERE Unidade = 'U2'"), "8211300");
    const ResultadoImportacaoNFSe r = importa({a});
    EXPECT_EQ(r.importadas, 0);
    EXPECT_EQ(notas(), 1);
}

TEST_P(ImportacaoNFSe, ANotaLevaOCodigoDoClienteComoCadastrado)
{
    // The fixture has a single client, so no WHERE is needed. Its code now has punctuation and the
    // document's taker has not, so they match by digits alone.
    db().exec("UPDATE Rirod_CliFor SET Codigo = '98.765.432/0001-55'");
    importa({arquivo("pontuado.xml", {NFSeTeste{}})});
    // The invoice must store the code exactly as registered. Storing the document's bare digits
    // would leave it pointing at no client.
    EXPECT_EQ(texto("SELECT Cliente FROM Rirod_NotaF"), "98.765.432/0001-55");
}

TEST_P(ImportacaoNFSe, CompletaANotaEnviadaSemProtocolo)
{
    for (const bool cancelada : {false, true}) {
        // Each round inserts invoice 30 again, so the one completed in the previous round has to
        // go first.
        db().exec("DELETE FROM Rirod_NotaF");
        // An invoice that was sent but whose return never arrived: it has number 101, RPS 55 and
        // the document's own issue moment, and no protocol.
        db().exec("INSERT INTO Rirod_NotaF (Numero, Cliente, Unidade, Numero_NFSE, rps_NumRPS, rps_Enviada, rps_DataEmissao, "
                  "Status) VALUES ('30', '98765432000155', 'U1', '101', '55', 1, '10/03/2026 09:15:00', 0)");
        NFSeTeste d;
        d.cancelada = cancelada;
        const ResultadoImportacaoNFSe r = importa({arquivo("enviada.xml", {d})});
        // Completing an existing invoice yields no result line, neither an import nor a warning.
        EXPECT_TRUE(r.linhas.isEmpty());
        EXPECT_EQ(notas(), 1);
        db::Query q = db().select("SELECT * FROM Rirod_NotaF WHERE Numero = '30'");
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.toInt("AtualizadoViaXML"), 1);
        EXPECT_EQ(q.text("protocolo_numero"), "IMPORTADO");
        EXPECT_EQ(q.text("rps_CodVerificacao"), "CV101");
        // The cancellation in the document decides the final status: 2 when cancelled, 1
        // otherwise.
        EXPECT_EQ(q.toInt("Status"), cancelada ? 2 : 1);
        EXPECT_EQ(q.toInt("Cidade_NFSe"), 99);
    }
}

TEST_P(ImportacaoNFSe, RecusasDeixamLinhaEAdvertencia)
{
    struct Caso {
        const char* nome;
        // Spoils one aspect of a document that would otherwise import, so the message can be
        // traced to that single change.
        std::function<void(NFSeTeste&)> ajusta;
        QString mensagem;
    };
    // The last three cases guard the numbers. The two withholdings of 900,000,000,000,000 add up
    // to 1,800,000,000,000,000, 'nan' is text that a lenient number parser may accept, and the
    // value of 100,000,000,000,000 reads well but is more than the column holds.
    const QList<Caso> casos = {
        {"unidade", [](NFSeTeste& d) { d.cnpjPrestador = "99999999000199"; }, "Unidade não encontrada(99999999000199)"},
        {"tomador", [](NFSeTeste& d) { d.tomador = ""; d.razao = "Desconhecida SA"; }, "Cliente não cadastrado (Desconhecida SA)"},
        {"substituta", [](NFSeTeste& d) { d.substituida = "77"; }, "Nota a substituir não encontrada (77)"},
        {"numero", [](NFSeTeste& d) { d.numero = "12/3"; }, "Número da NFSe inválido (12/3)"},
        {"retencoes", [](NFSeTeste& d) { d.ir = d.outrasRetencoes = "900000000000000"; }, "Valores das retenções fora do limite"},
        {"aliquota", [](NFSeTeste& d) { d.aliquota = "nan"; }, "Alíquota inválida (nan)"},
        {"valor", [](NFSeTeste& d) { d.valor = "100000000000000"; },
         "O campo Valor (100.000.000.000.000,00) passa do maior valor que a coluna aceita."},
    };
    for (const Caso& c : casos) {
        NFSeTeste d;
        c.ajusta(d);
        const ResultadoImportacaoNFSe r = importa({arquivo(QString::fromLatin1(c.nome) + ".xml", {d})});
        ASSERT_EQ(r.linhas.size(), 1) << c.nome;
        EXPECT_EQ(r.linhas[0].mensagem, c.mensagem) << c.nome;
        EXPECT_TRUE(r.advertencia) << c.nome;
        // A refusal concerns one document, so it warns without stopping the run.
        EXPECT_FALSE(r.interrompida) << c.nome;
    }
    EXPECT_EQ(notas(), 0);
    // The unknown taker must not have been registered either. Unlike the test of created clients,
    // this one doesn't call concedeClientes().
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_CliFor").toInt(), 1);
}

TEST_P(ImportacaoNFSe, AliquotaEmFracaoViraPercentualEOItemGuardaAComoLida)
{
    // A rate above zero and below 0.1 is taken as a fraction and multiplied by 100, so 0.09
    // becomes 9. From 0.1 upward it is kept as it stands: 0.1 stays 0.1 and 5 stays 5.
    const QList<QPair<double, double>> casos = {{0.05, 5}, {5, 5}, {0.09, 9}, {0.1, 0.1}, {0, 0}};
    for (const auto& [lida, gravada] : casos) EXPECT_DOUBLE_EQ(AliquotaNotaImportada(lida), gravada) << lida;
    NFSeTeste d;
    d.aliquota = "5";
    importa({arquivo("a.xml", {d})});
    EXPECT_DOUBLE_EQ(scalar("SELECT nfse_aliquota_iss FROM Rirod_NotaF").toDouble(), 5);
    // The item stores the rate as read. With 5 in the document no scaling applies, so the invoice
    // and its item agree.
    EXPECT_DOUBLE_EQ(scalar("SELECT A_ISS FROM Rirod_NotaFDet").toDouble(), 5);
}

TEST_P(ImportacaoNFSe, ASubstitutaCancelaAAntigaEMoveOsRecebiveis)
{
    db().exec("INSERT INTO Rirod_NotaF (Numero, Cliente, Unidade, Numero_NFSE, Status, rps_status) "
              "VALUES ('30', '98765432000155', 'U1', '90', 1, 1)");
    // An open receivable tied to invoice 30. It has to follow the replacement, or it would keep
    // charging through a cancelled invoice.
    db().exec("INSERT INTO Rirod_ContaPR (Tipo, Tipodoc, Numdoc, Cliente, Valor, Status, NumNf) "
              "VALUES ('R', 'FAT', '1', '98765432000155', 1000, 0, '30')");
    NFSeTeste d;
    d.substituida = "90";
    d.issRetido = "1";
    const ResultadoImportacaoNFSe r = importa({arquivo("subst.xml", {d})});
    // One document gives two lines: first the new invoice, then the old one under its own number,
    // 90.
    EXPECT_EQ(mensagens(r), (QStringList{"subst.xml|101|Importado com sucesso",
                                         QString::fromUtf8("subst.xml|90|NFSe cancelada e substituída pela 101")}));
    EXPECT_EQ(scalar("SELECT Status FROM Rirod_NotaF WHERE Numero = '30'").toInt(), 4);
    EXPECT_EQ(scalar("SELECT rps_status FROM Rirod_NotaF WHERE Numero = '30'").toInt(), 4);
    // The receivable points at the internal number 42, not at the NFS-e number 101.
    // Numero_NFSE_Subst, on the other hand, holds the NFS-e number of the old invoice.
    EXPECT_EQ(texto("SELECT NumNf FROM Rirod_ContaPR"), "42");
    EXPECT_EQ(texto("SELECT Numero_NFSE_Subst FROM Rirod_NotaF WHERE Numero = '42'"), "90");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_NotaFDet WHERE Numero = '42'").toInt(), 1);
    // The single item of a replacement has this description, where an ordinary import writes '-'.
    EXPECT_EQ(texto("SELECT Descricao FROM Rirod_NotaFDet WHERE Numero = '42'"), "NOTA FISCAL IMPORTADA");
    // The tax is withheld in this document, so the item carries it as a withholding: 1000 at 5% is
    // 50.
    EXPECT_EQ(scalar("SELECT R_ISS FROM Rirod_NotaFDet WHERE Numero = '42'").toDouble(), 50);
}

TEST_P(ImportacaoNFSe, ClienteCriadoComMunicipioDaTabelaDoIBGE)
{
    // The municipality table is built into the program and looked up by the full seven-digit code.
    // 3550300 differs from São Paulo's 3550308 in the last digit alone and must not be found.
    EXPECT_EQ(TotalMunicipiosIBGE(), 5570);
    ASSERT_TRUE(BuscaMunicipioIBGE("3550308"));
    EXPECT_EQ(BuscaMunicipioIBGE("3550308")->uf, "SP");
    EXPECT_FALSE(BuscaMunicipioIBGE("3550300"));
    concedeClientes();
    NFSeTeste d;
    d.tomador = "12345678909";
    d.razao = "Maria da Silva";
    // The answer is queued before the import because the question is asked while the import runs.
    // The recorded prompt is checked afterwards.
    prompts.answer(ui::Answer::Yes);
    const ResultadoImportacaoNFSe r = importa({arquivo("pf.xml", {d})});
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(prompts.records()[0].caption, "Cadastro");
    EXPECT_EQ(prompts.records()[0].text,
              QString::fromUtf8("Cliente \"Maria da Silva\" não está cadastrado no sistema, deseja realizar o cadastro automático ?"));
    ASSERT_EQ(r.clientes.size(), 1);
    EXPECT_EQ(r.importadas, 1);
    db::Query q = db().select("SELECT * FROM Rirod_CliFor WHERE Codigo = '12345678909'");
    ASSERT_TRUE(q.next());
    // The new client's data comes from the document's taker, and its code is the taker's CPF,
    // under which the invoice is then stored.
    EXPECT_EQ(q.text("Razao"), "Maria da Silva");
    EXPECT_EQ(q.text("TipoCF"), "C");
    EXPECT_EQ(q.text("Short_code"), "00008");
    EXPECT_EQ(q.text("Status"), "Ativo");
    EXPECT_EQ(q.text("codigo_municipio"), "3550308");
    EXPECT_EQ(q.text("InscricaoM"), "778");
    EXPECT_EQ(q.text("E_mail"), "contato@cliente.com.br");
    EXPECT_FALSE(q.value("Dt_cad").isNull());
    EXPECT_EQ(texto("SELECT nome FROM Rirod_Municipio_ibge WHERE codigo = '3550308'"), QString::fromUtf8("São Paulo"));
    EXPECT_EQ(texto("SELECT uf FROM Rirod_Municipio_ibge WHERE codigo = '3550308'"), "SP");
    EXPECT_EQ(texto("SELECT Cliente FROM Rirod_NotaF"), "12345678909");

    // Without CPF/CNPJ the code is the name's first 14 characters; a "No" creates nothing.
    NFSeTeste semCodigo;
    semCodigo.numero = "102";
    semCodigo.tomador = "";
    semCodigo.razao = "Escritório Central Ltda";
    // Answers are used up in document order: Yes for 102 and No for 103. Swapping the documents
    // below would swap which client is created.
    prompts.answer(ui::Answer::Yes).answer(ui::Answer::No);
    NFSeTeste recusado = semCodigo;
    recusado.numero = "103";
    recusado.razao = "Outro Cliente";
    const ResultadoImportacaoNFSe r2 = importa({arquivo("sem.xml", {semCodigo, recusado})});
    // The cut counts characters, not bytes: 'Escritório Cen' has 14 characters, although the
    // accented letter takes two bytes in UTF-8.
    EXPECT_EQ(texto("SELECT Codigo FROM Rirod_CliFor WHERE Razao = :r", {{"r", semCodigo.razao}}),
              QString::fromUtf8("Escritório Cen"));
    EXPECT_EQ(r2.importadas, 1);
    // Declining the registration ends in the same refusal as a taker that can't be registered, and
    // the run goes on to its end.
    EXPECT_EQ(r2.linhas.last().mensagem, "Cliente não cadastrado (Outro Cliente)");
}

TEST_P(ImportacaoNFSe, CnaeAusenteSemPadraoDaUnidadeParaAExecucao)
{
    NFSeTeste boa;
    NFSeTeste sem;
    sem.numero = "102";
    sem.cnae = "";
    NFSeTeste depois;
    depois.numero = "103";
    // The document without CNAE sits between two good ones, in a second file. The stop must keep
    // what came before it and skip what follows, even within the same file.
    const ResultadoImportacaoNFSe r = importa({arquivo("um.xml", {boa}), arquivo("dois.xml", {sem, depois})});
    EXPECT_TRUE(r.interrompida);
    EXPECT_EQ(r.mensagemParada, QString::fromUtf8("Cadastro do CNAE ( 171400) não encontrado no sistema !"));
    EXPECT_EQ(texto("SELECT Numero_NFSE FROM Rirod_NotaF"), "101");
    EXPECT_EQ(notas(), 1);
    // Invoice 101 took number 42. Neither the document that stopped the run nor the one after it
    // may use up a number.
    EXPECT_EQ(texto("SELECT UltimaNotaFiscal FROM Rirod_Default_"), "42");
}

TEST_P(ImportacaoNFSe, NumerosRepetidosParam)
{
    // Two invoices of one unit share the NFS-e number, so the import can't tell which one the
    // document belongs to. It stops the run instead of picking one.
    db().exec("INSERT INTO Rirod_NotaF (Numero, Cliente, Unidade, Numero_NFSE) VALUES ('30', 'X', 'U1', '101'), "
              "('31', 'X', 'U1', '101')");
    const ResultadoImportacaoNFSe r = importa({arquivo("d.xml", {NFSeTeste{}})});
    EXPECT_TRUE(r.interrompida);
    EXPECT_EQ(r.mensagemParada, QString::fromUtf8("Atenção, foi encontrado mais de uma nota com a mesma numeração : 101\r"
                                                  "Não é possível importar XML."));
}

TEST_P(ImportacaoNFSe, ContadorQueNaoENumeroContaComoUm)
{
    // A counter that can't be read as a number counts as 1, so the next invoice gets 1 + 1 = 2.
    db().exec("UPDATE Rirod_Default_ SET UltimaNotaFiscal = 'ABC'");
    importa({arquivo("c.xml", {NFSeTeste{}})});
    EXPECT_EQ(texto("SELECT Numero FROM Rirod_NotaF"), "2");
}

// The rows of a table in a fixed order, without its own keys and times.
std::vector<std::string> linhasTabela(db::Database& db, const QString& tabela, const QString& ordem)
{
    // Columns that may differ between two equal runs, such as generated keys and times. The names
    // are matched whole, so 'codigo_nfse' is still compared although 'codigo' is left out.
    static const QStringList fora = {"id_nf", "codigo", "datahora"};
    std::vector<std::string> l;
    // Table and column names can't be bound as parameters, so they are put into the text. The
    // callers pass literals. The order must separate the rows well, since two runs are compared
    // position by position.
    db::Query q = db.select(QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(tabela, ordem));
    while (q.next()) {
        QStringList valores;
        for (int c = 0; c < q.columnCount(); ++c) {
            const QString nome = q.qt().record().fieldName(c);
            if (fora.contains(nome, Qt::CaseInsensitive)) continue;
            // A null is given a mark of its own. Without it, a null in one run and an empty text
            // in the other would compare as equal.
            valores << nome + "=" + (q.qt().value(c).isNull() ? QStringLiteral("<nulo>") : q.qt().value(c).toString());
        }
        l.push_back(valores.join(" | ").toStdString());
    }
    return l;
}

// A run of two hundred varied documents writes what importing each document
// on its own (its own transaction and look-ups, as the run did before) writes.
TEST_P(ImportacaoNFSe, DuzentosDocumentosNumaExecucaoGravamOQueUmAUmGrava)
{
    QList<NFSeTeste> docs;
    for (int i = 0; i < 200; ++i) {
        NFSeTeste d;
        // One document in 25 repeats an earlier number: i = 24 gives 5021, as i = 21 did. Stepping
        // back by 3 keeps the same remainder for the unit choice below, so the repeat falls on the
        // same unit and is a true duplicate.
        d.numero = QString::number(5000 + (i % 25 == 24 ? i - 3 : i));
        if (i == 50) d.numero = "12A";
        d.rps = QString::number(700 + i);
        d.valor = QString::number(100 + i) + ".50";
        d.aliquota = i % 2 ? "0.05" : "2";
        // One document in three belongs to the second unit, so remembered look-ups must keep the
        // units apart.
        if (i % 3 == 2) {
            d.cnpjPrestador = "11222333000181";
            d.inscricao = "";
        }
        // Without a CPF/CNPJ the taker has to be found by name.
        if (i % 4 == 1) d.tomador.clear();
        // Replaces an invoice of the same unit that this very run has handled: i = 9 names 5006,
        // the number of i = 6. The look-up must therefore see invoices that weren't in the
        // database when the run began. The next line asks for a number that doesn't exist.
        if (i % 10 == 9) d.substituida = QString::number(5000 + i - 3);
        if (i % 10 == 4) d.substituida = "999999";
        d.cancelada = i % 7 == 3;
        if (i % 5 == 4) d.ir = "0.00";
        docs << d;
    }
    const QList<invoices::DocumentoNFSe> lidos = CarregaDocumentosNFSe({arquivo("duzentos.xml", docs)});
    ASSERT_EQ(lidos.size(), 200);
    // A snapshot of everything the import is compared on: invoices, items, stored XML, service
    // list and counter. It is taken after each way of running.
    const auto retrato = [&] {
        return std::vector<std::vector<std::string>>{linhasTabela(db(), "Rirod_NotaF", "Numero"),
                                                     linhasTabela(db(), "Rirod_NotaFDet", "Numero, Descricao"),
                                                     linhasTabela(db(), "Rirod_NFSe_XML", "codigo_nfse, numero_nfse"),
                                                     linhasTabela(db(), "rirod_lista_servico", "codigo_servico"),
                                                     {texto("SELECT UltimaNotaFiscal FROM Rirod_Default_").toStdString()}};
    };
    const ResultadoImportacaoNFSe juntos = ImportarNFSe(db(), lidos, {});
    EXPECT_FALSE(juntos.interrompida);
    // Keeps the comparison from passing for nothing, since two runs that import no document would
    // also be equal.
    EXPECT_GT(juntos.importadas, 100);
    const auto depoisJuntos = retrato();

    // Puts the tables and the counter back to their starting state. If the invoices stayed, the
    // second pass would find duplicates, and without 41 in the counter its numbers would not
    // match.
    for (const char* sql : {"DELETE FROM Rirod_NotaF", "DELETE FROM Rirod_NotaFDet", "DELETE FROM Rirod_NFSe_XML",
                            "DELETE FROM rirod_lista_servico", "UPDATE Rirod_Default_ SET UltimaNotaFiscal = '41'"})
        db().exec(sql);
    QStringList linhasUmAUm;
    int importadas = 0;
    for (const invoices::DocumentoNFSe& d : lidos) {
        // A separate call for each document starts with fresh look-ups, so it sees in the database
        // what the joint run had to remember in memory.
        const ResultadoImportacaoNFSe r = ImportarNFSe(db(), {d}, {});
        linhasUmAUm += mensagens(r);
        importadas += r.importadas;
    }
    EXPECT_EQ(mensagens(juntos), linhasUmAUm);
    EXPECT_EQ(juntos.importadas, importadas);
    // The run met every path it looks up in memory.
    const QString todas = mensagens(juntos).join('\n');
    // Makes sure the mix above really reached these outcomes. If a change to the documents lost
    // one of them, the equality checks could still pass without covering it.
    for (const char* caso : {"Importado com sucesso", "substituída pela", "NFSe já cadastrada", "Número da NFSe inválido",
                             "Nota a substituir não encontrada"})
        EXPECT_TRUE(todas.contains(QString::fromUtf8(caso))) << caso;
    const auto depoisUmAUm = retrato();
    // The sizes are asserted before the loops, because a missing row would otherwise make the
    // indexing read past the end of a vector.
    ASSERT_EQ(depoisJuntos.size(), depoisUmAUm.size());
    for (std::size_t t = 0; t < depoisJuntos.size(); ++t) {
        ASSERT_EQ(depoisJuntos[t].size(), depoisUmAUm[t].size()) << "tabela " << t;
        for (std::size_t i = 0; i < depoisJuntos[t].size(); ++i) EXPECT_EQ(depoisJuntos[t][i], depoisUmAUm[t][i]) << "tabela " << t;
    }
}

// The batched run (new invoices written together, only the takers' clients
// read) writes and answers what the run writing each document as it is read,
// over the whole client register, writes and answers: clients coded with
// and without punctuation for the same digits, clients found by name only.
TEST_P(ImportacaoNFSe, EmLoteGravaOQueCadaDocumentoGravaAoSerLido)
{
    // Awkward codes for the client look-up: two clients share the same digits with and without
    // punctuation, one has punctuation only, one has a letter prefix and one a trailing space. The
    // last two of the 33333333 group also share a name.
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, TipoCF) VALUES "
              "('11.111.111/0001-11', 'F', 'Pontuado', 'Ativo', 'C'), ('11111111000111', 'P', 'Puro', 'Ativo', 'C'), "
              "('22.222.222/0001-22', 'S', 'So pontuado', 'Ativo', 'C'), ('ZZ-33333333000133', 'L', 'Nome repetido', 'Ativo', 'C'), "
              "('33333333000133 ', 'E', 'Nome repetido', 'Ativo', 'C'), ('44444444000144', 'N', 'Cliente Um Ltda', 'Ativo', 'C')");
    QList<NFSeTeste> docs;
    for (int i = 0; i < 240; ++i) {
        NFSeTeste d;
        d.numero = QString::number(7000 + (i % 25 == 24 ? i - 3 : i));
        d.rps = QString::number(900 + i);
        d.valor = QString::number(100 + i) + ".25";
        d.aliquota = i % 2 ? "0.05" : "2";
        if (i % 3 == 2) {
            d.cnpjPrestador = "11222333000181";
            d.inscricao = "";
        }
        // The takers rotate in a cycle of six. The fifth is blank and leads to a search by name,
        // and the sixth has digits that no registered client has, so it can't be resolved by its
        // code.
        const QStringList tomadores = {"98765432000155", "11111111000111", "22222222000122", "33333333000133", "", "55555555000155"};
        d.tomador = tomadores[i % tomadores.size()];
        // Blank takers fall on i = 4, 10, 16 and so on. They alternate between 'Nome repetido',
        // for i = 4, and 'Cliente Um Ltda', for i = 10.
        if (d.tomador.isEmpty()) d.razao = i % 12 == 4 ? "Nome repetido" : "Cliente Um Ltda";
        // As in the previous test, the replaced number belongs to the document three places back,
        // so it may still be waiting in the batch when it is needed.
        if (i % 10 == 9) d.substituida = QString::number(7000 + i - 3);
        d.cancelada = i % 7 == 3;
        if (i % 5 == 4) d.ir = "0.00";
        docs << d;
    }
    const QList<invoices::DocumentoNFSe> lidos = CarregaDocumentosNFSe({arquivo("lote.xml", docs)});
    ASSERT_EQ(lidos.size(), 240);
    const auto retrato = [&] {
        return std::vector<std::vector<std::string>>{linhasTabela(db(), "Rirod_NotaF", "Numero"),
                                                     linhasTabela(db(), "Rirod_NotaFDet", "Numero, Descricao"),
                                                     linhasTabela(db(), "Rirod_NFSe_XML", "codigo_nfse, numero_nfse"),
                                                     linhasTabela(db(), "rirod_lista_servico", "codigo_servico"),
                                                     {texto("SELECT UltimaNotaFiscal FROM Rirod_Default_").toStdString()}};
    };
    const ResultadoImportacaoNFSe emLote = ImportarNFSe(db(), lidos, {});
    EXPECT_GT(emLote.importadas, 100);
    const auto depoisEmLote = retrato();
    for (const char* sql : {"DELETE FROM Rirod_NotaF", "DELETE FROM Rirod_NotaFDet", "DELETE FROM Rirod_NFSe_XML",
                            "DELETE FROM rirod_lista_servico", "UPDATE Rirod_Default_ SET UltimaNotaFiscal = '41'"})
        db().exec(sql);
    ContextoImportacaoNFSe cadaUm;
    // Each document is now written as it is read. This run is the reference that the batched one
    // has to match.
    cadaUm.gravacaoEmLote = false;
    const ResultadoImportacaoNFSe aoSerLido = ImportarNFSe(db(), lidos, cadaUm);
    EXPECT_EQ(mensagens(emLote), mensagens(aoSerLido));
    EXPECT_EQ(emLote.importadas, aoSerLido.importadas);
    // Whether the run stopped is compared as well, so both ways must end alike and not just leave
    // the same rows.
    EXPECT_EQ(emLote.interrompida, aoSerLido.interrompida);
    const QString todas = mensagens(emLote).join('\n');
    for (const char* caso : {"Importado com sucesso", "substituída pela", "NFSe já cadastrada", "Cliente não cadastrado"})
        EXPECT_TRUE(todas.contains(QString::fromUtf8(caso))) << caso;
    const auto depoisAoSerLido = retrato();
    ASSERT_EQ(depoisEmLote.size(), depoisAoSerLido.size());
    for (std::size_t t = 0; t < depoisEmLote.size(); ++t) {
        ASSERT_EQ(depoisEmLote[t].size(), depoisAoSerLido[t].size()) << "tabela " << t;
        for (std::size_t i = 0; i < depoisEmLote[t].size(); ++i) EXPECT_EQ(depoisEmLote[t][i], depoisAoSerLido[t][i]) << "tabela " << t;
    }
    // Each taker got the first client of its digits or name in code order.
    const QStringList clientes = {texto("SELECT MIN(Cliente) FROM Rirod_NotaF WHERE Cliente LIKE '11%'"),
                                  texto("SELECT MIN(Cliente) FROM Rirod_NotaF WHERE Cliente LIKE '22%'")};
    // Whether '11.111.111/0001-11' sorts before '11111111000111' depends on the collation of the
    // engine, so the expected code is asked of the database itself. The 22 group has a single
    // client, and its code can be written out.
    EXPECT_EQ(clientes[0], texto("SELECT Codigo FROM Rirod_CliFor WHERE Codigo LIKE '11%' ORDER BY Codigo LIMIT 1"));
    EXPECT_EQ(clientes[1], "22.222.222/0001-22");
}

// A Cancel half way leaves nothing: no invoice, item, document or service,
// the counter as it was.
TEST_P(ImportacaoNFSe, ImportacaoCanceladaNoMeioNadaGrava)
{
    QList<NFSeTeste> docs;
    for (int i = 0; i < 4; ++i) {
        NFSeTeste d;
        d.numero = QString::number(300 + i);
        docs << d;
    }
    int feitos = 0;
    ContextoImportacaoNFSe ctx;
    // The first function receives the progress and the second answers whether to cancel.
    // Cancelling from the second document on makes the run stop with two of the four done.
    ctx.andamento = {[&](qint64 f, qint64 total) {
                         feitos = int(f);
                         EXPECT_EQ(total, 4);
                     },
                     [&] { return feitos >= 2; }};
    const ResultadoImportacaoNFSe r = ImportarNFSe(db(), CarregaDocumentosNFSe({arquivo("quatro.xml", docs)}), ctx);
    EXPECT_TRUE(r.cancelada);
    // No further progress may be reported once the cancel is seen; a third call would leave 3
    // here.
    EXPECT_EQ(feitos, 2);
    // A cancelled run reports no lines, since nothing it did was kept. This differs from a run
    // stopped by an error, which keeps the documents before the stop.
    EXPECT_TRUE(r.linhas.isEmpty());
    EXPECT_EQ(notas(), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_NotaFDet").toInt(), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_NFSe_XML").toInt(), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM rirod_lista_servico").toInt(), 0);
    // The two documents already handled would have moved the counter to 43. It must be back at 41.
    EXPECT_EQ(texto("SELECT UltimaNotaFiscal FROM Rirod_Default_"), "41");
}

TEST_P(ImportacaoNFSe, ResumoComTresDocumentosEUmClienteCriado)
{
    // The result is filled in by hand, so this test covers just the layout of the summary and
    // imports nothing.
    ResultadoImportacaoNFSe r;
    // The second file name is longer than its 30-character column. It must be cut to
    // 'um_nome_de_arquivo_bem_comprid' so the columns after it stay aligned.
    r.linhas = {{"a.xml", "101", "Importado com sucesso"},
                {"um_nome_de_arquivo_bem_comprido.xml", "102", "Cliente não cadastrado (Fulano)"},
                {"c.xml", "103", "NFSe já cadastrada ( RPS:7)"}};
    r.clientes = {{"12345678909", "Maria da Silva"}};
    const QString caminho = pasta.filePath("ResumoImportNFSe.txt");
    ASSERT_TRUE(GravaResumoImportacaoNFSe(caminho, ResumoImportacaoNFSe(r)));
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The expected text is given as UTF-8 bytes. Columns are padded by characters, so lines with
    // accents hold more bytes than their neighbours. The literal of 'Código' is split after its
    // escape because 'd' is a hexadecimal digit and would be read as part of it.
    const QByteArray esperado =
        "+------------------------------------------------------------------------------------------------------------------------------------+\n"
        "| Lavrix                                     RESUMO DA IMPORTA\xc3\x87\xc3\x83O DO(s) ARQUIVO(s) XML                                               |\n"
        "+------------------------------------------------------------------------------------------------------------------------------------+\n"
        "\n"
        "+------------------------------+---------------------------+-------------------------------------------------------------------------+\n"
        "| Arquivo XML                  | N\xc3\xbamero NFSe               | Mensagem                                                                |\n"
        "+------------------------------+---------------------------+-------------------------------------------------------------------------+\n"
        "|a.xml                         |101                        |Importado com sucesso                                                    |\n"
        "+------------------------------+---------------------------+-------------------------------------------------------------------------+\n"
        "|um_nome_de_arquivo_bem_comprid|102                        |Cliente n\xc3\xa3o cadastrado (Fulano)                                          |\n"
        "+------------------------------+---------------------------+-------------------------------------------------------------------------+\n"
        "|c.xml                         |103                        |NFSe j\xc3\xa1 cadastrada ( RPS:7)                                              |\n"
        "+------------------------------+---------------------------+-------------------------------------------------------------------------+\n"
        "\n"
        "\n"
        "+----------------------------------------------------------------------------------------------------------+\n"
        "| Lavrix                        LISTA DE CLIENTES CADASTRADOS                                              |\n"
        "+----------------------------------------------------------------------------------------------------------+\n"
        "\n"
        "+---------------------+------------------------------------------------------------------------------------+\n"
        "| C\xc3\xb3" "digo              |  Raz\xc3\xa3o Social                                                                      |\n"
        "+---------------------+------------------------------------------------------------------------------------+\n"
        "| 12345678909         |  Maria da Silva                                                                    |\n"
        "+---------------------+------------------------------------------------------------------------------------+\n";
    // The file was opened without text translation, so the line ends are compared as well: a bare
    // '\n' is expected on whatever platform the test runs.
    const QByteArray lido = f.readAll();
    EXPECT_EQ(lido, esperado);
}

// Supplies the database parameter to the TEST_P bodies above. It stands inside the namespace
// because it names the fixture class declared there.
LAVRIX_INSTANTIATE_DB_TEST(ImportacaoNFSe);

} // namespace
} // namespace lavrix::test
