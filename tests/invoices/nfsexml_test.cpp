// The XML layer the NFS-e engine signs, writes and reads with: enveloped
// signatures checked by the xmlsec1 command, the safe parser, the writer's
// escaping and schema validation.
#include "ferramentasnfse.h"
#include "platform/xml/xmldocument.h"
#include "platform/xml/xmlschema.h"
#include "platform/xml/xmlsignature.h"
#include "platform/xml/xmlwriter.h"
#include "support/cityhallserver.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace lavrix::test {
namespace {

// Used both to write the lot and to name its elements for xmlsec1; if the two differed, the Id
// attributes would not be recognised.
const QString kNs = QStringLiteral("http://www.abrasf.org.br/nfse.xsd");

// Builds a lot with two signable elements, lote7 around rps15. Only NumeroLote, Numero and
// Discriminacao are closed as they are written; the five elements still open at the end are closed
// by finish(). The description holds an ampersand, angle brackets and an accented letter, so
// reading it back tests both escaping and encoding.
QByteArray loteDeTeste()
{
    xml::XmlWriter w;
    // The namespace is given on the root alone and the children inherit it, which the reading test
    // relies on when it looks at the XML of Rps.
    w.startElement(QStringLiteral("EnviarLoteRpsEnvio"), kNs);
    w.startElement(QStringLiteral("LoteRps"));
    w.attribute(QStringLiteral("Id"), QStringLiteral("lote7"));
    w.textElement(QStringLiteral("NumeroLote"), QStringLiteral("7"));
    w.startElement(QStringLiteral("ListaRps"));
    w.startElement(QStringLiteral("Rps"));
    w.startElement(QStringLiteral("InfRps"));
    w.attribute(QStringLiteral("Id"), QStringLiteral("rps15"));
    w.textElement(QStringLiteral("Numero"), QStringLiteral("15"));
    w.textElement(QStringLiteral("Discriminacao"), QStringLiteral("Honorários & custas <mês 03>"));
    return w.finish();
}

xml::SigningKey chaveDeTeste()
{
    return {testA1Certificate().certificatePem, testA1Certificate().keyPem};
}

// xmlsec1 --verify of the first signature of the file, with the test
// certificate as the only trust anchor.
int xmlsec1Verifica(const QByteArray& documento)
{
    // The list goes in pairs, an attribute name and then the element that bears it. XML gives no
    // attribute the ID type without a DTD or schema, so without these pairs a reference such as
    // #lote7 could not be resolved.
    return VerificaComXmlsec1(documento, {QStringLiteral("Id"), kNs + QStringLiteral(":LoteRps"), QStringLiteral("Id"),
                                          kNs + QStringLiteral(":InfRps")});
}

TEST(NfseXml, SignedLotVerifiesWithXmlsec1AndOneChangedByteFails)
{
    ASSERT_TRUE(testA1Certificate().ok);
    struct Caso {
        xml::SignatureOptions opcoes;
        const char* algoritmo;
    };
    const Caso casos[] = {
        {{xml::SignatureDigest::Sha1, xml::Canonicalization::Inclusive}, "http://www.w3.org/2000/09/xmldsig#rsa-sha1"},
        {{xml::SignatureDigest::Sha256, xml::Canonicalization::Exclusive}, "http://www.w3.org/2001/04/xmldsig-more#rsa-sha256"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.algoritmo);
        QString erro;
        // The Id chooses the element to sign. An empty result means failure, with the reason in
        // erro.
        const QByteArray assinado = xml::signElement(loteDeTeste(), QStringLiteral("lote7"), chaveDeTeste(), c.opcoes, &erro);
        ASSERT_FALSE(assinado.isEmpty()) << erro.toStdString();
        EXPECT_TRUE(assinado.contains(c.algoritmo));
        EXPECT_TRUE(assinado.contains("<X509Certificate>"));
        EXPECT_EQ(xmlsec1Verifica(assinado), 0);
        EXPECT_TRUE(xml::verifySignatures(assinado, testA1Certificate().certificatePem, &erro)) << erro.toStdString();

        QByteArray alterado = assinado;
        // Changes one digit inside the signed element, so its digest no longer matches. The
        // assertion that follows makes sure the text was found; otherwise the unchanged document
        // would still verify and the failure would point at the wrong cause.
        alterado.replace("<NumeroLote>7<", "<NumeroLote>8<");
        ASSERT_NE(alterado, assinado);
        EXPECT_NE(xmlsec1Verifica(alterado), 0);
        EXPECT_FALSE(xml::verifySignatures(alterado, testA1Certificate().certificatePem));
    }
}

TEST(NfseXml, RpsAndLotSignaturesBothVerify)
{
    ASSERT_TRUE(testA1Certificate().ok);
    // The inner signature comes first because it lies within the lot and is covered by the lot's
    // digest. Signing rps15 after lote7 would alter content already signed and break the outer
    // signature.
    const QByteArray rps = xml::signElement(loteDeTeste(), QStringLiteral("rps15"), chaveDeTeste());
    const QByteArray lote = xml::signElement(rps, QStringLiteral("lote7"), chaveDeTeste());
    ASSERT_FALSE(lote.isEmpty());
    EXPECT_EQ(lote.count("<Signature xmlns"), 2);
    // The first signature in the file is the RPS's, within the lot.
    EXPECT_EQ(xmlsec1Verifica(lote), 0);
    // xmlsec1 looked at the first signature only; this call is what covers the lot's own signature
    // as well.
    EXPECT_TRUE(xml::verifySignatures(lote, testA1Certificate().certificatePem));
    // The signatures are intact, yet they must be refused when the expected certificate is another
    // one.
    EXPECT_FALSE(xml::verifySignatures(lote, otherTestA1Certificate().certificatePem));

    QString erro;
    // An Id that no element bears gives an empty result, and the message names the Id that was
    // sought.
    EXPECT_TRUE(xml::signElement(loteDeTeste(), QStringLiteral("nenhum"), chaveDeTeste(), {}, &erro).isEmpty());
    EXPECT_TRUE(erro.contains(QStringLiteral("nenhum")));
}

TEST(NfseXml, WriterEscapesAndParserReadsBack)
{
    const auto raiz = xml::parseXml(loteDeTeste());
    ASSERT_TRUE(raiz);
    EXPECT_EQ(raiz->name, "EnviarLoteRpsEnvio");
    EXPECT_EQ(raiz->namespaceUri, kNs);
    // InfRps lies four levels below the root, so the first step of the path is searched among all
    // descendants, not just direct children.
    EXPECT_EQ(raiz->textAt(QStringLiteral("InfRps/Discriminacao")), QStringLiteral("Honorários & custas <mês 03>"));
    EXPECT_EQ(raiz->find(QStringLiteral("InfRps"))->attributes.value(QStringLiteral("Id")), "rps15");
    // An element's own XML declares the namespace it inherited.
    EXPECT_TRUE(raiz->find(QStringLiteral("Rps"))->xml.bytes().startsWith("<Rps xmlns=\"http://www.abrasf.org.br/nfse.xsd\">"));
    QString erro;
    // The b element is never closed, so the text is not well formed: the parser returns nothing
    // and fills in the message.
    EXPECT_FALSE(xml::parseXml("<a><b></a>", &erro));
    EXPECT_FALSE(erro.isEmpty());
}

// A document without declaration is closed whole too.
TEST(NfseXml, WriterWithoutDeclarationClosesWhatIsOpen)
{
    xml::XmlWriter w(false);
    w.startElement(QStringLiteral("a"));
    w.startElement(QStringLiteral("b"));
    w.textElement(QStringLiteral("c"), QStringLiteral("1"));
    w.startElement(QStringLiteral("d"));
    // Three elements are open at this point and are closed innermost first: d, b, a. The empty d
    // gets a start and an end tag, not the short form.
    EXPECT_EQ(w.finish(), QByteArray("<a><b><c>1</c><d></d></b></a>"));
}

TEST(NfseXml, ParserNeitherFetchesNorExpandsEntities)
{
    QTemporaryDir dir;
    QFile segredo(dir.filePath(QStringLiteral("segredo.txt")));
    ASSERT_TRUE(segredo.open(QIODevice::WriteOnly));
    segredo.write("CONTEUDO-SECRETO");
    segredo.close();
    // Two entity attacks in one answer: ext points to a file that really exists and can be read,
    // and b repeats a ten times, which would grow to 100 characters if expanded.
    const QByteArray resposta = "<?xml version=\"1.0\"?>\n"
                                "<!DOCTYPE r [<!ENTITY ext SYSTEM \"file://" +
                                segredo.fileName().toUtf8() +
                                "\"><!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">]>\n"
                                "<r><Mensagem>antes &ext; depois</Mensagem><Outra>&b;</Outra></r>";
    const auto raiz = xml::parseXml(resposta);
    ASSERT_TRUE(raiz);
    // The dropped reference leaves nothing behind, so the spaces on either side of it now stand
    // together.
    EXPECT_EQ(raiz->childText(QStringLiteral("Mensagem")), QStringLiteral("antes  depois"));
    EXPECT_FALSE(raiz->xml.bytes().contains("CONTEUDO-SECRETO"));
    // An empty string compares equal to a null QString, so this holds whether the text is empty or
    // absent.
    EXPECT_EQ(raiz->childText(QStringLiteral("Outra")), QString());
}

TEST(NfseXml, SchemaValidation)
{
    QTemporaryDir dir;
    const QString xsd = dir.filePath(QStringLiteral("n.xsd"));
    QFile f(xsd);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\"><xs:element name=\"n\">"
            "<xs:simpleType><xs:restriction base=\"xs:positiveInteger\"/></xs:simpleType></xs:element></xs:schema>");
    // Closing flushes the schema to disk before the validator opens it by path.
    f.close();
    struct Caso {
        QByteArray documento;
        bool valido;
    };
    // An empty result means valid, anything else is the error text. The failures differ in kind:
    // -3 is not a positive integer, m is not declared in the schema, and the last document is not
    // well formed.
    for (const Caso& c : {Caso{"<n>3</n>", true}, Caso{"<n>-3</n>", false}, Caso{"<m>3</m>", false}, Caso{"<n>", false}})
        EXPECT_EQ(xml::validateAgainstSchema(c.documento, xsd).isEmpty(), c.valido) << c.documento.constData();
    // A schema that cannot be found must also give an error, so a missing file never passes for a
    // valid document.
    EXPECT_FALSE(xml::validateAgainstSchema("<n>3</n>", dir.filePath(QStringLiteral("falta.xsd"))).isEmpty());
}

} // namespace
} // namespace lavrix::test
