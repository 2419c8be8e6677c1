#pragma once
// Writing XML documents (requests to city halls and the like) over
// libxml2's text writer: every text and attribute value is escaped by the
// writer, elements are closed in order, the result is UTF-8 without
// indentation (signatures are computed over exactly these bytes).
// Characters XML 1.0 does not allow never reach the document: a control
// character other than tab, line feed and carriage return becomes a blank;
// U+FFFE, U+FFFF and a lone surrogate are left out.
#include <QByteArray>
#include <QString>
#include <memory>

namespace lavrix::xml {

class XmlWriter {
public:
    // withDeclaration: the document starts with <?xml version="1.0" encoding="UTF-8"?>.
    explicit XmlWriter(bool withDeclaration = true);
    ~XmlWriter();
    XmlWriter(const XmlWriter&) = delete;
    XmlWriter& operator=(const XmlWriter&) = delete;

    // An element; with namespaceUri it declares it as the default namespace.
    void startElement(const QString& name, const QString& namespaceUri = {});
    void attribute(const QString& name, const QString& value);
    void text(const QString& value);
    // <name>value</name>.
    void textElement(const QString& name, const QString& value);
    // <name>value</name> only when value is not empty.
    void optionalElement(const QString& name, const QString& value);
    void endElement();
    // Closes what is open and answers the document.
    QByteArray finish();

    // The text as it is written: what XML 1.0 forbids replaced or left out.
    static QString allowedText(const QString& value);

private:
    struct State;
    std::unique_ptr<State> m;
};

} // namespace lavrix::xml
