// The XML reader over a deeply nested answer: the tree costs a small
// multiple of the document (measured as the heap the tree holds), every
// element is there, and an element's own XML still stands alone with the
// namespace it inherited, also after the rest of the tree is gone.
#include "platform/xml/xmldocument.h"

#include <gtest/gtest.h>
#include <malloc.h>

using namespace lavrix::xml;

namespace {

// Bytes the program holds on the heap (arenas and mapped blocks).
qint64 heapInUse()
{
    const struct mallinfo2 m = mallinfo2();
    return qint64(m.uordblks + m.hblkhd);
}

// 2 MB of answer: 200 elements, each in the one before, each with 10 KB of text.
QByteArray nestedAnswer(int levels, int textBytes)
{
    QByteArray doc = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Resposta xmlns=\"http://www.abrasf.org.br/nfse.xsd\">";
    const QByteArray text(textBytes, 'x');
    for (int i = 0; i < levels; ++i) doc += "<Nivel n=\"" + QByteArray::number(i) + "\">" + text;
    for (int i = 0; i < levels; ++i) doc += "</Nivel>";
    return doc + "</Resposta>";
}

} // namespace

TEST(XmlDocument, ADeeplyNestedAnswerCostsASmallMultipleOfItsSize)
{
    const int levels = 200;
    const QByteArray doc = nestedAnswer(levels, 10 * 1024);
    ASSERT_GT(doc.size(), 2 * 1000 * 1000);
    const qint64 before = heapInUse();
    const auto root = parseXml(doc);
    const qint64 held = heapInUse() - before;
    ASSERT_TRUE(root);
    EXPECT_LT(held, 8 * doc.size()) << held << " bytes held for a document of " << doc.size();

    const QList<const XmlElement*> all = root->findAll(QStringLiteral("Nivel"));
    ASSERT_EQ(all.size(), levels);
    EXPECT_EQ(all.last()->attributes.value(QStringLiteral("n")), QString::number(levels - 1));
    EXPECT_EQ(all.last()->text.size(), 10 * 1024);
    EXPECT_TRUE(all.last()->children.isEmpty());
}

TEST(XmlDocument, AnElementsXmlStandsAloneAndOutlivesTheTree)
{
    std::optional<XmlElement> kept;
    {
        const auto root = parseXml("<a:Resposta xmlns:a=\"urn:x\"><a:CompNfse><a:Numero>12</a:Numero>"
                                   "<!-- c --><a:Outro at=\"1 &amp; 2\"/></a:CompNfse></a:Resposta>");
        ASSERT_TRUE(root);
        kept = *root->find(QStringLiteral("CompNfse"));
    }
    const QByteArray xml = kept->xml;
    EXPECT_EQ(xml, QByteArray("<a:CompNfse xmlns:a=\"urn:x\"><a:Numero>12</a:Numero><!-- c --><a:Outro at=\"1 &amp; 2\"/></a:CompNfse>"));
    const auto again = parseXml(xml);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->namespaceUri, QStringLiteral("urn:x"));
    EXPECT_EQ(again->childText(QStringLiteral("Numero")), QStringLiteral("12"));
    EXPECT_EQ(QByteArray(XmlElement{}.xml), QByteArray());
}
