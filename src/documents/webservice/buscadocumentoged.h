#pragma once
// The fetch of a stored version that the rest of the program uses
// (ui_common::DocumentFetch): in web-service mode the download of the
// version to the caller's path, not opened.
#include "ui_common/reports/documentfetch.h"

namespace lavrix::documents {

class BuscaDocumentoGedWS final : public ui_common::DocumentFetch {
public:
    bool fetch(int idDoc, int version, const QString& nick, const QString& localPath) override;
};

// The one instance registerDocuments installs.
BuscaDocumentoGedWS& buscaDocumentoGedWS();

} // namespace lavrix::documents
