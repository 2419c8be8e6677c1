#pragma once
// The libxml2 pieces the XML files share: the safe parse options and the
// one-time initialisation. Only the files of this folder and the Word
// document assembly include it.
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <QByteArray>
#include <QString>

namespace lavrix::xml::internal {

// Never the network, never an external DTD, no entity substitution, no
// messages on the console (errors are collected by the caller).
constexpr int kSafeParseOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;

void ensureLibxmlReady();
// Parses with the safe options; nullptr with the reason in error.
xmlDocPtr readSafely(const QByteArray& document, QString* error);
// The whole document as bytes, as it stands (no reformatting).
QByteArray documentBytes(xmlDocPtr doc);
QString fromXmlChar(const xmlChar* text);

} // namespace lavrix::xml::internal
