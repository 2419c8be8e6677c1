#pragma once
// The store as the rest of the program reaches it: the automatic storing of
// a generated file for a record (ui_common::DocumentStore: the document row
// and its first check-in, on the program's connection, inside the caller's
// transaction when it holds one) and the fetch of a stored version to a
// local file (ui_common::DocumentFetch: the stored file copied, or in
// web-service mode downloaded).
#include "documents/rules/versoesged.h"
#include "ui_common/reports/documentfetch.h"
#include "ui_common/reports/relatorios.h"

namespace lavrix::documents {

// The settings with the web service's upload and download.
AmbienteVersaoGed AmbienteVersaoGedComServico(const QString& pastaGed);

class ArmazemGed final : public ui_common::DocumentStore {
public:
    // Throws std::runtime_error with the reason; nothing is kept then.
    QString store(const QString& path, const QString& fileName, const QString& table, const QString& key,
                  const QString& description, int idOr) override;
};

class BuscaDocumentoGed final : public ui_common::DocumentFetch {
public:
    bool fetch(int idDoc, int version, const QString& nick, const QString& localPath) override;
};

// One file of a migration stored through the automatic entry on the
// program's connection (its document row and check-in, moved when asked);
// the entry's own result, with the failed step.
ResultadoArmazemGed ArmazenaMigracaoGed(const EntradaArmazemGed& e);

// The instances registerDocuments installs.
ArmazemGed& armazemGed();
BuscaDocumentoGed& buscaDocumentoGed();

} // namespace lavrix::documents
