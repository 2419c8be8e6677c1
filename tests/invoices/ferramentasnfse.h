#pragma once
// Independent readers of the NFS-e documents: xmllint against a published
// schema and xmlsec1 verifying a signature with the test certificate.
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

} // namespace lavrix::test
