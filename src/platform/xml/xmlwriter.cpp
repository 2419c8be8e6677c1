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
QByteArray utf8(const QString& s) { return s.toUtf8(); }
const xmlChar* xc(const QByteArray& b) { return reinterpret_cast<const xmlChar*>(b.constData()); }
} // namespace writerdetail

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
    xmlTextWriterFlush(m->writer);
    m->result = QByteArray(reinterpret_cast<const char*>(xmlBufferContent(m->buffer)), xmlBufferLength(m->buffer));
    // The text writer ends the declaration and the document with line breaks.
    m->result = m->result.trimmed();
    if (m->declaration) {
        const qsizetype end = m->result.indexOf("?>");
        if (end > 0 && m->result.mid(end + 2, 1) == "\n") m->result.remove(end + 2, 1);
    }
    return m->result;
}

} // namespace lavrix::xml
