/*
 * Adapts the program-wide document fetch to the web-service download, handing the caller's path on
 * as the destination.
 */
#include "documents/webservice/buscadocumentoged.h"

#include "documents/webservice/u_ged_ws.h"

namespace lavrix::documents {

bool BuscaDocumentoGedWS::fetch(int idDoc, int version, const QString& nick, const QString& localPath)
{
    // The empty prefix has no effect here unless localPath is empty.
    return RecebeArquivoGED(idDoc, version, nick, false, localPath, {});
}

BuscaDocumentoGedWS& buscaDocumentoGedWS()
{
    static BuscaDocumentoGedWS busca;
    return busca;
}

} // namespace lavrix::documents
