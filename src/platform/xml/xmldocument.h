#pragma once
// Reading XML that comes from outside (city-hall answers, returned files)
// safely: the parser never reaches the network, loads no external DTD and
// expands no entity (an entity reference is left out of the text). The
// document becomes a plain tree of elements over the one parsed document,
// which the tree keeps: an element's own XML is written out only when asked,
// so the tree costs a small multiple of the document however deep it nests.
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <memory>
#include <optional>

namespace lavrix::xml {

// An element as it stood in the document (UTF-8), standing alone: the
// namespaces it inherited are declared on it (a stored NFS-e keeps its
// namespace). Written from the parsed document each time it is read.
class ElementXml {
public:
    ElementXml() = default;
    ElementXml(std::shared_ptr<const void> document, const void* node) : m_document(std::move(document)), m_node(node) {}
    QByteArray bytes() const;
    operator QByteArray() const { return bytes(); }

private:
    std::shared_ptr<const void> m_document;  // the parsed document, shared by the whole tree
    const void* m_node = nullptr;            // this element's node in it
};

struct XmlElement {
    QString name;                       // local name, without prefix
    QString namespaceUri;
    QMap<QString, QString> attributes;  // by local name
    QString text;                       // the element's own text and CDATA, in order
    QList<XmlElement> children;
    ElementXml xml;                     // the element as it stood in the document (UTF-8)

    // The first child with that local name; nullptr when none.
    const XmlElement* child(const QString& localName) const;
    // The first child's text, trimmed; empty when there is no such child.
    QString childText(const QString& localName) const;
    // The first element with that local name in document order, this one included.
    const XmlElement* find(const QString& localName) const;
    // Every element with that local name in document order, this one included.
    QList<const XmlElement*> findAll(const QString& localName) const;
    // The text of the element a path of local names leads to from here
    // ("CompNfse/Nfse/InfNfse/Numero", found with find() for the first step
    // and child() for the rest), trimmed; empty when it does not exist.
    QString textAt(const QString& path) const;
};

// The document's root element, or nothing with the parser's message in error.
std::optional<XmlElement> parseXml(const QByteArray& document, QString* error = nullptr);

// The document indented two blanks per level (UTF-8, with its declaration),
// read as safely as parseXml; nothing for a text that does not parse.
std::optional<QByteArray> indentXml(const QByteArray& document);

} // namespace lavrix::xml
