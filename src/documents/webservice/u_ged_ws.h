#pragma once
// The document web-service client: the upload of a version at check-in,
// the download of a version (to open, check out, copy, e-mail, print or
// assemble it) and the size of a stored version (the viewer's list), over
// HTTPS with the service account. Each transfer runs its exchanges on a
// worker thread with its own request while the calling (main) thread waits
// behind the modal wait window with user input held back; every message,
// progress step and the open step run on the main thread. Only one
// transfer runs at a time: a second one asked meanwhile is refused.
#include "core/clock.h"

#include <QString>

namespace lavrix::documents {

// Uploads the local file as version versao of document idDoc, stored by the
// service under link; true only when the service answers status 200 (the
// wait window then shows "ARQUIVO SALVO NO SERVIDOR" for the caller to close).
bool EnviaArquivoGED(int idDoc, int versao, const QString& arquivo, const QString& tabela, const QString& link);

// Downloads version versao of document idDoc to destino, or, when it is
// empty, to the work folder + "/" + prefixo + nomeArquivo (the work folder
// made in both cases); true when the file exists there afterwards. With
// abrir the file is then opened (its audit row written, read-only when the
// document is "Guardado").
bool RecebeArquivoGED(int idDoc, int versao, const QString& nomeArquivo, bool abrir, const QString& destino = {},
                      const QString& prefixo = {});

// The size the service reports for the version; 0 when the answer holds no
// number, or (after its warning) when no address is configured. A failed
// request throws std::runtime_error to the caller.
qint64 RetornaTamanhoArquivoGED(int idDoc, int versao);

// The clock the upload's boundary is made from (tests fix it); nullptr
// restores the system clock.
void setRelogioGedWS(const core::Clock* relogio);

} // namespace lavrix::documents
