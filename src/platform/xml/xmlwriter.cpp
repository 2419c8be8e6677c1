/*
 * Builds an XML document in memory through libxml2 and hands it over as bytes. Names and texts
 * pass through allowedText and become UTF-8 before libxml2 sees them. The methods share a State
 * with the output buffer, the writer on top of it and the count of open elements. Calls follow the
 * document's order: element, its attributes, its content, its end. finish closes what is still
 * open and keeps the bytes, so a later call gives the same result.
 */
#include "platform/xml/xmlwriter.h"

#include "platform/xml/xmlinternal.h"

#include <libxml/xmlwriter.h>

namespace lavrix::xml {

struct XmlWriter::State {
    xmlBufferPtr buffer = nullptr;
    xmlTextWriterPtr writer = nullptr;
    bool declaration = true;
    bool finished = false;
    int open = 0;                 // elements started and not yet ended
    QByteArray result;
};

namespace writerdetail {

// Judges one UTF-16 unit by itself, so both halves of a surrogate pair pass here; allowedText
// checks the pairing.
bool allowedChar(char16_t c) { return c >= 0x20 ? c != 0xFFFE && c != 0xFFFF : c == 0x9 || c == 0xA || c == 0xD; }

QByteArray utf8(const QString& s) { return XmlWriter::allowedText(s).toUtf8(); }
// The pointer is into b's own data: a temporary from utf8 lives to the end of the libxml2 call, no
// longer.
const xmlChar* xc(const QByteArray& b) { return reinterpret_cast<const xmlChar*>(b.constData()); }
} // namespace writerdetail

QString XmlWriter::allowedText(const QString& value)
{
    using writerdetail::allowedChar;
    qsizetype first = 0;
    const qsizetype n = value.size();
    // Most texts are allowed as they are: nothing is copied for them.
    const auto loneSurrogate = [&](qsizetype i) {
        const QChar c = value[i];
        if (c.isHighSurrogate()) return i + 1 >= n || !value[i + 1].isLowSurrogate();
        if (c.isLowSurrogate()) return i == 0 || !value[i - 1].isHighSurrogate();
        return false;
    };
    while (first < n && allowedChar(value[first].unicode()) && !loneSurrogate(first)) ++first;
    if (first == n) return value;
    QString out = value.left(first);
    out.reserve(n);
    for (qsizetype i = first; i < n; ++i) {
        const char16_t c = value[i].unicode();
        // A forbidden control character keeps its place as a blank: "a", U+0001, "b" gives "a b".
        if (c < 0x20 && !allowedChar(c)) out += QLatin1Char(' ');
        else if (allowedChar(c) && !loneSurrogate(i)) out += value[i];
    }
    return out;
}

XmlWriter::XmlWriter(bool withDeclaration) : m(std::make_unique<State>())
{
    internal::ensureLibxmlReady();
    m->declaration = withDeclaration;
    m->buffer = xmlBufferCreate();
    m->writer = xmlNewTextWriterMemory(m->buffer, 0);
    if (withDeclaration) xmlTextWriterStartDocument(m->writer, nullptr, "UTF-8", nullptr);
}

XmlWriter::~XmlWriter()
{
    // The writer goes first, since closing it can still write pending output to the buffer.
    if (m->writer) xmlFreeTextWriter(m->writer);
    if (m->buffer) xmlBufferFree(m->buffer);
}

void XmlWriter::startElement(const QString& name, const QString& namespaceUri)
{
    using namespace writerdetail;
    xmlTextWriterStartElement(m->writer, xc(utf8(name)));
    ++m->open;
    if (!namespaceUri.isEmpty()) xmlTextWriterWriteAttribute(m->writer, xc("xmlns"), xc(utf8(namespaceUri)));
}

void XmlWriter::attribute(const QString& name, const QString& value)
{
    using namespace writerdetail;
    xmlTextWriterWriteAttribute(m->writer, xc(utf8(name)), xc(utf8(value)));
}

void XmlWriter::text(const QString& value)
{
    using namespace writerdetail;
    xmlTextWriterWriteString(m->writer, xc(utf8(value)));
}

void XmlWriter::textElement(const QString& name, const QString& value)
{
    startElement(name);
    text(value);
    endElement();
}

void XmlWriter::optionalElement(const QString& name, const QString& value)
{
    if (!value.isEmpty()) textElement(name, value);
}

void XmlWriter::endElement()
{
    if (m->open == 0) return;
    // The full form writes a separate end tag even for an empty element, instead of the short
    // self-closed one.
    xmlTextWriterFullEndElement(m->writer);
    --m->open;
}

QByteArray XmlWriter::finish()
{
    if (m->finished) return m->result;
    m->finished = true;
    // The memory writer buffers its output, so the byte counts it answers
    // cannot tell when the last element is closed: the open ones are counted.
    while (m->open > 0) endElement();
    if (m->declaration) xmlTextWriterEndDocument(m->writer);
    // Pending output must be in the buffer before its content is read.
    xmlTextWriterFlush(m->writer);
    m->result = QByteArray(reinterpret_cast<const char*>(xmlBufferContent(m->buffer)), xmlBufferLength(m->buffer));
    // The text writer ends the declaration and the document with line breaks.
    m->result = m->result.trimmed();
    // The line break between declaration and root element is inside the text, so trimmed leaves
    // it; only that one is removed here.
    if (m->declaration) {
        const qsizetype end = m->result.indexOf("?>");
        if (end > 0 && m->result.mid(end + 2, 1) == "\n") m->result.remove(end + 2, 1);
    }
    return m->result;
}

} // namespace lavrix::xml
