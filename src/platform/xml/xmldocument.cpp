/*
 * Turns XML bytes into a tree of XmlElement values and, on request, back into text. parseXml reads
 * the document through internal::readSafely, then convert walks the libxml2 nodes once, copying
 * names, attributes and text into Qt values while every element keeps a share of the parsed
 * document and a pointer to its own node. The lookups work on the copied values alone; bytes()
 * goes back to the node through nodeXml. indentXml stands apart: it parses for itself and returns
 * text without building a tree.
 */
#include "platform/xml/xmldocument.h"

#include "platform/xml/xmlinternal.h"

#include <memory>

namespace lavrix::xml {

namespace documentdetail {

// The element on its own: a copy in a document of its own, which declares the
// namespaces it inherited, so the text stands alone (a stored NFS-e keeps its namespace).
QByteArray nodeXml(xmlNodePtr node)
{
    std::unique_ptr<xmlDoc, void (*)(xmlDocPtr)> own(xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0")), &xmlFreeDoc);
    // The last argument asks for a deep copy. Working on a copy leaves the shared document as it
    // was, which matters because the other elements of the tree still point into it.
    xmlNodePtr copy = xmlDocCopyNode(node, own.get(), 1);
    if (!copy) return {};
    xmlDocSetRootElement(own.get(), copy);
    xmlReconciliateNs(own.get(), copy);
    std::unique_ptr<xmlBuffer, void (*)(xmlBufferPtr)> buffer(xmlBufferCreate(), &xmlBufferFree);
    xmlNodeDump(buffer.get(), own.get(), copy, 0, 0);
    return QByteArray(reinterpret_cast<const char*>(xmlBufferContent(buffer.get())), xmlBufferLength(buffer.get()));
}

// Recurses once per nesting level. Each element stores its own copy of owner, so an element copied
// out of the tree can still write its XML after the root is gone.
XmlElement convert(const std::shared_ptr<const void>& owner, xmlDocPtr doc, xmlNodePtr node)
{
    XmlElement e;
    e.xml = ElementXml(owner, node);
    e.name = internal::fromXmlChar(node->name);
    if (node->ns) e.namespaceUri = internal::fromXmlChar(node->ns->href);
    for (xmlAttrPtr a = node->properties; a; a = a->next) {
        // libxml2 allocates this string for the caller, hence the xmlFree below; a null result
        // becomes an empty value through fromXmlChar.
        xmlChar* value = xmlNodeListGetString(doc, a->children, 0);
        e.attributes.insert(internal::fromXmlChar(a->name), internal::fromXmlChar(value));
        xmlFree(value);
    }
    // Text on both sides of a child is joined: <a>x<b/>y</a> gives the text "xy" and one child b,
    // so the position of b within the text is not kept.
    for (xmlNodePtr c = node->children; c; c = c->next) {
        // Entity references (XML_ENTITY_REF_NODE) are neither followed nor expanded.
        if (c->type == XML_TEXT_NODE || c->type == XML_CDATA_SECTION_NODE)
            e.text += internal::fromXmlChar(c->content);
        else if (c->type == XML_ELEMENT_NODE)
            e.children.append(convert(owner, doc, c));
    }
    return e;
}

void collect(const XmlElement& e, const QString& localName, QList<const XmlElement*>& out)
{
    if (e.name == localName) out.append(&e);
    for (const XmlElement& c : e.children) collect(c, localName, out);
}

} // namespace documentdetail

QByteArray ElementXml::bytes() const
{
    return m_node ? documentdetail::nodeXml(static_cast<xmlNodePtr>(const_cast<void*>(m_node))) : QByteArray();
}

const XmlElement* XmlElement::child(const QString& localName) const
{
    for (const XmlElement& c : children)
        if (c.name == localName) return &c;
    return nullptr;
}

QString XmlElement::childText(const QString& localName) const
{
    const XmlElement* c = child(localName);
    return c ? c->text.trimmed() : QString();
}

// Goes depth first: a match deep inside the first child is returned before the second child is
// looked at.
const XmlElement* XmlElement::find(const QString& localName) const
{
    if (name == localName) return this;
    for (const XmlElement& c : children)
        if (const XmlElement* found = c.find(localName)) return found;
    return nullptr;
}

// The pointers lead into this tree, so they hold only while it exists and its children lists stay
// unchanged.
QList<const XmlElement*> XmlElement::findAll(const QString& localName) const
{
    QList<const XmlElement*> out;
    documentdetail::collect(*this, localName, out);
    return out;
}

// There is no backtracking: for "Nfse/InfNfse" only the first Nfse found is followed, even if a
// later one has the InfNfse. Empty steps are skipped, so "/A//B" reads as "A/B", and an empty path
// gives this element's own text.
QString XmlElement::textAt(const QString& path) const
{
    const QStringList steps = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (steps.isEmpty()) return text.trimmed();
    const XmlElement* e = find(steps.first());
    for (qsizetype i = 1; e && i < steps.size(); ++i) e = e->child(steps[i]);
    return e ? e->text.trimmed() : QString();
}

std::optional<XmlElement> parseXml(const QByteArray& document, QString* error)
{
    xmlDocPtr doc = internal::readSafely(document, error);
    if (!doc) return std::nullopt;
    // Every element of the tree shares the document; the last one frees it.
    const std::shared_ptr<const void> owner(doc, [](const void* d) { xmlFreeDoc(static_cast<xmlDocPtr>(const_cast<void*>(d))); });
    xmlNodePtr root = xmlDocGetRootElement(doc);
    if (!root) {
        if (error) *error = QStringLiteral("Documento XML sem elemento raiz");
        return std::nullopt;
    }
    return documentdetail::convert(owner, doc, root);
}

std::optional<QByteArray> indentXml(const QByteArray& document)
{
    internal::ensureLibxmlReady();
    // Blank text between elements is dropped so that the writer can indent.
    std::unique_ptr<xmlDoc, void (*)(xmlDocPtr)> doc(
        xmlReadMemory(document.constData(), int(document.size()), "document.xml", nullptr,
                      internal::kSafeParseOptions | XML_PARSE_NOBLANKS),
        &xmlFreeDoc);
    if (!doc) return std::nullopt;
    xmlChar* out = nullptr;
    int size = 0;
    // The final 1 turns formatting on. An element that mixes text with child elements is not
    // indented inside, since added blanks would change its text.
    xmlDocDumpFormatMemoryEnc(doc.get(), &out, &size, "UTF-8", 1);
    const QByteArray bytes(reinterpret_cast<const char*>(out), size);
    xmlFree(out);
    return bytes;
}

} // namespace lavrix::xml
