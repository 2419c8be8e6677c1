/*
 * Wraps the libxml2 calls that the XML code shares: starting the parser once, parsing with the
 * fixed options, writing a document out as UTF-8 and turning libxml2 strings into QString.
 */
#include "platform/xml/xmlinternal.h"

#include <libxml/xmlerror.h>

#include <mutex>

namespace lavrix::xml::internal {

void ensureLibxmlReady()
{
    static std::once_flag once;
    std::call_once(once, [] { xmlInitParser(); });
}

xmlDocPtr readSafely(const QByteArray& document, QString* error)
{
    ensureLibxmlReady();
    // libxml2 keeps its last error between calls; clearing it first makes the message and line
    // reported below belong to this parse.
    xmlResetLastError();
    xmlDocPtr doc = xmlReadMemory(document.constData(), int(document.size()), "document.xml", nullptr, kSafeParseOptions);
    if (!doc && error) {
        const xmlError* e = xmlGetLastError();
        *error = e && e->message ? QString::fromUtf8(e->message).trimmed() : QStringLiteral("XML inválido");
        if (e) *error += QStringLiteral(" (linha %1)").arg(e->line);
    }
    return doc;
}

QByteArray documentBytes(xmlDocPtr doc)
{
    xmlChar* out = nullptr;
    int size = 0;
    xmlDocDumpMemoryEnc(doc, &out, &size, "UTF-8");
    const QByteArray bytes(reinterpret_cast<const char*>(out), size);
    xmlFree(out);
    return bytes;
}

QString fromXmlChar(const xmlChar* text)
{
    return text ? QString::fromUtf8(reinterpret_cast<const char*>(text)) : QString();
}

} // namespace lavrix::xml::internal
