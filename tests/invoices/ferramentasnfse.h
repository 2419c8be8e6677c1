#pragma once
// Independent readers of the NFS-e documents: xmllint against a published
// schema and xmlsec1 verifying a signature with the test certificate.
#include "invoices/nfse/documentosnfse.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace lavrix::test {

// xmllint --schema on the document; its output when it fails, empty when valid.
QString ValidaComXmllint(const QByteArray& documento, const QString& xsd);
// xmlsec1 --verify of the document's first signature, trusting only the
// test certificate; idAttrs are the "--id-attr:<name>" arguments as
// {"Id", "namespace:Element"} pairs flattened. Answers the exit code.
int VerificaComXmlsec1(const QByteArray& documento, const QStringList& idAttrs);
// The provider's published schemas copied into <pastaPrograma>/Schemas/<provedor>/,
// as the build puts them beside the program.
void CopiaSchemasNFSe(const QString& pastaPrograma, const QString& provedor);
// A lot of two RPS (101 and 102, series A) of a Belo Horizonte provider that the published schema takes.
invoices::LoteNFSe LoteBHISSTeste();
// The Belo Horizonte city hall's SOAP answer: the document escaped in
// outputXML of the operation's response.
QByteArray RespostaSoapBHISS(const QByteArray& documento, const QString& operacao);

} // namespace lavrix::test
