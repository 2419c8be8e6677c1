#pragma once
// Reading the answers of the layouts that report a success flag with lists
// of Alerta and Erro (São Paulo's and DSF's): the flag, the lot number and
// its date, each alert and error with the RPS it is about, and the NFS-e
// issued for each RPS (ChaveNFeRPS) as messages carrying their number and
// verification code.
#include "invoices/nfse/documentosnfse.h"
#include "platform/xml/xmldocument.h"

namespace lavrix::invoices::retornosucesso {

void le(const xml::XmlElement& raiz, RespostaNFSe& r);

} // namespace lavrix::invoices::retornosucesso
