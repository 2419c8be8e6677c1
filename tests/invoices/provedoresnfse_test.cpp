// The NFS-e providers of ISSDigital, Abaco, IssDSF, Prodam and Recife: one
// lot of two RPS (two items, ISS withheld, a taker whose name holds "&" and
// "<", a taker abroad) per provider, and each provider's four requests,
// checked by the published schemas with xmllint; signatures checked by xmlsec1; the
// answers of each provider's layout read into the engine's answer objects;
// and the engine's checks before anything leaves, against the test city hall.
#include "core/routines/installation.h"
#include "ferramentasnfse.h"
#include "invoices/nfse/nfseengine.h"
#include "invoices/nfse/provedornfseengine.h"
#include "invoices/nfse/providers/abrasf.h"
#include "invoices/nfse/providers/provedorissdsf.h"
#include "invoices/nfse/providers/provedorprodam.h"
#include "platform/crypto/rsasignature.h"
#include "platform/xml/xmldocument.h"
#include "platform/xml/xmlsignature.h"
#include "platform/xml/xmlwriter.h"
#include "support/cityhallserver.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace lavrix::test {
namespace {

using namespace invoices;

// Carries the two characters that XML reserves in text. The same constant is the input of the lot
// and the expected value after parsing, so comparisons are against unescaped text. A writer that
// forgot to escape it would turn "<Advogados>" into an element, which the lot test looks for by
// name.
const QString kTomadorDificil = QStringLiteral("Silva & Souza <Advogados> Ltda");
// Root namespace of the Abaco and Recife lots. layouts() also joins it with ":LoteRps" or
// ":InfRps" to name the signed elements for xmlsec1, so it must match the xmlns of the documents
// byte for byte.
const QString kAbrasf = QStringLiteral("http://www.abrasf.org.br/ABRASF/arquivos/nfse.xsd");

// The published schema of the provider's request (or answer) in the program's Schemas/<provider>/.
QString schemaDe(const QString& provedor, const QString& arquivo)
{
    // LAVRIX_SOURCE_DIR has to be a string literal, because it is joined to "/Schemas/" at compile
    // time inside QStringLiteral.
    return QStringLiteral(LAVRIX_SOURCE_DIR "/Schemas/") + provedor + QLatin1Char('/') + arquivo;
}
// Picks the schema for an answer fixture, where no operation is at hand to choose it. It is called
// for fixtures marked validaSchema, which belong to Recife, Abaco and BHISS. Requests use the
// two-argument form with the name that schemaPedido() returns.
QString schemaDe(const QString& provedor)
{
    return schemaDe(provedor, provedor == QStringLiteral("BHISS") ? QStringLiteral("nfse.xsd") : QStringLiteral("nfse_v2010.xsd"));
}

// The one issuer behind the lots, consultations and cancellations of these tests. Other checks
// lean on its values: the eight-digit registration opens São Paulo's signature string, the CNPJ is
// looked for in the subject the test server records, and the password and phrase are searched for
// in the saved logs. Change a value here and those expectations must follow.
PrestadorNFSe prestadorProv()
{
    PrestadorNFSe p;
    p.cnpj = QStringLiteral("12345678000195");
    p.inscricaoMunicipal = QStringLiteral("12345678");
    p.senha = QStringLiteral("s3nh@-acesso");
    p.fraseSecreta = QStringLiteral("frase secreta");
    p.razaoSocial = QStringLiteral("Escritório Teste & Associados");
    p.codigoMunicipio = QStringLiteral("3509502");
    return p;
}

// Gives the fields both RPS of the lot share; loteProv() adds the taker, the items and the
// withholding. The number goes through fromLatin1, so it must be plain digits or Latin-1 text.
RpsNFSe rpsBase(const char* numero)
{
    RpsNFSe r;
    r.numero = QString::fromLatin1(numero);
    r.serie = QStringLiteral("A");
    r.dataEmissao = QDateTime(QDate(2026, 3, 10), QTime(9, 30));
    r.naturezaOperacao = 1;
    r.valorServicos = Currency::fromDouble(1500.5);
    // The tax is stated, not computed: 1500.50 x 0.05 = 75.025, rounded up to 75.03. A new service
    // value needs a new tax written here by hand.
    r.valorIss = Currency::fromDouble(75.03);
    // The rate is a fraction, not a percentage. The providers turn the same 0.05 into "5.00" or
    // "0.0500" according to their layout, and the test of carried values checks both forms.
    r.aliquota = 0.05;
    r.itemListaServico = QStringLiteral("17.14");
    r.codigoCnae = QStringLiteral("6911701");
    r.codigoTributacaoMunicipio = QStringLiteral("03220");
    r.codigoMunicipio = QStringLiteral("3509502");
    r.exigibilidadeIss = 1;
    r.codigoPais = QStringLiteral("1058");
    return r;
}

// RPS 101: two items, ISS withheld, the taker with "&" and "<"; RPS 102: a
// taker abroad without CPF/CNPJ and without description.
LoteNFSe loteProv()
{
    LoteNFSe l;
    l.numeroLote = QStringLiteral("42");
    l.prestador = prestadorProv();
    RpsNFSe r = rpsBase("101");
    // The withholding shows up differently in the documents: Recife writes IssRetido 1, Abaco the
    // amount 75.03, São Paulo "true" and DSF a TipoRecolhimento of "R". RPS 102 leaves it unset.
    r.issRetido = true;
    r.valorIssRetido = Currency::fromDouble(75.03);
    r.discriminacao = QStringLiteral("Honorários – março & abril <contrato 7>");
    // The items add up to the service value: 1 x 1000.00 plus 2 x 250.25 = 500.50 gives 1500.50.
    // Keep that sum when changing a quantity or price, or the RPS contradicts itself.
    r.itens = {{QStringLiteral("Consultoria & pareceres"), 1, Currency::fromDouble(1000), Currency::fromDouble(1000), true},
               {QStringLiteral("Audiências <2>"), 2, Currency::fromDouble(250.25), Currency::fromDouble(500.5), true}};
    r.tomador.cpfCnpj = QStringLiteral("11222333000181");
    r.tomador.razaoSocial = kTomadorDificil;
    r.tomador.endereco = QStringLiteral("Av. Paulista");
    r.tomador.numero = QStringLiteral("1000");
    r.tomador.bairro = QStringLiteral("Bela Vista");
    // The taker lives in another municipality than the issuer (3550308 against 3509502). The São
    // Paulo test later moves the issuer to 3550308 to make the two equal.
    r.tomador.codigoMunicipio = QStringLiteral("3550308");
    r.tomador.uf = QStringLiteral("SP");
    r.tomador.cep = QStringLiteral("01310100");
    r.tomador.codigoPais = QStringLiteral("1058");
    r.tomador.email = QStringLiteral("financeiro@cliente.com.br");
    l.rps.append(r);
    RpsNFSe e = rpsBase("102");
    // A description is given here because the lot must pass the schemas, and Abaco's refuses a
    // blank one. The test of carried values clears it to reach DSF's "-" instead. The RPS gets no
    // items, so DSF has to make one from the whole value.
    e.discriminacao = QStringLiteral("Parecer");
    e.tomador.razaoSocial = QStringLiteral("Foreign Client Inc");
    e.tomador.endereco = QStringLiteral("5th Avenue");
    e.tomador.numero = QStringLiteral("10");
    e.tomador.bairro = QStringLiteral("Manhattan");
    // The municipality 9999999 with the state "EX" marks the address abroad. No CEP is set, and
    // DSF is expected to fill in "00000000".
    e.tomador.codigoMunicipio = QStringLiteral("9999999");
    e.tomador.uf = QStringLiteral("EX");
    l.rps.append(e);
    return l;
}

// The same lot as the provider takes it: DSF's series is "NF" and its activity code has nine digits.
LoteNFSe loteProv(const QString& provedor)
{
    LoteNFSe l = loteProv();
    // The loop changes both RPS, so the whole lot stays uniform. Other providers get the base lot
    // untouched. A test that skips schema validation may give DSF the base lot with series "A", as
    // the test of carried values does.
    if (provedor == QStringLiteral("IssDSF"))
        for (RpsNFSe& r : l.rps) {
            r.serie = QStringLiteral("NF");
            r.codigoCnae = QStringLiteral("691170100");
        }
    return l;
}

// Signs with the certificate whose PEM the tests later hand to the verifiers, so signing and
// checking agree on one key pair. The tests that sign assert testA1Certificate().ok first;
// otherwise a certificate that could not be made would surface as a confusing signature failure.
xml::SigningKey chaveProv() { return {testA1Certificate().certificatePem, testA1Certificate().keyPem}; }

// Fills in the fields that the different cancellation layouts may ask for, so one object serves
// the providers. The note number and verification code identify the NFS-e, while lot 42 and RPS
// 101 match loteProv(). The municipality is a number here but a string in the issuer.
CancelamentoNFSe cancelamentoProv()
{
    CancelamentoNFSe c;
    c.prestador = prestadorProv();
    c.numeroNfse = QStringLiteral("123");
    c.municipio = 3509502;
    c.codigoCancelamento = QStringLiteral("2");
    c.motivo = QStringLiteral("Emitida em duplicidade");
    c.codigoVerificacao = QStringLiteral("ABCD1234");
    c.numeroLote = QStringLiteral("42");
    c.numeroRps = QStringLiteral("101");
    return c;
}

// One expected shape of a lot document. The root name and namespace are compared exactly, while
// the paths in caminhos need only occur somewhere in the document.
struct CasoLayout {
    const char* provedor;
    QString raiz, namespaceRaiz;
    // Pairs of an attribute name and the element that bears it, the element prefixed by its
    // namespace and a colon where it has one. Without a DTD, xmlsec1 does not know which attribute
    // is an ID and cannot resolve a "#..." reference. Recife needs two pairs, for InfRps and
    // LoteRps; an empty list declares none.
    QStringList idAttrs;        // for xmlsec1
    QStringList caminhos;       // elements the lot must hold (own structure checks)
};

// The five providers whose requests are built here. BHISS is absent: it occurs among the answers
// in respostas() and not among the lots. Abaco and Recife list no paths and leave their structure
// to the schema check.
QList<CasoLayout> layouts()
{
    return {
        {"Abaco", QStringLiteral("EnviarLoteRpsEnvio"), kAbrasf,
         {QStringLiteral("id"), kAbrasf + QStringLiteral(":LoteRps")}, {}},
        {"Recife", QStringLiteral("EnviarLoteRpsEnvio"), kAbrasf,
         {QStringLiteral("id"), kAbrasf + QStringLiteral(":InfRps"), QStringLiteral("id"), kAbrasf + QStringLiteral(":LoteRps")}, {}},
        {"ISSDigital", QStringLiteral("EnviarLoteRpsEnvio"), QStringLiteral("http://www.abrasf.org.br/nfse.xsd"),
         {QStringLiteral("Id"), QStringLiteral("http://www.abrasf.org.br/nfse.xsd:LoteRps")},
         {QStringLiteral("LoteRps/NumeroLote"), QStringLiteral("LoteRps/CpfCnpj/Cnpj"), QStringLiteral("LoteRps/QuantidadeRps"),
          QStringLiteral("ListaRps/Rps/InfDeclaracaoPrestacaoServico/Rps/IdentificacaoRps/Numero"),
          QStringLiteral("InfDeclaracaoPrestacaoServico/Servico/Valores/ValorServicos"),
          QStringLiteral("InfDeclaracaoPrestacaoServico/Tomador/Endereco/CodigoPais")}},
        {"Prodam", QStringLiteral("PedidoEnvioLoteRPS"), QStringLiteral("http://www.prefeitura.sp.gov.br/nfe"), {},
         {QStringLiteral("Cabecalho/CPFCNPJRemetente/CNPJ"), QStringLiteral("Cabecalho/QtdRPS"), QStringLiteral("RPS/Assinatura"),
          QStringLiteral("RPS/ChaveRPS/InscricaoPrestador"), QStringLiteral("RPS/TipoRPS"), QStringLiteral("RPS/StatusRPS"),
          QStringLiteral("RPS/TributacaoRPS"), QStringLiteral("RPS/CodigoServico"), QStringLiteral("RPS/Discriminacao")}},
        {"IssDSF", QStringLiteral("ReqEnvioLoteRPS"), QStringLiteral("http://localhost:8080/WsNFe2/lote"),
         {QStringLiteral("Id"), QStringLiteral("Lote")},
         {QStringLiteral("Cabecalho/CodCidade"), QStringLiteral("Cabecalho/RazaoSocialRemetente"), QStringLiteral("Lote/RPS/Assinatura"),
          QStringLiteral("RPS/RazaoSocialPrestador"), QStringLiteral("RPS/Operacao"), QStringLiteral("RPS/Tributacao"),
          QStringLiteral("RPS/DescricaoRPS"), QStringLiteral("RPS/Itens/Item/DiscriminacaoServico")}},
    };
}

// A path does not have to start at the root: "RPS/Itens/Item/DiscriminacaoServico" and the shorter
// "Item/DiscriminacaoServico" are both looked up in DSF's lot. One match is enough, so a true
// result says nothing about the second RPS.
bool existe(const xml::XmlElement& raiz, const QString& caminho) { return !abrasf::textos(raiz, caminho).isEmpty(); }

// Takes each provider through its four requests. The lot is parsed and compared with its row in
// layouts(), all four documents go through xmllint, and the lot's signature is checked by two
// verifiers before and by one after a change to the text.
TEST(ProvedoresNFSe, EveryLotFollowsItsLayoutAndItsSignaturesVerify)
{
    ASSERT_TRUE(testA1Certificate().ok);
    // Default settings leave envioTeste off, so São Paulo's lot is built for the real operation
    // and not for the test one.
    const ConfiguracaoNFSe cfg;
    for (const CasoLayout& c : layouts()) {
        SCOPED_TRACE(c.provedor);
        const auto provedor = criaProvedorServico(QString::fromLatin1(c.provedor));
        ASSERT_TRUE(provedor);
        const LoteNFSe dados = loteProv(QString::fromLatin1(c.provedor));
        const PedidoNFSe lote = provedor->enviarLote(dados, cfg, chaveProv());
        const auto doc = xml::parseXml(lote.documento);
        ASSERT_TRUE(doc);
        EXPECT_EQ(doc->name, c.raiz);
        EXPECT_EQ(doc->namespaceUri, c.namespaceRaiz);
        // The taker's name stays text: no element comes out of it.
        bool achou = false;
        // The layouts name the taker's element differently, and the issuer has a RazaoSocial in
        // some of them too. The loop therefore accepts any element of either name that holds the
        // taker's name and does not look at its position.
        for (const QString& nome : {QStringLiteral("RazaoSocial"), QStringLiteral("RazaoSocialTomador")})
            for (const xml::XmlElement* e : doc->findAll(nome)) achou = achou || e->text == kTomadorDificil;
        EXPECT_TRUE(achou);
        // These names stand between "<" and ">" in the taker's name and in the description of RPS
        // 101. Finding either as an element would mean that text had been written as markup.
        EXPECT_FALSE(doc->find(QStringLiteral("Advogados")));
        EXPECT_FALSE(doc->find(QStringLiteral("contrato")));
        // Every request of the provider passes its published schema.
        PedidoConsultaLoteNFSe consultaLote;
        consultaLote.prestador = prestadorProv();
        consultaLote.protocolo = QStringLiteral("PROT-9");
        consultaLote.numeroLote = QStringLiteral("42");
        ConsultaRpsNFSe consultaRps;
        consultaRps.prestador = prestadorProv();
        consultaRps.numero = QStringLiteral("101");
        // Taken from the lot and not fixed as "A", since DSF's lot carries the series "NF".
        consultaRps.serie = dados.rps[0].serie;
        // The lot built above is reused, so the document validated here is the same one whose
        // structure and signature are checked further down. The operation stored in each request
        // selects its schema in the loop.
        const QList<PedidoNFSe> pedidos = {lote, provedor->consultarLote(consultaLote, chaveProv()),
                                           provedor->consultarPorRps(consultaRps, chaveProv()),
                                           provedor->cancelar(cancelamentoProv(), chaveProv())};
        for (const PedidoNFSe& p : pedidos) {
            const QString schema = provedor->schemaPedido(p.operacao);
            // Stops the test when a provider has no schema for an operation; otherwise the path
            // would point at the folder itself and xmllint's complaint would hide the cause.
            ASSERT_FALSE(schema.isEmpty()) << p.operacao.toStdString();
            // The helper returns the text of the errors, empty when the document is valid.
            // Comparing the text instead of a flag puts xmllint's own message into the test
            // output.
            EXPECT_EQ(ValidaComXmllint(p.documento, schemaDe(QString::fromLatin1(c.provedor), schema)).toStdString(), "") << p.operacao.toStdString();
        }
        for (const QString& caminho : c.caminhos) EXPECT_TRUE(existe(*doc, caminho)) << caminho.toStdString();
        // xmlsec1 is a check from outside: an error made alike in the program's signing and
        // verifying code would pass the next line but not this one. Zero is the result for a valid
        // signature.
        EXPECT_EQ(VerificaComXmlsec1(lote.documento, c.idAttrs), 0);
        EXPECT_TRUE(xml::verifySignatures(lote.documento, testA1Certificate().certificatePem));
        // The envelope carries the document as the text of one element.
        const auto envelope = xml::parseXml(lote.envelope);
        ASSERT_TRUE(envelope);
        EXPECT_TRUE(envelope->find(QStringLiteral("Body")));
        EXPECT_TRUE(lote.envelope.contains("&lt;"));
        EXPECT_FALSE(lote.soapAction.isEmpty());
        // One changed byte of the signed document no longer verifies.
        QByteArray alterado = lote.documento;
        // Guards the check that follows. If the escaped name were not there, replace() would
        // change nothing, the signature would still verify, and the failure would point at the
        // wrong cause.
        ASSERT_TRUE(alterado.contains("Silva &amp; Souza"));
        // One letter changes and the XML stays well formed, so the refusal must come from the
        // digest and not from a parsing error.
        alterado.replace("Silva &amp; Souza", "Silva &amp; Sousa");
        EXPECT_FALSE(xml::verifySignatures(alterado, testA1Certificate().certificatePem));
    }
}

// Checks single values rather than structure. The table compares one element per row after
// building the lot afresh; the later parts cover São Paulo's taker registration, the per-RPS
// signatures, the test operation, the two forms of consultation and DSF's cancellation.
TEST(ProvedoresNFSe, WhatEachProviderCarriesIntoItsDocuments)
{
    ASSERT_TRUE(testA1Certificate().ok);
    ConfiguracaoNFSe cfg;
    LoteNFSe lote = loteProv();
    // From here the second RPS is made to differ from the first in description, type, nature of
    // operation and special regime. Rows can then expect different values at occurrences 0 and 1
    // of one path, such as São Paulo's TipoRPS, "RPS" and then "RPS-M".
    lote.rps[1].discriminacao.clear();
    lote.rps[1].tipo = QStringLiteral("2");
    lote.rps[1].naturezaOperacao = 2;
    lote.rps[1].regimeEspecialTributacao = 5;
    struct Caso {
        const char* provedor;
        const char* caminho;
        // Zero-based position among all matches in document order, counted over the whole lot and
        // not per RPS. In DSF's items, 0 and 1 belong to RPS 101 and 2 is the item made for RPS
        // 102.
        int ocorrencia;
        QString esperado;
    };
    // The rows on the rate show the choice each layout makes for the same 0.05: ISSDigital, Abaco
    // and DSF write the percentage "5.00", Recife and São Paulo the fraction "0.0500". Expected
    // texts are unescaped, as the parser returns them.
    const Caso casos[] = {
        {"ISSDigital", "Servico/ExigibilidadeISS", 0, QStringLiteral("1")},
        {"ISSDigital", "Tomador/Endereco/CodigoPais", 0, QStringLiteral("1058")},
        {"ISSDigital", "Valores/Aliquota", 0, QStringLiteral("5.00")},
        {"ISSDigital", "InfDeclaracaoPrestacaoServico/IncentivoFiscal", 0, QStringLiteral("2")},
        {"ISSDigital", "InfDeclaracaoPrestacaoServico/Tomador/RazaoSocial", 0, kTomadorDificil},
        {"Abaco", "Valores/Aliquota", 0, QStringLiteral("5.00")},
        {"Abaco", "Valores/ValorIssRetido", 0, QStringLiteral("75.03")},
        {"Recife", "Valores/Aliquota", 0, QStringLiteral("0.0500")},
        {"Recife", "Valores/IssRetido", 0, QStringLiteral("1")},
        {"Prodam", "RPS/TipoRPS", 0, QStringLiteral("RPS")},
        {"Prodam", "RPS/TipoRPS", 1, QStringLiteral("RPS-M")},
        {"Prodam", "RPS/TributacaoRPS", 1, QStringLiteral("F")},
        {"Prodam", "RPS/StatusRPS", 0, QStringLiteral("N")},
        {"Prodam", "RPS/ISSRetido", 0, QStringLiteral("true")},
        {"Prodam", "RPS/AliquotaServicos", 0, QStringLiteral("0.0500")},
        {"IssDSF", "Cabecalho/CodCidade", 0, QStringLiteral("6291")},
        {"IssDSF", "RPS/RazaoSocialPrestador", 0, QStringLiteral("Escritório Teste & Associados")},
        {"IssDSF", "RPS/Operacao", 1, QStringLiteral("B")},
        {"IssDSF", "RPS/Tributacao", 1, QStringLiteral("T")},
        {"IssDSF", "RPS/Tributacao", 0, QStringLiteral("C")},
        {"IssDSF", "RPS/CEPTomador", 1, QStringLiteral("00000000")},
        {"IssDSF", "RPS/DescricaoRPS", 1, QStringLiteral("-")},
        {"IssDSF", "RPS/TipoRecolhimento", 0, QStringLiteral("R")},
        {"IssDSF", "RPS/AliquotaAtividade", 0, QStringLiteral("5.00")},
        {"IssDSF", "Item/DiscriminacaoServico", 1, QStringLiteral("Audiências <2>")},
        // RPS 102 has no items: one item of its whole value.
        {"IssDSF", "Item/ValorTotal", 2, QStringLiteral("1500.50")},
        {"IssDSF", "Item/DiscriminacaoServico", 2, QStringLiteral("Servicos")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.provedor) + " " + c.caminho);
        const auto doc = xml::parseXml(criaProvedorServico(QString::fromLatin1(c.provedor))->enviarLote(lote, cfg, chaveProv()).documento);
        ASSERT_TRUE(doc);
        const QStringList achados = abrasf::textos(*doc, QString::fromLatin1(c.caminho));
        // Must come before the indexing below: with too few matches, achados[c.ocorrencia] would
        // read past the end of the list. For occurrence 2 at least three matches are needed.
        ASSERT_GT(achados.size(), c.ocorrencia);
        EXPECT_EQ(achados[c.ocorrencia], c.esperado);
    }
    // São Paulo names the taker's registration only for takers of the issuer's municipality.
    LoteNFSe paulistano = lote;
    // Puts the issuer in the first taker's municipality, 3550308. The second taker stays at
    // 9999999, so both sides of the rule are met in one lot.
    paulistano.prestador.codigoMunicipio = QStringLiteral("3550308");
    paulistano.rps[0].tomador.inscricaoMunicipal = QStringLiteral("87654321");
    paulistano.rps[1].tomador.inscricaoMunicipal = QStringLiteral("11111111");
    // Both takers have a registration, yet one is expected. Comparing the whole list proves at
    // once that 87654321 is written and that 11111111 is left out.
    EXPECT_EQ(abrasf::textos(*xml::parseXml(ProvedorProdam().enviarLote(paulistano, cfg, chaveProv()).documento),
                             QStringLiteral("RPS/InscricaoMunicipalTomador")),
              QStringList{QStringLiteral("87654321")});
    // With the issuer back at 3509502 neither taker matches, and both registrations must disappear
    // although they are still filled in.
    paulistano.prestador.codigoMunicipio = QStringLiteral("3509502");
    EXPECT_TRUE(abrasf::textos(*xml::parseXml(ProvedorProdam().enviarLote(paulistano, cfg, chaveProv()).documento),
                               QStringLiteral("RPS/InscricaoMunicipalTomador"))
                    .isEmpty());
    // São Paulo's and DSF's per-RPS signatures are over their key strings.
    const auto sp = xml::parseXml(ProvedorProdam().enviarLote(lote, cfg, chaveProv()).documento);
    const QByteArray cadeia = ProvedorProdam::cadeiaAssinatura(lote.rps[0], prestadorProv().inscricaoMunicipal);
    // The fields have fixed widths: 8 + 5 + 12 + 8 + 3 + 15 + 15 + 5 + 1 + 14 = 86. The length is
    // checked apart from the content, so a padding mistake shows up as a number.
    EXPECT_EQ(cadeia.size(), 86);
    // The adjacent literals form one string, split at field borders. The series "A" is padded with
    // blanks on the right to five, the number 101 with zeros on the left to twelve, and 1500.50
    // becomes 150050 cents in fifteen digits. A shift of one position would invalidate the
    // signature.
    EXPECT_EQ(cadeia, "12345678A    000000000101" "20260310" "TNS" "000000000150050" "000000000000000" "03220" "2" "11222333000181");
    // The element holds the RSA-SHA1 signature in Base64, so it is decoded before being checked
    // against the string. textAt() is read for the first RPS, which is why the string is built
    // from rps[0].
    EXPECT_TRUE(crypto::verifyRsaSha1(cadeia, QByteArray::fromBase64(sp->textAt(QStringLiteral("RPS/Assinatura")).toLatin1()),
                                      testA1Certificate().certificatePem));
    const auto dsf = xml::parseXml(ProvedorIssDSF().enviarLote(lote, cfg, chaveProv()).documento);
    const QByteArray cadeiaDsf = ProvedorIssDSF::cadeiaAssinatura(lote.rps[0], prestadorProv().inscricaoMunicipal);
    EXPECT_EQ(cadeiaDsf.size(), 94);
    // DSF's element is a plain SHA-1 digest in hexadecimal, not an RSA signature, so it can be
    // computed again and compared directly. toHex() gives lower-case digits and the comparison is
    // case-sensitive.
    EXPECT_EQ(dsf->textAt(QStringLiteral("RPS/Assinatura")).toLatin1(), QCryptographicHash::hash(cadeiaDsf, QCryptographicHash::Sha1).toHex());
    // The description is cut, not refused: 1600 characters come back as 1500.
    EXPECT_EQ(ProvedorIssDSF::descricao(QString(1600, QLatin1Char('x'))).size(), 1500);

    // São Paulo's test switch sends to the test operation; its consultation
    // goes by the NFS-e number when there is one.
    cfg.envioTeste = true;
    const PedidoNFSe teste = ProvedorProdam().enviarLote(lote, cfg, chaveProv());
    EXPECT_EQ(teste.operacao, "TesteEnvioLoteRPS");
    EXPECT_EQ(teste.soapAction, "http://www.prefeitura.sp.gov.br/nfe/ws/testeenvio");
    ConsultaRpsNFSe porNota;
    porNota.prestador = prestadorProv();
    porNota.numero = QStringLiteral("101");
    porNota.serie = QStringLiteral("A");
    porNota.numeroNfse = QStringLiteral("555");
    // Both numbers are filled in, the note 555 and the RPS 101. The request must go by the note,
    // so the RPS number is a fallback.
    EXPECT_EQ(xml::parseXml(ProvedorProdam().consultarPorRps(porNota, chaveProv()).documento)->textAt(QStringLiteral("ChaveNFe/NumeroNFe")), "555");
    porNota.numeroNfse.clear();
    // With the note number cleared the same object yields a query by RPS key, which shows that an
    // empty string counts as no note.
    EXPECT_EQ(xml::parseXml(ProvedorProdam().consultarPorRps(porNota, chaveProv()).documento)->textAt(QStringLiteral("ChaveRPS/NumeroRPS")), "101");

    // DSF's cancellation: the reason is required and cut to 80 characters.
    CancelamentoNFSe canc = cancelamentoProv();
    canc.motivo = QString(100, QLatin1Char('m'));
    const PedidoNFSe cancelado = ProvedorIssDSF().cancelar(canc, chaveProv());
    const auto cdoc = xml::parseXml(cancelado.documento);
    EXPECT_EQ(cdoc->textAt(QStringLiteral("Nota/MotivoCancelamento")).size(), 80);
    EXPECT_EQ(cdoc->textAt(QStringLiteral("Nota/CodigoVerificacao")), "ABCD1234");
    // The cancellation is signed through the Id of its Lote element, like the lot. Verifying it
    // after the reason was shortened shows that the cut happens before the signature.
    EXPECT_EQ(VerificaComXmlsec1(cancelado.documento, {QStringLiteral("Id"), QStringLiteral("Lote")}), 0);
    // Blanks alone count as no reason. The refusal is an exception, so no request document comes
    // back to be sent.
    canc.motivo = QStringLiteral("  ");
    EXPECT_THROW(ProvedorIssDSF().cancelar(canc, chaveProv()), ErroNFSe);
}

// A provider's answer: the document escaped in the answer element of a SOAP 1.1 body.
QByteArray respostaProv(const QString& elemento, const QByteArray& documento)
{
    // The same outer frame serves the different providers; what distinguishes them is the name
    // given in elemento, where the reader looks for the document. A wrong name there is how the
    // case of the missing answer element is made.
    xml::XmlWriter w;
    w.startElement(QStringLiteral("S:Envelope"));
    w.attribute(QStringLiteral("xmlns:S"), QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/"));
    w.startElement(QStringLiteral("S:Body"));
    w.startElement(QStringLiteral("ns2:Resposta"));
    w.attribute(QStringLiteral("xmlns:ns2"), QStringLiteral("urn:prefeitura"));
    // Written as text, so the "<" and "&" of the document are escaped and the envelope holds no
    // nested markup. Converting from UTF-8 keeps the accents of the fixtures intact.
    w.textElement(elemento, QString::fromUtf8(documento));
    // Envelope, Body and Resposta are still open at this point; finish() has to close them for the
    // answer to be well formed.
    return w.finish();
}

// An ABRASF 1.00 CompNfse of RPS 101, signed by the "city hall" (the schema requires it).
QByteArray compNfseAbrasf1()
{
    // The amounts agree: 1500.50 less the withheld 75.03 leaves the net 1425.47. The id "nfse1" is
    // repeated in the signing call below and both must be changed together.
    const QByteArray semAssinatura =
        "<ConsultarLoteRpsResposta xmlns=\"http://www.abrasf.org.br/ABRASF/arquivos/nfse.xsd\"><ListaNfse><CompNfse><Nfse>"
        "<InfNfse id=\"nfse1\"><Numero>2026123</Numero><CodigoVerificacao>X1Y2Z3</CodigoVerificacao>"
        "<DataEmissao>2026-03-10T10:02:00</DataEmissao><IdentificacaoRps><Numero>101</Numero><Serie>A</Serie><Tipo>1</Tipo>"
        "</IdentificacaoRps><NaturezaOperacao>1</NaturezaOperacao><OptanteSimplesNacional>2</OptanteSimplesNacional>"
        "<IncentivadorCultural>2</IncentivadorCultural><Competencia>2026-03-10T00:00:00</Competencia><Servico><Valores>"
        "<ValorServicos>1500.50</ValorServicos><IssRetido>1</IssRetido><ValorIss>75.03</ValorIss>"
        "<ValorLiquidoNfse>1425.47</ValorLiquidoNfse></Valores><ItemListaServico>17.14</ItemListaServico>"
        "<Discriminacao>Honorarios</Discriminacao><CodigoMunicipio>2611606</CodigoMunicipio></Servico><PrestadorServico>"
        "<IdentificacaoPrestador><Cnpj>12345678000195</Cnpj></IdentificacaoPrestador><RazaoSocial>Escritorio</RazaoSocial>"
        "<Endereco/></PrestadorServico><OrgaoGerador><CodigoMunicipio>2611606</CodigoMunicipio><Uf>PE</Uf></OrgaoGerador>"
        "</InfNfse></Nfse></CompNfse></ListaNfse></ConsultarLoteRpsResposta>";
    // Signs with the test certificate, so this fixture depends on testA1Certificate() being
    // available whenever respostas() is built.
    return xml::signElement(semAssinatura, QStringLiteral("nfse1"), chaveProv());
}

// Builds an answer that holds nothing but messages, one per code and in the order given, which the
// reading test relies on. The namespace is a parameter because BHISS uses another than Recife and
// Abaco. Names and codes are inserted as they are, so they must not contain XML's reserved
// characters.
QByteArray mensagensAbrasf1(const QString& raiz, const QStringList& codigos,
                            const QString& ns = QStringLiteral("http://www.abrasf.org.br/ABRASF/arquivos/nfse.xsd"))
{
    QByteArray x = "<" + raiz.toUtf8() + " xmlns=\"" + ns.toUtf8() + "\"><ListaMensagemRetorno>";
    for (const QString& c : codigos)
        x += "<MensagemRetorno><Codigo>" + c.toUtf8() + "</Codigo><Mensagem>Mensagem " + c.toUtf8() +
             "</Mensagem><Correcao>Corrija</Correcao></MensagemRetorno>";
    return x + "</ListaMensagemRetorno></" + raiz.toUtf8() + ">";
}

// The frame shared by the answers of São Paulo and DSF: a success flag and a lot number in the
// header, then the body as given. Just the root has the prefix; its children are in no namespace.
// The lot number is 9001, unlike the 42 that was sent, so a test can tell that it was read from
// the answer.
QByteArray retornoSucesso(const QString& raiz, const QString& ns, bool sucesso, const QByteArray& corpo)
{
    return "<ns1:" + raiz.toUtf8() + " xmlns:ns1=\"" + ns.toUtf8() + "\"><Cabecalho><Sucesso>" +
           (sucesso ? QByteArray("true") : QByteArray("false")) +
           "</Sucesso><InformacoesLote><NumeroLote>9001</NumeroLote><DataEnvioLote>2026-03-10T10:00:00</DataEnvioLote>"
           "</InformacoesLote></Cabecalho>" + corpo + "</ns1:" + raiz.toUtf8() + ">";
}

// One error tied to an RPS, by default 101. São Paulo's cases concatenate several; DSF's case
// wraps it in an Erros element.
QByteArray erroSucesso(const char* codigo, const char* numeroRps = "101")
{
    return QByteArray("<Erro><Codigo>") + codigo + "</Codigo><Descricao>Erro " + codigo + "</Descricao><ChaveRPS><NumeroRPS>" +
           numeroRps + "</NumeroRPS></ChaveRPS></Erro>";
}

// One answer and what must be read from it. Rows fill the members by position, so a new member
// belongs at the end or every row has to be adjusted; members left out of a row take the defaults
// given here.
struct CasoResposta {
    const char* nome;
    const char* provedor;
    QString operacao;
    QString elemento;            // the answer element of the envelope
    QByteArray documento;        // empty: the body is given whole in bruto
    QByteArray bruto;
    // Set where the fixture itself is to be checked by xmllint before it is read. The schema is
    // then chosen from the provider's name by schemaDe().
    bool validaSchema = false;   // the fixture is in the provider's published schema
    // Expected:
    QString protocolo, numeroLote, indicadorSucesso;
    // Runs parallel to alertas: entry i of both lists describes message i, so the two must have
    // the same length. An empty string stands for a message without a code.
    QStringList codigos;         // in order
    QList<bool> alertas;
    int notas = 0;
    // Tells whether the success text of the answer is filled in. It is separate from
    // indicadorSucesso, which is the literal flag of the São Paulo and DSF headers and stays empty
    // for the ABRASF answers.
    bool sucesso = false;
    // Reading must throw ErroNFSe. The other expectations of such a row are not looked at.
    bool lanca = false;
};

// Other tests pick these rows by position, from 0 up to 16, so a row inserted in the middle would
// silently hand them another provider's answer. Add new cases at the end. Every call builds the
// list again and signs one fixture, which is why tests that need several rows keep a copy.
QList<CasoResposta> respostas()
{
    const QString ns = QStringLiteral("http://www.abrasf.org.br/ABRASF/arquivos/nfse.xsd");
    const QString spNs = QStringLiteral("http://www.prefeitura.sp.gov.br/nfe");
    const QString dsfNs = QStringLiteral("http://localhost:8080/WsNFe2/lote");
    const QString bh = QStringLiteral("http://www.abrasf.org.br/nfse.xsd");
    // Used by both Recife and Abaco; just the name of the element around it differs. The protocol
    // and lot number must be read from it without a message or a note.
    const QByteArray recebido = "<EnviarLoteRpsResposta xmlns=\"" + ns.toUtf8() + "\"><NumeroLote>42</NumeroLote>"
                                "<DataRecebimento>2026-03-10T10:00:00</DataRecebimento><Protocolo>PROT-77</Protocolo></EnviarLoteRpsResposta>";
    const QByteArray cancelado =
        "<CancelarNfseResposta xmlns=\"" + ns.toUtf8() + "\"><Cancelamento><Confirmacao id=\"c1\"><Pedido><InfPedidoCancelamento>"
        "<IdentificacaoNfse><Numero>123</Numero><Cnpj>12345678000195</Cnpj><CodigoMunicipio>2611606</CodigoMunicipio>"
        "</IdentificacaoNfse><CodigoCancelamento>2</CodigoCancelamento></InfPedidoCancelamento></Pedido>"
        "<DataHoraCancelamento>2026-03-11T08:00:00</DataHoraCancelamento></Confirmacao></Cancelamento></CancelarNfseResposta>";
    // The message comes in the separate alert list, and L01 must be an alert for that reason: L31,
    // in the ordinary list of BHISS, is expected as an error. Abaco's A10 is the other way round,
    // an alert although it stands in the ordinary list.
    const QByteArray v2Alertas =
        "<EnviarLoteRpsResposta xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><NumeroLote>42</NumeroLote>"
        "<DataRecebimento>2026-03-10T10:00:00</DataRecebimento><Protocolo>ISS-5</Protocolo><ListaMensagemAlertaRetorno>"
        "<MensagemRetorno><Codigo>L01</Codigo><Mensagem>Endereço incompleto</Mensagem></MensagemRetorno>"
        "</ListaMensagemAlertaRetorno></EnviarLoteRpsResposta>";
    // In this layout the values are split: the net amount lies in ValoresNfse, while the service
    // amount and the RPS number sit inside the provider's declaration. The reader has to gather
    // both parts into one note.
    const QByteArray v2Nota =
        "<ConsultarNfseRpsResposta xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><CompNfse><Nfse><InfNfse Id=\"n1\">"
        "<Numero>77</Numero><CodigoVerificacao>AB12</CodigoVerificacao><DataEmissao>2026-03-10T11:00:00</DataEmissao>"
        "<ValoresNfse><BaseCalculo>1500.50</BaseCalculo><ValorIss>75.03</ValorIss><ValorLiquidoNfse>1425.47</ValorLiquidoNfse>"
        "</ValoresNfse><DeclaracaoPrestacaoServico><InfDeclaracaoPrestacaoServico><Rps><IdentificacaoRps><Numero>101</Numero>"
        "<Serie>A</Serie><Tipo>1</Tipo></IdentificacaoRps></Rps><Competencia>2026-03-10</Competencia><Servico><Valores>"
        "<ValorServicos>1500.50</ValorServicos></Valores></Servico></InfDeclaracaoPrestacaoServico></DeclaracaoPrestacaoServico>"
        "</InfNfse></Nfse></CompNfse></ConsultarNfseRpsResposta>";
    const QByteArray spNotas =
        "<NFe><ChaveNFe><InscricaoPrestador>12345678</InscricaoPrestador><NumeroNFe>555</NumeroNFe>"
        "<CodigoVerificacao>ZXCV1234</CodigoVerificacao></ChaveNFe><DataEmissaoNFe>2026-03-10T10:05:00</DataEmissaoNFe>"
        "<ChaveRPS><InscricaoPrestador>12345678</InscricaoPrestador><SerieRPS>A</SerieRPS><NumeroRPS>101</NumeroRPS></ChaveRPS>"
        "<StatusNFe>N</StatusNFe><ValorServicos>1500.50</ValorServicos><ValorISS>75.03</ValorISS></NFe>";
    // An alert followed by a pair that links the RPS to its NFS-e. The pair is expected as a
    // second message, without a code and marked as an alert, and not as a returned note: the case
    // therefore asks for two messages and zero notes.
    const QByteArray spChaves =
        "<Alerta><Codigo>203</Codigo><Descricao>Tomador sem e-mail</Descricao></Alerta><ChaveNFeRPS><ChaveNFe>"
        "<InscricaoPrestador>12345678</InscricaoPrestador><NumeroNFe>555</NumeroNFe><CodigoVerificacao>ZXCV1234</CodigoVerificacao>"
        "</ChaveNFe><ChaveRPS><InscricaoPrestador>12345678</InscricaoPrestador><SerieRPS>A</SerieRPS><NumeroRPS>101</NumeroRPS>"
        "</ChaveRPS></ChaveNFeRPS>";
    // A fault takes the place of the answer element, so it is given as a whole envelope. It must
    // become a message with the code "S:Server" instead of an exception.
    const QByteArray falha = "<S:Envelope xmlns:S=\"http://schemas.xmlsoap.org/soap/envelope/\"><S:Body><S:Fault>"
                             "<faultcode>S:Server</faultcode><faultstring>Serviço indisponível</faultstring></S:Fault></S:Body></S:Envelope>";
    // The envelope breaks off inside the answer element, as with a dropped connection. It cannot
    // be parsed, and the reader must throw rather than return an empty answer.
    const QByteArray truncada = "<S:Envelope xmlns:S=\"http://schemas.xmlsoap.org/soap/envelope/\"><S:Body><Resposta><outputXML>";
    // For São Paulo and DSF the lot number 9001 doubles as the protocol when a sending succeeds. A
    // refused sending and the consultations still give the lot number but leave the protocol
    // empty.
    return {
        {"Recife: protocol, no message", "Recife", QStringLiteral("RecepcionarLoteRps"), QStringLiteral("outputXML"), recebido, {}, true,
         QStringLiteral("PROT-77"), QStringLiteral("42"), {}, {}, {}, 0, true},
        {"Recife: still processing and unknown RPS", "Recife", QStringLiteral("ConsultarLoteRps"), QStringLiteral("outputXML"),
         mensagensAbrasf1(QStringLiteral("ConsultarLoteRpsResposta"), {QStringLiteral("E180"), QStringLiteral("180"), QStringLiteral("E89")}),
         {}, true, {}, {}, {}, {QStringLiteral("E180"), QStringLiteral("180"), QStringLiteral("E89")}, {false, false, false}},
        {"Recife: cancellation refused E79 and 79", "Recife", QStringLiteral("CancelarNfse"), QStringLiteral("outputXML"),
         mensagensAbrasf1(QStringLiteral("CancelarNfseResposta"), {QStringLiteral("E79"), QStringLiteral("79")}), {}, true, {}, {}, {},
         {QStringLiteral("E79"), QStringLiteral("79")}, {false, false}},
        {"Recife: NFS-e returned", "Recife", QStringLiteral("ConsultarLoteRps"), QStringLiteral("outputXML"), compNfseAbrasf1(), {}, true,
         {}, {}, {}, {}, {}, 1, true},
        {"Recife: cancelled", "Recife", QStringLiteral("CancelarNfse"), QStringLiteral("outputXML"), cancelado, {}, false, {}, {}, {}, {},
         {}, 0, true},
        {"Abaco: alert only", "Abaco", QStringLiteral("ConsultarNfsePorRps"), QStringLiteral("Outputxml"),
         mensagensAbrasf1(QStringLiteral("ConsultarNfseRpsResposta"), {QStringLiteral("A10")}), {}, true, {}, {}, {},
         {QStringLiteral("A10")}, {true}},
        {"Abaco: protocol", "Abaco", QStringLiteral("RecepcionarLoteRps"), QStringLiteral("Outputxml"), recebido, {}, true,
         QStringLiteral("PROT-77"), QStringLiteral("42"), {}, {}, {}, 0, true},
        {"ISSDigital: alerts listed apart", "ISSDigital", QStringLiteral("RecepcionarLoteRps"), QStringLiteral("outputXML"), v2Alertas, {},
         false, QStringLiteral("ISS-5"), QStringLiteral("42"), {}, {QStringLiteral("L01")}, {true}, 0, true},
        {"ISSDigital: processing 999 and 178", "ISSDigital", QStringLiteral("ConsultarLoteRps"), QStringLiteral("outputXML"),
         "<ConsultarLoteRpsResposta xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><ListaMensagemRetorno><MensagemRetorno><Codigo>999"
         "</Codigo><Mensagem>Em processamento</Mensagem></MensagemRetorno><MensagemRetorno><Codigo>178</Codigo><Mensagem>Aguarde"
         "</Mensagem></MensagemRetorno></ListaMensagemRetorno></ConsultarLoteRpsResposta>",
         {}, false, {}, {}, {}, {QStringLiteral("999"), QStringLiteral("178")}, {false, false}},
        {"ISSDigital: NFS-e of 2.00", "ISSDigital", QStringLiteral("ConsultarNfsePorRps"), QStringLiteral("outputXML"), v2Nota, {}, false,
         {}, {}, {}, {}, {}, 1, true},
        {"Prodam: lot accepted with its NFS-e", "Prodam", QStringLiteral("EnvioLoteRPS"), QStringLiteral("RetornoXML"),
         retornoSucesso(QStringLiteral("RetornoEnvioLoteRPS"), spNs, true, spChaves), {}, false, QStringLiteral("9001"),
         QStringLiteral("9001"), QStringLiteral("true"), {QStringLiteral("203"), QString()}, {true, true}, 0, true},
        {"Prodam: refused 372, 215", "Prodam", QStringLiteral("EnvioLoteRPS"), QStringLiteral("RetornoXML"),
         retornoSucesso(QStringLiteral("RetornoEnvioLoteRPS"), spNs, false, erroSucesso("372") + erroSucesso("215", "102")), {}, false,
         {}, QStringLiteral("9001"), QStringLiteral("false"), {QStringLiteral("372"), QStringLiteral("215")}, {false, false}},
        {"Prodam: unknown RPS 1106", "Prodam", QStringLiteral("ConsultaNFe"), QStringLiteral("RetornoXML"),
         retornoSucesso(QStringLiteral("RetornoConsulta"), spNs, false, erroSucesso("1106")), {}, false, {}, QStringLiteral("9001"),
         QStringLiteral("false"), {QStringLiteral("1106")}, {false}},
        {"Prodam: consultation with NFS-e", "Prodam", QStringLiteral("ConsultaLote"), QStringLiteral("RetornoXML"),
         retornoSucesso(QStringLiteral("RetornoConsulta"), spNs, true, spNotas), {}, false, {}, QStringLiteral("9001"),
         QStringLiteral("true"), {}, {}, 1, true},
        {"IssDSF: lot still processing 203", "IssDSF", QStringLiteral("consultarLote"), QStringLiteral("consultarLoteReturn"),
         retornoSucesso(QStringLiteral("RetornoConsultaLote"), dsfNs, false, "<Erros>" + erroSucesso("203") + "</Erros>"), {}, false,
         {}, QStringLiteral("9001"), QStringLiteral("false"), {QStringLiteral("203")}, {false}},
        {"IssDSF: lot received", "IssDSF", QStringLiteral("enviar"), QStringLiteral("enviarReturn"),
         retornoSucesso(QStringLiteral("RetornoEnvioLoteRPS"), dsfNs, true, QByteArray()), {}, false, QStringLiteral("9001"),
         QStringLiteral("9001"), QStringLiteral("true"), {}, {}, 0, true},
        {"IssDSF: notes of the lot", "IssDSF", QStringLiteral("consultarLote"), QStringLiteral("consultarLoteReturn"),
         retornoSucesso(QStringLiteral("RetornoConsultaLote"), dsfNs, true,
                        "<ListaNFSe><ConsultaNFSe><InscricaoPrestador>12345678</InscricaoPrestador><NumeroNFe>88</NumeroNFe>"
                        "<CodigoVerificacao>QW12</CodigoVerificacao><SerieRPS>NF</SerieRPS><NumeroRPS>101</NumeroRPS>"
                        "<DataEmissaoRPS>2026-03-10T00:00:00</DataEmissaoRPS></ConsultaNFSe></ListaNFSe>"),
         {}, false, {}, QStringLiteral("9001"), QStringLiteral("true"), {}, {}, 1, true},
        {"BHISS: RPS unknown L31, 31, 89, E89", "BHISS", QStringLiteral("ConsultarNfsePorRps"), QStringLiteral("outputXML"),
         mensagensAbrasf1(QStringLiteral("ConsultarNfseRpsResposta"),
                          {QStringLiteral("L31"), QStringLiteral("31"), QStringLiteral("89"), QStringLiteral("E89")}, bh),
         {}, true, {}, {}, {}, {QStringLiteral("L31"), QStringLiteral("31"), QStringLiteral("89"), QStringLiteral("E89")},
         {false, false, false, false}},
        {"BHISS: processing 180 and cancellation E79", "BHISS", QStringLiteral("CancelarNfse"), QStringLiteral("outputXML"),
         mensagensAbrasf1(QStringLiteral("CancelarNfseResposta"), {QStringLiteral("180"), QStringLiteral("E79"), QStringLiteral("79")}, bh),
         {}, true, {}, {}, {}, {QStringLiteral("180"), QStringLiteral("E79"), QStringLiteral("79")}, {false, false, false}},
        {"SOAP fault read as a message", "Prodam", QStringLiteral("ConsultaLote"), QString(), {}, falha, false, {}, {}, {},
         {QStringLiteral("S:Server")}, {false}},
        {"malformed answer", "Recife", QStringLiteral("ConsultarLoteRps"), QString(), {}, truncada, false, {}, {}, {}, {}, {}, 0, false, true},
        {"answer without its element", "IssDSF", QStringLiteral("enviar"), QStringLiteral("outroReturn"),
         retornoSucesso(QStringLiteral("RetornoEnvioLoteRPS"), dsfNs, true, QByteArray()), {}, false, {}, {}, {}, {}, {}, 0, false, true},
    };
}

// Reads every row of respostas() through its provider and compares the whole result, then checks a
// few values that the rows have no member for.
TEST(ProvedoresNFSe, AnswersOfEachLayoutAreRead)
{
    ASSERT_TRUE(testA1Certificate().ok);
    for (const CasoResposta& c : respostas()) {
        SCOPED_TRACE(c.nome);
        // Checks the fixture, not the program: a reader that passes on an answer no city hall
        // could send would prove little.
        if (c.validaSchema) EXPECT_EQ(ValidaComXmllint(c.documento, schemaDe(c.provedor)), QString());
        // An empty bruto means that the document still has to be put into an envelope. The fault
        // and the cut answer come ready-made.
        const QByteArray bruto = c.bruto.isEmpty() ? respostaProv(c.elemento, c.documento) : c.bruto;
        const auto provedor = criaProvedorServico(QString::fromLatin1(c.provedor));
        if (c.lanca) {
            EXPECT_THROW(provedor->leResposta(c.operacao, bruto), ErroNFSe);
            continue;
        }
        const RespostaNFSe r = provedor->leResposta(c.operacao, bruto);
        // The bytes received are kept unchanged beside the values read from them.
        EXPECT_EQ(r.bruta, bruto);
        EXPECT_EQ(r.protocolo, c.protocolo);
        EXPECT_EQ(r.numeroLote, c.numeroLote);
        EXPECT_EQ(r.indicadorSucesso, c.indicadorSucesso);
        QStringList codigos;
        QList<bool> alertas;
        for (const MensagemNFSe& m : r.mensagens) {
            codigos << m.codigo;
            alertas << m.alerta;
            // Messages without a code, such as the RPS and NFS-e pair of São Paulo, and alerts are
            // exempt; an error with a code must bring its text.
            if (!m.codigo.isEmpty() && !m.alerta) EXPECT_FALSE(m.mensagem.isEmpty());
        }
        EXPECT_EQ(codigos, c.codigos);
        EXPECT_EQ(alertas, c.alertas);
        EXPECT_EQ(r.nfse.size(), c.notas);
        // Alerts do not stand in the way of success: the ISSDigital lot with L01 and the São Paulo
        // lot with 203 both expect it.
        EXPECT_EQ(!r.sucesso.isEmpty(), c.sucesso);
        for (const NFSeRetornada& n : r.nfse) {
            // The fixtures that return a note all answer for RPS 101. The number comes from
            // different places, such as IdentificacaoRps, ChaveRPS or a plain NumeroRPS, but must
            // end up in the same field.
            EXPECT_EQ(n.numeroRps, "101");
            EXPECT_FALSE(n.numeroNfse.isEmpty());
            EXPECT_FALSE(n.codigoVerificacao.isEmpty());
            EXPECT_TRUE(n.dataEmissao.isValid());
            EXPECT_FALSE(n.xml.isEmpty());
            EXPECT_TRUE(xml::parseXml(n.xml)) << "each NFS-e keeps its own XML";
        }
    }
    // The returned values and RPS of the 2.00 layout and the NFS-e of São Paulo's lot answer.
    const auto v2 = criaProvedorServico(QStringLiteral("ISSDigital"))
                        ->leResposta(QStringLiteral("ConsultarNfsePorRps"),
                                     respostaProv(QStringLiteral("outputXML"), respostas()[9].documento));
    // Stops here if the note is missing, since the next lines index the list.
    ASSERT_EQ(v2.nfse.size(), 1);
    EXPECT_EQ(v2.nfse[0].valorServicos, Currency::fromDouble(1500.5));
    EXPECT_EQ(v2.nfse[0].valorLiquido, Currency::fromDouble(1425.47));
    const auto sp = ProvedorProdam().leResposta(QStringLiteral("EnvioLoteRPS"),
                                                respostaProv(QStringLiteral("RetornoXML"), respostas()[10].documento));
    // The code 203 is message 0 and the pair is message 1, so two messages are needed before the
    // second is read. The RPS, note and verification code are all taken from that one pair.
    ASSERT_EQ(sp.mensagens.size(), 2);
    EXPECT_EQ(sp.mensagens[1].numeroRps, "101");
    EXPECT_EQ(sp.mensagens[1].numeroNfse, "555");
    EXPECT_EQ(sp.mensagens[1].codigoVerificacao, "ZXCV1234");
    const auto recife = criaProvedorServico(QStringLiteral("Recife"))
                            ->leResposta(QStringLiteral("CancelarNfse"), respostaProv(QStringLiteral("outputXML"), respostas()[4].documento));
    // The answer gives the time without an offset, and it is compared as local time.
    EXPECT_EQ(recife.dataHoraCancelamento, QDateTime(QDate(2026, 3, 11), QTime(8, 0)));
}

// A complete surrounding for one engine: its own settings file, test city hall and configuration.
// The name of the settings file is shared by the whole process, so two of these must not be alive
// at once. Members are destroyed after the destructor's body, so the settings let go of the file
// before its folder is deleted.
struct CenarioMotor {
    QTemporaryDir dir;
    CityHallTestServer servidor;
    NfseEngine motor;

    explicit CenarioMotor(const QString& provedor)
    {
        // Has to come before setValue(), or the address would be written to whatever settings file
        // was in use before.
        core::InstallationSettings::setFileName(dir.filePath(QStringLiteral("Lavrix.ini")));
        // Points the provider at the test server. A configured address goes before the published
        // one, and without this line the engine would turn to the real city hall.
        core::InstallationSettings::setValue(QStringLiteral("NFSe/") + provedor + QStringLiteral("_Producao"), servidor.url());
        motor.configuracao.provedor = provedor;
        motor.configuracao.municipio = 3509502;
        motor.configuracao.pastaSchemas = QStringLiteral(LAVRIX_SOURCE_DIR "/Schemas/") + provedor + QLatin1Char('/');
        // The engine gets the certificate as a PFX file with its password and serial number and
        // loads it itself, unlike the direct provider calls, which receive PEM through
        // chaveProv().
        motor.configuracao.certificado = {testA1Certificate().serialNumber, testA1Certificate().pfxFile, testA1Certificate().password};
        // Lets the engine accept the test server's certificate, which is issued by the tests' own
        // authority.
        motor.arquivoCA = CityHallTestServer::caFile();
        motor.tempoLimiteMs = 20000;
    }
    // The setting outlives the object. Without this reset a later test would read from a file in a
    // folder that no longer exists.
    ~CenarioMotor() { core::InstallationSettings::setFileName({}); }
};

// The first test that goes through the engine and a real connection. For each provider it sends
// one lot, reads the answer, searches the saved files for secrets and looks at what reached the
// server.
TEST(ProvedoresNFSe, EngineSendsEachProvidersLotToTheCityHall)
{
    ASSERT_TRUE(testA1Certificate().ok);
    struct Caso {
        const char* provedor;
        QString acao;
        QString elemento;
        QByteArray resposta;
        QString protocolo;
    };
    const QList<CasoResposta> r = respostas();
    // Abaco is answered with Recife's first fixture, because the two share the layout and differ
    // in the element around it. The numbers are positions in respostas().
    const Caso casos[] = {
        {"Recife", QStringLiteral("http://nfse.recife.pe.gov.br/RecepcionarLoteRps"), QStringLiteral("outputXML"), r[0].documento,
         QStringLiteral("PROT-77")},
        {"Abaco", QStringLiteral("http://www.e-nfs.com.braction/ARECEPCIONARLOTERPS.Execute"), QStringLiteral("Outputxml"),
         r[0].documento, QStringLiteral("PROT-77")},
        {"ISSDigital", QStringLiteral("http://nfse.abrasf.org.br/RecepcionarLoteRps"), QStringLiteral("outputXML"), r[7].documento,
         QStringLiteral("ISS-5")},
        {"Prodam", QStringLiteral("http://www.prefeitura.sp.gov.br/nfe/ws/envioLoteRPS"), QStringLiteral("RetornoXML"), r[10].documento,
         QStringLiteral("9001")},
        {"IssDSF", QStringLiteral("enviar"), QStringLiteral("enviarReturn"), r[15].documento, QStringLiteral("9001")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.provedor);
        CenarioMotor cenario(QString::fromLatin1(c.provedor));
        ASSERT_TRUE(cenario.servidor.isRunning()) << cenario.servidor.error().toStdString();
        // The answer is registered under the SOAP action, so this must happen before the sending
        // and with the exact action the provider uses.
        cenario.servidor.answer(c.acao, {respostaProv(c.elemento, c.resposta)});
        cenario.motor.configuracao.salvarGeral = true;
        cenario.motor.configuracao.pastaLog = cenario.dir.filePath(QStringLiteral("LogXML/"));
        const RespostaNFSe envio = cenario.motor.enviarLote(loteProv(QString::fromLatin1(c.provedor)));
        // The saved exchanges never hold the access password or the secret phrase.
        const QDir log(cenario.motor.configuracao.pastaLog);
        // One sending leaves exactly two files. The count also keeps the loop below from passing
        // on an empty folder.
        EXPECT_EQ(log.entryList(QDir::Files).size(), 2);
        for (const QString& nome : log.entryList(QDir::Files)) {
            QFile f(log.filePath(nome));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            const QByteArray salvo = f.readAll();
            // The search is over raw bytes of the whole file, for the very values set in
            // prestadorProv(). If those change there, these two lines would pass without testing
            // anything.
            EXPECT_FALSE(salvo.contains("s3nh@-acesso")) << nome.toStdString();
            EXPECT_FALSE(salvo.contains("frase secreta")) << nome.toStdString();
        }
        EXPECT_EQ(envio.protocolo, c.protocolo);
        // ISSDigital's and São Paulo's answers contain alerts, so this also shows that alerts are
        // not counted as errors.
        EXPECT_TRUE(envio.semErros());
        const auto pedidos = cenario.servidor.requests();
        // Exactly one request: a second would mean that the lot was sent twice.
        ASSERT_EQ(pedidos.size(), 1);
        EXPECT_EQ(pedidos[0].action, c.acao);
        EXPECT_TRUE(pedidos[0].subject.contains(QStringLiteral("12345678000195")));
    }
}

// Covers the other three operations through the engine. The answers are borrowed from respostas(),
// and the check is on the first message, the number of notes and the SOAP action that arrived.
TEST(ProvedoresNFSe, EngineConsultsAndCancelsWithEachProvider)
{
    ASSERT_TRUE(testA1Certificate().ok);
    const QList<CasoResposta> r = respostas();
    enum class Operacao { Lote, Rps, Cancela };
    struct Caso {
        const char* provedor;
        Operacao operacao;
        QString acao;
        int resposta;            // the fixture of respostas()
        QString codigo;          // the first message's code; empty: none
        int notas;
    };
    // Some answers come from another operation with the same layout: São Paulo's cancellation gets
    // the refused lot (11) and DSF's gets the received lot (15). What matters is that the engine
    // passes on what is read.
    const Caso casos[] = {
        {"Recife", Operacao::Lote, QStringLiteral("http://nfse.recife.pe.gov.br/ConsultarLoteRps"), 1, QStringLiteral("E180"), 0},
        {"Recife", Operacao::Cancela, QStringLiteral("http://nfse.recife.pe.gov.br/CancelarNfse"), 2, QStringLiteral("E79"), 0},
        {"Abaco", Operacao::Rps, QStringLiteral("http://www.e-nfs.com.braction/ACONSULTARNFSEPORRPS.Execute"), 5, QStringLiteral("A10"), 0},
        {"ISSDigital", Operacao::Lote, QStringLiteral("http://nfse.abrasf.org.br/ConsultarLoteRps"), 8, QStringLiteral("999"), 0},
        {"ISSDigital", Operacao::Rps, QStringLiteral("http://nfse.abrasf.org.br/ConsultarNfsePorRps"), 9, QString(), 1},
        {"Prodam", Operacao::Lote, QStringLiteral("http://www.prefeitura.sp.gov.br/nfe/ws/consultaLote"), 13, QString(), 1},
        {"Prodam", Operacao::Rps, QStringLiteral("http://www.prefeitura.sp.gov.br/nfe/ws/consultaNFe"), 12, QStringLiteral("1106"), 0},
        {"Prodam", Operacao::Cancela, QStringLiteral("http://www.prefeitura.sp.gov.br/nfe/ws/cancelamentoNFe"), 11, QStringLiteral("372"), 0},
        {"IssDSF", Operacao::Lote, QStringLiteral("consultarLote"), 14, QStringLiteral("203"), 0},
        {"IssDSF", Operacao::Rps, QStringLiteral("consultarNFSeRps"), 16, QString(), 1},
        {"IssDSF", Operacao::Cancela, QStringLiteral("cancelar"), 15, QString(), 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.provedor) + " " + c.acao.toStdString());
        CenarioMotor cenario(QString::fromLatin1(c.provedor));
        ASSERT_TRUE(cenario.servidor.isRunning());
        // Each provider answers inside its own answer element.
        QString elemento = r[c.resposta].elemento;
        // DSF names the answer element after the operation, so a borrowed fixture needs the name
        // of the operation under test. Row 15 was written for "enviarReturn" and becomes
        // "cancelarReturn" here.
        if (QString::fromLatin1(c.provedor) == QStringLiteral("IssDSF")) elemento = c.acao + QStringLiteral("Return");
        cenario.servidor.answer(c.acao, {respostaProv(elemento, r[c.resposta].documento)});
        RespostaNFSe resposta;
        if (c.operacao == Operacao::Lote) {
            PedidoConsultaLoteNFSe consulta;
            consulta.prestador = prestadorProv();
            consulta.protocolo = QStringLiteral("PROT-77");
            consulta.numeroLote = QStringLiteral("42");
            resposta = cenario.motor.consultarLote(consulta);
        } else if (c.operacao == Operacao::Rps) {
            ConsultaRpsNFSe consulta;
            consulta.prestador = prestadorProv();
            consulta.numero = QStringLiteral("101");
            consulta.serie = QStringLiteral("A");
            // The note number is filled in for every provider; São Paulo's query goes by it, as
            // its provider prefers it to the RPS number.
            consulta.numeroNfse = QStringLiteral("555");
            resposta = cenario.motor.consultarPorRps(consulta);
        } else {
            resposta = cenario.motor.cancelar(cancelamentoProv());
        }
        // first() must not be called on an empty list, hence the test for emptiness, which yields
        // the empty code the rows use for "no message".
        EXPECT_EQ(resposta.mensagens.isEmpty() ? QString() : resposta.mensagens.first().codigo, c.codigo);
        EXPECT_EQ(resposta.nfse.size(), c.notas);
        const auto pedidos = cenario.servidor.requests();
        ASSERT_EQ(pedidos.size(), 1);
        EXPECT_EQ(pedidos[0].action, c.acao);
    }
}

// Shows that a refused lot causes no request at all, and that the limit of 50 lets 50 through. The
// last part covers where the schema is looked for.
TEST(ProvedoresNFSe, LotsTheEngineRefusesNeverLeave)
{
    ASSERT_TRUE(testA1Certificate().ok);
    LoteNFSe vazio = loteProv();
    vazio.rps.clear();
    LoteNFSe grande = loteProv();
    // Starts with two RPS and copies the second one until there are 51. The number is taken from
    // the size before the append, giving 202 to 250, so none repeats another or clashes with 101
    // and 102.
    while (grande.rps.size() < 51) {
        RpsNFSe r = grande.rps[1];
        r.numero = QString::number(200 + grande.rps.size());
        grande.rps.append(r);
    }
    LoteNFSe foraDoSchema = loteProv();
    foraDoSchema.rps[0].discriminacao.clear(); // the schema asks at least one character
    // One less than the refused lot, which places the two cases on either side of the limit.
    LoteNFSe cinquenta = grande;
    cinquenta.rps.removeLast();
    struct Caso {
        const char* nome;
        const char* provedor;
        LoteNFSe lote;
        QString trecho;  // of the error; empty: the lot leaves
    };
    const Caso casos[] = {
        {"no RPS", "Recife", vazio, QStringLiteral("Nenhum RPS")},
        {"51 RPS", "IssDSF", grande, QStringLiteral("máximo de 50 RPS")},
        {"schema error", "Abaco", foraDoSchema, QStringLiteral("Discriminacao")},
        {"50 RPS leave", "Recife", cinquenta, QString()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        CenarioMotor cenario(QString::fromLatin1(c.provedor));
        ASSERT_TRUE(cenario.servidor.isRunning());
        // The accepted lot needs a prepared answer; the refused ones get none, since nothing may
        // reach the server.
        if (c.trecho.isEmpty()) {
            cenario.servidor.answer(QStringLiteral("http://nfse.recife.pe.gov.br/RecepcionarLoteRps"),
                                    {respostaProv(QStringLiteral("outputXML"), respostas()[0].documento)});
            EXPECT_EQ(cenario.motor.enviarLote(c.lote).protocolo, "PROT-77");
            EXPECT_EQ(cenario.servidor.requests().size(), 1);
            continue;
        }
        // A try block is used instead of EXPECT_THROW because the message has to be inspected too:
        // an ErroNFSe for another reason must not pass as the expected one.
        try {
            cenario.motor.enviarLote(c.lote);
            ADD_FAILURE() << "the lot left";
        } catch (const ErroNFSe& e) {
            EXPECT_TRUE(QString::fromStdString(e.what()).contains(c.trecho)) << e.what();
        }
        EXPECT_TRUE(cenario.servidor.requests().isEmpty());
        // A refused lot must not leave the engine with a process state, as if something were under
        // way.
        EXPECT_TRUE(cenario.motor.estadoProcesso.isEmpty());
    }
    // A schema folder without the provider's schema, and none beside the program, fails before any exchange.
    CenarioMotor semSchema(QStringLiteral("Recife"));
    // Closes the second way to a schema: PATH now names the temporary folder, which holds none.
    // Together with the folder set on the next line, neither search can succeed.
    core::InstallationSettings::setValue(QStringLiteral("PATH"), semSchema.dir.path());
    semSchema.motor.configuracao.pastaSchemas = semSchema.dir.path() + QStringLiteral("/Schemas/Recife/");
    EXPECT_THROW(semSchema.motor.enviarLote(loteProv()), ErroNFSe);
    EXPECT_TRUE(semSchema.servidor.requests().isEmpty());
    // A configured folder without it (Nova Lima's parameter) takes the one beside the program.
    CopiaSchemasNFSe(semSchema.dir.filePath(QStringLiteral("programa")), QStringLiteral("Recife"));
    // Now PATH names the folder with the copied schemas, while pastaSchemas still points to one
    // that does not exist. The success below can come only from the fallback.
    core::InstallationSettings::setValue(QStringLiteral("PATH"), semSchema.dir.filePath(QStringLiteral("programa")));
    semSchema.servidor.answer(QStringLiteral("http://nfse.recife.pe.gov.br/RecepcionarLoteRps"),
                              {respostaProv(QStringLiteral("outputXML"), respostas()[0].documento)});
    EXPECT_EQ(semSchema.motor.enviarLote(loteProv()).protocolo, "PROT-77");
    // Counts over both attempts on the same server, so a single request confirms that the failed
    // one sent nothing.
    EXPECT_EQ(semSchema.servidor.requests().size(), 1);
    // The limit is inclusive: 50 RPS give no message, in line with the lot that left above.
    EXPECT_EQ(MensagemLoteNFSe(50), QString());
}

// Adds settings one by one and asks for the address after each step. Only strings are compared and
// nothing is contacted, so no server or certificate is needed.
TEST(ProvedoresNFSe, AddressesComeFromTheSettingsBeforeThePublishedOnes)
{
    QTemporaryDir dir;
    core::InstallationSettings::setFileName(dir.filePath(QStringLiteral("Lavrix.ini")));
    NfseEngine motor;
    motor.configuracao.provedor = QStringLiteral("IssDSF");
    motor.configuracao.municipio = 3509502;
    // Nothing is configured yet, so the published address for municipality 3509502 is returned.
    EXPECT_EQ(motor.enderecoServico(), "https://issdigital.campinas.sp.gov.br/WsNFe2/LoteRps.jws");
    core::InstallationSettings::setValue(QStringLiteral("NFSe/IssDSF_Producao"), QStringLiteral("https://127.0.0.1:1/geral"));
    // Both the general address and the one with the municipality's code are now present; the more
    // specific one must win.
    core::InstallationSettings::setValue(QStringLiteral("NFSe/IssDSF_3509502_Producao"), QStringLiteral("https://127.0.0.1:1/cidade"));
    EXPECT_EQ(motor.enderecoServico(), "https://127.0.0.1:1/cidade");
    // The address for a single operation goes before the municipality's, even though its key does
    // not name the municipality.
    core::InstallationSettings::setValue(QStringLiteral("NFSe/IssDSF_Producao_enviar"), QStringLiteral("https://127.0.0.1:1/enviar"));
    EXPECT_EQ(motor.enderecoServico(QStringLiteral("enviar")), "https://127.0.0.1:1/enviar");
    // The three addresses set above are for production and must not be used as a substitute here;
    // the engine throws instead.
    motor.configuracao.ambiente = AmbienteNFSe::Homologacao;
    EXPECT_THROW(motor.enderecoServico(), ErroNFSe); // DSF publishes no https homologation
    motor.configuracao.provedor = QStringLiteral("Prodam");
    // The environment is still homologation, and São Paulo does have a published address for it.
    EXPECT_EQ(motor.enderecoServico(), "https://nfe.prefeitura.sp.gov.br/ws/lotenfe.asmx");
    // No CenarioMotor does this here, so the shared setting is released by hand, before dir goes
    // out of scope and deletes the file.
    core::InstallationSettings::setFileName({});
}

} // namespace
} // namespace lavrix::test
