// The XML writer never writes a character XML 1.0 forbids, in a text or an
// attribute: what it writes is read back by xmllint.
#include "platform/xml/xmlwriter.h"

#include <QProcess>
#include <QTemporaryFile>
#include <gtest/gtest.h>

using namespace lavrix::xml;

namespace {

// xmllint's complaints about the document; empty when it reads it.
QString xmllint(const QByteArray& doc)
{
    // The file lives only as long as f, so xmllint has to finish before this function returns.
    QTemporaryFile f;
    if (!f.open()) return QStringLiteral("no temporary file");
    f.write(doc);
    // Written bytes may still sit in the QFile buffer. xmllint opens the file by name from another
    // process, so without the flush it could read a shorter document.
    f.flush();
    QProcess p;
    p.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), f.fileName()});
    p.waitForFinished(60000);
    // The suffix keeps a failure apart from success even when xmllint prints nothing, because an
    // empty string means the document was read.
    return p.exitCode() == 0 ? QString() : QString::fromUtf8(p.readAllStandardError()) + QStringLiteral(" (exit)");
}

} // namespace

TEST(XmlWriter, CharactersXmlForbidsAreLeftOutOfTextsAndAttributes)
{
    // Forbidden control characters and NUL become one space each, while noncharacters and
    // surrogates without a partner vanish: U+FFFE after "a" leaves "ab", not "a b". Tab, line
    // feed, carriage return and a full surrogate pair come through unchanged.
    const struct {
        const char* nome;
        QString valor;
        QString escrito;
    } casos[] = {
        {"controls", QStringLiteral("a\x01" "b\x08" "c\x0B" "d\x0C" "e\x1F" "f"), QStringLiteral("a b c d e f")},
        {"nul", QString(QStringLiteral("a")) + QChar(0) + QStringLiteral("b"), QStringLiteral("a b")},
        {"tab, line feed, carriage return", QStringLiteral("a\tb\nc\rd"), QStringLiteral("a\tb\nc\rd")},
        {"noncharacters", QStringLiteral("a") + QChar(0xFFFE) + QStringLiteral("b") + QChar(0xFFFF), QStringLiteral("ab")},
        {"lone surrogates", QChar(0xDC00) + QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b") + QChar(0xD800),
         QStringLiteral("ab")},
        {"a pair stays", QStringLiteral("a") + QString::fromUcs4(U"\U0001F600") + QStringLiteral("ção"),
         QStringLiteral("a") + QString::fromUcs4(U"\U0001F600") + QStringLiteral("ção")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(XmlWriter::allowedText(c.valor), c.escrito);
        // The raw value goes in here, not the filtered one, so the writer has to do the filtering
        // itself in both the attribute and the text.
        XmlWriter w;
        w.startElement(QStringLiteral("Raiz"));
        w.attribute(QStringLiteral("valor"), c.valor);
        w.textElement(QStringLiteral("Texto"), c.valor);
        const QByteArray doc = w.finish();
        EXPECT_EQ(xmllint(doc), QString()) << doc.toStdString();
    }
}
