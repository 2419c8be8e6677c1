#pragma once
// Reading the ABRASF layouts the city halls answer with and the NFS-e
// files they hand out: the returned NFS-e (CompNfse, or Nfse / InfNfse
// alone) and the return messages. Documents come from outside and are
// parsed with the safe parser.
#include "invoices/nfse/documentosnfse.h"
#include "platform/xml/xmldocument.h"

#include <QList>
#include <QString>

namespace lavrix::invoices {

QList<NFSeRetornada> LeNFSeAbrasf(const xml::XmlElement& raiz);
QList<MensagemNFSe> LeMensagensAbrasf(const xml::XmlElement& raiz);

// The NFS-e of a file holding one or more of them; throws ErroNFSe when the
// file cannot be read or is not XML.
QList<NFSeRetornada> CarregaNFSeArquivo(const QString& arquivo);

} // namespace lavrix::invoices
