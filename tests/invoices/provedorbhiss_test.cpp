// Belo Horizonte's provider: every request validates against the city's
// published schema (xmllint), the signed lot verifies, and the scripted
// answers of the test city hall (valid for the same schema) are read back
// through the engine.
#include "core/routines/installation.h"
#include "ferramentasnfse.h"
#include "invoices/nfse/leituraabrasf.h"
#include "invoices/nfse/nfseengine.h"
#include "invoices/nfse/provedorbhiss.h"
#include "platform/xml/xmldocument.h"
#include "platform/xml/xmlsignature.h"
#include "platform/xml/xmlwriter.h"
#include "support/cityhallserver.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace lavrix::test {
namespace {

using invoices::CarregaNFSeArquivo;
using invoices::ConfiguracaoNFSe;
using invoices::ErroNFSe;
using invoices::LoteNFSe;
using invoices::NFSeRetornada;
using invoices::NfseEngine;
using invoices::PedidoNFSe;
using invoices::PrestadorNFSe;
using invoices::ProvedorBHISS;
using invoices::RespostaNFSe;
using invoices::RpsNFSe;

// Checks the Belo Horizonte provider in two stages. The first builds the four requests directly,
// without a network, and examines schema, envelope and signatures. The second sends real calls
// through the engine to a local test server with scripted answers and examines what the engine
// reads from them. Both use the same test certificate, lot and provider identification from the
// helpers below, and this schema judges the requests as well as the scripted answers.
const QString kXsd = QStringLiteral(LAVRIX_SOURCE_DIR "/Schemas/BHISS/nfse.xsd");

// An empty result means the document is valid; otherwise the text appears in the failure message,
// which is why the tests compare with QString() and not with a flag.
QString xmllintSchema(const QByteArray& documento) { return ValidaComXmllint(documento, kXsd); }

PrestadorNFSe prestador() { return {QStringLiteral("12345678000195"), QStringLiteral("0123456001")}; }

LoteNFSe lote() { return LoteBHISSTeste(); }

// The settings as the engine receives them: the certificate is given as a PFX file with its
// password, and both signing flags are on. With two RPS in the test lot that makes three
// signatures.
ConfiguracaoNFSe configuracaoBH()
{
    ConfiguracaoNFSe c;
    c.provedor = QStringLiteral("BHISS");
    c.municipio = 3106200;
    c.assinaLote = c.assinaRps = true;
    c.certificado = {testA1Certificate().serialNumber, testA1Certificate().pfxFile, testA1Certificate().password};
    c.pastaSchemas = QStringLiteral(LAVRIX_SOURCE_DIR "/Schemas/BHISS/");
    return c;
}

// The same certificate in PEM form, for the calls that go straight to the provider or sign an
// answer by hand.
xml::SigningKey chave() { return {testA1Certificate().certificatePem, testA1Certificate().keyPem}; }

TEST(ProvedorBHISS, EveryRequestValidatesAndTheLotIsSigned)
{
    ASSERT_TRUE(testA1Certificate().ok);
    const ProvedorBHISS bh;
    // Positions matter further down: entry 0 is the signed lot and entry 3 the signed
    // cancellation, the two requests that are given the key.
    const QList<PedidoNFSe> pedidos = {
        bh.enviarLote(lote(), configuracaoBH(), chave()),
        bh.consultarLote(prestador(), QStringLiteral("PROT-2026-99")),
        bh.consultarPorRps(prestador(), QStringLiteral("101"), QStringLiteral("A"), QStringLiteral("1")),
        bh.cancelar(prestador(), QStringLiteral("202600000000123"), 3106200, QStringLiteral("2"), chave()),
    };
    for (const PedidoNFSe& p : pedidos) {
        SCOPED_TRACE(p.operacao.toStdString());
        EXPECT_EQ(xmllintSchema(p.documento), QString());
        // The SOAP action is the service's base address followed by the operation name. The test
        // server later chooses its answer by this same string.
        EXPECT_EQ(p.soapAction, "http://ws.bhiss.pbh.gov.br/" + p.operacao.toUtf8());
        const auto envelope = xml::parseXml(p.envelope);
        ASSERT_TRUE(envelope);
        // The document travels as escaped text inside the envelope. Parsing undoes the escaping,
        // and the result must equal the document byte for byte, since a change to signed content
        // would invalidate its signature.
        EXPECT_EQ(envelope->find(QStringLiteral("nfseDadosMsg"))->text.toUtf8(), p.documento);
        EXPECT_TRUE(envelope->find(QStringLiteral("nfseCabecMsg"))->text.contains(QStringLiteral("<versaoDados>1.00</versaoDados>")));
    }
    const QByteArray& loteAssinado = pedidos[0].documento;
    // The opening tag is counted together with its namespace, so closing tags do not add to the
    // number.
    EXPECT_EQ(loteAssinado.count("<Signature xmlns"), 3); // two RPS and the lot
    // Counting shows that the signatures are there; this shows that they match the content and the
    // certificate.
    EXPECT_TRUE(xml::verifySignatures(loteAssinado, testA1Certificate().certificatePem));
    EXPECT_EQ(pedidos[3].documento.count("<Signature xmlns"), 1);
    EXPECT_TRUE(xml::verifySignatures(pedidos[3].documento, testA1Certificate().certificatePem));
}

// A city-hall answer: the document escaped in outputXML of the operation's response.
QByteArray respostaSoap(const QString& operacao, const QByteArray& documento) { return RespostaSoapBHISS(documento, operacao); }

// A returned NFS-e of RPS 101, signed by the "city hall" with the test key.
QByteArray consultaLoteComNota()
{
    // Written without a signature; signElement then signs the element whose Id is nfse1, so the Id
    // in this text and the one passed below must stay the same.
    const QByteArray semAssinatura =
        "<ConsultarLoteRpsResposta xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><ListaNfse><CompNfse><Nfse versao=\"1.00\">"
        "<InfNfse Id=\"nfse1\"><Numero>202600000000123</Numero><CodigoVerificacao>a1b2c3d4</CodigoVerificacao>"
        "<DataEmissao>2026-03-10T10:02:00</DataEmissao><IdentificacaoRps><Numero>101</Numero><Serie>A</Serie><Tipo>1</Tipo>"
        "</IdentificacaoRps><DataEmissaoRps>2026-03-10</DataEmissaoRps><NaturezaOperacao>1</NaturezaOperacao>"
        "<OptanteSimplesNacional>2</OptanteSimplesNacional><IncentivadorCultural>2</IncentivadorCultural>"
        "<Competencia>2026-03-10T00:00:00</Competencia><Servico><Valores><ValorServicos>1500.50</ValorServicos>"
        "<IssRetido>2</IssRetido><ValorIss>75.03</ValorIss><ValorLiquidoNfse>1500.50</ValorLiquidoNfse></Valores>"
        "<ItemListaServico>17.14</ItemListaServico><Discriminacao>Honorários</Discriminacao>"
        "<CodigoMunicipio>3106200</CodigoMunicipio></Servico><PrestadorServico><IdentificacaoPrestador>"
        "<Cnpj>12345678000195</Cnpj></IdentificacaoPrestador><RazaoSocial>Escritório Teste</RazaoSocial><Endereco/>"
        "</PrestadorServico><OrgaoGerador><CodigoMunicipio>3106200</CodigoMunicipio><Uf>MG</Uf></OrgaoGerador>"
        "</InfNfse></Nfse></CompNfse></ListaNfse></ConsultarLoteRpsResposta>";
    return xml::signElement(semAssinatura, QStringLiteral("nfse1"), chave());
}

// Sends a lot, queries one RPS and queries the lot, each against its own scripted answer, then
// reads the returned note back from a file and ends with an operation that has no answer prepared.
TEST(ProvedorBHISS, EngineReadsTheCityHallAnswers)
{
    ASSERT_TRUE(testA1Certificate().ok);
    CityHallTestServer servidor;
    ASSERT_TRUE(servidor.isRunning()) << servidor.error().toStdString();
    QTemporaryDir dir;
    // Has to come before setValue, so that the server address is written to a file in the
    // temporary folder and not to the settings in use until then.
    core::InstallationSettings::setFileName(dir.filePath(QStringLiteral("Lavrix.ini")));
    // Replaces the production address by that of the local server, so the engine's calls stay on
    // this machine.
    core::InstallationSettings::setValue(QStringLiteral("NFSe/BHISS_Producao"), servidor.url(QStringLiteral("/bhiss-ws/nfse")));

    const QByteArray recebido = "<EnviarLoteRpsResposta xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><NumeroLote>42</NumeroLote>"
                                "<DataRecebimento>2026-03-10T10:00:00</DataRecebimento><Protocolo>PROT-2026-99</Protocolo>"
                                "</EnviarLoteRpsResposta>";
    const QByteArray recusado = "<ConsultarNfseRpsResposta xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><ListaMensagemRetorno>"
                                "<MensagemRetorno><Codigo>E92</Codigo><Mensagem>RPS não encontrado</Mensagem>"
                                "<Correcao>Confira o número</Correcao></MensagemRetorno></ListaMensagemRetorno>"
                                "</ConsultarNfseRpsResposta>";
    const QByteArray consultado = consultaLoteComNota();
    // The scripted answers are checked first: if one broke the schema, a reading error further
    // down would say nothing about the engine.
    for (const QByteArray& resposta : {recebido, recusado, consultado}) EXPECT_EQ(xmllintSchema(resposta), QString());
    // Answers are registered by the full SOAP action. The operation is RecepcionarLoteRps although
    // the document inside has the root EnviarLoteRpsResposta.
    servidor.answer(QStringLiteral("http://ws.bhiss.pbh.gov.br/RecepcionarLoteRps"), {respostaSoap(QStringLiteral("RecepcionarLoteRps"), recebido)});
    servidor.answer(QStringLiteral("http://ws.bhiss.pbh.gov.br/ConsultarNfsePorRps"), {respostaSoap(QStringLiteral("ConsultarNfsePorRps"), recusado)});
    servidor.answer(QStringLiteral("http://ws.bhiss.pbh.gov.br/ConsultarLoteRps"), {respostaSoap(QStringLiteral("ConsultarLoteRps"), consultado)});

    NfseEngine motor;
    motor.configuracao = configuracaoBH();
    // The server's own CA file, given to the engine so that it can check the certificate the test
    // server presents. The time limit below is 20 seconds for a local call.
    motor.arquivoCA = CityHallTestServer::caFile();
    motor.tempoLimiteMs = 20000;

    const RespostaNFSe envio = motor.enviarLote(lote());
    EXPECT_EQ(envio.protocolo, "PROT-2026-99");
    EXPECT_EQ(envio.numeroLote, "42");
    EXPECT_EQ(envio.dataRecebimento, QDateTime(QDate(2026, 3, 10), QTime(10, 0)));
    EXPECT_TRUE(envio.semErros());
    EXPECT_FALSE(envio.sucesso.isEmpty());
    EXPECT_EQ(motor.estadoProcesso, "enviado");

    // The answer is fixed for the operation and does not depend on the number 999. A refusal comes
    // back as a message with code, text and correction, and semErros() turns false; nothing is
    // thrown.
    const RespostaNFSe rps = motor.consultarPorRps(prestador(), QStringLiteral("999"), QStringLiteral("A"));
    ASSERT_EQ(rps.mensagens.size(), 1);
    EXPECT_EQ(rps.mensagens[0].codigo, "E92");
    EXPECT_EQ(rps.mensagens[0].mensagem, QStringLiteral("RPS não encontrado"));
    EXPECT_EQ(rps.mensagens[0].correcao, "Confira o número");
    EXPECT_FALSE(rps.semErros());

    const RespostaNFSe consulta = motor.consultarLote(prestador(), QStringLiteral("PROT-2026-99"));
    // One note is expected, with the values written in the signed answer: RPS 101, and 1500.50
    // read as an exact amount.
    ASSERT_EQ(consulta.nfse.size(), 1);
    const NFSeRetornada& n = consulta.nfse[0];
    EXPECT_EQ(n.numeroRps, "101");
    EXPECT_EQ(n.numeroNfse, "202600000000123");
    EXPECT_EQ(n.codigoVerificacao, "a1b2c3d4");
    EXPECT_EQ(n.competencia.date(), QDate(2026, 3, 10));
    EXPECT_EQ(n.valorServicos, Currency::fromDouble(1500.5));
    // The note keeps its own XML fragment, starting at CompNfse without the surrounding answer.
    // That is what makes it usable as a file of its own below.
    EXPECT_TRUE(n.xml.startsWith("<CompNfse"));
    // The same NFS-e handed out as a file.
    QFile arquivo(dir.filePath(QStringLiteral("nfse.xml")));
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write(n.xml);
    // Closed before it is read, since buffered content might not have reached the file yet.
    arquivo.close();
    const QList<NFSeRetornada> doArquivo = CarregaNFSeArquivo(arquivo.fileName());
    ASSERT_EQ(doArquivo.size(), 1);
    EXPECT_EQ(doArquivo[0].codigoVerificacao, "a1b2c3d4");
    // A missing file raises ErroNFSe and does not come back as an empty list.
    EXPECT_THROW(CarregaNFSeArquivo(dir.filePath(QStringLiteral("falta.xml"))), ErroNFSe);

    const auto pedidos = servidor.requests();
    // One request for each of the three calls so far, so nothing was sent twice. The cancellation
    // follows after this list was taken.
    ASSERT_EQ(pedidos.size(), 3);
    EXPECT_EQ(pedidos[0].path, "/bhiss-ws/nfse");
    // An action without a scripted answer: the SOAP fault is read as a message.
    const RespostaNFSe falha = motor.cancelar(prestador(), QStringLiteral("1"), QStringLiteral("2"));
    // The fault text becomes the message of an ordinary reply, so a caller handles it in the same
    // way as a refusal.
    ASSERT_EQ(falha.mensagens.size(), 1);
    EXPECT_EQ(falha.mensagens[0].mensagem, "sem resposta");
    // The file name is shared state and would otherwise still point into the temporary folder,
    // which is removed when the test ends.
    core::InstallationSettings::setFileName({});
}

} // namespace
} // namespace lavrix::test
